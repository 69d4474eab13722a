#include "platform/trusted_links.h"

#include <sys/stat.h>

namespace platform {

bool isTrustedLink(const std::filesystem::path& link, uid_t user, const PlayedOwners& played) {
    struct stat made {};
    if (::lstat(link.c_str(), &made) != 0 || !S_ISLNK(made.st_mode))
        return false;
    uid_t maker = made.st_uid;
    if (played)
        if (const std::optional<uid_t> playedMaker = played(made.st_dev, made.st_ino))
            maker = *playedMaker;
    return maker == user || maker == 0;
}

}  // namespace platform
