#pragma once

// The drawing of printed pages on a page sink: the two-line header of every
// page, a window's picture with or without its legend, and one page of a
// grid report with its footer.

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "desktop/controls/print_layout.h"

namespace framework {
class ResultGrid;
}

namespace controls {

class PageSink;

// The frame colour of ordinary report cells.
inline const QColor kReportGridGrey(128, 128, 128);

// The subtitle line, the subtitle, a blank and the date, made to fit `room`
// as `widthOf` measures it. A line too wide loses characters from the middle
// of the subtitle's folder (the text between its first and its last '/')
// first, then from the middle of what follows that folder (the file's
// name), each cut marked by an ellipsis; the date stays whole, alone when
// nothing else fits.
QString FitSubtitleLine(const QString& subtitle, const QString& date, int room,
                        const std::function<int(const QString&)>& widthOf);

// The title line centred at the top margin, the subtitle line below it,
// fitted to the page's width.
void DrawPageHeader(PageSink& sink, const PageMetrics& page, const QString& titleLine, const QString& subtitle,
                    const QString& date);

// The pictures as PlaceWindowImages puts them (a null legend is left out).
void DrawWindowImages(PageSink& sink, const PageMetrics& page, QSize parentClient, const QImage& chart,
                      const QImage& legend = {});

// Page `pageIndex` (from 0) of a report laid out by LayoutGridReport: the
// header rows, then the band's data rows, each row with the repeated
// columns first; then the footer "Page n of total".
void DrawGridReportPage(PageSink& sink, const PageMetrics& page, const framework::ResultGrid& grid,
                        const GridReportLayout& layout, int pageIndex);

}  // namespace controls
