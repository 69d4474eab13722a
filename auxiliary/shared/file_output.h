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

// Replaces `path` by a file holding `bytes`, atomically (a temporary file
// renamed over it). Throws FileWriteError on any failure; the previous file
// is then left as it was.
void writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace auxiliary
