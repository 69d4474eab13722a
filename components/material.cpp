#include "components/material.h"

#include "auxiliary/shared/unit_kinds.h"

namespace components {
namespace {

using auxiliary::kUnitNone;
using auxiliary::kUnitSurfaceRoughness;
using auxiliary::kUnitThermalConductivity;

framework::RealDefinition conductivity(double init, double maximum) {
    return framework::RealDefinition{
        .key = "ThermalConductivity",
        .label = "Thermal Conductivity",
        .unit = kUnitThermalConductivity,
        .init = init,
        .limits = {.hardMin = 0, .hardMax = maximum, .softMin = 0, .softMax = maximum, .minExclusive = true},
        .flags = {.decimals = true}};
}

framework::TextDefinition nameText(const char* key, const char* label) {
    return framework::TextDefinition{
        .key = key, .label = label, .unit = kUnitNone, .init = "", .flags = {.freeText = true}};
}

}  // namespace

std::unique_ptr<CMaterialList> theMaterialList;
std::unique_ptr<CInsulationList> theInsulationList;

CMaterial::CMaterial(const std::string& name) : CComponent(name) {
    DefineRealVariables();
    DefineStringVariables();
}

void CMaterial::DefineRealVariables() {
    CComponent::DefineRealVariables();
    DefineLimitedReal(conductivity(339.2, 1000.0));
    DefineLimitedReal(
        framework::RealDefinition{.key = "SupRugosity",
                                  .label = "Absolute Roughness",
                                  .unit = kUnitSurfaceRoughness,
                                  .init = 1e-6,
                                  .limits = {.hardMin = 0, .hardMax = 0.0003, .softMin = 0, .softMax = 0.0003},
                                  .flags = {.decimals = true}});
}

void CMaterial::DefineStringVariables() {
    CComponent::DefineStringVariables();
    DefineText(nameText("MaterialName", "Material Name"));
}

CInsulation::CInsulation(const std::string& name) : CComponent(name) {
    DefineRealVariables();
    DefineStringVariables();
}

void CInsulation::DefineRealVariables() {
    CComponent::DefineRealVariables();
    DefineLimitedReal(conductivity(0.035, 50.0));
}

void CInsulation::DefineStringVariables() {
    CComponent::DefineStringVariables();
    DefineText(nameText("InsulationName", "Insulation Name"));
}

}  // namespace components
