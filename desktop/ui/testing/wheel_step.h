#pragma once

// One step of the mouse wheel over a widget, as the window system delivers
// it to a program.

#include <QApplication>
#include <QRectF>
#include <QWheelEvent>
#include <QWidget>

namespace ui::testing {

// One step towards the user over the middle of `widget`: QApplication first
// gives the focus to a widget that takes it by the wheel, then the widget
// has the event. (A wheel event that a program sends skips the first part,
// which is where a field being left is judged.)
inline void WheelStepOver(QWidget& widget) {
    if ((widget.focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        widget.setFocus(Qt::MouseFocusReason);
    const QPointF centre = QRectF(widget.rect()).center();
    QWheelEvent wheel(centre, widget.mapToGlobal(centre), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

}  // namespace ui::testing
