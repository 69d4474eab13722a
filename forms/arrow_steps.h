#pragma once

// The up-down arrows beside the forms' edits: one stepping rule, and the
// table of how each kind of edit applies it. The arrows report a click as a
// delta: positive for the down arrow, negative for the up arrow, its size
// the clicks taken at once. The kinds differ in what they make of a value
// outside the limits and of a step past a limit, and each keeps its way:
// the dialogs' users rely on it.

#include <limits>

namespace forms {

// Where a step starts from.
enum class StepStart {
    asTyped,       // the value as it is
    withinLimits,  // the value first held within both limits
    fromFarLimit,  // the value first brought back from beyond the limit behind the step
};

// What becomes of a step that reaches the limit ahead of it.
enum class PastLimit {
    stopsOnIt,       // past the limit: the limit
    oneStepInside,   // onto or past the limit: one step (size) inside it
    withinLimits,    // the result held within both limits
    fromInsideOnly,  // taken only from short of the limit, and then in full
    notTaken,        // past the limit: the value stays
};

struct ArrowWay {
    StepStart start = StepStart::asTyped;
    PastLimit past = PastLimit::stopsOnIt;
    // A delta of more than one click leaves the value as it is.
    bool singleClickOnly = false;
};

struct StepRule {
    double size = 1.0;         // one click's step
    bool sizePerClick = true;  // |delta| clicks step size × |delta|, else size
    ArrowWay up{};
    ArrowWay down{};
    StepStart idle = StepStart::asTyped;  // a delta of 0
};

// The value after the arrows' delta, under the rule, lower <= upper.
double StepValue(const StepRule& rule, double value, double lower, double upper, int delta);

// The kinds of edit, by how their arrows behave.

// Scale factors: a step down onto or past the lower limit ends a hundredth
// above it.
inline constexpr StepRule kFactorStepsAboveLowerLimit = {
    .size = 0.01,
    .up = {.start = StepStart::fromFarLimit, .past = PastLimit::stopsOnIt},
    .down = {.start = StepStart::fromFarLimit, .past = PastLimit::oneStepInside}};
// Enhancement factors that stop on the limit ahead of the step only.
inline constexpr StepRule kFactorStepsStopOnLimitAhead = {.size = 0.01};
// Enhancement factors held within both limits.
inline constexpr StepRule kFactorStepsWithinLimits = {.size = 0.01,
                                                      .up = {.past = PastLimit::withinLimits},
                                                      .down = {.past = PastLimit::withinLimits},
                                                      .idle = StepStart::withinLimits};
// Enhancement factors that step up from below the upper limit in full, even
// past it.
inline constexpr StepRule kFactorStepsUpFromBelowLimit = {
    .size = 0.01,
    .up = {.start = StepStart::withinLimits, .past = PastLimit::fromInsideOnly},
    .down = {.past = PastLimit::withinLimits},
    .idle = StepStart::withinLimits};
// Counts held within their limits, one per click whatever the delta.
inline constexpr StepRule kCountSteps = {
    .sizePerClick = false,
    .up = {.start = StepStart::withinLimits, .past = PastLimit::fromInsideOnly},
    .down = {.start = StepStart::withinLimits, .past = PastLimit::fromInsideOnly},
    .idle = StepStart::withinLimits};
// Tallies: a step down from above the lower limit is taken in full.
inline constexpr StepRule kTallySteps = {.up = {.past = PastLimit::fromInsideOnly},
                                         .down = {.past = PastLimit::fromInsideOnly}};
// Whole-number spacings: one per click, never past a limit, up one click at
// a time only.
inline constexpr StepRule kSpacingSteps = {.sizePerClick = false,
                                           .up = {.past = PastLimit::notTaken, .singleClickOnly = true},
                                           .down = {.past = PastLimit::notTaken}};

// The limit of a value with none.
inline constexpr double kNoStepLimit = std::numeric_limits<double>::infinity();

}  // namespace forms
