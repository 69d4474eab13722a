#pragma once

// What the pipe fittings dialog (CAccesoriesPDDlg) does, without its
// widgets: which fittings a refrigerant line holds and how many of each. A
// count can be typed or stepped only while its fitting is ticked; Ok checks
// the six counts (soft limits are collected, never asked), stores them and
// the in-use flags, and has the pipe recompute its fittings' loss. Nothing
// reaches the pipe before Ok. The controls are those of
// pipe_fittings_form.h.

#include <vector>

#include "forms/form_window.h"

namespace components {
class CPipe;
}

namespace compressor {

// A count after one step of its arrows (`delta`: -1 the up arrow, +1 the
// down arrow): the up arrow adds one; the down arrow takes one away while
// the count is above zero.
int StepFittingCount(int count, int delta);

class AccesoriesPDLogic {
public:
    // The form must outlive the logic.
    explicit AccesoriesPDLogic(forms::FormWindow& form);

    // Keeps the pipe (which must outlive the logic) and opens: the counts
    // bound and disabled, then each fitting whose flag is exactly 1 ticked
    // with its count enabled.
    void OnInitDialog(components::CPipe& pipe);
    // A check box clicked: its count enabled exactly while it is ticked; the
    // count keeps its text.
    void OnFittingCheck(int check);
    // A step of the arrows beside a count; nothing while the count is
    // disabled.
    void OnCountSpin(int arrows, int delta);
    // The six counts checked in order, enabled or not (the first hard limit
    // is shown and keeps the dialog open with nothing stored), then stored,
    // the flags written from the boxes and the fittings' loss recomputed.
    // True when the dialog ends with Ok.
    bool OnOk();

    // The soft-limit texts the last Ok collected.
    const std::vector<forms::LimitWarning>& Warnings() const { return m_warnings; }

private:
    forms::FormWindow& m_form;
    components::CPipe* m_pipe = nullptr;
    std::vector<forms::LimitWarning> m_warnings;
};

}  // namespace compressor
