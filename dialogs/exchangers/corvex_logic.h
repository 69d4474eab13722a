#pragma once

// What the micro-channel exchanger dialog (CCorvexExchangerDlg) does,
// without its widgets: a "Corvex" exchanger's working mode, core depth, port
// design, tube count, finned length, connections, rows deep, header
// orientation, fin surface and spacing, circuiting and enhancement factors,
// with the core geometry that follows from them. The controls are those of
// corvex_form.h.
//
// The dialog writes into the exchanger as it goes: the geometry refresh
// writes the core width and the six core-depth values at once, and the
// first-row button writes the mode, the tube count and passes 1 to 3 before
// it opens the circuiting dialog; everything else is written on Ok. Cancel
// (button, Escape, close box) copies the snapshot back, so nothing survives
// it. No soft-limit question is ever asked, and there is no help topic.
//
// Working-mode hint: 0 to 2 from the definition dialog (not used otherwise);
// 4 or 5 from the stand-alone study (`Type` + 4), which fixes the mode.

#include <optional>

#include "dialogs/exchangers/exchanger_type_entry.h"

namespace components {
class CHeatExchanger;
}

namespace appcore {
class DocumentFiles;
}

namespace forms {
class FormWindow;
}

namespace exchangers {

// The dialogs the micro-channel dialog opens, each run modally; their
// results are not used.
class CorvexDialogs {
public:
    virtual ~CorvexDialogs() = default;
    // The first-row circuiting dialog over the exchanger.
    virtual void FirstRowCircuiting(components::CHeatExchanger& exchanger) = 0;
    // The picture dialog of the button (kCoreDiagramButton, ...).
    virtual void ShowPicture(int button) = 0;
};

class CorvexLogic {
public:
    // All must outlive the logic; the entry is entered before OnInitDialog.
    CorvexLogic(forms::FormWindow& form, ExchangerTypeEntry& entry, CorvexDialogs& dialogs);

    // The opening after the pictures: lists, choices, edits, passes, core
    // information, unit labels, the geometry, the parametric locks and the
    // connection labels, in that order. The stored split is shown, for a
    // condenser as for an evaporator, so that Ok with nothing typed stores
    // it again.
    void OnInitDialog();

    // The working-mode rule: the mode (while its option is enabled), the
    // connection labels, and for a condenser one row deep.
    void OnCondenser();
    void OnEvaporator();
    void On22mmCore();
    // The 30 mm core has only triangular ports: with "Rectangular" chosen,
    // question 5201 decides.
    void On30mmCore();
    void OnTriangular();
    void OnRectangular();
    // The fin-surface and header-orientation options: the clicked one.
    void OnOption(int option);
    // A pass radio (1 to 5): another count than the one in use, then its
    // proposal; the one in use clicked again changes nothing.
    void OnPassCount(int passes);
    // Passes 4 and 5 only for one row deep, the first-row button only for
    // two; at most 3 passes then, a larger count cut to 3 with its
    // proposal. Any other split shown stays: it is what Ok stores.
    void OnRowsDeepChanged();
    // Every change of the tube-count text, typed or set: the geometry once
    // the opening is done.
    void OnTubesChanged();
    // The tube count taken (the edit left, a command, or a text the program
    // set): the proposal, only when the passes shown do not add up to it. A
    // split is made for the count it adds up to, typed or stored, so no
    // count that fits it replaces it (passes typed before the count
    // included). A text that is no count, which its commit refuses, changes
    // nothing.
    void OnTubesCommitted();
    void OnFinnedLengthChanged();
    // An arrow of an up-down (kFinSpacingArrows or a factor's).
    void OnStep(int arrows, int delta);
    // The tube count and circuiting checked and stored with the mode, then
    // the circuiting dialog.
    void OnFirstRowCircuiting();
    void OnPictureButton(int button);

    // The tubes of the five pass edits (hidden ones hold "0") against the
    // tube count: 5203 and the focus on pass 1 when they differ.
    bool CheckTubesPerPass();
    // Two rows deep with more than one first-row pass: the stored first-row
    // split must add up to the tube count Ok stores, else 5900 (it names
    // the first row) and the focus on "1st Row Circuiting Design", which
    // shows it. A single first-row pass is given the count by the store.
    bool CheckFirstRowTubes();
    // The checks of Ok: the circuiting, the hard limits of the tube count,
    // finned length, fin spacing and the four factors, then the first row.
    bool CheckInputs();
    void StoreValues();
    // CheckInputs, then StoreValues; true when the dialog may end with Ok.
    bool OnOk();
    // The snapshot copied back into the exchanger.
    void OnCancel();
    // "Save Heat Exchanger": Ok's checks and stores, then the file.
    void OnSaveHeatExchanger(appcore::DocumentFiles& files);

    int PassCount() const { return m_passes; }

private:
    components::CHeatExchanger& Exchanger() const;
    void FillLists();
    void ShowChoices();
    void ShowPasses();
    void ShowUnitLabels();
    void DisableParametricEdits();
    void ShowConnectionLabels(bool condenser);
    void ShowRole(bool condenser);
    void ShowPassProposal();
    void UpdateGeometry();
    bool IsCurrent() const;
    bool StandAlone() const;
    // The tubes of the five pass edits as Ok adds them up; none while one
    // holds a text that is no count.
    std::optional<int> PassesSum() const;

    forms::FormWindow& m_form;
    ExchangerTypeEntry& m_entry;
    CorvexDialogs& m_dialogs;
    int m_passes = 0;
    bool m_initialised = false;
};

}  // namespace exchangers
