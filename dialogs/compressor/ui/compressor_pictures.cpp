#include "dialogs/compressor/ui/compressor_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <utility>

#include "dialogs/compressor/short_tube_form.h"

namespace compressor {
using namespace compressor::short_tube_form;

namespace {

const QColor kInk(40, 40, 40);
const QColor kCopper(184, 115, 51);
const QColor kCopperDark(120, 70, 30);
const QColor kBrass(205, 170, 80);
const QColor kBrassDark(140, 110, 40);
const QColor kSolder(150, 150, 155);
const QColor kLiquid(120, 170, 230);
const QColor kTwoPhase(190, 215, 245);
const QColor kDimension(21, 101, 192);

// The drawing's own coordinates, scaled to the picture's size.
constexpr double kWidth = 340;
constexpr double kHeight = 124;

// An arrow head at `tip`, pointing along (dx, dy) (a unit step).
void ArrowHead(QPainter& painter, QPointF tip, double dx, double dy, double size = 6) {
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() - dx * size - dy * size * 0.45, tip.y() - dy * size + dx * size * 0.45);
    head.lineTo(tip.x() - dx * size + dy * size * 0.45, tip.y() - dy * size - dx * size * 0.45);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

void Label(QPainter& painter, QRectF box, const QString& text, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    font.setBold(bold);
    font.setItalic(!bold);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, text);
}

void DrawShortTube(QPainter& painter) {
    const double pipeLeft = 16, pipeRight = 324;
    const double outerTop = 32, outerBottom = 92, wall = 6;
    const double boreTop = outerTop + wall, boreBottom = outerBottom - wall;
    const double centre = (outerTop + outerBottom) / 2;
    const double bodyLeft = 140, bodyRight = 214;
    const double orifice = 6;  // half the orifice diameter

    // The refrigerant: liquid before the orifice, flashing to two phases
    // after it.
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(pipeLeft, boreTop, bodyLeft - pipeLeft, boreBottom - boreTop), kLiquid);
    QLinearGradient flash(bodyRight, 0, pipeRight, 0);
    flash.setColorAt(0, kLiquid);
    flash.setColorAt(0.35, kTwoPhase);
    flash.setColorAt(1, kTwoPhase);
    painter.fillRect(QRectF(bodyRight, boreTop, pipeRight - bodyRight, boreBottom - boreTop), flash);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(kLiquid.darker(115), 0.8));
    const QPointF bubbles[] = {{226, 58}, {238, 68}, {252, 52}, {262, 74}, {276, 60}, {290, 48},
                               {298, 70}, {310, 56}, {246, 78}, {284, 80}, {304, 44}, {270, 44}};
    for (std::size_t i = 0; i < std::size(bubbles); ++i) {
        const double radius = 1.6 + double(i % 3) * 0.9;
        painter.drawEllipse(bubbles[i], radius, radius);
    }

    // The line's copper walls, cut lengthwise.
    QLinearGradient copper(0, outerTop, 0, boreTop);
    copper.setColorAt(0, kCopper.lighter(120));
    copper.setColorAt(1, kCopper);
    painter.setPen(QPen(kCopperDark, 1));
    painter.setBrush(copper);
    painter.drawRect(QRectF(pipeLeft, outerTop, pipeRight - pipeLeft, wall));
    painter.setBrush(kCopper);
    painter.drawRect(QRectF(pipeLeft, boreBottom, pipeRight - pipeLeft, wall));

    // The short tube: a brass body filling the bore, drilled through its
    // axis, held by solder fillets at both faces.
    painter.setPen(QPen(kBrassDark, 1));
    painter.setBrush(kBrass);
    painter.drawRect(QRectF(bodyLeft, boreTop, bodyRight - bodyLeft, centre - orifice - boreTop));
    painter.drawRect(QRectF(bodyLeft, centre + orifice, bodyRight - bodyLeft, boreBottom - centre - orifice));
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(bodyLeft + 0.5, centre - orifice + 0.5, bodyRight - bodyLeft - 1, 2 * orifice - 1),
                     kLiquid);
    painter.setBrush(kSolder);
    for (const double face : {bodyLeft, bodyRight}) {
        const double out = face == bodyLeft ? -5 : 5;
        for (const auto& [edge, into] : {std::pair{boreTop, 5.0}, std::pair{boreBottom, -5.0}}) {
            QPainterPath fillet;
            fillet.moveTo(face, edge);
            fillet.lineTo(face + out, edge);
            fillet.quadTo(face + out * 0.2, edge + into * 0.2, face, edge + into);
            fillet.closeSubpath();
            painter.drawPath(fillet);
        }
    }

    // The axis.
    painter.setPen(QPen(kInk, 0.7, Qt::DashDotLine));
    painter.drawLine(QPointF(pipeLeft - 6, centre), QPointF(pipeRight + 6, centre));

    // The flow, above the line.
    painter.setPen(QPen(kInk, 1.6));
    painter.drawLine(QPointF(44, 20), QPointF(108, 20));
    ArrowHead(painter, {114, 20}, 1, 0, 8);
    Label(painter, QRectF(40, 2, 72, 14), QStringLiteral("Flow"), true);

    // D across the orifice, just after the body, arrows from outside.
    painter.setPen(QPen(kDimension, 0.9));
    const double dimensionX = 226;
    painter.drawLine(QPointF(bodyRight + 1, centre - orifice), QPointF(dimensionX + 5, centre - orifice));
    painter.drawLine(QPointF(bodyRight + 1, centre + orifice), QPointF(dimensionX + 5, centre + orifice));
    painter.drawLine(QPointF(dimensionX, boreTop + 2), QPointF(dimensionX, centre - orifice - 6));
    painter.drawLine(QPointF(dimensionX, boreBottom - 2), QPointF(dimensionX, centre + orifice + 6));
    ArrowHead(painter, {dimensionX, centre - orifice}, 0, 1);
    ArrowHead(painter, {dimensionX, centre + orifice}, 0, -1);
    painter.setPen(kDimension);
    Label(painter, QRectF(dimensionX + 2, boreTop - 1, 14, 14), QStringLiteral("D"), true);

    // L along the body, below the line.
    painter.setPen(QPen(kDimension, 0.9));
    const double dimensionY = 106;
    painter.drawLine(QPointF(bodyLeft, outerBottom + 2), QPointF(bodyLeft, dimensionY + 5));
    painter.drawLine(QPointF(bodyRight, outerBottom + 2), QPointF(bodyRight, dimensionY + 5));
    painter.drawLine(QPointF(bodyLeft + 1, dimensionY), QPointF(bodyRight - 1, dimensionY));
    ArrowHead(painter, {bodyLeft, dimensionY}, -1, 0);
    ArrowHead(painter, {bodyRight, dimensionY}, 1, 0);
    painter.setPen(kDimension);
    Label(painter, QRectF(bodyRight + 4, dimensionY - 7, 14, 14), QStringLiteral("L"), true);
}

