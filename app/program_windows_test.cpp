// The program's table of windows, and the kit it is handed to: no file of
// desktop/ names a window of the program, by its document name or by the
// command ids of its menu entry, toolbar button or spacer, nor a command the
// windows carry out from the Tools menu, so that a new window edits no file
// of the kit.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_windows.h"

namespace calyx {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(CALYX_SOURCE_DIR).parent_path();

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text as a C++ literal writes it: bytes past ASCII as \xHH.
std::string escaped(const std::string& text) {
    static const char* const digits = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 15];
        }
    }
    return out;
}

// Whether the text holds the name as a whole word.
bool namesWord(const std::string& text, const std::string& name) {
    const auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !wordChar(text[at - 1])) && (end == text.size() || !wordChar(text[end])))
            return true;
    }
    return false;
}

// The names of the command ids (appcore/command_ids.h), by id.
std::map<int, std::vector<std::string>> commandNames() {
    std::map<int, std::vector<std::string>> names;
    const std::string text = fileText(kSourceRoot / "appcore" / "command_ids.h");
    const std::regex declaration(R"(constexpr int (k\w+) = (\d+);)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration); it != std::sregex_iterator(); ++it)
        names[std::stoi((*it)[2])].push_back((*it)[1]);
    return names;
}

TEST(ProgramWindowsTest, EveryWindowOfTheMenusOpensATemplateOfTheTable) {
    const shell::ProgramWindows& table = ProgramWindowTable();
    std::set<std::string> docNames;
    for (const shell::WindowTemplate& row : table.templates)
        EXPECT_TRUE(docNames.insert(row.docName).second) << "two templates named " << row.docName;
    for (const shell::MenuOfWindows& menu : table.menus)
        for (const shell::WindowCommand& window : menu.windows) {
            SCOPED_TRACE(window.menuText);
            EXPECT_EQ(docNames.count(window.docName), 1u);
            EXPECT_EQ(table.Opening(window.menuId), &window);
            EXPECT_EQ(table.Opening(window.toolId), &window);
        }
}

// A button gives the command of a Tools entry: the two cannot disagree.
TEST(ProgramWindowsTest, EveryToolsButtonGivesTheCommandOfAToolsEntry) {
    const shell::ProgramWindows& table = ProgramWindowTable();
    std::set<int> entries;
    for (const shell::ToolsEntry& entry : table.tools)
        if (entry.menuId != 0)
            entries.insert(entry.menuId);
    std::set<int> given;
    for (const shell::ToolsButton& button : table.toolButtons) {
        SCOPED_TRACE(button.toolText);
        if (button.toolText.empty()) {
            EXPECT_EQ(button.entryId, 0) << "a spacer gives no command";
            continue;
        }
        EXPECT_EQ(entries.count(button.entryId), 1u) << "the button names no Tools entry";
        EXPECT_TRUE(given.insert(button.entryId).second) << "two buttons give one entry's command";
    }
}

TEST(ProgramWindowsTest, NoFileOfTheDesktopKitNamesAWindowOfTheProgram) {
    const shell::ProgramWindows& table = ProgramWindowTable();
    std::vector<std::string> quotedNames;
    for (const shell::WindowTemplate& row : table.templates) {
        quotedNames.push_back('"' + row.docName + '"');
        if (escaped(row.docName) != row.docName)
            quotedNames.push_back('"' + escaped(row.docName) + '"');
    }
    const std::map<int, std::vector<std::string>> names = commandNames();
    std::vector<std::string> commands;
    const auto addCommand = [&](int id) {
        const auto found = names.find(id);
        ASSERT_NE(found, names.end()) << "command " << id << " is not in appcore/command_ids.h";
        for (const std::string& name : found->second)
            commands.push_back(name);
    };
    for (const shell::MenuOfWindows& menu : table.menus) {
        for (const shell::WindowCommand& window : menu.windows) {
            addCommand(window.menuId);
            addCommand(window.toolId);
        }
        if (menu.toolSpacerId != 0)
            addCommand(menu.toolSpacerId);
    }
    for (const shell::ToolsEntry& entry : table.tools)
        if (entry.menuId != 0)
            addCommand(entry.menuId);
    for (const shell::ToolsButton& button : table.toolButtons)
        addCommand(button.toolId);
    ASSERT_FALSE(quotedNames.empty());
    ASSERT_FALSE(commands.empty());

    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / "desktop")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        ++files;
        const std::string text = fileText(entry.path());
        const std::string relative = fs::relative(entry.path(), kSourceRoot).string();
        for (const std::string& quoted : quotedNames)
            EXPECT_EQ(text.find(quoted), std::string::npos) << relative << " names the window " << quoted;
        for (const std::string& name : commands)
            EXPECT_FALSE(namesWord(text, name)) << relative << " names the window command " << name;
    }
    EXPECT_GT(files, 50) << "the desktop kit was not found under " << kSourceRoot;
}

}  // namespace
}  // namespace calyx
