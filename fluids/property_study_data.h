#pragma once

// The settings of the saturation and superheated property studies: the
// refrigerant, the series and its range. They start at their defaults each
// time a study window opens and are never saved. Values are SI.

#include <string>

#include "framework/component.h"

namespace fluids {

inline constexpr const char* kSaturationDataName = "Saturation Properties";
inline constexpr const char* kSuperheatDataName = "Superheat Properties";

// Temperature or pressure series of saturation properties. `TempPres` 0
// selects the temperature series, any other value the pressure series.
class CSaturationData : public framework::CComponent {
public:
    explicit CSaturationData(const std::string& name = kSaturationDataName);

    void DefineRealVariables() override;
    void DefineIntegerVariables() override;
    void DefineStringVariables() override;
};

// Single-phase properties at one pressure over a temperature series. It has
// no integer variables.
class CSuperheatData : public framework::CComponent {
public:
    explicit CSuperheatData(const std::string& name = kSuperheatDataName);

    void DefineRealVariables() override;
    void DefineStringVariables() override;
};

}  // namespace fluids