// The compressor types, each in a drawing of its own coordinates (200 x 150):
// the shell or casting shaded as a lit cylinder, copper connections, feet.
constexpr double kTypeWidth = 200;
constexpr double kTypeHeight = 150;

const QColor kShell(72, 84, 96);
const QColor kCasting(96, 112, 92);
const QColor kRubber(35, 35, 35);
const QColor kSteel(170, 175, 180);

// A surface lit from the upper left: across x for an upright cylinder,
// across y for a lying one.
QLinearGradient Lit(QRectF box, QColor base, bool upright = true) {
    QLinearGradient shade = upright ? QLinearGradient(box.left(), 0, box.right(), 0)
                                    : QLinearGradient(0, box.top(), 0, box.bottom());
    shade.setColorAt(0, base.darker(115));
    shade.setColorAt(0.28, base.lighter(165));
    shade.setColorAt(0.6, base);
    shade.setColorAt(1, base.darker(165));
    return shade;
}

// A copper tube from `from` to `to` (straight), `thickness` across.
void CopperTube(QPainter& painter, QPointF from, QPointF to, double thickness) {
    painter.setPen(QPen(kCopperDark, thickness + 1.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawLine(from, to);
    painter.setPen(QPen(kCopper, thickness, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawLine(from, to);
    painter.setPen(QPen(kCopper.lighter(150), thickness * 0.3, Qt::SolidLine, Qt::FlatCap));
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const double length = std::max(std::hypot(dx, dy), 1e-9);
    const QPointF shift(-dy / length * thickness * 0.22, dx / length * thickness * 0.22);
    painter.drawLine(from - shift, to - shift);
}

// The open end of a tube, seen end on.
void TubeEnd(QPainter& painter, QPointF centre, double radius) {
    painter.setPen(QPen(kCopperDark, 1));
    painter.setBrush(kCopper.lighter(115));
    painter.drawEllipse(centre, radius, radius * 0.45);
    painter.setBrush(kCopperDark.darker(130));
    painter.drawEllipse(centre, radius * 0.6, radius * 0.27);
}

// A foot with its rubber grommet.
void Foot(QPainter& painter, QRectF plate) {
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(Lit(plate, kSteel, false));
    painter.drawRect(plate);
    painter.setBrush(kRubber);
    painter.drawEllipse(QPointF(plate.center().x(), plate.top()), plate.height() * 0.9, plate.height() * 0.5);
}

// A terminal box: a small cover with its screws.
void TerminalBox(QPainter& painter, QRectF box) {
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(Lit(box, QColor(58, 58, 62)));
    painter.drawRoundedRect(box, 2, 2);
    painter.setBrush(kSteel);
    for (const QPointF corner : {box.topLeft() + QPointF(2.5, 2.5), box.bottomRight() - QPointF(2.5, 2.5)})
        painter.drawEllipse(corner, 1.1, 1.1);
}

// A hermetic reciprocating compressor: a squat welded dome on a base plate,
// suction and discharge stubs and the process tube through its wall.
void DrawReciprocatingHermetic(QPainter& painter) {
    const QRectF shell(38, 28, 124, 92);
    QPainterPath dome;
    dome.addRoundedRect(shell, 46, 36);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Lit(shell, kShell));
    painter.drawPath(dome);
    // The weld between the two shell halves.
    painter.setPen(QPen(kShell.darker(180), 1.6));
    painter.drawLine(QPointF(shell.left() + 1, 80), QPointF(shell.right() - 1, 80));
    painter.setPen(QPen(kShell.lighter(170), 0.6));
    painter.drawLine(QPointF(shell.left() + 2, 78.6), QPointF(shell.right() - 2, 78.6));

    // Suction (the largest), discharge and process tubes.
    CopperTube(painter, {70, 40}, {70, 12}, 7);
    TubeEnd(painter, {70, 12}, 4.3);
    CopperTube(painter, {150, 64}, {184, 64}, 4.5);
    CopperTube(painter, {100, 30}, {100, 16}, 3.5);
    painter.setPen(QPen(kCopperDark, 1));
    painter.setBrush(kCopperDark);
    painter.drawEllipse(QPointF(100, 15), 2.4, 1.6);
    TerminalBox(painter, QRectF(46, 62, 16, 20));

    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Lit(QRectF(26, 118, 148, 8), kSteel, false));
    painter.drawRect(QRectF(26, 118, 148, 8));
    Foot(painter, QRectF(24, 126, 24, 6));
    Foot(painter, QRectF(152, 126, 24, 6));
}

// A semi-hermetic reciprocating compressor: the motor housing with its ribs,
// the crankcase with its bolted cylinder heads, the service valves and the
// oil sight glass.
void DrawReciprocatingSemihermetic(QPainter& painter) {
    const QRectF motor(12, 50, 76, 64);
    const QRectF crankcase(84, 56, 92, 58);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Lit(motor, kCasting, false));
    painter.drawRoundedRect(motor, 10, 10);
    painter.setPen(QPen(kCasting.darker(150), 1.4));
    for (double x = 24; x < 84; x += 9)
        painter.drawLine(QPointF(x, motor.top() + 3), QPointF(x, motor.bottom() - 3));
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Lit(crankcase, kCasting, false));
    painter.drawRoundedRect(crankcase, 6, 6);
    // The flange between motor and crankcase.
    painter.setBrush(Lit(QRectF(82, 46, 8, 72), kCasting.darker(110)));
    painter.drawRect(QRectF(82, 46, 8, 72));

    // Two cylinder heads in a V, each bolted down.
    for (const double centreX : {112.0, 150.0}) {
        QPainterPath head;
        head.addRoundedRect(QRectF(centreX - 16, 30, 32, 28), 4, 4);
        painter.setPen(QPen(kInk, 1));
        painter.setBrush(Lit(QRectF(centreX - 16, 30, 32, 28), kCasting.lighter(110)));
        painter.drawPath(head);
        painter.setPen(QPen(kCasting.darker(150), 1.2));
        for (double y = 36; y < 56; y += 5)
            painter.drawLine(QPointF(centreX - 13, y), QPointF(centreX + 13, y));
        painter.setPen(QPen(kInk, 0.6));
        painter.setBrush(kSteel);
        for (const QPointF bolt : {QPointF(centreX - 12, 33), QPointF(centreX + 12, 33), QPointF(centreX - 12, 55),
                                   QPointF(centreX + 12, 55)})
            painter.drawEllipse(bolt, 1.6, 1.6);
    }

    // The suction valve on the motor end, the discharge valve on the heads.
    CopperTube(painter, {20, 60}, {20, 22}, 7);
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(Lit(QRectF(12, 34, 16, 14), kBrass));
    painter.drawRect(QRectF(12, 34, 16, 14));
    CopperTube(painter, {131, 30}, {131, 10}, 5.5);
    painter.setBrush(Lit(QRectF(124, 16, 14, 11), kBrass));
    painter.drawRect(QRectF(124, 16, 14, 11));

    // The oil sight glass and the terminal box.
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(kSteel);
    painter.drawEllipse(QPointF(150, 98), 7, 7);
    QRadialGradient glass(QPointF(148, 96), 6);
    glass.setColorAt(0, QColor(250, 235, 150));
    glass.setColorAt(1, QColor(200, 150, 40));
    painter.setBrush(glass);
    painter.drawEllipse(QPointF(150, 98), 4.5, 4.5);
    TerminalBox(painter, QRectF(38, 36, 26, 16));

    Foot(painter, QRectF(18, 114, 30, 7));
    Foot(painter, QRectF(140, 114, 30, 7));
}

