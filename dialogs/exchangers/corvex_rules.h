#pragma once

// The rules the two micro-channel dialogs apply while the user edits a
// "Corvex" exchanger: the tubes proposed for each pass of a circuit, the
// steps of the fin-spacing and enhancement-factor arrows, and the refresh of
// the core geometry that follows from the tube count, the core depth, the
// port design and the finned length. They keep no state of their own.

#include <optional>
#include <string>
#include <vector>

namespace components {
class CHeatExchanger;
}

namespace forms {
class FormWindow;
}

namespace exchangers {

// The tubes of passes 1 to `passes` (1 to 5) for `total` tubes: passes 2 to
// 4 take shares halving from pass to pass (1/3; 2/7, 1/7; 4/15, 2/15, 1/15;
// 8/31, 4/31, 2/31), rounded half up; a fifth pass takes 5 tubes; pass 1
// takes the rest, which is negative for five passes of fewer than about 11
// tubes. The counts always add up to `total`. Another pass count gives no
// counts.
std::vector<int> ProposeTubesPerPass(int total, int passes);

// Whether the exchanger's stored first-row split fits `tubes`: a first-row
// pass count of 1 to 3 ("CorvexNumberofPassesRow1") whose passes add up to
// `tubes`, the passes beyond it holding none.
bool FirstRowSplitFits(const components::CHeatExchanger& exchanger, int tubes);

// One arrow step of the fin spacing: a positive delta (the down arrow, at
// any size) lowers the value by 1, -1 (the up arrow) raises it by 1, each
// only while the result stays within [hardMin, hardMax]; any other delta
// leaves it.
int StepFinSpacing(int value, int delta, int hardMin, int hardMax);

// An arrow step of an enhancement factor, 0.01 per unit of |delta|: a
// positive delta lowers the value (first brought down to hardMax) and a
// result at or below hardMin gives hardMin + 0.01; a negative delta raises
// it (first brought up to hardMin) to at most hardMax; 0 leaves it.
double StepEnhancementFactor(double value, int delta, double hardMin, double hardMax);

// What the dialog's fields stand for of the core's choices (the numbers as
// the form reads them: FormWindow::ReadNumber).
struct CoreChoices {
    std::optional<int> tubes;            // none: the tube-count edit is empty or refuses its text
    bool core22 = true;                  // "22 mm" chosen, else the 30 mm core
    bool triangular = true;              // "Triangular" ports chosen
    std::optional<double> finnedLength;  // SI; none as for the tubes
};

// Whether every edit's text stands for a whole number as the store reads it
// (FormWindow::ReadNumber): the first that does not is refused with its
// message and takes the focus, its text selected.
bool CountsTaken(forms::FormWindow& form, const std::vector<int>& edits);

// Whether each pass edit's count holds a tube at least: the first that
// holds none is refused with the limit message of its variable ("Pass Per
// Circuit 2 must be greater than 0.") and takes the focus, its text
// selected. The pass variables have no limits of their own, since 0 is
// what a pass not in use holds; a pass in use holds one tube or more. A
// text that is no count is CountsTaken's to refuse, one the program left
// empty is not judged.
bool PassesHoldTubes(forms::FormWindow& form, const std::vector<int>& edits);

// Refreshes the core geometry from the choices, over the form of
// corvex_form.h in the current unit systems:
// - a tube count writes "CorvexCoreWidth" and shows it; without one the
//   core-width edit is cleared and the variable kept;
// - the core depth writes the six core-depth values and shows five of them;
// - the core length (finned length + 2 header OD + 6 mm, in metres, the
//   header diameter as its edit stands for it) is shown with its value, not
//   written, unless the finned length or the header diameter is missing;
// - the tube part code is shown, not written.
void UpdateCoreGeometry(components::CHeatExchanger& exchanger, forms::FormWindow& form, const CoreChoices& choices);

}  // namespace exchangers
