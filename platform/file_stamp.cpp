#include "platform/file_stamp.h"

#include <functional>
#include <string_view>
#include <system_error>

#include <sys/stat.h>

#include "platform/atomic_file.h"

namespace platform {
namespace {

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// The stamp without the content's hash; not present when stat fails.
FileStamp statOf(const std::filesystem::path& path) {
    FileStamp stamp;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return stamp;
    stamp.present = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.modified_ns = nanoseconds(status.st_mtim);
    stamp.changed_ns = nanoseconds(status.st_ctim);
    return stamp;
}

bool sameStat(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified_ns == b.modified_ns &&
           a.changed_ns == b.changed_ns;
}

std::uint64_t hashOf(const std::string& bytes) { return std::hash<std::string_view>{}(bytes); }

}  // namespace

FileStamp stampFile(const std::filesystem::path& path) {
    FileStamp stamp = statOf(path);
    if (!stamp.present)
        return stamp;
    const std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes)
        return FileStamp{};
    stamp.contentHash = hashOf(*bytes);
    // Written while it was read: the times of the bytes read are unknown,
    // so no later stat may pass for them.
    if (!sameStat(stamp, statOf(path)))
        stamp.changed_ns = -1;
    return stamp;
}

bool changedSince(const FileStamp& earlier, const std::filesystem::path& path) {
    const FileStamp now = statOf(path);
    if (!now.present)
        return false;
    if (!earlier.present)
        return true;
    if (sameStat(earlier, now))
        return false;
    const std::optional<std::string> bytes = readWholeFile(path);
    return !bytes || bytes->size() != earlier.size || hashOf(*bytes) != earlier.contentHash;
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error) && !error)
        return true;
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error))
        return false;
    const std::filesystem::path first =
        std::filesystem::weakly_canonical(std::filesystem::absolute(a, error), error);
    if (error)
        return false;
    const std::filesystem::path second =
        std::filesystem::weakly_canonical(std::filesystem::absolute(b, error), error);
    return !error && first == second;
}

}  // namespace platform
