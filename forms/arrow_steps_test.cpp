// The stepping rule in the one way no edit's table row uses yet: a step up
// onto or past the upper limit ends one step inside it. The rows in use are
// tested through their dialogs' step functions.
#include "forms/arrow_steps.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

TEST(ArrowStepsTest, OneStepInsideHoldsGoingUpAsGoingDown) {
    constexpr StepRule kInside = {.size = 0.01,
                                  .up = {.start = StepStart::fromFarLimit, .past = PastLimit::oneStepInside},
                                  .down = {.start = StepStart::fromFarLimit, .past = PastLimit::oneStepInside}};
    struct Row {
        double value;
        int delta;
        double stepped;
    };
    // Limits 0.3 and 3; -1 is the up arrow.
    const Row rows[] = {
        {1.0, -1, 1.01}, {2.995, -1, 2.99}, {3.0, -1, 2.99}, {5.0, -1, 2.99}, {0.1, -1, 0.31},
        {1.0, 1, 0.99},  {0.305, 1, 0.31},  {0.3, 1, 0.31},  {5.0, 1, 2.99},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " by " << row.delta);
        EXPECT_NEAR(StepValue(kInside, row.value, 0.3, 3.0, row.delta), row.stepped, 1e-12);
    }
}

}  // namespace
}  // namespace forms
