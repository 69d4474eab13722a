#include "dialogs/compressor/detailed_efficiency_plots.h"

#include <algorithm>

#include "auxiliary/shared/unit_kinds.h"
#include "dialogs/common/correlation_curves.h"
#include "framework/unit_systems.h"
#include "numcore/en12900_map.h"
#include "numcore/spline_curve.h"
#include "platform/c_numbers.h"

namespace compressor {
namespace {

constexpr int kPoints = 100;
// Pressure ratios 1 to 20 in 99 steps.
constexpr double kRatioStep = 0.19191919191919193;
constexpr double kLowestEfficiency = 30.0;
constexpr double kHighestEfficiency = 100.0;
constexpr double kHighestMapValue = 100000.0;
// Suction from -45 °C to 15 °C, discharge at 20, 35, 50 and 65 °C (K).
constexpr double kLowestSuction_K = 228.15;
constexpr double kHighestSuction_K = 288.15;
constexpr double kDischarges_K[] = {293.15, 308.15, 323.15, 338.15};

std::vector<double> PressureRatios() {
    std::vector<double> ratios;
    for (int i = 0; i < kPoints; ++i)
        ratios.push_back(1.0 + i * kRatioStep);
    return ratios;
}

}  // namespace

charts::GraphPlot EfficiencyChartTexts() {
    return {.y = {{}},
            .title = "Compresor Efficiency vs.Pres. Ratio",
            .xLabel = "Pres. Ratio",
            .yLabel = "Compressor Efficiency(%)"};
}

charts::GraphPlot PointsEfficiencyPlot(const numcore::SplineRoutines& routines, const numcore::SplineFit& fit) {
    charts::GraphPlot plot = EfficiencyChartTexts();
    plot.x = PressureRatios();
    plot.y[0] = numcore::EvaluateSplineCurve(routines, fit, plot.x, kLowestEfficiency, kHighestEfficiency);
    return plot;
}

charts::GraphPlot PolynomialEfficiencyPlot(std::span<const double> coefficients) {
    charts::GraphPlot plot = EfficiencyChartTexts();
    plot.x = PressureRatios();
    plot.y[0] = dialogs::PolynomialCurve(coefficients, plot.x, kLowestEfficiency, kHighestEfficiency);
    return plot;
}

charts::GraphPlot MapPlot(std::span<const double> shownCoefficients, MapQuantity quantity,
                          const framework::CUnitSystems& units) {
    const bool power = quantity == MapQuantity::powerInput;
    const bool imperial = units.GetCurrentSystem() == 1;
    charts::GraphPlot plot{
        .title = power ? "Compresor Power Input vs. Td & Ts" : "Compressor Mass Flow Rate vs. Td & Ts",
        .xLabel = "Ts",
        .yLabel =
            power ? "Compressor Power Input (W)" : (imperial ? "Mass Flow Rate (lb/h)" : "Mass Flow Rate (kg/h)")};
    const int kind = auxiliary::kUnitTemperature;
    const double lowest = units.ToDisplay(kLowestSuction_K, kind);
    const double step = (units.ToDisplay(kHighestSuction_K, kind) - lowest) * 0.010101010101010102;
    for (int i = 0; i < kPoints; ++i)
        plot.x.push_back(lowest + i * step);
    for (const double discharge_K : kDischarges_K) {
        const double discharge = units.ToDisplay(discharge_K, kind);
        std::vector<double>& curve = plot.y.emplace_back();
        for (const double suction : plot.x)
            curve.push_back(std::clamp(numcore::EvaluateEn12900Map(discharge, suction, shownCoefficients), 0.0,
                                       kHighestMapValue));
        plot.legends.push_back("Td = " + platform::formatFixed(discharge, units.GetDecimals(kind)));
    }
    return plot;
}

}  // namespace compressor
