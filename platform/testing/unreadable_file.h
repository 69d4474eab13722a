#pragma once

// Something at a path that the program's reader cannot read, for the tests
// of a file that exists but is no file to load: the engineer's bytes in a
// file only its owner may write (mode 0200; it binds only while
// BindingPermissions does), a folder, or a pipe that a writer holds open
// with bytes in it (which a read would wait on for ever).

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/testing/file_bytes.h"

namespace platform::testing {

enum class Unreadable { writeOnly, folder, busyPipe };

// Each kind, as a reader's tests go through them: what readUserFile says of
// it (the error number and the reason a message gives with the file).
struct UnreadableRow {
    const char* name;
    Unreadable kind;
    int errorNumber;
    std::string reason;
    // Unreadable only while BindingPermissions binds (not as root).
    bool needsBindingPermissions;
};
inline std::vector<UnreadableRow> UnreadableRows() {
    const auto reason = [](int error) { return std::generic_category().message(error); };
    return {
        {"mode 0200", Unreadable::writeOnly, EACCES, reason(EACCES), true},
        {"a folder", Unreadable::folder, EISDIR, reason(EISDIR), false},
        {"a pipe with a writer", Unreadable::busyPipe, ENOTSUP, "Is a named pipe", false},
    };
}

class UnreadableFile {
public:
    // Puts `kind` at `path`, which must be free; `bytes` are the file's or
    // the pipe's. Throws std::system_error when it cannot.
    UnreadableFile(std::filesystem::path path, Unreadable kind, std::string_view bytes)
        : m_path(std::move(path)), m_kind(kind), m_bytes(bytes) {
        switch (kind) {
            case Unreadable::writeOnly:
                writeFileAtomically(m_path, bytes);
                std::filesystem::permissions(m_path, std::filesystem::perms::owner_write);
                break;
            case Unreadable::folder:
                std::filesystem::create_directory(m_path);
                break;
            case Unreadable::busyPipe:
                if (::mkfifo(m_path.c_str(), 0600) != 0)
                    throw std::system_error(errno, std::generic_category(), "mkfifo " + m_path.string());
                m_writer = ::open(m_path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
                if (m_writer < 0 || ::write(m_writer, bytes.data(), bytes.size()) != std::ssize(bytes))
                    throw std::system_error(errno, std::generic_category(), "writing " + m_path.string());
                break;
        }
    }
    ~UnreadableFile() {
        if (m_writer >= 0)
            ::close(m_writer);
    }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    // Whether the path still holds what was put there: the same bytes in
    // the file (its owner may read it from now on), the folder, the pipe.
    bool Kept() {
        switch (m_kind) {
            case Unreadable::writeOnly:
                std::filesystem::permissions(m_path,
                                             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
                return fileBytes(m_path) == m_bytes;
            case Unreadable::folder:
                return std::filesystem::is_directory(m_path);
            case Unreadable::busyPipe:
                return std::filesystem::status(m_path).type() == std::filesystem::file_type::fifo;
        }
        return false;
    }

private:
    std::filesystem::path m_path;
    Unreadable m_kind;
    std::string m_bytes;
    int m_writer = -1;
};

}  // namespace platform::testing
