#pragma once

// One run of the limits program `limites` at start-up: started by absolute
// path, without arguments, in the current directory with the inherited
// environment, in a process group of its own, and waited for, within a time
// limit. However it ends, its group is stopped then: nothing it started
// outlives the run. The program ended meanwhile by SIGTERM, SIGINT or
// SIGHUP stops the group first; killed otherwise, it takes limites with it
// (platform/tied_process.h). What it says on stderr is kept, so that a
// failed run can be reported in its own words.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace fluids {

// How long limites may run before it is stopped. It reads the 146-byte head
// of each fluid file and writes one line per fluid: well under a second for
// hundreds of fluids, even on a slow network folder. A run still going after
// 30 s has hung; stopped, it holds up neither this start nor a later one.
inline constexpr std::chrono::milliseconds kLimitesTimeLimit{30000};
// How often the waiting step has its turn while limites runs.
inline constexpr std::chrono::milliseconds kLimitesWaitingPeriod{100};

// How the run ended.
struct LimitesRun {
    // False when the program could not be started; nothing else is set then
    // but startError, the errno of what failed, and startReason, why in
    // words that follow the program's path in a message (its missing
    // interpreter, where the system says only that no such file exists;
    // platform::whyNotStarted).
    bool started = false;
    int startError = 0;
    std::string startReason;
    // True when it was still running at the limit (given here) and was
    // killed (with its whole process group, every process it started that
    // stayed in it, as at every end); the exit code and signal are not set
    // then.
    bool timedOut = false;
    std::chrono::milliseconds limit{0};
    // The exit code; nullopt when a signal ended it (`signal`) or when its
    // end could not be learnt (neither is set then).
    std::optional<int> exitCode;
    int signal = 0;
    // Its stderr, the first kMaxMessageBytes of it, trailing line ends and
    // blanks removed.
    std::string message;

    static constexpr std::size_t kMaxMessageBytes = 2000;

    // Only an exit with code 0 succeeds: a run whose end could not be learnt
    // may have stopped halfway, leaving a cut limits file.
    bool Succeeded() const { return started && exitCode == 0; }
    // Why a started run failed, in one or two lines: the limit it ran past
    // (in whole seconds, rounded up) and what it said; else its message, or
    // its exit code, its signal or the unknown end when it said nothing.
    std::string Failure() const;
};

// Called about every kLimitesWaitingPeriod while limites runs, with the time
// it has run; it returns promptly (the desktop shows the wait there and
// keeps its windows painting).
using LimitesWaiting = std::function<void(std::chrono::milliseconds running)>;

LimitesRun RunLimites(const std::filesystem::path& program, std::chrono::milliseconds limit = kLimitesTimeLimit,
                      const LimitesWaiting& waiting = {});

}  // namespace fluids
