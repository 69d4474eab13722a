/*
 * Converts EN12900 map coefficients between the stored units and those shown, keeping the stored
 * list beside the shown one so that untouched cells give back their exact values.
 */
#include "dialogs/compressor/detailed_efficiency_map.h"

#include <utility>

namespace compressor {
namespace {

bool KnownSystem(int unitSystem) { return unitSystem == 0 || unitSystem == 1; }

std::vector<double> Changed(std::span<const double> values, const MapUnitChange& change) {
    // The factor c scales the map's whole value, so it multiplies every coefficient alike.
    std::vector<double> changed = numcore::ConvertMapTemperatureScale(values, change.a, change.b);
    for (double& value : changed)
        value *= change.c;
    return changed;
}

}  // namespace

MapUnitChange GetPowerMapUnitChange(int unitSystem, numcore::MapScaleDirection direction) {
    // The library's factors for any other system are zeros, which would
    // wipe every coefficient but C1.
    if (!KnownSystem(unitSystem))
        return {};
    const numcore::MapScaleFactors factors = numcore::MapTemperatureScaleFactors(unitSystem, direction);
    return {factors.a, factors.b, 1.0};
}

MapUnitChange GetMapUnitChange(int unitSystem, numcore::MapScaleDirection direction) {
    MapUnitChange change = GetPowerMapUnitChange(unitSystem, direction);
    if (!KnownSystem(unitSystem))
        return change;
    const double perHour = unitSystem == 0 ? 3600.0 : kKilogramPerSecondInPoundPerHour;
    // The two directions are reciprocal: 0.05 kg/s is shown as 180 kg/h, and 180 / 3600 gives 0.05
    // again.
    change.c = direction == numcore::MapScaleDirection::storedToShown ? perHour : 1.0 / perHour;
    return change;
}

forms::CoefficientCells ShownMapCells(std::span<const double> stored, const MapUnitChange& toShown) {
    std::vector<double> padded(stored.begin(), stored.end());
    if (!padded.empty())
        padded.resize(numcore::kEn12900CoefficientCount, 0.0);
    // The shown values are computed before the padded list is moved into the cells.
    const std::vector<double> shown = Changed(padded, toShown);
    return forms::CoefficientCells(std::move(padded), shown);
}

std::vector<double> StoredMapValues(const forms::CoefficientCells& cells, const forms::FormWindow& form, int grid,
                                    const MapUnitChange& toStored) {
    // The list is changed back as a whole, because a temperature offset mixes coefficients: a term
    // in Ts also adds to C1.
    return cells.StoredWhole(form, grid, 1,
                             [&toStored](const std::vector<double>& values) { return Changed(values, toStored); });
}

}  // namespace compressor
