#pragma once

// The numbers the refrigerant database reads from texts: the limits
// program's output and a blend's percentages as its composition shows them.
// They are read in a library of their own (calyx_fluids_readers), apart from
// the logic, which reads no text as a number.

#include <array>
#include <optional>
#include <string>

namespace fluids::detail {

// The six limits of a "Limites.txt" line (fields split at blanks; a CR counts
// as a blank); nullopt when one of them is not a number.
std::optional<std::array<double, 6>> ParseLimitsLine(const std::string& line);

// A percentage as a composition shows it, at two decimals ("%.2f"), and the
// value of that text: 33.333... is 33.33.
double ShownPercent(double percent);

}  // namespace fluids::detail
