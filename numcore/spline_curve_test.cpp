// The library bound as the program binds it (from the current folder) and the
// plots' curve through points, on the built libnumcore.so.
#include "numcore/spline_curve.h"
#include "numcore/spline_library.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;
using numcore::SplineFitStatus;

// The target of the links that the tests put in their temporary folders. The file name is a
// compile-time constant, so it is ready when this path is built during static initialization.
const fs::path kStagedLibrary = fs::path(CALYX_DATA_DIR) / "bin" / numcore::kSplineLibraryFile;

// Each row prepares a fresh folder, makes it current and only then constructs the library, because
// the constructor does the whole lookup and a later change of folder has no effect on it.
TEST(SplineLibrary, LoadsOnlyACompleteLibraryFromTheCurrentFolder) {
    struct Row {
        const char* name;
        const char* source;  // what the folder holds as libnumcore.so; null: nothing
        bool loaded;
    };
    const Row rows[] = {
        {"the built library", nullptr, true},
        {"no library", "", false},
        {"a library without csplder", CALYX_TEST_LIBRARY_WITHOUT_DERIVATIVE, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("spline");
        // A null source selects the staged library; an empty path skips the link, so the
        // constructor finds no file to open.
        const fs::path source = row.source == nullptr ? kStagedLibrary : fs::path(row.source);
        if (!source.empty())
            fs::create_symlink(source, folder.path() / numcore::kSplineLibraryFile);
        folder.Enter();
        numcore::SplineLibrary library;
        EXPECT_EQ(library.IsLoaded(), row.loaded);
        // A reference to the member, not a copy, so it shows the state the constructor left.
        const numcore::SplineRoutines& routines = library.routines();
        // The three pointers must agree with the row together. The library without csplder does
        // export csplakm and csplval, yet those two must read null as well.
        EXPECT_EQ(routines.fit != nullptr, row.loaded);
        EXPECT_EQ(routines.value != nullptr, row.loaded);
        EXPECT_EQ(routines.derivative != nullptr, row.loaded);
        // Runs for the rows that loaded nothing too, so releasing without a handle is covered, and
        // the destructor then releases a second time.
        library.Free();
        EXPECT_FALSE(library.IsLoaded());
        EXPECT_EQ(library.routines().fit, nullptr);
    }
}

// The staged library, current while the fixture lives.
class SplineCurve : public ::testing::Test {
protected:
    // The order matters: the folder must be current and hold the link before the library object is
    // constructed.
    void SetUp() override {
        m_folder.Enter();
        fs::create_symlink(kStagedLibrary, m_folder.path() / numcore::kSplineLibraryFile);
        // The optional delays construction to this point; a plain member would be constructed
        // before SetUp and look in the wrong folder.
        m_library.emplace();
        ASSERT_TRUE(m_library->IsLoaded());
    }
    const numcore::SplineRoutines& routines() const { return m_library->routines(); }

private:
    // Declared before the library and so destroyed after it: the library is released while the
    // folder object still exists.
    calyx::testing::TempFolder m_folder{"spline"};
    std::optional<numcore::SplineLibrary> m_library;
};

TEST(CurveEnds, AreTheFirstSmallestAndLargestX) {
    struct Row {
        const char* name;
        std::vector<double> x, y;
        numcore::CurveEnds expected;
    };
    // In the ties row x = 1 comes with y = 10 and later 11, and x = 3 with 30 and later 31; the
    // earlier y must win at both ends.
    const Row rows[] = {
        {"unsorted", {2, 1, 3}, {20, 10, 30}, {1, 10, 3, 30}},
        {"ties keep the first met", {2, 1, 3, 1, 3}, {20, 10, 30, 11, 31}, {1, 10, 3, 30}},
        {"the first point at both ends", {5, 5, 5}, {50, 51, 52}, {5, 50, 5, 50}},
        {"no points", {}, {}, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const numcore::CurveEnds ends = numcore::FindCurveEnds(row.x, row.y);
        // Exact comparison fits here, since the ends are copied from the input and never computed.
        EXPECT_EQ(ends.minX, row.expected.minX);
        EXPECT_EQ(ends.yAtMinX, row.expected.yAtMinX);
        EXPECT_EQ(ends.maxX, row.expected.maxX);
        EXPECT_EQ(ends.yAtMaxX, row.expected.yAtMaxX);
    }
}

// Three equally spaced points of x^2 fit the parabola itself (numcore.h), so
// inside [1, 3] the curve is x^2 and outside it the tangents at the ends:
// 2x - 1 below 1 and 6x - 9 above 3 (the parabola itself would give 16 at 4).
TEST_F(SplineCurve, IsTheSplineInsideAndTheEndTangentsOutsideClamped) {
    const std::vector<double> x = {3, 1, 2};
    const std::vector<double> y = {9, 1, 4};
    const numcore::SplineFit fit = numcore::FitSplineCurve(routines(), x, y);
    ASSERT_EQ(fit.status, SplineFitStatus::fitted);
    EXPECT_EQ(fit.intervals, 2);
    // The slope of x^2 is 2x, hence 2 at x = 1 and 6 at x = 3, although the points were given
    // unsorted.
    EXPECT_NEAR(fit.slopeAtMinX, 2.0, 1e-12);
    EXPECT_NEAR(fit.slopeAtMaxX, 6.0, 1e-12);

    struct Row {
        const char* name;
        double low, high;
        std::vector<double> X, expected;
    };
    // In the clamped row the lines give -3 at X = -1 and 21 at X = 5, which become 0 and 12. X =
    // 0.5 and X = 3.5 land on the bounds themselves: 2 * 0.5 - 1 = 0 and 6 * 3.5 - 9 = 12.
    const Row rows[] = {
        {"inside, ends included", -100, 100, {1, 1.5, 2.5, 3}, {1, 2.25, 6.25, 9}},
        {"outside", -100, 100, {0, -1, 4, 5}, {-1, -3, 15, 21}},
        {"clamped", 0, 12, {-1, 0.5, 2, 3.5, 5}, {0, 0, 4, 12, 12}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<double> Y = numcore::EvaluateSplineCurve(routines(), fit, row.X, row.low, row.high);
        ASSERT_EQ(Y.size(), row.expected.size());
        for (std::size_t i = 0; i < Y.size(); ++i)
            EXPECT_NEAR(Y[i], row.expected[i], 1e-12) << "at X " << row.X[i];
    }
}

TEST_F(SplineCurve, ReportsTheLibrarysFitStatus) {
    struct Row {
        const char* name;
        std::vector<double> x, y;
        SplineFitStatus expected;
    };
    // The equal pair is not adjacent in the input, so it is found only once the library has sorted
    // the points. A single point has no interval to fit and is refused.
    const Row rows[] = {
        {"distinct x", {1, 2, 4}, {1, 2, 3}, SplineFitStatus::fitted},
        {"1 and 1.0 are the same x", {1, 2, 1.0}, {1, 2, 3}, SplineFitStatus::sameX},
        {"a single point", {1}, {1}, SplineFitStatus::failed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(numcore::FitSplineCurve(routines(), row.x, row.y).status, row.expected);
    }
    // The status word's values beyond the two failures all mean fitted.
    EXPECT_EQ(numcore::ClassifyFitStatus(1), SplineFitStatus::failed);
    EXPECT_EQ(numcore::ClassifyFitStatus(2), SplineFitStatus::sameX);
    for (const int other : {0, 3, -1})
        EXPECT_EQ(numcore::ClassifyFitStatus(other), SplineFitStatus::fitted);
}

TEST(EvenlySpaced, RunsFromStartToEnd) {
    // The step is (8 - 2) / 3 = 2, and these small whole numbers are exact in a double, so plain
    // equality holds.
    EXPECT_EQ(numcore::EvenlySpaced(2, 8, 4), (std::vector<double>{2, 4, 6, 8}));
    // Equal ends make the step zero, but the count is still honoured.
    EXPECT_EQ(numcore::EvenlySpaced(5, 5, 3), (std::vector<double>{5, 5, 5}));
    EXPECT_EQ(numcore::EvenlySpaced(2, 8, 1), (std::vector<double>{2}));
    EXPECT_TRUE(numcore::EvenlySpaced(2, 8, 0).empty());
}

}  // namespace
