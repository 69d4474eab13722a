#pragma once

// Reading a whole file with an upper bound on its size, so that no file of
// any size can exhaust memory.

#include <string>

namespace framework::detail {

enum class ReadStatus { Ok, CannotOpen, TooLong };

// Reads the file's bytes into out (binary, no conversion). TooLong when the
// file holds more than maxBytes; out is then unspecified.
ReadStatus ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& out);

}  // namespace framework::detail
