#pragma once

class QWidget;

namespace ui {

// Moves and sizes the window onto the rectangle the control covers, in the
// coordinates of the window's parent, and repaints it. Used to lay pictures
// and panels over placeholder controls of dialogs. The control may belong to
// another parent than the window; a window without parent takes screen
// coordinates.
void PlaceWindowOnControl(QWidget* window, QWidget* control);

}  // namespace ui
