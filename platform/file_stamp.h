#pragma once

// What a program knows of a file it read or wrote, to tell later whether the
// file changed since: another program (or another copy of this one) may
// have written it in place, replaced it by a rename, as an atomic save does,
// or put a link in its place. And whether two paths name the same file.

#include <cstdint>
#include <filesystem>

struct stat;

namespace platform {

// The file at a path when the stamp was taken: by the read that loaded it
// (readUserFile, user_file.h), by a save from the bytes it wrote, or as it
// is before a save (stampFile). No stamp reads more of a file than the
// loaders take (user_file_limit.h), and none opens anything but a regular
// file.
struct FileStamp {
    // Something was at the path: a file, a folder, a link (even one that
    // leads nowhere).
    bool present = false;
    // The path was a symbolic link.
    bool link = false;
    // What the path led to was a regular file.
    bool regular = false;
    // Of what the path led to: identity, size, times (in nanoseconds).
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;
    // The ByteHash (byte_hash.h) of the whole content: for a regular file no
    // larger than kLargestUserDataFile that could be read. Another hash later
    // means other bytes; the same hash, almost surely the same bytes.
    bool hashed = false;
    std::uint64_t contentHash = 0;
    // The times stand for that content: the same identity, size and times
    // later mean the same bytes. Not so when the file was changed while it
    // was read, or so shortly before that a later change could leave the
    // same times (a file system's clock moves in steps).
    bool timesVouch = false;
    // Something was there that the read of a loader could not take (no
    // permission, a read error, a folder, a pipe, a device, a file larger
    // than the loaders take): what it holds is unknown, so whatever is at
    // the path later may be another's work that a save must not replace
    // unasked.
    bool unread = false;
};

// The file at `path` as it is now, through any links there, stamped as
// readUserFile (user_file.h) stamps it with the limit of kLargestUserDataFile
// but without keeping its bytes, and never marked unread: a file that cannot
// be read is stamped by its status alone (compared by its times). A stamp
// that is not present when nothing is there. For the check of a save
// against what was there when it began. Defined beside readUserFile, whose
// one read it shares.
FileStamp stampFile(const std::filesystem::path& path);
// The same where `remembered`, a stamp of that same path, may still stand:
// `remembered` itself, nothing read, when the status of the path vouches
// for it (statusVouchesFor), which is the stamp a read would give.
FileStamp stampFile(const std::filesystem::path& path, const FileStamp& remembered);

// Identity, size, times and kind from a file's status (for a stamp taken
// as a file is read).
void takeStatus(FileStamp& stamp, const struct stat& status);

// Whether a save to `path` would replace something other than what was
// stamped in `earlier` at that same path: true when a file is there now and
// nothing was then, when the path is now a link and was none (or the
// reverse), or when the file there (behind the links) is another file
// (another identity) or of another size, or holds other bytes. The bytes
// are read only when the times cannot tell (timesVouch), never more than
// earlier.size + 1 of them, so a file only touched, or written again in
// place with the same bytes, counts as unchanged. A read ends with a second
// look at the path: whatever moved there while the bytes were read (another
// file or link, another size or change time) counts as a change, so that
// the answer holds for the path as the call leaves it. A stamp without a
// hash (a file too large for the loaders, or unreadable) is compared by its
// times alone. Nothing there now is no change (a save replaces nothing),
// nor is a folder, pipe or device, which a save refuses with its own
// reason. An unread stamp is changed by anything there now, a folder or a
// pipe too: what was there is unknown.
bool changedSince(const FileStamp& earlier, const std::filesystem::path& path);
// The same where `taken` is a stamp of that same path taken a moment before
// (stampFile): while the path shows the very status it took, the bytes it
// hashed are the bytes there, and they are not read again.
bool changedSince(const FileStamp& earlier, const std::filesystem::path& path, const FileStamp& taken);

// Whether the file at `path`, which a save has just moved there from the
// path stamped in `earlier` (an exchange of names, which changes a file's
// change time and nothing else), is another file than the stamped one or
// holds other bytes: anything but a regular file, another identity or
// size, and then other bytes when `earlier` holds a hash, else another
// modification time. A write that lands while the bytes are read counts
// as a change.
bool movedFileChanged(const FileStamp& earlier, const std::filesystem::path& path);

// Whether the path shows, by its status alone, the very file stamped: a
// regular file read whole (hashed), a link there or none as then, the same
// identity, size and times, and times that vouch for the bytes. One look at
// the path (through its links) and no read; false says only that the
// status cannot tell, and the bytes must.
bool statusVouchesFor(const FileStamp& earlier, const std::filesystem::path& path);

// Whether `a` and `b` name the same file: the same device and inode when
// both exist (through links, "..", another hard link), else the same path
// once made absolute and resolved as far as it exists.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace platform
