#include "platform/working_files_lock.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "testing/temp_folder.h"

namespace platform {
namespace {

using State = WorkingFilesLock::State;

TEST(WorkingFilesLockTest, OneHolderAtATimeWithinTheProcess) {
    calyx::testing::TempFolder folder("lock");
    const std::filesystem::path file = folder.path() / ".solver.lock";
    WorkingFilesLock first(file, false);
    EXPECT_EQ(first.state(), State::Held);
    {
        const WorkingFilesLock second(file, false);
        EXPECT_TRUE(second.busy());
    }
    // Another set of files has a lock of its own.
    EXPECT_EQ(WorkingFilesLock(folder.path() / ".other.lock", false).state(), State::Held);
    first.release();
    EXPECT_EQ(first.state(), State::Released);
    EXPECT_EQ(WorkingFilesLock(file, true).state(), State::Held);
}

// Copies of the program, whatever their build, keep out each other: the byte
// of the folder a lock holds is the FNV-1a 64 hash of the lock file's name,
// shifted right by two. "foobar" by the published FNV-1a 64 vector
// (0x85944171f73967e8); the program's names by the definition (each byte, as
// unsigned, xored in, then times the prime 0x100000001b3).
TEST(WorkingFilesLockTest, TheFolderByteIsTheNamesFnv1a64ShiftedByTwo) {
    const struct {
        const char* name;
        off_t byte;
    } rows[] = {
        {"foobar", static_cast<off_t>(0x85944171f73967e8ull >> 2)},
        {kSolverFilesLock, 0x13c1328de323a977},
        {kPropertyTablesLock, 0x0a4d318aa5d3f044},
        {kFluidListLock, 0x25e3567a22b94525},
    };
    calyx::testing::TempFolder folder("lock");
    const int other = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    const auto heldByOther = [&](off_t byte) {
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_start = byte;
        probe.l_len = 1;
        EXPECT_EQ(::fcntl(other, F_OFD_GETLK, &probe), 0);
        return probe.l_type != F_UNLCK;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const WorkingFilesLock lock(folder.path() / row.name, false);
        ASSERT_TRUE(lock.held());
        EXPECT_TRUE(heldByOther(row.byte));
        EXPECT_FALSE(heldByOther(row.byte - 1));
        EXPECT_FALSE(heldByOther(row.byte + 1));
    }
    ::close(other);
}

// Another process holds the lock until it is killed: the system lets go of
// it then, and a waiting lock gets it.
TEST(WorkingFilesLockTest, AHolderThatDiesLetsGo) {
    calyx::testing::TempFolder folder("lock");
    const std::filesystem::path file = folder.path() / ".solver.lock";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const WorkingFilesLock held(file, false);
        const char state = held.state() == State::Held ? 'h' : 'x';
        (void)!::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'h');
    EXPECT_TRUE(WorkingFilesLock(file, false).busy());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(WorkingFilesLock(file, true).state(), State::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}

// A process that locks `file` without waiting, as user `uid` when it is not
// -1 (the test then runs as root), and holds it until the write end of
// `release` is closed. Reports 'h' on `ready` when it holds the lock, 'x'
// when not.
pid_t LockInChild(const std::filesystem::path& file, uid_t uid, const int (&ready)[2], const int (&release)[2]) {
    const pid_t child = ::fork();
    if (child != 0) {
        ::close(ready[1]);
        ::close(release[0]);
        return child;
    }
    ::close(ready[0]);
    ::close(release[1]);
    if (uid != static_cast<uid_t>(-1) && (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0))
        ::_exit(2);
    const WorkingFilesLock held(file, false);
    const char state = held.state() == State::Held ? 'h' : 'x';
    (void)!::write(ready[1], &state, 1);
    char ignored;
    (void)!::read(release[0], &ignored, 1);
    ::_exit(0);
}

// How a lock file is made before another process locks it, and whether
// that process is another user than the file's owner.
struct MadeLockFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    bool otherUser;
};

const MadeLockFile kMadeLockFiles[] = {
    {"read-only, its owner's", [](const auto& file) { ::close(::creat(file.c_str(), 0444)); }, false},
    {"another user's, mode 0644", [](const auto& file) { ::close(::creat(file.c_str(), 0644)); }, true},
    {"another user's, read-only", [](const auto& file) { ::close(::creat(file.c_str(), 0444)); }, true},
    {"made by the program under a strict umask",
     [](const auto& file) {
         const mode_t previous = ::umask(077);
         { const WorkingFilesLock made(file, false); }
         ::umask(previous);
     },
     true},
};

// Makes the lock file as `made` says and has another process lock it (as
// user `uid` when it is not -1); this one finds the lock busy meanwhile.
void LockInAnotherProcess(const MadeLockFile& made, uid_t uid) {
    SCOPED_TRACE(made.name);
    calyx::testing::TempFolder folder("lock");
    // The other user reaches the folder but cannot write it.
    using std::filesystem::perms;
    std::filesystem::permissions(folder.path(), perms::owner_all | perms::group_read | perms::group_exec |
                                                    perms::others_read | perms::others_exec);
    const std::filesystem::path file = folder.path() / ".solver.lock";
    made.make(file);
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = LockInChild(file, uid, ready, release);
    ASSERT_GE(child, 0);
    char state = 0;
    EXPECT_EQ(::read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'h');
    if (state == 'h') {
        EXPECT_TRUE(WorkingFilesLock(file, false).busy());
    }
    ::close(release[1]);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
}

// flock needs no write access: the owner of a read-only lock file locks it
// in another process, while this one waits.
TEST(WorkingFilesLockTest, TheOwnerOfAReadOnlyFileCanLock) {
    for (const MadeLockFile& made : kMadeLockFiles)
        if (!made.otherUser)
            LockInAnotherProcess(made, static_cast<uid_t>(-1));
}

// Every user who can reach bin/ can take the lock, whoever made its file and
// with what mode. While that user holds it, this one waits.
TEST(WorkingFilesLockAsOtherUsersTest, EveryUserCanLock) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    constexpr uid_t kNobody = 65534;
    for (const MadeLockFile& made : kMadeLockFiles)
        if (made.otherUser)
            LockInAnotherProcess(made, kNobody);
}

