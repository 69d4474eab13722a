#pragma once

// The EN12900 maps of the detailed-efficiency pages as their grids show and
// store them. The compressor keeps each map for temperatures in kelvin: the
// power input in W (page 1) and the mass flow rate in kg/s (page 2). The
// grids show the coefficients for the display temperature unit (°C in the
// International system, °F in the Imperial one), the mass flow in kg/h or
// lbm/h.

#include <span>
#include <string>
#include <vector>

#include "forms/coefficient_cells.h"
#include "numcore/en12900_map.h"

namespace compressor {

// From one form of a map to the other: temperature in the old units =
// a * temperature in the new units + b; the map's value in the new units =
// c * its value in the old units.
struct MapUnitChange {
    double a = 1.0;
    double b = 0.0;
    double c = 1.0;
};

// kg/s to lbm/h, exactly.
inline constexpr double kKilogramPerSecondInPoundPerHour = 3600.0 / 0.45359237;

// The power map's change (c = 1): kelvin to and from the temperature unit
// of the unit system. A system other than 0 or 1 changes nothing.
MapUnitChange GetPowerMapUnitChange(int unitSystem, numcore::MapScaleDirection direction);
// The mass-flow map's change: the temperatures as the power map's, and kg/s
// to and from kg/h (International) or lbm/h (Imperial). A system other than
// 0 or 1 changes nothing.
MapUnitChange GetMapUnitChange(int unitSystem, numcore::MapScaleDirection direction);

// The stored coefficients (empty: none) as the grid's cells show them:
// changed, each a coefficient cell (forms/coefficient_cells.h). A list of
// other than ten is padded with zeros or cut to ten first, and that is the
// list the cells give back while none of them changed.
forms::CoefficientCells ShownMapCells(std::span<const double> stored, const MapUnitChange& toShown);
// The map grid's cells (row 1) as the coefficients to store: the cells'
// stored list while every text is the one shown; else the values shown
// (each text still shown at the value it was shown from, others read whole,
// 0 for one that is no number) changed back. No cells give no coefficients.
std::vector<double> StoredMapValues(const forms::CoefficientCells& cells, const forms::FormWindow& form, int grid,
                                    const MapUnitChange& toStored);

}  // namespace compressor
