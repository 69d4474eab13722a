#pragma once

// The cases of a theoretical-cycle run that the solver failed in (its
// execution log names them): how many cases the run solved, the message
// that names each failed case and why in the current units, and the result
// set in which those cases hold no values, so that nothing shows them as
// solved.

#include <string>
#include <vector>

#include "framework/execution_log_reader.h"

namespace framework {
class CResultsSet;
class CUnitSystems;
}  // namespace framework

namespace studies {

// The cases among the first `finished` that did not fail.
int SolvedCaseCount(int finished, const std::vector<framework::FailedCaseRecord>& failed);

// "3 of 4 cases solved. ..." and one paragraph per failed case: its number
// and refrigerant, where in the cycle the failed property call was and at
// which inputs (display units), why (the solver's own text, or the engine's
// error in words), then the engine's routine and text. When the run stopped
// before its last case, the log's own text follows.
std::string DescribeFailedCases(const framework::ExecutionLogReport& report, int finished, int total,
                                const framework::CUnitSystems& units);

// Drops every value of the failed cases from the set (the inputs table keeps
// theirs); cases the set does not hold are passed over.
void MarkFailedCases(framework::CResultsSet& results, const std::vector<framework::FailedCaseRecord>& failed);

// After a run that finished `finished` of `total` cases: reads the
// execution log of the current folder and shows it, as a plain box naming
// the failed cases when it has any (framework::ShowExecutionLogWarnings
// otherwise). Returns the number of cases solved.
int ShowRunOutcome(int finished, int total);

}  // namespace studies
