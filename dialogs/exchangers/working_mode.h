#pragma once

// The working-mode options of the exchanger-type dialogs: "Condenser" and
// "Evaporator", each with its picture beside it, set from the hint the
// definition dialog passes (exchanger_type_entry.h).

#include <functional>

namespace forms {
class FormWindow;
}

namespace exchangers {

class ExchangerTypeEntry;

struct RoleControls {
    int condenserOption = 0;
    int evaporatorOption = 0;
    int condenserPicture = 0;
    int evaporatorPicture = 0;
};

// Checks the role's option (the other one unchecked) and shows only its
// picture. No other control follows the role's options, so the form table
// has no say here.
void ShowRole(forms::FormWindow& form, const RoleControls& role, bool condenser);

// What choosing a role's option through the form's option rows does
// (forms::FormWindow::OnChosen): ShowRole, then `then` (what else follows
// the role; empty: nothing).
void ShowRoleWhenChosen(forms::FormWindow& form, const RoleControls& role, const std::function<void()>& then = {});

// Hint 0 or 1 fixes the role (both options disabled); hint 2 shows `Type` (0
// the condenser, 1 the evaporator, another value leaves the options as they
// are) and lets the role be changed unless the exchanger is the cycle's
// current evaporator or condenser (names compared without regard to case);
// any other hint leaves both options enabled and clear.
void ApplyWorkingModeHint(forms::FormWindow& form, const RoleControls& role, const ExchangerTypeEntry& entry);

}  // namespace exchangers
