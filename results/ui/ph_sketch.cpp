#include "results/ui/ph_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace results {

namespace {

const char* const kLabels[11] = {"1", "1'", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// The radio buttons drawn over the points, and the room kept around lines.
constexpr double kButtonRadius = 7.0;
constexpr double kClearance = 1.5;

// The segments of the cycle: the high-pressure line 1 .. 6, down to 7, the
// low-pressure line 7 .. 10 and the two compressions from 10.
std::array<std::array<QPoint, 2>, 5> cycleLines(const std::array<QPoint, 11>& p) {
    return {{{p[0], p[6]}, {p[6], p[7]}, {p[7], p[10]}, {p[10], p[1]}, {p[10], p[0]}}};
}

}  // namespace

PhSketch::PhSketch(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("c1633"));
    resize(kSketchWidth, kSketchHeight);
}

void PhSketch::SetPoints(const std::array<QPoint, 11>& points) {
    m_points = points;
    update();
}

QPoint PhSketch::origin() const { return {14, height() - 12}; }

// The saturation dome: liquid side through 4, vapour side through 3 and 8,
// the top between them.
QPainterPath PhSketch::domePath() const {
    const auto& p = m_points;
    const QPoint o = origin();
    const QPoint p3 = p[3], p4 = p[4], p7 = p[7], p8 = p[8];
    const QPointF top((p4.x() + p3.x()) / 2.0, p3.y() - 65.0);
    QPainterPath dome;
    dome.moveTo(o.x() + 6, o.y() - 2);
    dome.cubicTo(QPointF(o.x() + 40, p7.y() + 4), QPointF(p4.x() - 18, p4.y() + 28), p4);
    dome.cubicTo(QPointF(p4.x() + 12, p4.y() - 40), QPointF(top.x() - 26, top.y()), top);
    dome.cubicTo(QPointF(top.x() + 26, top.y()), QPointF(p3.x() + 4, p3.y() - 35), p3);
    dome.cubicTo(QPointF(p3.x() - 2, p3.y() + 25), QPointF(p8.x() + 3, p8.y() - 25), p8);
    dome.lineTo(QPointF(p8.x() - 2, o.y() - 2));
    return dome;
}

QFont PhSketch::labelFont() const {
    QFont small = font();
    small.setPointSizeF(7.5);
    return small;
}

std::array<QRect, 11> PhSketch::LabelRects() const {
    // Everything a number must not touch, as an area: the lines widened by
    // their pen and some room, the axes and the buttons.
    QPainterPathStroker stroker;
    stroker.setWidth(2.0 + 2 * kClearance);
    QPainterPath lines = domePath();
    const QPoint o = origin();
    lines.moveTo(o);
    lines.lineTo(o.x(), 6);
    lines.moveTo(o);
    lines.lineTo(width() - 6, o.y());
    for (const auto& segment : cycleLines(m_points)) {
        lines.moveTo(segment[0]);
        lines.lineTo(segment[1]);
    }
    QPainterPath taken = stroker.createStroke(lines);
    for (const QPoint& point : m_points)
        taken.addEllipse(QPointF(point), kButtonRadius, kButtonRadius);
    taken.setFillRule(Qt::WindingFill);

    const QFontMetrics metrics(labelFont());
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    std::array<QRect, 11> placed{};
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const QPoint c = m_points[i];
        const QSize size(metrics.horizontalAdvance(QString::fromLatin1(kLabels[i])), metrics.ascent());
        const auto clear = [&](const QRect& candidate) {
            if (!inside.contains(candidate) || taken.intersects(QRectF(candidate)))
                return false;
            for (std::size_t k = 0; k < i; ++k)
                if (placed[k].adjusted(-1, -1, 1, 1).intersects(candidate))
                    return false;
            return true;
        };
        // Above and to the right first; then the other corners and sides,
        // a little farther out when none is free.
        placed[i] = QRect(QPoint(c.x() + 5, c.y() - 5 - size.height()), size);
        bool found = false;
        for (int gap = 5; gap <= 11 && !found; gap += 3) {
            const int side = gap + 4;  // beside the button rather than at its corner
            const QPoint corners[] = {
                {c.x() + gap, c.y() - gap - size.height()},
                {c.x() - gap - size.width(), c.y() - gap - size.height()},
                {c.x() + side, c.y() - size.height() / 2},
                {c.x() - side - size.width(), c.y() - size.height() / 2},
                {c.x() - size.width() / 2, c.y() - side - size.height()},
                {c.x() + gap, c.y() + gap},
                {c.x() - gap - size.width(), c.y() + gap},
            };
            for (const QPoint& corner : corners)
                if (clear(QRect(corner, size))) {
                    placed[i] = QRect(corner, size);
                    found = true;
                    break;
                }
        }
    }
    return placed;
}

void PhSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const int w = width();

    // Axes: pressure up, enthalpy across.
    painter.setPen(QPen(Qt::black, 1.5));
    const QPoint o = origin();
    painter.drawLine(o, QPoint(o.x(), 6));
    painter.drawLine(o, QPoint(w - 6, o.y()));
    painter.drawText(QRect(0, 0, 12, 14), Qt::AlignCenter, QStringLiteral("P"));
    painter.drawText(QRect(w - 14, o.y() - 14, 12, 12), Qt::AlignCenter, QStringLiteral("h"));

    painter.setPen(QPen(QColor(0, 0, 160), 1.5));
    painter.drawPath(domePath());

    painter.setPen(QPen(QColor(200, 0, 0), 2));
    for (const auto& segment : cycleLines(m_points))
        painter.drawLine(segment[0], segment[1]);

    // The numbers of the points, their baselines at the bottom of their
    // places.
    painter.setPen(Qt::black);
    painter.setFont(labelFont());
    const std::array<QRect, 11> places = LabelRects();
    for (std::size_t i = 0; i < places.size(); ++i)
        painter.drawText(places[i].bottomLeft() + QPoint(0, 1), QString::fromLatin1(kLabels[i]));
}

}  // namespace results
