#include "desktop/ui/push_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>

#include "desktop/ui/typed_field.h"

namespace ui {

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) { setAutoDefault(false); }

bool PushButton::event(QEvent* event) {
    // An ambiguous letter only gives the button the focus: leaving the
    // field judges it then.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous() && isEnabled() &&
        !CommitFocusedField(*window())) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (IsEnterKey(*event)) {
        if (CommitFocusedField(*window()))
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
