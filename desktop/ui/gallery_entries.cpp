// The gallery's entries of the help window: the contents page, and the page
// of the theoretical-cycle window, as the staged help folder holds them.

#include <filesystem>
#include <memory>

#include "desktop/gallery/gallery.h"
#include "desktop/ui/help_window.h"

namespace ui {
namespace {

using gallery::Shown;

Shown helpWindow(const char* page) {
    const std::filesystem::path help = std::filesystem::path(CALYX_DATA_DIR) / "help";
    auto window = std::make_shared<HelpWindow>();
    window->showPage(help / page, help / "4.htm");
    return {window, window.get()};
}

const gallery::Registration kEntries({
    {"help_contents", {760, 820}, [] { return helpWindow("4.htm"); }},
    {"help_theoretical_cycle", {760, 820}, [] { return helpWindow("theoretical-cycle.htm"); }},
});

}  // namespace
}  // namespace ui
