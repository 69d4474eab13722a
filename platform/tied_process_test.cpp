#include "platform/tied_process.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/testing/file_bytes.h"
#include "testing/process_ends.h"
#include "testing/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// The pid that `file` holds once it is written, or 0 after some seconds.
pid_t pidOnceWritten(const fs::path& file) {
    for (int tries = 0; tries < 2000; ++tries) {
        const std::optional<std::string> text = testing::fileBytes(file);
        if (text && !text->empty() && text->back() == '\n')
            return static_cast<pid_t>(std::atol(text->c_str()));
        std::this_thread::sleep_for(milliseconds(10));
    }
    return 0;
}

void writeScript(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
    fs::permissions(file, fs::perms::owner_all);
}

// The line of /proc/<pid>/status that starts with `key`, its value as a
// number (the signal masks are in hexadecimal).
unsigned long long statusField(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::strtoull(line.c_str() + key.size() + 1, nullptr, 16);
    ADD_FAILURE() << "no " << key << " of " << pid;
    return 0;
}

// A child process plays the program waiting for a started program that
// never ends (a script that has started a process of its own); the program
// is sent signals meanwhile. On SIGTERM, SIGINT and SIGHUP nothing of the
// started group is left; a signal the program ignores (started by nohup)
// does not end it; on SIGKILL, which no handler sees, the started program
// itself dies with the program (what it started may stay).
TEST(TiedProcessTest, AProgramEndedWhileItWaitsLeavesNothingOfTheGroupBehind) {
    const struct {
        const char* name;
        int ignored;
        std::vector<int> signals;
        bool groupStopped;
    } rows[] = {
        {"SIGTERM", 0, {SIGTERM}, true},  {"SIGINT", 0, {SIGINT}, true},
        {"SIGHUP", 0, {SIGHUP}, true},    {"SIGHUP ignored, then SIGTERM", SIGHUP, {SIGHUP, SIGTERM}, true},
        {"SIGKILL", 0, {SIGKILL}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const calyx::testing::TempFolder folder("tied-process");
        const fs::path script = folder.path() / "waits";
        const fs::path scriptPid = folder.path() / "waits.pid";
        const fs::path startedPid = folder.path() / "started.pid";
        writeScript(script, "#!/bin/sh\nsleep 600 &\necho $! > '" + startedPid.string() + "'\necho $$ > '" +
                                scriptPid.string() + "'\nwait\n");

        const pid_t program = ::fork();
        ASSERT_GE(program, 0);
        if (program == 0) {
            for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
                ::signal(signalNumber, signalNumber == row.ignored ? SIG_IGN : SIG_DFL);
            TiedGroupStop stop;
            const pid_t pid = startTiedProcess(script.string(), STDERR_FILENO, stop);
            if (pid < 0)
                ::_exit(3);
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
            ::_exit(4);
        }
        const pid_t started = pidOnceWritten(startedPid);
        const pid_t itself = pidOnceWritten(scriptPid);
        EXPECT_GT(started, 0);
        EXPECT_GT(itself, 0);
        for (const int signalNumber : row.signals)
            ::kill(program, signalNumber);
        int status = 0;
        ASSERT_EQ(::waitpid(program, &status, 0), program);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.signals.back()) << "the program ended otherwise";

        if (itself > 0) {
            const bool ended = calyx::testing::EndsSoon(itself);
            EXPECT_TRUE(ended) << "the started program outlived the program";
            if (!ended)
                ::kill(itself, SIGKILL);
        }
        if (started > 0 && row.groupStopped) {
            const bool ended = calyx::testing::EndsSoon(started);
            EXPECT_TRUE(ended) << "what the started program started outlived the program";
            if (!ended)
                ::kill(started, SIGKILL);
        } else if (started > 0) {
            ::kill(started, SIGKILL);
        }
    }
}

// The started program leads a group of its own and runs with the caller's
// signal mask and ignored signals, not with what the start blocked.
TEST(TiedProcessTest, TheStartedProgramLeadsItsGroupWithTheCallersMaskAndIgnoredSignals) {
    const calyx::testing::TempFolder folder("tied-process");
    const fs::path script = folder.path() / "sleeps";
    writeScript(script, "#!/bin/sh\nexec sleep 600\n");

    sigset_t blocked, before;
    ::sigemptyset(&blocked);
    ::sigaddset(&blocked, SIGUSR2);
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, &before), 0);
    const sighandler_t hangUp = ::signal(SIGHUP, SIG_IGN);
    const unsigned long long callersMask = statusField(::getpid(), "SigBlk");
    const unsigned long long callersIgnored = statusField(::getpid(), "SigIgn");
    pid_t pid = -1;
    {
        TiedGroupStop stop;
        pid = startTiedProcess(script.string(), STDERR_FILENO, stop);
    }
    ::signal(SIGHUP, hangUp);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ASSERT_GT(pid, 0);

    // Once the script has become sleep, which keeps what it was given.
    std::string name;
    for (int tries = 0; tries < 500 && name != "sleep"; ++tries) {
        std::this_thread::sleep_for(milliseconds(10));
        std::ifstream("/proc/" + std::to_string(pid) + "/comm") >> name;
    }
    EXPECT_EQ(name, "sleep");
    EXPECT_EQ(::getpgid(pid), pid);
    EXPECT_NE(callersMask & (1ULL << (SIGUSR2 - 1)), 0U);
    EXPECT_EQ(statusField(pid, "SigBlk"), callersMask);
    EXPECT_NE(callersIgnored & (1ULL << (SIGHUP - 1)), 0U);
    EXPECT_EQ(statusField(pid, "SigIgn"), callersIgnored);
    ::kill(-pid, SIGKILL);
    EXPECT_EQ(::waitpid(pid, nullptr, 0), pid);
}

