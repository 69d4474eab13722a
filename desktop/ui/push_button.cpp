#include "desktop/ui/push_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) { setAutoDefault(false); }

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (IsEnterKey(*event)) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::mousePressEvent(QMouseEvent* event) {
    // The press gave the focus before it came here; a field that refused
    // to be left has it back.
    if (event->button() == Qt::LeftButton && (focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
        window()->focusWidget() != this) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

bool IsEnterKey(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace ui
