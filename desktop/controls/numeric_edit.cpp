#include "desktop/controls/numeric_edit.h"

#include <QFocusEvent>

#include "desktop/controls/numeric_filter.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"

namespace controls {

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

void CNumericEdit::OnTextChanged() {
    const QString current = text();
    int start = cursorPosition();
    int end = start;
    if (hasSelectedText()) {
        start = selectionStart();
        end = selectionEnd();
    }
    const JudgedText judged = JudgeNumericChange(m_before, current, start, end, m_mode, m_maxLength);
    if (judged.text != current) {
        setText(judged.text);
        setCursorPosition(judged.caret);
    }
    if (!judged.refusal.empty())
        framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, judged.refusal);
}

void CNumericEdit::OnKillFocusText() {
    const QString current = text();
    const QString tidy = TidyNumericText(current, m_mode, m_restoreDefault, m_defaultText);
    if (tidy != current)
        setText(tidy);
}

void CNumericEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A context menu of the edit takes the focus only for a moment.
    if (event->reason() != Qt::PopupFocusReason)
        OnKillFocusText();
}

}  // namespace controls
