#pragma once

// The one loop that reads a file's bytes: in pieces of a fixed size, so that
// what is read can be hashed as it comes (file_stamp.h) and no more than a
// bound is ever read.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace platform {

// Every piece but the last holds this many bytes.
inline constexpr std::size_t kReadPiece = std::size_t{64} << 10;

struct PiecesRead {
    // errno of a failed read (EIO, EAGAIN from a pipe with nothing in it),
    // 0 when the file was read to its end or to the bound.
    int errorNumber = 0;
    // The bytes read, those handed over and any beyond the bound.
    std::uint64_t size = 0;
    // The file holds more than `most` bytes: its end was not reached.
    bool beyond = false;
};

// Reads the rest of the open file `fd` and hands each piece to `piece`, in
// order, until the file ends, a read fails or more than `most` bytes were
// read: it reads one byte past `most` at most, and hands over no byte past
// `most` (so the first `most` bytes of a longer file, `beyond` set, for a
// reader of a file's head). Each piece read is reported as
// FileStep::pieceRead for `path` (file_steps.h), so that a test can write
// the file while it is read.
PiecesRead readPieces(int fd, std::uint64_t most, const std::function<void(std::string_view)>& piece,
                      const std::filesystem::path& path);

}  // namespace platform
