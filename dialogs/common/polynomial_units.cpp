#include "dialogs/common/polynomial_units.h"

#include <cassert>

#include "framework/unit_systems.h"

namespace dialogs {
namespace {

double FactorOf(int kind, const framework::CUnitSystems& units) {
    const framework::UnitEntry* entry = units.GetEntry(units.GetCurrentSystem(), kind);
    if (entry == nullptr)
        return 1.0;
    assert(entry->offset == 0.0 && "a polynomial's unit kinds have no offset");
    return entry->factor;
}

// fy / fx^degree, divided degree by degree.
double DegreeScale(std::size_t degree, const PolynomialUnits& kinds, const framework::CUnitSystems& units) {
    const double variable = FactorOf(kinds.variableKind, units);
    double scale = FactorOf(kinds.resultKind, units);
    for (std::size_t k = 0; k < degree; ++k)
        scale /= variable;
    return scale;
}

}  // namespace

double PolynomialCoefficientToDisplay(double si, std::size_t degree, const PolynomialUnits& kinds,
                                      const framework::CUnitSystems& units) {
    return si * DegreeScale(degree, kinds, units);
}

double PolynomialCoefficientFromDisplay(double shown, std::size_t degree, const PolynomialUnits& kinds,
                                        const framework::CUnitSystems& units) {
    return shown / DegreeScale(degree, kinds, units);
}

std::vector<double> PolynomialToDisplay(std::span<const double> si, const PolynomialUnits& kinds,
                                        const framework::CUnitSystems& units) {
    std::vector<double> shown;
    for (std::size_t k = 0; k < si.size(); ++k)
        shown.push_back(PolynomialCoefficientToDisplay(si[k], k, kinds, units));
    return shown;
}

}  // namespace dialogs
