#pragma once

// The up-down arrows beside the enhancement-factor edits of the exchanger
// dialogs.

#include <functional>

namespace forms {
class FormWindow;
}

namespace exchangers {

// An enhancement factor's edit and the arrows beside it.
struct FactorArrows {
    int arrows;
    int edit;
};

// A factor after `delta` steps of the coil and plate dialogs' arrows: less
// 0.01 per step for a positive delta (the down arrow) but not below 0.3, or
// plus 0.01 per step for a negative one (the up arrow) but not above 3.
// Each arrow holds only its own bound: a value above 3 steps down as usual.
double StepEnhancementFactor(double value, int delta);

// One step of a factor edit's arrows: the number the edit stands for
// (FormWindow::ReadNumber, as shown) goes through `step` and is shown
// with two decimals, standing for the value those show. A text that is no
// number the edit takes is left as it is, for its commit to refuse.
void StepFactorEdit(forms::FormWindow& form, int edit, const std::function<double(double)>& step);
// StepFactorEdit with StepEnhancementFactor.
void StepFactorEdit(forms::FormWindow& form, int edit, int delta);

}  // namespace exchangers
