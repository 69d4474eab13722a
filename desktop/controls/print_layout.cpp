/*
 * Turns sizes into page positions by arithmetic alone: header metrics and picture places for a
 * window page, column widths and a page list for a grid report. The column widths go into the
 * report layout together with the page size, and each page that comes out names a row band and a
 * column band. Fractions of a pixel are cut off, not rounded.
 */
#include "desktop/controls/print_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "framework/result_grid.h"

namespace controls {

PageMetrics ComputePageMetrics(int width, int height, int dotsPerInchY) {
    PageMetrics page;
    page.width = width;
    page.height = height;
    page.dotsPerInchY = dotsPerInchY;
    // On a page of 4800 by 6600 the sum is 11400, so the fonts come to 118 and 102 and the margin
    // to 507.
    const double sum = static_cast<double>(width) + height;
    page.titleHeight = static_cast<int>(sum * 0.010359473738734071);
    page.subtitleHeight = static_cast<int>(sum * 0.009000900090009001);
    page.topMargin = height / 13;
    return page;
}

namespace {

// The drawn rectangle of one image at scale s and height y, centred.
QRect placeOne(const PageMetrics& page, double scale, QSize image, int y) {
    const double scaledWidth = scale * image.width();
    const int x = static_cast<int>(std::abs(page.width - scaledWidth) / 2);
    return {x, y, static_cast<int>(scaledWidth), static_cast<int>(scale * image.height())};
}

}  // namespace

WindowPlacement PlaceWindowImages(const PageMetrics& page, QSize parentClient, QSize chart, QSize legend) {
    WindowPlacement placement;
    if (parentClient.width() <= 0 || parentClient.height() <= 0 || chart.isEmpty())
        return placement;
    const int top = 2 * page.dotsPerInchY;
    // The parent's size sets the scale, not the chart's own, so chart and legend keep their
    // proportion to each other.
    const double scale = std::min(static_cast<double>(page.width) / parentClient.width(),
                                  static_cast<double>(page.height - top) / parentClient.height());
    placement.chart = placeOne(page, scale, chart, top);
    if (!legend.isEmpty()) {
        // The factor covers the two inches above the chart as well: a chart ending at 3666 puts
        // the legend at 3849.
        const int legendTop = static_cast<int>(1.05 * (top + placement.chart.height()));
        placement.legend = placeOne(page, scale, legend, legendTop);
    }
    return placement;
}

std::vector<int> ReportColumnWidths(const framework::ResultGrid& grid) {
    const int rows = grid.GetRows();
    const int cols = grid.GetCols();
    std::vector<int> widths(static_cast<std::size_t>(std::max(cols, 0)), 0);
    for (int c = 0; c < cols; ++c) {
        std::size_t longest = 0;
        for (int r = 0; r < rows; ++r)
            longest = std::max(longest, grid.GetTextMatrix(r, c).size());
        widths[static_cast<std::size_t>(c)] = static_cast<int>(longest) * kReportWidthPerCharacter;
    }
    return widths;
}

GridReportLayout LayoutGridReport(std::span<const int> columnWidths, int rows, int headerRows, int repeatedColumns,
                                  int pageWidth, int pageHeight) {
    GridReportLayout layout;
    layout.columnWidths.assign(columnWidths.begin(), columnWidths.end());
    const int cols = static_cast<int>(columnWidths.size());
    const int repeated = std::clamp(repeatedColumns, 0, cols);
    const int header = std::max(headerRows, 0);
    const auto width = [&](int c) { return columnWidths[static_cast<std::size_t>(c)]; };
    layout.headerRows = header;
    layout.repeatedColumns = repeated;

    int repeatedWidth = 0;
    for (int c = 0; c < repeated; ++c)
        repeatedWidth += width(c);
    layout.availableWidth = pageWidth - 600 - repeatedWidth;
    // The 1250 are the 1000 above the table and the 250 from the footer's top to the page's
    // bottom.
    layout.rowsPerPage = (pageHeight - 1250) / kReportRowHeight;

    for (int c = repeated; c < cols; ++c) {
        // A column without any text has width 0 and is let through even when no width is left.
        if (width(c) != 0 && width(c) >= layout.availableWidth) {
            layout.fit = ReportFit::columnTooWide;
            return layout;
        }
    }
    // Keeps room for at least one data row per page; with none, the row band loop below would
    // never advance.
    if (header >= layout.rowsPerPage) {
        layout.fit = ReportFit::headerRowsTooMany;
        return layout;
    }

    // A band keeps taking columns while its width stays below the available
    // width; a column that would reach it opens the next band. Every band
    // holds at least the column it starts with.
    for (int first = repeated; first < cols;) {
        int running = width(first);
        int last = first;
        // With 1040 available, columns of 270 go three to a band, since a fourth would make 1080.
        while (last + 1 < cols && running + width(last + 1) < layout.availableWidth) {
            ++last;
            running += width(last);
        }
        layout.columnBands.emplace_back(first, last);
        first = last + 1;
    }

    // 13 rows with one header row and 6 rows per page give the bands 1 to 5, 6 to 10 and 11 to 12.
    // Without data rows there are no bands and so no pages.
    const int perBand = layout.rowsPerPage - header;
    for (int first = header; first < rows; first += perBand)
        layout.rowBands.emplace_back(first, std::min(first + perBand - 1, rows - 1));

    for (int r = 0; r < static_cast<int>(layout.rowBands.size()); ++r)
        for (int c = 0; c < static_cast<int>(layout.columnBands.size()); ++c)
            layout.pages.emplace_back(r, c);
    return layout;
}

}  // namespace controls
