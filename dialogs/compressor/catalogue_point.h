#pragma once

// What the simple compressor models and the accessories dialog share about a
// catalogue point: its consistency check, and the values of a named rating
// condition as the four condition edits show them.

#include <array>
#include <optional>
#include <string>

#include "forms/variable_text.h"

namespace components {
class CRatingConditionsList;
}

namespace framework {
class CUnitSystems;
}

namespace compressor {

// Error 5103: the condensation lies below the evaporation.
inline constexpr int kCondensationBelowEvaporation = 5103;
// Limit message 5100: the power input exceeds twice the capacity.
inline constexpr int kPowerAboveTwiceCapacity = 5100;

// The catalogue point (all SI: K, K, W, W) checked, its message shown: 0 when
// it passes; 5103 when the evaporation temperature lies above the
// condensation temperature; 5100 when the power input lies above twice the
// refrigeration capacity, the message naming twice the capacity in the
// power's unit kind (its display unit and decimals). Equal temperatures, and
// a power of exactly twice the capacity, pass. The temperatures are checked
// first.
int CheckCataloguePoint(double evaporation_K, double condensation_K, double capacity_W, double power_W,
                        int powerUnitKind);

// The keys of a rating condition's four values, in the order the rating
// edits show them.
inline constexpr const char* kConditionKeys[] = {"EvapTemp", "CondTemp", "SubCooling", "SuperHeat"};

// The rating condition's `EvapTemp`, `CondTemp`, `SubCooling` and
// `SuperHeat` in that order, each in display units with its own kind's
// decimals, with the value each is shown from; none for a name the list
// lacks (names compared without regard to case, as the list does).
std::optional<std::array<forms::ShownText, 4>> ConditionPresets(const components::CRatingConditionsList& conditions,
                                                                const std::string& name,
                                                                const framework::CUnitSystems& units);

}  // namespace compressor
