#pragma once

// The moments of a save, and of a read of a file, at which another
// program's write may land. A test installs an observer that writes
// there, to see that the save asks (or that the next one does); the program
// installs none. Steps reached while the observer runs are not reported.

#include <filesystem>
#include <functional>

namespace platform {

enum class FileStep {
    statusTaken,       // the status of a path looked at: by a loader, for a stamp, or to compare with one
    pieceRead,         // a piece of a file read: by a loader, for a stamp, or to compare with one
    temporaryWritten,  // every byte in the temporary file, not yet flushed
    temporaryFlushed,  // the temporary file flushed to the disk, still open
    temporaryClosed,   // closed, before the last check and the rename
    exchanged,         // at the target's name by an exchange, the old file not yet compared with the check's stamp
    renamed,           // in place of the target, before the folder is flushed
    folderFlushed,     // the save done
};

// Called with the step and the file it concerns: the file read, or the
// target of the save (never the temporary file).
using FileStepObserver = std::function<void(FileStep, const std::filesystem::path&)>;

// Installs `observer` (an empty one removes it) and returns the previous.
FileStepObserver setFileStepObserver(FileStepObserver observer);

// Tells the installed observer, if any.
void reachFileStep(FileStep step, const std::filesystem::path& file);

}  // namespace platform
