#include "app/ui/correlation_grids.h"

#include <gtest/gtest.h>

#include "app/ui/form.h"
#include "app/ui/testing/memory_form_window.h"

namespace {

constexpr int kCoefficientGrid = 1;
const ui::Form kOneGridForm = {.controls = {{.id = kCoefficientGrid, .kind = ui::Kind::Grid}}};

// A grid of degree 2 with a typed caption and coefficients, laid out again at
// degree 1 with the buffer "0.5": each refill keeps what it says.
TEST(CorrelationGridsTest, EachRefillKeepsWhatItSays) {
    struct Row {
        ui::GridRefill refill;
        const char* caption;        // (1, 0)
        const char* first;          // (1, 1), typed "7"
        const char* second;         // (1, 2), typed "8", beyond the buffer
        int captionTwips;           // -1: never set
        ui::GridAlign alignment;    // of column 1
    };
    const Row rows[] = {
        {ui::GridRefill::emptied, "U", "0.5", "", 1500, ui::GridAlign::Center},
        {ui::GridRefill::written, "U", "0.5", "8", 1500, ui::GridAlign::Center},
        {ui::GridRefill::typedKept, "U", "7", "8", 1500, ui::GridAlign::Center},
        {ui::GridRefill::resized, "old", "7", "8", -1, ui::GridAlign::General},
    };
    const ui::CorrelationGridStyle style{
        .pointsCaptionTwips = 1900, .coefficientsCaptionTwips = 1500, .centredCoefficients = true};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.refill));
        ui::testing::MemoryFormWindow form(kOneGridForm);
        form.SetGridShape(kCoefficientGrid, {2, 4, 1, 1});
        form.SetGridText(kCoefficientGrid, 1, 0, "old");
        form.SetGridText(kCoefficientGrid, 1, 1, "7");
        form.SetGridText(kCoefficientGrid, 1, 2, "8");
        ui::ApplyGridLayout(form, kCoefficientGrid, ui::PolynomialGridLayout(1, "U", {"0.5"}, style), row.refill);
        EXPECT_EQ(form.GridShapeOf(kCoefficientGrid), (ui::GridShape{2, 3, 1, 1}));
        EXPECT_EQ(form.GridText(kCoefficientGrid, 0, 2), "a1");
        EXPECT_EQ(form.GridText(kCoefficientGrid, 1, 0), row.caption);
        EXPECT_EQ(form.GridText(kCoefficientGrid, 1, 1), row.first);
        EXPECT_EQ(form.GridText(kCoefficientGrid, 1, 2), row.second);
        EXPECT_EQ(form.GridColWidth(kCoefficientGrid, 0), row.captionTwips);
        EXPECT_EQ(form.GridColAlignment(kCoefficientGrid, 1), row.alignment);
    }
}

TEST(CorrelationGridsTest, TheStyleGivesTheCaptionWidthsAndTheCentring) {
    const ui::CorrelationGridStyle plain{
        .pointsCaptionTwips = 1900, .coefficientsCaptionTwips = 1500, .centredCoefficients = false};
    const ui::GridLayout points = ui::PointsGridLayout(2, "X", "U", {"1", "2", "3"}, {"10"}, plain);
    EXPECT_EQ(points.widths, (std::vector<std::pair<int, int>>{{0, 1900}}));
    EXPECT_EQ(points.cells.back(), (ui::GridLayout::Cell{1, 1, "10"}));
    const ui::GridLayout polynomial = ui::PolynomialGridLayout(2, "U", {}, plain);
    EXPECT_EQ(polynomial.widths, (std::vector<std::pair<int, int>>{{0, 1500}}));
    EXPECT_TRUE(polynomial.centred.empty());
    const ui::GridLayout aside = ui::SetAsideGridLayout(1, 1500);
    EXPECT_EQ(aside.columns, 1);
    EXPECT_TRUE(aside.cells.empty());
}

}  // namespace
