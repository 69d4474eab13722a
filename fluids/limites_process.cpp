#include "fluids/limites_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>

#include "platform/descriptor.h"

extern char** environ;

namespace fluids {
namespace {

constexpr std::array<int, 3> kStopSignals = {SIGTERM, SIGINT, SIGHUP};
constexpr std::size_t kWatchPlaces = 8;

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
void StopWatchedGroups(int signalNumber) {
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

bool IsOurs(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == StopWatchedGroups;
}

sigset_t StopSignalSet() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signalNumber : kStopSignals)
        ::sigaddset(&set, signalNumber);
    return set;
}

// In the child between fork and exec: async-signal-safe calls only. Ends
// it when anything fails.
[[noreturn]] void BecomeLimites(const char* program, int stderrFd, pid_t parent, const sigset_t& programMask,
                                int statusFd) {
    // What exec would do to a caught signal; an ignored one stays ignored.
    for (const int signalNumber : kStopSignals) {
        struct sigaction current {};
        if (::sigaction(signalNumber, nullptr, &current) == 0 && IsOurs(current)) {
            struct sigaction standard {};
            standard.sa_handler = SIG_DFL;
            ::sigaction(signalNumber, &standard, nullptr);
        }
    }
    int error = 0;
    if (::setpgid(0, 0) != 0 || ::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        error = errno;
    // The program ended before the notice was asked for: none would come.
    else if (::getppid() != parent)
        ::_exit(127);
    else if (stderrFd == STDERR_FILENO ? ::fcntl(stderrFd, F_SETFD, 0) != 0
                                       : ::dup2(stderrFd, STDERR_FILENO) != STDERR_FILENO)
        error = errno;
    if (error == 0) {
        ::pthread_sigmask(SIG_SETMASK, &programMask, nullptr);
        char* const argv[] = {const_cast<char*>(program), nullptr};
        ::execve(program, argv, environ);
        error = errno;
    }
    // Closed on exec: the parent reads nothing when the program runs.
    while (::write(statusFd, &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

}  // namespace

LimitesGroupStop::LimitesGroupStop() {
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
        stop.sa_handler = StopWatchedGroups;
        stop.sa_mask = StopSignalSet();
        stop.sa_flags = SA_RESTART;
        handled[i] = ::sigaction(kStopSignals[i], &stop, nullptr) == 0;
    }
}

LimitesGroupStop::~LimitesGroupStop() {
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
        if (handled[i] && ::sigaction(kStopSignals[i], nullptr, &current) == 0 && IsOurs(current))
            ::sigaction(kStopSignals[i], &programDispositions[i], nullptr);
        handled[i] = false;
    }
}

bool LimitesGroupStop::Watch(pid_t group) {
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

pid_t StartLimitesProcess(const std::string& program, int stderrFd, LimitesGroupStop& stop) {
    int status[2] = {-1, -1};
    if (::pipe2(status, O_CLOEXEC) != 0)
        return -1;
    const platform::Descriptor statusRead(status[0]);
    platform::Descriptor statusWrite(status[1]);

    // No stop signal between the fork and the group's being watched: one
    // that came then would end the program and leave limites running.
    const sigset_t stopSignals = StopSignalSet();
    sigset_t programMask;
    ::pthread_sigmask(SIG_BLOCK, &stopSignals, &programMask);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0)
        BecomeLimites(program.c_str(), stderrFd, parent, programMask, statusWrite.get());
    const int forkError = errno;
    if (pid > 0) {
        // Its group exists before it is watched, whichever runs first.
        ::setpgid(pid, pid);
        stop.Watch(pid);
    }
    ::pthread_sigmask(SIG_SETMASK, &programMask, nullptr);
    if (pid < 0) {
        errno = forkError;
        return -1;
    }
    ::close(statusWrite.release());
    int error = 0;
    ssize_t got = 0;
    do
        got = ::read(statusRead.get(), &error, sizeof error);
    while (got < 0 && errno == EINTR);
    if (got <= 0)
        return pid;
    // It did not become limites: reaped here, nothing left running.
    stop.Watch(0);
    int ended = 0;
    while (::waitpid(pid, &ended, 0) < 0 && errno == EINTR) {
    }
    errno = error;
    return -1;
}

}  // namespace fluids
