#include "desktop/shell/window_table.h"

#include "framework/settings_files.h"

namespace shell {

const WindowCommand* ProgramWindows::Opening(int id) const {
    if (id == 0)
        return nullptr;
    for (const MenuOfWindows& menu : menus)
        for (const WindowCommand& window : menu.windows)
            if (window.menuId == id || window.toolId == id)
                return &window;
    return nullptr;
}

bool ProgramWindows::ToolReadsTheWindow(int id) const {
    if (id == 0)
        return false;
    const auto entryReads = [this](int menuId) {
        for (const ToolsEntry& entry : tools)
            if (menuId != 0 && entry.menuId == menuId)
                return entry.readsTheWindow;
        return false;
    };
    for (const ToolsButton& button : toolButtons)
        if (button.toolId == id)
            return entryReads(button.entryId);
    return entryReads(id);
}

bool IsShown(const WindowCommand& window, const framework::CConfiguration& configuration) {
    return window.shownBy == nullptr || configuration.*window.shownBy != 0;
}

}  // namespace shell
