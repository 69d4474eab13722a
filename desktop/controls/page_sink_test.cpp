#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

#include "desktop/controls/page_sink.h"

namespace controls {
namespace {

// The box of the pixels darker than mid-grey.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// One page with one drawing on it.
template <typename Draw>
QImage drawnPage(Draw draw) {
    ImagePageSink sink(400, 300, 600);
    EXPECT_TRUE(sink.beginDocument(QStringLiteral("test")));
    EXPECT_TRUE(sink.beginPage());
    draw(sink);
    EXPECT_TRUE(sink.endPage());
    sink.endDocument();
    EXPECT_EQ(sink.pages().size(), 1u);
    return sink.pages().front();
}

TEST(PageSinkTest, FontHeightsAreCellHeightsOfAnArialFace) {
    QImage device(10, 10, QImage::Format_RGB32);
    device.setDotsPerMeterX(23622);  // 600 dpi
    device.setDotsPerMeterY(23622);
    for (const int height : {100, 118, 1000}) {
        SCOPED_TRACE(height);
        const QFontMetricsF metrics(PageFontOn(PageFont{height}, &device), &device);
        // The cell within a pixel of the height asked for.
        EXPECT_NEAR(metrics.ascent() + metrics.descent(), height, 1.0);
        // Arial's ascent 1854 and descent 434 (units of its em), which its
        // metric-compatible faces share: a face with other metrics would set
        // text higher or lower in the report's cells.
        EXPECT_NEAR(metrics.ascent() / (metrics.ascent() + metrics.descent()), 1854.0 / 2288.0, 0.01);
    }
    // Drawn, the text stays inside its cell.
    const QImage page = drawnPage([](PageSink& sink) {
        sink.drawText(QRect(0, 20, 400, 200), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Hg"), PageFont{200});
    });
    const QRect ink = inkBox(page);
    EXPECT_GE(ink.top(), 20);
    EXPECT_LE(ink.bottom(), 20 + 200);
    EXPECT_GT(ink.height(), 150);
}

TEST(PageSinkTest, FramesOutlineTheirOwnPixels) {
    const QImage page = drawnPage([](PageSink& sink) { sink.drawFrame(QRect(10, 20, 50, 30), Qt::black); });
    EXPECT_EQ(inkBox(page), QRect(10, 20, 50, 30));
    EXPECT_EQ(qGray(page.pixel(35, 35)), 255) << "nothing is filled";
}

}  // namespace
}  // namespace controls
