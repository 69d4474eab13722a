// Every unit kind of both shipped unit systems against the definitions of
// its units, written here independently of the shipped table: the SI value
// of one displayed unit (factor = 1 / that value) from the exact defining
// numbers 1 in = 0.0254 m, 1 ft = 0.3048 m, 1 lb = 0.45359237 kg,
// g = 9.80665 m/s2, 1 Btu (IT) = 1055.05585262 J, 1 F difference = 1/1.8 K,
// 1 h = 3600 s. Tolerance: 4e-16 relative (the table evaluates the same
// definitions in another order).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/unit_systems.h"

namespace framework {
namespace {

constexpr double in = 0.0254, ft = 0.3048, lb = 0.45359237, g = 9.80665, Btu = 1055.05585262, hour = 3600.0,
                 degF = 1 / 1.8;
constexpr double psi = lb * g / (in * in);
constexpr double mm = 1e-3, kilo = 1e3;

struct Kind {
    int kind;
    double international, imperial;  // SI value of one displayed unit
};

// Temperatures (kind 1) have offsets and are checked on their own below.
const Kind kKinds[] = {
    {0, 1, 1},
    {2, 1, degF},
    {3, kilo, psi},
    {4, 1, 1},
    {5, 1, 1},
    {6, 1, 1},
    {7, kilo, Btu / lb},
    {8, kilo, Btu / lb / degF},
    {9, 1, ft},
    {10, 1, Btu / hour / ft / degF},
    {11, 1, lb / (ft * ft * ft)},
    {12, 1e-6, lb / (ft * hour)},
    {13, kilo, Btu / hour},
    {14, 1 / hour, ft* ft* ft / 60},
    {15, 1.0 / 60, 1.0 / 60},
    {16, 0.01, 0.01},  // per cent
    {17, 1e-6, in* in* in},
    {18, 1e-3, ft* ft* ft},
    {19, 1, lb},
    {20, mm, in},
    {21, 1, 1},
    {22, 1, ft},
    {23, mm, in},
    {24, 1, 1},
    {25, 1, 1},
    {26, 1, 1},
    {27, mm, in},
    {28, mm, in},
    {29, 1, Btu / hour / (ft * ft) / degF},
    {30, 1, 1},
    {31, 1, Btu / hour / degF},
    {32, 1, ft* ft},
    {33, 1, lb / hour},
    {34, 1, Btu / hour / (ft * ft)},
    {35, mm, in},
    {36, 1, 1},
    {37, 1, 1},
    {38, 1, 1},
    {39, 1, 1},
    {40, 1, 1},
    {41, mm, in},
    {42, kilo, psi},
    {43, kilo, Btu / hour},
    {44, mm, in},
    {45, mm, in},
    {46, mm, in},
    {47, 1, 1},
    {48, 1, degF},
    {49, 1, 1},
    {50, 1, Btu / hour},
    {51, 1, 1},
    {52, 1, 1},
    {53, 1, 1},
    {54, 1, ft},
    {55, 1, 1},
    {56, 1, 1},
    {57, 1, 1},
    {58, 1, 1},
    {59, 1, 1},
    {60, 1, 1},
    {61, kilo, psi},
};

TEST(UnitDefinitionsTest, EveryKindOfBothSystemsFollowsTheDefinitionsOfItsUnits) {
    CUnitSystems units;
    units.Load(CALYX_DATA_DIR "/bin/conf/UnitSystem.bin");
    ASSERT_EQ(units.GetSystemCount(), 2);
    ASSERT_EQ(units.GetKindCount(), 62) << "a new kind needs its row here";
    for (const Kind& k : kKinds) {
        for (int system = 0; system < 2; ++system) {
            SCOPED_TRACE("kind " + std::to_string(k.kind) + " system " + std::to_string(system));
            const UnitEntry* entry = units.GetEntry(system, k.kind);
            ASSERT_NE(entry, nullptr);
            const double expected = 1.0 / (system == 0 ? k.international : k.imperial);
            EXPECT_NEAR(entry->factor, expected, 4e-16 * expected);
            EXPECT_EQ(entry->offset, 0.0);
        }
    }
    // Temperature: 0 C = 273.15 K; 0 F = 459.67 R = 459.67 / 1.8 K.
    const UnitEntry* celsius = units.GetEntry(0, 1);
    const UnitEntry* fahrenheit = units.GetEntry(1, 1);
    ASSERT_NE(celsius, nullptr);
    ASSERT_NE(fahrenheit, nullptr);
    EXPECT_EQ(celsius->factor, 1.0);
    EXPECT_EQ(celsius->offset, -273.15);
    EXPECT_NEAR(fahrenheit->factor, 1 / degF, 4e-16 * 1.8);
    EXPECT_NEAR(fahrenheit->offset, -459.67, 1e-12);
}

}  // namespace
}  // namespace framework
