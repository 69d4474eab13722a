/*
 * Keeps one flat list of the operations print jobs perform and rebuilds pages from it on request.
 * While a recorder lives, the installed maker gives each job its own forwarding sink, so the job
 * can destroy what it owns while the test keeps the recorder and its list. Two settings let a test
 * make the start of a document or the end of a page fail.
 */
#include "desktop/controls/testing/recording_page_sink.h"

#include <algorithm>
#include <memory>

namespace controls::testing {

namespace {

// The sink a job owns: hands everything to the test's recorder.
class Forwarding : public PageSink {
public:
    explicit Forwarding(PageSink& target) : m_target(target) {}
    int pageWidth() const override { return m_target.pageWidth(); }
    int pageHeight() const override { return m_target.pageHeight(); }
    int dotsPerInchY() const override { return m_target.dotsPerInchY(); }
    bool beginDocument(const QString& name) override { return m_target.beginDocument(name); }
    bool beginPage() override { return m_target.beginPage(); }
    bool endPage() override { return m_target.endPage(); }
    void endDocument() override { m_target.endDocument(); }
    void abortDocument() override { m_target.abortDocument(); }
    void drawText(const QRect& box, int alignment, const QString& text, const PageFont& font) override {
        m_target.drawText(box, alignment, text, font);
    }
    int textWidth(const QString& text, const PageFont& font) override { return m_target.textWidth(text, font); }
    void drawFrame(const QRect& rect, const QColor& color) override { m_target.drawFrame(rect, color); }
    void drawImage(const QRect& target, const QImage& image) override { m_target.drawImage(target, image); }

private:
    // Not owned: the recorder must outlive each job that draws through this.
    PageSink& m_target;
};

}  // namespace

RecordingPageSink::RecordingPageSink(int width_, int height_, int dotsPerInchY_)
    : width(width_), height(height_), dotsPerInch(dotsPerInchY_) {
    // The maker captures this recorder's address and ignores the printer; the maker it replaces is
    // kept for the destructor.
    m_previous = setPageSinkMaker([this](QPrinter&) { return std::make_unique<Forwarding>(*this); });
}

// Nested recorders must go in reverse order of creation, or the later one would put back a maker
// pointing at a destroyed recorder.
RecordingPageSink::~RecordingPageSink() { setPageSinkMaker(std::move(m_previous)); }

bool RecordingPageSink::beginDocument(const QString& name) {
    // Recorded before the answer, so a refused document still shows in the list.
    ops.push_back({.kind = PageOp::Kind::beginDocument, .text = name});
    return !refuseDocument;
}

bool RecordingPageSink::beginPage() {
    ops.push_back({.kind = PageOp::Kind::beginPage});
    return true;
}

bool RecordingPageSink::endPage() {
    ops.push_back({.kind = PageOp::Kind::endPage});
    // Compares the count before raising it: with failingPageEnd = 1 the first call compares 0 and
    // succeeds, the second compares 1 and fails. The default -1 matches no page.
    return m_pagesEnded++ != failingPageEnd;
}

void RecordingPageSink::endDocument() { ops.push_back({.kind = PageOp::Kind::endDocument}); }

void RecordingPageSink::abortDocument() { ops.push_back({.kind = PageOp::Kind::abortDocument}); }

void RecordingPageSink::drawText(const QRect& box, int alignment, const QString& text, const PageFont& font) {
    ops.push_back({.kind = PageOp::Kind::text, .rect = box, .alignment = alignment, .text = text, .font = font});
}

int RecordingPageSink::textWidth(const QString& text, const PageFont& font) {
    // Measuring leaves no entry in the list.
    return PageTextWidth(text, font, dotsPerInch);
}

void RecordingPageSink::drawFrame(const QRect& rect, const QColor& color) {
    ops.push_back({.kind = PageOp::Kind::frame, .rect = rect, .color = color});
}

void RecordingPageSink::drawImage(const QRect& target, const QImage& image) {
    // Keeps the image's size, not its pixels.
    ops.push_back({.kind = PageOp::Kind::image, .rect = target, .imageSize = image.size()});
}

std::vector<std::vector<PageOp>> RecordingPageSink::pages() const {
    std::vector<std::vector<PageOp>> result;
    bool open = false;
    for (const PageOp& op : ops) {
        if (op.kind == PageOp::Kind::beginPage) {
            // A page exists from its begin, so a blank or unfinished one still counts, and back()
            // below has an element whenever open is true.
            result.emplace_back();
            open = true;
        } else if (op.kind == PageOp::Kind::endPage || op.kind == PageOp::Kind::abortDocument) {
            open = false;
        } else if (open) {
            result.back().push_back(op);
        }
    }
    return result;
}

// A page number past the end gives an empty list, just as a page without text does.
std::vector<QString> RecordingPageSink::texts(std::size_t page) const {
    std::vector<QString> result;
    const auto all = pages();
    if (page < all.size())
        for (const PageOp& op : all[page])
            if (op.kind == PageOp::Kind::text)
                result.push_back(op.text);
    return result;
}

// Counts over the whole list, including entries that pages() leaves out.
int RecordingPageSink::count(PageOp::Kind kind) const {
    return static_cast<int>(
        std::count_if(ops.begin(), ops.end(), [kind](const PageOp& op) { return op.kind == kind; }));
}

}  // namespace controls::testing
