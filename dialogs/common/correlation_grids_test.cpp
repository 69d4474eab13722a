#include "dialogs/common/correlation_grids.h"

#include <gtest/gtest.h>

#include "forms/form.h"
#include "forms/testing/memory_form_window.h"

namespace {

constexpr int kCoefficientGrid = 1;
const forms::Form kOneGridForm = {.controls = {{.id = kCoefficientGrid, .kind = forms::Kind::Grid}}};

// A grid of degree 2 with a typed caption and coefficients, laid out again at
// degree 1 with the buffer "0.5": each refill keeps what it says.
TEST(CorrelationGridsTest, EachRefillKeepsWhatItSays) {
    struct Row {
        dialogs::GridRefill refill;
        const char* caption;         // (1, 0)
        const char* first;           // (1, 1), typed "7"
        const char* second;          // (1, 2), typed "8", beyond the buffer
        int captionTwips;            // -1: never set
        forms::GridAlign alignment;  // of column 1
    };
    const Row rows[] = {
        {dialogs::GridRefill::emptied, "U", "0.5", "", 1500, forms::GridAlign::Center},
        {dialogs::GridRefill::written, "U", "0.5", "8", 1500, forms::GridAlign::Center},
        {dialogs::GridRefill::resized, "old", "7", "8", -1, forms::GridAlign::General},
    };
    const dialogs::CorrelationGridStyle style{
        .pointsCaptionTwips = 1900, .coefficientsCaptionTwips = 1500, .centredCoefficients = true};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.refill));
        forms::testing::MemoryFormWindow form(kOneGridForm);
        form.SetGridShape(kCoefficientGrid, {2, 4, 1, 1});
        form.SetGridText(kCoefficientGrid, 1, 0, "old");
        form.SetGridText(kCoefficientGrid, 1, 1, "7");
        form.SetGridText(kCoefficientGrid, 1, 2, "8");
        dialogs::ApplyGridLayout(form, kCoefficientGrid, dialogs::PolynomialGridLayout(1, "U", {"0.5"}, style),
                                 row.refill);
        EXPECT_EQ(form.GridShapeOf(kCoefficientGrid), (forms::GridShape{2, 3, 1, 1}));
        EXPECT_EQ(form.GridText(kCoefficientGrid, 0, 2), "a1");
        EXPECT_EQ(form.GridText(kCoefficientGrid, 1, 0), row.caption);
        EXPECT_EQ(form.GridText(kCoefficientGrid, 1, 1), row.first);
        EXPECT_EQ(form.GridText(kCoefficientGrid, 1, 2), row.second);
        EXPECT_EQ(form.GridColWidth(kCoefficientGrid, 0), row.captionTwips);
        EXPECT_EQ(form.GridColAlignment(kCoefficientGrid, 1), row.alignment);
    }
}

TEST(CorrelationGridsTest, TheStyleGivesTheCaptionWidthsAndTheCentring) {
    const dialogs::CorrelationGridStyle plain{
        .pointsCaptionTwips = 1900, .coefficientsCaptionTwips = 1500, .centredCoefficients = false};
    const dialogs::GridLayout points = dialogs::PointsGridLayout(2, "X", "U", {"1", "2", "3"}, {"10"}, plain);
    EXPECT_EQ(points.widths, (std::vector<std::pair<int, int>>{{0, 1900}}));
    EXPECT_EQ(points.cells.back(), (dialogs::GridLayout::Cell{1, 1, "10"}));
    const dialogs::GridLayout polynomial = dialogs::PolynomialGridLayout(2, "U", {}, plain);
    EXPECT_EQ(polynomial.widths, (std::vector<std::pair<int, int>>{{0, 1500}}));
    EXPECT_TRUE(polynomial.centred.empty());
    const dialogs::GridLayout aside = dialogs::SetAsideGridLayout(1, 1500);
    EXPECT_EQ(aside.columns, 1);
    EXPECT_TRUE(aside.cells.empty());
}

// The cells a grid shows replace the first texts kept; a cell hidden by a
// smaller count keeps its text, an emptied one that shows is empty.
TEST(CorrelationGridsTest, ShownTextsReplaceTheFirstKeptOnesAndTheHiddenStay) {
    using Texts = std::vector<std::string>;
    struct Row {
        const char* name;
        Texts kept;
        Texts shown;
        Texts expected;
    };
    const Row rows[] = {
        {"fewer shown: the hidden stay", {"1", "2", "3", "4", "5"}, {"7", "8", "9"}, {"7", "8", "9", "4", "5"}},
        {"more shown than kept", {"1"}, {"7", "8", "9"}, {"7", "8", "9"}},
        {"none kept yet", {}, {"7", ""}, {"7", ""}},
        {"an emptied cell shown is empty", {"1", "2", "3"}, {"", "8"}, {"", "8", "3"}},
        {"none shown: all stay", {"1", "2"}, {}, {"1", "2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Texts kept = row.kept;
        dialogs::KeepShownTexts(kept, row.shown);
        EXPECT_EQ(kept, row.expected);
    }
}

}  // namespace
