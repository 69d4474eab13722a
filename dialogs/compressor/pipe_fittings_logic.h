#pragma once

// What the pipe fittings dialog (CAccesoriesPDDlg) does, without its
// widgets: which fittings a refrigerant line holds and how many of each. A
// count can be typed or stepped only while its fitting is ticked (the boxes
// are option rows of pipe_fittings_form.h: the form ticks them and enables
// the counts); a count typed and then unticked keeps its text. Ok checks
// the six counts (soft limits are collected, never asked), a typed one
// unticked in its own view, stores them and the in-use flags, and has the
// pipe recompute its fittings' loss. Nothing reaches the pipe before Ok;
// Cancel leaves it as the dialog found it.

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

    // Keeps the pipe (which must outlive the logic) and keeps it for Cancel,
    // then opens: the counts bound, each fitting whose flag is exactly 1
    // ticked with its count enabled, the others' counts disabled.
    void OnInitDialog(components::CPipe& pipe);
    // A step of the arrows beside a count; nothing while the count is
    // disabled.
    void OnCountSpin(int arrows, int delta);
    // The six counts checked in order, enabled or not (the first hard limit
    // is shown and keeps the dialog open with nothing stored), one typed
    // and then unticked in its view (its box ticked again while it is
    // judged, and left ticked by a refusal); then stored, the flags written
    // from the boxes and the fittings' loss recomputed. True when the dialog
    // ends with Ok.
    bool OnOk();

    // The soft-limit texts the last Ok collected.
    const std::vector<forms::LimitWarning>& Warnings() const { return m_warnings; }

private:
    forms::FormWindow& m_form;
    components::CPipe* m_pipe = nullptr;
    std::vector<forms::LimitWarning> m_warnings;
};

}  // namespace compressor
