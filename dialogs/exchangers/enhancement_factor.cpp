#include "dialogs/exchangers/enhancement_factor.h"

#include <cmath>

#include "forms/arrow_steps.h"
#include "forms/form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace exchangers {
namespace {

constexpr double kLowest = 0.3;
constexpr double kHighest = 3.0;
constexpr int kDecimals = 2;

}  // namespace

double StepEnhancementFactor(double value, int delta) {
    return forms::StepValue(forms::kFactorStepsStopOnLimitAhead, value, kLowest, kHighest, delta);
}

void StepFactorEdit(forms::FormWindow& form, int edit, const std::function<double(double)>& step) {
    const framework::CVariable* variable = form.BoundVariable(edit);
    if (variable == nullptr)
        return;
    const forms::EditNumber number = form.ReadNumber(edit, *variable);
    if (!number.Taken())
        return;
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const double stepped = step(units.ToDisplay(*number.value, variable->unitKind));
    // The double nearest to the two-decimal number shown, as the text reads.
    const double shown = std::round(stepped * 100.0) / 100.0;
    form.ShowNumber(edit,
                    {platform::formatFixed(stepped, kDecimals), units.FromDisplay(shown, variable->unitKind)});
}

void StepFactorEdit(forms::FormWindow& form, int edit, int delta) {
    StepFactorEdit(form, edit, [delta](double value) { return StepEnhancementFactor(value, delta); });
}

}  // namespace exchangers
