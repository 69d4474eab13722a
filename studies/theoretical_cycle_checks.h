#pragma once

// The checks that decide whether the theoretical-cycle form may be
// calculated: each value edit against its variable's range, then the cycle's
// consistency against the working limits of the chosen refrigerant. They
// read the form and show nothing, so the view only presents the outcome.

#include <optional>
#include <string>
#include <vector>

#include "forms/form_window.h"

namespace studies {

class CTheoreticalCycle;

// The four limits of a refrigerant the checks compare with, all in K.
struct RefrigerantLimits {
    double critical = 0;        // TempCritica
    double minSaturation = 0;   // TempMinSaturacion
    double maxSuperheated = 0;  // TempSobreCalentado
    double minSubcooled = 0;    // TempSubEnfriado
};

// How the view shows a failure.
enum class CheckMessage {
    None,   // every check passed
    Range,  // `text` in an error box
    Error,  // ShowErrorMessage(code)
    Limit,  // ShowLimitMessage(code, value, unitKind)
};

struct TheoreticalCycleCheck {
    int check = 0;  // number of the failing check, 0 when all passed
    CheckMessage kind = CheckMessage::None;
    int code = 0;
    double value = 0;  // SI, for a limit message
    int unitKind = 0;  // for a limit message
    std::string text;  // the text the user sees
    int focus = 0;     // the edit (or list) to focus
    // Soft-limit warnings of the range checks, {edit id, text}, in order;
    // asked one by one when every check passed.
    std::vector<forms::LimitWarning> warnings;

    bool passed() const { return check == 0; }
};

// Runs the checks in order over the form (theoretical_cycle_form.h, its
// edits bound to the study's variables); the first failure ends them. Each
// edit's number is the one the store takes (FormWindow::ReadNumber: the
// exact value shown while the text is untouched, else the text read whole);
// a text that is no number the variable takes fails its range check with
// the message that refuses it. Disabled controls are not checked; the
// parametric box checked skips the range check of varied variables.
// `refrigerant`: the limits of the refrigerant the list names, none when the
// database holds no refrigerant of that name. Messages are in the current
// unit system. `judged`, when not empty: only the checks of those edits, the
// range check of each and every consistency check that compares one of
// them (values typed out of view, brought into view to be judged there).
TheoreticalCycleCheck ValidateTheoreticalCycle(const CTheoreticalCycle& study, const forms::FormWindow& form,
                                               const std::optional<RefrigerantLimits>& refrigerant,
                                               const std::vector<int>& judged = {});

}  // namespace studies
