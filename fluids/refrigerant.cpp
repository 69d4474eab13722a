#include "fluids/refrigerant.h"

#include <cstring>

namespace fluids {
namespace {

// Unit kinds of the unit systems.
constexpr int kTemperature = 1;
constexpr int kPressure = 3;
constexpr int kMolarMass = 4;
constexpr int kDimensionless = 6;
constexpr int kDensity = 11;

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
        {"TempSobreCalentado", "Max. SuperHeated Temperature", kTemperature, m_data.maxSuperheatedTemperature},
        {"TempMinSaturacion", "Min. Saturation Temperature", kTemperature, m_data.minSaturationTemperature},
        {"PressureMax", "Max. Pressure", kPressure, m_data.maxPressure},
        {"PressureMin", "Min. Pressure", kPressure, m_data.minPressure},
        {"TempMaxSaturacion", "Max. Saturation Temperature", kTemperature, m_data.maxSaturationTemperature},
        {"TempSubEnfriado", "Min. Subcooled Temperature", kTemperature, m_data.minSubcooledTemperature},
        {"PesoMolecular", "Molecular Weight", kMolarMass, m_data.molarMass},
        {"TempCritica", "Temperature", kTemperature, m_data.criticalTemperature},
        {"PresionCritica", "Pressure", kPressure, m_data.criticalPressure},
        {"DensidadCritica", "Density", kDensity, m_data.criticalDensity},
        {"FactorAcentrico", "Factor Acentrico", kDimensionless, m_data.acentricFactor},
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