// A rotary compressor: an upright shell with the suction accumulator beside
// it, joined low on the shell; the discharge tube out of the top.
void DrawRotary(QPainter& painter) {
    const QRectF shell(66, 24, 70, 104);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Lit(shell, kShell));
    painter.drawRoundedRect(shell, 26, 14);
    painter.setPen(QPen(kShell.darker(180), 1.4));
    painter.drawLine(QPointF(shell.left() + 1, 52), QPointF(shell.right() - 1, 52));

    // The accumulator: a smaller bottle held by a strap, its outlet bent
    // into the cylinder low on the shell.
    const QRectF bottle(22, 30, 32, 70);
    CopperTube(painter, {38, 30}, {38, 10}, 5);
    TubeEnd(painter, {38, 10}, 3.2);
    CopperTube(painter, {38, 100}, {38, 112}, 4.5);
    CopperTube(painter, {36, 112}, {70, 112}, 4.5);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Lit(bottle, kShell.lighter(115)));
    painter.drawRoundedRect(bottle, 14, 10);
    painter.setBrush(Lit(QRectF(22, 60, 48, 6), kSteel, false));
    painter.drawRect(QRectF(52, 61, 16, 4));
    painter.drawRect(QRectF(21, 60, 34, 6));

    CopperTube(painter, {101, 26}, {101, 6}, 4.5);
    TerminalBox(painter, QRectF(112, 28, 16, 12));

    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Lit(QRectF(58, 128, 86, 6), kSteel, false));
    painter.drawRect(QRectF(58, 126, 86, 6));
    Foot(painter, QRectF(52, 132, 22, 6));
    Foot(painter, QRectF(128, 132, 22, 6));
}

