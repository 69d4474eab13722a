// Whole-file output of the auxiliary programs' binary and text files.
#pragma once

#include <string>
#include <string_view>

#include "platform/atomic_file.h"

namespace auxiliary {

// Replaces `path` by a file holding `bytes`, atomically (a new file renamed
// over it), whoever made the previous one: the programs' output files are
// working files of the data folder (platform/working_file.h). Throws
// platform::FileError, naming the file, the step and the system's reason, on
// any failure; the previous file is then left as it was.
void writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace auxiliary
