#pragma once

// One run of the limits program `limites` at start-up: started by absolute
// path, without arguments, in the current directory with the inherited
// environment, and waited for. What it says on stderr is kept, so that a
// failed run can be reported in its own words.

#include <filesystem>
#include <optional>
#include <string>

namespace fluids {

// How the run ended.
struct LimitesRun {
    // False when the program could not be started; nothing else is set then.
    bool started = false;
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
    // Why a started run failed, in one or two lines: its message, or its
    // exit code, its signal or the unknown end when it said nothing.
    std::string Failure() const;
};

LimitesRun RunLimites(const std::filesystem::path& program);

}  // namespace fluids
