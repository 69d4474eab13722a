#pragma once

// What the first-row circuiting dialog (CCorvexCircuitingDlg) does, without
// its widgets: a two-row-deep micro-channel core's first row split into one
// to three passes. It shows the working mode and the other row's passes as
// the micro-channel dialog stored them, shows the stored first-row split
// (Ok judges one that no longer adds up), proposes one whenever another
// pass count is chosen (over which the split typed under that count shows
// again: FormWindow::SwitchOption), and on Ok checks that each pass in use
// holds a tube and that the first row's tubes add up to the tubes of a row
// (5900) before it stores the split of the count chosen with the count.
// Cancel writes nothing. The controls are those of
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
    // The form must outlive the logic.
    explicit CorvexCircuitingLogic(forms::FormWindow& form);

    // Keeps the exchanger (not owned) and opens: the working mode, the pass
    // count of "CorvexNumberofPassesRow1", the edits bound, showing the
    // stored split (the passes beyond the count "0"), so that Ok with
    // nothing typed stores it again; one that no longer adds up to the
    // row's tubes is shown as it is, for Ok to refuse. A single pass shows
    // every tube of the row (the micro-channel dialog's Ok stores that
    // anyway); a pass count outside 1 to 3 shows no split.
    void OnInitDialog(components::CHeatExchanger& exchanger);
    // A pass radio (1 to 3): another count than the one in use, with its
    // proposal, over which the split typed under that count shows again;
    // what was typed under the count left stays with it. The one in use
    // clicked again changes nothing.
    void OnPassCount(int passes);
    // The first-row edits: the count's proposal for "CorvexNumberTubes",
    // the edits after the count hidden and "0" (all "0" for a count outside
    // 1 to 3).
    void ShowPassProposal();
    // The check, then the stores; true when the dialog may end with Ok.
    bool OnOk();

    int PassCount() const { return m_passes; }

private:
    forms::FormWindow& m_form;
    components::CHeatExchanger* m_exchanger = nullptr;
    int m_passes = 0;
};

}  // namespace exchangers
