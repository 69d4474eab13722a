#include "platform/working_files_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace platform {

WorkingFilesLock::WorkingFilesLock(const std::filesystem::path& lockFile, bool wait) {
    if (openFile(lockFile) && !tryLock(wait))
        closeDescriptor();
}

WorkingFilesLock::WorkingFilesLock(const std::filesystem::path& lockFile, std::chrono::milliseconds limit,
                                   const Waiting& waiting) {
    if (!openFile(lockFile))
        return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    while (!tryLock(false)) {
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

bool WorkingFilesLock::openFile(const std::filesystem::path& lockFile) {
    // Close-on-exec: no program started while the lock is held holds it on
    // unless it is meant to (descriptor()). Non-blocking: a FIFO put in the
    // lock file's place must not stop the open.
    constexpr int kFlags = O_CLOEXEC | O_NONBLOCK;
    // Read and write where it may (a network file system may want a
    // writable descriptor for an exclusive lock), else read only: the lock
    // file of another user, or one made read-only, still locks.
    m_descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (m_descriptor < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        m_descriptor = ::open(lockFile.c_str(), O_RDONLY | kFlags);
    if (m_descriptor < 0)
        return false;
    // A file this user made under a strict umask must still open for the
    // other users of the folder.
    struct stat status {};
    if (::fstat(m_descriptor, &status) == 0 && status.st_uid == ::geteuid() && (status.st_mode & 0444) != 0444)
        (void)::fchmod(m_descriptor, (status.st_mode & 07777) | 0444);
    return true;
}

bool WorkingFilesLock::tryLock(bool wait) {
    int result = 0;
    do
        result = ::flock(m_descriptor, LOCK_EX | (wait ? 0 : LOCK_NB));
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_state = State::Held;
        return true;
    }
    if (errno == EWOULDBLOCK) {
        m_state = State::Busy;
        return false;
    }
    m_state = State::Unavailable;
    closeDescriptor();
    return true;
}

void WorkingFilesLock::closeDescriptor() {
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
