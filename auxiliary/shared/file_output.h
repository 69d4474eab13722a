// Whole-file output of the auxiliary programs' binary and text files.
#pragma once

#include <string>
#include <string_view>

#include "platform/atomic_file.h"

namespace auxiliary {

// Replaces `path` by a file holding `bytes`, atomically (a temporary file
// renamed over it). Throws platform::FileError, naming the file, the step and
// the system's reason, on any failure; the previous file is then left as it
// was.
void writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace auxiliary
