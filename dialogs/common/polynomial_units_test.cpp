// Polynomial coefficients between SI and display units, over the staged unit
// systems: the shown polynomial gives the same curve in display units.
#include "dialogs/common/polynomial_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "auxiliary/shared/unit_kinds.h"
#include "framework/unit_systems.h"

namespace dialogs {
namespace {

framework::CUnitSystems Staged(int system) {
    framework::CUnitSystems units;
    units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    units.SetCurrentSystem(system);
    return units;
}

double Evaluate(const std::vector<double>& a, double x) {
    double y = 0.0;
    for (auto k = a.size(); k-- > 0;)
        y = y * x + a[k];
    return y;
}

// The kinds of the program's polynomials have no offset in either system:
// a per-degree conversion holds for them.
TEST(PolynomialUnitsTest, ThePolynomialsKindsHaveNoOffset) {
    for (const int system : {0, 1}) {
        const framework::CUnitSystems units = Staged(system);
        for (const int kind :
             {auxiliary::kUnitHeatTransferCoefficient, auxiliary::kUnitHeatFlux, auxiliary::kUnitMassFlowRate,
              auxiliary::kUnitFraction, auxiliary::kUnitDimensionlessFactor}) {
            const framework::UnitEntry* entry = units.GetEntry(system, kind);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->offset, 0.0) << system << " " << kind;
        }
    }
}

// y(x) in SI and the shown polynomial at the shown x agree after y's
// conversion: relative 1e-13, a few roundings of the scales and the sum.
TEST(PolynomialUnitsTest, TheShownPolynomialDescribesTheSameCurve) {
    const std::vector<double> si = {600.0, 0.1, -2.5e-6, 3e-12};
    struct Row {
        int system;
        PolynomialUnits kinds;
        double x;  // SI
    };
    const Row rows[] = {
        {1, {auxiliary::kUnitHeatTransferCoefficient, auxiliary::kUnitHeatFlux}, 20000.0},
        {1, {auxiliary::kUnitHeatTransferCoefficient, auxiliary::kUnitMassFlowRate}, 2.5},
        {0, {auxiliary::kUnitHeatTransferCoefficient, auxiliary::kUnitHeatFlux}, 20000.0},
        {1, {auxiliary::kUnitFraction, auxiliary::kUnitDimensionlessFactor}, 3.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.system) + " " + std::to_string(row.kinds.variableKind));
        const framework::CUnitSystems units = Staged(row.system);
        const std::vector<double> shown = PolynomialToDisplay(si, row.kinds, units);
        const double expected = units.ToDisplay(Evaluate(si, row.x), row.kinds.resultKind);
        const double got = Evaluate(shown, units.ToDisplay(row.x, row.kinds.variableKind));
        EXPECT_NEAR(got, expected, 1e-13 * std::abs(expected));
        for (std::size_t k = 0; k < si.size(); ++k)
            EXPECT_NEAR(PolynomialCoefficientFromDisplay(shown[k], k, row.kinds, units), si[k],
                        1e-15 * std::abs(si[k]))
                << k;
    }
}

}  // namespace
}  // namespace dialogs