// A screw compressor: the rotor housing cut open on the twin helical
// rotors, the drive end with its shaft, the suction flange on top at the
// drive end and the discharge flange at the other.
void DrawScrew(QPainter& painter) {
    const QRectF housing(30, 46, 140, 64);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Lit(housing, kCasting, false));
    painter.drawRoundedRect(housing, 10, 10);
    painter.setBrush(Lit(QRectF(164, 40, 14, 76), kCasting.darker(110), false));
    painter.drawRoundedRect(QRectF(164, 40, 14, 76), 3, 3);
    painter.setBrush(Lit(QRectF(22, 42, 12, 72), kCasting.darker(110), false));
    painter.drawRoundedRect(QRectF(22, 42, 12, 72), 3, 3);
    // The drive shaft.
    painter.setBrush(Lit(QRectF(6, 70, 18, 10), kSteel, false));
    painter.drawRect(QRectF(6, 70, 18, 10));

    // The window on the two rotors, male above female, each with its lobes
    // as slanted helices.
    const QRectF window(50, 54, 100, 48);
    painter.setBrush(QColor(40, 44, 40));
    painter.drawRoundedRect(window, 4, 4);
    painter.save();
    painter.setClipRect(window.adjusted(1, 1, -1, -1));
    for (const auto& [top, slant] : {std::pair{56.0, 10.0}, std::pair{79.0, -10.0}}) {
        const QRectF rotor(48, top, 104, 21);
        painter.setPen(QPen(kInk, 0.8));
        painter.setBrush(Lit(rotor, kSteel, false));
        painter.drawRoundedRect(rotor, 8, 8);
        painter.setPen(QPen(kSteel.darker(170), 1.6));
        for (double x = 40; x < 170; x += 11)
            painter.drawLine(QPointF(x, rotor.top() + 1), QPointF(x + slant, rotor.bottom() - 1));
    }
    painter.restore();

    // Suction flange on top at the drive end, discharge flange below at the
    // far end.
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Lit(QRectF(48, 26, 30, 20), kCasting, true));
    painter.drawRect(QRectF(52, 32, 22, 14));
    painter.drawRect(QRectF(46, 26, 34, 7));
    painter.drawRect(QRectF(140, 110, 20, 12));
    painter.drawRect(QRectF(136, 120, 28, 6));
    TerminalBox(painter, QRectF(96, 34, 20, 12));

    Foot(painter, QRectF(34, 110, 26, 7));
    Foot(painter, QRectF(104, 110, 26, 7));
}

