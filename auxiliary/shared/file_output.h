// Whole-file output of the auxiliary programs' binary and text files.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace auxiliary {

// A file that could not be created or written; what() names the file and the
// reason.
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates `path` (emptying an existing file) and writes `bytes` to it; the
// close is checked. Throws FileWriteError on any failure.
void writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace auxiliary
