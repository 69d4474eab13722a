#include "app/controls/numeric_edit.h"

#include <QFocusEvent>

#include "app/controls/numeric_filter.h"

namespace controls {

CNumericEdit::CNumericEdit(QWidget* parent) : QLineEdit(parent) {
    // The filter limits typing itself; Qt's own limit would cut programmatic texts.
    connect(this, &QLineEdit::textEdited, this, [this] { OnTextChanged(); });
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
    const FilteredText filtered = FilterNumericText(current, start, end, m_mode, m_maxLength);
    if (filtered.text != current) {
        setText(filtered.text);
        setCursorPosition(filtered.caret);
    }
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
