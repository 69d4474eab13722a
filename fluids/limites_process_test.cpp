#include "fluids/limites_process.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "fluids/limites_run.h"
#include "platform/testing/file_bytes.h"
#include "testing/process_ends.h"
#include "testing/temp_folder.h"

namespace fluids {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// The pid that `file` holds once it is written, or 0 after some seconds.
pid_t PidOnceWritten(const fs::path& file) {
    for (int tries = 0; tries < 2000; ++tries) {
        const std::optional<std::string> text = platform::testing::fileBytes(file);
        if (text && !text->empty() && text->back() == '\n')
            return static_cast<pid_t>(std::atol(text->c_str()));
        std::this_thread::sleep_for(milliseconds(10));
    }
    return 0;
}

// A child process plays the program waiting for a limites that never ends
// (a script that has started a process of its own); the program is ended
// by a signal meanwhile. On SIGTERM, SIGINT and SIGHUP nothing of limites'
// group is left; on SIGKILL, which no handler sees, limites itself dies
// with the program (what it started may stay: the README says so).
TEST(LimitesProcessTest, AProgramEndedWhileItWaitsLeavesNoLimitesBehind) {
    const struct {
        const char* name;
        int signal;
        bool groupStopped;
    } rows[] = {
        {"SIGTERM", SIGTERM, true},
        {"SIGINT", SIGINT, true},
        {"SIGHUP", SIGHUP, true},
        {"SIGKILL", SIGKILL, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const calyx::testing::TempFolder folder("limites-process");
        const fs::path limites = folder.path() / "limites";
        const fs::path limitesPid = folder.path() / "limites.pid";
        const fs::path startedPid = folder.path() / "started.pid";
        std::ofstream(limites) << "#!/bin/sh\nsleep 600 &\necho $! > '" << startedPid.string() << "'\necho $$ > '"
                               << limitesPid.string() << "'\nwait\n";
        fs::permissions(limites, fs::perms::owner_all);

        const pid_t program = ::fork();
        ASSERT_GE(program, 0);
        if (program == 0) {
            for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
                std::signal(signalNumber, SIG_DFL);
            const LimitesRun run = RunLimites(limites, milliseconds(600000));
            ::_exit(run.started ? 0 : 3);
        }
        const pid_t started = PidOnceWritten(startedPid);
        const pid_t limitesItself = PidOnceWritten(limitesPid);
        EXPECT_GT(started, 0);
        EXPECT_GT(limitesItself, 0);
        ::kill(program, row.signal);
        int status = 0;
        ASSERT_EQ(::waitpid(program, &status, 0), program);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.signal) << "the program ended otherwise";

        if (limitesItself > 0) {
            const bool ended = calyx::testing::EndsSoon(limitesItself);
            EXPECT_TRUE(ended) << "limites outlived the program";
            if (!ended)
                ::kill(limitesItself, SIGKILL);
        }
        if (started > 0 && row.groupStopped) {
            const bool ended = calyx::testing::EndsSoon(started);
            EXPECT_TRUE(ended) << "what limites started outlived the program";
            if (!ended)
                ::kill(started, SIGKILL);
        } else if (started > 0) {
            ::kill(started, SIGKILL);
        }
    }
}

// A program that cannot be run is not started, and says why; the program's
// own handling of the signals is back once the run is over.
TEST(LimitesProcessTest, AProgramThatCannotRunIsNotStartedAndTheSignalsAreTheProgramsAgain) {
    const calyx::testing::TempFolder folder("limites-process");
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &before), 0);
    {
        LimitesGroupStop stop;
        errno = 0;
        EXPECT_EQ(StartLimitesProcess((folder.path() / "absent").string(), STDERR_FILENO, stop), -1);
        EXPECT_EQ(errno, ENOENT);
        struct sigaction during {};
        ASSERT_EQ(::sigaction(SIGTERM, nullptr, &during), 0);
        EXPECT_NE(during.sa_handler, before.sa_handler) << "no handler while limites may run";
    }
    struct sigaction after {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    EXPECT_FALSE(RunLimites(folder.path() / "absent").started);
}

}  // namespace
}  // namespace fluids
