#pragma once

class QPrinter;

namespace ui {

// The program's one printer: print setup changes it, every print job uses
// it. Made on first use (a QApplication must exist).
QPrinter& sharedPrinter();

}  // namespace ui
