#include "auxiliary/shared/file_output.h"

#include "platform/atomic_file.h"

namespace auxiliary {

void writeWholeFile(const std::string& path, std::string_view bytes) {
    // Through a temporary file and a rename: a reader (the desktop program
    // waiting for the solver) never sees a torn file, and a failed or aborted
    // write leaves the previous file.
    platform::writeFileAtomically(path, bytes);
}

}  // namespace auxiliary
