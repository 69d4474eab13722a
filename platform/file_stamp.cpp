#include "platform/file_stamp.h"

#include <ctime>
#include <system_error>

#include <sys/stat.h>

#include "platform/bounded_read.h"
#include "platform/byte_hash.h"
#include "platform/descriptor.h"
#include "platform/file_steps.h"

namespace platform {
namespace {

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

bool sameTimes(const FileStamp& a, const FileStamp& b) {
    return a.modified_ns == b.modified_ns && a.changed_ns == b.changed_ns;
}

}  // namespace

void takeStatus(FileStamp& stamp, const struct stat& status) {
    stamp.regular = S_ISREG(status.st_mode);
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.modified_ns = nanoseconds(status.st_mtim);
    stamp.changed_ns = nanoseconds(status.st_ctim);
}

namespace {

// The stamp without the content: the path, where its links lead, and the
// status of what is there.
FileStamp statOf(const std::filesystem::path& path) {
    FileStamp stamp;
    reachFileStep(FileStep::statusTaken, path);
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return stamp;
    stamp.present = true;
    if (S_ISLNK(status.st_mode)) {
        stamp.link = true;
        // A link that leads nowhere, or a loop of links: no file behind it.
        if (::stat(path.c_str(), &status) != 0)
            return stamp;
    }
    takeStatus(stamp, status);
    return stamp;
}

// Whether the path shows what it showed at `before`: a link or none as
// then, and behind it the same file, of the same size, not changed since
// (any write, rename into place or new link changes one of these).
bool sameStatus(const FileStamp& before, const FileStamp& after) {
    return after.present == before.present && after.link == before.link && after.regular == before.regular &&
           after.device == before.device && after.inode == before.inode && after.size == before.size &&
           after.changed_ns == before.changed_ns;
}

// Whether the file open at `fd` (at `path`) is the one stamped in
// `earlier`, by its identity, and holds the bytes it hashed: never more
// than earlier.size + 1 bytes are read. False when `fd` is not open.
bool holdsBytesOf(const FileStamp& earlier, int fd, const std::filesystem::path& path) {
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || status.st_ino != earlier.inode || status.st_dev != earlier.device)
        return false;
    ByteHash hash;
    const PiecesRead read = readPieces(
        fd, earlier.size, [&](std::string_view piece) { hash.add(piece); }, path);
    return read.errorNumber == 0 && !read.beyond && read.size == earlier.size &&
           hash.value() == earlier.contentHash;
}

}  // namespace

bool changedSince(const FileStamp& earlier, const std::filesystem::path& path) {
    return changedSince(earlier, path, FileStamp{});
}

bool changedSince(const FileStamp& earlier, const std::filesystem::path& path, const FileStamp& taken) {
    const FileStamp now = statOf(path);
    if (!now.present)
        return false;
    if (earlier.unread)
        return true;
    if (!earlier.present || now.link != earlier.link)
        return true;
    // No file there: a save refuses a folder, a pipe or a device with its
    // own reason, and makes the file where a link leads nowhere.
    if (!now.regular)
        return false;
    if (!earlier.regular || now.device != earlier.device || now.inode != earlier.inode || now.size != earlier.size)
        return true;
    if (!earlier.hashed)
        return !sameTimes(earlier, now);
    if (earlier.timesVouch && sameTimes(earlier, now))
        return false;
    // Nothing has moved at the path since `taken` read it.
    if (taken.hashed && !taken.unread && sameStatus(taken, now) && sameTimes(taken, now))
        return taken.contentHash != earlier.contentHash;
    const Descriptor file = openToRead(path);
    if (!holdsBytesOf(earlier, file.get(), path))
        return true;
    // The bytes read were the ones at the path only if nothing moved there
    // while they were read: another program's rename or write that landed
    // after the open would otherwise pass for no change.
    return !sameStatus(now, statOf(path));
}

bool movedFileChanged(const FileStamp& earlier, const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || !earlier.regular ||
        status.st_dev != earlier.device || status.st_ino != earlier.inode ||
        static_cast<std::uint64_t>(status.st_size) != earlier.size)
        return true;
    // The move changed the change time and nothing else; a write changes
    // the modification time too, unless the clock has not moved on since
    // the stamp, which only the bytes can tell.
    if (!earlier.hashed)
        return nanoseconds(status.st_mtim) != earlier.modified_ns;
    const Descriptor file = openToRead(path);
    struct stat opened {};
    if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || !holdsBytesOf(earlier, file.get(), path))
        return true;
    // A program that opened the file before it moved may write it still,
    // while it is read.
    struct stat read {};
    return ::fstat(file.get(), &read) != 0 || read.st_size != opened.st_size ||
           nanoseconds(read.st_mtim) != nanoseconds(opened.st_mtim) ||
           nanoseconds(read.st_ctim) != nanoseconds(opened.st_ctim);
}

bool statusVouchesFor(const FileStamp& earlier, const std::filesystem::path& path) {
    if (!earlier.hashed || !earlier.timesVouch || earlier.unread)
        return false;
    const FileStamp now = statOf(path);
    return now.regular && sameStatus(earlier, now) && sameTimes(earlier, now);
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    // By the status itself: std::filesystem::equivalent refuses two names
    // of one pipe or device.
    struct stat first {};
    struct stat second {};
    const bool firstThere = ::stat(a.c_str(), &first) == 0;
    const bool secondThere = ::stat(b.c_str(), &second) == 0;
    if (firstThere && secondThere)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    std::error_code error;
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error))
        return false;
    const std::filesystem::path firstPath =
        std::filesystem::weakly_canonical(std::filesystem::absolute(a, error), error);
    if (error)
        return false;
    const std::filesystem::path secondPath =
        std::filesystem::weakly_canonical(std::filesystem::absolute(b, error), error);
    return !error && firstPath == secondPath;
}

}  // namespace platform
