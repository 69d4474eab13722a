#include "platform/working_files_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/descriptor.h"
#include "platform/working_file.h"

namespace platform {

namespace {

// How often a lock file found removed or replaced right after it was locked
// is opened and locked again before the lock gives up: each time another
// program changed it in that instant.
constexpr int kMostReopens = 10;
// How long a take waits for the folder's flock, which other takers hold for
// a few system calls: past it, something else holds it, and the take counts
// as busy.
constexpr std::chrono::milliseconds kFolderFlockWait{100};

std::string systemReason(int errorNumber) { return std::generic_category().message(errorNumber); }

// The byte of the folder that a lock file's name locks: the name's FNV-1a
// hash (64 bits; each byte, as unsigned, xored in, then times the prime),
// shifted to a positive offset that a one-byte lock can take. Every copy of
// the program on the folder must pick the same byte (working_files_lock.h).
// The names of the program's sets give bytes of their own; two names that
// gave one byte would only make their sets wait for each other.
off_t folderByte(const std::filesystem::path& lockFile) {
    const std::filesystem::path name = lockFile.filename();
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : name.native()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ull;
    }
    return static_cast<off_t>(hash >> 2);
}

struct flock oneByte(off_t byte, short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = byte;
    range.l_len = 1;
    return range;
}

}  // namespace

WorkingFilesLock::WorkingFilesLock(const std::filesystem::path& lockFile, bool wait)
    : WorkingFilesLock(lockFile, wait ? std::chrono::milliseconds::max() : std::chrono::milliseconds(0), {}) {}

WorkingFilesLock::WorkingFilesLock(const std::filesystem::path& lockFile, std::chrono::milliseconds limit,
                                   const Waiting& waiting)
    : m_file(lockFile), m_folder(lockFile.has_parent_path() ? lockFile.parent_path() : ".") {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    while (!attempt()) {
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        if (waited >= limit)
            return;
        if (waiting)
            waiting(waited);
        std::this_thread::sleep_for(std::min(kLockRetryPeriod, limit - waited));
    }
}

WorkingFilesLock::~WorkingFilesLock() { release(); }

bool WorkingFilesLock::attempt() {
    for (int opened = 0; opened < kMostReopens; ++opened) {
        if (!openFolder() || !openFile())
            return true;
        int result = 0;
        do
            result = ::flock(m_descriptor, LOCK_EX | LOCK_NB);
        while (result != 0 && errno == EINTR);
        if (result != 0) {
            const int error = errno;
            closeDescriptors();
            if (error == EWOULDBLOCK) {
                m_state = State::Busy;
                return false;
            }
            refuse(systemReason(error));
            return true;
        }
        // The file may have left its name between the open and the lock
        // (another program removed or replaced it): a lock on it would
        // guard nothing, a lock on the file now there does.
        std::string ignored;
        if (namesOpenFile(ignored))
            return lockFolderByte();
        closeDescriptors();
    }
    refuse("replaced again and again while it was being locked");
    return true;
}

bool WorkingFilesLock::openFolder() {
    m_folderDescriptor = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderDescriptor >= 0)
        return true;
    refuse(systemReason(errno), true);
    return false;
}

