/*
 * Carries a print job's drawing calls to a QPainter, on a printer or on in-memory images, and
 * chooses the sink a job gets. The printer sink keeps one painter open from beginDocument to
 * endDocument, while the image sink begins and ends it around each page, so drawing belongs
 * between those calls. Measuring and drawing both take their font from PageFontOn, which ties a
 * text's width to the device it is meant for.
 */
#include "desktop/controls/page_sink.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QPrinter>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace controls {

namespace {

PageSinkMaker& installedMaker() {
    // Built on first use, and empty until setPageSinkMaker fills it.
    static PageSinkMaker maker;
    return maker;
}

}  // namespace

// Qt sizes fonts by their em; the pages give the cell height, as printers
// do. The em is scaled by the family's ratio of the two on this device.
QFont PageFontOn(const PageFont& font, QPaintDevice* device) {
    QFont result(QStringLiteral("Arial"));
    result.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
    result.setBold(font.bold);
    const int height = std::max(font.height, 1);
    result.setPixelSize(height);
    const QFontMetricsF metrics(result, device);
    // Measured with the em at the full height, then scaled down: if an em of 100 gives a cell of
    // 112, the em becomes 10000 / 112, rounded to 89.
    const double cell = metrics.ascent() + metrics.descent();
    if (cell > 0)
        result.setPixelSize(std::max(1, qRound(height * height / cell)));
    return result;
}

int PageTextWidth(const QString& text, const PageFont& font, QPaintDevice* device) {
    return qCeil(QFontMetricsF(PageFontOn(font, device), device).horizontalAdvance(text));
}

int PageTextWidth(const QString& text, const PageFont& font, int dotsPerInch) {
    // The one-pixel image only carries the resolution: 600 dots per inch become 23622 dots per
    // metre.
    QImage page(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    return PageTextWidth(text, font, &page);
}

void PainterPageSink::drawText(const QRect& box, int alignment, const QString& text, const PageFont& font) {
    m_painter.setFont(PageFontOn(font, m_painter.device()));
    m_painter.setPen(Qt::black);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.drawText(box, alignment | Qt::TextSingleLine | Qt::TextDontClip, text);
}

// A one-pixel pen reaches one pixel past the rectangle's width, so a frame 50 wide at left 10 is
// drawn 49 wide and ends on pixel 59.
void PainterPageSink::drawFrame(const QRect& rect, const QColor& color) {
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QPen pen(color, 1);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    // A one-pixel outline of the rectangle's own pixels.
    m_painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void PainterPageSink::drawImage(const QRect& target, const QImage& image) {
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.drawImage(target, image);
}

PrinterPageSink::PrinterPageSink(QPrinter& printer) : m_printer(printer) { m_printer.setResolution(kDotsPerInch); }

int PrinterPageSink::pageWidth() const { return m_printer.width(); }
int PrinterPageSink::pageHeight() const { return m_printer.height(); }
int PrinterPageSink::dotsPerInchY() const { return m_printer.logicalDpiY(); }
int PrinterPageSink::textWidth(const QString& text, const PageFont& font) {
    return PageTextWidth(text, font, &m_printer);
}

bool PrinterPageSink::beginDocument(const QString& name) {
    m_printer.setDocName(name);
    m_pagesBegun = 0;
    return m_painter.begin(&m_printer);
}

bool PrinterPageSink::beginPage() {
    // The painter's start opened the first page; each later one ends the
    // page before it.
    ++m_pagesBegun;
    return m_pagesBegun == 1 || m_printer.newPage();
}

// Sends nothing: the next beginPage or endDocument finishes the page, so this only reports an
// error the printer already shows.
bool PrinterPageSink::endPage() { return m_printer.printerState() != QPrinter::Error; }

void PrinterPageSink::endDocument() { m_painter.end(); }

// The abort comes first, because ending the painter first would complete the document. The painter
// may be inactive when its begin failed.
void PrinterPageSink::abortDocument() {
    m_printer.abort();
    if (m_painter.isActive())
        m_painter.end();
}

ImagePageSink::ImagePageSink(int width, int height, int dotsPerInch)
    : m_width(width), m_height(height), m_dotsPerInch(dotsPerInch) {}

bool ImagePageSink::beginPage() {
    m_current = QImage(m_width, m_height, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(m_dotsPerInch / 0.0254);
    m_current.setDotsPerMeterX(dotsPerMeter);
    m_current.setDotsPerMeterY(dotsPerMeter);
    m_current.fill(Qt::white);
    return m_painter.begin(&m_current);
}

// The painter must release m_current before beginPage replaces it. Only pages that get here are
// kept, so an aborted page never shows up in pages().
bool ImagePageSink::endPage() {
    m_painter.end();
    m_pages.push_back(m_current);
    return true;
}

void ImagePageSink::abortDocument() {
    if (m_painter.isActive())
        m_painter.end();
}

PageSinkMaker setPageSinkMaker(PageSinkMaker maker) { return std::exchange(installedMaker(), std::move(maker)); }

// The default sink holds a reference to the printer, which must outlive it.
std::unique_ptr<PageSink> makePageSink(QPrinter& printer) {
    if (installedMaker())
        return installedMaker()(printer);
    return std::make_unique<PrinterPageSink>(printer);
}

}  // namespace controls
