#include "platform/bounded_read.h"

#include <cerrno>
#include <vector>

#include <unistd.h>

#include "platform/file_steps.h"

namespace platform {

PiecesRead readPieces(int fd, std::uint64_t most, const std::function<void(std::string_view)>& piece,
                      const std::filesystem::path& path) {
    std::vector<char> buffer(kReadPiece);
    PiecesRead result;
    for (;;) {
        // One byte beyond the bound tells a file that holds more.
        const std::uint64_t left = most - result.size;
        const std::size_t wanted = left < kReadPiece ? static_cast<std::size_t>(left) + 1 : kReadPiece;
        // A piece is whole unless the file ends in it: a short read is
        // followed by another until one gives nothing.
        std::size_t filled = 0;
        while (filled < wanted) {
            const ssize_t got = ::read(fd, buffer.data() + filled, wanted - filled);
            if (got == 0)
                break;
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                result.errorNumber = errno;
                return result;
            }
            filled += static_cast<std::size_t>(got);
        }
        if (filled > 0)
            reachFileStep(FileStep::pieceRead, path);
        result.size += filled;
        result.beyond = result.size > most;
        // Only the byte that tells a longer file is held back.
        const std::size_t within = result.beyond ? filled - 1 : filled;
        if (within > 0)
            piece(std::string_view(buffer.data(), within));
        if (result.beyond || filled < wanted)
            return result;
    }
}

}  // namespace platform
