#include "app/ui/help_topics.h"

#include <filesystem>

#include "app/ui/seams.h"
#include "framework/settings_files.h"

namespace ui {
namespace {

std::string g_helpFolder;

}  // namespace

void setHelpFolder(const std::string& folder) { g_helpFolder = folder; }
const std::string& helpFolder() { return g_helpFolder; }

bool showHelpTopic(const std::string& topic) {
    if (framework::theConfiguration.PROGRAMTITLE != "Calyx" || g_helpFolder.empty())
        return false;
    std::string page = topic;
    if (page.rfind("::/", 0) == 0)
        page.erase(0, 3);
    // Only a page name inside the help folder: a topic never leaves it.
    if (page.empty() || page.find('/') != std::string::npos || page.find('\\') != std::string::npos ||
        page == "." || page == "..")
        return false;
    const std::filesystem::path path = std::filesystem::path(g_helpFolder) / page;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    helpViewer().openPage(QString::fromStdString(path.string()));
    return true;
}

}  // namespace ui
