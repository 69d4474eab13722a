/*
 * Finds the list entry that a stored value stands for, although the value may have been rounded
 * for display in some unit system. ListTolerance gives the distance to allow, and the two searches
 * return an index, or -1 when nothing lies that near.
 */
#include "framework/list_entry_lookup.h"

#include <algorithm>
#include <cmath>

#include "framework/unit_systems.h"

namespace framework {
namespace {

// Binary noise on a value rounded at exactly half a unit.
constexpr double kRoundingSlack = 1e-6;

double HalfUnit(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

}  // namespace

double ListTolerance(const CUnitSystems& units, int unitKind, int decimals) {
    double tolerance = 0.0;
    for (int system = 0; system < units.GetSystemCount(); ++system) {
        const UnitEntry* entry = units.GetEntry(system, unitKind);
        if (entry == nullptr)
            continue;
        const int shown = decimals == kKindDecimals ? entry->decimals : decimals;
        // Dividing by the factor brings the half unit back to stored units: one decimal and a
        // factor of 2 give 0.05 / 2 = 0.025. The coarsest system wins.
        tolerance = std::max(tolerance, HalfUnit(shown) / std::fabs(entry->factor));
    }
    if (tolerance == 0.0)
        tolerance = HalfUnit(decimals == kKindDecimals ? 0 : decimals);
    return tolerance * (1.0 + kRoundingSlack);
}

int FindEntryByValue(const std::vector<double>& entries, double stored, double tolerance) {
    int found = -1;
    double nearest = tolerance;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double distance = std::fabs(entries[i] - stored);
        // The second test admits an entry exactly at the tolerance; between equally near entries
        // the first stays.
        if (distance < nearest || (found < 0 && distance == nearest)) {
            found = static_cast<int>(i);
            nearest = distance;
        }
    }
    return found;
}

int FindStandardSize(const std::vector<DiameterEntry>& sizes, double outerDiameter, double tolerance) {
    std::vector<double> diameters;
    diameters.reserve(sizes.size());
    for (const DiameterEntry& size : sizes)
        diameters.push_back(size.outerDiameter);
    return FindEntryByValue(diameters, outerDiameter, tolerance);
}

}  // namespace framework
