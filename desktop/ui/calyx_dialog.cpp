/*
 * Gives dialogs common handling of F1, Enter and cancelling. Key presses that the focused control
 * leaves arrive in keyPressEvent, which opens help or presses the default button; cancelling ends
 * in reject with the stored result.
 */
#include "desktop/ui/calyx_dialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "desktop/ui/push_button.h"
#include "desktop/ui/seams.h"
#include "desktop/ui/typed_field.h"
#include "framework/help_topic.h"

namespace ui {

CalyxDialog::CalyxDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

int CalyxDialog::runModal() { return runDialog(*this); }

// With a result other than QDialog::Rejected, Qt emits finished() but not rejected().
void CalyxDialog::reject() { done(m_cancelResult); }

QPushButton* CalyxDialog::makeButton(const QString& text, const QString& objectName, QWidget* parent) {
    auto* button = new PushButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

void CalyxDialog::pressDefaultButton() {
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // findChildren also descends into dialogs parented to this one; their buttons have another
        // window().
        if (button->window() != this || !button->isDefault())
            continue;
        // The field that has the focus is judged first, as leaving it would.
        if (button->isVisibleTo(this) && button->isEnabled() && CommitFocusedField(*this))
            button->click();
        // The search ends at the first default button, even when it could not be pressed.
        return;
    }
}

void CalyxDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        const std::string topic = helpTopic();
        if (!topic.empty())
            framework::ShowHelpTopic(topic);
        event->accept();
        return;
    }
    if (IsEnterKey(*event)) {
        // Enter stops here, since QDialog's own handling would click the default button without
        // committing the field.
        pressDefaultButton();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ui
