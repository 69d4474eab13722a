#pragma once

// A single-line edit for numbers: filters what the user types, pastes or
// drops by its number mode (numeric_filter.h), limits the typed length and
// tidies the text when it loses the focus. Texts the program sets are shown
// whole and unfiltered; dialogs that react to changes listen to textChanged,
// which programmatic texts raise too.

#include <QLineEdit>
#include <QString>

namespace controls {

class CNumericEdit : public QLineEdit {
    Q_OBJECT
public:
    // Mode 3, default text "0", maximum length 8, restore default on.
    explicit CNumericEdit(QWidget* parent = nullptr);

    int mode() const { return m_mode; }
    // Modes 0-4; a value of 5 or more is ignored.
    void SetMode(int mode);
    // Sets the mode (unchecked) and the default text, and shows the text.
    virtual void SetModeAndText(int mode, const QString& text);

    QString defaultText() const { return m_defaultText; }
    void setDefaultText(const QString& text) { m_defaultText = text; }
    int maximumTextLength() const { return m_maxLength; }
    void setMaximumTextLength(int length) { m_maxLength = length; }
    bool restoreDefault() const { return m_restoreDefault; }
    void setRestoreDefault(bool on) { m_restoreDefault = on; }

    // The filter of a user edit (connected to textEdited): the keystroke
    // filter, then the change judged whole (JudgeNumericChange); a refused
    // paste shows its message in an error box.
    virtual void OnTextChanged();
    // The leave rules (run when the edit loses the focus).
    virtual void OnKillFocusText();

protected:
    void focusOutEvent(QFocusEvent* event) override;

    int m_mode = 3;
    QString m_defaultText = QStringLiteral("0");
    int m_maxLength = 8;
    bool m_restoreDefault = true;

private:
    QString m_before;  // the text before the user's change
};

}  // namespace controls
