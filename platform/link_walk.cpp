#include "platform/link_walk.h"

#include <system_error>

namespace platform {

LinkWalk walkLinks(const std::filesystem::path& path, const FollowLink& follow) {
    std::filesystem::path file = path;
    std::error_code error;
    for (int links = 0; std::filesystem::is_symlink(file, error); ++links) {
        if (links == kMostLinksFollowed)
            return {LinkWalk::End::tooManyLinks, file};
        if (follow && !follow(file))
            return {LinkWalk::End::refused, file};
        const std::filesystem::path next = std::filesystem::read_symlink(file, error);
        if (error)
            return {LinkWalk::End::unreadable, file};
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return {LinkWalk::End::file, file};
}

}  // namespace platform
