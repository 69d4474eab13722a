#include "desktop/controls/numeric_edit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QMimeData>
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
    // What was pasted or dropped, when the change is exactly that.
    QString pasted;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    for (const QString& piece :
         {clipboard->text(QClipboard::Clipboard), clipboard->text(QClipboard::Selection), m_dropped})
        if (pasted.isEmpty() && piece.size() > 1 && ReplacesWith(before, current, piece))
            pasted = piece;
    m_dropped.clear();
    const JudgedText judged = JudgeNumericChange(
        before, current, start, end, m_mode, m_maxLength, [this](double shown) { return HoldsNumber(shown); },
        pasted);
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
    const forms::TypedNumber typed = forms::ReadTypedNumber(ui::toCp1252(current));
    if (!typed.value)
        return typed.refusal;
    return HoldsNumber(*typed.value) ? std::string() : forms::OutOfRangeMessage(ui::toCp1252(current));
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
    // The focus comes back first, so that the box gives it back here.
    setFocus();
    showRefusal(refusal);
}

void CNumericEdit::dropEvent(QDropEvent* event) {
    if (event->mimeData() != nullptr)
        m_dropped = event->mimeData()->text();
    QLineEdit::dropEvent(event);
}

}  // namespace controls
