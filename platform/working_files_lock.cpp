#include "platform/working_files_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

namespace {

// How often a lock file found removed or replaced right after it was locked
// is opened and locked again before the lock gives up: each time another
// program changed it in that instant.
constexpr int kMostReopens = 10;

std::string systemReason(int errorNumber) { return std::generic_category().message(errorNumber); }

}  // namespace

WorkingFilesLock::WorkingFilesLock(const std::filesystem::path& lockFile, bool wait) : m_file(lockFile) {
    if (!attempt(wait))
        closeDescriptor();
}

WorkingFilesLock::WorkingFilesLock(const std::filesystem::path& lockFile, std::chrono::milliseconds limit,
                                   const Waiting& waiting)
    : m_file(lockFile) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    while (!attempt(false)) {
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        if (waited >= limit) {
            closeDescriptor();
            return;
        }
        if (waiting)
            waiting(waited);
        std::this_thread::sleep_for(std::min(kLockRetryPeriod, limit - waited));
    }
}

WorkingFilesLock::~WorkingFilesLock() { release(); }

bool WorkingFilesLock::attempt(bool wait) {
    for (int opened = 0; opened < kMostReopens; ++opened) {
        if (m_descriptor < 0 && !openFile())
            return true;
        int result = 0;
        do
            result = ::flock(m_descriptor, LOCK_EX | (wait ? 0 : LOCK_NB));
        while (result != 0 && errno == EINTR);
        if (result != 0) {
            if (errno == EWOULDBLOCK) {
                m_state = State::Busy;
                return false;
            }
            const int error = errno;
            closeDescriptor();
            refuse(systemReason(error));
            return true;
        }
        // The file may have left its name between the open and the lock
        // (another program removed or replaced it): a lock on it would
        // guard nothing, a lock on the file now there does.
        std::string ignored;
        if (namesOpenFile(ignored)) {
            m_state = State::Held;
            m_reason.clear();
            return true;
        }
        closeDescriptor();
    }
    refuse("replaced again and again while it was being locked");
    return true;
}

bool WorkingFilesLock::openFile() {
    // Close-on-exec: no program started while the lock is held holds it on
    // unless it is meant to (descriptor()). Non-blocking: a FIFO put in the
    // lock file's place must not stop the open.
    constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // Read and write where it may (a network file system may want a
    // writable descriptor for an exclusive lock), else read only: the lock
    // file of another user, or one made read-only, still locks.
    m_descriptor = ::open(m_file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (m_descriptor < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        const int refused = errno;
        m_descriptor = ::open(m_file.c_str(), O_RDONLY | kFlags);
        // No file to open read-only: why it could not be made counts.
        if (m_descriptor < 0 && errno == ENOENT)
            errno = refused;
    }
    if (m_descriptor < 0) {
        refuse(systemReason(errno));
        return false;
    }
    struct stat status {};
    if (::fstat(m_descriptor, &status) != 0) {
        const int error = errno;
        closeDescriptor();
        refuse(systemReason(error));
        return false;
    }
    // A pipe or a device at the name opens, but no other copy's lock on it
    // would be seen for what it is.
    if (!S_ISREG(status.st_mode)) {
        closeDescriptor();
        refuse("not a regular file");
        return false;
    }
    // A file this user made under a strict umask must still open for the
    // other users of the folder.
    if (status.st_uid == ::geteuid() && (status.st_mode & 0444) != 0444)
        (void)::fchmod(m_descriptor, (status.st_mode & 07777) | 0444);
    return true;
}

bool WorkingFilesLock::namesOpenFile(std::string& why) const {
    struct stat open {};
    struct stat named {};
    if (::fstat(m_descriptor, &open) != 0) {
        why = systemReason(errno);
        return false;
    }
    if (::stat(m_file.c_str(), &named) != 0) {
        why = errno == ENOENT ? "removed while it was held" : systemReason(errno);
        return false;
    }
    if (named.st_dev != open.st_dev || named.st_ino != open.st_ino) {
        why = "replaced while it was held";
        return false;
    }
    return true;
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

void WorkingFilesLock::refuse(std::string why) {
    m_state = State::Unavailable;
    m_reason = std::move(why);
}

void WorkingFilesLock::closeDescriptor() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

void WorkingFilesLock::release() {
    if (m_descriptor >= 0) {
        // Closing the descriptor drops the lock, unless a child holds it too.
        closeDescriptor();
        m_state = State::Released;
    }
}

}  // namespace platform
