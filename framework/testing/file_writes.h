#pragma once

// Files a test lays out before the program reads them: written as the
// program's saves write them (FileBytes, behind the links at the path,
// replaced atomically), but without the question the program asks before
// it replaces another's work (framework::SaveProgramFile, SaveUnlessKept),
// which only the program's own saves go through.

#include <string>

#include "platform/atomic_file.h"

namespace framework::testing {

// Writes `owner`'s file bytes (a component, a study or a catalogue list:
// anything with FileBytes()) to the file at `path`. Throws
// platform::FileError when it cannot be written.
template <typename Owner>
void WriteFileOf(const Owner& owner, const std::string& path) {
    platform::writeFileBehindLinks(path, owner.FileBytes());
}

// WriteFileOf: 0 written; -1 when the file cannot be written (the previous
// file kept).
template <typename Owner>
int SaveFileOf(const Owner& owner, const std::string& path) {
    try {
        WriteFileOf(owner, path);
    } catch (const platform::FileError&) {
        return -1;
    }
    return 0;
}

}  // namespace framework::testing
