#pragma once

// The name a component of an older file takes from the file's path.

#include <string>

namespace framework {

// The last component of the path (split at the last "/" or "\"), without its
// last "." and what follows; a name without "." is kept whole. The path is
// the file system's name (UTF-8), the name a text of the code page: what the
// code page lacks is dropped from it (platform::textOfFileName).
std::string ComponentNameFromPath(const std::string& path);

}  // namespace framework
