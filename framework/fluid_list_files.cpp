#include "framework/fluid_list_files.h"

#include <system_error>

#include "platform/working_files_lock.h"

namespace framework {

void DeleteFluidListFiles(const std::filesystem::path& binFolder) {
    if (binFolder.empty() || binFolder.is_relative())
        return;
    // Another copy of the program starting on this folder is building the
    // files anew: they are its now, and it deletes them when it ends. A lock
    // that cannot be held (a folder at its name) cannot tell: they stay.
    const platform::WorkingFilesLock lock(binFolder / platform::kFluidListLock, false);
    if (!lock.held())
        return;
    for (const char* name : {"Limites.txt", "Refrigerantes.txt"}) {
        std::error_code ignored;  // a file that is not there is no error
        std::filesystem::remove(binFolder / name, ignored);
    }
}

}  // namespace framework
