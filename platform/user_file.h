#pragma once

// The one way the program reads a file from outside: the user's files (a
// document, a component file, a catalogue, the settings, a unit system, a
// file of the fluid folder, a results file), the working files that the
// solver and its tools leave in the data folder (Limites.txt, the solver's
// execution log and its progress) and the program's own data files (the
// licence text, the pictures of bin/res). Without waiting, never more than
// its loader takes, and its bytes together with the stamp of exactly those
// bytes, so that what the program remembers of a file is what it parsed.
// stampFile (file_stamp.h) stamps a file the same way, without its bytes.

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/file_stamp.h"
#include "platform/user_file_limit.h"

namespace platform {

enum class UserFileOutcome {
    // The whole file is in `bytes`.
    read,
    // Nothing is at the path, or a link there leads nowhere: no file yet.
    absent,
    // Something is there that cannot be read: the open or a read failed
    // (EACCES, EIO, EMFILE, a loop of links), or it is a folder (EISDIR),
    // a pipe, a device or a socket. A pipe, device or socket is refused
    // without being opened, so a pipe with or without a writer never makes
    // the program wait.
    unreadable,
    // A file larger than the limit (EFBIG): refused by its size before a
    // byte is read, or as soon as a read goes beyond the limit.
    tooLarge,
};

struct UserFile {
    UserFileOutcome outcome = UserFileOutcome::absent;
    // errno of what failed: ENOENT when absent, EISDIR for a folder, EFBIG
    // when too large, ENOTSUP for a pipe, device or socket; 0 when read.
    int errorNumber = 0;
    // Why the file could not be read, for a message that names the file:
    // the system's text of errorNumber (strerror's, in the language of the
    // process locale), or what is there in place of a file ("Is a named
    // pipe", "Is a device", "Is a socket", as the system says "Is a
    // directory"). Empty when read.
    std::string reason;
    // The file's bytes, when read.
    std::string bytes;
    // When read: the file the bytes came from, hashed from those bytes, its
    // identity and times as the read left them (a change while it was read
    // leaves times that vouch for nothing). Absent: not present, or the
    // link that leads nowhere. Otherwise what could be seen of it, marked
    // unread, so that a later save there asks first.
    FileStamp stamp;

    bool wasRead() const { return outcome == UserFileOutcome::read; }
};

// Reads the file at `path`, through any links there, if it holds at most
// `limit` bytes. Never throws for what is at the path; only an absent file
// is UserFileOutcome::absent.
UserFile readUserFile(const std::filesystem::path& path, std::size_t limit);

// The first `head` bytes of the file at `path` (all of it when it is
// shorter), for a reader that takes only a file's head: read as
// readUserFile reads, without waiting, a regular file only, with the same
// outcomes and reasons but for its size, which is never too large. The
// stamp holds the file's status alone (not hashed).
UserFile readUserFileHead(const std::filesystem::path& path, std::size_t head);

}  // namespace platform
