#include "fluids/refrigerant.h"

#include <cstring>

#include "auxiliary/shared/unit_kinds.h"

namespace fluids {
namespace {

using auxiliary::kUnitAcentricFactor;

using auxiliary::kUnitDensity;
using auxiliary::kUnitMolarMass;

using auxiliary::kUnitPressure;
using auxiliary::kUnitTemperature;

}  // namespace

CRefrigerant::CRefrigerant(const std::string& name, const RefrigerantData& data, const std::string& composition)
    : CComponent(name), m_data(data), m_composition(composition) {
    DefineRealVariables();
    DefineIntegerVariables();
    DefineStringVariables();
    RebuildIndex();
    GetNameVariable()->SetLabel("Refrigerant");
}

CRefrigerant::CRefrigerant(const std::string& name) : CComponent(name) {}

void CRefrigerant::DefineRealVariables() {
    CComponent::DefineRealVariables();
    struct Row {
        const char* key;
        const char* label;
        int unit;
        double value;
    };
    const Row rows[] = {
        {"TempSobreCalentado", "Max. SuperHeated Temperature", kUnitTemperature, m_data.maxSuperheatedTemperature},
        {"TempMinSaturacion", "Min. Saturation Temperature", kUnitTemperature, m_data.minSaturationTemperature},
        {"PressureMax", "Max. Pressure", kUnitPressure, m_data.maxPressure},
        {"PressureMin", "Min. Pressure", kUnitPressure, m_data.minPressure},
        {"TempMaxSaturacion", "Max. Saturation Temperature", kUnitTemperature, m_data.maxSaturationTemperature},
        {"TempSubEnfriado", "Min. Subcooled Temperature", kUnitTemperature, m_data.minSubcooledTemperature},
        {"PesoMolecular", "Molecular Weight", kUnitMolarMass, m_data.molarMass},
        {"TempCritica", "Temperature", kUnitTemperature, m_data.criticalTemperature},
        {"PresionCritica", "Pressure", kUnitPressure, m_data.criticalPressure},
        {"DensidadCritica", "Density", kUnitDensity, m_data.criticalDensity},
        {"FactorAcentrico", "Factor Acentrico", kUnitAcentricFactor, m_data.acentricFactor},
    };
    for (const Row& row : rows)
        DefineReal({.key = row.key,
                    .label = row.label,
                    .unit = row.unit,
                    .init = row.value,
                    .flags = {.decimals = true, .negative = true}});
}

void CRefrigerant::DefineIntegerVariables() { CComponent::DefineIntegerVariables(); }

void CRefrigerant::DefineStringVariables() {
    CComponent::DefineStringVariables();
    DefineText({.key = "Composition", .label = "Composition", .init = m_composition});
}

double CRefrigerant::GetReal(const char* key) const {
    const framework::CRealVariable* v = FindRealVariable(key);
    return v != nullptr ? v->value : 0.0;
}

std::string CRefrigerant::GetComposition() const {
    const framework::CStringVariable* v = FindStringVariable("Composition");
    return v != nullptr ? v->value : std::string();
}

bool RefrigerantNameLess::operator()(const std::string& a, const std::string& b) const {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    const int order = std::memcmp(a.data(), b.data(), common);
    return order != 0 ? order < 0 : a.size() < b.size();
}

}  // namespace fluids
