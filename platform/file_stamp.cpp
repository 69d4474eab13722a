#include "platform/file_stamp.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/descriptor.h"
#include "platform/file_steps.h"

namespace platform {
namespace {

constexpr std::size_t kPiece = std::size_t{64} << 10;

// Longer than the coarsest step of a file system's clock (two seconds on
// FAT): a file changed within it may be changed again with the same times.
constexpr std::int64_t kClockStep_ns = std::int64_t{3} * 1000000000;

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

std::int64_t now_ns() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

class ContentHash {
public:
    // Every piece but the last holds kPiece bytes.
    void add(std::string_view piece) {
        const std::uint64_t h = std::hash<std::string_view>{}(piece);
        m_value ^= h + 0x9e3779b97f4a7c15ull + (m_value << 6) + (m_value >> 2);
    }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325ull;
};

// Reads `wanted` bytes into `buffer`, fewer where the file ends; the bytes
// read, or nullopt on a failed read.
std::optional<std::size_t> readPiece(int fd, std::vector<char>& buffer, std::size_t wanted) {
    std::size_t filled = 0;
    while (filled < wanted) {
        const ssize_t got = ::read(fd, buffer.data() + filled, wanted - filled);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

struct ReadHash {
    std::uint64_t hash = 0;
    std::uint64_t size = 0;
};

// The hash and size of the rest of the file, read in pieces; nullopt when it
// cannot be read or holds more than `most` bytes, of which it reads one
// more at the most.
std::optional<ReadHash> hashRead(int fd, std::uint64_t most, const std::filesystem::path& path) {
    std::vector<char> buffer(kPiece);
    ContentHash hash;
    std::uint64_t total = 0;
    for (;;) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, most + 1 - total));
        const std::optional<std::size_t> got = readPiece(fd, buffer, wanted);
        if (!got)
            return std::nullopt;
        if (*got > 0)
            reachFileStep(FileStep::pieceRead, path);
        total += *got;
        if (total > most)
            return std::nullopt;
        if (*got == 0)
            return ReadHash{hash.value(), total};
        hash.add(std::string_view(buffer.data(), *got));
        if (*got < wanted)
            return ReadHash{hash.value(), total};
    }
}

void takeStat(FileStamp& stamp, const struct stat& status) {
    stamp.regular = S_ISREG(status.st_mode);
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.modified_ns = nanoseconds(status.st_mtim);
    stamp.changed_ns = nanoseconds(status.st_ctim);
}

// The stamp without the content: the path, where its links lead, and the
// status of what is there.
FileStamp statOf(const std::filesystem::path& path) {
    FileStamp stamp;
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
    takeStat(stamp, status);
    return stamp;
}

bool sameTimes(const FileStamp& a, const FileStamp& b) {
    return a.modified_ns == b.modified_ns && a.changed_ns == b.changed_ns;
}

// Whether the path shows what it showed at `before`: a link or none as
// then, and behind it the same file, of the same size, not changed since
// (any write, rename into place or new link changes one of these).
bool sameStatus(const FileStamp& before, const FileStamp& after) {
    return after.present == before.present && after.link == before.link && after.regular == before.regular &&
           after.device == before.device && after.inode == before.inode && after.size == before.size &&
           after.changed_ns == before.changed_ns;
}

}  // namespace

std::uint64_t contentHashOf(std::string_view bytes) {
    ContentHash hash;
    while (!bytes.empty()) {
        const std::string_view piece = bytes.substr(0, kPiece);
        hash.add(piece);
        bytes.remove_prefix(piece.size());
    }
    return hash.value();
}

FileStamp stampFile(const std::filesystem::path& path) {
    FileStamp stamp = statOf(path);
    if (!stamp.regular || stamp.size > kLargestUserDataFile)
        return stamp;
    const Descriptor file = openToRead(path);
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return stamp;
    const std::int64_t readStart = now_ns();
    const std::optional<ReadHash> read = hashRead(file.get(), kLargestUserDataFile, path);
    if (!read || ::fstat(file.get(), &status) != 0)
        return stamp;
    // The file as the read left it: the bytes read were what it held then
    // unless it was written meanwhile, which its change time tells.
    takeStat(stamp, status);
    stamp.hashed = true;
    stamp.contentHash = read->hash;
    stamp.timesVouch = stamp.changed_ns + kClockStep_ns < readStart;
    return stamp;
}

bool changedSince(const FileStamp& earlier, const std::filesystem::path& path) {
    const FileStamp now = statOf(path);
    if (!now.present)
        return false;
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
    const Descriptor file = openToRead(path);
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || status.st_ino != earlier.inode ||
        status.st_dev != earlier.device)
        return true;
    const std::optional<ReadHash> read = hashRead(file.get(), earlier.size, path);
    if (!read || read->size != earlier.size || read->hash != earlier.contentHash)
        return true;
    // The bytes read were the ones at the path only if nothing moved there
    // while they were read: another program's rename or write that landed
    // after the open would otherwise pass for no change.
    return !sameStatus(now, statOf(path));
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
