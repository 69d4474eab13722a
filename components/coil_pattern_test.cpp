#include "components/coil_pattern.h"

#include <gtest/gtest.h>

#include "components/component_test_support.h"
#include "framework/tools/unit_systems_table.h"
#include "framework/unit_systems.h"
#include "testing/scoped_value.h"

namespace components {
namespace {

using namespace components::testing;

// The four stored variables of every pattern.
const std::vector<VariableRow> kCoilPatternVariables = {
    {Kind::Real, "VertSpacing", "Vert. Spacing", 20, 0, "", {}, "D"},
    {Kind::Real, "HorizSpacing", "Horiz. Spacing", 20, 0, "", {}, "D"},
    {Kind::Real, "MaxFinHeight", "Max. Fin Height", 20, 0, "", {}, "D"},
    {Kind::Real, "MaxFinLength", "Max. Fin Length", 20, 0, "", {}, "D"},
};

struct Wall {
    double thickness;
    int type;  // 0 smooth, 1 rifled
};

// The pattern table, fin types in the order after sorting by label.
struct Pattern {
    std::string name;
    std::string tubeSize;
    double outerDiameter;
    double vertSpacing;
    double horizSpacing;
    std::vector<Wall> walls;
    std::vector<std::string> finTypes;
};

const std::vector<Wall> kWallsABCD = {{0.0003048, 0}, {0.0003048, 1}, {0.0004064, 0}, {0.0004318, 0}};
const std::vector<Wall> kWallsHK = {{0.000254, 0}, {0.0003048, 0}, {0.0003048, 1}, {0.0004064, 0}, {0.000508, 0}};

const Pattern kPatterns[] = {
    {"A", "3/8\"", 0.009525, 0.0254, 0.0254, kWallsABCD, {"Corrugated", "Flat"}},
    {"B",
     "3/8\"",
     0.009525,
     0.0254,
     0.0219964,
     kWallsABCD,
     {"Corrugated", "Flat", "PELLOWAY", "QUORLAN", "Sinewave"}},
    {"C", "3/8\"", 0.009525, 0.0254, 0.01905, kWallsABCD, {"Corrugated", "Flat"}},
    {"D", "3/8\"", 0.009525, 0.0254, 0.015875, kWallsABCD, {"Corrugated", "Flat"}},
    {"F",
     "1/2\"",
     0.0127,
     0.03175,
     0.0274828,
     {{0.0004318, 0}, {0.0004318, 1}, {0.0005588, 1}},
     {"Corrugated", "Flat", "QUORLAN", "Sinewave"}},
    {"H",
     "5/16\"",
     0.0079375,
     0.0254,
     0.015875,
     kWallsHK,
     {"Corrugated", "Flat", "PELLOWAY", "QUORLAN", "Sinewave"}},
    {"K", "5/16\"", 0.0079375, 0.0254, 0.01905, kWallsHK, {"Corrugated", "Flat", "QUORLAN", "Sinewave"}},
    {"L", "1/4\"", 0.00635, 0.0254, 0.0219964, {{0.0003048, 0}}, {"Flat", "Sinewave"}},
    // Names are compared exactly: anything else has no size, walls or spacings.
    {"Z", "", 0.0, 0.0, 0.0, {}, {"Corrugated", "Flat"}},
    {"a", "", 0.0, 0.0, 0.0, {}, {"Corrugated", "Flat"}},
    {"", "", 0.0, 0.0, 0.0, {}, {"Corrugated", "Flat"}},
};

void ExpectPattern(const CCoilPattern& p, const Pattern& want) {
    EXPECT_EQ(p.tubeSize, want.tubeSize);
    ASSERT_NE(p.outerDiameter, nullptr);
    EXPECT_EQ(p.outerDiameter->key, "OuterDiameter");
    EXPECT_EQ(p.outerDiameter->label, "Outer Diameter");
    EXPECT_EQ(p.outerDiameter->unitKind, 20);
    EXPECT_TRUE(p.outerDiameter->allowDecimals);
    EXPECT_FALSE(p.outerDiameter->parametric);
    EXPECT_EQ(p.outerDiameter->value, want.outerDiameter);
    EXPECT_EQ(p.FindRealVariable("VertSpacing")->value, want.vertSpacing);
    EXPECT_EQ(p.FindRealVariable("HorizSpacing")->value, want.horizSpacing);
    EXPECT_EQ(p.FindRealVariable("MaxFinHeight")->value, 0.0);
    EXPECT_EQ(p.FindRealVariable("MaxFinLength")->value, 0.0);

    std::vector<std::string> finTypes;
    for (const auto& [key, label] : p.finTypes) {
        EXPECT_EQ(key, label);
        finTypes.push_back(label);
    }
    EXPECT_EQ(finTypes, want.finTypes);

    ASSERT_EQ(p.tubeWalls.size(), want.walls.size());
    for (std::size_t i = 0; i < want.walls.size(); ++i) {
        SCOPED_TRACE("wall " + std::to_string(i + 1));
        const auto& thickness = *p.tubeWalls[i].thickness;
        const auto& type = *p.tubeWalls[i].type;
        EXPECT_EQ(thickness.key, "TubeWall" + std::to_string(i + 1));
        EXPECT_EQ(thickness.label, "");
        EXPECT_EQ(thickness.unitKind, 28);
        EXPECT_TRUE(thickness.allowDecimals);
        EXPECT_EQ(thickness.value, want.walls[i].thickness);
        EXPECT_EQ(type.key, "TypeTubeWall" + std::to_string(i + 1));
        EXPECT_EQ(type.label, "");
        EXPECT_EQ(type.unitKind, 0);
        EXPECT_TRUE(type.allowDecimals);
        EXPECT_EQ(type.value, want.walls[i].type);
    }

    ASSERT_NE(p.finThickness, nullptr);
    EXPECT_EQ(p.finThickness->key, "FinThickness");
    EXPECT_EQ(p.finThickness->label, "Thickness");
    EXPECT_EQ(p.finThickness->unitKind, 23);
    EXPECT_TRUE(p.finThickness->allowDecimals);
    EXPECT_EQ(p.finThickness->values, (std::vector<double>{0.0001143, 0.0001397, 0.0001905, 0.000254}));
}

TEST(CoilPatternTest, EveryPatternFollowsFromItsName) {
    for (const Pattern& want : kPatterns) {
        SCOPED_TRACE("pattern \"" + want.name + "\"");
        CCoilPattern p(want.name);
        ExpectPattern(p, want);
        EXPECT_TRUE(p.GetIndex().empty());
        EXPECT_TRUE(p.integerVariables.empty());
        EXPECT_TRUE(p.stringVariables.empty());
    }
    CCoilPattern unknown("Z");
    ExpectDefinitions(unknown, kCoilPatternVariables);
    EXPECT_EQ(ModelInput(CCoilPattern("A"), true), "") << "a pattern has no section of the input text";
}

TEST(CoilPatternTest, Archive) { ExpectArchiveBehaviour<CCoilPattern>("Z", kCoilPatternVariables); }

TEST(CoilPatternTest, LoadAndCopyChangeOnlyTheStoredVariables) {
    const Pattern& a = kPatterns[0];
    const Pattern& f = kPatterns[4];
    ASSERT_EQ(f.name, "F");
    const CCoilPattern source("F");
    const std::string record = Saved(source);

    CCoilPattern loaded("A");
    platform::ArchiveReader reader(record);
    loaded.LoadFromArchive(reader);
    CCoilPattern copied("A");
    copied.CopyFrom(source);

    for (const CCoilPattern* p : {&loaded, &copied}) {
        EXPECT_EQ(p->GetName(), "F");
        Pattern want = a;
        want.vertSpacing = f.vertSpacing;
        want.horizSpacing = f.horizSpacing;
        ExpectPattern(*p, want);
    }
}

// Unit systems with the two unit kinds that patterns show: 20 (length) and
// 28 (tube wall thickness); the other kinds show SI values without decimals.
framework::CUnitSystems PatternUnits(int system) {
    std::string table = "systems | Metric | Imperial\n";
    for (int kind = 0; kind <= 28; ++kind) {
        std::string row = std::to_string(kind) + " | Kind" + std::to_string(kind) + " | ";
        if (kind == 20)
            row += "mm; 3; 1000; 0 | in; 4; 1/0.0254; 0";
        else if (kind == 28)
            row += "mm; 3; 1000; 0 | in; 5; 1/0.0254; 0";
        else
            row += "none; 0; 1; 0 | none; 0; 1; 0";
        table += row + "\n";
    }
    framework::CUnitSystems units;
    EXPECT_TRUE(
        units.Parse(framework::tools::WriteUnitSystemsFile(framework::tools::ParseUnitSystemsTable(table))));
    units.SetCurrentSystem(system);
    return units;
}

class CoilPatternDisplayTest : public ::testing::Test {
private:
    const calyx::testing::ScopedValue<framework::CUnitSystems> m_units{framework::theUnitSystems};
};

TEST_F(CoilPatternDisplayTest, DescriptionAndWallsInDisplayUnits) {
    // Spacings 0.0254 m and 0.01905 m; walls 0.4318 mm and 0.5588 mm
    // (0.017 in and 0.022 in).
    struct Case {
        int system;
        std::string description;
        std::vector<std::string> walls;
    };
    const Case cases[] = {
        {0, "C (25.400 x 19.050)", {"0.432(smooth)", "0.432(rifled)", "0.559(rifled)"}},
        {1, "C (1.0000 x 0.7500)", {"0.01700(smooth)", "0.01700(rifled)", "0.02200(rifled)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("system " + std::to_string(c.system));
        framework::theUnitSystems = PatternUnits(c.system);
        EXPECT_EQ(CCoilPattern("C").GetDescription(), c.description);

        CCoilPattern f("F");
        std::vector<framework::ThicknessEntry> walls(2);
        f.ListTubeWalls(walls);
        ASSERT_EQ(walls.size(), c.walls.size());
        for (std::size_t i = 0; i < walls.size(); ++i) {
            EXPECT_EQ(walls[i].label, c.walls[i]);
            EXPECT_EQ(walls[i].thickness, f.tubeWalls[i].thickness.get());
            EXPECT_EQ(walls[i].type, f.tubeWalls[i].type.get());
        }

        // A type other than 0 or 1 adds no word.
        f.tubeWalls[2].type->value = 2;
        f.ListTubeWalls(walls);
        EXPECT_EQ(walls[2].label, c.walls[2].substr(0, c.walls[2].find('(')));
    }
    framework::theUnitSystems = PatternUnits(0);
    EXPECT_EQ(CCoilPattern("Z").GetDescription(), "Z (0.000 x 0.000)");
}

}  // namespace
}  // namespace components
