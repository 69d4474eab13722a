/*
 * Finds the window that a command id opens and tells whether the configuration shows it.
 */
#include "desktop/shell/window_table.h"

#include "framework/settings_files.h"

namespace shell {

const WindowCommand* ProgramWindows::Opening(int id) const {
    // An unset menuId or toolId is 0 too, so 0 would match an entry lacking either.
    if (id == 0)
        return nullptr;
    for (const MenuOfWindows& menu : menus)
        for (const WindowCommand& window : menu.windows)
            if (window.menuId == id || window.toolId == id)
                return &window;
    return nullptr;
}

bool IsShown(const WindowCommand& window, const framework::CConfiguration& configuration) {
    return window.shownBy == nullptr || configuration.*window.shownBy != 0;
}

}  // namespace shell
