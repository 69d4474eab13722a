#pragma once

// What a program knows of a file it read or wrote, to tell later whether the
// file changed since: another program (or another copy of this one) may
// have written it in place or replaced it by a rename, as an atomic save
// does. And whether two paths name the same file.

#include <cstdint>
#include <filesystem>

namespace platform {

// The file at a path when the stamp was taken: absent, or present with its
// identity (device and inode), size, modification and change times (with
// their nanoseconds) and a hash of its whole content. The path is followed
// through symbolic links.
struct FileStamp {
    bool present = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;
    std::uint64_t contentHash = 0;
};

// The file at `path` as it is now; an absent file (or one that cannot be
// read) gives a stamp that is not present.
FileStamp stampFile(const std::filesystem::path& path);

// Whether a save to `path` would replace content other than the one stamped
// in `earlier`: true when a file is there now and either none was then or
// its content differs. The same inode, size and times (the change time
// cannot be set back by any program) mean the same content; otherwise the
// content is hashed again, so that a file only touched, or written again
// with the same bytes, counts as unchanged. A file that is gone is no
// change: a save replaces nothing.
bool changedSince(const FileStamp& earlier, const std::filesystem::path& path);

// Whether `a` and `b` name the same file: the same device and inode when
// both exist (through links, "..", another hard link), else the same path
// once made absolute and resolved as far as it exists.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace platform
