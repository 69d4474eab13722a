#pragma once

// The flow arrangement options of the coil, round-tube plate-fin coil and
// plate dialogs: "Co-current" and "Counter-current", each with its picture.

namespace forms {
class FormWindow;
}

namespace exchangers {

struct FlowControls {
    int coCurrentOption = 0;
    int counterCurrentOption = 0;
    int coCurrentPicture = 0;
    int counterCurrentPicture = 0;
};

// Checks the arrangement's option (the other one unchecked) and shows only
// its picture.
void ShowFlow(forms::FormWindow& form, const FlowControls& flow, bool coCurrent);

// ShowFlow as what choosing either option does (forms::FormWindow::OnChosen).
void ShowFlowWhenChosen(forms::FormWindow& form, const FlowControls& flow);

}  // namespace exchangers
