#pragma once

// A page sink for tests that records what a print job draws. While one
// exists, print jobs draw on it instead of the printer (the print dialog
// still runs through the dialog runner and must be scripted).

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "desktop/controls/page_sink.h"

namespace controls::testing {

struct PageOp {
    enum class Kind { beginDocument, beginPage, endPage, endDocument, abortDocument, text, frame, image };
    Kind kind = Kind::text;
    QRect rect = {};  // text box, frame or image target
    int alignment = 0;
    QString text = {};  // drawn text, or the document's name
    PageFont font = {};
    QColor color = {};
    QSize imageSize = {};
};

class RecordingPageSink : public PageSink {
public:
    // A page of the given printable size and resolution; installs itself as
    // the sink of print jobs until destroyed.
    explicit RecordingPageSink(int width = 4800, int height = 6600, int dotsPerInchY = 600);
    ~RecordingPageSink() override;
    RecordingPageSink(const RecordingPageSink&) = delete;
    RecordingPageSink& operator=(const RecordingPageSink&) = delete;

    int pageWidth() const override { return width; }
    int pageHeight() const override { return height; }
    int dotsPerInchY() const override { return dotsPerInch; }
    bool beginDocument(const QString& name) override;
    bool beginPage() override;
    bool endPage() override;
    void endDocument() override;
    void abortDocument() override;
    void drawText(const QRect& box, int alignment, const QString& text, const PageFont& font) override;
    // As a page of its resolution measures it.
    int textWidth(const QString& text, const PageFont& font) override;
    void drawFrame(const QRect& rect, const QColor& color) override;
    void drawImage(const QRect& target, const QImage& image) override;

    // What was drawn on each page, in order (the drawing operations between
    // a page's begin and its end).
    std::vector<std::vector<PageOp>> pages() const;
    // The texts of one page.
    std::vector<QString> texts(std::size_t page) const;
    int count(PageOp::Kind kind) const;

    int width;
    int height;
    int dotsPerInch;
    bool refuseDocument = false;  // beginDocument fails
    int failingPageEnd = -1;      // the end of this page (from 0, over the document) fails
    std::vector<PageOp> ops;

private:
    PageSinkMaker m_previous;
    int m_pagesEnded = 0;
};

}  // namespace controls::testing