bool WorkingFilesLock::openFile() {
    // Close-on-exec: no program started while the lock is held holds it on
    // unless it is meant to (descriptors()). Non-blocking: a FIFO put in the
    // lock file's place must not stop the open. No link followed: a link a
    // user of the folder put at the name must not have this program open,
    // make or change a file elsewhere. In the folder opened, by its name:
    // the two locks are on one folder's things.
    constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW;
    const std::string name = m_file.filename().native();
    const auto fail = [this](std::string why) {
        closeDescriptors();
        refuse(std::move(why));
        return false;
    };
    // Made here when missing; only a file this open made gets the folder's
    // mode and group.
    m_descriptor = ::openat(m_folderDescriptor, name.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0644);
    const bool created = m_descriptor >= 0;
    int refused = created ? 0 : errno;
    // Read and write where it may (a network file system may want a
    // writable descriptor for an exclusive lock), else read only: the lock
    // file of another user, or one made read-only, still locks.
    if (!created && refused == EEXIST) {
        m_descriptor = ::openat(m_folderDescriptor, name.c_str(), O_RDWR | kFlags);
        if (m_descriptor < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            m_descriptor = ::openat(m_folderDescriptor, name.c_str(), O_RDONLY | kFlags);
        refused = errno;
    }
    if (m_descriptor < 0) {
        // A link at the name opens nothing (ELOOP); it is named for what it is.
        struct stat named {};
        if (::fstatat(m_folderDescriptor, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(named.st_mode))
            return fail(kLinkAtTheName);
        return fail(systemReason(refused));
    }
    struct stat status {};
    if (::fstat(m_descriptor, &status) != 0)
        return fail(systemReason(errno));
    // A pipe or a device at the name opens, but no other copy's lock on it
    // would be seen for what it is.
    if (!S_ISREG(status.st_mode))
        return fail("not a regular file");
    // A file with a name elsewhere too may be another's file, that a lock
    // must not keep open.
    if (status.st_nlink > 1)
        return fail(kHardLinkAtTheName);
    // A file this open made under a strict umask must still open for the
    // other users of the folder, and is the folder's, as its working files
    // are: its group, written by whoever may write the folder.
    if (created) {
        if ((status.st_mode & 0444) != 0444)
            (void)::fchmod(m_descriptor, (status.st_mode & 07777) | 0444);
        openToFolderWriters(m_descriptor, m_folder);
    }
    return true;
}

bool WorkingFilesLock::lockFolderByte() {
    const off_t byte = folderByte(m_file);
    // The moment of the take, alone: under the folder's flock, on a
    // descriptor of its own that goes with this scope.
    const Descriptor moment(::openat(m_folderDescriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const auto fail = [this](int error) {
        closeDescriptors();
        refuse(systemReason(error), true);
        return true;
    };
    if (moment.get() < 0)
        return fail(errno);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    while (::flock(moment.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return fail(errno);
        if (Clock::now() - start >= kFolderFlockWait) {
            closeDescriptors();
            m_state = State::Busy;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A probe for an exclusive lock reports any other holder's shared one.
    struct flock probe = oneByte(byte, F_WRLCK);
    if (::fcntl(m_folderDescriptor, F_OFD_GETLK, &probe) != 0)
        return fail(errno);
    if (probe.l_type != F_UNLCK) {
        closeDescriptors();
        m_state = State::Busy;
        return false;
    }
    struct flock take = oneByte(byte, F_RDLCK);
    if (::fcntl(m_folderDescriptor, F_OFD_SETLK, &take) != 0)
        return fail(errno);
    m_state = State::Held;
    m_reason.clear();
    m_folderFailed = false;
    return true;
}

bool WorkingFilesLock::namesOpenFile(std::string& why) const {
    struct stat open {};
    struct stat named {};
    if (::fstat(m_descriptor, &open) != 0) {
        why = systemReason(errno);
        return false;
    }
    if (::lstat(m_file.c_str(), &named) != 0) {
        why = errno == ENOENT ? "removed while it was held" : systemReason(errno);
        return false;
    }
    if (named.st_dev != open.st_dev || named.st_ino != open.st_ino) {
        why = "replaced while it was held";
        return false;
    }
    return true;
}

std::vector<int> WorkingFilesLock::descriptors() const {
    if (m_state != State::Held)
        return {};
    return {m_folderDescriptor, m_descriptor};
}

bool WorkingFilesLock::stillHeld() {
    if (m_state != State::Held)
        return false;
    std::string why;
    if (namesOpenFile(why))
        return true;
    m_state = State::Lost;
    m_reason = std::move(why);
    return false;
}

void WorkingFilesLock::refuse(std::string why, bool folder) {
    m_state = State::Unavailable;
    m_reason = std::move(why);
    m_folderFailed = folder;
}

void WorkingFilesLock::closeDescriptors() {
    for (int* descriptor : {&m_descriptor, &m_folderDescriptor}) {
        if (*descriptor >= 0)
            ::close(*descriptor);
        *descriptor = -1;
    }
}

void WorkingFilesLock::release() {
    if (m_descriptor >= 0 || m_folderDescriptor >= 0) {
        // Closing the descriptors drops the locks, unless a child holds them
        // too.
        closeDescriptors();
        m_state = State::Released;
    }
}

}  // namespace platform
