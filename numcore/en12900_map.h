// The EN12900 (ARI 540) compressor map: a cubic in the suction and discharge
// saturation temperatures Ts and Td with ten coefficients C1..C10,
//   F = C1 + C2 Ts + C3 Td + C4 Ts^2 + C5 Td Ts + C6 Td^2
//       + C7 Ts^3 + C8 Td Ts^2 + C9 Ts Td^2 + C10 Td^3.
// Compressors store the coefficients for kelvin; the dialogs show them for
// the display temperature unit. Pure numerics, shared by the compressor
// dialogs.
#pragma once

#include <span>
#include <vector>

namespace numcore {

inline constexpr int kEn12900CoefficientCount = 10;

// F(Ts, Td) of the map, Td first. Temperatures in the scale the coefficients
// are for; no range check, no clamping. A list shorter than ten reads as
// padded with zeros; coefficients beyond the tenth are ignored.
double EvaluateEn12900Map(double Td, double Ts, std::span<const double> C);

// The coefficients of the same map for a scale T' with T = a T' + b (T the
// scale of C, the same relation for Ts and Td), so that
// F'(Ts', Td') = F(a Ts' + b, a Td' + b). An empty list gives an empty list;
// any other gives ten coefficients (a shorter list is padded with zeros, a
// longer one contributes its first ten).
std::vector<double> ConvertMapTemperatureScale(std::span<const double> C, double a, double b);

enum class MapScaleDirection {
    storedToShown,  // kelvin to the display unit
    shownToStored,  // display unit to kelvin
};

struct MapScaleFactors {
    double a = 0.0;
    double b = 0.0;
};

// a and b of ConvertMapTemperatureScale between kelvin and the temperature
// unit of a unit system: Celsius for system 0, Fahrenheit for system 1; any
// other index gives a = b = 0 (every converted coefficient but C1 is then 0).
MapScaleFactors MapTemperatureScaleFactors(int unitSystem, MapScaleDirection direction);

}  // namespace numcore
