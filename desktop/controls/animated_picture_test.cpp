/*
 * Checks the animated picture control from loading to unloading, mostly with small GIFs that the
 * tests write themselves from a four-colour palette. Expected pixels follow from which solid
 * rectangle lies where, and are compared without their alpha byte. Tests that play an animation
 * run the event loop through waitForFrame, because frames advance on a timer. Others damage or cut
 * the bytes, or call the control from a second thread, and check the state it is left in.
 */
#include <QBuffer>
#include <QImageReader>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include "desktop/controls/animated_picture.h"
#include "desktop/controls/gif_writer.h"

namespace controls {
namespace {

// The constants below are indices into this table, so the two must keep the same order.
const QList<QRgb> kPalette = {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
constexpr int kWhite = 0, kRed = 1, kGreen = 2, kBlue = 3;

// The size is that of the frame alone; left and top place it on the GIF's screen, which WriteGif
// receives separately.
GifFrame solid(int width, int height, int index, int left = 0, int top = 0) {
    GifFrame frame;
    frame.image = QImage(width, height, QImage::Format_Indexed8);
    frame.image.setColorTable(kPalette);
    frame.image.fill(index);
    frame.left = left;
    frame.top = top;
    return frame;
}

// Takes the frame by value and returns the changed copy, so calls can be nested around solid(). A
// transparent index of -1 is the default for the frames built here.
GifFrame withTiming(GifFrame frame, int delay, int disposal, int transparent = -1) {
    frame.delay = delay;
    frame.disposal = disposal;
    frame.transparentIndex = transparent;
    return frame;
}

// On an 8 x 8 screen: red all over (kept); a green square at (2, 2) that
// restores what was under it (disposal 3); a blue corner that restores the
// background (disposal 2); a last frame that only marks the far corner.
QByteArray disposalGif() {
    return WriteGif({8, 8}, kPalette,
                    {withTiming(solid(8, 8, kRed), 5, 1), withTiming(solid(4, 4, kGreen, 2, 2), 5, 3),
                     withTiming(solid(2, 2, kBlue, 0, 0), 5, 2), withTiming(solid(1, 1, kGreen, 7, 7), 5, 1)},
                    true);
}

// The wait processes events, without which the timer would not fire. The limit of 5000 ms is far
// above the 50 ms that frames with a delay of 5 stay. A failed ASSERT leaves only this helper, and
// the calling test goes on.
void waitForFrame(const CAnimatedPicture& picture, int frame) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture.CurrentFrame() == frame; }, 5000)) << "frame " << frame;
}

TEST(AnimatedPictureTest, FrameDelayRule) {
    struct Row {
        int hundredths;
        int ms;
    };
    // The rows 4 and 5 sit on either side of the limit: 4 is raised to 100 ms, 5 is taken as it is
    // and gives 50.
    const Row rows[] = {{-1, 100}, {0, 100}, {4, 100}, {5, 50}, {10, 100}, {50, 500}, {250, 2500}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hundredths);
        EXPECT_EQ(FrameDelayMs(row.hundredths), row.ms);
    }
}

TEST(AnimatedPictureTest, WrittenGifsReadBackThroughQtsReader) {
    // A picture large enough for the code table to fill and restart.
    QImage noise(150, 90, QImage::Format_Indexed8);
    noise.setColorTable(kPalette);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, uint((x * 7 + y * 13 + (x * y) % 5) % 4));
    GifFrame frame;
    frame.image = noise;
    QByteArray bytes = WriteGif(noise.size(), kPalette, {frame}, false);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    // Converted so that the pixels compare as plain colours, whatever format the reader returns. A
    // failed read gives a null image, which the size check catches before any pixel is read.
    const QImage read = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(read.size(), noise.size());
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            ASSERT_EQ(read.pixel(x, y) & 0xFFFFFF, kPalette[noise.pixelIndex(x, y)] & 0xFFFFFF) << x << "," << y;
}

