#pragma once

// The readable table behind the shipped unit-systems file, and the writer of
// the scrambled file. Used by the build tool calyx_unit_systems_writer and by
// the tests that check the shipped file against the table.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/unit_systems.h"

namespace framework::tools {

struct UnitSystemsTable {
    std::vector<std::string> systemNames;
    // [kind][system]; names and labels already in Windows-1252.
    std::vector<std::vector<UnitEntry>> kinds;
};

class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the readable table (UTF-8; only characters of Latin-1 are allowed in
// names and labels). Throws TableError naming the line of the first problem.
UnitSystemsTable ParseUnitSystemsTable(std::string_view text);

// Evaluates "a*b/c..." left to right in double precision.
double EvaluateFactor(std::string_view expression);

// The scrambled file. Throws TableError when a field is too long or when a
// stored byte would be NUL, white space or 0x1A (the format could not read
// it back).
std::string WriteUnitSystemsFile(const UnitSystemsTable& table);

}  // namespace framework::tools
