/*
 * Checks the rows that present a refrigerant's data against a table of expected ids, captions,
 * values and units. Sample makes a refrigerant from fixed SI figures and StagedUnits supplies the
 * unit systems with one made current; both go into BuildRefrigerantInfoRows. The first test runs
 * its table under systems 0 and 1, the second reads back a blend's name and composition.
 */
#include "fluids/refrigerant_info.h"

#include <gtest/gtest.h>

#include <string>

#include "fluids/refrigerant.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace fluids {
namespace {

// Each call loads its own object and then picks the system, 0 for SI and 1 for imperial.
framework::CUnitSystems StagedUnits(int system) {
    framework::CUnitSystems units;
    units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    units.SetCurrentSystem(system);
    return units;
}

CRefrigerant Sample(const std::string& name, const std::string& composition) {
    return CRefrigerant(name,
                        {.maxSuperheatedTemperature = 550.0,
                         .minSaturationTemperature = 200.0,
                         .maxPressure = 60e6,
                         .minPressure = 380.0,
                         .maxSaturationTemperature = 369.0,
                         .minSubcooledTemperature = 115.73,
                         .molarMass = 86.468,
                         .criticalTemperature = 369.30,
                         .criticalPressure = 4.99e6,
                         .criticalDensity = 523.84,
                         .acentricFactor = 5.0},
                        composition);
}

TEST(RefrigerantInfoTest, RowsShowCaptionsValuesAndUnitsOfTheCurrentSystem) {
    const CRefrigerant r22 = Sample("R22", "R22 (100%)");
    struct Expected {
        int valueId;
        std::string caption, si, imperial, siUnit, imperialUnit;
    };
    // Display values from the unit definitions: degC = K - 273.15, degF = K * 1.8 - 459.67,
    // psi = Pa * 0.0254^2 / (0.45359237 * 9.80665), lb/ft3 = kg/m3 * 0.3048^3 / 0.45359237.
    const double psi = 0.0254 * 0.0254 / 0.45359237 / 9.80665;
    const double lbft3 = 0.3048 * 0.3048 * 0.3048 / 0.45359237;
    // Entry i is compared with row i, so the order counts. The degree sign has a literal of its
    // own because C and F are hex digits and would be taken into the escape. Decimals depend on
    // quantity and system: 4.99e6 Pa has two in kPa, three in psi.
    const Expected expected[] = {
        {1838, "Refrigerant:", "R22", "R22", "", ""},
        {1114, "Composition:", "R22 (100%)", "R22 (100%)", "", ""},
        {1095, "Molecular Weight:", "86.468", "86.468", "kg/kmol", "lb/lbmol"},
        {1109, "Factor Acentrico:", "5.0000", "5.0000", "", ""},
        {1071, "Min. Subcooled Temperature:", "-157.42", "-251.36",
         "\xB0"
         "C",
         "\xB0"
         "F"},
        {1078, "Max. SuperHeated Temperature:", "276.85", "530.33",
         "\xB0"
         "C",
         "\xB0"
         "F"},
        {1081, "Min. Saturation Temperature:", "-73.15", "-99.67",
         "\xB0"
         "C",
         "\xB0"
         "F"},
        {1084, "Max. Saturation Temperature:", "95.85", "204.53",
         "\xB0"
         "C",
         "\xB0"
         "F"},
        {1088, "Min. Pressure:", "0.38", platform::formatFixed(380.0 * psi, 3), "kPa", "psi"},
        {1091, "Max. Pressure:", "60000.00", platform::formatFixed(60e6 * psi, 3), "kPa", "psi"},
        {1099, "Temperature:", "96.15", "205.07",
         "\xB0"
         "C",
         "\xB0"
         "F"},
        {1102, "Pressure:", "4990.00", platform::formatFixed(4.99e6 * psi, 3), "kPa", "psi"},
        {1106, "Density:", "523.840", platform::formatFixed(523.84 * lbft3, 4), "kg/m\xB3", "lb/ft\xB3"},
    };
    for (int system : {0, 1}) {
        const std::vector<RefrigerantInfoRow> rows = BuildRefrigerantInfoRows(r22, StagedUnits(system));
        // A wrong count ends the test here, before the loop can index past the end of expected.
        ASSERT_EQ(rows.size(), std::size(expected));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(std::to_string(system) + " " + expected[i].caption);
            EXPECT_EQ(rows[i].valueId, expected[i].valueId);
            EXPECT_EQ(rows[i].caption, expected[i].caption);
            EXPECT_EQ(rows[i].value, system == 0 ? expected[i].si : expected[i].imperial);
            // A unitId of 0 skips this check, so the table's unit strings count only for rows with
            // an id.
            if (rows[i].unitId != 0) {
                EXPECT_EQ(rows[i].unit, system == 0 ? expected[i].siUnit : expected[i].imperialUnit);
            }
            // A hidden row is still returned, so it counts in the size and has its value compared.
            EXPECT_EQ(rows[i].hidden, expected[i].valueId == 1109) << "only the acentric factor is hidden";
        }
    }
}

TEST(RefrigerantInfoTest, ABlendShowsItsComposition) {
    const std::vector<RefrigerantInfoRow> rows =
        BuildRefrigerantInfoRows(Sample("R410A", "R32 (50.00%) - R125 (50.00%)"), StagedUnits(0));
    EXPECT_EQ(rows[0].value, "R410A");
    EXPECT_EQ(rows[1].value, "R32 (50.00%) - R125 (50.00%)");
}

}  // namespace
}  // namespace fluids
