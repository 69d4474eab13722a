#pragma once

// Which symbolic links a program may follow to write a file of a folder
// that several users write (the data folder's bin/). Any of them may put a
// link there, leading to a file of another user's, which a write behind
// the link would change with that user's rights. A link is followed for a
// user only when that user made it or the superuser did. Not the folder's
// owner, as the kernel's guard for sticky folders trusts: a shared folder
// copied with `cp -a` belongs to whichever member copied it, who is no more
// to be trusted than any other member.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace platform {

// Who made a file, as a test plays it: the user it names for the file of
// `device` and `inode`, or nullopt for the file's own owner. Giving a file
// away takes the superuser (lchown), so a test plays the other users of a
// folder through one (platform/testing/scoped_owners.h) and hands it to the
// rule; the program passes none, and every file is its owner's.
using PlayedOwners = std::function<std::optional<uid_t>(dev_t device, ino_t inode)>;

// Whether the symbolic link at `link` was made by `user` (the program's
// own, geteuid(), for whom a write behind the link would write) or by the
// superuser (uid 0), as `played` tells who made it. False when `link` is no
// link or cannot be looked at.
bool isTrustedLink(const std::filesystem::path& link, uid_t user, const PlayedOwners& played = {});

}  // namespace platform
