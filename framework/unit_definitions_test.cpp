// Every unit kind of both shipped unit systems against the definitions of
// its units, written here independently of the shipped table: the SI value
// of one displayed unit (factor = 1 / that value) from the exact defining
// numbers 1 in = 0.0254 m, 1 ft = 0.3048 m, 1 lb = 0.45359237 kg,
// g = 9.80665 m/s2, 1 Btu (IT) = 1055.05585262 J, 1 F difference = 1/1.8 K,
// 1 h = 3600 s; and every label against the unit it names (1 cm3/min =
// 1e-6/60 m3/s, 1 in3/min = 0.0254^3/60 m3/s). Tolerance: 4e-16 relative
// (the table evaluates the same definitions in another order).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace framework {
namespace {

constexpr double in = 0.0254, ft = 0.3048, lb = 0.45359237, g = 9.80665, Btu = 1055.05585262, hour = 3600.0,
                 degF = 1 / 1.8;
constexpr double psi = lb * g / (in * in);
constexpr double mm = 1e-3, kilo = 1e3;

struct Kind {
    int kind;
    double international, imperial;  // SI value of one displayed unit
    const char* si;                  // the SI unit of the kind's magnitude ("-": none)
    // A small value that a dialog shows for the kind, SI: the smallest
    // default the components give a shown variable of the kind; 0 where no
    // dialog edits the kind (results, reserved rows, coefficient cells).
    double typical;
};

// Temperatures (kind 1) have offsets and are checked on their own below.
const Kind kKinds[] = {
    {0, 1, 1, "-", 0},
    {2, 1, degF, "K", 5.0},         // superheat
    {3, kilo, psi, "Pa", 50000.0},  // least atmospheric pressure
    {4, 1, 1, "kg/kmol", 0},
    {5, 1, 1, "-", 0},
    {6, 1, 1, "-", 0},
    {7, kilo, Btu / lb, "J/kg", 0},
    {8, kilo, Btu / lb / degF, "J/(kg K)", 0},
    {9, 1, ft, "m/s", 1.0},                             // secondary-fluid face velocity
    {10, 1, Btu / hour / ft / degF, "W/(m K)", 0.035},  // insulation
    {11, 1, lb / (ft * ft * ft), "kg/m3", 0},
    {12, 1e-6, lb / (ft * hour), "Pa s", 0},
    {13, kilo, Btu / hour, "W", 2500.0},                 // rating capacity
    {14, 1 / hour, ft* ft* ft / 60, "m3/s", 0.0027778},  // swept volume flow
    {15, 1.0 / 60, 1.0 / 60, "1/s", 48.333333},          // nominal speed
    {16, 0.01, 0.01, "-", 0.05},                         // per cent: heat losses
    {17, 1e-6, in* in* in, "m3", 5e-6},                  // liquid volume
    {18, 1e-3, ft* ft* ft, "m3", 0.005},                 // liquid receiver
    {19, 1, lb, "kg", 5.0},                              // refrigerant charge
    // The roughness variables of this kind take their values from the
    // materials catalogue (kind 44) and are never shown.
    {20, mm, in, "m", 0.000813},  // pipe wall
    {21, 1, 1, "-", 0},
    {22, 1, ft, "m", 0.11},     // plate port distance
    {23, mm, in, "m", 0.0001},  // fin thickness
    {24, 1, 1, "-", 0},
    {25, 1, 1, "-", 0},
    {26, 1, 1, "-", 0},
    {27, mm, in, "m", 0.003175},                               // micro-channel fin pitch
    {28, mm, in, "m", 0.0004064},                              // tube wall
    {29, 1, Btu / hour / (ft * ft) / degF, "W/(m2 K)", 70.0},  // secondary-side constant
    {30, 1, 1, "-", 0},
    {31, 1, Btu / hour / degF, "W/K", 0},
    {32, 1, ft* ft, "m2", 1.0},                         // total area
    {33, 1, lb / hour, "kg/s", 0.05},                   // refrigerant mass flow
    {34, 1, Btu / hour / (ft * ft), "W/m2", 100000.0},  // heat-flux axis
    {35, mm, in, "m", 0.00635},                         // 1/4 inlet connection
    {36, 1, 1, "-", 1.0},                               // enhancement factors
    {37, 1, 1, "-", 0},
    {38, 1, 1, "-", 0},
    {39, 1, 1, "-", 0},
    {40, 1, 1, "-", 0},
    {41, mm, in, "m", 0.0008},       // coil tube wall
    {42, kilo, psi, "Pa", 14700.0},  // valve's nominal pressure drop
    {43, kilo, Btu / hour, "W", 0},
    {44, mm, in, "m", 1e-6},   // material roughness
    {45, mm, in, "m", 0.002},  // capillary diameter
    {46, mm, in, "m", 0.01},   // short tube length
    {47, 1, 1, "-", 0},
    {48, 1, degF, "K", 5.0},  // superheat
    {49, 1, 1, "-", 0},
    {50, 1, Btu / hour, "W", 800.0},  // compressor power input
    {51, 1, 1, "-", 0},
    {52, 1, 1, "-", 0},
    {53, 1, 1, "-", 0},
    {54, 1, ft, "m", 0.6096},  // capillary length
    {55, 1, 1, "-", 0},
    {56, 1, 1, "-", 0},
    {57, 1, 1, "-", 0},
    {58, 1, 1, "-", 0},
    {59, 1, 1, "-", 300.0},                               // pressure-drop constants, shown without a unit
    {60, 1e-6 / 60, in* in* in / 60, "m3/s", 1e-6 / 60},  // a leakage of 1 cm3/min
    {61, kilo, psi, "Pa", 2.5e6},                         // condenser inlet saturation pressure
};

// Every label the systems show: the SI unit it measures and the SI value of
// one of it. Labels in the program's code page (0xB0 degree, 0xB2 and 0xB3
// superscripts, 0xB5 micro).
struct Unit {
    const char* label;
    const char* si;
    double value;
};

const Unit kUnits[] = {
    {"none", "-", 1},
    {"%", "-", 0.01},
    {"\xB0"
     "C",
     "K", 1},  // with the offset of kind 1
    {"\xB0"
     "F",
     "K", degF},
    {"K", "K", 1},
    {"kPa", "Pa", kilo},
    {"psi", "Pa", psi},
    {"kg/kmol", "kg/kmol", 1},
    {"lb/lbmol", "kg/kmol", 1},
    {"kJ/kg", "J/kg", kilo},
    {"Btu/lb", "J/kg", Btu / lb},
    {"kJ/(kg K)", "J/(kg K)", kilo},
    {"Btu/(lb \xB0"
     "F)",
     "J/(kg K)", Btu / lb / degF},
    {"m/s", "m/s", 1},
    {"ft/s", "m/s", ft},
    {"W/(m K)", "W/(m K)", 1},
    {"Btu/(h ft \xB0"
     "F)",
     "W/(m K)", Btu / hour / ft / degF},
    {"kg/m\xB3", "kg/m3", 1},
    {"lb/ft\xB3", "kg/m3", lb / (ft * ft * ft)},
    {"\xB5Pa s", "Pa s", 1e-6},
    {"lb/(ft h)", "Pa s", lb / (ft * hour)},
    {"W", "W", 1},
    {"kW", "W", kilo},
    {"Btu/h", "W", Btu / hour},
    {"m\xB3/h", "m3/s", 1 / hour},
    {"ft\xB3/min", "m3/s", ft* ft* ft / 60},
    {"cm\xB3/min", "m3/s", 1e-6 / 60},
    {"in\xB3/min", "m3/s", in* in* in / 60},
    {"rpm", "1/s", 1.0 / 60},
    {"cm\xB3", "m3", 1e-6},
    {"in\xB3", "m3", in* in* in},
    {"l", "m3", 1e-3},
    {"ft\xB3", "m3", ft* ft* ft},
    {"kg", "kg", 1},
    {"lb", "kg", lb},
    {"mm", "m", mm},
    {"in", "m", in},
    {"m", "m", 1},
    {"ft", "m", ft},
    {"W/(m\xB2 K)", "W/(m2 K)", 1},
    {"Btu/(h ft\xB2 \xB0"
     "F)",
     "W/(m2 K)", Btu / hour / (ft * ft) / degF},
    {"W/K", "W/K", 1},
    {"Btu/(h \xB0"
     "F)",
     "W/K", Btu / hour / degF},
    {"m\xB2", "m2", 1},
    {"ft\xB2", "m2", ft* ft},
    {"kg/s", "kg/s", 1},
    {"lb/h", "kg/s", lb / hour},
    {"W/m\xB2", "W/m2", 1},
    {"Btu/(h ft\xB2)", "W/m2", Btu / hour / (ft * ft)},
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

// Each kind's label names a unit of the kind's magnitude, its factor
// converts to that unit, and the kind's typical value does not round to zero
// at its decimals.
TEST(UnitDefinitionsTest, EveryLabelIsTheUnitItsFactorConvertsToAndKeepsTypicalValues) {
    CUnitSystems units;
    units.Load(CALYX_DATA_DIR "/bin/conf/UnitSystem.bin");
    for (const Kind& k : kKinds) {
        for (int system = 0; system < 2; ++system) {
            SCOPED_TRACE("kind " + std::to_string(k.kind) + " system " + std::to_string(system));
            const UnitEntry* entry = units.GetEntry(system, k.kind);
            ASSERT_NE(entry, nullptr);
            const std::string label = entry->unit;
            const auto unit =
                std::find_if(std::begin(kUnits), std::end(kUnits), [&](const Unit& u) { return label == u.label; });
            ASSERT_NE(unit, std::end(kUnits)) << "no definition for the label " << label;
            EXPECT_STREQ(unit->si, k.si) << label << " measures another magnitude";
            EXPECT_NEAR(entry->factor, 1 / unit->value, 4e-16 / unit->value) << label;
            if (k.typical == 0)
                continue;
            units.SetCurrentSystem(system);
            const std::string shown = platform::formatFixed(units.ToDisplay(k.typical, k.kind), entry->decimals);
            EXPECT_NE(platform::parseDouble(shown), 0.0) << k.typical << " shows as " << shown << " " << label;
        }
    }
}

}  // namespace
}  // namespace framework
