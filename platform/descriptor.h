#pragma once

// A file descriptor owned by one scope, and the open that reads a path
// without ever waiting.

#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

// Closes on scope exit unless released; the descriptor's own close is
// checked where it matters (release, then close).
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// `path` opened to read (a negative descriptor, errno set, when it cannot
// be). Never waits: a pipe put at the path without a writer opens at once
// and reads as empty, and a terminal does not become the process's.
inline Descriptor openToRead(const std::filesystem::path& path) {
    return Descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
}

}  // namespace platform
