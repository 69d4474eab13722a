#pragma once

// Writes GIF89a files. Qt reads GIF but cannot write it; the program's own
// pictures (the logos, the start screen, the solver animation) and the test
// pictures of the animated picture are written with this.
//
// Every frame uses the file's one global colour table. A frame is an
// indexed image placed at its offset on the logical screen, with the
// graphic-control data that animations need: delay in hundredths of a
// second (negative: the frame has no graphic control extension), disposal
// method (0-7: 2 restores the background, 3 the previous image) and an
// optional transparent colour index.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>
#include <vector>

namespace controls {

struct GifFrame {
    QImage image;  // Format_Indexed8 over the file's palette
    int left = 0;
    int top = 0;
    int delay = -1;  // hundredths of a second; negative: no graphic control extension
    int disposal = 0;
    int transparentIndex = -1;  // negative: none
};

// The GIF file of the frames on a logical screen of the given size, with
// the palette as global colour table (1 to 256 colours, padded to a power
// of two) and background colour index 0. loop adds the application
// extension that makes viewers repeat the animation for ever.
QByteArray WriteGif(QSize screen, const QList<QRgb>& palette, const std::vector<GifFrame>& frames, bool loop);

// The image drawn in true colour, mapped to the nearest colours of the
// palette (no dithering), for a GifFrame.
QImage ToPaletteImage(const QImage& image, const QList<QRgb>& palette);

}  // namespace controls
