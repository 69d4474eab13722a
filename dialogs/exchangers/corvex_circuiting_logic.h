#pragma once

// What the first-row circuiting dialog (CCorvexCircuitingDlg) does, without
// its widgets: a two-row-deep micro-channel core's first row split into one
// to three passes. It shows the working mode and the other row's passes as
// the micro-channel dialog stored them, shows the stored first-row split
// while it was made for the row's tubes (else a proposal), proposes one
// whenever the pass count changes, and on Ok checks that the first row's
// tubes add up to the tubes of a row (5900) before it stores them with the
// pass count. Cancel writes nothing. The controls are those of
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
    // count of "CorvexNumberofPassesRow1", the edits bound; the stored split
    // stays when it fits the row's tubes, so that Ok with nothing typed
    // stores it again; any other gives way to the proposal (the tube count
    // changed since it was made).
    void OnInitDialog(components::CHeatExchanger& exchanger);
    // A pass radio (1 to 3): that count, then the proposal.
    void OnPassCount(int passes);
    // The first-row edits: the count's proposal for "CorvexNumberTubes",
    // the edits after the count hidden and "0" (all "0" for a count outside
    // 1 to 3).
    void ShowPassProposal();
    // The check, then the stores; true when the dialog may end with Ok.
    bool OnOk();

    int PassCount() const { return m_passes; }

private:
    // The stored split adds up to "CorvexNumberTubes" over the pass count,
    // the passes beyond it hold 0: what this dialog's Ok stores.
    bool StoredSplitFits() const;

    forms::FormWindow& m_form;
    components::CHeatExchanger* m_exchanger = nullptr;
    int m_passes = 0;
};

}  // namespace exchangers
