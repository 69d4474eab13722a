/*
 * Keeps a single observer for the whole process, empty until one is installed, and calls it
 * synchronously at each step reached outside its own run.
 */
#include "platform/file_steps.h"

#include <utility>

namespace platform {
namespace {

FileStepObserver& installedObserver() {
    static FileStepObserver observer;
    return observer;
}

}  // namespace

FileStepObserver setFileStepObserver(FileStepObserver observer) {
    return std::exchange(installedObserver(), std::move(observer));
}

void reachFileStep(FileStep step, const std::filesystem::path& file) {
    // The observer's own writes and stamps go unobserved.
    static bool observing = false;
    const FileStepObserver& observer = installedObserver();
    if (!observer || observing)
        return;
    observing = true;
    // Clears the flag even if the observer throws; a nested call returns before this, so it leaves
    // the flag set.
    struct Done {
        ~Done() { observing = false; }
    } done;
    observer(step, file);
}

}  // namespace platform
