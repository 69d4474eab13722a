#include "fluids/limites_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>

#include "platform/descriptor.h"
#include "platform/tied_process.h"

namespace fluids {
namespace {

// Reads what the pipe holds now, keeping at most `limit` bytes of the text;
// false at its end (or on an error): nothing more will come. A program that
// writes on must not block on a full pipe while it is waited for.
bool ReadSome(int fd, std::string& text, std::size_t limit) {
    char buffer[4096];
    ssize_t got = 0;
    do
        got = ::read(fd, buffer, sizeof buffer);
    while (got < 0 && errno == EINTR);
    if (got <= 0)
        return false;
    if (text.size() < limit)
        text.append(buffer, std::min(static_cast<std::size_t>(got), limit - text.size()));
    return true;
}

// Whether the pipe has something to read (or its end) within `ms`.
bool Readable(int fd, int ms) {
    pollfd watched{fd, POLLIN, 0};
    return ::poll(&watched, 1, ms) > 0;
}

// What the ended program left in the pipe, without waiting: a child it
// started may hold the pipe open.
void ReadRest(int fd, std::string& text, std::size_t limit) {
    while (Readable(fd, 0) && ReadSome(fd, text, limit)) {
    }
}

std::string TrimEnd(std::string text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

}  // namespace

std::string LimitesRun::Failure() const {
    if (timedOut) {
        const long long seconds = (limit.count() + 999) / 1000;
        std::string text = "limites did not end within " + std::to_string(seconds) + " s and was stopped.";
        return message.empty() ? text : text + "\n" + message;
    }
    if (!message.empty())
        return message;
    if (exitCode)
        return "limites ended with exit code " + std::to_string(*exitCode) + ".";
    if (signal != 0)
        return "limites was ended by signal " + std::to_string(signal) + ".";
    return "How limites ended could not be learnt.";
}

LimitesRun RunLimites(const std::filesystem::path& program, std::chrono::milliseconds limit,
                      const LimitesWaiting& waiting) {
    LimitesRun run;
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        run.startError = errno;
        run.startReason = std::generic_category().message(run.startError);
        return run;
    }
    const platform::Descriptor readEnd(ends[0]);
    platform::Descriptor writeEnd(ends[1]);

    // A process group of its own, led by it: a run that is stopped ends
    // with every process it started (a stand-in script's commands), none
    // left writing the limits file or holding its stderr; and so does a
    // program ended by a signal while it waits.
    platform::TiedGroupStop stop;
    const pid_t pid = platform::startTiedProcess(program.string(), writeEnd.get(), stop);
    if (pid < 0) {
        run.startError = errno;
        run.startReason = platform::whyNotStarted(program.string(), run.startError);
        return run;
    }
    run.started = true;
    run.limit = limit;
    // Only the child holds the write end now: the read ends when it does.
    ::close(writeEnd.release());

    // Its group, whose id is its own: limites and what it started, stopped
    // however limites ends, so that nothing it started goes on writing the
    // limits file or holding its stderr. While limites is not reaped, its id
    // stays its group's. Then its end, when this call learns it.
    const auto endGroup = [&run, pid, &readEnd, &stop]() -> LimitesRun {
        ::kill(-pid, SIGKILL);
        // Its id may serve another process once it is reaped.
        stop.watch(0);
        int status = 0;
        pid_t reaped = 0;
        do
            reaped = ::waitpid(pid, &status, 0);
        while (reaped < 0 && errno == EINTR);
        ReadRest(readEnd.get(), run.message, LimitesRun::kMaxMessageBytes);
        run.message = TrimEnd(run.message);
        // Not reaped by this call: its end could not be learnt (a SIGCHLD
        // ignored lets the system reap it unseen).
        if (reaped == pid && !run.timedOut && WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
        else if (reaped == pid && !run.timedOut && WIFSIGNALED(status))
            run.signal = WTERMSIG(status);
        return run;
    };

    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    const Clock::time_point start = Clock::now();
    Clock::time_point lastTurn = start;
    bool reading = true;
    for (;;) {
        // Ended, but left unreaped (WNOWAIT); or already reaped unseen.
        siginfo_t ended{};
        const int looked = ::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT);
        if ((looked == 0 && ended.si_pid == pid) || (looked < 0 && errno != EINTR))
            return endGroup();
        const Clock::time_point now = Clock::now();
        const milliseconds running = std::chrono::duration_cast<milliseconds>(now - start);
        if (running >= limit) {
            run.timedOut = true;
            return endGroup();
        }
        if (waiting && now - lastTurn >= kLimitesWaitingPeriod) {
            waiting(running);
            lastTurn = now;
        }
        // While its stderr is open the pipe wakes this loop when it ends;
        // after that, a few milliseconds until the system reports its end.
        const milliseconds slice = std::min(reading ? kLimitesWaitingPeriod : milliseconds(2), limit - running);
        if (!reading)
            std::this_thread::sleep_for(slice);
        else if (Readable(readEnd.get(), static_cast<int>(slice.count())))
            reading = ReadSome(readEnd.get(), run.message, LimitesRun::kMaxMessageBytes);
    }
}

}  // namespace fluids
