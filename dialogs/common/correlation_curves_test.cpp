// The fit of a correlation's points says why it failed, with the library's
// status word scripted.
#include "dialogs/common/correlation_curves.h"

#include <gtest/gtest.h>

#include "framework/recording_presenter.h"
#include "numcore/spline_library.h"

namespace dialogs {
namespace {

int scriptedStatus = 0;

void ScriptedFit(int /*n*/, const double* /*x*/, const double* /*y*/, double* /*breakpoints*/,
                 double* /*coefficients*/, int* status) {
    *status = scriptedStatus;
}

double FlatDerivative(int /*order*/, double /*x*/, int /*intervals*/, const double* /*breakpoints*/,
                      const double* /*coefficients*/) {
    return 0.0;
}

TEST(CorrelationCurvesTest, AFailedFitSaysWhyAndGivesNothing) {
    struct Row {
        int status;  // the library's: 1 failed, 2 two points with one x
        bool fitted;
        const char* message;  // the error box's text, or null for none
    };
    const Row rows[] = {
        {0, true, nullptr},
        {1, false, "The spline fit of the points failed."},
        {2, false, "The points of the curve must have different X values."},
    };
    const numcore::SplineRoutines routines{.fit = ScriptedFit, .derivative = FlatDerivative};
    const std::vector<double> x = {1.0, 2.0, 3.0};
    const std::vector<double> y = {4.0, 5.0, 7.0};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        framework::testing::RecordingPresenter presenter;
        scriptedStatus = row.status;
        EXPECT_EQ(FitPointsOrTell(routines, x, y).has_value(), row.fitted);
        if (row.message == nullptr) {
            EXPECT_TRUE(presenter.boxes.empty());
        } else {
            ASSERT_EQ(presenter.boxes.size(), 1u);
            EXPECT_EQ(presenter.boxes[0].text, row.message);
        }
    }
}

}  // namespace
}  // namespace dialogs
