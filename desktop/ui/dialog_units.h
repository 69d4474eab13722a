#pragma once

// Placing controls by dialog units: the program's forms are drawn at the
// proportions of their dialog templates (a dialog unit is 1.5 pixels across
// and 1.625 pixels down at the standard font). A caption longer in the
// desktop's font than the template allowed widens its control
// (desktop/ui/caption_fit.h).

#include <QRect>
#include <QWidget>

#include "desktop/ui/caption_fit.h"

namespace ui {

inline QRect DialogUnitsRect(int x, int y, int width, int height) {
    return {x * 3 / 2, y * 13 / 8, width * 3 / 2, height * 13 / 8};
}

inline void PlaceInDialogUnits(QWidget* widget, int x, int y, int width, int height) {
    widget->setGeometry(DialogUnitsRect(x, y, width, height));
    FitToCaption(widget);
}

}  // namespace ui
