#include "platform/user_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <string_view>
#include <system_error>
#include <utility>

#include <sys/stat.h>

#include "platform/bounded_read.h"
#include "platform/byte_hash.h"
#include "platform/descriptor.h"
#include "platform/file_stamp.h"
#include "platform/file_steps.h"

namespace platform {
namespace {

// Longer than the coarsest step of a file system's clock (two seconds on
// FAT): a file changed within it may be changed again with the same times.
constexpr std::int64_t kClockStep_ns = std::int64_t{3} * 1000000000;

std::int64_t now_ns() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// What is at a path in place of a regular file or a folder.
const char* notAFile(mode_t mode) {
    if (S_ISFIFO(mode))
        return "Is a named pipe";
    if (S_ISSOCK(mode))
        return "Is a socket";
    return "Is a device";
}

UserFile& fail(UserFile& file, UserFileOutcome outcome, int errorNumber) {
    file.outcome = outcome;
    file.errorNumber = errorNumber;
    file.reason = std::generic_category().message(errorNumber);
    file.bytes.clear();
    return file;
}

UserFile& refuse(UserFile& file, mode_t mode) {
    fail(file, UserFileOutcome::unreadable, ENOTSUP);
    file.reason = notAFile(mode);
    return file;
}

// What readFile keeps of the file.
enum class Keep {
    everything,  // its bytes, and their hash in the stamp
    hash,        // the hash in the stamp alone
    head,        // its first `limit` bytes, whatever its size, unhashed
};

// readUserFile, stampFile and readUserFileHead; the stamp never marked
// unread.
UserFile readFile(const std::filesystem::path& path, std::size_t limit, Keep keep) {
    UserFile file;
    FileStamp& stamp = file.stamp;
    struct stat status {};
    reachFileStep(FileStep::statusTaken, path);
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return fail(file, UserFileOutcome::absent, ENOENT);
        // A folder on the way that may not be searched: the file may well
        // be there.
        stamp.present = true;
        return fail(file, UserFileOutcome::unreadable, errno);
    }
    stamp.present = true;
    if (S_ISLNK(status.st_mode)) {
        stamp.link = true;
        if (::stat(path.c_str(), &status) != 0) {
            // A save makes the file a link leads to; a loop of links
            // (ELOOP) leads to no file a save could make.
            return fail(file, errno == ENOENT ? UserFileOutcome::absent : UserFileOutcome::unreadable, errno);
        }
    }
    // Only a regular file within the limit is read: judged by its status
    // before the open, and again by what was opened, which another program
    // may have put there since the path was looked at.
    const auto refused = [&]() -> UserFile* {
        takeStatus(stamp, status);
        if (S_ISDIR(status.st_mode))
            return &fail(file, UserFileOutcome::unreadable, EISDIR);
        if (!S_ISREG(status.st_mode))
            return &refuse(file, status.st_mode);
        if (keep != Keep::head && static_cast<std::uint64_t>(status.st_size) > limit)
            return &fail(file, UserFileOutcome::tooLarge, EFBIG);
        return nullptr;
    };
    if (refused())
        return file;

    const Descriptor opened = openToRead(path);
    if (opened.get() < 0)
        return fail(file, UserFileOutcome::unreadable, errno);
    if (::fstat(opened.get(), &status) != 0)
        return fail(file, UserFileOutcome::unreadable, errno);
    if (refused())
        return file;

    const std::int64_t readStart = now_ns();
    ByteHash hash;
    if (keep != Keep::hash)
        file.bytes.reserve(std::min(static_cast<std::size_t>(status.st_size), limit));
    const PiecesRead read = readPieces(
        opened.get(), limit,
        [&](std::string_view piece) {
            hash.add(piece);
            if (keep != Keep::hash)
                file.bytes.append(piece);
        },
        path);
    if (read.errorNumber != 0)
        return fail(file, UserFileOutcome::unreadable, read.errorNumber);
    if (keep == Keep::head) {
        takeStatus(stamp, status);
        file.outcome = UserFileOutcome::read;
        return file;
    }
    if (read.beyond)
        return fail(file, UserFileOutcome::tooLarge, EFBIG);
    if (::fstat(opened.get(), &status) != 0)
        return fail(file, UserFileOutcome::unreadable, errno);
    // The file as the read left it: the bytes read were what it held then
    // unless it was written meanwhile, which its change time tells.
    takeStatus(stamp, status);
    stamp.hashed = true;
    stamp.contentHash = hash.value();
    stamp.timesVouch = stamp.changed_ns + kClockStep_ns < readStart;
    file.outcome = UserFileOutcome::read;
    return file;
}

}  // namespace

UserFile readUserFile(const std::filesystem::path& path, std::size_t limit) {
    UserFile file = readFile(path, limit, Keep::everything);
    if (file.outcome == UserFileOutcome::unreadable || file.outcome == UserFileOutcome::tooLarge)
        file.stamp.unread = true;
    return file;
}

FileStamp stampFile(const std::filesystem::path& path) {
    return readFile(path, kLargestUserDataFile, Keep::hash).stamp;
}

FileStamp stampFile(const std::filesystem::path& path, const FileStamp& remembered) {
    return statusVouchesFor(remembered, path) ? remembered : stampFile(path);
}

UserFile readUserFileHead(const std::filesystem::path& path, std::size_t head) {
    return readFile(path, head, Keep::head);
}

}  // namespace platform