// A lock file is the data folder's, as its working files are: made by a
// user of the folder's group under a strict umask, it has the folder's group
// and the group may write it (an exclusive lock on a network file system
// may want a writable descriptor), and every user may read it.
TEST(WorkingFilesLockAsOtherUsersTest, ALockFileMadeInAGroupsFolderIsTheGroups) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as a user of a group";
    constexpr uid_t kUser = 61002;
    constexpr gid_t kOwnGroup = 61002;
    constexpr gid_t kSharedGroup = 61100;
    calyx::testing::TempFolder temp("lock");
    ::chmod(temp.path().c_str(), 0755);
    const std::filesystem::path folder = temp.path() / "bin";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), 0, kSharedGroup), 0);
    ::chmod(folder.c_str(), 0770);
    const std::filesystem::path file = folder / ".solver.lock";
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {kSharedGroup};
        if (::setgroups(1, groups) != 0 || ::setgid(kOwnGroup) != 0 || ::setuid(kUser) != 0)
            ::_exit(2);
        ::umask(077);
        const WorkingFilesLock lock(file, false);
        ::_exit(lock.held() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    struct stat made {};
    ASSERT_EQ(::stat(file.c_str(), &made), 0);
    EXPECT_EQ(made.st_uid, kUser);
    EXPECT_EQ(made.st_gid, kSharedGroup);
    EXPECT_EQ(made.st_mode & 07777, 0664);
}

// A wait with a limit gives up once the limit has passed, and takes the lock
// when the holder lets go before; the waiting step has its turns meanwhile.
TEST(WorkingFilesLockTest, AWaitWithALimit) {
    using std::chrono::milliseconds;
    calyx::testing::TempFolder folder("lock");
    const std::filesystem::path file = folder.path() / ".fluids.lock";
    auto other = std::make_unique<WorkingFilesLock>(file, false);
    ASSERT_EQ(other->state(), State::Held);

    std::vector<milliseconds> turns;
    const auto start = std::chrono::steady_clock::now();
    const WorkingFilesLock gaveUp(file, milliseconds(400), [&](milliseconds waited) { turns.push_back(waited); });
    EXPECT_TRUE(gaveUp.busy());
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(400));
    ASSERT_GE(turns.size(), 2u);
    EXPECT_LT(turns.back(), milliseconds(400));
    EXPECT_TRUE(std::is_sorted(turns.begin(), turns.end()));

    int calls = 0;
    const WorkingFilesLock waited(file, milliseconds(60000), [&](milliseconds) {
        if (++calls == 2)
            other.reset();
    });
    EXPECT_EQ(waited.state(), State::Held);
    EXPECT_EQ(calls, 2);
}

