// Writes the program's own GIF pictures, drawn here in code:
//   calyx_gif_pictures <res folder> <animation file>
// <res folder>/logo_blancc.gif  the program's logo on white (about boxes)
// <res folder>/vortem.gif       the edition's emblem (edition about box)
// <res folder>/splash.gif       the start screen
// <res folder>/condensador.gif  a condenser: a warm coil giving off heat
// <res folder>/evaporador.gif   an evaporator: a cold coil taking heat in
// <res folder>/Cocurrent.gif    air and refrigerant crossing a coil the same way
// <res folder>/Countercurrent.gif  ... the opposite ways
// <res folder>/Coildimension.gif   a coil's rows, tubes per row and spacings
// <res folder>/dravel.gif       the coil maker's emblem: a plate-fin pack
// <res folder>/MX2logo.gif      the micro-channel family's mark: "MX²" over a
//                               flat tube's ports
// <res folder>/MicroChannel.gif a micro-channel core: flat multi-port tubes
//                               between headers, louvered fins between them
// <res folder>/platescocutr.gif    a plate pack, both fluids the same way
// <res folder>/platescouncutr.gif  ... the opposite ways
// <res folder>/Platestr.gif     a plate with its port centres (HPCD, VPCD), port
//                               diameter (PD) and the plate pitch (PP)
// <animation file>              the solver-progress animation (a fan turning)

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "desktop/controls/gif_writer.h"

namespace {

const QColor kLeafGreen(46, 125, 50);
const QColor kDeepGreen(27, 67, 50);
const QColor kIceBlue(225, 240, 250);
const QColor kCoolBlue(21, 101, 192);
const QColor kWarmRed(198, 40, 40);
const QColor kWarmOrange(239, 108, 0);

// White first (the background index), the calyx greens and blues, the warm
// colours of heat, a grey ramp, ramps from the greens and blues to white for
// gradients and anti-aliased edges, then a coarse colour cube for everything
// else.
QList<QRgb> makePalette() {
    QList<QRgb> palette{qRgb(255, 255, 255), kLeafGreen.rgb(), kDeepGreen.rgb(), kIceBlue.rgb(),
                        kCoolBlue.rgb(),     kWarmRed.rgb(),   kWarmOrange.rgb()};
    for (int i = 0; i < 16; ++i)
        palette.append(qRgb(i * 17, i * 17, i * 17));
    auto ramp = [&palette](const QColor& from, const QColor& to, int steps) {
        for (int i = 1; i < steps; ++i) {
            const double t = double(i) / steps;
            palette.append(qRgb(int(from.red() + (to.red() - from.red()) * t),
                                int(from.green() + (to.green() - from.green()) * t),
                                int(from.blue() + (to.blue() - from.blue()) * t)));
        }
    };
    ramp(kLeafGreen, Qt::white, 12);
    ramp(kDeepGreen, Qt::white, 12);
    ramp(kCoolBlue, Qt::white, 12);
    ramp(kIceBlue, Qt::white, 16);
    ramp(kWarmRed, Qt::white, 8);
    for (int r = 0; r < 5; ++r)
        for (int g = 0; g < 5; ++g)
            for (int b = 0; b < 5; ++b)
                palette.append(qRgb(r * 255 / 4, g * 255 / 4, b * 255 / 4));
    return palette;
}

// Five sepals around a centre: the emblem of the program.
void drawCalyx(QPainter& painter, QPointF centre, double radius) {
    painter.save();
    painter.translate(centre);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        painter.save();
        painter.rotate(i * 72.0 - 90.0);
        QPainterPath sepal;
        sepal.moveTo(0, 0);
        sepal.cubicTo(radius * 0.35, -radius * 0.35, radius * 0.9, -radius * 0.2, radius, 0);
        sepal.cubicTo(radius * 0.9, radius * 0.2, radius * 0.35, radius * 0.35, 0, 0);
        painter.setBrush(i % 2 == 0 ? kLeafGreen : kDeepGreen);
        painter.drawPath(sepal);
        painter.restore();
    }
    painter.setBrush(kCoolBlue);
    painter.drawEllipse(QPointF(0, 0), radius * 0.18, radius * 0.18);
    painter.restore();
}

QImage canvas(QSize size, const QColor& fill) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

