#pragma once

// What a file holds, for a test's checks: read as the program reads a
// user's file (readUserFile, within kLargestUserDataFile).

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/user_file.h"

namespace platform::testing {

// The file's bytes; nullopt when it is absent or cannot be read.
inline std::optional<std::string> fileBytes(const std::filesystem::path& path) {
    UserFile file = readUserFile(path, kLargestUserDataFile);
    if (!file.wasRead())
        return std::nullopt;
    return std::move(file.bytes);
}

}  // namespace platform::testing
