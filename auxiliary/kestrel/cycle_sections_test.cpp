#include "auxiliary/kestrel/cycle_sections.h"

#include <gtest/gtest.h>

#include "auxiliary/kestrel/testdata/results_file_reader.h"

namespace auxiliary {
namespace {

using testing::ReadSection;
using testing::ResultsFileReader;

std::vector<std::string> names(const ReadSection& section) {
    std::vector<std::string> out;
    for (const auto& v : section.variables)
        out.push_back(v.name);
    return out;
}

TEST(CycleSectionsTest, InputsFollowTheOptionsAndModeOfCaseOne) {
    struct Row {
        const char* name;
        int inletOption, outletOption, valveOption, mode;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> head{"Condensation Temp.", "Condenser pressure drop", "Evaporation Temp.",
                                        "Evaporator pressure drop", "Compressor inlet"};
    const auto join = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const Row rows[] = {
        {"mode 0, options 0", 0, 0, 0, 0,
         join({"    Temperature", "Evaporator outlet", "    Temperature", "Expansion valve inlet",
               "    Temperature", "Compressor data", "    Cooling capacity", "    Volumetric Eff.",
               "    Compressor Eff.", "    Heat losses"})},
        {"mode 2, options 1", 1, 1, 1, 2,
         join({"    Additional superheat", "Evaporator outlet", "    Superheat", "Expansion valve inlet",
               "    Subcooling", "Compressor data", "    Inlet Flowrate", "    Volumetric Eff.",
               "    Compressor Eff.", "    Heat losses"})},
        {"mode 3, inlet option 1", 1, 0, 0, 3,
         join({"    Additional superheat", "Evaporator outlet", "    Temperature", "Expansion valve inlet",
               "    Temperature", "Compressor data", "  ARI catalog data", "    Refrigerant",
               "    Evaporation Temp.", "    Condensation Temp.", "    Subcooling", "    Superheat", "    Capacity",
               "    Power Input", "    Swept Volume", "    Heat losses"})},
        {"unknown mode", 0, 0, 0, 9,
         join({"    Temperature", "Evaporator outlet", "    Temperature", "Expansion valve inlet",
               "    Temperature", "Compressor data", "    Heat losses"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResultsTree tree;
        CycleSections sections(tree);
        CycleInputs in;
        in.refrigerant = padText("R134a", 80);
        in.ratingRefrigerant = padText("R22", 80);
        in.compressorInletOption = row.inletOption;
        in.evaporatorOutletOption = row.outletOption;
        in.expansionValveOption = row.valveOption;
        in.compressorMode = row.mode;
        in.heatLosses = 0.05;
        sections.StoreCase(1, in, CaseResult{});
        // A later case with another mode keeps the layout of case 1.
        in.compressorMode = 3 - (row.mode % 4);
        sections.StoreCase(2, in, CaseResult{});
        const ReadSection root = ResultsFileReader::Parse(tree.Encode());
        const ReadSection& inputs = root.child("Inputs");
        EXPECT_EQ(names(inputs), row.expected);
        for (const auto& v : inputs.variables) {
            SCOPED_TRACE(v.name);
            EXPECT_EQ(v.reals.size() + v.texts.size(), 2u);
            EXPECT_EQ(v.plotFlag, v.type == 0 ? 1 : 0);
        }
        EXPECT_EQ(inputs.variable("    Heat losses").reals, (std::vector<double>{0.05, 0.05}));
        if (row.mode == 3) {
            EXPECT_EQ(inputs.variable("    Refrigerant").texts[0], "R22");
        }
    }
}

TEST(CycleSectionsTest, ResultsAndStatePointsPerCase) {
    ResultsTree tree;
    CycleSections sections(tree);
    CycleInputs in;
    in.refrigerant = padText("R290", 80);
    for (int i = 1; i <= 2; ++i) {
        CaseResult r;
        for (int k = 1; k <= 11; ++k) {
            r.points[static_cast<std::size_t>(k)] = {100.0 * k + i, 10.0 * k, 1.0 * k, 1000.0 * k, 2.0 * k, 0.5};
        }
        r.points[1].quality = 998;   // single-phase vapour
        r.points[6].quality = -998;  // subcooled liquid
        r.points[7].quality = 1.5;
        r.points[8].quality = -0.5;
        r.cop = 2.0 + i;
        r.copHeating = 3.0 + i;
        sections.StoreCase(i, in, r);
    }
    const ReadSection root = ResultsFileReader::Parse(tree.Encode());
    ASSERT_EQ(root.children.size(), 2u);
    const ReadSection& res = root.children[0];
    EXPECT_EQ(res.name, "Results");
    EXPECT_EQ(res.variables.size(), 29u);
    EXPECT_EQ(res.variable("COP").reals, (std::vector<double>{3.0, 4.0}));
    EXPECT_EQ(res.variable("EER").reals, (std::vector<double>{3.0 * 3.415179, 4.0 * 3.415179}));
    EXPECT_EQ(res.variable("Refrigerant").texts, (std::vector<std::string>{"R290", "R290"}));
    // Condenser pressure drop P3 - P4 and the subcooling T4 - T6.
    EXPECT_EQ(res.variable("Condenser pressure drop").reals, (std::vector<double>{-100.0, -100.0}));
    EXPECT_EQ(res.variable("Total SubCooling").reals, (std::vector<double>{-20.0, -20.0}));
    const auto& subTables = res.tables.at(0).subTables;
    const int pointOfRow[] = {1, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (std::size_t row = 0; row < 11; ++row) {
        SCOPED_TRACE(subTables[row].name);
        const int k = pointOfRow[row];
        EXPECT_EQ(subTables[row].columns[0].reals, (std::vector<double>{100.0 * k + 1, 100.0 * k + 2}));
        EXPECT_EQ(subTables[row].columns[3].reals, (std::vector<double>{10.0 * k, 10.0 * k}));
        const double expectedQuality = k == 1 || k == 7 ? 1.0 : (k == 6 || k == 8 ? 0.0 : 0.5);
        EXPECT_EQ(subTables[row].columns[5].reals, (std::vector<double>{expectedQuality, expectedQuality}));
    }
}

}  // namespace
}  // namespace auxiliary
