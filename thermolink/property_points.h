// Saturation and single-phase property points of the fluid library's current
// fluid, converted from its molar units to mass units, and the labels, units
// and decimal counts that describe them.
//
// Point values: temperatures degC, pressures kPa, densities kg/m3, enthalpies
// kJ/kg, entropies and heat capacities kJ/(kg K), speeds of sound m/s,
// viscosities uPa s, thermal conductivities W/(m K).
#pragma once

#include <array>
#include <cstddef>

#include "thermolink/fluid_engine.h"

namespace thermolink {

// 273.15 held in single precision: the kelvin/Celsius offset of every value
// the library converts, so that tables agree with the values hosts have
// always received.
constexpr double kCelsiusOffset_K = 273.1499938964844;

constexpr std::size_t kSaturationValueCount = 20;
constexpr std::size_t kSinglePhaseValueCount = 10;
constexpr std::size_t kLabelLength = 40;
constexpr std::size_t kErrorTextLength = 255;

// Kind of a saturation point whose given value is a temperature; any other
// kind gives a pressure.
constexpr int kTemperatureGiven = 1;

using SaturationValues = std::array<double, kSaturationValueCount>;
using SinglePhaseValues = std::array<double, kSinglePhaseValueCount>;

// Saturation point: kind 1 takes `value` as a temperature in K, any other
// kind as a pressure in kPa. Values 0-2: the given value and the bubble and
// dew values of the other variable; then liquid/vapour pairs of density,
// enthalpy, latent heat (7), entropy, cv, cp, speed of sound, viscosity and
// thermal conductivity. After each fluid-library call a non-zero error code
// ends the point at once: `errorCode` and `errorText` (255 characters) are the
// library's, and the values not yet written keep what they held.
void saturationPoint(const FluidEngine& engine, double value, int kind, SaturationValues& values, int& errorCode,
                     char* errorText);

// Single-phase point at `temperature_K` and `pressure_kPa`: temperature,
// pressure, density, enthalpy, entropy, cp (value 5), cv (value 6), speed of
// sound, viscosity, thermal conductivity. At exactly the bubble temperature
// of the pressure the point is refused with error code 1 and the text "The
// temperature is equal to the saturation temperature."; the values keep what
// they held. Other failures as saturationPoint.
void singlePhasePoint(const FluidEngine& engine, double temperature_K, double pressure_kPa,
                      SinglePhaseValues& values, int& errorCode, char* errorText);

// Fill `labels` and `units` (count x 40 characters: text, zero byte, blanks)
// and `decimals` (count integers) for the saturation point of `kind` (20) or
// the single-phase point (10).
void saturationLabels(int kind, char* labels, char* units, int* decimals);
void singlePhaseLabels(char* labels, char* units, int* decimals);

}  // namespace thermolink