// An involute-like spiral about `centre`, from angle 0 to `turns` turns,
// its radius growing by `pitch` per turn, turned by `phase`.
QPainterPath Spiral(QPointF centre, double pitch, double turns, double phase, double squash) {
    QPainterPath path;
    constexpr double kPi = 3.14159265358979323846;
    const int steps = int(turns * 72);
    for (int i = 0; i <= steps; ++i) {
        const double angle = i * 2 * kPi / 72;
        const double radius = 2 + pitch * angle / (2 * kPi);
        const QPointF point(centre.x() + radius * std::cos(angle + phase),
                            centre.y() + radius * std::sin(angle + phase) * squash);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

// A hermetic scroll compressor: a tall welded shell with the discharge stub
// on the dome, the suction stub on its side, and a window on the fixed and
// orbiting scrolls under the dome.
void DrawScrollHermetic(QPainter& painter) {
    const QRectF shell(58, 16, 84, 116);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Lit(shell, kShell));
    painter.drawRoundedRect(shell, 30, 16);
    painter.setPen(QPen(kShell.darker(180), 1.4));
    painter.drawLine(QPointF(shell.left() + 1, 40), QPointF(shell.right() - 1, 40));

    // The scrolls, seen from above as through a cut in the shell: two
    // interleaved spirals, the orbiting one offset from the fixed one.
    const QRectF window(70, 46, 60, 40);
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(QColor(225, 228, 232));
    painter.drawRoundedRect(window, 6, 6);
    painter.save();
    painter.setClipRect(window.adjusted(1, 1, -1, -1));
    const QPointF centre = window.center();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(60, 70, 80), 2.2));
    painter.drawPath(Spiral(centre, 7, 3.2, 0, 0.62));
    painter.setPen(QPen(kCopper.darker(110), 2.2));
    painter.drawPath(Spiral(centre + QPointF(1.6, 1.0), 7, 3.2, 3.14159265358979323846, 0.62));
    painter.restore();

    CopperTube(painter, {100, 18}, {100, 2}, 5);
    CopperTube(painter, {140, 100}, {178, 100}, 7);
    TubeEnd(painter, {178, 100}, 4.3);
    TerminalBox(painter, QRectF(62, 96, 14, 18));

    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Lit(QRectF(50, 128, 100, 6), kSteel, false));
    painter.drawRect(QRectF(50, 128, 100, 6));
    Foot(painter, QRectF(44, 134, 24, 6));
    Foot(painter, QRectF(132, 134, 24, 6));
}

struct Drawing {
    int bitmap;
    double width;
    double height;
    void (*draw)(QPainter&);
};

const Drawing kDrawings[] = {
    {kShortTubeBitmap, kWidth, kHeight, DrawShortTube},
    {167, kTypeWidth, kTypeHeight, DrawReciprocatingHermetic},
    {168, kTypeWidth, kTypeHeight, DrawReciprocatingSemihermetic},
    {169, kTypeWidth, kTypeHeight, DrawRotary},
    {170, kTypeWidth, kTypeHeight, DrawScrew},
    {171, kTypeWidth, kTypeHeight, DrawScrollHermetic},
};

}  // namespace

QImage DrawCompressorBitmap(int bitmap, QSize size) {
    const Drawing* drawing = nullptr;
    for (const Drawing& candidate : kDrawings)
        if (candidate.bitmap == bitmap)
            drawing = &candidate;
    if (drawing == nullptr || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // One scale for both directions, centred, so that the drawing keeps its
    // proportions in any place.
    const double scale = std::min(size.width() / drawing->width, size.height() / drawing->height);
    painter.translate((size.width() - drawing->width * scale) / 2, (size.height() - drawing->height * scale) / 2);
    painter.scale(scale, scale);
    drawing->draw(painter);
    return image;
}

}  // namespace compressor
