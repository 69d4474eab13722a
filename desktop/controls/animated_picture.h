#pragma once

// A picture control that plays an animated GIF. Each frame is decoded once
// by Qt's GIF reader, as a small GIF of its own, and composed over the
// frames before it with its offset and the disposal method of the frame
// before (2 fills that frame's area with the background, the button colour;
// 3 puts back what was under it); a timer on the GUI thread then shows the
// composed frames one after the other, each for its delay, and starts again
// from a background after the last. Any other picture, or a GIF of one
// frame, is shown still. Frames that do not decode are left out and the
// others play (one left: shown still). The control takes the image's size.
//
// Stopping (Stop, Unload) may be asked from any thread: it takes effect at
// once (no further frame is shown) and the work itself is done on the GUI
// thread; asking twice is harmless.

#include <QColor>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <vector>

namespace controls {

struct GifStructure;

// How long a frame stays, in milliseconds, from its delay in hundredths of a
// second (negative: the frame has no delay): below 5 hundredths, or none,
// 100 ms; otherwise the delay.
int FrameDelayMs(int delayHundredths);

class CAnimatedPicture : public QWidget {
    Q_OBJECT
public:
    explicit CAnimatedPicture(QWidget* parent = nullptr);
    ~CAnimatedPicture() override;

    // The Qt resource ":/<type>/<name>" (":/GIF/218"); 0 when it is missing
    // or cannot be loaded.
    int LoadFromResource(const QString& name, const QString& type);
    // Unload, then prepares the image; 1 when an image was prepared.
    int Load(const QByteArray& data);
    // 0 when nothing is ready or when an animation starts (or runs); a still
    // picture is drawn and gives 1.
    int Play();
    // Stops the animation; the image stays and Play continues from the
    // current frame.
    void Stop();
    // Stops and forgets the image.
    void Unload();

    bool IsReady() const { return m_ready; }
    bool IsPlaying() const { return m_timer.isActive(); }
    bool IsGif() const { return m_isGif; }
    int FrameCount() const { return static_cast<int>(m_frames.size()); }
    int CurrentFrame() const { return m_currentFrame; }
    QSize ImageSize() const { return m_imageSize; }
    QColor BackgroundColor() const { return m_background; }
    // The delay of frame index in hundredths of a second as the file gives
    // it; -1 for a frame without one.
    int FrameDelay(int index) const;
    // The image the control shows now.
    const QImage& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Frame {
        QImage image;  // the whole screen, composed
        int delay = 0;
    };

    void composeFrames(const GifStructure& gif, const QColor& background);
    void showFrame(int index);
    void nextFrame();
    void stopHere();
    void unloadHere();
    // Runs f on the GUI thread: now when called there, else queued.
    template <typename F>
    void onOwnThread(F f);

    QSize m_imageSize;
    QColor m_background = Qt::white;
    int m_currentFrame = 0;
    bool m_isGif = false;
    bool m_ready = false;
    std::atomic<bool> m_exit{false};
    std::atomic<int> m_loads{0};
    QImage m_image;
    QImage m_still;
    std::vector<Frame> m_frames;
    QTimer m_timer;
};

}  // namespace controls
