#include "platform/working_files_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

WorkingFilesLock::WorkingFilesLock(const std::filesystem::path& lockFile, bool wait) {
    // Close-on-exec: a solver started while the lock is held must not hold
    // it on after this program has ended.
    m_descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_descriptor < 0)
        return;
    int result = 0;
    do
        result = ::flock(m_descriptor, LOCK_EX | (wait ? 0 : LOCK_NB));
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_state = State::Held;
        return;
    }
    m_state = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
    ::close(m_descriptor);
    m_descriptor = -1;
}

WorkingFilesLock::~WorkingFilesLock() { release(); }

void WorkingFilesLock::release() {
    if (m_descriptor >= 0) {
        // Closing the descriptor drops the lock.
        ::close(m_descriptor);
        m_descriptor = -1;
        m_state = State::Released;
    }
}

}  // namespace platform
