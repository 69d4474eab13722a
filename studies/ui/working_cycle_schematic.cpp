/*
 * Paints the pieces of the circuit diagram in code, one pixmap for each drawing control of the
 * form. DrawWorkingCycleBitmap finds the form row for a bitmap number, maps the painter onto the
 * rectangle of that row's placeholder and lets Draw choose the piece by its number. Draw builds
 * the piece from lines, coils, exchanger bodies and arrows in coordinates common to the whole
 * form, so neighbouring pieces share end points such as (285, 88). The refrigerant icon has its
 * own 16 by 16 grid and bypasses this path. Nothing is kept between calls.
 */
#include "studies/ui/working_cycle_schematic.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "forms/form.h"
#include "studies/working_cycle_form.h"

namespace studies {
using namespace studies::working_cycle_form;

namespace {

// The hot colour marks the condenser and the discharge side, the cold one the evaporator and the
// suction side.
const QColor kLine(40, 40, 40);
const QColor kHot(200, 60, 40);
const QColor kCold(40, 90, 190);
const QColor kPipe(120, 130, 140);

// The rectangle of a control of the form, in dialog units.
QRectF PlaceOf(int id) {
    // An id that the form does not have gives an empty rectangle.
    const forms::FormControl* row = forms::FindControl(kWorkingCycleForm, id);
    return row == nullptr ? QRectF() : QRectF(row->place.x, row->place.y, row->place.width, row->place.height);
}

void Arrow(QPainter& painter, QPointF from, QPointF to, const QColor& color) {
    painter.setPen(QPen(color, 1.2));
    painter.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // Without a length there is no direction, and the division below would be by zero, so no head
    // is drawn.
    if (length <= 0)
        return;
    // u points along the arrow and n across it. From (0, 0) to (10, 0) they are (1, 0) and (0, 1),
    // and the head has its tip at (10, 0) and its base corners at (7, 1.6) and (7, -1.6).
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF({to, to - 3 * u + 1.6 * n, to - 3 * u - 1.6 * n}));
    painter.setBrush(Qt::NoBrush);
}

// A refrigerant line (or, with pipes, an insulated pipe) through the points.
void Line(QPainter& painter, const QPolygonF& points, bool pipe) {
    if (pipe) {
        // The wide stroke goes first, so that the thin line lies on top and leaves 1.1 units of
        // pipe on either side. Flat caps end exactly at the last point, where the next piece
        // begins.
        painter.setPen(QPen(kPipe, 3.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPolyline(points);
    }
    painter.setPen(QPen(kLine, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(points);
}

// A heat exchanger's coil between x0 and x1 around y.
void Coil(QPainter& painter, double x0, double x1, double y, const QColor& color) {
    QPainterPath path(QPointF(x0, y));
    const int turns = 6;
    // Between 334 and 383 a step is 49 / 6, about 8.17. The control points lie 7 above and below y
    // in turn, and since a quadratic curve reaches half that height, each wave is 3.5 high.
    const double step = (x1 - x0) / turns;
    for (int i = 0; i < turns; ++i)
        path.quadTo(x0 + (i + 0.5) * step, y + ((i % 2) == 0 ? -7 : 7), x0 + (i + 1) * step, y);
    painter.setPen(QPen(color, 1.3));
    painter.drawPath(path);
}

// The body of an exchanger: finned for air, a shell with the secondary
// fluid's stubs otherwise.
void Exchanger(QPainter& painter, const QRectF& body, bool air, const QColor& color, bool condenser) {
    painter.setPen(QPen(kLine, 1.0));
    painter.setBrush(QColor(250, 250, 250));
    if (air) {
        painter.drawRect(body);
        painter.setPen(QPen(QColor(150, 150, 150), 0.6));
        for (double x = body.left() + 3; x < body.right(); x += 3)
            painter.drawLine(QPointF(x, body.top()), QPointF(x, body.bottom()));
        // The air crosses the coil.
        const double x = body.center().x();
        // Air leaves a condenser at the top and an evaporator at the bottom. For a condenser body
        // from 49 to 71 the grey arrows enter from 79 to 72 and the coloured ones leave from 48 to
        // 39.
        const double outside = condenser ? body.top() - 10 : body.bottom() + 10;
        const double inside = condenser ? body.top() - 1 : body.bottom() + 1;
        for (double dx : {-18.0, 0.0, 18.0})
            Arrow(painter, QPointF(x + dx, condenser ? body.bottom() + 8 : body.top() - 8),
                  QPointF(x + dx, condenser ? body.bottom() + 1 : body.top() - 1), QColor(100, 100, 100));
        for (double dx : {-18.0, 0.0, 18.0})
            Arrow(painter, QPointF(x + dx, inside), QPointF(x + dx, outside), color);
    } else {
        painter.drawRoundedRect(body, 6, 6);
        // Both stubs are on the side that faces the inside of the circuit, below a condenser and
        // above an evaporator, with the inlet on the left and the outlet on the right.
        const double y0 = condenser ? body.bottom() : body.top();
        const double y1 = condenser ? body.bottom() + 8 : body.top() - 8;
        Arrow(painter, QPointF(body.left() + 12, y1), QPointF(body.left() + 12, y0), QColor(100, 100, 100));
        Arrow(painter, QPointF(body.right() - 12, y0), QPointF(body.right() - 12, y1), color);
    }
    painter.setBrush(Qt::NoBrush);
    // Drawn last, because the filled body would cover it.
    Coil(painter, body.left() + 4, body.right() - 4, body.center().y(), color);
}

// Where the circuit runs, in the form's dialog units.
constexpr double kTopY = 60;     // condenser's refrigerant line
constexpr double kBottomY = 207; // evaporator's refrigerant line
constexpr double kLeftX = 285;   // liquid line and valve
constexpr double kRightX = 438;  // compressor
constexpr double kCompressorY = 120;

// The end points are shared between the cases: 88 and 153 on the right, 88 and 175 on the left,
// 317 and 400 along the top and bottom. Moving one means moving it in the neighbouring piece too.
void Draw(QPainter& painter, int bitmap) {
    switch (bitmap) {
        case 181:  // background, with the loop the components will close, faint
            painter.fillRect(PlaceOf(1619), QColor(246, 248, 250));
            painter.setPen(QPen(QColor(190, 196, 204), 1.0, Qt::DashLine));
            painter.drawRect(QRectF(QPointF(kLeftX, kTopY), QPointF(kRightX, kBottomY)));
            break;
        case 215: {  // compressor
            // The circle has a radius of 16 around y = 120, so the two lines stop at its edge, at
            // 104 and 136.
            Line(painter, QPolygonF({QPointF(kRightX, 88), QPointF(kRightX, kCompressorY - 16)}), false);
            Line(painter, QPolygonF({QPointF(kRightX, kCompressorY + 16), QPointF(kRightX, 153)}), false);
            painter.setPen(QPen(kLine, 1.2));
            painter.setBrush(QColor(235, 235, 235));
            painter.drawEllipse(QPointF(kRightX, kCompressorY), 16, 16);
            painter.setBrush(QColor(90, 90, 90));
            painter.drawPolygon(QPolygonF({QPointF(kRightX - 9, kCompressorY + 8),
                                           QPointF(kRightX + 9, kCompressorY + 8),
                                           QPointF(kRightX, kCompressorY - 10)}));
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case 214: {  // expansion valve
            Line(painter, QPolygonF({QPointF(kLeftX, 175), QPointF(kLeftX, kBottomY), QPointF(317, kBottomY)}),
                 false);
            painter.setPen(QPen(kLine, 1.2));
            painter.setBrush(QColor(255, 255, 255));
            const QPointF c(kLeftX, 192);
            // The outline passes through c twice, which gives two triangles meeting at their tips.
            painter.drawPolygon(QPolygonF({c + QPointF(-6, -7), c + QPointF(6, -7), c, c + QPointF(-6, 7),
                                           c + QPointF(6, 7), c}));
            painter.setBrush(Qt::NoBrush);
            painter.drawLine(c, c + QPointF(10, 0));
            painter.drawRect(QRectF(c + QPointF(10, -3), QSizeF(5, 6)));
            break;
        }
        case 207:  // evaporator, liquid secondary fluid
        case 216:  // evaporator, air
            // The line runs the full width, and the filled body then hides its middle from 330 to
            // 387, leaving a stub of 13 units at each end.
            Line(painter, QPolygonF({QPointF(317, kBottomY), QPointF(400, kBottomY)}), false);
            Exchanger(painter, QRectF(330, kBottomY - 11, 57, 22), bitmap == 216, kCold, false);
            break;
        case 217:  // condenser, liquid secondary fluid
        case 208:  // condenser, air
            Line(painter, QPolygonF({QPointF(317, kTopY), QPointF(400, kTopY)}), false);
            Exchanger(painter, QRectF(330, kTopY - 11, 57, 22), bitmap == 208, kHot, true);
            break;
        case 209: {  // the whole circuit: the direction of flow
            const QRectF ring(340, 105, 37, 37);
            painter.setPen(QPen(QColor(90, 90, 90), 1.0));
            // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock. The
            // arc runs from 100 to 400 degrees, which is 40, and leaves a gap at the upper right,
            // where the arrow below points left in the same sense.
            painter.drawArc(ring, 100 * 16, 300 * 16);
            Arrow(painter, QPointF(ring.center().x() + 2, ring.top()), QPointF(ring.center().x() - 3, ring.top()),
                  QColor(90, 90, 90));
            QFont font = painter.font();
            font.setPointSizeF(5.5);
            painter.setFont(font);
            painter.drawText(ring, Qt::AlignCenter, QStringLiteral("R"));
            break;
        }
        case 212:  // condenser outlet to the liquid line, upper left
            Line(painter, QPolygonF({QPointF(317, kTopY), QPointF(kLeftX, kTopY), QPointF(kLeftX, 88)}), true);
            break;
        case 211:  // liquid line, left
            Line(painter, QPolygonF({QPointF(kLeftX, 88), QPointF(kLeftX, 175)}), true);
            break;
        case 213:  // discharge line, upper right
            Line(painter, QPolygonF({QPointF(kRightX, 88), QPointF(kRightX, kTopY), QPointF(400, kTopY)}), true);
            // Points left, from 430 to 412, towards the condenser.
            Arrow(painter, QPointF(kRightX - 8, kTopY - 6), QPointF(kRightX - 26, kTopY - 6), kHot);
            break;
        case 210:  // suction line, lower right
            Line(painter, QPolygonF({QPointF(400, kBottomY), QPointF(kRightX, kBottomY), QPointF(kRightX, 153)}),
                 true);
            // Points up, from 199 to 181, towards the compressor.
            Arrow(painter, QPointF(kRightX + 6, kBottomY - 8), QPointF(kRightX + 6, kBottomY - 26), kCold);
            break;
        default:
            break;
    }
}

QPixmap RefrigerantIcon(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes below are given on a 16 by 16 grid, which Qt stretches to whatever size was asked
    // for.
    painter.setWindow(0, 0, 16, 16);
    QPainterPath drop(QPointF(8, 1));
    drop.cubicTo(QPointF(11, 6), QPointF(14, 8.5), QPointF(14, 10.5));
    drop.cubicTo(QPointF(14, 14), QPointF(11, 15.5), QPointF(8, 15.5));
    drop.cubicTo(QPointF(5, 15.5), QPointF(2, 14), QPointF(2, 10.5));
    drop.cubicTo(QPointF(2, 8.5), QPointF(5, 6), QPointF(8, 1));
    painter.setPen(QPen(QColor(20, 60, 140), 0.8));
    painter.setBrush(QColor(90, 150, 230));
    painter.drawPath(drop);
    painter.setPen(QPen(QColor(230, 240, 255), 1.0));
    // A quarter circle from the left side to the bottom, the highlight on the drop.
    painter.drawArc(QRectF(4.5, 9, 5, 5), 180 * 16, 90 * 16);
    return pixmap;
}

}  // namespace

QPixmap DrawWorkingCycleBitmap(int bitmap, QSize size) {
    if (bitmap == kRefrigerantIcon)
        return RefrigerantIcon(size);
    // An empty size becomes one pixel, so that the painter always has a valid pixmap to work on.
    QPixmap pixmap(size.isEmpty() ? QSize(1, 1) : size);
    pixmap.fill(Qt::transparent);
    const forms::FormControl* piece = nullptr;
    for (const forms::FormControl& row : kWorkingCycleForm.controls)
        if (row.kind == forms::Kind::Drawing && row.bitmap == bitmap)
            piece = &row;
    // A number that no drawing row carries gives a fully transparent pixmap.
    if (piece == nullptr)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Each piece is drawn in the form's dialog units over its placeholder's
    // rectangle, so that the pieces meet where the placeholders do.
    const QRectF place = PlaceOf(piece->placeholder);
    // The window maps the placeholder's rectangle, rounded to whole units, onto the full pixmap,
    // so the drawing scales with the size. The clip cuts off whatever reaches beyond the
    // rectangle.
    painter.setWindow(place.toRect());
    painter.setClipRect(place);
    Draw(painter, bitmap);
    return pixmap;
}

}  // namespace studies
