#pragma once

// The save of a catalogue the dialogs edit (ListaMateriales.bin,
// ListaInsulations.bin), in the current folder: the data folder's bin/.

#include <filesystem>
#include <string>
#include <system_error>

#include "framework/file_changes.h"
#include "framework/messages.h"
#include "platform/atomic_file.h"
#include "platform/trusted_links.h"

namespace components {

// Writes `list` (a ComponentList) to `fileName`, behind the links there; a
// failure shows "Error Saving File." (5025) with the file's full path and
// the system's reason, and keeps the previous file. A catalogue that
// another program (another copy of this one) wrote since the program read
// or wrote it, or writes while it is saved, is replaced only after a Yes
// (framework::SaveProgramFile). The catalogue is the data folder's, not
// the saver's: made for every user who may write the folder
// (platform::FileOwner::dataFolder), through the links that the data
// folder's files follow (`played`: who made them, as a test plays them).
// False when nothing was written.
template <typename List>
bool SaveCatalogue(const List& list, const char* fileName, const platform::PlayedOwners& played = {}) {
    constexpr int kSaveFailed = 5025;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(fileName, error);
    const std::string path = error ? std::string(fileName) : full.string();
    try {
        return framework::SaveProgramFile(path, list.FileBytes(), platform::FileOwner::dataFolder, played);
    } catch (const platform::FileError& failure) {
        framework::ShowSaveFailedMessage(kSaveFailed, path, failure);
        return false;
    }
}

}  // namespace components