TEST(AnimatedPictureTest, OneFrameIsStill) {
    CAnimatedPicture picture;
    EXPECT_EQ(picture.Play(), 0) << "nothing loaded";
    ASSERT_EQ(picture.Load(WriteGif({6, 4}, kPalette, {withTiming(solid(6, 4, kBlue), 20, 0)}, false)), 1);
    EXPECT_TRUE(picture.IsGif());
    EXPECT_EQ(picture.ImageSize(), QSize(6, 4));
    EXPECT_EQ(picture.size(), QSize(6, 4)) << "the control takes the image's size";
    EXPECT_EQ(picture.Play(), 1);
    EXPECT_FALSE(picture.IsPlaying());
    // The far corner of the 6 x 4 picture, so the drawing is shown to reach the last column and
    // row.
    EXPECT_EQ(picture.Image().pixel(5, 3) & 0xFFFFFF, 0x0000FFu);
}

TEST(AnimatedPictureTest, OtherPicturesKeepTheirPixelSize) {
    QImage png(7, 5, QImage::Format_RGB32);
    png.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(png.save(&buffer, "PNG"));
    png.setDotsPerMeterX(100);  // a resolution far from the screen's changes nothing
    CAnimatedPicture picture;
    // The bytes are no GIF, so the size has to come from the decoded image and not from a GIF
    // screen.
    ASSERT_EQ(picture.Load(bytes), 1);
    EXPECT_FALSE(picture.IsGif());
    EXPECT_EQ(picture.ImageSize(), QSize(7, 5));
    EXPECT_EQ(picture.Play(), 1);
    EXPECT_EQ(picture.Image().pixel(3, 3) & 0xFFFFFF, 0x00FF00u);
}

TEST(AnimatedPictureTest, UndecodableDataLeavesTheControlEmpty) {
    // The cases are no bytes, a bare signature, text, and a GIF cut after its 6-byte header and
    // 7-byte screen descriptor, which thus has a size but no frames. Their lengths 0, 6, 20 and 13
    // differ, so the length names the case in a failure message.
    const QByteArray cases[] = {QByteArray(), QByteArray("GIF89a"), QByteArray("not a picture at all"),
                                disposalGif().left(13)};
    for (const QByteArray& data : cases) {
        SCOPED_TRACE(data.size());
        CAnimatedPicture picture;
        EXPECT_EQ(picture.Load(data), 0);
        EXPECT_FALSE(picture.IsReady());
        EXPECT_EQ(picture.Play(), 0);
        EXPECT_EQ(picture.BackgroundColor(), QColor(Qt::white));
    }
}

TEST(AnimatedPictureTest, EachFrameStaysForItsOwnDelay) {
    struct Row {
        int delay;  // hundredths in the file; -1: no graphic control extension
        int ms;
    };
    // Covers both sides of the limit, a delay of zero and a missing one. The values are checked
    // through FrameDelay without playing, so the test does not depend on timing.
    const Row rows[] = {{0, 100}, {50, 500}, {7, 70}, {1, 100}, {4, 100}, {5, 50}, {-1, 100}, {30, 300}};
    std::vector<GifFrame> frames;
    for (const Row& row : rows)
        frames.push_back(withTiming(solid(2, 2, kBlue), row.delay, 0));
    CAnimatedPicture picture;
    ASSERT_EQ(picture.Load(WriteGif({2, 2}, kPalette, frames, true)), 1);
    // All frames must have been kept, or frame i would no longer belong to row i below.
    ASSERT_EQ(picture.FrameCount(), int(std::size(rows)));
    for (int i = 0; i < picture.FrameCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FrameDelayMs(picture.FrameDelay(i)), rows[i].ms);
    }
}

