#include "desktop/controls/print_pages.h"

#include <cstdio>

#include "desktop/controls/page_sink.h"
#include "desktop/ui/qt_text.h"
#include "framework/result_grid.h"

namespace controls {

void DrawPageHeader(PageSink& sink, const PageMetrics& page, const QString& titleLine,
                    const QString& subtitleLine) {
    const int centred = Qt::AlignHCenter | Qt::AlignTop;
    sink.drawText(QRect(0, page.topMargin, page.width, page.titleHeight), centred, titleLine,
                  PageFont{page.titleHeight, false});
    sink.drawText(QRect(0, page.topMargin + page.titleHeight, page.width, page.subtitleHeight), centred,
                  subtitleLine, PageFont{page.subtitleHeight, false});
}

void DrawWindowImages(PageSink& sink, const PageMetrics& page, QSize parentClient, const QImage& chart,
                      const QImage& legend) {
    const WindowPlacement placement = PlaceWindowImages(page, parentClient, chart.size(), legend.size());
    if (!placement.chart.isEmpty())
        sink.drawImage(placement.chart, chart);
    if (!placement.legend.isEmpty())
        sink.drawImage(placement.legend, legend);
}

void DrawGridReportPage(PageSink& sink, const PageMetrics& page, const framework::ResultGrid& grid,
                        const GridReportLayout& layout, int pageIndex) {
    const int headerRows = layout.headerRows;
    const int repeatedColumns = layout.repeatedColumns;
    const auto [rowBand, columnBand] = layout.pages.at(static_cast<std::size_t>(pageIndex));
    const auto [firstRow, lastRow] = layout.rowBands.at(static_cast<std::size_t>(rowBand));
    // Plain variables: the row lambda below captures them, and clang 14
    // refuses to capture a structured binding.
    const int firstCol = layout.columnBands.at(static_cast<std::size_t>(columnBand)).first;
    const int lastCol = layout.columnBands.at(static_cast<std::size_t>(columnBand)).second;
    const int fontHeight = (page.width + page.height) / 150;

    int y = kReportTop;
    const auto drawRow = [&](int row) {
        int x = kReportLeft;
        const auto drawCell = [&](int col) {
            const int width = layout.columnWidths[static_cast<std::size_t>(col)];
            const QRect cell(x, y, width, kReportRowHeight);
            const bool strong = row < headerRows || col < repeatedColumns;
            sink.drawFrame(cell, strong ? QColor(Qt::black) : kReportGridGrey);
            // The row labels of the first column read from the left.
            const int alignment = (col == 0 && row > 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
            sink.drawText(cell.adjusted(10, 10, -10, -10), alignment, ui::toQString(grid.GetTextMatrix(row, col)),
                          PageFont{fontHeight, strong});
            x += width;
        };
        for (int col = 0; col < repeatedColumns; ++col)
            drawCell(col);
        for (int col = firstCol; col <= lastCol; ++col)
            drawCell(col);
        y += kReportRowHeight;
    };
    for (int row = 0; row < headerRows; ++row)
        drawRow(row);
    for (int row = firstRow; row <= lastRow; ++row)
        drawRow(row);

    char footer[64];
    std::snprintf(footer, sizeof footer, "Page %d of %d", pageIndex + 1, layout.pageCount());
    sink.drawText(QRect(0, page.height - kReportFooterFromBottom, page.width, kReportFooterHeight),
                  Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(footer),
                  PageFont{kReportFooterHeight, false});
}

}  // namespace controls
