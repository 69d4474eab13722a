#pragma once

// Which symbolic links a program may follow to write a file of a folder
// that several users write (the data folder's bin/). Any of them may put a
// link there, leading to a file of another user's, which a write behind
// the link would change with that user's rights. As the kernel's guard for
// sticky folders does, a link is followed for a user only when that user
// made it or the folder's owner did (who may replace anything in the folder
// anyway).

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace platform {

// Whether the symbolic link at `link` was made by `user` (the program's
// own, geteuid(), for whom a write behind the link would write) or by the
// owner of the folder that holds it. False when `link` is no link or
// either cannot be looked at.
bool isTrustedLink(const std::filesystem::path& link, uid_t user);

// Who made a file, as a test plays it: the user it names for the file of
// `device` and `inode`, or nullopt for the file's own owner. Giving a file
// away takes the superuser (lchown), so a test plays the other users of a
// folder through this instead (platform/testing/scoped_owners.h); the
// program installs none.
using PlayedOwners = std::function<std::optional<uid_t>(dev_t device, ino_t inode)>;

// Installs `played` (an empty one removes it) and returns the previous.
PlayedOwners setPlayedOwners(PlayedOwners played);

}  // namespace platform
