#include "dialogs/compressor/ui/compressor_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "dialogs/compressor/short_tube_form.h"

namespace compressor {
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

}  // namespace

QImage DrawCompressorBitmap(int bitmap, QSize size) {
    if (bitmap != kShortTubeBitmap || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // One scale for both directions, centred, so that the drawing keeps its
    // proportions in any place.
    const double scale = std::min(size.width() / kWidth, size.height() / kHeight);
    painter.translate((size.width() - kWidth * scale) / 2, (size.height() - kHeight * scale) / 2);
    painter.scale(scale, scale);
    DrawShortTube(painter);
    return image;
}

}  // namespace compressor
