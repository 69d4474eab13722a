#pragma once

// The up-down arrows beside the enhancement-factor edits of the coil, coil
// pressure-loss and round-tube plate-fin coil dialogs.

#include <string>

namespace exchangers {

// An enhancement factor's edit and the arrows beside it.
struct FactorArrows {
    int arrows;
    int edit;
};

// The edit's text after `delta` steps of its arrows: the text's leading
// number (0 without one), less 0.01 per step for a positive delta (the down
// arrow) but not below 0.3, or plus 0.01 per step for a negative one (the up
// arrow) but not above 3; written with two decimals. Each arrow holds only
// its own bound: a value above 3 steps down as usual.
std::string StepEnhancementFactor(const std::string& text, int delta);

}  // namespace exchangers
