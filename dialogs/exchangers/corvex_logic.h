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
// (button, Escape, close box) puts back the exchanger the dialog kept when
// it opened (FormWindow::KeepForCancel), the circuiting dialog's Ok
// included, so nothing survives it. No soft-limit question is ever asked,
// and there is no help topic.
//
// The radios and the rows-deep list are options of the form's table
// (corvex_form.h): the form switches them and runs what each does beyond
// its rows here. The pass count is an option whose passes share the pass
// edits and their variables: each count keeps the split typed under it and
// shows it again (OptionRow::keeps), and Ok judges and stores only the
// split of the count chosen. A split the dialog proposes is never stored
// unseen: a tube count taken by the command that stores (Ok, Return, Save
// Heat Exchanger, the first-row button) that brings a new split stops that
// command, the split shown.
//
// Working-mode hint: 0 to 2 from the definition dialog (not used otherwise);
// 4 or 5 from the stand-alone study (`Type` + 4), which fixes the mode.

#include <optional>
#include <vector>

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
    // What each choice does beyond the form's rows is registered with the
    // form here (FormWindow::OnChosen):
    // - the working mode: its picture, the connection labels, and for a
    //   condenser one row deep (the rows-deep list chosen at "1");
    // - the core depth and port design: the geometry; the 30 mm core has
    //   only triangular ports: with "Rectangular" chosen, question 5201
    //   decides (Yes: the triangular ports; No: the 22 mm core again);
    // - two rows deep (or none chosen): at most 3 passes, a larger count
    //   chosen at 3; any other split shown stays, it is what Ok stores;
    // - a pass count other than the one in use: its proposal, over which
    //   the form shows the split typed under that count again; the one in
    //   use chosen again changes nothing.
    CorvexLogic(forms::FormWindow& form, ExchangerTypeEntry& entry, CorvexDialogs& dialogs);

    // The opening after the pictures: the exchanger kept for Cancel, lists,
    // choices (a condenser one row deep), edits, passes, core information,
    // unit labels, the options (FormWindow::OpenOptions), the geometry, the
    // parametric locks and the connection labels, in that order. The stored
    // split is shown, for a condenser as for an evaporator, so that Ok with
    // nothing typed stores it again.
    void OnInitDialog();
    // Every change of the tube-count text, typed or set: the geometry once
    // the opening is done.
    void OnTubesChanged();
    // How the tube count was taken: the edit left, the dialog before the
    // engineer's eyes; or by a command that stores (Ok, Return, Save Heat
    // Exchanger, "1st Row Circuiting Design"), which runs at once after.
    enum class Taken { Left, ByCommand };
    // The tube count taken (the edit left, a command, or a text the program
    // set): the proposal, only when the passes shown do not add up to it. A
    // split is made for the count it adds up to, typed or stored, so no
    // count that fits it replaces it (passes typed before the count
    // included). A count refused (a text that is no count, or one beyond
    // the count's limits, which Ok refuses first) proposes nothing: the
    // passes stay as typed. A split proposed for a count taken by a command
    // stops that command (StopOnceForProposedSplit).
    void OnTubesCommitted(Taken taken = Taken::Left);
    void OnFinnedLengthChanged();
    // An arrow of an up-down (kFinSpacingArrows or a factor's).
    void OnStep(int arrows, int delta);
    // The tube count and circuiting checked and stored with the mode, then
    // the circuiting dialog.
    void OnFirstRowCircuiting();
    void OnPictureButton(int button);

    // Once after a command's commit of the tube count proposed a split
    // (OnTubesCommitted): true, and the focus on pass 1 with the split in
    // view for a second look, so that the command stops there with nothing
    // stored; false otherwise, and the next command goes on.
    bool StopOnceForProposedSplit();
    // The tube count a whole number (its text refused otherwise), then
    // within its hard limits; its message and the focus on it when not.
    bool CheckTubeCount();
    // The passes in use each hold a tube at least (the limit message of the
    // pass's variable, the focus on it), then the tubes of the five pass
    // edits (hidden ones hold "0") against the tube count: 5203 and the
    // focus on pass 1 when they differ.
    bool CheckTubesPerPass();
    // Two rows deep with more than one first-row pass: the stored first-row
    // split must add up to the tube count Ok stores, else 5900 (it names
    // the first row) and the focus on "1st Row Circuiting Design", which
    // shows it. A single first-row pass is given the count by the store.
    bool CheckFirstRowTubes();
    // The checks of Ok: a split to see first (StopOnceForProposedSplit), the hard limits
    // of the tube count, the circuiting, the hard limits of the finned
    // length, fin spacing and the four factors, then the first row.
    bool CheckInputs();
    void StoreValues();
    // CheckInputs, what was typed out of view judged in its view
    // (FormWindow::JudgeOutOfView), then StoreValues; true when the dialog
    // may end with Ok.
    bool OnOk();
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
    // What the choices do beyond the form's rows (the constructor's list).
    void RoleChosen(bool condenser);
    void Core30Chosen();
    void RowsDeepChosen();
    void PassesChosen(int passes);
    // The edits Ok stores, in order.
    static std::vector<int> StoredEdits();
    // The tube count a split is proposed for: the count the edit stands for
    // within its limits; none for a count Ok refuses.
    std::optional<int> TubesToPropose() const;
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
    // A command's commit of the tube count proposed the split shown.
    bool m_splitToSee = false;
};

}  // namespace exchangers
