#include "platform/trusted_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace platform {

bool isTrustedLink(const std::filesystem::path& link) {
    struct stat made {};
    if (::lstat(link.c_str(), &made) != 0 || !S_ISLNK(made.st_mode))
        return false;
    if (made.st_uid == ::geteuid())
        return true;
    const std::filesystem::path folder = link.has_parent_path() ? link.parent_path() : ".";
    struct stat holder {};
    return ::stat(folder.c_str(), &holder) == 0 && made.st_uid == holder.st_uid;
}

std::optional<std::filesystem::path> untrustedLinkOnTheWay(const std::filesystem::path& path) {
    // As many links as the system itself follows before it gives up.
    constexpr int kMostLinks = 40;
    std::filesystem::path file = path;
    std::error_code error;
    for (int links = 0; links < kMostLinks && std::filesystem::is_symlink(file, error); ++links) {
        if (!isTrustedLink(file))
            return file;
        const std::filesystem::path next = std::filesystem::read_symlink(file, error);
        if (error)
            break;
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return std::nullopt;
}

}  // namespace platform
