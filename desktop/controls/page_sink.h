#pragma once

// Where a print job's pages go. The job only knows this interface: the
// program draws with a QPainter on the chosen QPrinter, the gallery on
// images, tests on a recorder. Coordinates are device pixels of the page's
// printable area, origin at its top-left corner.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPrinter;

namespace controls {

// An "Arial" font. The height is the character cell's height (ascent plus
// descent) in device pixels.
struct PageFont {
    int height = 0;
    bool bold = false;
    bool operator==(const PageFont&) const = default;
};

// The Qt font of a page font on a device: "Arial", its em scaled so that
// ascent plus descent make the height.
QFont PageFontOn(const PageFont& font, QPaintDevice* device);
// The width of `text` on one line in the font on a device, in its pixels;
// on a page of `dotsPerInch` when no device is given.
int PageTextWidth(const QString& text, const PageFont& font, QPaintDevice* device);
int PageTextWidth(const QString& text, const PageFont& font, int dotsPerInch);

class PageSink {
public:
    virtual ~PageSink() = default;

    // Printable size in device pixels and vertical resolution.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual int dotsPerInchY() const = 0;

    // False when the device refuses the document.
    virtual bool beginDocument(const QString& name) = 0;
    // False when the page cannot be started or the one before could not be
    // ended; the caller then aborts the document.
    virtual bool beginPage() = 0;
    virtual bool endPage() = 0;
    virtual void endDocument() = 0;
    // Drops what has not been sent yet; pages sent stay printed.
    virtual void abortDocument() = 0;

    // Black text in the box, aligned by Qt alignment flags, transparent
    // background, on one line; it may run beyond the box.
    virtual void drawText(const QRect& box, int alignment, const QString& text, const PageFont& font) = 0;
    // The width drawText gives the text, in device pixels.
    virtual int textWidth(const QString& text, const PageFont& font) = 0;
    // The outline of a rectangle (its pixels from left to left + width - 1),
    // one pixel wide, nothing filled.
    virtual void drawFrame(const QRect& rect, const QColor& color) = 0;
    // The image stretched to the rectangle.
    virtual void drawImage(const QRect& target, const QImage& image) = 0;
};

// Draws with a QPainter that a subclass begins on its device.
class PainterPageSink : public PageSink {
public:
    void drawText(const QRect& box, int alignment, const QString& text, const PageFont& font) override;
    void drawFrame(const QRect& rect, const QColor& color) override;
    void drawImage(const QRect& target, const QImage& image) override;

protected:
    QPainter m_painter;
};

// Pages of the printer (or its PDF file). The printer's copy count is left
// to the caller; the document name is set at the start.
class PrinterPageSink : public PainterPageSink {
public:
    // The pages' fixed sizes (a report row is 100 pixels high, its table
    // starts 400 from the left) were made for printers of 600 dots per inch;
    // Qt prints at any resolution, so the sink asks the printer for that one.
    static constexpr int kDotsPerInch = 600;

    explicit PrinterPageSink(QPrinter& printer);
    int pageWidth() const override;
    int pageHeight() const override;
    int dotsPerInchY() const override;
    int textWidth(const QString& text, const PageFont& font) override;
    bool beginDocument(const QString& name) override;
    bool beginPage() override;
    bool endPage() override;
    void endDocument() override;
    void abortDocument() override;

private:
    QPrinter& m_printer;
    int m_pagesBegun = 0;
};

// Pages as white images of a given size and resolution (pictures of
// printed pages).
class ImagePageSink : public PainterPageSink {
public:
    ImagePageSink(int width, int height, int dotsPerInch);
    int pageWidth() const override { return m_width; }
    int pageHeight() const override { return m_height; }
    int dotsPerInchY() const override { return m_dotsPerInch; }
    int textWidth(const QString& text, const PageFont& font) override {
        return PageTextWidth(text, font, m_dotsPerInch);
    }
    bool beginDocument(const QString&) override { return true; }
    bool beginPage() override;
    bool endPage() override;
    void endDocument() override {}
    void abortDocument() override;

    const std::vector<QImage>& pages() const { return m_pages; }

private:
    int m_width;
    int m_height;
    int m_dotsPerInch;
    QImage m_current;
    std::vector<QImage> m_pages;
};

// Makes the sink of a print job once the user has chosen the printer. The
// program's maker draws on the printer itself; tests install their own.
using PageSinkMaker = std::function<std::unique_ptr<PageSink>(QPrinter& printer)>;
// An empty maker restores the program's. Returns the maker it replaced.
PageSinkMaker setPageSinkMaker(PageSinkMaker maker);
std::unique_ptr<PageSink> makePageSink(QPrinter& printer);

}  // namespace controls
