#pragma once

// The arithmetic of printed pages, apart from any drawing: the header's
// metrics, the place of a window's picture, and how a grid report is cut
// into pages. All sizes are printer device pixels.

#include <QRect>
#include <QSize>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace framework {
class ResultGrid;
}

namespace controls {

struct PageMetrics {
    int width = 0;   // printable width W
    int height = 0;  // printable height H
    int dotsPerInchY = 0;
    int titleHeight = 0;     // font height of the title line
    int subtitleHeight = 0;  // font height of the subtitle line
    int topMargin = 0;       // top of the title line
};

PageMetrics ComputePageMetrics(int width, int height, int dotsPerInchY);

// Where a captured window goes on the page: scaled so that its parent's
// client area would fit the page width and the height below two inches,
// centred, two inches from the top. The legend goes below the chart, scaled
// alike.
struct WindowPlacement {
    QRect chart;
    QRect legend;  // empty without a legend
};

// `parentClient` is the client size of the chart's parent window (the
// scale's reference); sizes of zero or less place nothing.
WindowPlacement PlaceWindowImages(const PageMetrics& page, QSize parentClient, QSize chart, QSize legend = {});

// Layout of a grid report. Columns before `repeatedColumns` appear on every
// page; rows before `headerRows` head every page.
inline constexpr int kReportWidthPerCharacter = 45;
inline constexpr int kReportLeft = 400;
inline constexpr int kReportTop = 1000;
inline constexpr int kReportRowHeight = 100;
inline constexpr int kReportFooterHeight = 100;
inline constexpr int kReportFooterFromBottom = 250;

enum class ReportFit {
    fits,
    columnTooWide,     // a column is at least as wide as the width left beside the repeated ones
    headerRowsTooMany  // the header rows leave no room for data rows
};

struct GridReportLayout {
    ReportFit fit = ReportFit::fits;
    int headerRows = 0;       // as asked, at least 0
    int repeatedColumns = 0;  // as asked, within the grid's columns
    std::vector<int> columnWidths;
    int availableWidth = 0;
    // First and last column of each band of non-repeated columns.
    std::vector<std::pair<int, int>> columnBands;
    int rowsPerPage = 0;  // header rows included
    // First and last data row of each band.
    std::vector<std::pair<int, int>> rowBands;
    // Pages in print order: row band by row band, within one column band
    // by column band; each names its row band and column band.
    std::vector<std::pair<int, int>> pages;
    int pageCount() const { return static_cast<int>(pages.size()); }
};

// 45 pixels per character of the longest text of each column.
std::vector<int> ReportColumnWidths(const framework::ResultGrid& grid);

// A layout that does not fit has no bands and no pages.
GridReportLayout LayoutGridReport(std::span<const int> columnWidths, int rows, int headerRows, int repeatedColumns,
                                  int pageWidth, int pageHeight);

}  // namespace controls
