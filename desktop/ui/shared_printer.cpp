/*
 * Builds the printer on the first call and keeps it for later ones.
 */
#include "desktop/ui/shared_printer.h"

#include <QPrinter>

namespace ui {

QPrinter& sharedPrinter() {
    static QPrinter printer;
    return printer;
}

}  // namespace ui