// A child process given the descriptor holds the lock on after this holder
// has let go, until it ends; any other child does not hold it.
TEST(WorkingFilesLockTest, AChildGivenTheDescriptorHoldsTheLock) {
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given ? "given" : "not given");
        calyx::testing::TempFolder folder("lock");
        const std::filesystem::path file = folder.path() / ".solver.lock";
        WorkingFilesLock lock(file, false);
        ASSERT_EQ(lock.state(), State::Held);
        ASSERT_FALSE(lock.descriptors().empty());
        // Ends (closing its write end) when the child has run its program.
        int execed[2];
        ASSERT_EQ(::pipe2(execed, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (given)
                for (const int descriptor : lock.descriptors())
                    ::fcntl(descriptor, F_SETFD, 0);
            ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(execed[1]);
        char ignored;
        EXPECT_EQ(::read(execed[0], &ignored, 1), 0);
        ::close(execed[0]);
        lock.release();
        EXPECT_TRUE(lock.descriptors().empty());
        EXPECT_EQ(WorkingFilesLock(file, false).busy(), given);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        EXPECT_EQ(WorkingFilesLock(file, false).state(), State::Held);
    }
}

TEST(WorkingFilesLockTest, AFolderThatCannotHoldTheLockFileGuardsNothing) {
    calyx::testing::TempFolder folder("lock");
    const WorkingFilesLock lock(folder.path() / "missing" / ".solver.lock", false);
    EXPECT_EQ(lock.state(), State::Unavailable);
    EXPECT_FALSE(lock.busy());
}

