#pragma once

// A fluid on the other side of a heat exchanger: air, water or a brine. A brine
// is described by its freezing temperature and its concentration; the heat
// exchanger gives each brine its starting values and ranges with SetRanges
// right after constructing it.

#include <string>

#include "framework/component.h"

namespace components {

class CSecondaryFluid : public framework::CComponent {
public:
    // The name is the fluid's name in the exchanger's list ("Ammonia/Water").
    // The index stays empty: the fluid's variables are reached by key.
    explicit CSecondaryFluid(const std::string& name);

    // Temperatures in K, concentrations as fractions. Sets each value, then
    // its minimum, then its maximum; a bound moves only when it stays on its
    // side of the opposite soft bound, and then hard and soft bound together.
    // So a pair whose maximum is not above its minimum keeps the old maximum.
    void SetRanges(double freezingTemp, double concentration, double freezingTempMax, double freezingTempMin,
                   double concentrationMax, double concentrationMin);

    void DefineRealVariables() override;
    void DefineIntegerVariables() override;
};

}  // namespace components
