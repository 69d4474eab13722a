#pragma once

// A single-line edit for numbers: filters what the user types, pastes or
// drops by its number mode (numeric_filter.h), limits the typed length and
// tidies the text when it loses the focus. Texts the program sets are shown
// whole and unfiltered; dialogs that react to changes listen to textChanged,
// which programmatic texts raise too.

#include <QLineEdit>
#include <QString>
#include <functional>
#include <string>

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

    // The filter of a user edit (connected to textEdited): the change judged
    // whole (JudgeNumericChange: a key is kept or changes nothing, silently;
    // a paste or a drop, known from the paste itself, is taken whole or
    // refused with a message in an error box, the text left as it was). A
    // change kept raises userChanged.
    virtual void OnTextChanged();
    // The leave rules (run when the edit loses the focus).
    virtual void OnKillFocusText();
    // Types `c` at the end of the text as a key would: filtered and judged.
    void TypeAtEnd(QChar c);

    // Why the text cannot be left, quoting it: in modes 0-3 a text that is
    // not empty must be one number whole (forms::ReadTypedNumber) that the
    // edit holds. Empty when it can.
    virtual std::string TextRefusal() const;

signals:
    // The user's typing, pasting or dropping changed the text (a refused
    // or filtered change does not).
    void userChanged();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Ctrl+V, Shift+Insert, the context menu's Paste and a middle click
    // paste as a paste is judged.
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Whether the number the text shows fits what the edit stands for; any
    // finite number for a plain edit.
    virtual bool HoldsNumber(double shown) const;

    int m_mode = 3;
    QString m_defaultText = QStringLiteral("0");
    int m_maxLength = 8;
    bool m_restoreDefault = true;
    // Leaving with a text that is no number takes the focus back and shows
    // why (TextRefusal); the grid's editor leaves that to its grid.
    bool m_judgeOnLeaving = true;

private:
    void judgeChange(const QString& before);
    // Runs `paste` with `pasted` known as what it inserts.
    void pasteFrom(const QString& pasted, const std::function<void()>& paste);

    QString m_before;  // the text before the user's change
    QString m_pasted;  // what the paste under way inserts
};

}  // namespace controls
