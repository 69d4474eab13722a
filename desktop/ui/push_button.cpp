#include "desktop/ui/push_button.h"

#include <QKeyEvent>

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

bool IsEnterKey(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace ui
