#include "platform/trusted_links.h"

#include <sys/stat.h>

#include <utility>

namespace platform {
namespace {

PlayedOwners& installedOwners() {
    static PlayedOwners played;
    return played;
}

uid_t ownerOf(const struct stat& status) {
    if (const PlayedOwners& played = installedOwners())
        if (const std::optional<uid_t> user = played(status.st_dev, status.st_ino))
            return *user;
    return status.st_uid;
}

}  // namespace

bool isTrustedLink(const std::filesystem::path& link, uid_t user) {
    struct stat made {};
    if (::lstat(link.c_str(), &made) != 0 || !S_ISLNK(made.st_mode))
        return false;
    const uid_t maker = ownerOf(made);
    if (maker == user)
        return true;
    const std::filesystem::path folder = link.has_parent_path() ? link.parent_path() : ".";
    struct stat holder {};
    return ::stat(folder.c_str(), &holder) == 0 && maker == ownerOf(holder);
}

PlayedOwners setPlayedOwners(PlayedOwners played) { return std::exchange(installedOwners(), std::move(played)); }

}  // namespace platform
