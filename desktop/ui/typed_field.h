#pragma once

// Fields whose typed text counts only once it is judged: a number edit, a
// grid's cell editor, an edit list's number field. Leaving such a field
// judges it; so does everything that acts on its window while the focus is
// still in it, through CommitFocusedField: a button pressed by the mouse,
// Enter, Space or its Alt-letter, the default button, a menu entry, a
// toolbar button or a command's key. A refusal stops the action and leaves
// the field as the engineer left it.

#include <string>

class QWidget;

namespace ui {

class TypedField {
public:
    // Takes what was typed (a cell editor puts it into its cell), true; or
    // refuses it through RefuseTyped, false.
    virtual bool CommitTyped() = 0;

protected:
    ~TypedField() = default;
};

// The field that holds the keyboard focus of `within`'s window (the one that
// held it last, while a box is up), when it is `within` or lies inside it:
// its CommitTyped. True when no such field has the focus; false when it
// refuses its text (RefuseTyped): what was about to act must not, and
// nothing may be stored.
bool CommitFocusedField(QWidget& within);

// A refusal of what `field` holds: the focus back in the field, its text
// kept as typed (or empty) and all selected, and one error box with
// `message`, in UTF-8, so that it quotes the text as typed. While one refusal takes the focus back, the field that the
// focus leaves for it is not judged: two fields holding refused texts would
// hand the focus back and forth.
void RefuseTyped(QWidget& field, const std::string& message);

// Whether the focus is going to a Cancel button ("c2"): Cancel drops what
// was typed, so leaving a field for it judges nothing.
bool FocusGoesToCancel();

}  // namespace ui
