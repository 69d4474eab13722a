/*
 * Lays a window over a control that may have another parent, using screen coordinates as the step
 * between the two coordinate systems.
 */
#include "desktop/ui/place_window.h"

#include <QWidget>

namespace ui {

void PlaceWindowOnControl(QWidget* window, QWidget* control) {
    if (window == nullptr || control == nullptr)
        return;
    const QPoint global = control->mapToGlobal(QPoint(0, 0));
    QWidget* parent = window->parentWidget();
    const QPoint topLeft = parent != nullptr ? parent->mapFromGlobal(global) : global;
    window->setGeometry(QRect(topLeft, control->size()));
    window->update();
}

}  // namespace ui
