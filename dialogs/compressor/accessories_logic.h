#pragma once

// What the accessories dialog (CAccesoriesDefDlg) does, without its widgets:
// the working cycle's pipes treated simply (the state at the expansion-valve
// inlet and at the compressor inlet) or in detail (the pipes dialog), the
// liquid-to-suction exchanger and the four-way valve. Nothing reaches the
// cycle before Ok except what the pipes dialog stores on its own Ok; Cancel
// puts the cycle's variables, pipes, exchanger and valve back as the dialog
// found them, the pipes dialog's Oks undone too. A radio or a box that
// disables an edit keeps what was typed in it: Ok judges it by its
// variable's limits (a refusal chooses what shows it again) and stores it.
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
struct TypedValue;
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
    // All must outlive the logic.
    AccesoriesDefLogic(forms::FormWindow& form, const fluids::CRefrigerantDatabase& refrigerants,
                       AccessoriesDialogs& dialogs);
    ~AccesoriesDefLogic();

    // Keeps the cycle (which must outlive the logic) and the parametric flag
    // (1: the cycle's parametric study is on), and opens: radios, edits,
    // units, lists, check boxes, the parametric locks, the enabling rules.
    void OnInitDialog(cycle::CRealCycle& cycle, int parametric);
    // Whether the dialog is cut down to its pipes section (SHOWRECUPERATOR
    // 0 when it opened).
    bool IsCutDown() const { return m_cutDown; }

    // The pipes section's radios. Choosing the simplified calculation shows
    // the inlet choices stored in the cycle, not those on the screen.
    void OnPipesSimplified();
    void OnPipesDetailed();
    void OnFixedTemperature();
    void OnAdditionalSubcooling();
    void OnSuctionTemperature();
    void OnAdditionalSuperheat();
    // "Define": the pipes dialog.
    void OnDefinePipes();

    // The exchanger's and the valve's radios, then the enabling rules.
    void OnLiquidSuctionSimplified();
    void OnGivenUA();
    void OnLiquidSuctionDetailed();
    void OnValveSimplified();
    void OnValveDetailed();
    // A check box of the lower sections, or the valve's refrigerant chosen.
    void OnAccessoryOption();
    // A condition chosen: a named one fills its section's four rating edits
    // (the variables do not change); then the enabling rules.
    void OnLiquidSuctionConditions();
    void OnValveConditions();
    // The enabling rules of the exchanger and valve sections.
    void UpdateAccessoryControls();

    // Checks (enabled edits, then the suction-inlet diameter), the
    // questions, then the edits disabled by a choice that hold a typed text,
    // each shown again when refused; then the stores: the four inlet edits
    // whatever their state, the lower sections' enabled edits and those
    // typed out of view. True when the dialog ends with Ok.
    bool OnOk();
    // Cancel, Escape, the close box: the cycle as the dialog found it.
    void OnCancel();

private:
    struct EditChoice;
    static const std::vector<EditChoice>& EditChoices();
    void InitRadioButtons();
    void BindEdits();
    void FillLists();
    void SelectSuctionInletDiameter();
    void InitCheckBoxes();
    void LockParametricChoices();
    void ChooseOne(const std::vector<int>& radios, int chosen);
    void ShowConditionPresets(int list, const std::vector<int>& edits);
    bool ShowsRecuperator() const;
    std::vector<int> CheckedEdits() const;
    // The edits Ok judges when a choice disabled them.
    std::vector<int> JudgedEdits() const;
    // Chooses, through the handlers, what shows the edit the value was typed
    // in; the edit.
    int ShowTypedValue(const forms::TypedValue& value);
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
    // The cycle's accessories as the dialog found them.
    std::unique_ptr<cycle::CRealCycle> m_snapshot;
};

}  // namespace compressor
