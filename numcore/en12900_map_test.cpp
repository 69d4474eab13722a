#include "numcore/en12900_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace numcore {
namespace {

constexpr int kDegree[10] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3};

// Upper bound of the sum of |term| of a map at temperatures of magnitude at
// most r: the natural scale of its rounding error.
double termScale(const std::vector<double>& C, double r) {
    double s = 0.0;
    for (int k = 0; k < 10; ++k)
        s += std::abs(C[k]) * std::pow(r, kDegree[k]);
    return s;
}

std::vector<double> randomMap(std::mt19937_64& rng, double temperatureScale) {
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<double> C(10);
    for (int k = 0; k < 10; ++k)
        C[k] = 1000.0 * unit(rng) / std::pow(temperatureScale, kDegree[k]);
    return C;
}

TEST(EvaluateEn12900Map, EvaluatesTheCubicWithTdFirst) {
    const std::vector<double> C = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // By hand: 1 + 2*2 + 3*3 + 4*4 + 5*3*2 + 6*9 + 7*8 + 8*3*4 + 9*2*9 + 10*27.
    EXPECT_EQ(EvaluateEn12900Map(/*Td=*/3.0, /*Ts=*/2.0, C), 698.0);
    // Swapped: 1 + 2*3 + 3*2 + 4*9 + 5*2*3 + 6*4 + 7*27 + 8*2*9 + 9*3*4 + 10*8.
    EXPECT_EQ(EvaluateEn12900Map(/*Td=*/2.0, /*Ts=*/3.0, C), 624.0);
    // Shorter lists read as padded with zeros, longer ones stop at C10.
    EXPECT_EQ(EvaluateEn12900Map(3.0, 2.0, std::vector<double>{1, 2}), 5.0);
    EXPECT_EQ(EvaluateEn12900Map(3.0, 2.0, std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99}), 698.0);
    EXPECT_EQ(EvaluateEn12900Map(3.0, 2.0, std::vector<double>{}), 0.0);
}

TEST(ConvertMapTemperatureScale, SimpleMapsAndListLengths) {
    struct Row {
        std::string name;
        std::vector<double> C;
        double a, b;
        std::vector<double> expected;
    };
    const std::vector<double> zeros(10, 0.0);
    const std::vector<Row> rows = {
        {"F = Ts in kelvin, shown in Celsius",
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
         1.0,
         273.15,
         {273.15, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"constant map, a = 1", {42.5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1.0, -459.67, {42.5, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"zeros to Celsius", zeros, 1.0, 273.15, zeros},
        {"zeros from Fahrenheit", zeros, 1.8, -459.67, zeros},
        {"empty", {}, 1.0, 273.15, {}},
        {"short list padded", {0, 1}, 1.0, 273.15, {273.15, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"long list cut", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 7, 8}, 1.0, 273.15, {273.15, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        // F = Td^3: C1' = b^3, C3' = 3ab^2, C6' = 3a^2b, C10' = a^3.
        {"pure Td cubed", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 2.0, 3.0, {27, 0, 54, 0, 0, 36, 0, 0, 0, 8}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ConvertMapTemperatureScale(row.C, row.a, row.b), row.expected);
    }
}

TEST(ConvertMapTemperatureScale, GivesTheSameMapOnTheNewScale) {
    // F'(Ts', Td') = F(a Ts' + b, a Td' + b) for random maps, on the two
    // display scales (kelvin stored, Celsius or Fahrenheit shown). Tolerance:
    // 1e-12 of the sum of |terms| at the largest temperature involved.
    struct Scale {
        std::string name;
        int unitSystem;
        double a, b;
        std::vector<double> shown;  // display temperatures to check at
    };
    const std::vector<Scale> scales = {
        {"Celsius", 0, 1.0, 273.15, {-45.0, -10.0, 0.0, 15.0, 35.0, 65.0}},
        {"Fahrenheit", 1, 5.0 / 9.0, 273.15 - 32.0 * 5.0 / 9.0, {-49.0, 0.0, 32.0, 59.0, 95.0, 149.0}},
    };
    std::mt19937_64 rng(20261214);
    for (const Scale& scale : scales) {
        SCOPED_TRACE(scale.name);
        const MapScaleFactors factors =
            MapTemperatureScaleFactors(scale.unitSystem, MapScaleDirection::storedToShown);
        EXPECT_DOUBLE_EQ(factors.a, scale.a);
        EXPECT_DOUBLE_EQ(factors.b, scale.b);
        for (int set = 0; set < 20; ++set) {
            const std::vector<double> C = randomMap(rng, 300.0);
            const std::vector<double> shownMap = ConvertMapTemperatureScale(C, scale.a, scale.b);
            ASSERT_EQ(shownMap.size(), 10u);
            for (double ts : scale.shown) {
                for (double td : scale.shown) {
                    const double r = std::abs(scale.b) + std::abs(scale.a) * 149.0;
                    const double expected = EvaluateEn12900Map(scale.a * td + scale.b, scale.a * ts + scale.b, C);
                    EXPECT_NEAR(EvaluateEn12900Map(td, ts, shownMap), expected, 1e-12 * termScale(C, r))
                        << "set " << set << ", Ts' = " << ts << ", Td' = " << td;
                }
            }
        }
    }
}

TEST(ConvertMapTemperatureScale, KelvinToDisplayAndBackRestoresTheMap) {
    // Maps as a catalogue gives them (Celsius, terms of like size over the
    // working range), stored in kelvin, then shown and stored again.
    std::mt19937_64 rng(12900);
    for (int unitSystem : {0, 1}) {
        SCOPED_TRACE(unitSystem);
        const MapScaleFactors fromCelsius = MapTemperatureScaleFactors(0, MapScaleDirection::shownToStored);
        const MapScaleFactors toShown = MapTemperatureScaleFactors(unitSystem, MapScaleDirection::storedToShown);
        const MapScaleFactors toStored = MapTemperatureScaleFactors(unitSystem, MapScaleDirection::shownToStored);
        for (int set = 0; set < 20; ++set) {
            const std::vector<double> kelvinMap =
                ConvertMapTemperatureScale(randomMap(rng, 50.0), fromCelsius.a, fromCelsius.b);
            const std::vector<double> shown = ConvertMapTemperatureScale(kelvinMap, toShown.a, toShown.b);
            const std::vector<double> back = ConvertMapTemperatureScale(shown, toStored.a, toStored.b);
            ASSERT_EQ(back.size(), 10u);
            for (int k = 0; k < 10; ++k) {
                EXPECT_NEAR(back[k], kelvinMap[k], 1e-12 * std::abs(kelvinMap[k]))
                    << "set " << set << ", C" << k + 1;
            }
        }
    }
    const MapScaleFactors other = MapTemperatureScaleFactors(2, MapScaleDirection::storedToShown);
    EXPECT_EQ(other.a, 0.0);
    EXPECT_EQ(other.b, 0.0);
}

}  // namespace
}  // namespace numcore
