#pragma once

// A single-line edit for numbers: filters what the user types, pastes or
// drops by its number mode (numeric_filter.h), limits the typed length and
// tidies the text when the engineer leaves it. Texts the program sets are
// shown whole and unfiltered; dialogs that react to changes listen to
// textChanged, which programmatic texts raise too, or to committed, which
// keys do not. Undo and redo are typing: they bring back a text the edit
// held, judged at the commit like any other; their keys are the kit's
// (undo_redo_edit.h). Anything that acts on the window while the edit has
// the focus commits it first (ui::TypedField).

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "desktop/controls/undo_redo_edit.h"
#include "desktop/ui/typed_field.h"

namespace controls {

class CNumericEdit : public UndoRedoEdit, public ui::TypedField {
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
    // A count that lays out its window (forms::FormControl::laysOut):
    // restore default off, so that an emptied text stays empty when left,
    // and yet refused by CommitRefusal as a restoring edit's is.
    void SetLaysOut();

    // The filter of a user edit (connected to textEdited): the change judged
    // whole (JudgeNumericChange: a key is kept or changes nothing, silently;
    // a paste or a drop, known from the paste itself, is taken whole or
    // refused with a message in an error box that quotes the text the edit
    // would hold, the text left as it was). A change kept raises
    // userChanged.
    virtual void OnTextChanged();
    // The leave rules (run when the edit loses the focus).
    virtual void OnKillFocusText();
    // Types `c` at the end of the text as a key would: filtered and judged.
    void TypeAtEnd(QChar c);

    // Why the text cannot be left, quoting it as typed, in UTF-8: in modes
    // 0-3 a text that is not empty must be one number whole
    // (ReadNumberAsTyped) that the edit holds. Empty when it can.
    virtual std::string TextRefusal() const;
    // The number the text reads as whole (ReadNumberAsTyped), as the
    // edit judges it; none for an empty, refused or free text.
    std::optional<double> Number() const;
    // Why the text cannot be committed while the focus stays in the edit
    // (UTF-8): TextRefusal, and in modes 0-3 an edit the engineer emptied
    // that would show its default only when left (restore default on), or
    // a count that lays out (SetLaysOut), holds no number either. An empty
    // text the program itself showed is not judged.
    std::string CommitRefusal() const;
    // The text the program last showed (set, not typed, pasted or undone).
    const QString& ShownText() const { return m_shownText; }
    // CommitRefusal; a refused text stays as typed, selected, with the focus
    // and one box (ui::RefuseTyped). A disabled or read-only edit takes all.
    bool CommitTyped() override;

signals:
    // The user's typing, pasting or dropping changed the text (a refused
    // or filtered change does not).
    void userChanged();
    // The text is taken: each text the program shows, and the engineer's at
    // its commit (leaving the edit, or CommitTyped) when it differs from the
    // text taken last. Keys in between raise nothing, so that a count that
    // lays out a grid never passes through the numbers typed on the way
    // ("35" over "5" is never 3).
    void committed();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Ctrl+V, Shift+Insert, the context menu's Paste and a middle click
    // paste as a paste is judged.
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void adaptContextMenu(QMenu& menu) override;

    // Whether the number the text shows fits what the edit stands for; any
    // finite number for a plain edit.
    virtual bool HoldsNumber(double shown) const;

    int m_mode = 3;
    QString m_defaultText = QStringLiteral("0");
    int m_maxLength = 8;
    bool m_restoreDefault = true;
    // An emptied text is refused at a commit even with restore default off.
    bool m_refusesEmptied = false;
    // Leaving with a text that is no number takes the focus back and shows
    // why (TextRefusal); the grid's editor leaves that to its grid.
    bool m_judgeOnLeaving = true;

private:
    void judgeChange(const QString& before);
    // Runs `paste` with `pasted` known as what it inserts.
    void pasteFrom(const QString& pasted, const std::function<void()>& paste);

    void onTextChanged();
    // The text taken (committed), when it is another than the last one.
    void take();

    QString m_before;     // the text before the user's change
    QString m_pasted;     // what the paste under way inserts
    QString m_shownText;  // what the program last showed
    QString m_takenText;  // what committed last announced
    // The user's change is being judged, and its own textChanged, which
    // follows its textEdited, is still to come.
    bool m_userChanging = false;
    bool m_userChangeToCome = false;
};

}  // namespace controls
