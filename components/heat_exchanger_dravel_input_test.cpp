/*
 * Checks the section WriteDravelCoil produces, record by record, and that WriteModelInput includes
 * its opening lines. Each row changes a new exchanger or the global materials catalogue, then
 * compares the captured text with DravelSection, filled from a Varying that names only the
 * expected differences. Since the catalogue is shared state that rows may alter or delete, it is
 * rebuilt before each one. The fixture gives the catalogue copper values unlike the standard ones,
 * so the text reveals which copper was used.
 */
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "components/catalogues_startup.h"
#include "components/heat_exchanger.h"
#include "components/material.h"
#include "testing/scoped_value.h"

namespace components {
namespace {

// Lines of the engine input, each ended by a line feed.
std::string L(std::initializer_list<std::string_view> lines) {
    // The last line gets its line feed too, so pieces from L and R can be joined without
    // separators.
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// A variable's record without case values: quoted label, "0", value.
std::string R(std::string_view label, std::string_view value) {
    // The middle line is 0 for a record without cases; a record with cases has 1 there and is
    // spelled out with L instead.
    return "'" + std::string(label) + "'\n0\n" + std::string(value) + "\n";
}

// Captures the output in memory, because the writer needs a FILE. The buffer and size are
// dependable only after the stream is flushed or closed, so fclose comes before the copy. The
// buffer belongs to the caller and is released with free once the string has its own copy.
std::string WrittenDravelInput(const CHeatExchanger& hx, bool withCases) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    hx.WriteDravelCoil(out, withCases);
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// The pieces of the section that the rows vary.
struct Varying {
    // The defaults describe the first row: a condenser with pattern A, Sinewave fins and the
    // catalogue's copper. Rows override single members by name and keep the others. The quotes
    // belong to the value, since a text variable is written in quotes.
    std::string pattern = "'A'";
    std::string finnedLength = R("Finned Length", "8.600000E-001");
    std::string outerDiameter = "9.525000E-003";
    // Conductivity and roughness travel together, because the writer takes both from the same
    // material.
    std::string material = R("Thermal Conductivity", "3.900000E+002") + R("Absolute Roughness", "2.000000E-006");
    std::string surface = "5";
    std::string twoPhase = "4";
};

// The round-tube plate-fin coil's section with its defaults; enhancement
// factors 1.1 to 1.4 set by the test; fin density 12 per inch gives the
// pitch 0.0254 / 12 m.
std::string DravelSection(const Varying& v) {
    // The factors are numbered in the order they are set, not written: the air side comes first,
    // so the text shows 1.2, 1.4, 1.1 and 1.3. The surface code is used twice, for the air side's
    // heat transfer and its pressure drop.
    return L({"6", "'Configuracion'", "0", "2"}) + R("Pattern", v.pattern) + L({"'**** Geometria ****'"}) +
           R("Number of Rows", "3") + R("Number of tubes per Row", "38") + v.finnedLength +
           R("Vert. Spacing", "2.540000E-002") + R("Horiz. Spacing", "2.540000E-002") +
           R("Number of Circuits", "6") + L({"'***tubos***'"}) + R("Outer Diameter", v.outerDiameter) +
           R("Thickness Tube", "4.064000E-004") + R("Type Thickness Tube", "0") + v.material +
           L({"'***Aletas***'", "'Tipo Aletas'", "0", "1"}) + R("Thickness", "1.143000E-004") +
           R("Fin Pitch", "2.116667E-003") + L({"'Conductivity'", "0", "173.0", "'***** Correlaciones *****'"}) +
           L({"'Calculo HTC Secundario'", "0", v.surface}) + R("Air HTC EnhF", "1.200000E+000") +
           L({"'Calculo PD Secundario'", "0", v.surface}) + R("Air PD EnhF", "1.400000E+000") +
           L({"'Calculo HTC Monofasico'", "0", "10", "'HTC EnhF'", "0", "1.0", "'Calculo PD Monofasico'", "0", "2",
              "'HTC EnhF'", "0", "1.0", "'Calculo HTC Bifasico'", "0", v.twoPhase}) +
           R("Refrigerant HTC EnhF", "1.100000E+000") + L({"'Calculo PD Bifasico'", "0", "32"}) +
           R("Refrigerant PD EnhF", "1.300000E+000") +
           L({"'***** Additional Pressure Losses *****'", "'I/O Pressure Losses EnhF'", "0", "1.0",
              "'Inlet Capillary Tube'", "0", ".False.", "'Outlet Capillary Tube'", "0", ".False."});
}

// The materials catalogue for the test: the standard entries, with a copper
// of its own values (390 W/(m K), 2e-6 m) so the catalogue's copper shows.
class HeatExchangerDravelInputTest : public ::testing::Test {
protected:
    // Runs after m_list is constructed, so the catalogue made here is the one that the test body
    // sees.
    void SetUp() override { MakeCatalogue(); }

    // Separate from SetUp so that the table test can also call it between rows. Assigning the new
    // list destroys the previous one, including any changes a row made to it.
    static void MakeCatalogue() {
        theMaterialList = std::make_unique<CMaterialList>("Materials List");
        AddDefaultMaterials(*theMaterialList);
        CMaterial* copper = theMaterialList->Find("Copper");
        copper->FindRealVariable("ThermalConductivity")->value = 390.0;
        copper->FindRealVariable("SupRugosity")->value = 2e-6;
    }

private:
    // As a member it is constructed before SetUp and destroyed after the test body, so it spans
    // every change the tests make to the global list.
    const calyx::testing::ScopedValue<std::unique_ptr<CMaterialList>> m_list{theMaterialList, nullptr};
};

TEST_F(HeatExchangerDravelInputTest, Section) {
    struct Row {
        const char* name;
        std::function<void(CHeatExchanger&)> arrange;
        bool withCases;
        Varying expected;
    };
    // The standard steel entry, which the fixture leaves alone. The row asks for "sTEEL", so the
    // lookup has to ignore case.
    const std::string steel = R("Thermal Conductivity", "4.600000E+001") + R("Absolute Roughness", "4.572000E-005");
    // Differs from the catalogue's copper in both values, 339.2 against 390 and 1.524e-6 against
    // 2e-6, so the two fallbacks cannot be confused.
    const std::string standardCopper =
        R("Thermal Conductivity", "3.392000E+002") + R("Absolute Roughness", "1.524000E-006");
    // Surface and pattern treat case differently: "sinewave" gets code 0, while "k" finds its
    // pattern and is written as typed. The description "F (1.25 x 1.08)" is also written as typed,
    // but the diameter stays at the default 0.009525 m rather than F's 0.0127 m.
    const Row rows[] = {
        {"condenser, sinewave fins, copper in capitals", [](CHeatExchanger&) {}, false, {}},
        {"surface in lower case",
         [](CHeatExchanger& hx) { hx.FindStringVariable("CoilDravelSurface")->value = "sinewave"; },
         false,
         {.surface = "0"}},
        {"empty surface",
         [](CHeatExchanger& hx) { hx.FindStringVariable("CoilDravelSurface")->value = ""; },
         false,
         {.surface = "0"}},
        {"evaporator",
         [](CHeatExchanger& hx) { hx.FindIntegerVariable("Type")->value = 1; },
         false,
         {.twoPhase = "22"}},
        {"pattern k in lower case",
         [](CHeatExchanger& hx) { hx.FindStringVariable("CoilDravelPatternSelected")->value = "k"; },
         false,
         {.pattern = "'k'", .outerDiameter = "7.937500E-003"}},
        {"pattern F",
         [](CHeatExchanger& hx) { hx.FindStringVariable("CoilDravelPatternSelected")->value = "F"; },
         false,
         {.pattern = "'F'", .outerDiameter = "1.270000E-002"}},
        {"a description is no pattern name",
         [](CHeatExchanger& hx) { hx.FindStringVariable("CoilDravelPatternSelected")->value = "F (1.25 x 1.08)"; },
         false,
         {.pattern = "'F (1.25 x 1.08)'"}},
        {"steel in other case",
         [](CHeatExchanger& hx) { hx.FindStringVariable("CoilDravelTubeMat")->value = "sTEEL"; },
         false,
         {.material = steel}},
        {"missing material: the catalogue's copper",
         [](CHeatExchanger& hx) { hx.FindStringVariable("CoilDravelTubeMat")->value = "Brass"; },
         false,
         {}},
        {"missing material and copper: the standard copper",
         [](CHeatExchanger& hx) {
             hx.FindStringVariable("CoilDravelTubeMat")->value = "Brass";
             // With both names gone from the list, the search reaches the last fallback, which
             // builds a standard list just for this lookup.
             theMaterialList->Remove("Copper");
         },
         false,
         {.material = standardCopper}},
        {"no catalogue: the standard copper",
         [](CHeatExchanger&) { theMaterialList.reset(); },
         false,
         {.material = standardCopper}},
        {"with cases: a varied length writes its cases, the material never",
         [](CHeatExchanger& hx) {
             framework::CRealVariable* length = hx.FindRealVariable("CoilDravelFinnedLength");
             // With the flag set and cases requested, the record carries 1 and both lengths joined
             // by a comma, in place of 0 and the single value.
             length->varied = true;
             length->caseValues = {0.5, 1.25};
             framework::CRealVariable* conductivity =
                 theMaterialList->Find("Copper")->FindRealVariable("ThermalConductivity");
             // The conductivity is varied as well, yet the expected material keeps its default
             // text: the writer passes false for the material whatever withCases says.
             conductivity->varied = true;
             conductivity->caseValues = {100.0, 200.0};
         },
         true,
         {.finnedLength = L({"'Finned Length'", "1", "5.000000E-001,1.250000E+000"})}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Must come before row.arrange, which may edit or drop the list. Without it, the row that
        // varies the conductivity would find no list after the reset in the row before it.
        MakeCatalogue();
        CHeatExchanger hx("Cond 1");
        hx.FindStringVariable("ExchangerType")->value = "CoilDrv";
        // Set before row.arrange so that the surface rows can replace it; the writer would give 0
        // for a text it does not know.
        hx.FindStringVariable("CoilDravelSurface")->value = "Sinewave";
        hx.FindRealVariable("CoilDravelHeatTransferRef")->value = 1.1;
        hx.FindRealVariable("CoilDravelHeatTransferAir")->value = 1.2;
        hx.FindRealVariable("CoilDravelPresureDropRef")->value = 1.3;
        hx.FindRealVariable("CoilDravelPressureDropAir")->value = 1.4;
        row.arrange(hx);
        EXPECT_EQ(WrittenDravelInput(hx, row.withCases), DravelSection(row.expected));
    }
}

// Goes through WriteModelInput to check that the section is reached from the exchanger type
// "CoilDrv".
TEST_F(HeatExchangerDravelInputTest, WholeSectionHeadsTheCoil) {
    CHeatExchanger hx("Cond 1");
    hx.FindStringVariable("ExchangerType")->value = "CoilDrv";
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    hx.WriteModelInput(out, false);
    std::fclose(out);
    const std::string text(buffer, size);
    std::free(buffer);
    // The bare 6 that opens the section is the value of the 'Tipo Modelo' record, whose label and
    // 0 are written before it. Matching the four lines together proves that nothing comes between
    // them.
    EXPECT_NE(text.find(L({"'Tipo Modelo'", "0", "6", "'Configuracion'"})), std::string::npos);
}

}  // namespace
}  // namespace components
