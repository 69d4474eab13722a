#pragma once

// A lock on a data folder's working files. The programs of one data folder
// share fixed file names in its bin/ (the solver's input, progress file, log
// and results; the property tables; the fluid list and its limits), so two
// copies of the program started on one folder would read each other's files.
// Each set of files has its lock; a copy holds it from the first write of the
// set until it has read what it needs.
//
// A lock is held on two things at once, each through a descriptor of its own:
// - The folder of the lock file (bin/): a lock on one byte of the folder, the
//   byte that the lock file's name picks, so that the sets of one folder stay
//   apart. Other copies of the program, other builds of it too, lock the same
//   folder: the byte is the name's FNV-1a hash (64 bits) shifted right by
//   two, and stays so whatever other hash the program uses. A folder opens
//   only to read, and the system then makes only a shared lock on it (an
//   open-file-description lock, F_OFD_SETLK with F_RDLCK); it is taken only
//   while the taker holds an flock on the folder, which every taker holds for
//   that moment alone, and only when nobody else has a lock on that byte
//   (F_OFD_GETLK): so there is one holder. A folder that holds files (bin/
//   holds the program) cannot be removed, nor a file renamed over it, so
//   nothing done to the lock file takes this lock from its holder.
// - The lock file: an flock on it. A network file system (NFS) passes an
//   flock on a file to its server but keeps a lock on a folder to the
//   machine that made it: the lock file keeps out the copies on the other
//   machines of a shared folder.
// The system drops each lock when the last descriptor of its open file ends,
// however its holders end, so a copy that died never blocks the others. A
// child process given the descriptors (the solver) holds the lock with this
// object, and alone once this object has let go or its program has died.
// The lock file stays.
//
// What no lock can guard: a bin/ renamed or moved away while a lock is held
// takes the lock along, and a new bin/ at its name is unguarded. A lock file
// removed or replaced while held still keeps out every copy on this machine,
// but no longer a copy on another machine: the holder finds the lock Lost
// (stillHeld()) and leaves what the working files hold alone. A lock that
// cannot be held at all (a folder at the lock file's name) is Unavailable,
// and its holder does not work unguarded either.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The lock files in bin/, one per set of working files: the solver's run
// ("Cuatro_elementos.txt", "Cases.rcr", "Execution.log", "Summary.bin"), the
// property tables ("ResProps.bin") and the fluid list ("Refrigerantes.txt",
// "Limites.txt").
inline constexpr const char* kSolverFilesLock = ".calyx-solver.lock";
inline constexpr const char* kPropertyTablesLock = ".calyx-properties.lock";
inline constexpr const char* kFluidListLock = ".calyx-fluids.lock";

// Why a lock file is refused: a link at its name (never followed), or a
// file that has another name too.
inline constexpr const char* kLinkAtTheName = "a symbolic link";
inline constexpr const char* kHardLinkAtTheName = "a file with another name too (a hard link)";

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
                      // or a symbolic link at its name) or has another name
                      // too (a hard link), or was replaced at every try to lock
                      // it; or its folder cannot be opened or locked
        Lost,         // it was held, but the lock file's name no longer
                      // leads to the file locked (stillHeld(); reason())
        Released,
    };
    // Called while a lock waits, every kLockRetryPeriod or so, with the time
    // waited so far; it returns promptly (a desktop program shows the wait
    // and runs its pending events there, so that its windows keep painting).
    using Waiting = std::function<void(std::chrono::milliseconds waited)>;

    // Locks `lockFile` (created when missing, readable by every user so that
    // each user who can write bin/ can lock it: neither lock needs write
    // access; the mode and group are set only on a file this lock made) and
    // its folder. A link at the name is not followed, and a link, a file
    // with another name too or anything but a regular file is Unavailable,
    // whatever is there left as it is. It waits for another holder to let
    // go when `wait` (trying again every kLockRetryPeriod), else is Busy at
    // once.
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
    // What reason() is about, for a message: file(), or its folder when the
    // folder could not be opened or locked.
    const std::filesystem::path& where() const { return m_folderFailed ? m_folder : m_file; }
    // Why the lock is Unavailable or Lost, for a message that names where():
    // the system's reason ("Is a directory", "Permission denied") or what
    // became of the file ("not a regular file", "removed while it was
    // held"); empty in the other states.
    const std::string& reason() const { return m_reason; }
    // The locked descriptors while Held (the folder's and the lock file's),
    // else none. They are closed on exec: a child meant to hold the lock
    // clears that flag on each in itself between fork and exec
    // (fcntl(descriptor, F_SETFD, 0)), and then holds the lock until it
    // ends, whatever becomes of this program.
    std::vector<int> descriptors() const;
    // Lets go at once (the destructor does it otherwise); again is no-op. A
    // child that holds the descriptors keeps the lock until it ends.
    void release();
    // While Held: whether the lock file's name still leads to the file
    // locked. When it has been removed or replaced, another copy may hold a
    // lock on a new file of that name: the state becomes Lost and false is
    // returned, as it is in every state but Held. The descriptors stay open
    // until release(), so that a child given them keeps what it holds.
    bool stillHeld();

private:
    // One try to hold the lock without waiting: true when that is settled
    // (Held or Unavailable), false when another holder has it (Busy).
    bool attempt();
    // Opens the folder into m_folderDescriptor; false (Unavailable) when it
    // cannot be.
    bool openFolder();
    // Opens the lock file into m_descriptor; false (Unavailable) when it
    // cannot be, or is not a regular file.
    bool openFile();
    // Locks the folder's byte of this lock (m_folderDescriptor): true when
    // settled (Held, or Unavailable), false when another holder has it.
    bool lockFolderByte();
    // Whether m_file names the open file; else false and why in `why`.
    bool namesOpenFile(std::string& why) const;
    void refuse(std::string why, bool folder = false);
    void closeDescriptors();

    std::filesystem::path m_file;
    std::filesystem::path m_folder;
    int m_descriptor = -1;
    int m_folderDescriptor = -1;
    State m_state = State::Unavailable;
    std::string m_reason;
    bool m_folderFailed = false;
};

}  // namespace platform
