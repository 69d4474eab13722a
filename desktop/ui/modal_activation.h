#pragma once

// The window that opened a modal run (a chooser, a dialog, a box) is the
// active one again when the run ends. A modal window takes the activation
// from the main window; when it closes, the main window gets it back and
// gives the keyboard focus to the widget that last held it there, and the
// MDI child window around that widget becomes the active one. That widget
// need not lie in the child that was active: a child activated from the
// Window menu, or made just now, may not hold the focus yet. A Ctrl+S or Esc
// right after the run would then act on another study.

#include <QPointer>

class QMdiSubWindow;
class QWidget;

namespace ui {

// Remembers the MDI child window active in the active window when made;
// when destroyed, that child (when it is still open) is active again and
// holds the focus, so that the main window, reactivated now or later, gives
// the focus back to it.
class ModalActivation {
public:
    ModalActivation();
    ~ModalActivation();
    ModalActivation(const ModalActivation&) = delete;
    ModalActivation& operator=(const ModalActivation&) = delete;

private:
    QPointer<QMdiSubWindow> m_opener;
    QPointer<QWidget> m_focus;
};

}  // namespace ui
