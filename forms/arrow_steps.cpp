/*
 * Computes an edit's value after an arrow click without keeping any state: the rule picks the
 * starting value, the step is added or subtracted, and the rule settles what happens at the limit
 * ahead.
 */
#include "forms/arrow_steps.h"

#include <algorithm>
#include <cstdlib>

namespace forms {
namespace {

double Start(StepStart start, double value, double lower, double upper, bool up) {
    switch (start) {
        case StepStart::withinLimits:
            return std::clamp(value, lower, upper);
        case StepStart::fromFarLimit:
            return up ? std::max(value, lower) : std::min(value, upper);
        case StepStart::asTyped:
            break;
    }
    return value;
}

}  // namespace

double StepValue(const StepRule& rule, double value, double lower, double upper, int delta) {
    if (delta == 0)
        return Start(rule.idle, value, lower, upper, false);
    const bool up = delta < 0;
    const ArrowWay& way = up ? rule.up : rule.down;
    if (way.singleClickOnly && std::abs(delta) > 1)
        return value;
    const double from = Start(way.start, value, lower, upper, up);
    const double step = rule.sizePerClick ? rule.size * std::abs(delta) : rule.size;
    const double to = up ? from + step : from - step;
    switch (way.past) {
        case PastLimit::stopsOnIt:
            return up ? std::min(to, upper) : std::max(to, lower);
        case PastLimit::oneStepInside:
            // Steps back by one click's size even when delta held several. With size 0.01 and
            // lower limit 0.3, one click down from 0.305 reaches 0.295, so 0.31 is returned.
            return up ? (to < upper ? to : upper - rule.size) : (to > lower ? to : lower + rule.size);
        case PastLimit::withinLimits:
            return std::clamp(to, lower, upper);
        case PastLimit::fromInsideOnly:
            // Tests the start, not the result: 2.995 stepped up by 0.01 under an upper limit of 3
            // gives 3.005.
            return (up ? from < upper : from > lower) ? to : from;
        case PastLimit::notTaken:
            return (up ? to > upper : to < lower) ? from : to;
    }
    return to;
}

}  // namespace forms
