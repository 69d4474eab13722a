/*
 * Checks the chart's arithmetic against results worked out by hand, without a window: no test
 * attaches a view, so the redraws that setters ask for do nothing. Most tests walk a table of
 * rows, build a fresh chart per row so that nothing carries over, and name the row with
 * SCOPED_TRACE when it fails. Where positions are tested, the client box is set and the layout
 * recalculated before anything is mapped.
 */
#include "charts/chart_wnd.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace charts {
namespace {

// Reduces labels to their texts, so that a row can compare a whole list, its length and order
// included, in one expectation.
std::vector<std::string> Texts(const std::vector<TickLabel>& labels) {
    std::vector<std::string> texts;
    for (const TickLabel& label : labels)
        texts.push_back(label.text);
    return texts;
}

// Row "0 to 10" shows the path: 20 % of the range is 2, so the ends become -2 and min(10.5, 12) =
// 10.5. Snapping to step 1 moves them to -3 and 11, because a negative whole lower end goes one
// step further. The data maximum 10 becomes 11 in the same way, while the data minimum stays 0.
TEST(ChartWndTest, AutoScaleWidensSnapsAndMagnifiesSmallRanges) {
    constexpr double G = kGapValue;
    struct Row {
        const char* name;
        // One inner list per series, in index order; an empty list leaves that series without
        // values.
        std::vector<std::vector<double>> series;
        double step;
        double yMin, yMax, dataMin, dataMax, factor;
    };
    // Expected values worked by hand from the definition of the automatic
    // range: each end widened by the smaller of 5 % of itself and 20 % of the
    // data range, ranges below 0.1 magnified by 10, 100 or 1000, then snapped
    // to the whole part of the step.
    const Row rows[] = {
        {"0.5 to 3.2", {{0.5, 3.2, 1.7}}, 1.0, 0, 4, 0, 4, 1},
        {"0.012 to 0.018", {{0.012, 0.018}}, 1.0, 0.01, 0.02, 0.01, 0.02, 0.01},
        {"all 5", {{5, 5, 5}}, 1.0, 4, 6, 5, 6, 1},
        {"all 0", {{0, 0}}, 1.0, -2, 2, 0, 0, 1},
        {"-3.7 to -1.2", {{-1.2, -3.7}}, 1.0, -4, -1, -4, -1, 1},
        {"0 to 10", {{0, 10}}, 1.0, -3, 11, 0, 11, 1},
        {"series widen each other", {{2, 3}, {}, {1, 2.5}, {4}}, 1.0, 0, 5, 1, 5, 1},
        {"gaps skipped, also first", {{G, 0.5, G, 3.2, G}}, 1.0, 0, 4, 0, 4, 1},
        {"range below 0.001", {{1.0002, 1.0008}}, 1.0, 1, 1.001, 1, 1.001, 0.001},
        {"range below 0.1", {{0.02, 0.07}}, 1.0, 0, 0.1, 0, 0.1, 0.1},
        // A step below 1 has no whole part: no snapping, no division by 0.
        {"step 0.5", {{0.5, 3.2}}, 0.5, 0.475, 3.36, 0.5, 3.2, 1},
        {"step 0 never set", {{0.5, 3.2}}, 0.0, 0.475, 3.36, 0.5, 3.2, 1},
        // Far from zero 20 % of the range is the smaller widening.
        {"100 to 101, no step", {{100, 101}}, 0.0, 99.8, 101.2, 100, 101, 1},
        {"step 2", {{0.5, 3.2}}, 2.0, 0, 4, 0, 4, 1},
        // Whole parts beyond 32 bits stay exact.
        {"billions", {{3e9, 5e9}}, 1.0, 2.85e9, 5250000001, 3e9, 5000000001, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CChartWnd chart;
        // SetYStep refuses 0, so such a row keeps the fresh chart's default step of 0 and
        // AutoScale skips the snapping.
        if (row.step > 0) {
            ASSERT_TRUE(chart.SetYStep(row.step));
        }
        // ASSERT stops the test at the first refused point, since the ranges below would mean
        // nothing with data missing.
        for (std::size_t i = 0; i < row.series.size(); ++i)
            for (const double value : row.series[i])
                ASSERT_TRUE(chart.AddPoint(int(i), value));
        ASSERT_TRUE(chart.AutoScale());
        // The tolerance is absolute up to 1 and relative above it: 1e-12 for an end at 0.01, but
        // 0.00285 for one at 2.85e9. Magnifying and dividing back may change the last bits.
        EXPECT_NEAR(chart.GetYMin(), row.yMin, 1e-12 * std::max(1.0, std::abs(row.yMin)));
        EXPECT_NEAR(chart.GetYMax(), row.yMax, 1e-12 * std::max(1.0, std::abs(row.yMax)));
        EXPECT_NEAR(chart.GetDataMin(), row.dataMin, 1e-12 * std::max(1.0, std::abs(row.dataMin)));
        EXPECT_NEAR(chart.GetDataMax(), row.dataMax, 1e-12 * std::max(1.0, std::abs(row.dataMax)));
        // The factor is assigned from a constant and not calculated, so it can be compared
        // exactly.
        EXPECT_EQ(chart.GetScaleFactor(), row.factor);
    }
}

TEST(ChartWndTest, AutoScaleWithoutValuesChangesNothing) {
    struct Row {
        const char* name;
        std::vector<double> values;
    };
    const Row rows[] = {{"no values", {}}, {"gaps only", {kGapValue, kGapValue}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CChartWnd chart;
        // Neither value is a default of the chart (0 and 1), so a range that was reset would show
        // up as well as one that was computed.
        chart.SetYMin(-7);
        chart.SetYMax(9);
        for (const double value : row.values)
            chart.AddPoint(5, value);
        EXPECT_FALSE(chart.AutoScale());
        EXPECT_EQ(chart.GetYMin(), -7);
        EXPECT_EQ(chart.GetYMax(), 9);
        EXPECT_EQ(chart.GetScaleFactor(), 1.0);
        // Gaps count as points here, giving 0 and 2 for the two rows, although AutoScale returned
        // false.
        EXPECT_EQ(chart.GetLargestPointCount(), int(row.values.size()));
    }
}

TEST(ChartWndTest, SeriesIndicesAndSettersAreChecked) {
    CChartWnd chart;
    // The nearest indices outside 0..63 on both sides, and one far away.
    for (const int series : {-1, 64, 1000}) {
        SCOPED_TRACE(series);
        double value = 0;
        EXPECT_FALSE(chart.SetSeriesColor(series, 5));
        EXPECT_FALSE(chart.SetSeriesWidth(series, 5));
        EXPECT_FALSE(chart.SetSeriesMarker(series, 1));
        EXPECT_FALSE(chart.AddPoint(series, 1.0));
        EXPECT_FALSE(chart.GetPoint(series, 0, value));
        EXPECT_EQ(chart.GetSeries(series), nullptr);
    }
    for (const int series : {0, 63}) {
        SCOPED_TRACE(series);
        EXPECT_TRUE(chart.SetSeriesColor(series, MakeColorRef(1, 2, 3)));
        EXPECT_TRUE(chart.SetSeriesMarker(series, kMarkerTriangle));
        EXPECT_TRUE(chart.AddPoint(series, 4.5));
        double value = 0;
        EXPECT_TRUE(chart.GetPoint(series, 0, value));
        EXPECT_EQ(value, 4.5);
        // One point was added, so index 1 is the first one past the end.
        EXPECT_FALSE(chart.GetPoint(series, 1, value));
        EXPECT_FALSE(chart.GetPoint(series, -1, value));
    }

    struct WidthRow {
        int set, expected;
    };
    // Only the first element names its type, and the list's element type is deduced from it. The
    // last row leaves series 3 at width 10, which the check after ClearSeries relies on.
    for (const WidthRow row : {WidthRow{0, 1}, {-3, 1}, {1, 1}, {5, 5}, {10, 10}, {11, 10}}) {
        SCOPED_TRACE(row.set);
        ASSERT_TRUE(chart.SetSeriesWidth(3, row.set));
        EXPECT_EQ(chart.GetSeries(3)->GetWidth(), row.expected);
    }
    struct DivisionRow {
        int set, expected;
    };
    // 99 and 100 stand on either side of the upper limit, and 0 and 1 on either side of the lower
    // one.
    for (const DivisionRow row : {DivisionRow{-5, 0}, {0, 0}, {1, 1}, {5, 5}, {99, 99}, {100, 100}, {250, 100}}) {
        SCOPED_TRACE(row.set);
        chart.SetYDivisions(row.set);
        EXPECT_EQ(chart.GetYDivisions(), row.expected);
    }
    EXPECT_TRUE(chart.SetYStep(0.5));
    EXPECT_FALSE(chart.SetYStep(0));
    EXPECT_FALSE(chart.SetYStep(-1));
    // The two refused steps must leave the 0.5 in place.
    EXPECT_EQ(chart.GetYStep(), 0.5);

    // SetValue is tested on a series of its own because the chart only hands out const series.
    CChartSeries series;
    series.AddValue(1);
    EXPECT_TRUE(series.SetValue(0, 2));
    EXPECT_FALSE(series.SetValue(1, 2));
    EXPECT_FALSE(series.SetValue(-1, 2));

    // Clearing empties the values and keeps the looks.
    chart.ClearSeries();
    EXPECT_EQ(chart.GetSeries(0)->GetCount(), 0);
    // Colour and marker were set for series 0 in the loop over the valid indices above.
    EXPECT_EQ(chart.GetSeries(0)->GetColor(), MakeColorRef(1, 2, 3));
    EXPECT_EQ(chart.GetSeries(0)->GetMarker(), kMarkerTriangle);
    EXPECT_EQ(chart.GetSeries(3)->GetWidth(), 10);
    EXPECT_EQ(chart.GetSeries(3)->GetKind(), kKindLine);

    // Setting index 3 on an empty list makes four labels. Label 0 exists but was never filled,
    // label 9 is missing, and both read as an empty text at 0.
    chart.SetXLabel(3, 7, "7");
    EXPECT_EQ(chart.GetXLabelCount(), 4);
    EXPECT_EQ(chart.GetXLabel(0), "");
    EXPECT_EQ(chart.GetXLabel(9), "");
    EXPECT_EQ(chart.GetXLabelValue(3), 7);
    EXPECT_EQ(chart.GetXLabelValue(0), 0);
    EXPECT_EQ(chart.GetXLabelValue(9), 0);
    chart.SetXLabel(-1, 1, "x");
    EXPECT_EQ(chart.GetXLabelCount(), 4);
}

// The second row in numbers: 200 x 100 gives an outer box of 4, 5, 190, 98. Its height of 93 puts
// the X axis at 5 + 83 = 88, and 15 % of its width of 186 makes a strip of 27, ending at 31. In
// the first row 15 % would be 69, so the limit of 60 applies. The third row starts away from the
// origin, so a forgotten left or top offset would fail.
TEST(ChartWndTest, LayoutBoxesAndMapping) {
    struct Row {
        Box client;
        Box outer;
        int y90;
        Box yLabels, plot, xLabels;
    };
    // Outer box: L + W/50, T + H/20, R - W/20, B - H/50; X axis at 90 % of
    // its height; Y label strip 15 % of its width, at most 60.
    const Row rows[] = {
        {{0, 0, 500, 400}, {10, 20, 475, 392}, 354, {10, 20, 70, 354}, {70, 20, 475, 354}, {70, 354, 475, 392}},
        {{0, 0, 200, 100}, {4, 5, 190, 98}, 88, {4, 5, 31, 88}, {31, 5, 190, 88}, {31, 88, 190, 98}},
        {{10, 20, 60, 40}, {11, 21, 58, 40}, 38, {11, 21, 18, 38}, {18, 21, 58, 38}, {18, 38, 58, 40}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.client.width());
        CChartWnd chart;
        chart.SetClientRect(row.client);
        chart.RecalcLayout();
        const ChartLayout& layout = chart.GetLayout();
        EXPECT_EQ(layout.outer, row.outer);
        EXPECT_EQ(layout.y90, row.y90);
        EXPECT_EQ(layout.yLabels, row.yLabels);
        EXPECT_EQ(layout.plot, row.plot);
        EXPECT_EQ(layout.xLabels, row.xLabels);
    }

    // Plot 70..475 x 20..354: X minimum at 5 %, X maximum at 95 % of the width.
    CChartWnd chart;
    chart.SetClientRect({0, 0, 500, 400});
    chart.RecalcLayout();
    chart.SetXMin(2);
    chart.SetXMax(10);
    chart.SetYMin(-1);
    chart.SetYMax(3);
    EXPECT_EQ(chart.MapX(2), 70 + 20);         // trunc(0.05 * 405)
    EXPECT_EQ(chart.MapX(10), 70 + 20 + 364);  // trunc(0.9 * 405)
    // Halfway along the range: 4 * 0.9 * 405 / 8 = 182.25, cut to 182.
    EXPECT_EQ(chart.MapX(6), 70 + 20 + 182);
    EXPECT_EQ(chart.MapY(-1), 354);
    EXPECT_EQ(chart.MapY(3), 20);
    // Value 1 lies 2 of 4 units up, which is half of the 334 pixel height, counted up from the
    // bottom.
    EXPECT_EQ(chart.MapY(1), 354 - 167);

    // A zero range is never divided by.
    chart.SetXMax(2);
    // Both maxima now equal their minima, so the mappings return the lower end whatever the
    // argument: 70 + 20 across and the plot's bottom down.
    chart.SetYMax(-1);
    EXPECT_FALSE(chart.CanDraw());
    EXPECT_EQ(chart.MapX(5), 90);
    EXPECT_EQ(chart.MapY(5), 354);
}

// From 1 to 10 in steps of 2 the ticks stop at 9, as 11 lies beyond the maximum. Near 1e17
// neighbouring doubles are 16 apart, so adding 1 changes nothing and a single tick remains. Whole
// ticks show no decimals even between fractional ones, as in 1, 1.50, 2.
TEST(ChartWndTest, XTicksAndTheirTexts) {
    struct Row {
        double xMin, xMax, step;
        std::vector<std::string> texts;
    };
    const Row rows[] = {
        {1, 5, 1, {"1", "2", "3", "4", "5"}},
        {1, 3, 0.5, {"1", "1.50", "2", "2.50", "3"}},
        {0, 0.4, 0.2, {"0", "0.20", "0.40"}},
        {0.01, 0.02, 0.005, {"0.010", "0.015", "0.020"}},
        {0.001, 0.002, 0.0005, {"0.0010", "0.0015", "0.0020"}},
        {0.0001, 0.0002, 0.00005, {"0.00010", "0.00015", "0.00020"}},
        {-2, 2, 2, {"-2", "0", "2"}},
        {1, 10, 2, {"1", "3", "5", "7", "9"}},
        {0, 1e10, 5e9, {"0", "5000000000", "10000000000"}},
        // The last tick may overshoot by 1e-7 at most.
        {0, 1.00000005, 0.5, {"0", "0.50", "1"}},
        // No loop on a zero step or a range too small to step through.
        {0, 1, 0, {}},
        {3, 3, 1, {}},
        {1e17, 1e17 + 100, 1, {"100000000000000000"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.xMin);
        SCOPED_TRACE(row.step);
        CChartWnd chart;
        // XTicks only needs the label list not to be empty; the label's own x and text play no
        // part in the ticks.
        chart.SetXLabel(0, 1, "1");
        chart.SetXMin(row.xMin);
        chart.SetXMax(row.xMax);
        chart.SetXStep(row.step);
        EXPECT_EQ(Texts(chart.XTickLabels()), row.texts);
    }

    // The range is valid and the step is the default 1, so the missing labels alone cause the
    // empty result.
    CChartWnd unlabelled;
    unlabelled.SetXMin(1);
    unlabelled.SetXMax(5);
    EXPECT_TRUE(unlabelled.XTicks().empty());
}

TEST(ChartWndTest, XLabelBoxesShareTheStrip) {
    CChartWnd chart;
    chart.SetClientRect({0, 0, 500, 400});  // X label strip 405 wide
    chart.RecalcLayout();
    chart.SetXMin(0);
    chart.SetXMax(1);
    chart.SetXStep(0.2);
    // Five whole steps share the 405 pixels, 81 each.
    EXPECT_EQ(chart.XLabelBoxWidth(), 81);
    // Range 1 over step 2 truncates to 0 steps.
    chart.SetXStep(2);  // no whole step: the strip
    EXPECT_EQ(chart.XLabelBoxWidth(), 405);
}

// Ranges are set directly, without AutoScale, so only the division and the texts are under test.
// With six significant digits 1 and 1.0000001 both read "1", and 5000000 turns into 5e+06.
TEST(ChartWndTest, YLabelsByDivisions) {
    struct Row {
        double yMin, yMax;
        int divisions;
        std::vector<std::string> texts;
    };
    const Row rows[] = {
        {0, 1, 5, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
        {-2, 2, 2, {"-2", "0", "2"}},
        {0, 1e7, 2, {"0", "5e+06", "1e+07"}},
        {0.01, 0.02, 1, {"0.01", "0.02"}},
        {1, 1.0000001, 1, {"1", "1"}},
        // A division that misses zero by rounding is zero, without a sign.
        {-0.9, 0.3, 4, {"-0.9", "-0.6", "-0.3", "0", "0.3"}},
        {-0.1, 0.2, 3, {"-0.1", "0", "0.1", "0.2"}},
        {0, 4, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.divisions);
        CChartWnd chart;
        chart.SetYMin(row.yMin);
        chart.SetYMax(row.yMax);
        chart.SetYDivisions(row.divisions);
        const std::vector<TickLabel> labels = chart.YLabels();
        EXPECT_EQ(Texts(labels), row.texts);
        // The row with 0 divisions gives no labels, and front() on an empty vector is undefined.
        if (!labels.empty()) {
            // For k = 0 nothing is added to the minimum, so the first value can be compared
            // exactly.
            EXPECT_EQ(labels.front().value, row.yMin);
        }
    }
}

// Lengths 41 and 42 straddle the point where padding ends: (45 - 41) / 2 is 2 and leaves one
// blank, (45 - 42) / 2 is 1 and leaves none. Length 60 makes the difference negative, which must
// not turn into a huge count of blanks.
TEST(ChartWndTest, YTitleIsPaddedTowardsTheMiddle) {
    struct Row {
        std::size_t length;
        std::size_t blanks;
    };
    // (45 - length) / 2 - 1 blanks while (45 - length) / 2 > 1.
    for (const Row row : {Row{0, 21}, {1, 21}, {5, 19}, {40, 1}, {41, 1}, {42, 0}, {45, 0}, {60, 0}}) {
        SCOPED_TRACE(row.length);
        CChartWnd chart;
        const std::string title(row.length, 'T');
        chart.SetYTitle(title);
        EXPECT_EQ(chart.PaddedYTitle(), std::string(row.blanks, ' ') + title);
        EXPECT_EQ(chart.GetYTitle(), title);
    }
}

TEST(ChartWndTest, GapsAreLeftOutOfTheDrawnPoints) {
    // Labels 0 to 3 lie at 1.5, 2.5, 3.5 and 4.5, so a point paired with the wrong label shows in
    // its x.
    CChartWnd chart;
    for (int j = 0; j < 4; ++j)
        chart.SetXLabel(j, j + 1.5, std::to_string(j + 1) + ".500000");
    for (const double value : {10.0, kGapValue, 30.0, 40.0})
        chart.AddPoint(0, value);
    chart.AddPoint(1, kGapValue);
    chart.AddPoint(1, kGapValue);
    for (const double value : {1.0, 2.0, 3.0, 4.0, 5.0})  // one point more than labels
        chart.AddPoint(2, value);

    // The gap at index 1 removes x 2.5, and 30 stays at 3.5 instead of moving up.
    EXPECT_EQ(chart.SeriesPoints(0), (std::vector<ChartPoint>{{1.5, 10}, {3.5, 30}, {4.5, 40}}));
    EXPECT_TRUE(chart.SeriesPoints(1).empty());
    // The fifth value has no label and therefore no X, so it is dropped.
    EXPECT_EQ(chart.SeriesPoints(2).size(), 4u);
    EXPECT_TRUE(chart.SeriesPoints(64).empty());

    const std::vector<int> order = chart.DrawingOrder();
    // Asserted first because front() and back() need a filled vector.
    ASSERT_EQ(order.size(), 64u);
    EXPECT_EQ(order.front(), 63);
    EXPECT_EQ(order.back(), 0);
}

TEST(ChartWndTest, TriangleMarkersGrowWithTheWidth) {
    // Width 1 moves the corners by 2 pixels; the apex has the smaller y because rows count
    // downwards.
    EXPECT_EQ(MarkerTriangle({100, 50}, 1), (std::array<PixelPoint, 3>{{{100, 48}, {98, 52}, {102, 52}}}));
    EXPECT_EQ(MarkerTriangle({100, 50}, 3), (std::array<PixelPoint, 3>{{{100, 44}, {94, 56}, {106, 56}}}));
}

// Five entries in 400 x 61 give six cells of 133 x 30, with one pixel column and one row left
// over. The 60 x 400 area numbers its cells down the left column first and starts at 5, 5, so the
// offset is tested too. The square area counts as wide and puts its two cells side by side.
TEST(ChartWndTest, LegendCellsByEntryCount) {
    struct Row {
        Box area;
        int entries;
        std::vector<Box> cells;
    };
    const Row rows[] = {
        {{0, 0, 400, 60}, 0, {}},
        {{0, 0, 400, 60}, 1, {{0, 0, 200, 60}, {200, 0, 400, 60}}},
        {{0, 0, 400, 60}, 2, {{0, 0, 200, 60}, {200, 0, 400, 60}}},
        {{0, 0, 400, 60}, 3, {{0, 0, 200, 30}, {200, 0, 400, 30}, {0, 30, 200, 60}, {200, 30, 400, 60}}},
        {{0, 0, 400, 60}, 4, {{0, 0, 200, 30}, {200, 0, 400, 30}, {0, 30, 200, 60}, {200, 30, 400, 60}}},
        {{0, 0, 400, 61},
         5,
         {{0, 0, 133, 30},
          {133, 0, 266, 30},
          {266, 0, 399, 30},
          {0, 30, 133, 60},
          {133, 30, 266, 60},
          {266, 30, 399, 60}}},
        {{5, 5, 65, 405}, 3, {{5, 5, 35, 205}, {5, 205, 35, 405}, {35, 5, 65, 205}, {35, 205, 65, 405}}},
        {{0, 0, 50, 50}, 1, {{0, 0, 25, 50}, {25, 0, 50, 50}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entries);
        SCOPED_TRACE(row.area.width());
        EXPECT_EQ(LegendCells(row.area, row.entries), row.cells);
    }
}

}  // namespace
}  // namespace charts
