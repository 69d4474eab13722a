#pragma once

// The drawing of printed pages on a page sink: the two-line header of every
// page, a window's picture with or without its legend, and one page of a
// grid report with its footer.

#include <QImage>
#include <QSize>
#include <QString>

#include "desktop/controls/print_layout.h"

namespace framework {
class ResultGrid;
}

namespace controls {

class PageSink;

// The frame colour of ordinary report cells.
inline const QColor kReportGridGrey(128, 128, 128);

// The title line centred at the top margin, the subtitle line below it.
void DrawPageHeader(PageSink& sink, const PageMetrics& page, const QString& titleLine, const QString& subtitleLine);

// The pictures as PlaceWindowImages puts them (a null legend is left out).
void DrawWindowImages(PageSink& sink, const PageMetrics& page, QSize parentClient, const QImage& chart,
                      const QImage& legend = {});

// Page `pageIndex` (from 0) of a report laid out by LayoutGridReport: the
// header rows, then the band's data rows, each row with the repeated
// columns first; then the footer "Page n of total".
void DrawGridReportPage(PageSink& sink, const PageMetrics& page, const framework::ResultGrid& grid,
                        const GridReportLayout& layout, int pageIndex);

}  // namespace controls
