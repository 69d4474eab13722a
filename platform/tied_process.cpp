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
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/user_file.h"

// The start below shares this program's memory with the child until it
// execs (clone with CLONE_VM | CLONE_VFORK), which ThreadSanitizer cannot
// follow: clang's runtime aborts, GCC's loses the program's signal
// handlers. Such a build is refused (platform/CMakeLists.txt says so at
// configure) rather than given a second start by fork() of its own, which
// only that build would run: it would check a start the program does not
// ship, and no other build would test that one.
#if defined(__SANITIZE_THREAD__)
#error "ThreadSanitizer cannot follow the start of platform/tied_process.cpp"
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#error "ThreadSanitizer cannot follow the start of platform/tied_process.cpp"
#endif
#endif

extern char** environ;

namespace platform {
namespace {

constexpr std::array<int, 3> kStopSignals = {SIGTERM, SIGINT, SIGHUP};
// The started child's stack until it execs: a few calls deep.
constexpr std::size_t kChildStackBytes = 64 * 1024;

// Read by the signal handler: only lock-free atomics and what is written
// before the handler is installed.
std::atomic<pid_t> watchedGroup{0};
std::array<struct sigaction, kStopSignals.size()> programDispositions{};

// Kept under `guards`: whether a guard holds the place, how many guards
// live, and which signals have the handler.
std::mutex guards;
bool placeTaken = false;
int liveGuards = 0;
std::array<bool, kStopSignals.size()> handled{};

static_assert(std::atomic<pid_t>::is_always_lock_free, "the signal handler reads the groups");

// Async-signal-safe: kill, sigaction and raise only.
void stopWatchedGroups(int signalNumber) {
    const int savedErrno = errno;
    if (const pid_t id = watchedGroup.load(); id > 0)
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
// then. Its calls set the caller's errno too, which the caller puts back.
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

// What a start by the system reads of a script: its "#!" line within the
// first 256 bytes (BINPRM_BUF_SIZE).
constexpr std::size_t kScriptHeadBytes = 256;

// The interpreter that the "#!" line of the file at `program` names, when
// nothing is at that path; nullopt for anything else.
std::optional<std::string> missingInterpreter(const std::string& program) {
    const UserFile head = readUserFileHead(program, kScriptHeadBytes);
    if (!head.wasRead() || !head.bytes.starts_with("#!"))
        return std::nullopt;
    const std::string_view line = std::string_view(head.bytes).substr(2, head.bytes.find('\n') - 2);
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::string interpreter(line.substr(start, line.find_first_of(std::string_view(" \t\0", 3), start) - start));
    if (interpreter.empty() || ::access(interpreter.c_str(), F_OK) == 0 || errno != ENOENT)
        return std::nullopt;
    return interpreter;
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
    if (m_holdsPlace) {
        watchedGroup.store(0);
        placeTaken = false;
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

bool TiedGroupStop::holdPlace() {
    const std::lock_guard<std::mutex> lock(guards);
    if (!m_holdsPlace && !placeTaken)
        placeTaken = m_holdsPlace = true;
    return m_holdsPlace;
}

bool TiedGroupStop::watch(pid_t group) {
    if (!holdPlace())
        return false;
    watchedGroup.store(group);
    return true;
}

pid_t startTiedProcess(const std::string& program, int stderrFd, TiedGroupStop& stop) {
    const int callersErrno = errno;
    // A program no signal could stop is not started.
    if (!stop.holdPlace()) {
        errno = EBUSY;
        return -1;
    }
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
    // Its group was made before it exec'd. The place is this guard's.
    if (pid > 0 && start.error == 0)
        stop.watch(pid);
    ::pthread_sigmask(SIG_SETMASK, &start.programMask, nullptr);
    if (pid < 0) {
        errno = cloneError;
        return -1;
    }
    if (start.error == 0) {
        errno = callersErrno;
        return pid;
    }
    // It did not become the program: it has ended, and is reaped here.
    int ended = 0;
    while (::waitpid(pid, &ended, 0) < 0 && errno == EINTR) {
    }
    errno = start.error;
    return -1;
}

std::string whyNotStarted(const std::string& program, int errorNumber) {
    if (errorNumber == EBUSY)
        return "another program tied to this one is running, and only one can be at a time";
    if (errorNumber == ENOENT)
        if (const std::optional<std::string> interpreter = missingInterpreter(program))
            return "its interpreter " + *interpreter + " is missing";
    return std::generic_category().message(errorNumber);
}

}  // namespace platform
