#include "platform/working_files_lock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(WorkingFilesLockTest, AFolderThatCannotHoldTheLockFileGuardsNothing) {
    calyx::testing::TempFolder folder("lock");
    const WorkingFilesLock lock(folder.path() / "missing" / ".solver.lock", false);
    EXPECT_EQ(lock.state(), State::Unavailable);
    EXPECT_FALSE(lock.busy());
}

}  // namespace
}  // namespace platform
