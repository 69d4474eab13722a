#pragma once

// The name a component of an older file takes from the file's path.

#include <string>

namespace framework {

// The last component of the path (split at the last "/" or "\"), without its
// last "." and what follows; a name without "." is kept whole.
std::string ComponentNameFromPath(const std::string& path);

}  // namespace framework
