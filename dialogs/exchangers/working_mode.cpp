#include "dialogs/exchangers/working_mode.h"

#include "dialogs/exchangers/exchanger_type_entry.h"
#include "forms/form_window.h"

namespace exchangers {
namespace {

// The hint that leaves the role open.
constexpr int kRoleOpen = 2;

}  // namespace

void ShowRole(forms::FormWindow& form, const RoleControls& role, bool condenser) {
    form.SetChecked(role.condenserOption, condenser);
    form.SetChecked(role.evaporatorOption, !condenser);
    form.SetShown(role.condenserPicture, condenser);
    form.SetShown(role.evaporatorPicture, !condenser);
}

void ShowRoleWhenChosen(forms::FormWindow& form, const RoleControls& role, const std::function<void()>& then) {
    for (const bool condenser : {true, false})
        form.OnChosen(condenser ? role.condenserOption : role.evaporatorOption, [&form, role, condenser, then] {
            ShowRole(form, role, condenser);
            if (then)
                then();
        });
}

void ApplyWorkingModeHint(forms::FormWindow& form, const RoleControls& role, const ExchangerTypeEntry& entry) {
    switch (entry.Hint()) {
        case 0:
        case 1:
            form.SetEnabled(role.condenserOption, false);
            form.SetEnabled(role.evaporatorOption, false);
            ShowRole(form, role, entry.Hint() == 0);
            break;
        case kRoleOpen: {
            // The role of the cycle's current condenser or evaporator is the
            // cycle's to decide.
            const bool free = !entry.IsCurrentIgnoringCase();
            form.SetEnabled(role.condenserOption, free);
            form.SetEnabled(role.evaporatorOption, free);
            const int type = entry.Exchanger().FindIntegerVariable("Type")->value;
            if (type == 0 || type == 1)
                ShowRole(form, role, type == 0);
            break;
        }
        default:
            break;
    }
}

}  // namespace exchangers
