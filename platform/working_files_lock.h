#pragma once

// A lock on a data folder's working files. The programs of one data folder
// share fixed file names in its bin/ (the solver's input, progress file, log
// and results; the property tables; the fluid list and its limits), so two
// copies of the program started on one folder would read each other's files.
// Each set of files has its lock file beside it; a copy holds the lock from
// the first write of the set until it has read what it needs. The lock is an
// flock on that file: the system drops it when the holder ends, however it
// ends, so a copy that died never blocks the others. The lock file stays.

#include <filesystem>

namespace platform {

// The lock files in bin/, one per set of working files: the solver's run
// ("Cuatro_elementos.txt", "Cases.rcr", "Execution.log", "Summary.bin"), the
// property tables ("ResProps.bin") and the fluid list ("Refrigerantes.txt",
// "Limites.txt").
inline constexpr const char* kSolverFilesLock = ".calyx-solver.lock";
inline constexpr const char* kPropertyTablesLock = ".calyx-properties.lock";
inline constexpr const char* kFluidListLock = ".calyx-fluids.lock";

class WorkingFilesLock {
public:
    enum class State {
        Held,         // this object holds the lock
        Busy,         // another holder has it (only without waiting)
        Unavailable,  // the lock file cannot be opened or locked (a folder
                      // that cannot be written): nothing to guard against,
                      // the files themselves will fail with their reasons
        Released,
    };

    // Locks `lockFile` (created when missing), waiting for another holder
    // to let go when `wait`, else Busy at once. Within one process a second
    // lock on the same file is Busy too.
    WorkingFilesLock(const std::filesystem::path& lockFile, bool wait);
    ~WorkingFilesLock();
    WorkingFilesLock(const WorkingFilesLock&) = delete;
    WorkingFilesLock& operator=(const WorkingFilesLock&) = delete;

    State state() const { return m_state; }
    bool busy() const { return m_state == State::Busy; }
    // Lets go at once (the destructor does it otherwise); again is no-op.
    void release();

private:
    int m_descriptor = -1;
    State m_state = State::Unavailable;
};

}  // namespace platform
