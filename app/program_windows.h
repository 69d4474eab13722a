#pragma once

// The program's windows: every document template in its order, the windows
// its menu bar and toolbar open, each with its menu entry and key, its
// toolbar button and the configuration's switch that shows it, and the
// commands the windows carry out from the Tools menu with their keys and
// buttons. The application and its main frame take this table; a new window
// is a row here and its view in views.cpp.

#include "desktop/shell/window_table.h"

namespace calyx {

const shell::ProgramWindows& ProgramWindowTable();

}  // namespace calyx
