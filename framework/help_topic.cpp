/*
 * Turns a help topic into a page path beside the current folder and hands it to the one installed
 * viewer, falling back to the contents page when the topic gives no existing file.
 */
#include "framework/help_topic.h"

#include <system_error>

#include "framework/context.h"
#include "framework/settings_files.h"

namespace framework {
namespace {

HelpViewer* g_viewer = nullptr;

constexpr std::string_view kTopicPrefix = "::/";

}  // namespace

void SetHelpViewer(HelpViewer* viewer) { g_viewer = viewer; }

std::filesystem::path HelpPagePath(const std::string& topic) {
    if (!std::string_view(topic).starts_with(kTopicPrefix))
        return {};
    const std::string page = topic.substr(kTopicPrefix.size());
    // A topic names a page of the help folder and nothing outside it.
    if (page.empty() || page == "." || page == ".." || page.find_first_of("/\\") != std::string::npos)
        return {};
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error)
        return {};
    // The ".." is folded in the text alone, without the disk: /data/bin/../help/5.htm becomes
    // /data/help/5.htm.
    return (current / ".." / "help" / page).lexically_normal();
}

void ShowHelpTopic(const std::string& topic) {
    if (CurrentConfiguration().PROGRAMTITLE != "Calyx" || g_viewer == nullptr)
        return;
    const std::filesystem::path page = HelpPagePath(topic);
    std::error_code error;
    // With the error argument a failed look-up does not throw; it counts as no page.
    if (!page.empty() && std::filesystem::is_regular_file(page, error))
        g_viewer->OpenPage(page);
    else
        g_viewer->OpenContentsInstead(HelpPagePath(kHelpContentsTopic), topic);
}

}  // namespace framework
