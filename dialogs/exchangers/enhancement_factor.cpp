#include "dialogs/exchangers/enhancement_factor.h"

#include "forms/arrow_steps.h"
#include "platform/c_numbers.h"

namespace exchangers {
namespace {

constexpr double kLowest = 0.3;
constexpr double kHighest = 3.0;

}  // namespace

std::string StepEnhancementFactor(const std::string& text, int delta) {
    return platform::formatFixed(forms::StepValue(forms::kFactorStepsStopOnLimitAhead, platform::parseDouble(text),
                                                  kLowest, kHighest, delta),
                                 2);
}

}  // namespace exchangers
