#pragma once

// The limits program's output, "Limites.txt" in the working folder: one line
// a fluid, in the order the program was given the fluids, holding its six
// limits in the C locale.

#include <array>
#include <optional>
#include <string>

namespace framework {

// The six limits of a "Limites.txt" line (fields split at blanks; a CR counts
// as a blank); nullopt when one of them is not a number.
std::optional<std::array<double, 6>> ParseLimitsLine(const std::string& line);

}  // namespace framework
