#pragma once

// The full path of the file last chosen in a file dialog of the program
// (a study's Open and Save As, a component's save and load). Empty until a
// file was chosen.

#include <string>

namespace appcore {

inline std::string& LastFileFolder() {
    static std::string path;
    return path;
}

// The folder of that file (its path up to the last "/"; "/" for a file in
// the root), empty until a file was chosen. The next chooser starts there,
// never at the file itself.
inline std::string LastChosenFolder() {
    const std::string& path = LastFileFolder();
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace appcore
