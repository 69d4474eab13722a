/*
 * Checks the arithmetic of printed pages as plain numbers, without drawing anything. Page size and
 * resolution become header metrics, the metrics place a window's pictures, and column widths with
 * row counts become the bands and pages of a grid report. Apart from the test of column widths,
 * each test runs a table of worked cases through the layout functions, and a scoped trace names
 * the case that failed. The expected figures are written out by hand, so a change of rounding or
 * of a limit by one pixel shows up here.
 */
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "desktop/controls/flex_grid.h"
#include "desktop/controls/print_layout.h"

namespace controls {
namespace {

using Bands = std::vector<std::pair<int, int>>;

TEST(PrintLayoutTest, HeaderMetricsFollowThePrintableSize) {
    // Title (W + H) x 0.010359473738734071 and subtitle (W + H) x
    // 0.009000900090009001, both truncated; top margin H / 13.
    struct Row {
        int width, height;
        int title, subtitle, top;
    };
    // The last two rows hold the small end, where truncation leaves nothing: a height of 12 gives
    // a top margin of 12 / 13 = 0, and with a sum of 96 both text heights fall below 1 and become
    // 0.
    const Row rows[] = {
        {4800, 6600, 118, 102, 507},  // 11400: 118.098, 102.610
        {4958, 7016, 124, 107, 539},  // 11974: 124.044, 107.776; 539.69
        {100, 12, 1, 1, 0},           // 112: 1.160, 1.008
        {96, 0, 0, 0, 0},             // 96: 0.994, 0.864
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.width);
        const PageMetrics page = ComputePageMetrics(row.width, row.height, 600);
        EXPECT_EQ(page.titleHeight, row.title);
        EXPECT_EQ(page.subtitleHeight, row.subtitle);
        EXPECT_EQ(page.topMargin, row.top);
    }
}

TEST(PrintLayoutTest, WindowPicturesAreScaledToTheParentAndCentred) {
    // s = min(W / parent width, (H - 2 dpi) / parent height); the picture
    // s times its size at y = 2 dpi, x = |W - s w| / 2; a legend at
    // 1.05 (2 dpi + chart height), all truncated.
    struct Row {
        const char* name;
        int width, height;
        QSize parent, chart, legend;
        QRect expectedChart, expectedLegend;
    };
    // The scale comes from the parent, not from the chart. In the second row it is min(4800 / 800,
    // 5400 / 600) = 6, so the 600 x 400 chart becomes 3600 x 2400 and its side margin is (4800 -
    // 3600) / 2 = 600. In the third it is min(12, 6) = 6, and the picture ends exactly at the
    // page's bottom, 1200 + 5400 = 6600.
    const Row rows[] = {
        {"wider than the page: width-bound, no side margin",
         4800,
         6600,
         {800, 600},
         {800, 600},
         {},
         {0, 1200, 4800, 3600},
         {}},
        {"a window narrower than its parent: equal side margins",
         4800,
         6600,
         {800, 600},
         {600, 400},
         {},
         {600, 1200, 3600, 2400},
         {}},
        {"taller than the page: height-bound",
         4800,
         6600,
         {400, 900},
         {400, 900},
         {},
         {1200, 1200, 2400, 5400},
         {}},
        {"a scale that is not whole truncates",
         4958,
         7016,
         {700, 500},
         {500, 300},
         {},
         {708, 1200, 3541, 2124},
         {}},  // s = 7.082857; 3541.43, 708.28, 2124.86
        {"the legend below the chart, same scale",
         4800,
         6600,
         {800, 600},
         {800, 411},
         {700, 100},
         {0, 1200, 4800, 2466},
         {300, 3849, 4200, 600}},  // 1.05 x 3666 = 3849.3
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PageMetrics page = ComputePageMetrics(row.width, row.height, 600);
        // An empty brace in a row gives a legend size of -1 by -1, Qt's invalid size, for which a
        // null rectangle is expected.
        const WindowPlacement placement = PlaceWindowImages(page, row.parent, row.chart, row.legend);
        EXPECT_EQ(placement.chart, row.expectedChart);
        EXPECT_EQ(placement.legend, row.expectedLegend);
    }
}

TEST(PrintLayoutTest, ColumnWidthsCountTheLongestTextOfEachColumn) {
    CMsflexgrid1 grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetTextMatrix(0, 0, "Variable");
    grid.SetTextMatrix(1, 0, "Capacity");
    grid.SetTextMatrix(2, 0, "Evaporating temperature");
    // The literal is in two pieces because a hex escape takes in every hex digit that follows it:
    // written as one, the C would become part of the character's code.
    grid.SetTextMatrix(0, 1,
                       "\xB0"
                       "C");  // one byte per character in Windows-1252
    grid.SetTextMatrix(2, 1, "-5");
    // A width is 45 times the number of characters of the longest text, whichever row holds it,
    // header row included. The third column has no text and gets 0.
    EXPECT_EQ(ReportColumnWidths(grid), (std::vector<int>{23 * 45, 2 * 45, 0}));
}

TEST(PrintLayoutTest, ReportsAreCutIntoColumnAndRowBands) {
    // Available width A = W - 600 - repeated widths; rows per page
    // m = (H - 1250) / 100, header rows included.
    struct Row {
        const char* name;
        std::vector<int> widths;
        int rows, header, repeated, width, height;
        Bands columnBands, rowBands;
    };
    // Bands are pairs of first and last index, both included, counted in the grid's own rows and
    // columns, so data bands begin after the header rows and column bands after the repeated
    // columns. In the case with 13 rows, m = 6 less one header row leaves 5 data rows a page, and
    // rows 1 to 12 fall into 1-5, 6-10 and 11-12. A band's widths must add up to less than A: 900
    // + 900 opens a new band at A = 1800 and stays together at 1801.
    const Row rows[] = {
        {"5 data rows at H = 1850 (m = 6): one page per column band",
         {450, 900, 900, 900},
         6,
         1,
         1,
         2000,
         1850,
         {{1, 1}, {2, 2}, {3, 3}},
         {{1, 5}}},
        {"a column reaching A exactly opens the next band",
         {450, 900, 900, 450},
         6,
         1,
         1,
         2850,
         1850,
         {{1, 1}, {2, 3}},
         {{1, 5}}},  // A = 1800
        {"one pixel more and it stays", {450, 900, 900, 450}, 6, 1, 1, 2851, 1850, {{1, 2}, {3, 3}}, {{1, 5}}},
        {"two repeated columns", {450, 450, 450, 450, 450}, 6, 1, 2, 2851, 1850, {{2, 4}}, {{1, 5}}},  // A = 1351
        {"rows over three bands, the last one short",
         {450, 450},
         13,
         1,
         1,
         2000,
         1850,
         {{1, 1}},
         {{1, 5}, {6, 10}, {11, 12}}},
        {"header rows one less than m: one data row per page",
         {450, 450},
         8,
         5,
         1,
         2000,
         1850,
         {{1, 1}},
         {{5, 5}, {6, 6}, {7, 7}}},
        {"empty columns always fit", {450, 0, 900}, 3, 1, 1, 1951, 1850, {{1, 2}}, {{1, 2}}},  // A = 901
        {"only repeated columns: no page", {450, 450}, 6, 1, 2, 2000, 1850, {}, {{1, 5}}},
        {"no data rows: no page", {450, 450}, 1, 1, 1, 2000, 1850, {{1, 1}}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const GridReportLayout layout =
            LayoutGridReport(row.widths, row.rows, row.header, row.repeated, row.width, row.height);
        // The bands are compared only for a report that fits; a failure here ends the whole test,
        // so the later rows are not run.
        ASSERT_EQ(layout.fit, ReportFit::fits);
        EXPECT_EQ(layout.columnBands, row.columnBands);
        EXPECT_EQ(layout.rowBands, row.rowBands);
        // Row band by row band, within each column band by column band.
        Bands expectedPages;
        // A page is a pair of band indexes, row band first, not of row and column numbers. One row
        // band over two column bands gives the pages (0, 0) and (0, 1).
        for (int r = 0; r < static_cast<int>(row.rowBands.size()); ++r)
            for (int c = 0; c < static_cast<int>(row.columnBands.size()); ++c)
                expectedPages.emplace_back(r, c);
        EXPECT_EQ(layout.pages, expectedPages);
        // Without column bands or without row bands the product is 0: such a report still counts
        // as fitting, but has no page.
        EXPECT_EQ(layout.pageCount(), static_cast<int>(row.rowBands.size() * row.columnBands.size()));
    }
}

TEST(PrintLayoutTest, ReportsThatCannotFitAreRefused) {
    struct Row {
        const char* name;
        std::vector<int> widths;
        int rows, header, repeated, width, height;
        ReportFit expected;
    };
    // A is 2850 - 600 - 450 = 1800 in the first two rows, and a column must be narrower than that.
    // In the third it is 3600 - 600 - 3000 = 0, too little even for 45. In the last, m is negative
    // at a height of 1000, so the report is refused even without header rows.
    const Row rows[] = {
        {"a column as wide as A", {450, 1800}, 6, 1, 1, 2850, 1850, ReportFit::columnTooWide},
        {"a column wider than A", {450, 450, 2000}, 6, 1, 1, 2850, 1850, ReportFit::columnTooWide},
        {"repeated columns leave no width", {3000, 45}, 6, 1, 1, 3600, 1850, ReportFit::columnTooWide},
        {"header rows as many as m", {450, 450}, 12, 6, 1, 2000, 1850, ReportFit::headerRowsTooMany},
        {"a page too short for any row", {450, 450}, 12, 0, 1, 2000, 1000, ReportFit::headerRowsTooMany},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const GridReportLayout layout =
            LayoutGridReport(row.widths, row.rows, row.header, row.repeated, row.width, row.height);
        EXPECT_EQ(layout.fit, row.expected);
        // A refused report must have no pages either, so that a loop over the page count draws
        // nothing.
        EXPECT_EQ(layout.pageCount(), 0);
    }
}

}  // namespace
}  // namespace controls
