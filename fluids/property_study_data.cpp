#include "fluids/property_study_data.h"

#include "auxiliary/shared/unit_kinds.h"

namespace fluids {
namespace {

using framework::RealDefinition;

using auxiliary::kUnitPressure;

using auxiliary::kUnitSuperheat;
using auxiliary::kUnitTemperature;

// Steps must be above zero; every other range starts open and takes the
// refrigerant's limits when the window applies them.
constexpr framework::VariableLimits<double> kPositive{.hardMin = 0, .minExclusive = true};

void DefineRefrigerant(framework::CComponent& c) {
    c.DefineText({.key = "Refrigerant",
                  .label = "Refrigerant",
                  .init = "R22",
                  .flags = {.parametric = true, .freeText = true}});
}

}  // namespace

CSaturationData::CSaturationData(const std::string& name) : CComponent(name) {
    DefineRealVariables();
    DefineIntegerVariables();
    DefineStringVariables();
    RebuildIndex();
}

void CSaturationData::DefineRealVariables() {
    CComponent::DefineRealVariables();
    const RealDefinition rows[] = {
        {.key = "InitTemp",
         .label = "Initial Temperature",
         .unit = kUnitTemperature,
         .init = 273.15,
         .flags = {.decimals = true, .negative = true}},
        {.key = "FinTemp",
         .label = "Final Temperature",
         .unit = kUnitTemperature,
         .init = 273.15,
         .flags = {.decimals = true, .negative = true}},
        {.key = "StepTemp",
         .label = "Step Size",
         .unit = kUnitSuperheat,
         .init = 1.0,
         .limits = kPositive,
         .flags = {.decimals = true}},
        {.key = "Temperatura",
         .unit = kUnitTemperature,
         .init = 273.15,
         .flags = {.parametric = true, .varied = true, .decimals = true, .negative = true}},
        {.key = "InitPressure",
         .label = "Initial Pressure",
         .unit = kUnitPressure,
         .init = 100000,
         .flags = {.decimals = true}},
        {.key = "FinPressure",
         .label = "Final Pressure",
         .unit = kUnitPressure,
         .init = 100000,
         .flags = {.decimals = true}},
        {.key = "StepPressure",
         .label = "Step Size",
         .unit = kUnitPressure,
         .init = 100000,
         .limits = kPositive,
         .flags = {.decimals = true}},
        {.key = "Pressure",
         .unit = kUnitPressure,
         .init = 0,
         .flags = {.parametric = true, .varied = true, .decimals = true, .negative = true}},
    };
    for (const RealDefinition& row : rows)
        DefineLimitedReal(row);
}

void CSaturationData::DefineIntegerVariables() {
    CComponent::DefineIntegerVariables();
    DefineInteger({.key = "TempPres", .label = "Temperature vs Pressure", .init = 0});
}

void CSaturationData::DefineStringVariables() {
    CComponent::DefineStringVariables();
    DefineRefrigerant(*this);
}

CSuperheatData::CSuperheatData(const std::string& name) : CComponent(name) {
    DefineRealVariables();
    DefineStringVariables();
    RebuildIndex();
}

void CSuperheatData::DefineRealVariables() {
    CComponent::DefineRealVariables();
    const RealDefinition rows[] = {
        {.key = "Pressure",
         .label = "Pressure",
         .unit = kUnitPressure,
         .init = 100000,
         .flags = {.decimals = true}},
        {.key = "InitTemp",
         .label = "Initial Temperature",
         .unit = kUnitTemperature,
         .init = 273.15,
         .flags = {.decimals = true, .negative = true}},
        {.key = "FinTemp",
         .label = "Final Temperature",
         .unit = kUnitTemperature,
         .init = 273.15,
         .flags = {.decimals = true, .negative = true}},
        {.key = "StepTemp",
         .label = "Step Size",
         .unit = kUnitSuperheat,
         .init = 1.0,
         .limits = kPositive,
         .flags = {.decimals = true}},
        {.key = "Temperatura",
         .unit = kUnitTemperature,
         .init = 273.15,
         .flags = {.parametric = true, .varied = true, .decimals = true, .negative = true}},
    };
    for (const RealDefinition& row : rows)
        DefineLimitedReal(row);
}

void CSuperheatData::DefineStringVariables() {
    CComponent::DefineStringVariables();
    DefineRefrigerant(*this);
}

}  // namespace fluids