// A program that cannot be run is not started, and the system's reason is
// given, or the interpreter a script's "#!" line names where the system
// says only that no such file exists; the program's own handling of the
// signals is back once the guard is gone.
TEST(TiedProcessTest, AProgramThatCannotRunIsNotStartedAndTheSignalsAreTheProgramsAgain) {
    const calyx::testing::TempFolder folder("tied-process");
    std::ofstream(folder.path() / "not executable") << "#!/bin/sh\nexit 0\n";
    writeScript(folder.path() / "no known format", "exit 0\n");
    fs::create_directory(folder.path() / "a folder");
    fs::permissions(folder.path() / "a folder", fs::perms::owner_all);
    writeScript(folder.path() / "a missing interpreter", "#!/no/such/sh\nexit 0\n");
    writeScript(folder.path() / "a missing interpreter with an argument", "#! /no/such/sh -e\nexit 0\n");
    const auto system = [](int error) { return std::generic_category().message(error); };
    const struct {
        const char* name;
        int error;
        std::string reason;
    } rows[] = {
        {"absent", ENOENT, system(ENOENT)},
        {"not executable", EACCES, system(EACCES)},
        {"no known format", ENOEXEC, system(ENOEXEC)},
        {"a folder", EACCES, system(EACCES)},
        {"a missing interpreter", ENOENT, "its interpreter /no/such/sh is missing"},
        {"a missing interpreter with an argument", ENOENT, "its interpreter /no/such/sh is missing"},
    };
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &before), 0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string program = (folder.path() / row.name).string();
        {
            TiedGroupStop stop;
            errno = 0;
            EXPECT_EQ(startTiedProcess(program, STDERR_FILENO, stop), -1);
            const int error = errno;
            EXPECT_EQ(error, row.error);
            EXPECT_EQ(whyNotStarted(program, error), row.reason);
            struct sigaction during {};
            ASSERT_EQ(::sigaction(SIGTERM, nullptr, &during), 0);
            EXPECT_NE(during.sa_handler, before.sa_handler) << "no handler while the program may run";
        }
        struct sigaction after {};
        ASSERT_EQ(::sigaction(SIGTERM, nullptr, &after), 0);
        EXPECT_EQ(after.sa_handler, before.sa_handler);
    }
}

// A start that succeeds leaves errno as the caller left it, whatever the
// start's own calls met on the way.
TEST(TiedProcessTest, AStartThatSucceedsLeavesErrnoAsItWas) {
    const calyx::testing::TempFolder folder("tied-process");
    const fs::path script = folder.path() / "ends";
    writeScript(script, "#!/bin/sh\nexit 0\n");
    for (const int left : {0, ERANGE}) {
        SCOPED_TRACE(left);
        TiedGroupStop stop;
        errno = left;
        const pid_t pid = startTiedProcess(script.string(), STDERR_FILENO, stop);
        const int after = errno;
        ASSERT_GT(pid, 0);
        EXPECT_EQ(after, left);
        EXPECT_EQ(::waitpid(pid, nullptr, 0), pid);
    }
}

// The handler keeps one group: while one guard holds the place, another
// can watch nothing, and a start under it is refused before anything runs,
// with a reason to show; once the first guard is gone, the place is free.
TEST(TiedProcessTest, OneGuardWatchesAtATime) {
    const calyx::testing::TempFolder folder("tied-process");
    const fs::path script = folder.path() / "ends";
    writeScript(script, "#!/bin/sh\nexit 0\n");
    {
        TiedGroupStop first;
        const pid_t pid = startTiedProcess(script.string(), STDERR_FILENO, first);
        ASSERT_GT(pid, 0);
        {
            TiedGroupStop second;
            EXPECT_FALSE(second.watch(0));
            errno = 0;
            EXPECT_EQ(startTiedProcess(script.string(), STDERR_FILENO, second), -1);
            const int error = errno;
            EXPECT_EQ(error, EBUSY);
            EXPECT_EQ(whyNotStarted(script.string(), error),
                      "another program tied to this one is running, and only one can be at a time");
        }
        EXPECT_TRUE(first.watch(0)) << "the place stays the first guard's";
        EXPECT_EQ(::waitpid(pid, nullptr, 0), pid);
    }
    TiedGroupStop next;
    const pid_t pid = startTiedProcess(script.string(), STDERR_FILENO, next);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::waitpid(pid, nullptr, 0), pid);
}

}  // namespace
}  // namespace platform
