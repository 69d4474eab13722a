#pragma once

// An observer of the steps of saves and reads (file_steps.h) for one
// scope of a test, so that a failed assertion that leaves the scope early
// still takes it away.

#include <utility>

#include "platform/file_steps.h"

namespace platform::testing {

// Installs `observer` for the object's lifetime; the observer installed
// before comes back after.
class ScopedStepObserver {
public:
    explicit ScopedStepObserver(FileStepObserver observer) : m_previous(setFileStepObserver(std::move(observer))) {}
    ~ScopedStepObserver() { setFileStepObserver(std::move(m_previous)); }
    ScopedStepObserver(const ScopedStepObserver&) = delete;
    ScopedStepObserver& operator=(const ScopedStepObserver&) = delete;

private:
    FileStepObserver m_previous;
};

}  // namespace platform::testing
