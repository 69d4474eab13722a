#pragma once

// Which symbolic links a program may follow to write a file of a folder
// that several users write (the data folder's bin/). Any of them may put a
// link there, leading to a file of another user's, which a write behind
// the link would change with that user's rights. As the kernel's guard for
// sticky folders does, a link is followed only when this user made it or
// the folder's owner did (who may replace anything in the folder anyway).

#include <filesystem>
#include <optional>

namespace platform {

// Whether the symbolic link at `link` was made by this process's user or
// by the owner of the folder that holds it. False when `link` is no link
// or either cannot be looked at.
bool isTrustedLink(const std::filesystem::path& link);

// The first link on the way from `path` to the file behind it that is not
// trusted (isTrustedLink), or nullopt when every link on the way is (or
// `path` is no link). A loop of links ends the way where the system would.
std::optional<std::filesystem::path> untrustedLinkOnTheWay(const std::filesystem::path& path);

}  // namespace platform
