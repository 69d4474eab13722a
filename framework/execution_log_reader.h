#pragma once

// The main program's reading of the solver's execution log ("Execution.log"
// in the current folder, written when a run ends) and the report it shows.
// Layout, little-endian:
//   int32 status: 0 success, 1 warnings, 2 error, 3 error and warnings
//   status 2 or 3: the error text in 512 bytes (up to the first zero byte)
//   status 1 or 3: int32 count (1..5), then count warning texts of 512 bytes
// and, after them, the solver's record of the cases it failed in (its own,
// written by no other program): a line feed and the line "Calyx failed
// cases", then one line
// per failed case, its fields separated by tabs: case number, refrigerant,
// where in the cycle, engine routine, engine error number, engine text,
// solver text, then a unit kind and an SI value (C locale) per input of the
// failed call. Lines end with a line feed.

#include <cstdint>
#include <string>
#include <vector>

namespace framework {

inline constexpr const char* kExecutionLogName = "Execution.log";

// A case in which a property call failed: the solver went on with the values
// the engine returned and stored the case, so its results mean nothing.
struct FailedCaseRecord {
    struct Input {
        int unitKind = 0;
        double value = 0.0;  // SI
    };
    int caseNumber = 0;
    std::string refrigerant;
    std::string point;    // where in the cycle ("Condenser saturated liquid")
    std::string routine;  // the engine routine ("SATT_INT")
    std::vector<Input> inputs;
    int engineError = 0;
    std::string engineText;
    std::string solverText;  // the solver's own message; may be empty
};

struct ExecutionLogReport {
    // 0 when the log was read; -1 when it could not be opened, or when its
    // status, a text or the warning count is missing or out of range, or the
    // file is longer than any log the solver writes.
    int result = -1;
    // Something that is a file was there (of any length); not so for no
    // file, a folder, a pipe or a file that may not be read.
    bool opened = false;
    // Why it could not be opened: the errno of the open (0 when it was).
    int openError = 0;
    std::int32_t status = 0;
    // The error text, then the warnings: "Warnings: \n" (after "\n" when
    // an error text precedes) and one "- " + warning + "\n" line each.
    // Empty unless the log was read whole.
    std::string text;
    // The failed cases, in the log's order, when the log was read and holds
    // the record whole and well formed; none otherwise.
    std::vector<FailedCaseRecord> failedCases;
};

// Reads the log at path; never throws for the file's content.
ExecutionLogReport ReadExecutionLog(const std::string& path);

// Reads "Execution.log" of the current folder. A log that cannot be opened
// shows message 1002 with the log's path and the system's reason
// ("Error opening temporary file.\n/data/bin/Execution.log: No such file or
// directory"); a status above 0 shows the text in a plain box (caption:
// the program title). 0 when the log was read, -1 otherwise (and then no box
// but the 1002). Called by the execution runner after the solver has ended.
int ShowExecutionLogWarnings();

}  // namespace framework
