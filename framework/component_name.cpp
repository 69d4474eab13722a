/*
 * Turns a file's path into a component name; the folders go before the last dot is sought, so
 * "a.b/c" gives "c".
 */
#include "framework/component_name.h"

#include "platform/file_name_text.h"

namespace framework {

std::string ComponentNameFromPath(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return platform::textOfFileName(name);
}

}  // namespace framework
