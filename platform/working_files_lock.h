#pragma once

// A lock on a data folder's working files. The programs of one data folder
// share fixed file names in its bin/ (the solver's input, progress file, log
// and results; the property tables; the fluid list and its limits), so two
// copies of the program started on one folder would read each other's files.
// Each set of files has its lock file beside it; a copy holds the lock from
// the first write of the set until it has read what it needs. The lock is an
// flock on that file: the system drops it when the last descriptor of the
// locked open file ends, however its holders end, so a copy that died never
// blocks the others. A child process given the descriptor (the solver) holds
// the lock with this object, and alone once this object has let go or its
// program has died. The lock file stays.
//
// An flock guards the files only while every copy locks the same file: a
// lock file removed or replaced while held lets the next copy lock a new
// file at the name, and one that is no file at all (a folder) cannot be
// locked. Such a lock is not held (Unavailable, or Lost once it was), and
// its holder leaves the working files alone rather than work unguarded.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// The lock files in bin/, one per set of working files: the solver's run
// ("Cuatro_elementos.txt", "Cases.rcr", "Execution.log", "Summary.bin"), the
// property tables ("ResProps.bin") and the fluid list ("Refrigerantes.txt",
// "Limites.txt").
inline constexpr const char* kSolverFilesLock = ".calyx-solver.lock";
inline constexpr const char* kPropertyTablesLock = ".calyx-properties.lock";
inline constexpr const char* kFluidListLock = ".calyx-fluids.lock";

// How often a lock that waits with a limit tries again.
inline constexpr std::chrono::milliseconds kLockRetryPeriod{100};

class WorkingFilesLock {
public:
    enum class State {
        Held,         // this object holds the lock
        Busy,         // another holder has it (only without waiting, or
                      // when the wait's limit has passed)
        Unavailable,  // the lock cannot be held (reason() says why): the
                      // lock file cannot be opened or locked (a folder that
                      // cannot be written), is not a regular file (a folder
                      // at its name), or was replaced at every try to lock it
        Lost,         // it was held, but the lock file's name no longer
                      // leads to the file locked (stillHeld(); reason())
        Released,
    };
    // Called while a lock waits, every kLockRetryPeriod or so, with the time
    // waited so far; it returns promptly (a desktop program shows the wait
    // and runs its pending events there, so that its windows keep painting).
    using Waiting = std::function<void(std::chrono::milliseconds waited)>;

    // Locks `lockFile` (created when missing, readable by every user so that
    // each user who can write bin/ can lock it; flock needs no write access),
    // waiting for another holder to let go when `wait`, else Busy at once.
    // Within one process a second lock on the same file is Busy too. Once
    // locked, the name must still lead to the file locked: a file removed
    // or replaced in between is opened and locked again, a few times.
    WorkingFilesLock(const std::filesystem::path& lockFile, bool wait);
    // Waits at most `limit` for another holder, trying again every
    // kLockRetryPeriod; Busy when the limit has passed. The thread sleeps
    // between tries, after `waiting` (which may be empty) has had its turn.
    WorkingFilesLock(const std::filesystem::path& lockFile, std::chrono::milliseconds limit,
                     const Waiting& waiting);
    ~WorkingFilesLock();
    WorkingFilesLock(const WorkingFilesLock&) = delete;
    WorkingFilesLock& operator=(const WorkingFilesLock&) = delete;

    State state() const { return m_state; }
    bool busy() const { return m_state == State::Busy; }
    bool held() const { return m_state == State::Held; }
    // The lock file, as given.
    const std::filesystem::path& file() const { return m_file; }
    // Why the lock is Unavailable or Lost, for a message that names file():
    // the system's reason ("Is a directory", "Permission denied") or what
    // became of the file ("not a regular file", "removed while it was
    // held"); empty in the other states.
    const std::string& reason() const { return m_reason; }
    // The locked descriptor while Held, else -1. It is closed on exec: a
    // child meant to hold the lock clears that flag in itself between fork
    // and exec (fcntl(descriptor, F_SETFD, 0)), and then holds the lock
    // until it ends, whatever becomes of this program.
    int descriptor() const { return m_state == State::Held ? m_descriptor : -1; }
    // Lets go at once (the destructor does it otherwise); again is no-op. A
    // child that holds the descriptor keeps the lock until it ends.
    void release();
    // While Held: whether the lock file's name still leads to the file
    // locked. When it has been removed or replaced, another copy may hold a
    // lock on a new file of that name: the state becomes Lost and false is
    // returned, as it is in every state but Held. The descriptor stays open
    // until release(), so that a child given it keeps what it holds.
    bool stillHeld();

private:
    // One try to hold the lock: true when that is settled (Held or
    // Unavailable), false when another holder has it (Busy, the descriptor
    // kept open for another try).
    bool attempt(bool wait);
    // Opens the lock file into m_descriptor; false (Unavailable) when it
    // cannot be, or is not a regular file.
    bool openFile();
    // Whether m_file names the open file; else false and why in `why`.
    bool namesOpenFile(std::string& why) const;
    void refuse(std::string why);
    void closeDescriptor();

    std::filesystem::path m_file;
    int m_descriptor = -1;
    State m_state = State::Unavailable;
    std::string m_reason;
};

}  // namespace platform
