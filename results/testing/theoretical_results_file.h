#pragma once

// The theoretical cycle's results file as the solver writes it, built in
// memory for the tests of its reading and of its window.

#include <string>

#include "framework/unit_systems_fixture.h"

namespace results::testing {

using framework::testing::kNone;
using framework::testing::kTemperature;

// One block of ten lines, with the line end given.
inline std::string block(const std::string& name, int unitKind, const std::string& kind,
                         const std::string& plottable, const std::string& values, const char* end = "\n") {
    std::string text;
    for (const std::string& line :
         {std::string("'Variable'"), name, std::string("'Units'"), std::to_string(unitKind), std::string("'Type'"),
          kind, std::string("'Plot'"), plottable, std::string("'Values'"), values})
        text += line + end;
    return text;
}

inline std::string header(const std::string& variables, const std::string& cases) {
    return "'Number of variables'\n" + variables + "\n'Number of cases'\n" + cases + "\n";
}

// Three cases of four variables: a temperature in K, a count, a text and
// one of an unknown value kind.
inline std::string sampleFile() {
    return header("4", "3") +
           block("Evaporating temperature", kTemperature, "0", ".TRUE.", "263.15,268.15, 273.15") +
           block("Iterations", kNone, "1", ".false.", "12,9,7") +
           block("Refrigerant", kNone, "2", ".True.", "R134a,R134a,R290") +
           block("Unknown kind", kNone, "7", ".true.", "1,2,3");
}

}  // namespace results::testing
