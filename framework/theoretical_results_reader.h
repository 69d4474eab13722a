#pragma once

// The solver's results of a theoretical-cycle run as a text file
// ("theores.txt"): a table of variables by cases.
//
// The file, line by line (only the first 499 characters of a line count):
//   1  ignored            2  N, the number of variables (leading integer)
//   3  ignored            4  C, the number of cases
// then N blocks of ten lines:
//   a  ignored            b  the variable's name (the whole line)
//   c  ignored            d  unit kind (integer)
//   e  ignored            f  value kind: 0 real, 1 whole number, 2 text
//   g  ignored            h  plottable when it begins with ".true" (any case)
//   i  ignored            j  the values, separated by commas
// A block of another value kind gives an empty text variable that cannot be
// plotted, so that grid rows and variables stay aligned.

#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "framework/result_variable.h"

namespace framework {

inline constexpr int kTheoreticalLineLength = 499;

struct TheoreticalResult {
    std::unique_ptr<CResultVariable> variable;  // never null
    int kind = kRealResult;
};

struct TheoreticalResultsFile {
    int caseCount = 0;
    std::vector<TheoreticalResult> variables;
};

// The N blocks (none is read after line 4 when N is below 1); nullopt when a
// line is missing or the case count is negative or larger than what is left
// of the stream could hold (every case takes at least one character).
std::optional<TheoreticalResultsFile> ReadTheoreticalResults(std::istream& file);

}  // namespace framework
