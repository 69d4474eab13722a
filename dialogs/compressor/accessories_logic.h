#pragma once

// What the accessories dialog (CAccesoriesDefDlg) does, without its widgets:
// the working cycle's pipes treated simply (the state at the expansion-valve
// inlet and at the compressor inlet) or in detail (the pipes dialog), the
// liquid-to-suction exchanger and the four-way valve. Nothing reaches the
// cycle before Ok except what the pipes dialog stores on its own Ok; Cancel
// puts the cycle's variables, pipes, exchanger and valve back as the dialog
// found them, the pipes dialog's Oks undone too. A radio or a box that
// disables an edit keeps what was typed in it: Ok judges it in its own view
// (a refusal leaves that view chosen) and stores it; a named rating
// condition shows its own values, and what was typed for "User Defined"
// comes back with it.
// With the configuration's SHOWRECUPERATOR other than 1 the exchanger and
// valve are neither checked nor stored (and with 0 the dialog shows only the
// pipes section). The controls are those of accessories_form.h.

#include <memory>
#include <string>
#include <vector>

#include "forms/variable_text.h"
#include "framework/comparison_predicates.h"

namespace components {
class CPipe;
class CRatingConditionsList;
}  // namespace components

namespace fluids {
class CRefrigerantDatabase;
}

namespace cycle {
class CRealCycle;
}  // namespace cycle

namespace forms {
class FormWindow;
}  // namespace forms

namespace compressor {

// The pipes dialog, run modally on the cycle's three pipes.
class AccessoriesDialogs {
public:
    virtual ~AccessoriesDialogs() = default;
    virtual int Pipes(components::CPipe& suction, components::CPipe& discharge, components::CPipe& liquid,
                      bool parametric, const std::vector<framework::DiameterEntry>& sizes) = 0;
};

class AccesoriesDefLogic {
public:
    // All must outlive the logic. The choices of the form are its option
    // rows' (accessories_form.h): the form makes them, and runs what each
    // does beyond them here.
    AccesoriesDefLogic(forms::FormWindow& form, const fluids::CRefrigerantDatabase& refrigerants,
                       AccessoriesDialogs& dialogs);
    ~AccesoriesDefLogic();

    // Keeps the cycle (which must outlive the logic) and the parametric flag
    // (1: the cycle's parametric study is on), keeps for Cancel the cycle's
    // variables, pipes, exchanger and valve as they are, and opens: the
    // choices stored, edits, units, lists, the parametric locks.
    void OnInitDialog(cycle::CRealCycle& cycle, int parametric);
    // Whether the dialog is cut down to its pipes section (SHOWRECUPERATOR
    // 0 when it opened).
    bool IsCutDown() const { return m_cutDown; }

    // "Define": the pipes dialog.
    void OnDefinePipes();

    // Checks (enabled edits, then the suction-inlet diameter), the
    // questions, then what was typed out of view, each in its own view
    // (forms::FormWindow::JudgeOutOfView), the choices then as they were;
    // then the stores: every inlet edit, and the lower sections' edits
    // (those a named condition works out left out), flags, choices and
    // lists. True when the dialog ends with Ok.
    bool OnOk();

private:
    void ChooseStoredInletStates();
    void ShowStoredChoices();
    void BindEdits();
    void FillLists();
    void SelectSuctionInletDiameter();
    void LockParametricChoices();
    bool ShowsRecuperator() const;
    // The edits Ok checks in view, and those it stores (and judges out of
    // view).
    std::vector<int> CheckedEdits() const;
    std::vector<int> StoredEdits() const;
    forms::FieldNumber ShownSuctionInletDiameter() const;
    bool CheckSuctionInletDiameter();
    void StoreAccessories();
    void StorePipeOptions();

    forms::FormWindow& m_form;
    const fluids::CRefrigerantDatabase& m_refrigerants;
    AccessoriesDialogs& m_dialogs;
    cycle::CRealCycle* m_cycle = nullptr;
    int m_parametric = 0;
    bool m_cutDown = false;
    std::unique_ptr<components::CRatingConditionsList> m_conditions;
};

}  // namespace compressor
