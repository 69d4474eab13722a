#include "dialogs/exchangers/enhancement_factor.h"

#include "platform/c_numbers.h"

namespace exchangers {
namespace {

constexpr double kStep = 0.01;
constexpr double kLowest = 0.3;
constexpr double kHighest = 3.0;

}  // namespace

std::string StepEnhancementFactor(const std::string& text, int delta) {
    double value = platform::parseDouble(text);
    if (delta > 0) {
        value -= kStep * delta;
        if (value < kLowest)
            value = kLowest;
    } else if (delta < 0) {
        value -= kStep * delta;
        if (value > kHighest)
            value = kHighest;
    }
    return platform::formatFixed(value, 2);
}

}  // namespace exchangers
