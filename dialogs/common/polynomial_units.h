#pragma once

// A polynomial y = a0 + a1 x + a2 x² + ... whose coefficient list carries
// y's unit kind (U against heat flux or mass flow, an efficiency against the
// pressure ratio). Scaling every coefficient by y's factor alone would
// describe another curve wherever x has a unit: the coefficient of degree k
// is shown as a_k fy / fx^k (fy and fx the kinds' factors in the current
// unit system), so the polynomial shown gives y in display units for x in
// display units, the same curve. Lists stay SI.
//
// Neither kind may have an offset: a shifted x would mix the degrees. The
// kinds of the program's polynomials (heat transfer coefficient, heat flux,
// mass flow rate, fraction, dimensionless factor) have none in either
// system. A kind the unit systems do not define converts as the identity.

#include <cstddef>
#include <span>
#include <vector>

namespace framework {
class CUnitSystems;
}

namespace dialogs {

struct PolynomialUnits {
    int resultKind = 0;    // y's, the coefficient list's own
    int variableKind = 0;  // x's
};

// The coefficient of `degree` from SI to display units and back.
double PolynomialCoefficientToDisplay(double si, std::size_t degree, const PolynomialUnits& kinds,
                                      const framework::CUnitSystems& units);
double PolynomialCoefficientFromDisplay(double shown, std::size_t degree, const PolynomialUnits& kinds,
                                        const framework::CUnitSystems& units);
// The whole list, a0 first, to display units.
std::vector<double> PolynomialToDisplay(std::span<const double> si, const PolynomialUnits& kinds,
                                        const framework::CUnitSystems& units);

}  // namespace dialogs
