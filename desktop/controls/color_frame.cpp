#include "desktop/controls/color_frame.h"

#include <QPainter>
#include <QPen>

namespace controls {

CColorFrame::CColorFrame(QWidget* parent) : QWidget(parent) {
    // The shadow colour of buttons, for both states: a disabled group looks
    // the same.
    m_enabledColor = palette().color(QPalette::Active, QPalette::Dark);
    m_disabledColor = m_enabledColor;
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CColorFrame::paintEvent(QPaintEvent*) {
    const QRect frame = frameRect();
    if (frame.width() < 0 || frame.height() < 0)
        return;
    QPainter painter(this);
    QPen pen(isEnabled() ? m_enabledColor : m_disabledColor, m_lineWidth);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

}  // namespace controls
