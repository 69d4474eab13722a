#include "platform/path_case.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace platform {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool entryExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The name in `folder` that matches `component`, exact first.
std::optional<std::string> findEntry(const std::filesystem::path& folder, const std::string& component) {
    if (component == ".." || entryExists(folder / component))
        return component;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
        return std::nullopt;
    std::vector<std::string> matches;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec)
            return std::nullopt;
        std::string name = it->path().filename().string();
        if (equalIgnoringAsciiCase(name, component))
            matches.push_back(std::move(name));
    }
    if (ec || matches.empty())
        return std::nullopt;
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::optional<std::filesystem::path> resolvePathIgnoringCase(const std::filesystem::path& base,
                                                             std::string_view relative) {
    std::filesystem::path current = base;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t stop = relative.find_first_of("/\\", start);
        if (stop == std::string_view::npos)
            stop = relative.size();
        const std::string component(relative.substr(start, stop - start));
        start = stop + 1;
        if (component.empty() || component == ".")
            continue;
        const std::optional<std::string> name = findEntry(current, component);
        if (!name)
            return std::nullopt;
        current /= *name;
    }
    if (!entryExists(current))
        return std::nullopt;
    return current;
}

std::string toForwardSlashes(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

}  // namespace platform
