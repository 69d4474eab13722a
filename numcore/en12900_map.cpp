/*
 * Evaluates a ten-term cubic in two temperatures and rewrites its coefficients for a linearly
 * related temperature scale. Both first copy the list into a padded array, so its length never
 * matters to the formulas. The factors for the rewrite come from a lookup by unit system and
 * direction.
 */
#include "numcore/en12900_map.h"

#include <algorithm>
#include <array>

namespace numcore {
namespace {

// C1..C10 as C[1]..C[10]: the formulas read as written.
std::array<double, 11> paddedCoefficients(std::span<const double> C) {
    // The braces zero the slots a short list leaves: {1, 2} gives c[1] = 1, c[2] = 2, then zeros.
    std::array<double, 11> c{};
    const std::size_t count = std::min<std::size_t>(C.size(), kEn12900CoefficientCount);
    std::copy_n(C.begin(), count, c.begin() + 1);
    return c;
}

}  // namespace

double EvaluateEn12900Map(double Td, double Ts, std::span<const double> C) {
    const std::array<double, 11> c = paddedCoefficients(C);
    return c[1] + c[2] * Ts + c[3] * Td + c[4] * Ts * Ts + c[5] * Td * Ts + c[6] * Td * Td + c[7] * Ts * Ts * Ts +
           c[8] * Td * Ts * Ts + c[9] * Ts * Td * Td + c[10] * Td * Td * Td;
}

std::vector<double> ConvertMapTemperatureScale(std::span<const double> C, double a, double b) {
    // Without this return, padding would turn an empty list into ten zeros.
    if (C.empty()) {
        return {};
    }
    const std::array<double, 11> c = paddedCoefficients(C);
    const double a2 = a * a;
    const double a3 = a2 * a;
    const double b2 = b * b;
    const double b3 = b2 * b;
    // Each entry gathers one power product after substituting a T' + b. With only C4 = 1, a = 2, b
    // = 3, (2 Ts' + 3)^2 gives C1' = 9, C2' = 12, C4' = 4.
    return {
        c[1] + b * (c[2] + c[3]) + b2 * (c[4] + c[5] + c[6]) + b3 * (c[7] + c[8] + c[9] + c[10]),
        a * (c[2] + 2.0 * b * c[4] + b * c[5] + 3.0 * b2 * c[7] + 2.0 * b2 * c[8] + b2 * c[9]),
        a * (c[3] + b * c[5] + 2.0 * b * c[6] + b2 * c[8] + 2.0 * b2 * c[9] + 3.0 * b2 * c[10]),
        a2 * (c[4] + 3.0 * b * c[7] + b * c[8]),
        a2 * (c[5] + 2.0 * b * c[8] + 2.0 * b * c[9]),
        a2 * (c[6] + b * c[9] + 3.0 * b * c[10]),
        a3 * c[7],
        a3 * c[8],
        a3 * c[9],
        a3 * c[10],
    };
}

MapScaleFactors MapTemperatureScaleFactors(int unitSystem, MapScaleDirection direction) {
    const bool toShown = direction == MapScaleDirection::storedToShown;
    switch (unitSystem) {
        case 0:  // Celsius: K = C + 273.15
            return toShown ? MapScaleFactors{1.0, 273.15} : MapScaleFactors{1.0, -273.15};
        case 1:  // Fahrenheit: K = 5/9 F + 255.372..., F = 1.8 K - 459.67
            return toShown ? MapScaleFactors{0.5555555555555556, 255.37222222222223}
                           : MapScaleFactors{1.8, -459.67};
        default:
            return {};
    }
}

}  // namespace numcore