// A lock file that is no file cannot be held: the lock says so and why,
// and the holder does not work unguarded.
TEST(WorkingFilesLockTest, WhatIsNoFileCannotBeHeld) {
    struct Row {
        const char* name;
        const char* relative;
        std::function<void(const std::filesystem::path&)> put;
        std::string reason;
        bool aboutTheFolder;  // where() names the folder, not the file
    };
    const auto systems = [](int error) { return std::generic_category().message(error); };
    const Row rows[] = {
        {"a folder", ".lock", [](const auto& file) { std::filesystem::create_directory(file); }, systems(EISDIR),
         false},
        {"a pipe", ".lock", [](const auto& file) { ::mkfifo(file.c_str(), 0644); }, "not a regular file", false},
        {"no folder to make it in", "gone/.lock", [](const auto&) {}, systems(ENOENT), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("lock");
        const std::filesystem::path file = folder.path() / row.relative;
        row.put(file);
        for (const bool wait : {false, true}) {
            const WorkingFilesLock lock(file, wait);
            EXPECT_EQ(lock.state(), State::Unavailable);
            EXPECT_FALSE(lock.held());
            EXPECT_FALSE(lock.busy());
            EXPECT_TRUE(lock.descriptors().empty());
            EXPECT_EQ(lock.file(), file);
            EXPECT_EQ(lock.where(), row.aboutTheFolder ? file.parent_path() : file);
            EXPECT_EQ(lock.reason(), row.reason);
        }
        const WorkingFilesLock limited(file, std::chrono::milliseconds(1000), {});
        EXPECT_EQ(limited.state(), State::Unavailable);
        EXPECT_EQ(limited.reason(), row.reason);
    }
}

// What a user of the folder puts at a lock file's name is never followed,
// nor made, opened up or given the folder's group: a link to another file
// of the taker's, a dangling link, a second name of such a file. The lock
// is refused naming why; the file behind stays as it was, and nothing is
// made where a dangling link points. An existing lock file of the taker's
// own is locked as it is: only a file the lock made gets a mode and group.
TEST(WorkingFilesLockTest, WhatAMemberPutsAtTheNameIsLeftAsItIs) {
    struct Row {
        const char* name;
        std::function<void(const std::filesystem::path& lock, const std::filesystem::path& victim)> put;
        const char* reason;  // null: held
    };
    const Row rows[] = {
        {"a link to a file of the taker's",
         [](const auto& lock, const auto& victim) { std::filesystem::create_symlink(victim, lock); },
         kLinkAtTheName},
        {"a relative link to a file of the taker's",
         [](const auto& lock, const auto&) { std::filesystem::create_symlink("../victim", lock); }, kLinkAtTheName},
        {"a dangling link",
         [](const auto& lock, const auto& victim) {
             std::filesystem::remove(victim);
             std::filesystem::create_symlink(victim, lock);
         },
         kLinkAtTheName},
        {"a hard link to a file of the taker's",
         [](const auto& lock, const auto& victim) { std::filesystem::create_hard_link(victim, lock); },
         kHardLinkAtTheName},
        {"the taker's own private lock file",
         [](const auto& lock, const auto&) { ::close(::creat(lock.c_str(), 0600)); }, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder temp("lock");
        const std::filesystem::path bin = temp.path() / "bin";
        std::filesystem::create_directory(bin);
        ::chmod(bin.c_str(), 02775);
        const std::filesystem::path victim = temp.path() / "victim";
        {
            const int fd = ::open(victim.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, "private", 7), 7);
            ::close(fd);
        }
        const std::filesystem::path file = bin / ".calyx-fluids.lock";
        row.put(file, victim);
        struct stat before {};
        const bool victimThere = ::stat(victim.c_str(), &before) == 0;
        struct stat lockBefore {};
        ::lstat(file.c_str(), &lockBefore);
        for (const bool wait : {false, true}) {
            const WorkingFilesLock lock(file, wait);
            if (row.reason == nullptr) {
                EXPECT_TRUE(lock.held());
                struct stat locked {};
                ::stat(file.c_str(), &locked);
                EXPECT_EQ(locked.st_mode & 07777, 0600u);
                continue;
            }
            EXPECT_EQ(lock.state(), State::Unavailable);
            EXPECT_EQ(lock.where(), file);
            EXPECT_EQ(lock.reason(), row.reason);
        }
        struct stat lockAfter {};
        ASSERT_EQ(::lstat(file.c_str(), &lockAfter), 0);
        EXPECT_EQ(lockAfter.st_ino, lockBefore.st_ino);
        EXPECT_EQ(lockAfter.st_mode, lockBefore.st_mode);
        struct stat after {};
        const bool victimAfter = ::stat(victim.c_str(), &after) == 0;
        ASSERT_EQ(victimAfter, victimThere) << "made where the dangling link points";
        if (!victimThere)
            continue;
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_size, 7);
    }
}