TEST(AnimatedPictureTest, DisposalRestoresBackgroundAndPreviousImage) {
    CAnimatedPicture picture;
    ASSERT_EQ(picture.Load(disposalGif()), 1);
    ASSERT_EQ(picture.FrameCount(), 4);
    // Read while the picture is loaded, since unloading sets the colour back to white.
    const QRgb background = picture.BackgroundColor().rgb() & 0xFFFFFF;
    auto at = [&](int x, int y) { return picture.Image().pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(picture.Play(), 0) << "an animation starts";
    EXPECT_TRUE(picture.IsPlaying());
    // Play shows the first frame before it returns, so no wait is needed here.
    EXPECT_EQ(at(3, 3), 0xFF0000u);
    waitForFrame(picture, 1);
    EXPECT_EQ(at(3, 3), 0x00FF00u);
    EXPECT_EQ(at(0, 0), 0xFF0000u);
    waitForFrame(picture, 2);
    EXPECT_EQ(at(3, 3), 0xFF0000u) << "disposal 3: the red under the green square is back";
    EXPECT_EQ(at(0, 0), 0x0000FFu);
    waitForFrame(picture, 3);
    EXPECT_EQ(at(0, 0), background) << "disposal 2: the blue corner is background now";
    EXPECT_EQ(at(7, 7), 0x00FF00u);
    EXPECT_EQ(at(3, 3), 0xFF0000u);
    // Frame 0 after frame 3 is the wrap: (3 + 1) % 4 = 0.
    waitForFrame(picture, 0);
    EXPECT_EQ(at(0, 0), 0xFF0000u) << "the animation starts again from the first frame";
    picture.Unload();
}

TEST(AnimatedPictureTest, FramesThatDecodeArePlayed) {
    const QByteArray whole = WriteGif({4, 4}, kPalette,
                                      {withTiming(solid(4, 4, kRed), 5, 1), withTiming(solid(4, 4, kGreen), 5, 1),
                                       withTiming(solid(4, 4, kBlue), 5, 1)},
                                      false);
    // 0x2C opens an image descriptor. The search runs backwards from the end of the file, and the
    // second one starts just before the third image so as not to find it again.
    const qsizetype third = whole.lastIndexOf('\x2C');
    const qsizetype second = whole.lastIndexOf('\x2C', third - 1);
    ASSERT_GT(second, 0);
    QByteArray badMiddle = whole;
    // The descriptor takes 10 bytes with its separator and no local colour table follows, so
    // offset 10 is the byte that gives the LZW code size.
    badMiddle[second + 10] = char(13);  // no LZW code size is that large
    struct Row {
        const char* name;
        QByteArray data;
        int frames;
        QRgb second;
    };
    // The second frame's colour tells which frame was dropped: green when the third is missing,
    // blue when the middle one is. The cut at third + 4 ends within the third image's position
    // fields.
    const Row rows[] = {
        {"cut inside the third image", whole.left(third + 4), 2, 0x00FF00u},
        {"a middle frame that does not decode", badMiddle, 2, 0x0000FFu},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CAnimatedPicture picture;
        ASSERT_EQ(picture.Load(row.data), 1);
        EXPECT_EQ(picture.FrameCount(), row.frames);
        EXPECT_EQ(picture.Play(), 0);
        EXPECT_TRUE(picture.IsPlaying());
        waitForFrame(picture, 1);
        EXPECT_EQ(picture.Image().pixel(1, 1) & 0xFFFFFF, row.second);
        picture.Unload();
    }
    // Only the first frame left: it is shown still.
    CAnimatedPicture picture;
    // A still picture is kept outside the frame list, which is why the count is 0 and Play returns
    // 1.
    ASSERT_EQ(picture.Load(whole.left(second + 4)), 1);
    EXPECT_EQ(picture.FrameCount(), 0);
    EXPECT_EQ(picture.Play(), 1);
    EXPECT_EQ(picture.Image().pixel(1, 1) & 0xFFFFFF, 0xFF0000u);
}

TEST(AnimatedPictureTest, EveryCutOfAFileIsSafe) {
    const QByteArray whole = disposalGif();
    // Runs from no bytes to the whole file, both included.
    for (qsizetype length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        CAnimatedPicture picture;
        const int loaded = picture.Load(whole.left(length));
        EXPECT_EQ(loaded == 1, picture.IsReady());
        // Only an upper bound, because the number of frames that survive depends on the cut, and a
        // single one counts as 0.
        EXPECT_LE(picture.FrameCount(), 4);
        if (loaded == 1) {
            // The size comes from the GIF's screen, so it stays the same however few frames are
            // left.
            EXPECT_EQ(picture.ImageSize(), QSize(8, 8));
        }
    }
}

TEST(AnimatedPictureTest, UnloadWhilePlayingIsImmediateAndRepeatable) {
    CAnimatedPicture picture;
    ASSERT_EQ(picture.Load(disposalGif()), 1);
    picture.Play();
    ASSERT_TRUE(picture.IsPlaying());
    // Called on the widget's own thread, so the unload is done before the call returns and can be
    // checked at once.
    picture.Unload();
    EXPECT_FALSE(picture.IsPlaying());
    EXPECT_FALSE(picture.IsReady());
    EXPECT_EQ(picture.FrameCount(), 0);
    EXPECT_EQ(picture.BackgroundColor(), QColor(Qt::white));
    // Repeated on an empty control: neither call may fail, and Play must still find nothing to
    // show.
    picture.Unload();
    picture.Stop();
    EXPECT_EQ(picture.Play(), 0);
}

TEST(AnimatedPictureTest, StopContinuesFromTheCurrentFrame) {
    CAnimatedPicture picture;
    ASSERT_EQ(picture.Load(disposalGif()), 1);
    picture.Play();
    waitForFrame(picture, 2);
    picture.Stop();
    EXPECT_FALSE(picture.IsPlaying());
    EXPECT_TRUE(picture.IsReady());
    EXPECT_EQ(picture.Play(), 0);
    // No events are processed between Play and this check, so the timer cannot have moved on: the
    // frame resumed is the one that was stopped.
    EXPECT_EQ(picture.CurrentFrame(), 2);
    waitForFrame(picture, 3);
    picture.Unload();
}

TEST(AnimatedPictureTest, UnloadFromAnotherThreadLandsOnTheGuiThread) {
    CAnimatedPicture picture;
    ASSERT_EQ(picture.Load(disposalGif()), 1);
    picture.Play();
    // Both calls are queued. Unloading does not change the load count, so the second also passes
    // its check and clears a control that is already empty.
    std::unique_ptr<QThread> worker(QThread::create([&picture] {
        picture.Unload();
        picture.Unload();
    }));
    worker->start();
    // Waiting for the worker blocks this thread without processing events, so the queued unloads
    // are still pending afterwards.
    ASSERT_TRUE(worker->wait(5000));
    // Asked, not yet done: the unload waits for the GUI thread, and no frame
    // is shown in between.
    EXPECT_TRUE(picture.IsReady());
    // Processes the queued calls, and lasts longer than two frames of 50 ms, so an animation still
    // running would show.
    QTest::qWait(120);
    EXPECT_FALSE(picture.IsReady());
    EXPECT_FALSE(picture.IsPlaying());
}

TEST(AnimatedPictureTest, TheSolverAnimationIsAResource) {
    CAnimatedPicture picture;
    ASSERT_EQ(picture.LoadFromResource(QStringLiteral("218"), QStringLiteral("GIF")), 1);
    EXPECT_GT(picture.FrameCount(), 1);
    EXPECT_EQ(picture.Play(), 0);
    EXPECT_TRUE(picture.IsPlaying());
    // Needed before the next load: a resource that cannot be opened leaves the previous picture
    // loaded, and IsReady would still be true.
    picture.Unload();
    EXPECT_EQ(picture.LoadFromResource(QStringLiteral("219"), QStringLiteral("GIF")), 0);
    EXPECT_FALSE(picture.IsReady());
}

}  // namespace
}  // namespace controls
