#pragma once

// The commit of the focused field at a command. A command that reads a
// window's values (Save, Save As, the close question's Save, Calculate,
// Parametric Studies, Load Heat Exchanger) may come by a key or a menu while
// the focus is still in a field: the field never left, so its leaving check
// never ran. The command judges that field first, as the window's buttons
// do (ui::CommitFocusedField).

class QWidget;

namespace controls {

// The field of `view` that holds the focus (the one that had it last, while
// a box is up), committed: a number edit judged as leaving it judges
// (CNumericEdit::CommitRefusal: an edit the engineer emptied holds no
// number either), a grid's cell editor put into its cell, an edit list's
// number field read whole. A refused text stays as typed and selected, is
// quoted in one error box, the focus goes back to it, and the result is
// false: the command must not run, nothing is stored. True when no such
// field of `view` has the focus, or when its text is taken.
bool CommitFocusedField(QWidget& view);

}  // namespace controls
