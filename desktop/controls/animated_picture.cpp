/*
 * Turns the bytes of a picture into something a widget can paint, and steps through it when it has
 * several frames. Load either composes full-screen frames into m_frames or keeps one image in
 * m_still; Play then copies the current one into m_image, from which paintEvent draws. A
 * single-shot timer drives nextFrame, which arms it again after each frame. Stop and Unload raise
 * the atomic m_exit flag at once and leave the timer and the images to the widget's own thread.
 */
#include "desktop/controls/animated_picture.h"

#include "desktop/controls/gif_structure.h"

#include <QFile>
#include <QPainter>
#include <QThread>

namespace controls {

namespace {

// Composed frames are whole screens in 32 bits: bound what one picture may
// take, so that a hostile file cannot exhaust memory.
constexpr qint64 kMaxDecodedBytes = 256ll * 1024 * 1024;

}  // namespace

// The rule is not monotonic: a delay of 4 gives 100 ms, while 5 gives 50 ms.
int FrameDelayMs(int delayHundredths) { return delayHundredths < 5 ? 100 : delayHundredths * 10; }

CAnimatedPicture::CAnimatedPicture(QWidget* parent) : QWidget(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CAnimatedPicture::nextFrame);
}

CAnimatedPicture::~CAnimatedPicture() { unloadHere(); }

// QTimer and the image members belong to the widget's thread, so f must not run on another one. A
// queued call is dropped if the widget is destroyed first.
template <typename F>
void CAnimatedPicture::onOwnThread(F f) {
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, f, Qt::QueuedConnection);
}

// A resource that cannot be opened returns before Load, so a picture loaded earlier stays in
// place.
int CAnimatedPicture::LoadFromResource(const QString& name, const QString& type) {
    QFile resource(QStringLiteral(":/%1/%2").arg(type, name));
    if (!resource.open(QIODevice::ReadOnly))
        return 0;
    return Load(resource.readAll());
}

int CAnimatedPicture::Load(const QByteArray& data) {
    unloadHere();
    // Counted even when loading fails, so that an Unload queued for the previous picture no longer
    // matches.
    ++m_loads;
    const std::optional<GifStructure> gif = ParseGifStructure(data);
    m_isGif = gif.has_value();
    if (gif && gif->frames.empty()) {
        unloadHere();
        return 0;
    }
    const QColor background = palette().color(QPalette::Button);
    if (gif && gif->frames.size() > 1) {
        m_imageSize = gif->screen;
        composeFrames(*gif, background);
        if (m_frames.size() == 1) {  // only one frame decoded: shown still
            m_still = m_frames.front().image;
            m_frames.clear();
        }
    } else {
        m_still = QImage::fromData(data);
        m_imageSize = gif ? gif->screen : m_still.size();
    }
    if ((m_frames.empty() && m_still.isNull()) || m_imageSize.isEmpty()) {
        unloadHere();
        return 0;
    }
    resize(m_imageSize);
    m_background = background;
    m_image = QImage(m_imageSize, QImage::Format_ARGB32_Premultiplied);
    if (m_image.isNull()) {
        unloadHere();
        return 0;
    }
    m_image.fill(palette().color(QPalette::Window));
    m_ready = true;
    return 1;
}

void CAnimatedPicture::composeFrames(const GifStructure& gif, const QColor& background) {
    // The canvas carries over from frame to frame; each entry of m_frames is a snapshot of it.
    QImage canvas(gif.screen, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return;
    canvas.fill(background);
    qint64 decoded = 0;
    for (const GifFrameBlocks& blocks : gif.frames) {
        // A frame that does not decode on its own is left out.
        const QImage image = QImage::fromData(StandAloneGif(gif, blocks), "GIF");
        if (image.isNull())
            continue;
        decoded += canvas.sizeInBytes();
        // At 4 bytes a pixel a 1024 x 1024 screen takes 4 MiB, so 64 frames fit exactly and the
        // 65th ends the loop; those already composed still play.
        if (decoded > kMaxDecodedBytes)
            break;
        const QRect area(blocks.rect.topLeft(), image.size());
        // Taken before the frame is drawn, since afterwards the pixels under it are gone.
        const QImage saved = blocks.disposal == 3 ? canvas.copy(area) : QImage();
        QPainter painter(&canvas);
        painter.drawImage(area.topLeft(), image);
        m_frames.push_back({canvas.copy(), blocks.delay});
        // What the frame leaves for the next one.
        if (blocks.disposal == 2) {
            painter.fillRect(area, background);
        } else if (blocks.disposal == 3) {
            // Source mode replaces the pixels instead of blending them. The painter lasts for one
            // pass, so the next frame is blended normally again.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(area.topLeft(), saved);
        }
    }
}

int CAnimatedPicture::FrameDelay(int index) const {
    if (index < 0 || index >= FrameCount())
        return 0;
    return m_frames[static_cast<std::size_t>(index)].delay;
}

int CAnimatedPicture::Play() {
    if (!m_ready)
        return 0;
    if (m_frames.size() > 1) {
        m_exit = false;
        // Calling Play while the animation runs must not restart the current frame's delay.
        if (!m_timer.isActive()) {
            showFrame(m_currentFrame);
            m_timer.start(FrameDelayMs(m_frames[static_cast<std::size_t>(m_currentFrame)].delay));
        }
        return 0;
    }
    QPainter painter(&m_image);
    // Filled first so that transparent parts of the picture show the background.
    painter.fillRect(m_image.rect(), m_background);
    painter.drawImage(0, 0, m_still);
    painter.end();
    update();
    return 1;
}

void CAnimatedPicture::Stop() {
    m_exit = true;
    onOwnThread([this] { stopHere(); });
}

void CAnimatedPicture::Unload() {
    m_exit = true;
    // A queued unload must not take a picture loaded after it was asked for.
    const int load = m_loads;
    // If Unload is asked during load 1 and load 2 happens before the queued call runs, 1 no longer
    // equals 2 and the new picture stays.
    onOwnThread([this, load] {
        if (load == m_loads)
            unloadHere();
    });
}

void CAnimatedPicture::showFrame(int index) {
    m_currentFrame = index;
    m_image = m_frames[static_cast<std::size_t>(index)].image;
    update();
}

void CAnimatedPicture::nextFrame() {
    // Returning without starting the timer is what ends the animation.
    if (m_exit || m_frames.size() < 2)
        return;
    showFrame((m_currentFrame + 1) % FrameCount());
    m_timer.start(FrameDelayMs(m_frames[static_cast<std::size_t>(m_currentFrame)].delay));
}

void CAnimatedPicture::stopHere() {
    m_timer.stop();
    m_exit = false;
}

void CAnimatedPicture::unloadHere() {
    m_timer.stop();
    m_frames.clear();
    m_still = QImage();
    m_image = QImage();
    m_imageSize = QSize();
    m_background = Qt::white;
    m_currentFrame = 0;
    m_isGif = false;
    m_ready = false;
    m_exit = false;
    update();
}

void CAnimatedPicture::paintEvent(QPaintEvent*) {
    if (!m_ready)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

}  // namespace controls
