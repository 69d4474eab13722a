#include "components/secondary_fluid.h"

#include "auxiliary/shared/unit_kinds.h"

namespace components {

using auxiliary::kUnitFraction;

using auxiliary::kUnitNone;
using auxiliary::kUnitTemperature;

namespace {

void setValueAndRange(framework::CRealVariable* variable, double value, double minimum, double maximum) {
    auto* limited = dynamic_cast<framework::CLimitedRealVariable*>(variable);
    if (limited == nullptr)
        return;
    limited->SetValue(value);
    limited->SetHardAndSoftMinimum(minimum);
    limited->SetHardAndSoftMaximum(maximum);
}

}  // namespace

CSecondaryFluid::CSecondaryFluid(const std::string& name) : CComponent(name) {
    DefineIntegerVariables();
    DefineRealVariables();
}

void CSecondaryFluid::DefineRealVariables() {
    CComponent::DefineRealVariables();
    DefineLimitedReal({.key = "FreezingTemp",
                       .label = "Fix Freezing Temperature",
                       .unit = kUnitTemperature,
                       .init = 248.15,
                       .flags = {.decimals = true, .negative = true}});
    DefineLimitedReal({.key = "FixConcentration",
                       .label = "Fix Concentration",
                       .unit = kUnitFraction,
                       .init = 0.35,
                       .flags = {.decimals = true}});
}

void CSecondaryFluid::DefineIntegerVariables() {
    CComponent::DefineIntegerVariables();
    // Travels with the fluid; nothing in the program interprets it.
    DefineInteger({.key = "Concentration_Freezing", .label = "", .unit = kUnitNone, .init = 1});
}

void CSecondaryFluid::SetRanges(double freezingTemp, double concentration, double freezingTempMax,
                                double freezingTempMin, double concentrationMax, double concentrationMin) {
    setValueAndRange(FindRealVariable("FreezingTemp"), freezingTemp, freezingTempMin, freezingTempMax);
    setValueAndRange(FindRealVariable("FixConcentration"), concentration, concentrationMin, concentrationMax);
}

}  // namespace components
