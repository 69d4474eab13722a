#pragma once

// The walk along a chain of symbolic links, as the system takes it to open
// a file: a link to a link too, a relative link read from its own folder,
// and no more links than the system follows before it gives up (ELOOP).

#include <filesystem>
#include <functional>

namespace platform {

// As many links as the system follows on the way to one file.
inline constexpr int kMostLinksFollowed = 40;

// Where a walk along the links at a path stopped, and why.
struct LinkWalk {
    enum class End {
        file,          // `at` is no link (or cannot be looked at): the file the links lead to
        refused,       // `at` is a link that the walk's `follow` refused
        unreadable,    // `at` is a link whose content cannot be read
        tooManyLinks,  // `at` is a link still, after kMostLinksFollowed of them: a loop, or a chain
                       // longer than the system follows
    };
    End end = End::file;
    std::filesystem::path at;
};

// Decides whether the walk goes on through the link at `link`.
using FollowLink = std::function<bool(const std::filesystem::path& link)>;

// Follows the links from `path`, each as its content says (a relative one
// from the link's folder; the path is not made canonical), asking `follow`
// (when given) before each; `path` itself when it is no link.
LinkWalk walkLinks(const std::filesystem::path& path, const FollowLink& follow = {});

}  // namespace platform
