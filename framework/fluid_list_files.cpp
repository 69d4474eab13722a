#include "framework/fluid_list_files.h"

#include <system_error>

namespace framework {

void DeleteFluidListFiles(const std::filesystem::path& binFolder) {
    if (binFolder.empty() || binFolder.is_relative())
        return;
    for (const char* name : {"Limites.txt", "Refrigerantes.txt"}) {
        std::error_code ignored;  // a file that is not there is no error
        std::filesystem::remove(binFolder / name, ignored);
    }
}

}  // namespace framework
