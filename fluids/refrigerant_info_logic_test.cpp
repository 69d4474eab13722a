/*
 * Checks the dialog's texts and visibility without any widgets, by running RefrigerantInfoLogic
 * against an in-memory form window and reading the controls back by id. The units come from the
 * real unit system file, so the expected captions, decimals and unit names depend on that data as
 * well as on the code.
 */
#include "fluids/refrigerant_info_logic.h"

#include <gtest/gtest.h>

#include <string>

#include "fluids/refrigerant.h"
#include "fluids/refrigerant_info_form.h"
#include "forms/testing/memory_form_window.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace fluids {
namespace {

using namespace fluids::refrigerant_info_form;

// Index 0 is the system the tests expect to show kPa and degC, index 1 the one with psi and degF.
// The file is loaded first, then the system is selected.
framework::CUnitSystems StagedUnitSystems(int system) {
    framework::CUnitSystems units;
    units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    units.SetCurrentSystem(system);
    return units;
}

// Values are in base units: temperatures in K, pressures in Pa, density in kg/m3. Changing a
// number here means changing the expected rows of the first test.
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

TEST(RefrigerantInfoLogicTest, RowsShowCaptionsValuesAndUnitsOfTheUnitSystem) {
    const CRefrigerant r22 = Sample("R22", "R22 (100%)");
    struct Expected {
        int captionId, valueId, unitId;  // unitId 0: the row has no unit control
        std::string caption, si, imperial, siUnit, imperialUnit;
    };
    // Display values from the unit definitions: degC = K - 273.15, degF = K * 1.8 - 459.67,
    // psi = Pa * 0.0254^2 / (0.45359237 * 9.80665), lb/ft3 = kg/m3 * 0.3048^3 / 0.45359237.
    const double psi = 0.0254 * 0.0254 / 0.45359237 / 9.80665;
    // For the sample density, 523.84 * 0.062428 gives 32.7023 at four decimals.
    const double lbft3 = 0.3048 * 0.3048 * 0.3048 / 0.45359237;
    // The literal is split because a hex escape takes in every hex digit that follows, and C and F
    // are hex digits: "\xB0C" would be read as one oversized character.
    const std::string degC =
        "\xB0"
        "C";
    const std::string degF =
        "\xB0"
        "F";
    // Worked for the subcooled limit of 115.73 K: 115.73 - 273.15 = -157.42 degC, and 115.73 * 1.8
    // - 459.67 = -251.356, shown as -251.36 degF. Molar mass keeps its number in both systems,
    // since kg/kmol and lb/lbmol are the same ratio.
    const Expected expected[] = {
        {1836, 1838, 0, "Refrigerant:", "R22", "R22", "", ""},
        {1112, 1114, 0, "Composition:", "R22 (100%)", "R22 (100%)", "", ""},
        {1094, 1095, 1097, "Molecular Weight:", "86.468", "86.468", "kg/kmol", "lb/lbmol"},
        {1108, 1109, 1111, "Factor Acentrico:", "5.0000", "5.0000", "", ""},
        {1067, 1071, 1073, "Min. Subcooled Temperature:", "-157.42", "-251.36", degC, degF},
        {1075, 1078, 1079, "Max. SuperHeated Temperature:", "276.85", "530.33", degC, degF},
        {1080, 1081, 1082, "Min. Saturation Temperature:", "-73.15", "-99.67", degC, degF},
        {1083, 1084, 1085, "Max. Saturation Temperature:", "95.85", "204.53", degC, degF},
        {1086, 1088, 1089, "Min. Pressure:", "0.38", platform::formatFixed(380.0 * psi, 3), "kPa", "psi"},
        {1090, 1091, 1092, "Max. Pressure:", "60000.00", platform::formatFixed(60e6 * psi, 3), "kPa", "psi"},
        {1098, 1099, 1100, "Temperature:", "96.15", "205.07", degC, degF},
        {1101, 1102, 1104, "Pressure:", "4990.00", platform::formatFixed(4.99e6 * psi, 3), "kPa", "psi"},
        {1105, 1106, 1107, "Density:", "523.840", platform::formatFixed(523.84 * lbft3, 4), "kg/m\xB3", "lb/ft\xB3"},
    };
    // Each system gets a new form, so texts left from the first pass cannot satisfy the second.
    for (int system : {0, 1}) {
        const framework::CUnitSystems units = StagedUnitSystems(system);
        forms::testing::MemoryFormWindow form(kRefrigerantInfoForm);
        RefrigerantInfoLogic(form, units).Show(r22);
        for (const Expected& row : expected) {
            SCOPED_TRACE(std::to_string(system) + " " + row.caption);
            EXPECT_EQ(form.Text(row.captionId), row.caption);
            EXPECT_EQ(form.Text(row.valueId), system == 0 ? row.si : row.imperial);
            if (row.unitId != 0) {
                EXPECT_EQ(form.Text(row.unitId), system == 0 ? row.siUnit : row.imperialUnit);
            }
            // Only the acentric factor is hidden.
            for (int id : {row.captionId, row.valueId, row.unitId})
                if (id != 0) {
                    // The row's value id decides for all its controls, so caption 1108 and unit
                    // 1111 must be hidden along with value 1109.
                    EXPECT_EQ(form.IsShown(id), row.valueId != 1109) << id;
                }
        }
    }
}

TEST(RefrigerantInfoLogicTest, ABlendShowsItsComposition) {
    const framework::CUnitSystems units = StagedUnitSystems(0);
    forms::testing::MemoryFormWindow form(kRefrigerantInfoForm);
    // The logic object is gone after this statement; the texts remain because the form holds them.
    RefrigerantInfoLogic(form, units).Show(Sample("R410A", "R32 (50.00%) - R125 (50.00%)"));
    EXPECT_EQ(form.Text(1838), "R410A");
    EXPECT_EQ(form.Text(1114), "R32 (50.00%) - R125 (50.00%)");
}

}  // namespace
}  // namespace fluids
