#pragma once

// F1 in a result or detail window opens that window's own help topic. The
// window lies in the main window, whose F1 accelerator (Help, the contents)
// would take the key before the window saw it: the window claims the key
// when it is offered as a shortcut, then handles the key press itself.

class QEvent;

namespace results {

// A plain F1 key press, or its offer as a shortcut.
bool IsHelpKey(const QEvent* event);

// Accepts the shortcut offer of a plain F1, so that the key comes to the
// window as a key press; true when it did.
bool ClaimHelpKey(QEvent* event);

}  // namespace results
