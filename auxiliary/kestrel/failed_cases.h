#pragma once

// The cases of a run that a property call failed in, and the record that
// tells the main program about them. The record follows the execution log's
// own fields (after the last warning text), so a reader that takes only
// those fields never sees it:
//
//   "\nCalyx failed cases\n" (the line feed first, so that the record's
//   lines start lines of the file and a text tool finds them)
//   one line per failed case, in case order, its fields separated by tabs:
//     case number, refrigerant, where in the cycle, engine routine,
//     engine error number, engine text, solver text,
//     then a unit kind and an SI value per input of the failed call;
//   each line ends with "\n".
//
// Numbers are written in the C locale (reals with round-trip precision);
// texts lose their trailing blanks, and tabs and line ends inside them
// become blanks, so a line always splits into its fields.

#include <string>
#include <vector>

namespace auxiliary {

inline constexpr const char* kFailedCasesTag = "\nCalyx failed cases\n";

// One input of the failed property call, SI, with the unit kind the main
// program shows it in (a temperature, pressure, specific enthalpy or entropy).
struct FailedCallInput {
    int unitKind = 0;
    double value = 0.0;
};

// The first property call that failed in a case: the case goes on with the
// values the engine returned and is stored like any other, but its results
// mean nothing.
struct FailedCase {
    int caseNumber = 0;
    std::string refrigerant;  // the fluid current at the call
    std::string point;        // where in the cycle, e.g. "Condenser saturated liquid"
    std::string routine;      // the engine routine, e.g. "SATT_INT"
    std::vector<FailedCallInput> inputs;
    int engineError = 0;
    std::string engineText;
    // The solver's own message for the failure (the compressor's inlet or
    // discharge); empty when it has none.
    std::string solverText;
};

// The record for the cases; empty when there are none.
std::string EncodeFailedCases(const std::vector<FailedCase>& cases);

}  // namespace auxiliary
