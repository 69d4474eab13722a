/*
 * Judges the typed text of the focused field before an action goes on, and carries out a refusal.
 * CommitFocusedField finds the field and returns its CommitTyped verdict; RefuseTyped restores the
 * focus, selects the text and shows the message, using a shared flag against nested refusals.
 */
#include "desktop/ui/typed_field.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "forms/dialog_results.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"

namespace ui {
namespace {

// A refusal is taking the focus back to its field.
bool refusing = false;

}  // namespace

bool CommitFocusedField(QWidget& within) {
    QWidget* focused = within.window()->focusWidget();
    if (focused == nullptr || (focused != &within && !within.isAncestorOf(focused)))
        return true;
    // An edit list's field is part of its list.
    for (QWidget* widget = focused; widget != nullptr && widget != within.parentWidget();
         widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        // Climbs from the focused widget up to `within` itself, so the innermost TypedField
        // decides. TypedField is no QObject, hence dynamic_cast.
        if (auto* field = dynamic_cast<TypedField*>(widget))
            return field->CommitTyped();
    }
    return true;
}

void RefuseTyped(QWidget& field, const std::string& message) {
    if (refusing)
        return;
    // setFocus sends the focus events before it returns, so a refusal raised by the field losing
    // focus ends at the check above.
    refusing = true;
    field.setFocus(Qt::OtherFocusReason);
    refusing = false;
    if (auto* line = qobject_cast<QLineEdit*>(&field))
        line->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(&field); list != nullptr && list->lineEdit() != nullptr)
        list->lineEdit()->selectAll();
    framework::CurrentPresenter().ShowErrorUtf8(framework::CurrentConfiguration().PROGRAMTITLE, message);
}

bool FocusGoesToCancel() {
    const QWidget* widget = QApplication::focusWidget();
    // The cast gives null when nothing has the focus, so objectName is not reached.
    return qobject_cast<const QAbstractButton*>(widget) != nullptr &&
           widget->objectName() == QStringLiteral("c%1").arg(forms::kIdCancel);
}

}  // namespace ui