QFont font(int pixels, bool bold) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QImage drawLogo() {
    QImage image = canvas({200, 72}, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawCalyx(painter, {36, 36}, 30);
    painter.setPen(kDeepGreen);
    painter.setFont(font(30, true));
    painter.drawText(QRect(74, 6, 124, 38), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Calyx"));
    painter.setPen(kLeafGreen);
    painter.setFont(font(11, false));
    painter.drawText(QRect(76, 44, 124, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("refrigeration cycles"));
    return image;
}

QImage drawEmblem() {
    QImage image = canvas({96, 72}, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(48, 36);
    for (int arm = 0; arm < 3; ++arm) {
        QPainterPath spiral;
        for (int step = 0; step <= 60; ++step) {
            const double a = arm * 2.0 * std::numbers::pi / 3.0 + step * 0.07;
            const double r = 4.0 + step * 0.5;
            const QPointF p(r * std::cos(a), r * std::sin(a));
            if (step == 0)
                spiral.moveTo(p);
            else
                spiral.lineTo(p);
        }
        painter.setPen(QPen(arm == 1 ? kLeafGreen : kCoolBlue, 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(spiral);
    }
    return image;
}

QImage drawSplash() {
    QImage image = canvas({420, 260}, kIceBlue);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, 260);
    band.setColorAt(0, Qt::white);
    band.setColorAt(1, kIceBlue);
    painter.fillRect(image.rect(), band);
    painter.fillRect(QRect(0, 214, 420, 46), kCoolBlue);
    drawCalyx(painter, {96, 112}, 70);
    painter.setPen(kDeepGreen);
    painter.setFont(font(54, true));
    painter.drawText(QRect(180, 60, 230, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Calyx"));
    painter.setPen(kLeafGreen);
    painter.setFont(font(15, false));
    painter.drawText(QRect(182, 130, 236, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Refrigeration cycle simulator"));
    painter.setPen(Qt::white);
    painter.setFont(font(12, false));
    painter.drawText(QRect(12, 214, 396, 46), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Vapour-compression cycles, heat exchangers and refrigerants"));
    return image;
}

// A finned coil, its tube winding across the fins, with three arrows of heat
// leaving it (a condenser) or entering it (an evaporator).
QImage drawCoil(bool condenser) {
    QImage image = canvas({44, 36}, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tube = condenser ? kWarmRed : kCoolBlue;
    const QColor heat = condenser ? kWarmOrange : kCoolBlue;
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    for (int x = 6; x <= 38; x += 4)
        painter.drawLine(x, 14, x, 33);
    QPainterPath winding;
    winding.moveTo(3, 17);
    winding.lineTo(38, 17);
    winding.arcTo(QRectF(35, 17, 6, 6), 90, -180);
    winding.lineTo(6, 23);
    winding.arcTo(QRectF(3, 23, 6, 6), 90, 180);
    winding.lineTo(41, 29);
    painter.setPen(QPen(tube, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(winding);
    painter.setPen(QPen(heat, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int x : {12, 22, 32}) {
        painter.drawLine(x, 3, x, 11);
        const int tip = condenser ? 2 : 11;
        const int back = condenser ? 5 : 8;
        painter.drawLine(x, tip, x - 3, back);
        painter.drawLine(x, tip, x + 3, back);
    }
    return image;
}

void drawArrow(QPainter& painter, QPointF from, QPointF to) {
    painter.drawLine(from, to);
    const double direction = to.x() >= from.x() ? 1.0 : -1.0;
    painter.drawLine(to, to + QPointF(-4 * direction, -3));
    painter.drawLine(to, to + QPointF(-4 * direction, 3));
}

// Three blue arrows left to right, the first at height `top`, either side of
// an exchanger 72 pixels wide, and a red one beneath it the same way or the
// opposite way.
void drawStreams(QPainter& painter, int top, bool counter) {
    painter.setPen(QPen(kCoolBlue, 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int y = top; y <= top + 14; y += 7) {
        drawArrow(painter, {3, double(y)}, {18, double(y)});
        drawArrow(painter, {54, double(y)}, {69, double(y)});
    }
    painter.setPen(QPen(kWarmRed, 2, Qt::SolidLine, Qt::RoundCap));
    if (counter)
        drawArrow(painter, {60, 38}, {12, 38});
    else
        drawArrow(painter, {12, 38}, {60, 38});
}

// Air (blue, left to right) through a coil's rows, and the refrigerant (red)
// along them the same way (co-current) or against it (counter-current).
QImage drawFlow(bool counter) {
    QImage image = canvas({72, 44}, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    painter.setBrush(kIceBlue);
    painter.drawRect(QRectF(22.5, 4.5, 27, 26));
    painter.setBrush(QColor(150, 150, 150));
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            painter.drawEllipse(QPointF(28 + column * 8, 10 + row * 7 + (column % 2) * 3), 2, 2);
    drawStreams(painter, 10, counter);
    return image;
}

// The front of a coil: rows (R) across, tubes per row (N) down, staggered,
// with the longitudinal (L) and transverse (T) spacings marked.
QImage drawCoilDimensions() {
    QImage image = canvas({120, 96}, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    painter.setBrush(kIceBlue);
    painter.drawRect(QRectF(30.5, 6.5, 60, 70));
    painter.setBrush(kCoolBlue);
    painter.setPen(Qt::NoPen);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 4; ++row)
            painter.drawEllipse(QPointF(44 + column * 16, 14 + row * 16 + (column % 2) * 8), 4, 4);
    painter.setPen(QPen(kDeepGreen, 1));
    painter.setFont(font(10, true));
    // T: between two tubes of a row, beside the coil.
    painter.drawLine(QPointF(24, 14), QPointF(24, 30));
    painter.drawLine(QPointF(21, 14), QPointF(27, 14));
    painter.drawLine(QPointF(21, 30), QPointF(27, 30));
    painter.drawText(QRectF(8, 14, 12, 16), Qt::AlignCenter, QStringLiteral("T"));
    // L: between two rows, below the coil.
    painter.drawLine(QPointF(44, 82), QPointF(60, 82));
    painter.drawLine(QPointF(44, 79), QPointF(44, 85));
    painter.drawLine(QPointF(60, 79), QPointF(60, 85));
    painter.drawText(QRectF(44, 83, 16, 12), Qt::AlignCenter, QStringLiteral("L"));
    // N along a row, R across the rows.
    painter.setPen(QPen(kWarmRed, 1));
    painter.drawLine(QPointF(98, 8), QPointF(98, 74));
    painter.drawLine(QPointF(95, 8), QPointF(101, 8));
    painter.drawLine(QPointF(95, 74), QPointF(101, 74));
    painter.drawText(QRectF(102, 34, 16, 14), Qt::AlignCenter, QStringLiteral("N"));
    painter.drawLine(QPointF(68, 82), QPointF(90, 82));
    painter.drawLine(QPointF(68, 79), QPointF(68, 85));
    painter.drawLine(QPointF(90, 79), QPointF(90, 85));
    painter.drawText(QRectF(70, 83, 18, 12), Qt::AlignCenter, QStringLiteral("R"));
    return image;
}

// A pack of plate fins seen at a slant, three round tubes through it, and
// the kind of coil beside it: the emblem of the coils' maker.
QImage drawCoilMaker() {
    QImage image = canvas({200, 72}, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    painter.setBrush(kIceBlue);
    for (int fin = 0; fin < 9; ++fin) {
        const double x = 10.5 + fin * 5;
        painter.drawPolygon(QPolygonF({QPointF(x, 18), QPointF(x + 14, 6), QPointF(x + 14, 54), QPointF(x, 66)}));
    }
    painter.setPen(QPen(kWarmOrange, 1));
    painter.setBrush(kWarmOrange.lighter(130));
    for (int tube = 0; tube < 3; ++tube) {
        const double y = 22 + tube * 14;
        painter.drawRect(QRectF(4, y - 3, 62, 6));
        painter.drawEllipse(QPointF(66, y), 3.5, 3.5);
    }
    painter.setPen(kDeepGreen);
    painter.setFont(font(15, true));
    painter.drawText(QRect(82, 10, 116, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Round tube"));
    painter.setPen(kCoolBlue);
    painter.drawText(QRect(82, 36, 116, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Plate fin"));
    return image;
}

// A flat tube in section with its row of ports, evenly spaced.
void drawFlatTubeSection(QPainter& painter, const QRectF& tube, int ports) {
    painter.setPen(QPen(kDeepGreen, 1.2));
    painter.setBrush(kIceBlue);
    const double radius = tube.height() / 2;
    painter.drawRoundedRect(tube, radius, radius);
    painter.setBrush(Qt::white);
    const double pitch = (tube.width() - 2 * radius) / ports;
    for (int port = 0; port < ports; ++port)
        painter.drawRect(
            QRectF(tube.left() + radius + (port + 0.17) * pitch, tube.top() + 3, pitch * 0.66, tube.height() - 6));
}

// The front of a micro-channel core (two upright headers, flat tubes
// between them, louvered fins folded between the tubes) and, beside it, one
// flat tube in section with its row of ports.
QImage drawMicroChannelCore() {
    QImage image = canvas({200, 72}, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double left = 4, right = 104, headerWidth = 9;
    const double tubeTops[] = {7, 23, 39, 55};
    constexpr double kTubeHeight = 5;
    // Fins: a zigzag between neighbouring tubes, a louver slit on each fold.
    for (int gap = 0; gap + 1 < 4; ++gap) {
        const double top = tubeTops[gap] + kTubeHeight, bottom = tubeTops[gap + 1];
        QPainterPath fold;
        fold.moveTo(left + headerWidth, top);
        bool down = true;
        for (double x = left + headerWidth + 3; x <= right - headerWidth; x += 3) {
            fold.lineTo(x, down ? bottom : top);
            down = !down;
        }
        painter.setPen(QPen(QColor(150, 150, 150), 0.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(fold);
        painter.setPen(QPen(kCoolBlue, 0.8));
        for (double x = left + headerWidth + 4.5; x < right - headerWidth; x += 6)
            painter.drawLine(QPointF(x - 1, top + 4), QPointF(x + 1, bottom - 4));
    }
    // Flat tubes from header to header.
    painter.setPen(QPen(QColor(110, 110, 110), 1));
    painter.setBrush(kIceBlue);
    for (const double top : tubeTops)
        painter.drawRect(QRectF(left + headerWidth - 1, top, right - left - 2 * headerWidth + 2, kTubeHeight));
    // Headers with their rounded caps.
    painter.setBrush(QColor(200, 206, 212));
    for (const double x : {left, right - headerWidth})
        painter.drawRoundedRect(QRectF(x + 0.5, 2.5, headerWidth, 66), 4, 4);
    // One tube in section, enlarged.
    drawFlatTubeSection(painter, QRectF(114.5, 40.5, 80, 14), 8);
    painter.setPen(kDeepGreen);
    painter.setFont(font(11, true));
    painter.drawText(QRect(110, 6, 88, 16), Qt::AlignCenter, QStringLiteral("Micro-channel"));
    painter.setPen(kCoolBlue);
    painter.setFont(font(10, false));
    painter.drawText(QRect(110, 22, 88, 14), Qt::AlignCenter, QStringLiteral("multi-port tube"));
    return image;
}

// A fan of four blades turned by a quarter of its symmetry per frame.
QImage drawFan(int frame, int frames) {
    QImage image = canvas({48, 48}, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kDeepGreen, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(24, 24), 21, 21);
    painter.translate(24, 24);
    painter.rotate(frame * 90.0 / frames);
    painter.setPen(Qt::NoPen);
    for (int blade = 0; blade < 4; ++blade) {
        painter.setBrush(blade % 2 == 0 ? kCoolBlue : kLeafGreen);
        painter.drawEllipse(QRectF(3, -5, 16, 10));
        painter.rotate(90);
    }
    painter.setBrush(kDeepGreen);
    painter.drawEllipse(QPointF(0, 0), 3.5, 3.5);
    return image;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeStill(const QString& path, const QImage& image, const QList<QRgb>& palette) {
    controls::GifFrame frame;
    frame.image = controls::ToPaletteImage(image, palette);
    return writeFile(path, controls::WriteGif(image.size(), palette, {frame}, false));
}

}  // namespace

QImage drawMicroChannelMark() {
    QImage image = canvas({150, 60}, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kCoolBlue);
    painter.setFont(font(26, true));
    painter.drawText(QRect(0, 0, 150, 34), Qt::AlignCenter, QString::fromUtf8("MX\u00B2"));
    drawFlatTubeSection(painter, QRectF(14, 38, 122, 14), 10);
    return image;
}

// The secondary fluid (blue) through a pack of plates seen edge-on, and the
// refrigerant (red) along it the same way (co-current) or against it
// (counter-current).
QImage drawPlateFlow(bool counter) {
    QImage image = canvas({72, 44}, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    painter.setBrush(kIceBlue);
    painter.drawRect(QRectF(22.5, 4.5, 27, 28));
    painter.setPen(QPen(QColor(110, 110, 110), 1.5));
    for (int plate = 0; plate < 6; ++plate) {
        const double x = 25.5 + plate * 4.4;
        painter.drawLine(QPointF(x, 6), QPointF(x, 31));
    }
    drawStreams(painter, 11, counter);
    return image;
}

// A marked dimension from `from` to `to` with its name beside the middle.
void drawDimension(QPainter& painter, QPointF from, QPointF to, const QString& name, QRectF where) {
    painter.drawLine(from, to);
    const bool across = std::abs(to.y() - from.y()) < 0.5;
    const QPointF tick = across ? QPointF(0, 3) : QPointF(3, 0);
    painter.drawLine(from - tick, from + tick);
    painter.drawLine(to - tick, to + tick);
    painter.drawText(where, Qt::AlignCenter, name);
}

// A gasketed plate with its four ports and a chevron pattern: the port
// centres' horizontal (HPCD) and vertical (VPCD) distances and the port
// diameter (PD); beside it three plates edge-on with their pitch (PP).
QImage drawPlate() {
    QImage image = canvas({96, 104}, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(10.5, 17.5, 44, 74);
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setBrush(kIceBlue);
    painter.drawRoundedRect(plate, 5, 5);
    painter.setPen(QPen(QColor(160, 170, 185), 1));
    for (double y = 34; y <= 72; y += 6) {
        painter.drawLine(QPointF(16, y + 4), QPointF(32.5, y));
        painter.drawLine(QPointF(32.5, y), QPointF(49, y + 4));
    }
    const QPointF ports[] = {{20, 27}, {45, 27}, {20, 82}, {45, 82}};
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setBrush(Qt::white);
    for (const QPointF& port : ports)
        painter.drawEllipse(port, 5, 5);
    painter.setFont(font(9, true));
    painter.setPen(QPen(kWarmRed, 1));
    drawDimension(painter, {20, 13}, {45, 13}, QStringLiteral("HPCD"), QRectF(14, 1, 38, 10));
    painter.setPen(QPen(kDeepGreen, 1));
    drawDimension(painter, {60, 27}, {60, 82}, QStringLiteral("VPCD"), QRectF(62, 48, 30, 12));
    painter.setPen(QPen(kCoolBlue, 1));
    drawDimension(painter, {15, 97}, {25, 97}, QStringLiteral("PD"), QRectF(26, 92, 16, 10));
    painter.setPen(QPen(QColor(110, 110, 110), 1.5));
    for (int edge = 0; edge < 3; ++edge)
        painter.drawLine(QPointF(72 + edge * 7, 66), QPointF(72 + edge * 7, 88));
    painter.setPen(QPen(kWarmRed, 1));
    drawDimension(painter, {72, 93}, {79, 93}, QStringLiteral("PP"), QRectF(78, 88, 18, 12));
    return image;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: calyx_gif_pictures <res folder> <animation file>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);  // fonts for the texts
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const QList<QRgb> palette = makePalette();
    bool ok = writeStill(folder + QStringLiteral("/logo_blancc.gif"), drawLogo(), palette);
    ok = writeStill(folder + QStringLiteral("/vortem.gif"), drawEmblem(), palette) && ok;
    ok = writeStill(folder + QStringLiteral("/splash.gif"), drawSplash(), palette) && ok;
    ok = writeStill(folder + QStringLiteral("/condensador.gif"), drawCoil(true), palette) && ok;
    ok = writeStill(folder + QStringLiteral("/evaporador.gif"), drawCoil(false), palette) && ok;
    ok = writeStill(folder + QStringLiteral("/Cocurrent.gif"), drawFlow(false), palette) && ok;
    ok = writeStill(folder + QStringLiteral("/Countercurrent.gif"), drawFlow(true), palette) && ok;
    ok = writeStill(folder + QStringLiteral("/Coildimension.gif"), drawCoilDimensions(), palette) && ok;
    ok = writeStill(folder + QStringLiteral("/dravel.gif"), drawCoilMaker(), palette) && ok;
    ok = writeStill(folder + QStringLiteral("/MX2logo.gif"), drawMicroChannelMark(), palette) && ok;
    ok = writeStill(folder + QStringLiteral("/MicroChannel.gif"), drawMicroChannelCore(), palette) && ok;
    ok = writeStill(folder + QStringLiteral("/platescocutr.gif"), drawPlateFlow(false), palette) && ok;
    ok = writeStill(folder + QStringLiteral("/platescouncutr.gif"), drawPlateFlow(true), palette) && ok;
    ok = writeStill(folder + QStringLiteral("/Platestr.gif"), drawPlate(), palette) && ok;
    constexpr int kFrames = 8;
    std::vector<controls::GifFrame> frames;
    for (int i = 0; i < kFrames; ++i) {
        controls::GifFrame frame;
        frame.image = controls::ToPaletteImage(drawFan(i, kFrames), palette);
        frame.delay = 10;
        frame.disposal = 1;
        frames.push_back(frame);
    }
    ok = writeFile(QString::fromLocal8Bit(argv[2]), controls::WriteGif({48, 48}, palette, frames, true)) && ok;
    return ok ? 0 : 1;
}
