#pragma once

// The full path of the file last chosen in a file dialog of a study window;
// the next such dialog starts from it. Empty until a file was chosen.

#include <string>

namespace studies {

inline std::string& LastFileFolder() {
    static std::string path;
    return path;
}

}  // namespace studies
