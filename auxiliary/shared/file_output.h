// Whole-file output of the auxiliary programs' binary and text files.
#pragma once

#include <string>
#include <string_view>

#include "platform/atomic_file.h"

namespace auxiliary {

// Creates `path` (emptying an existing file) and writes `bytes` to it; the
// close is checked. Throws platform::FileError, naming the file, the step and
// the system's reason, on any failure.
void writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace auxiliary
