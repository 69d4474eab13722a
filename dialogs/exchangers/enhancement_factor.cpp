#include "dialogs/exchangers/enhancement_factor.h"

#include <optional>

#include "forms/arrow_steps.h"
#include "forms/form_window.h"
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
    if (const std::optional<double> value = form.ReadNumber(edit).Display())
        form.ShowNumber(edit, forms::WrittenNumber{platform::formatFixed(step(*value), kDecimals)});
}

void StepFactorEdit(forms::FormWindow& form, int edit, int delta) {
    StepFactorEdit(form, edit, [delta](double value) { return StepEnhancementFactor(value, delta); });
}

}  // namespace exchangers
