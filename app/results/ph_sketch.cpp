#include "app/results/ph_sketch.h"

#include <QPainter>
#include <QPainterPath>

namespace results {

PhSketch::PhSketch(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("c1633"));
    resize(kSketchWidth, kSketchHeight);
}

void PhSketch::SetPoints(const std::array<QPoint, 11>& points) {
    m_points = points;
    update();
}

void PhSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const int w = width();
    const int h = height();

    // Axes: pressure up, enthalpy across.
    painter.setPen(QPen(Qt::black, 1.5));
    const QPoint origin(14, h - 12);
    painter.drawLine(origin, QPoint(origin.x(), 6));
    painter.drawLine(origin, QPoint(w - 6, origin.y()));
    painter.drawText(QRect(0, 0, 12, 14), Qt::AlignCenter, QStringLiteral("P"));
    painter.drawText(QRect(w - 14, origin.y() - 14, 12, 12), Qt::AlignCenter, QStringLiteral("h"));

    const auto& p = m_points;
    const QPoint p1 = p[0], p1b = p[1], p3 = p[3], p4 = p[4], p6 = p[6];
    const QPoint p7 = p[7], p8 = p[8], p10 = p[10];

    // The saturation dome: liquid side through 4, vapour side through 3 and
    // 8, the top between them.
    const QPointF top((p4.x() + p3.x()) / 2.0, p3.y() - 65.0);
    QPainterPath dome;
    dome.moveTo(origin.x() + 6, origin.y() - 2);
    dome.cubicTo(QPointF(origin.x() + 40, p7.y() + 4), QPointF(p4.x() - 18, p4.y() + 28), p4);
    dome.cubicTo(QPointF(p4.x() + 12, p4.y() - 40), QPointF(top.x() - 26, top.y()), top);
    dome.cubicTo(QPointF(top.x() + 26, top.y()), QPointF(p3.x() + 4, p3.y() - 35), p3);
    dome.cubicTo(QPointF(p3.x() - 2, p3.y() + 25), QPointF(p8.x() + 3, p8.y() - 25), p8);
    dome.lineTo(QPointF(p8.x() - 2, origin.y() - 2));
    painter.setPen(QPen(QColor(0, 0, 160), 1.5));
    painter.drawPath(dome);

    // The cycle: the high-pressure line 1 .. 6, down to 7, the low-pressure
    // line 7 .. 10 and the two compressions from 10.
    painter.setPen(QPen(QColor(200, 0, 0), 2));
    painter.drawLine(p1, p6);
    painter.drawLine(p6, p7);
    painter.drawLine(p7, p10);
    painter.drawLine(p10, p1b);
    painter.drawLine(p10, p1);

    // The numbers of the points, above and to the right of each.
    static const char* const labels[11] = {"1", "1'", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPointSizeF(7.5);
    painter.setFont(font);
    for (std::size_t i = 0; i < p.size(); ++i)
        painter.drawText(QRect(p[i].x() + 3, p[i].y() - 20, 16, 12), Qt::AlignLeft | Qt::AlignBottom,
                         QString::fromLatin1(labels[i]));
}

}  // namespace results
