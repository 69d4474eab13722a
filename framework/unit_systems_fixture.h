#pragma once

// Small unit systems for the tests, written through the same scrambled file
// format the program reads.

#include <string>

#include "framework/tools/unit_systems_table.h"
#include "framework/unit_systems.h"

namespace framework::testing {

// Kinds of the test systems ("Metric", "Imperial"):
inline constexpr int kNone = 0;         // "none", 0 decimals
inline constexpr int kTemperature = 1;  // °C (2 decimals) / °F (1 decimal)
inline constexpr int kLength = 2;       // mm, factor 1000 (1 decimal) / in (3 decimals)
inline constexpr int kScaled = 3;       // "x1.8" factor 1.8, no offset, 2 decimals, both systems

inline const char* const kTestTable =
    "systems | Metric | Imperial\n"
    "0 | None | none; 0; 1; 0 | none; 0; 1; 0\n"
    "1 | Temperature | \xC2\xB0"
    "C; 2; 1; -273.15 | \xC2\xB0"
    "F; 1; 1.8; -459.67\n"
    "2 | Length | mm; 1; 1000; 0 | in; 3; 1/0.0254; 0\n"
    "3 | Scaled | x1.8; 2; 1.8; 0 | x1.8; 2; 1.8; 0\n";

inline std::string TestUnitSystemsFile() {
    return tools::WriteUnitSystemsFile(tools::ParseUnitSystemsTable(kTestTable));
}

inline CUnitSystems MakeTestUnits(int system = 0) {
    CUnitSystems units;
    units.Parse(TestUnitSystemsFile());
    units.SetCurrentSystem(system);
    return units;
}

}  // namespace framework::testing
