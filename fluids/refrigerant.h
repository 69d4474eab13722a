#pragma once

// One fluid of the refrigerant database: its working limits, its critical
// constants and, for a blend, its composition. Values are SI.

#include <string>

#include "framework/component.h"

namespace fluids {

// The numbers of a refrigerant, in the order the database reads them.
struct RefrigerantData {
    double maxSuperheatedTemperature = 0;  // K
    double minSaturationTemperature = 0;   // K
    double maxPressure = 0;                // Pa
    double minPressure = 0;                // Pa
    double maxSaturationTemperature = 0;   // K
    double minSubcooledTemperature = 0;    // K
    double molarMass = 0;                  // g/mol
    double criticalTemperature = 0;        // K
    double criticalPressure = 0;           // Pa
    double criticalDensity = 0;            // kg/m3
    double acentricFactor = 0;
};

class CRefrigerant : public framework::CComponent {
public:
    CRefrigerant(const std::string& name, const RefrigerantData& data, const std::string& composition);
    // A probe for ordered look-ups: only the name, no variables.
    explicit CRefrigerant(const std::string& name);

    void DefineRealVariables() override;
    void DefineIntegerVariables() override;
    void DefineStringVariables() override;

    // The value of a real variable by key; 0 when absent (a probe).
    double GetReal(const char* key) const;
    std::string GetComposition() const;

private:
    RefrigerantData m_data;
    std::string m_composition;
};

// Name order: bytes compared as unsigned, a prefix first, case counts.
struct RefrigerantNameLess {
    bool operator()(const std::string& a, const std::string& b) const;
    bool operator()(const CRefrigerant& a, const CRefrigerant& b) const {
        return (*this)(a.GetName(), b.GetName());
    }
};

}  // namespace fluids
