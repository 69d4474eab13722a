/*
 * Checks the text that WriteCoil and WriteCorvex produce, mostly by comparing the whole section.
 * Each table row arranges a new exchanger, and ExpectRows runs the chosen writer on it and
 * compares the result with a section builder's text. The builders hold the records that stay the
 * same and take the varying ones as arguments, so a row states only what it changes. A separate
 * test covers a varied fin density, where the pitch must carry one value per case.
 */
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "components/heat_exchanger.h"
#include "components/heat_exchanger_input_test_support.h"

namespace components {
namespace {

using namespace components::testing;

// One table row: the name labels a failure, arrange changes a new exchanger, and expected is the
// full text the writer must give.
struct CoilInputRow {
    const char* name;
    Arrange arrange;
    std::string expected;
};

// Takes the writer as a parameter so that both section tests share the loop. A mismatch is
// reported with the row's name and the remaining rows still run, since EXPECT_EQ does not stop the
// test.
void ExpectRows(Writer writer, bool withCases, const std::vector<CoilInputRow>& rows) {
    for (const CoilInputRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew for each row, because arranging and writing both change variables, the
        // computed fin pitch among them.
        CHeatExchanger hx("Evap 2");
        row.arrange(hx);
        EXPECT_EQ(Written(hx, writer, withCases), row.expected);
    }
}

// The generic coil's section with its defaults, the fin line given; the
// correlations show the coil's enhancement factors (2.1 to 2.4 here) after
// the selections, which start at -1 (none chosen).
std::string CoilSection(const std::string& finPitch, const std::string& capillaries) {
    // The four factors fill six records: 2.1 and 2.2 appear once for the secondary fluid, while
    // 2.3 and 2.4 appear twice, for one-phase and again for two-phase flow. The 2 after
    // 'Configuracion' is what a non-zero flow setting gives.
    return L({"3", "'Configuracion'", "0", "2", "'**** Geometria ****'"}) + R("Number of Rows(R)", "3") +
           R("Number of Tubes per Row(N)", "38") + R("Exchanger Width", "8.600000E-001") +
           R("Trans. Spacing(T)", "2.540000E-002") + R("Longit. Spacing(L)", "2.200000E-002") +
           R("Number of circuits", "6") + L({"'***tubos***'"}) + R("Outer Diameter", "1.270000E-002") +
           R("Thickness", "8.000000E-004") + R("Thermal Conductivity", "3.392000E+002") +
           R("Superficial Rugosity", "1.000000E-006") + R("Inner Surface", "0") + L({"'***Aletas***'"}) +
           R("Fin Type", "1") + R("Fin Thickness", "1.000000E-004") + finPitch +
           R("Thermal Conductivity", "1.730000E+002") + L({"'******Correlaciones******'"}) +
           R("HTC Secondary fluid", "-1") + R("Sec.Fluid HTC EnhF", "2.100000E+000") +
           R("PD Secondary fluid", "-1") + R("Sec. Fluid PD EnhF", "2.200000E+000") + R("HTC One-phase", "-1") +
           R("Refrigerant HTC EnhF", "2.300000E+000") + R("PD One-phase", "-1") +
           R("Refrigerant PD EnhF", "2.400000E+000") + R("HTC Two-phase", "-1") +
           R("Refrigerant HTC EnhF", "2.300000E+000") + R("PD Two-phase", "-1") +
           R("Refrigerant PD EnhF", "2.400000E+000") + L({"'***** Additional Pressure Losses *****'"}) +
           R("Pressure Losses EnhF", "1.000000E+000") + capillaries;
}

TEST(HeatExchangerCoilInputTest, GenericCoil) {
    const auto coil = [](int mode, int capillaries) {
        // Captures by copy, because the returned function runs later in ExpectRows, when the
        // parameters mode and capillaries no longer exist.
        return [=](CHeatExchanger& hx) {
            SetText(hx, "ExchangerType", "Coil");
            SetInteger(hx, "Type", mode);
            SetInteger(hx, "CoilCapTubeCheck", capillaries);
            // Four different factors, so that a swapped pair of records would show in the
            // comparison.
            SetReal(hx, "CoilHeatTransfSec", 2.1);
            SetReal(hx, "CoilPressDropSec", 2.2);
            SetReal(hx, "CoilHeatTransfRef", 2.3);
            SetReal(hx, "CoilPressDropRef", 2.4);
        };
    };
    const std::string pitch = R("Fin Pitch", "2.100000E-003");
    // The tube records follow the .True. switch directly. At the inlet they therefore stand before
    // the outlet's switch, and at the outlet they end the section.
    const std::string tubes = R("Capillary Tube Length", "1.100000E+000") +
                              R("Capillary Tube Diameter", "6.000000E-003") +
                              R("Capillary Tube Enhancement Factor", "1.000000E+000");
    const std::string noInlet = L({"'Inlet Capillary Tube'", "0", ".False."});
    const std::string noOutlet = L({"'Outlet Capillary Tube'", "0", ".False."});
    // The evaporator row sets the capillary check to 2 where the condenser row sets 1, which shows
    // that any non-zero value turns the tubes on. Type decides the end: 0 is the condenser with
    // its outlet, 1 the evaporator with its inlet.
    ExpectRows(&CHeatExchanger::WriteCoil, false,
               {
                   {"condenser, capillaries at the outlet", coil(0, 1),
                    CoilSection(pitch, noInlet + L({"'Outlet Capillary Tube'", "0", ".True."}) + tubes)},
                   {"evaporator, capillaries at the inlet", coil(1, 2),
                    CoilSection(pitch, L({"'Inlet Capillary Tube'", "0", ".True."}) + tubes + noOutlet)},
                   {"no capillaries", coil(1, 0), CoilSection(pitch, noInlet + noOutlet)},
                   {"fins by density: the hidden pitch",
                    [coil](CHeatExchanger& hx) {
                        // Starts from the condenser without capillaries, then changes only the fin
                        // settings, so the expected text differs from the plain one in the pitch
                        // alone.
                        coil(0, 0)(hx);
                        SetInteger(hx, "CoilFinP/D", 1);
                        // 12 fins per inch give 0.0254 / 12 = 0.002116667 m, in place of the
                        // 0.0021 m of the entered pitch.
                        SetInteger(hx, "CoilFinDensity", 12);
                    },
                    CoilSection(R("Fin Pitch", "2.116667E-003"), noInlet + noOutlet)},
                   {"fins by density of 0: the hidden pitch as it was",
                    [coil](CHeatExchanger& hx) {
                        coil(0, 0)(hx);
                        // A 2 must select the density just as 1 does, because the writer compares
                        // with 0 only.
                        SetInteger(hx, "CoilFinP/D", 2);
                        // No pitch can be computed from 0, so the 0.0025 set below must come out
                        // unchanged.
                        SetInteger(hx, "CoilFinDensity", 0);
                        SetReal(hx, "CoilHiddenFinPitch", 0.0025);
                    },
                    CoilSection(R("Fin Pitch", "2.500000E-003"), noInlet + noOutlet)},
               });
}

TEST(HeatExchangerCoilInputTest, VariedDensityGivesVariedHiddenPitchWithCases) {
    CHeatExchanger hx("Evap 2");
    SetText(hx, "ExchangerType", "Coil");
    SetInteger(hx, "CoilFinP/D", 1);
    framework::CIntegerVariable* density = hx.FindIntegerVariable("CoilFinDensity");
    // Both the flag and the list are set, so that the pitch derived from this density has cases to
    // write. The 0 in the middle is the case that cannot be divided by.
    density->varied = true;
    density->caseValues = {10, 0, 20};
    const std::string text = Written(hx, &CHeatExchanger::WriteCoil, true);
    // 0.0254 m / 10 and / 20; the density of 0 keeps the pitch's value
    // (0.0254 / 10 m, its density's value being 10).
    EXPECT_NE(text.find(L({"'Fin Pitch'", "1", "2.540000E-003,2.540000E-003,1.270000E-003"})), std::string::npos)
        << text;
    // Searches the whole section, so that an infinite pitch from dividing by 0 would be caught
    // wherever it was printed.
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

// The micro-channel section with its defaults (fin spacing 10 per inch and
// factors 1.1 to 1.4 set by the test), the connection record and the first
// row's circuiting given.
std::string CorvexSection(const std::string& rowsDeep, const std::string& connection, const std::string& row1) {
    // Core depth appears twice: first as an integer selection, later as a real value in metres.
    // The spacing of 10 per inch gives the pitch 0.0254 / 10 = 0.00254 m. An empty connection or
    // row1 adds nothing, not even a blank line, which is how a row states that those records are
    // absent.
    return L({"5"}) + R("Core Depth(Selection)", "0") + R("Tube Port Design", "0") + R("Number of Tubes", "19") +
           R("Finned Length", "5.000000E-001") + R("# of Rows Deep", rowsDeep) + connection +
           R("# of inlet Connections", "1") + R("Header Orientation", "0") + R("Fin Surface Type", "0") +
           R("Fin Pitch", "2.540000E-003") + R("Number of Passes", "1") + R("Pass Per Circuit 1", "19") +
           R("Pass Per Circuit 2", "0") + R("Pass Per Circuit 3", "0") + R("Pass Per Circuit 4", "0") +
           R("Pass Per Circuit 5", "0") + row1 + R("Core Width", "1.985000E-001") +
           R("Header OD", "2.300000E-002") + R("Core Lenght", "5.520000E-001") +
           R("Core Depth (Value)", "2.200000E-002") + R("Refrigerant HTC EnhF", "1.100000E+000") +
           R("Air HTC EnhF", "1.200000E+000") + R("Refrigerant PD EnhF", "1.300000E+000") +
           R("Air PD EnhF", "1.400000E+000");
}

TEST(HeatExchangerCoilInputTest, MicroChannel) {
    const auto corvex = [](const char* connection, int rowsDeep) {
        // The copy of connection is a pointer only; it stays valid until the function runs because
        // the rows pass string literals.
        return [=](CHeatExchanger& hx) {
            SetText(hx, "ExchangerType", "Corvex");
            SetText(hx, "CorvexInletConnDiamID", connection);
            SetInteger(hx, "CorvexRowsDeep", rowsDeep);
            SetInteger(hx, "CorvexFinSpacing", 10);
            SetReal(hx, "CorvexHeatTransferRef", 1.1);
            SetReal(hx, "CorvexHeatTransferAir", 1.2);
            SetReal(hx, "CorvexPressureDropRef", 1.3);
            SetReal(hx, "CorvexPressureDropAir", 1.4);
        };
    };
    // The first row's labels for circuits 1 to 3 equal those of the main block, so only their
    // place after circuit 5 tells the two apart.
    const std::string row1 = R("Number of Passes Row 1", "1") + R("Pass Per Circuit 1", "19") +
                             R("Pass Per Circuit 2", "0") + R("Pass Per Circuit 3", "0");
    // A quarter of an inch in metres: 0.25 * 0.0254 = 0.00635.
    const std::string quarter = R("Inlet Connection Diameter Value", "6.350000E-003");
    // The two keys that match no size expect an empty connection, with the rest of the section
    // intact. Depths 1, 2 and 3 surround the one value that adds the first row's block.
    ExpectRows(&CHeatExchanger::WriteCorvex, false,
               {
                   {"default connection, one row", corvex("1/4", 1), CorvexSection("1", quarter, "")},
                   {"3/8 connection", corvex("3/8", 1),
                    CorvexSection("1", R("Inlet Connection Diameter Value", "9.525000E-003"), "")},
                   {"key followed by a blank", corvex("3/8 ", 1), CorvexSection("1", "", "")},
                   {"a label in place of a key", corvex("3/4 *30mm Core", 1), CorvexSection("1", "", "")},
                   {"two rows deep", corvex("1/4", 2), CorvexSection("2", quarter, row1)},
                   {"three rows deep", corvex("1/4", 3), CorvexSection("3", quarter, "")},
               });
}

}  // namespace
}  // namespace components
