#pragma once

// A file descriptor owned by one scope, the open that reads a path
// without ever waiting, and the write of every byte.

#include <cerrno>
#include <filesystem>
#include <string_view>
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

// Writes all of `bytes` to `fd`, going on after an interrupted or partial
// write; false (errno set) when a write fails.
inline bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace platform
