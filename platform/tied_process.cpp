#include "platform/tied_process.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <mutex>

extern char** environ;

namespace platform {
namespace {

constexpr std::array<int, 3> kStopSignals = {SIGTERM, SIGINT, SIGHUP};
constexpr std::size_t kWatchPlaces = 8;
// The started child's stack until it execs: a few calls deep.
constexpr std::size_t kChildStackBytes = 64 * 1024;

// Read by the signal handler: only lock-free atomics and what is written
// before the handler is installed.
std::array<std::atomic<pid_t>, kWatchPlaces> watchedGroups{};
std::array<struct sigaction, kStopSignals.size()> programDispositions{};

// Kept under `guards`: which places are taken, how many guards live, and
// which signals have the handler.
std::mutex guards;
std::array<bool, kWatchPlaces> placeTaken{};
int liveGuards = 0;
std::array<bool, kStopSignals.size()> handled{};

static_assert(std::atomic<pid_t>::is_always_lock_free, "the signal handler reads the groups");

// Async-signal-safe: kill, sigaction and raise only.
void stopWatchedGroups(int signalNumber) {
    const int savedErrno = errno;
    for (const std::atomic<pid_t>& group : watchedGroups)
        if (const pid_t id = group.load(); id > 0)
            ::kill(-id, SIGKILL);
    // The program's own disposition, and the signal once more: blocked
    // while this handler runs, it is delivered when the handler returns.
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        if (kStopSignals[i] == signalNumber)
            ::sigaction(signalNumber, &programDispositions[i], nullptr);
    ::raise(signalNumber);
    errno = savedErrno;
}

bool isOurs(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == stopWatchedGroups;
}

sigset_t stopSignalSet() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signalNumber : kStopSignals)
        ::sigaddset(&set, signalNumber);
    return set;
}

// What the child reads, and the one thing it writes, in the caller's
// memory, which it shares until it execs or ends; the caller is held until
// then.
struct ChildStart {
    const char* program;
    char* const* argv;
    int stderrFd;
    pid_t parent;
    sigset_t programMask;
    // The errno of what failed when it did not become the program.
    int error;
};

// The child, on a stack of its own in the caller's memory. Only
// async-signal-safe calls and nothing written but its stack, `error` and
// the caller's errno. Every signal is blocked on entry: a handler that ran
// here would run on the caller's memory. Left uninstrumented: the address
// sanitizer's marks of this frame would outlive it when exec ends it.
[[noreturn]] __attribute__((no_sanitize("address"))) int becomeProgram(void* argument) {
    ChildStart& start = *static_cast<ChildStart*>(argument);
    // Every caught signal at its default before any is let through, as
    // exec would set it; an ignored one stays ignored.
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        struct sigaction current {};
        if (::sigaction(signalNumber, nullptr, &current) != 0)
            continue;
        if ((current.sa_flags & SA_SIGINFO) == 0 &&
            (current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN))
            continue;
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        ::sigaction(signalNumber, &standard, nullptr);
    }
    int error = 0;
    if (::setpgid(0, 0) != 0 || ::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        error = errno;
    // The caller ended before the notice was asked for: none would come.
    else if (::getppid() != start.parent)
        ::_exit(127);
    else if (start.stderrFd == STDERR_FILENO ? ::fcntl(STDERR_FILENO, F_SETFD, 0) != 0
                                             : ::dup2(start.stderrFd, STDERR_FILENO) != STDERR_FILENO)
        error = errno;
    if (error == 0) {
        ::pthread_sigmask(SIG_SETMASK, &start.programMask, nullptr);
        ::execve(start.program, start.argv, environ);
        error = errno;
    }
    start.error = error;
    ::_exit(127);
}

}  // namespace

TiedGroupStop::TiedGroupStop() {
    const std::lock_guard<std::mutex> lock(guards);
    if (liveGuards++ > 0)
        return;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        handled[i] = false;
        if (::sigaction(kStopSignals[i], nullptr, &programDispositions[i]) != 0)
            continue;
        if ((programDispositions[i].sa_flags & SA_SIGINFO) == 0 && programDispositions[i].sa_handler == SIG_IGN)
            continue;
        struct sigaction stop {};
        stop.sa_handler = stopWatchedGroups;
        stop.sa_mask = stopSignalSet();
        stop.sa_flags = SA_RESTART;
        handled[i] = ::sigaction(kStopSignals[i], &stop, nullptr) == 0;
    }
}

TiedGroupStop::~TiedGroupStop() {
    const std::lock_guard<std::mutex> lock(guards);
    if (m_slot >= 0) {
        watchedGroups[static_cast<std::size_t>(m_slot)].store(0);
        placeTaken[static_cast<std::size_t>(m_slot)] = false;
    }
    if (--liveGuards > 0)
        return;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        struct sigaction current {};
        // A handler the program installed meanwhile stays.
        if (handled[i] && ::sigaction(kStopSignals[i], nullptr, &current) == 0 && isOurs(current))
            ::sigaction(kStopSignals[i], &programDispositions[i], nullptr);
        handled[i] = false;
    }
}

bool TiedGroupStop::watch(pid_t group) {
    const std::lock_guard<std::mutex> lock(guards);
    if (m_slot < 0) {
        for (std::size_t i = 0; i < kWatchPlaces && m_slot < 0; ++i)
            if (!placeTaken[i]) {
                placeTaken[i] = true;
                m_slot = static_cast<int>(i);
            }
        if (m_slot < 0)
            return false;
    }
    watchedGroups[static_cast<std::size_t>(m_slot)].store(group);
    return true;
}

pid_t startTiedProcess(const std::string& program, int stderrFd, TiedGroupStop& stop) {
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    ChildStart start{program.c_str(), argv, stderrFd, ::getpid(), {}, 0};
    // No signal until the group is watched: a stop signal then would end
    // this program and leave the started one running, and a handler run in
    // the child before it execs would run on this program's memory.
    sigset_t everySignal;
    ::sigfillset(&everySignal);
    ::pthread_sigmask(SIG_BLOCK, &everySignal, &start.programMask);
    // The child shares this memory, as vfork's does, and this thread waits
    // until it has exec'd or ended: nothing of the program is copied.
    alignas(16) std::array<char, kChildStackBytes> childStack;
    const pid_t pid =
        ::clone(becomeProgram, childStack.data() + childStack.size(), CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
    const int cloneError = errno;
    // Its group was made before it exec'd.
    if (pid > 0 && start.error == 0)
        stop.watch(pid);
    ::pthread_sigmask(SIG_SETMASK, &start.programMask, nullptr);
    if (pid < 0) {
        errno = cloneError;
        return -1;
    }
    if (start.error == 0)
        return pid;
    // It did not become the program: it has ended, and is reaped here.
    int ended = 0;
    while (::waitpid(pid, &ended, 0) < 0 && errno == EINTR) {
    }
    errno = start.error;
    return -1;
}

}  // namespace platform
