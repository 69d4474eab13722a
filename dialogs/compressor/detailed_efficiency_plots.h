#pragma once

// The charts of the detailed-efficiency pages' "Plot", as graph data: the
// efficiency of a polynomial correlation against the pressure ratio, and the
// four curves of an EN12900 map against the suction temperature. Values are
// those the grids show (display units).

#include <span>

#include "charts/graph_data.h"

namespace numcore {
struct SplineFit;
struct SplineRoutines;
}  // namespace numcore

namespace framework {
class CUnitSystems;
}

namespace compressor {

// What a map gives: the power input (page 1) or the mass flow rate (page 2).
enum class MapQuantity { powerInput, massFlowRate };

// The efficiency chart's title and axis labels, one series, no points.
charts::GraphPlot EfficiencyChartTexts();

// 100 pressure ratios from 1 to 20 and the fitted curve through the points
// (the spline between the end points, their straight lines beyond), each
// value held within 30 to 100. The fit must have succeeded.
charts::GraphPlot PointsEfficiencyPlot(const numcore::SplineRoutines& routines, const numcore::SplineFit& fit);

// 100 pressure ratios from 1 to 20 and a0 + a1 x + a2 x^2 + ..., each value
// held within 30 to 100 (30 without coefficients).
charts::GraphPlot PolynomialEfficiencyPlot(std::span<const double> coefficients);

// 100 suction temperatures from -45 °C to 15 °C and one curve for each
// discharge temperature of 20, 35, 50 and 65 °C, all in the display unit,
// the map held within 0 to 100000; legends "Td = <value>" with the
// temperature's decimals.
charts::GraphPlot MapPlot(std::span<const double> shownCoefficients, MapQuantity quantity,
                          const framework::CUnitSystems& units);

}  // namespace compressor
