#pragma once

// The program's windows as the shell opens them: the document templates, in
// their order, the windows that the menu bar and the toolbar open, in menus
// of their own between the Configuration and Tools menus (their buttons
// between Print and Preferences), and the commands the windows carry out
// from the Tools menu (their buttons after Preferences). The program hands
// its table (app/program_windows.h) to the application and the main frame,
// so that a new window edits no file of the shell.

#include <QKeySequence>
#include <functional>
#include <string>
#include <vector>

#include "desktop/shell/doc_template.h"

class QPainter;

namespace framework {
class CConfiguration;
}

namespace shell {

// One document template. Without a document factory the template makes a
// plain CCalyxDoc.
struct WindowTemplate {
    int resourceId = 0;
    std::string docName;
    std::string typeName;
    CDocTemplate::DocumentFactory makeDocument = {};
};

// A window that a menu entry and a toolbar button open.
struct WindowCommand {
    std::string docName;  // the template it opens
    int menuId = 0;
    std::string menuText;  // UTF-8; a tab parts the key shown on the right
    QKeySequence key = {};
    int toolId = 0;
    std::string toolText;  // UTF-8: tooltip and status prompt
    // The button's 19 x 15 picture, on a transparent ground.
    std::function<void(QPainter&)> drawTool = {};
    // The configuration's switch of the window: 0 takes the entry out of the
    // menu and hides the button. Null: always there.
    int framework::CConfiguration::*shownBy = nullptr;
};

// A menu of windows. After its buttons the toolbar has a spacer (id 0: none)
// that goes when all of them are hidden; the menu goes when all of its
// entries are taken out.
struct MenuOfWindows {
    std::string title;
    std::vector<WindowCommand> windows;
    int toolSpacerId = 0;
};

// An entry of the Tools menu that the windows carry out; id 0: a separator.
struct ToolsEntry {
    int menuId = 0;
    std::string menuText;   // UTF-8; a tab parts the key shown on the right
    QKeySequence key = {};  // none for a key that is only shown
};

// A toolbar button of those commands. One without text carries no command: it
// stays disabled and parts the groups.
struct ToolsButton {
    int toolId = 0;
    std::string toolText;  // UTF-8: tooltip and status prompt
    // The button's 19 x 15 picture, on a transparent ground.
    std::function<void(QPainter&)> drawTool = {};
    // The Tools entry (its menuId) whose command the button gives.
    int entryId = 0;
};

struct ProgramWindows {
    std::vector<WindowTemplate> templates;
    std::vector<MenuOfWindows> menus;
    // The Tools menu's entries before the frame's own Copy to Clipboard, and
    // their buttons, in the toolbar's order.
    std::vector<ToolsEntry> tools;
    std::vector<ToolsButton> toolButtons;

    // The window that command id opens, from its menu entry or its button;
    // null for any other id.
    const WindowCommand* Opening(int id) const;
};

bool IsShown(const WindowCommand& window, const framework::CConfiguration& configuration);

}  // namespace shell
