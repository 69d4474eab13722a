#include "desktop/controls/numeric_edit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <cmath>

#include "desktop/controls/numeric_filter.h"
#include "desktop/ui/qt_text.h"
#include "forms/dialog_results.h"
#include "forms/typed_numbers.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"

namespace controls {
namespace {

void showRefusal(const std::string& message) {
    framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, message);
}

// Cancel drops what was typed: leaving for it judges nothing.
bool isCancelButton(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) != nullptr &&
           widget->objectName() == QStringLiteral("c%1").arg(forms::kIdCancel);
}

}  // namespace

CNumericEdit::CNumericEdit(QWidget* parent) : QLineEdit(parent) {
    // The filter limits typing itself; Qt's own limit would cut programmatic texts.
    connect(this, &QLineEdit::textEdited, this, [this] { OnTextChanged(); });
    // A user's change comes as textEdited before its textChanged: the text
    // kept here is still the one before the change when the filter runs.
    connect(this, &QLineEdit::textChanged, this, [this] { m_before = text(); });
}

void CNumericEdit::SetMode(int mode) {
    if (mode < 5)
        m_mode = mode;
}

void CNumericEdit::SetModeAndText(int mode, const QString& text) {
    m_mode = mode;
    m_defaultText = text;
    setText(text);
}

bool CNumericEdit::HoldsNumber(double shown) const { return std::isfinite(shown); }

void CNumericEdit::OnTextChanged() { judgeChange(m_before); }

void CNumericEdit::TypeAtEnd(QChar c) {
    const QString before = text();
    setText(before + c);
    setCursorPosition(int(text().size()));
    judgeChange(before);
}

void CNumericEdit::judgeChange(const QString& before) {
    const QString current = text();
    int start = cursorPosition();
    int end = start;
    if (hasSelectedText()) {
        start = selectionStart();
        end = selectionEnd();
    }
    // A paste is known from the paste itself (pasteFrom), never from the
    // clipboard at each key.
    const JudgedText judged = JudgeNumericChange(
        before, current, start, end, m_mode, m_maxLength, [this](double shown) { return HoldsNumber(shown); },
        m_pasted);
    if (judged.text != current) {
        setText(judged.text);
        setCursorPosition(judged.caret);
    }
    if (!judged.refusal.empty())
        showRefusal(judged.refusal);
    if (judged.text != before)
        emit userChanged();
}

void CNumericEdit::OnKillFocusText() {
    const QString current = text();
    const QString tidy = TidyNumericText(current, m_mode, m_restoreDefault, m_defaultText);
    if (tidy != current)
        setText(tidy);
}

std::string CNumericEdit::TextRefusal() const {
    const QString current = text();
    if (m_mode == kModeFreeText || current.isEmpty())
        return {};
    const std::string bytes = ui::toCp1252(current);
    const forms::TypedNumber typed = forms::ReadTypedNumber(bytes);
    if (!typed.value)
        return typed.refusal;
    return HoldsNumber(*typed.value) ? std::string() : forms::OutOfRangeMessage(bytes);
}

void CNumericEdit::pasteFrom(const QString& pasted, const std::function<void()>& paste) {
    m_pasted = pasted;
    paste();
    m_pasted.clear();
}

void CNumericEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QGuiApplication::clipboard()->text(), [&] { QLineEdit::keyPressEvent(event); });
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CNumericEdit::mouseReleaseEvent(QMouseEvent* event) {
    // A middle click pastes the selection where the system has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        pasteFrom(QGuiApplication::clipboard()->text(QClipboard::Selection),
                  [&] { QLineEdit::mouseReleaseEvent(event); });
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CNumericEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste pastes as the keys do.
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QStringLiteral("edit-paste"))
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this,
                [this] { pasteFrom(QGuiApplication::clipboard()->text(), [this] { paste(); }); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CNumericEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A context menu of the edit takes the focus only for a moment.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason)
        return;
    OnKillFocusText();
    // A box or another window taking the focus is no leaving; nor is Cancel.
    if (!m_judgeOnLeaving || reason == Qt::ActiveWindowFocusReason || !isVisible() ||
        isCancelButton(QApplication::focusWidget()))
        return;
    const std::string refusal = TextRefusal();
    if (refusal.empty())
        return;
    // The focus comes back first, so that the box gives it back here; the
    // edit it leaves is not judged for that moment (two edits holding
    // refused texts would hand the focus back and forth).
    static bool refusing = false;
    if (refusing)
        return;
    refusing = true;
    setFocus();
    refusing = false;
    showRefusal(refusal);
}

void CNumericEdit::dropEvent(QDropEvent* event) {
    pasteFrom(event->mimeData() != nullptr ? event->mimeData()->text() : QString(),
              [&] { QLineEdit::dropEvent(event); });
}

}  // namespace controls
