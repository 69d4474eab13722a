/*
 * Reads a whole file into a string in chunks of up to 64 KiB and gives up once it is known to
 * exceed maxBytes. The limit is tested twice: on the size from fstat for a regular file, and again
 * per chunk, which covers pipes and files that grow meanwhile.
 */
#include "framework/bounded_file.h"

#include <cerrno>
#include <cstdint>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/descriptor.h"

namespace framework::detail {

ReadStatus ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& out) {
    const platform::Descriptor file = platform::openToRead(path);
    const int fd = file.get();
    if (fd < 0)
        return ReadStatus::CannotOpen;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode))
        return ReadStatus::CannotOpen;
    // Known too large before a byte is read.
    if (S_ISREG(status.st_mode) && static_cast<std::uint64_t>(status.st_size) > maxBytes)
        return ReadStatus::TooLong;
    out.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return ReadStatus::Ok;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return ReadStatus::CannotOpen;
        }
        // Tested before the append, so out never exceeds maxBytes; exactly maxBytes is still
        // accepted.
        if (out.size() + static_cast<std::size_t>(got) > maxBytes)
            return ReadStatus::TooLong;
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace framework::detail