// A lock file removed or replaced while held no longer guards the files:
// another copy locks the new file at its name. The check says so, and
// what became of the file; an untouched lock passes it.
TEST(WorkingFilesLockTest, ALockFileThatLeavesItsNameIsLost) {
    struct Row {
        const char* name;
        std::function<void(const std::filesystem::path&)> change;
        const char* reason;  // null: still held
    };
    const Row rows[] = {
        {"untouched", [](const auto&) {}, nullptr},
        {"its mode changed", [](const auto& file) { ::chmod(file.c_str(), 0600); }, nullptr},
        {"removed", [](const auto& file) { std::filesystem::remove(file); }, "removed while it was held"},
        {"replaced by another file",
         [](const auto& file) {
             std::filesystem::remove(file);
             ::close(::creat(file.c_str(), 0644));
         },
         "replaced while it was held"},
        {"renamed over by another file",
         [](const auto& file) {
             const std::filesystem::path other = file.parent_path() / "other";
             ::close(::creat(other.c_str(), 0644));
             std::filesystem::rename(other, file);
         },
         "replaced while it was held"},
        {"replaced by a folder",
         [](const auto& file) {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         "replaced while it was held"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("lock");
        const std::filesystem::path file = folder.path() / ".solver.lock";
        WorkingFilesLock lock(file, false);
        ASSERT_TRUE(lock.stillHeld());
        row.change(file);
        if (row.reason == nullptr) {
            EXPECT_TRUE(lock.stillHeld());
            EXPECT_EQ(lock.state(), State::Held);
            EXPECT_TRUE(lock.reason().empty());
            continue;
        }
        EXPECT_FALSE(lock.stillHeld());
        EXPECT_EQ(lock.state(), State::Lost);
        EXPECT_EQ(lock.reason(), row.reason);
        EXPECT_TRUE(lock.descriptors().empty());
        EXPECT_FALSE(lock.stillHeld());
        lock.release();
        EXPECT_EQ(lock.state(), State::Released);
    }
}

// The solver of a copy holds the lock it was given, after that copy was
// killed, whatever is done to the lock file meanwhile: removed or replaced,
// the file at the name is another, but the lock is on the folder too, and
// no other copy takes it until the solver ends.
TEST(WorkingFilesLockTest, NothingDoneToTheLockFileTakesTheLockFromItsHolder) {
    struct Row {
        const char* name;
        std::function<void(const std::filesystem::path&)> change;
        State other;  // what another copy's lock is while the solver runs
    };
    const Row rows[] = {
        {"removed", [](const auto& file) { std::filesystem::remove(file); }, State::Busy},
        {"replaced by another file",
         [](const auto& file) {
             std::filesystem::remove(file);
             ::close(::creat(file.c_str(), 0644));
         },
         State::Busy},
        {"renamed over by another file",
         [](const auto& file) {
             const std::filesystem::path other = file.parent_path() / "other";
             ::close(::creat(other.c_str(), 0644));
             std::filesystem::rename(other, file);
         },
         State::Busy},
        {"replaced by a folder",
         [](const auto& file) {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         State::Unavailable},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("lock");
        const std::filesystem::path file = folder.path() / ".solver.lock";
        // The copy: locks, starts its solver with the lock's descriptors,
        // reports the solver's pid once it runs, and waits to be killed.
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t copy = ::fork();
        ASSERT_GE(copy, 0);
        if (copy == 0) {
            ::close(report[0]);
            const WorkingFilesLock lock(file, false);
            int execed[2];
            pid_t solver = -1;
            if (lock.held() && ::pipe2(execed, O_CLOEXEC) == 0 && (solver = ::fork()) == 0) {
                for (const int descriptor : lock.descriptors())
                    ::fcntl(descriptor, F_SETFD, 0);
                ::execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            if (solver > 0) {
                ::close(execed[1]);
                char ignored;
                (void)!::read(execed[0], &ignored, 1);
            }
            (void)!::write(report[1], &solver, sizeof solver);
            ::pause();
            ::_exit(0);
        }
        ::close(report[1]);
        pid_t solver = -1;
        EXPECT_EQ(::read(report[0], &solver, sizeof solver), static_cast<ssize_t>(sizeof solver));
        ::close(report[0]);
        ::kill(copy, SIGKILL);
        ::waitpid(copy, nullptr, 0);
        ASSERT_GT(solver, 0) << "the copy did not hold the lock";
        // Whatever the test's end, the solver ends.
        struct Running {
            pid_t pid;
            void End() {
                if (pid > 0)
                    ::kill(pid, SIGKILL);
                pid = -1;
            }
            ~Running() { End(); }
        } running{solver};

        row.change(file);
        for (const bool wait : {false, true}) {
            const WorkingFilesLock other(file, std::chrono::milliseconds(wait ? 300 : 0), {});
            EXPECT_EQ(other.state(), row.other);
        }
        // Its end lets go of the lock, before the system reaps the orphan.
        running.End();
        if (row.other == State::Busy) {
            EXPECT_EQ(WorkingFilesLock(file, std::chrono::milliseconds(5000), {}).state(), State::Held);
        }
    }
}

// A lock that waits for another holder while the file is replaced gets the
// file now at the name, not the one it opened: a third copy finds it busy.
TEST(WorkingFilesLockTest, AWaitTakesTheFileNowAtTheName) {
    calyx::testing::TempFolder folder("lock");
    const std::filesystem::path file = folder.path() / ".fluids.lock";
    auto other = std::make_unique<WorkingFilesLock>(file, false);
    ASSERT_TRUE(other->held());
    int turns = 0;
    const WorkingFilesLock waited(file, std::chrono::milliseconds(60000), [&](std::chrono::milliseconds) {
        if (++turns == 2) {
            std::filesystem::remove(file);
            ::close(::creat(file.c_str(), 0644));
            other.reset();
        }
    });
    ASSERT_TRUE(waited.held());
    EXPECT_EQ(turns, 2);
    EXPECT_TRUE(WorkingFilesLock(file, false).busy());
}

}  // namespace
}  // namespace platform
