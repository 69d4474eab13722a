#pragma once

// Lists of sizes and catalogue values (fin thicknesses, tube walls, tube and
// pipe diameters): the entry a stored value selects. The entry is found by
// value, never by comparing rounded texts, so a value stored as one unit
// system shows it selects the same entry in every system, and an OK never
// changes which entry is chosen.
//
// A list's own tolerance is half a unit in the last decimal it shows its
// values with, in whichever unit system shows them coarsest, converted to
// SI: the most that storing an entry as some system shows it can move it
// (0.1905 mm stored as the "0.191" the International system shows is 0.0005
// mm off; in inches the same entry shows "0.00750" and moves far less). It
// is widened by a millionth of itself, so that a value rounded at exactly
// half a unit still finds its entry through the binary noise. It stays far
// below the gaps between the entries of the program's lists (0.025 mm
// between fin thicknesses and between tube walls, 1.5 mm between tube
// sizes), so a typed value that is no entry selects none.

#include <vector>

#include "framework/comparison_predicates.h"

namespace framework {

class CUnitSystems;

// The list shows its values with its unit kind's decimals of each system.
inline constexpr int kKindDecimals = -1;

// The tolerance (SI) of a list whose values are shown in that unit kind with
// that many decimals in every system (kKindDecimals: each system's own).
// Without unit systems values show as they are, with the decimals given (0
// for kKindDecimals).
double ListTolerance(const CUnitSystems& units, int unitKind, int decimals = kKindDecimals);

// The position of the entry nearest to the stored value among those within
// the tolerance of it, the first of equally near ones; -1 when none is. A
// NaN entry is never chosen.
int FindEntryByValue(const std::vector<double>& entries, double stored, double tolerance);

// The position of the standard size whose outer diameter the stored one
// selects (FindEntryByValue); -1 when none does.
int FindStandardSize(const std::vector<DiameterEntry>& sizes, double outerDiameter, double tolerance);

}  // namespace framework
