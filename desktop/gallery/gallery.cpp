#include "desktop/gallery/gallery.h"

#include <algorithm>
#include <filesystem>

namespace gallery {
namespace {

// Filled while the test program starts, by the Registration objects of the
// entry files (whose order is not defined).
std::vector<Entry>& Registered() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

Registration::Registration(std::vector<Entry> entries) {
    for (Entry& entry : entries)
        Registered().push_back(std::move(entry));
}

std::vector<Entry> Entries() {
    std::vector<Entry> entries = Registered();
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const bool aMain = a.name == "main_window", bMain = b.name == "main_window";
        return aMain != bMain ? aMain : a.name < b.name;
    });
    return entries;
}

void StagePictures(const std::vector<std::string>& names) {
    namespace fs = std::filesystem;
    fs::create_directories("res");
    for (const std::string& name : names) {
        const fs::path to = fs::path("res") / name;
        if (!fs::exists(to))
            fs::copy_file(fs::path(CALYX_DATA_DIR) / "bin" / "res" / name, to);
    }
}

}  // namespace gallery
