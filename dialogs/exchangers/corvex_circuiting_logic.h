#pragma once

// What the first-row circuiting dialog (CCorvexCircuitingDlg) does, without
// its widgets: a two-row-deep micro-channel core's first row split into one
// to three passes. It shows the working mode and the other row's passes as
// the micro-channel dialog stored them, shows the stored first-row split
// (Ok judges one that no longer adds up), proposes one whenever another
// pass count is chosen (the pass radios are options of the form's table,
// corvex_circuiting_form.h: the form shows the split typed under that count
// again over the proposal), and on Ok checks that each pass in use holds a
// tube and that the first row's tubes add up to the tubes of a row (5900)
// before it stores the split of the count chosen with the count. Cancel
// puts back the exchanger it kept when it opened: what the micro-channel
// dialog wrote before stays. The controls are those of
// corvex_circuiting_form.h.

namespace components {
class CHeatExchanger;
}

namespace forms {
class FormWindow;
}

namespace exchangers {

class CorvexCircuitingLogic {
public:
    // The form must outlive the logic. A pass radio (1 to 3) chosen other
    // than the one in use shows its proposal (ShowPassProposal), over which
    // the form shows the split typed under that count again; what was typed
    // under the count left stays with it. The one in use chosen again
    // changes nothing.
    explicit CorvexCircuitingLogic(forms::FormWindow& form);

    // Keeps the exchanger (not owned, kept for Cancel) and opens: the
    // working mode, the pass count of "CorvexNumberofPassesRow1", the edits
    // bound, the options (FormWindow::OpenOptions), showing the
    // stored split (the passes beyond the count "0"), so that Ok with
    // nothing typed stores it again; one that no longer adds up to the
    // row's tubes is shown as it is, for Ok to refuse. A single pass shows
    // every tube of the row (the micro-channel dialog's Ok stores that
    // anyway); a pass count outside 1 to 3 shows no split.
    void OnInitDialog(components::CHeatExchanger& exchanger);
    // The first-row edits: the count's proposal for "CorvexNumberTubes",
    // the edits after the count "0" (all "0" for a count outside 1 to 3).
    void ShowPassProposal();
    // The checks, then the stores; true when the dialog may end with Ok.
    bool OnOk();

    int PassCount() const { return m_passes; }

private:
    void PassesChosen(int passes);
    // Each pass in use holds a tube, and the first row's tubes add up to
    // the row's (5900, the focus on pass 1).
    bool CheckSplit();

    forms::FormWindow& m_form;
    components::CHeatExchanger* m_exchanger = nullptr;
    int m_passes = 0;
};

}  // namespace exchangers
