#pragma once

// The commit of a number field at a command. A command that reads a
// window's values (Save, Save As, the close question's Save, Calculate,
// Parametric Studies, Load Heat Exchanger) may come by a key or a menu while
// the focus is still in an edit: the edit never left, so its leaving check
// never ran. The command judges that edit first, as leaving it would.

class QWidget;

namespace controls {

// The edit of `view` that holds the focus (the one that had it last, while
// a box is up), judged as leaving it judges (CNumericEdit::TextRefusal),
// and an emptied number edit is no number either: a refused text is shown
// in one error box quoting it, the focus goes back to the edit, and the
// result is false: the command must not run, nothing is stored. True when
// no number edit of `view` has the focus, or when its text is taken. An
// empty text the program itself showed is not judged.
bool CommitFocusedField(QWidget& view);

}  // namespace controls
