/*
 * Turns finished layout figures into draw calls on a page sink. Places and sizes come from the
 * page metrics, the window placement and the report layout; the subtitle alone is fitted here, by
 * measuring candidate lines with the font that will draw them. Each drawing function handles one
 * part of one page and keeps no state between calls, and none of them begins or ends a page.
 */
#include "desktop/controls/print_pages.h"

#include <cstdio>
#include <optional>

#include "desktop/controls/page_sink.h"
#include "desktop/ui/qt_text.h"
#include "framework/result_grid.h"

namespace controls {

namespace {

const QChar kEllipsis(0x2026);

// `text` with `cut` characters of its middle replaced by the ellipsis (one
// more where the cut would split a character outside the basic plane).
QString cutMiddle(const QString& text, qsizetype cut) {
    // Expects `cut` between 1 and the text's length. The left part gets the odd character:
    // "abcdefg" with 2 cut keeps 5, three on the left and two on the right, and gives "abc…fg".
    const qsizetype kept = text.size() - cut;
    qsizetype left = (kept + 1) / 2;
    qsizetype right = kept - left;
    // A high surrogate at the end of the left part, or a low one at the start of the right part,
    // has lost its other half to the cut and would not be a valid character, so it goes too. The
    // tests for 0 keep the index inside the text when a part is empty.
    if (left > 0 && text.at(left - 1).isHighSurrogate())
        --left;
    if (right > 0 && text.at(text.size() - right).isLowSurrogate())
        --right;
    return text.left(left) + kEllipsis + text.right(right);
}

// `before`, `piece` and `after`, with the fewest characters cut from the
// middle of `piece` that make the line fit; none when even the ellipsis
// alone leaves it too wide.
std::optional<QString> cutToFit(const QString& before, const QString& piece, const QString& after,
                                const std::function<bool(const QString&)>& fits) {
    // The cut grows one character at a time, so the first line that fits is the one that loses
    // least. The uncut line is not tried, since the caller has done that. An empty piece gives no
    // result.
    for (qsizetype cut = 1; cut <= piece.size(); ++cut) {
        QString line = before + cutMiddle(piece, cut) + after;
        if (fits(line))
            return line;
    }
    return std::nullopt;
}

}  // namespace

QString FitSubtitleLine(const QString& subtitle, const QString& date, int room,
                        const std::function<int(const QString&)>& widthOf) {
    const QString tail = QLatin1Char(' ') + date;
    const auto fits = [&](const QString& line) { return widthOf(line) <= room; };
    if (fits(subtitle + tail))
        return subtitle + tail;
    // In "C:/a/b/file.x" the first '/' is at 2 and the last at 6, so the folder is "a/b" and "C:/"
    // stays. Without any '/' both are -1 and the whole subtitle is treated as the name. With a
    // single one, or two side by side, there is no folder to cut.
    const qsizetype first = subtitle.indexOf(QLatin1Char('/'));
    const qsizetype last = subtitle.lastIndexOf(QLatin1Char('/'));
    // What stands before the file's name once its folder is cut.
    QString beforeName = subtitle.left(last + 1);
    if (last > first + 1) {
        const QString beforeFolder = subtitle.left(first + 1);
        const QString folder = subtitle.mid(first + 1, last - first - 1);
        if (auto line = cutToFit(beforeFolder, folder, subtitle.mid(last) + tail, fits))
            return *line;
        beforeName = beforeFolder + kEllipsis + QLatin1Char('/');
    }
    // The whole name behind a folder cut down to the ellipsis was the last line tried above, so
    // cutting the name may start at one character.
    if (auto line = cutToFit(beforeName, subtitle.mid(last + 1), tail, fits))
        return *line;
    // The last resort is not measured: the date is returned even when it is wider than the room.
    return date;
}

void DrawPageHeader(PageSink& sink, const PageMetrics& page, const QString& titleLine, const QString& subtitle,
                    const QString& date) {
    const int centred = Qt::AlignHCenter | Qt::AlignTop;
    // The title is drawn as it comes, without fitting. With a top margin of 507 and heights of 118
    // and 102, it starts at 507 and the subtitle directly below it at 625.
    sink.drawText(QRect(0, page.topMargin, page.width, page.titleHeight), centred, titleLine,
                  PageFont{page.titleHeight, false});
    // One font serves both measuring and drawing; with two different ones a line found to fit
    // could still run over the page.
    const PageFont subtitleFont{page.subtitleHeight, false};
    const QString subtitleLine = FitSubtitleLine(
        subtitle, date, page.width, [&](const QString& line) { return sink.textWidth(line, subtitleFont); });
    sink.drawText(QRect(0, page.topMargin + page.titleHeight, page.width, page.subtitleHeight), centred,
                  subtitleLine, subtitleFont);
}

void DrawWindowImages(PageSink& sink, const PageMetrics& page, QSize parentClient, const QImage& chart,
                      const QImage& legend) {
    const WindowPlacement placement = PlaceWindowImages(page, parentClient, chart.size(), legend.size());
    // The placed rectangle decides, not the picture: one without width or height is skipped.
    if (!placement.chart.isEmpty())
        sink.drawImage(placement.chart, chart);
    if (!placement.legend.isEmpty())
        sink.drawImage(placement.legend, legend);
}

void DrawGridReportPage(PageSink& sink, const PageMetrics& page, const framework::ResultGrid& grid,
                        const GridReportLayout& layout, int pageIndex) {
    const int headerRows = layout.headerRows;
    const int repeatedColumns = layout.repeatedColumns;
    // at() throws std::out_of_range for an index outside the pages, which covers a negative index,
    // since the cast makes it huge, and any index into a layout without pages.
    const auto [rowBand, columnBand] = layout.pages.at(static_cast<std::size_t>(pageIndex));
    const auto [firstRow, lastRow] = layout.rowBands.at(static_cast<std::size_t>(rowBand));
    // Plain variables: the row lambda below captures them, and clang 14
    // refuses to capture a structured binding.
    const int firstCol = layout.columnBands.at(static_cast<std::size_t>(columnBand)).first;
    const int lastCol = layout.columnBands.at(static_cast<std::size_t>(columnBand)).second;
    // The font follows the page size: 4800 by 6600 gives 11400 / 150 = 76.
    const int fontHeight = (page.width + page.height) / 150;

    // drawRow uses and advances this by reference, so the rows appear from top to bottom in the
    // order of the calls.
    int y = kReportTop;
    const auto drawRow = [&](int row) {
        int x = kReportLeft;
        const auto drawCell = [&](int col) {
            // Widths are indexed by the grid's own column number, without a range check, so the
            // layout must have been made from this grid's columns.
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
        // Each row starts again at the left edge with the repeated columns, then goes on with the
        // band's, so that a page of a later band still shows the row labels.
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
    // Pages count from 0 in the layout and from 1 on paper. Two ints of at most 11 characters each
    // fit the buffer with room to spare.
    std::snprintf(footer, sizeof footer, "Page %d of %d", pageIndex + 1, layout.pageCount());
    sink.drawText(QRect(0, page.height - kReportFooterFromBottom, page.width, kReportFooterHeight),
                  Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(footer),
                  PageFont{kReportFooterHeight, false});
}

}  // namespace controls
