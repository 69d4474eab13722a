#pragma once

// The checks that decide whether the theoretical-cycle form may be
// calculated: each value edit against its variable's range, then the cycle's
// consistency against the working limits of the chosen refrigerant. A pure
// function of what the form shows, so the view only presents the outcome.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "forms/form_window.h"

namespace framework {
class CUnitSystems;
}

namespace studies {

class CTheoreticalCycle;

// The four limits of a refrigerant the checks compare with, all in K.
struct RefrigerantLimits {
    double critical = 0;        // TempCritica
    double minSaturation = 0;   // TempMinSaturacion
    double maxSuperheated = 0;  // TempSobreCalentado
    double minSubcooled = 0;    // TempSubEnfriado
};

// What the form shows when Calculate is chosen.
struct TheoreticalCycleShown {
    std::map<int, std::string> texts;  // value edit id -> its text
    // Value edit id -> what the program last showed in it (FormWindow::Shown):
    // a text still the one shown stands for the value it was shown from.
    std::map<int, forms::ShownText> shown;
    std::set<int> enabled;    // ids of the enabled edits and lists
    bool parametric = false;  // the parametric box checked
    // The limits of the refrigerant the refrigerant list names; none when the database
    // holds no refrigerant of that name.
    std::optional<RefrigerantLimits> refrigerant;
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

// Runs the checks in order; the first failure ends them. Each edit's number
// is the one the store takes (forms::ReadEditNumber of its text and what was
// shown: the exact value shown while the text is untouched, else the text
// read whole), in SI by the unit kind of the edit's variable in the study; a
// text that is no number the variable takes fails its range check with the
// message that refuses it.
TheoreticalCycleCheck ValidateTheoreticalCycle(const CTheoreticalCycle& study, const TheoreticalCycleShown& form,
                                               const framework::CUnitSystems& units);

}  // namespace studies
