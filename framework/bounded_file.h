#pragma once

// Reading a whole file with an upper bound on its size, so that no file of
// any size can exhaust memory.

#include <string>

namespace framework::detail {

enum class ReadStatus { Ok, CannotOpen, TooLong };

// Reads the file's bytes into out (binary, no conversion). TooLong when the
// file holds more than maxBytes (a regular file is measured before it is
// read); out is then unspecified. A pipe is read without waiting for a
// writer.
ReadStatus ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& out);

}  // namespace framework::detail
