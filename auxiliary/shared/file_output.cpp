#include "auxiliary/shared/file_output.h"

#include "platform/working_file.h"

namespace auxiliary {

void writeWholeFile(const std::string& path, std::string_view bytes) {
    // Through a new file and a rename: a reader (the desktop program
    // waiting for the solver) never sees a torn file, a failed or aborted
    // write leaves the previous file, and another user's file is replaced.
    platform::writeWorkingFile(path, bytes);
}

}  // namespace auxiliary
