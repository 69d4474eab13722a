#pragma once

// The working files of a data folder's bin/: the fluid list and its limits,
// the solver's input, progress file, log and results, the property tables.
// Every user who can write bin/ makes them in turn, so each one is made
// anew, never rewritten in place: in a folder that several users may write,
// a file another user made cannot be opened for writing, but it can be
// removed or have a new file renamed over it. What is made is readable and
// writable by whoever can write the folder, whatever the umask of its maker,
// so that a copy of the program that still writes such a file in place
// finds it writable too.

#include <filesystem>
#include <string_view>

#include "platform/descriptor.h"

namespace platform {

// Replaces `path` by a new file holding `bytes`: the bytes go to a new file
// beside it, which is then renamed over it, so that a reader sees the old
// file or the whole new one, never a part. Whoever made the old file and
// whatever its mode, it is replaced (only a folder whose sticky bit keeps
// other users' files refuses, with EPERM); a symbolic link at `path` is
// replaced, not followed. Nothing is flushed to the disk: a working file
// lives for one run. Throws FileError naming `path`, the step and the
// system's reason (a folder at the name: EISDIR; a folder that cannot be
// written: EACCES); the new file is then gone and the old one left as it
// was.
void writeWorkingFile(const std::filesystem::path& path, std::string_view bytes);

// Removes the file at `path` (any kind of entry but a folder; none there is
// no error) and creates it new and empty, for a program that writes it bit
// by bit (a run that stops leaves what it wrote before). The descriptor
// writes only and is closed on exec. Throws FileError naming `path`, the
// step and the system's reason: a folder at the name fails with EISDIR, a
// file that cannot be removed with the system's reason for that.
Descriptor createWorkingFile(const std::filesystem::path& path);

// Opens a file just made in `folder` (open at `fd`) to every user who can
// write the folder: read and write for its owner, and for the group and the
// others where they may write the folder, and the folder's group when the
// group may write it (the maker need not be of that group: the group stays
// as made then). Bits the maker's umask left are kept. A failure leaves
// the file as it was: reading and replacing it work without, only a copy of
// the program that writes in place needs them.
void openToFolderWriters(int fd, const std::filesystem::path& folder);

}  // namespace platform
