// The execution log ("Execution.log"): how a solver run ended, with the texts
// the main program shows. Layout, little-endian:
//   int32 status: 0 finished, 1 finished with warnings, 2 error,
//                 3 error with warnings;
//   status 2 or 3: the error text of the code in 512 bytes (text, zero byte,
//                  blanks; 512 blanks when the code has no text);
//   status 1 or 3: int32 n (1..5), then n warning texts of 512 bytes each;
//   then the appendix, when one is set: records of this system's own that a
//   reader of the fields above never reaches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "auxiliary/shared/results_tree.h"
#include "auxiliary/shared/warning_list.h"

namespace auxiliary {

class ExecutionLog {
public:
    static constexpr std::int32_t kNothingToReport = 0;
    static constexpr std::int32_t kFinished = 1;
    // Exit code of a run ended by an error.
    static constexpr int kErrorExitCode = 3;

    // The log reports `warnings` and writes `tree` after every log.
    ExecutionLog(ResultsTree& tree, WarningList& warnings);

    // The log file name (100 characters at most, trailing blanks removed);
    // "Execution.log" by default. A relative name is taken from the process's
    // current directory.
    void SetLogName(std::string_view name);

    // Bytes written after the log's own fields (the failed cases of a run);
    // empty by default.
    void SetAppendix(std::string bytes) { m_appendix = std::move(bytes); }

    // The status that Write records for `code` with the current warnings.
    std::int32_t StatusFor(std::int32_t code) const;
    // The log bytes that Write writes for `code` (code 0 gives no bytes).
    // A non-empty errorText replaces the code's own text of an error.
    std::string Encode(std::int32_t code, std::string_view errorText = {}) const;

    // Code 0: nothing at all. Code 1: the run finished; any other code is an
    // error code whose message text goes into the log. Writes the log, clears
    // the warning list when warnings were reported, writes the results file
    // and, for an error, ends the process at once with exit code 3 (no
    // further clean-up; both files are closed by then). Throws platform::FileError
    // when the log or the results file cannot be written, before ending
    // anything; the caller stops the program its own way then.
    void Write(std::int32_t code, std::string_view errorText = {});

private:
    ResultsTree& m_tree;
    WarningList& m_warnings;
    std::string m_logName = "Execution.log";
    std::string m_appendix;
};

}  // namespace auxiliary
