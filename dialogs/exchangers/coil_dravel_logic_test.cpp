// The round-tube plate-fin coil dialog's logic over the in-memory form, with
// a real exchanger of the type and its eight coil patterns, in either system
// of the staged unit systems (International: lengths in mm with three
// decimals; Imperial: in, four decimals, five for tube walls and fins).
// Expected catalogue values are the pattern table's (lengths in metres):
// spacings A 0.0254 x 0.0254, B 0.0254 x 0.0219964, F 0.03175 x 0.0274828;
// outer diameters 3/8" 0.009525, 1/2" 0.0127, 5/16" 0.0079375; the fin
// thicknesses 0.0001143, 0.0001397, 0.0001905, 0.000254 of every pattern.
#include "dialogs/exchangers/coil_dravel_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/coil_pattern.h"
#include "components/heat_exchanger.h"
#include "dialogs/exchangers/coil_dravel_form.h"
#include "dialogs/exchangers/exchanger_type_entry.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/unit_systems.h"
#include "platform/archive.h"

namespace exchangers {
namespace {

using namespace exchangers::coil_dravel_form;

constexpr int kDravelCoil = 5;
constexpr int kInternational = 0;
constexpr int kImperial = 1;
const std::vector<int> kRoleOptions = {kDravelCondenserOption, kDravelEvaporatorOption};
const std::vector<int> kFlowOptions = {kDravelCoCurrentOption, kDravelCounterCurrentOption};
const std::vector<int> kVariableEdits = {
    kDravelCircuitsEdit,        kDravelRowsEdit,       kDravelTubesPerRowEdit,
    kFinnedLengthEdit,          kDravelFinSpacingEdit, kDravelRefrigerantHeatEdit,
    kDravelAirHeatEdit,         kDravelAirDropEdit,    kDravelRefrigerantDropEdit,
    kDravelRefrigerantHeatSpin, kDravelAirHeatSpin,    kDravelRefrigerantDropSpin,
    kDravelAirDropSpin};

const std::vector<int> kFixedEdits = {kVertSpacingEdit, kHorizSpacingEdit,  kCoreHeightEdit,
                                      kCoreDepthEdit,   kInactiveTubesEdit, kDravelOuterDiameterEdit};

framework::CUnitSystems StagedUnits(int system) {
    framework::CUnitSystems units;
    units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    units.SetCurrentSystem(system);
    return units;
}

std::string DravelRecord(const components::CHeatExchanger& exchanger) {
    platform::ArchiveWriter writer;
    exchanger.SaveToArchive(writer);
    return std::string(writer.bytes());
}

// A new round-tube plate-fin coil "HE1" with its defaults (pattern A, 3
// rows, 38 tubes per row, 6 circuits, counter-current) and the dialog's
// logic; Open enters it.
struct Coil {
    explicit Coil(int system = kInternational) : units(StagedUnits(system)) {
        exchanger.ChangeExchangerType(kDravelCoil);
    }
    void Open(int hint = 2, bool parametric = false) {
        entry.Enter(&exchanger, hint, &evaporatorName, &condenserName, parametric);
        logic.OnInitDialog();
    }
    void Select(int list, const std::string& text) {
        const std::vector<std::string>& entries = form.Entries(list);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == text)
                form.Select(list, int(i));
        ASSERT_EQ(form.Text(list), text);
    }
    // Another pattern chosen by its letter.
    void ChoosePattern(char letter) {
        const std::vector<std::string>& entries = form.Entries(kPatternList);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i][0] == letter)
                form.Select(kPatternList, int(i));
        logic.OnPatternChanged();
    }
    int Int(const char* key) { return exchanger.FindIntegerVariable(key)->value; }
    double Real(const char* key) { return exchanger.FindRealVariable(key)->value; }
    std::string Text(const char* key) { return exchanger.FindStringVariable(key)->value; }

    framework::CUnitSystems units;
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{{.unitSystems = &units, .presenter = &presenter}};
    components::CHeatExchanger exchanger{"HE1"};
    std::string evaporatorName;
    std::string condenserName;
    ExchangerTypeEntry entry;
    forms::testing::MemoryFormWindow form{kCoilDravelForm};
    CoilDravelLogic logic{form, entry};
};

TEST(CoilDravelLogicTest, ThePatternListDescribesTheCatalogueAndFindsTheStoredLetter) {
    const std::vector<std::string> international = {
        "A (25.400 x 25.400)", "B (25.400 x 21.996)", "C (25.400 x 19.050)", "D (25.400 x 15.875)",
        "F (31.750 x 27.483)", "H (25.400 x 15.875)", "K (25.400 x 19.050)", "L (25.400 x 21.996)"};
    const std::vector<std::string> imperial = {"A (1.0000 x 1.0000)", "B (1.0000 x 0.8660)", "C (1.0000 x 0.7500)",
                                               "D (1.0000 x 0.6250)", "F (1.2500 x 1.0820)", "H (1.0000 x 0.6250)",
                                               "K (1.0000 x 0.7500)", "L (1.0000 x 0.8660)"};
    struct Row {
        int system;
        const char* stored;
        int selected;
    };
    const Row rows[] = {
        {kInternational, "F", 4}, {kInternational, "k", 6},
        {kImperial, "l", 7},      {kInternational, "Z", 0},   // no such pattern: the first
        {kImperial, "", 0},       {kInternational, "BB", 0},  // the whole name is compared
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("stored \"") + row.stored + "\" system " + std::to_string(row.system));
        Coil coil(row.system);
        coil.exchanger.FindStringVariable("CoilDravelPatternSelected")->value = row.stored;
        coil.Open();
        EXPECT_EQ(coil.form.Entries(kPatternList), row.system == kImperial ? imperial : international);
        EXPECT_EQ(coil.form.ListIndex(kPatternList), row.selected);
    }
}

// A stored wall or fin thickness the stored pattern does not list is offered
// as it is, after the list (kAdded); a surface it lacks gives the first one.
TEST(CoilDravelLogicTest, StoredChoicesThePatternLacksAreShownAsTheyAre) {
    constexpr int kAdded = -2;
    struct Row {
        const char* pattern;
        double wall;  // m
        int wallType;
        const char* surface;
        double finThickness;  // m
        int wallIndex;
        int surfaceIndex;
        int finIndex;
    };
    // Tube walls: A 0.305 smooth, 0.305 rifled, 0.406, 0.432 smooth; F 0.432
    // smooth, 0.432 rifled, 0.559 rifled. Fin types sorted: B Corrugated,
    // Flat, PELLOWAY, QUORLAN, Sinewave; A Corrugated, Flat.
    const Row rows[] = {
        {"A", 0.0003048, 1, "flat", 0.0001905, 1, 1, 2},
        {"A", 0.0004318, 0, "Corrugated", 0.000254, 3, 0, 3},
        {"F", 0.0004318, 1, "Sinewave", 0.0001143, 1, 3, 0},
        {"A", 0.0005588, 1, "PELLOWAY", 0.0002, kAdded, 0, kAdded},  // none of them offered by A
        {"B", 0.0003048, 1, "pelloway", 0.00014, 1, 2, 1},           // 0.140 mm as 0.1397 mm shows
        {"A", 0.00040641, 0, "", 0.0001397, 2, 0, 1},                // 0.40641 mm shows as 0.406 too
        {"A", 0.000306, 0, "", 0.0001397, kAdded, 0, 1},             // 0.306 mm is another wall
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.pattern) + " " + std::to_string(row.wall) + " " + row.surface);
        Coil coil;
        coil.exchanger.FindStringVariable("CoilDravelPatternSelected")->value = row.pattern;
        coil.exchanger.FindRealVariable("CoilDravelThicknessTube")->value = row.wall;
        coil.exchanger.FindIntegerVariable("CoilDravelThicknessType")->value = row.wallType;
        coil.exchanger.FindStringVariable("CoilDravelSurface")->value = row.surface;
        coil.exchanger.FindRealVariable("CoilDravelFinThickness")->value = row.finThickness;
        coil.Open();
        const auto expected = [&](int list, int index) {
            return index == kAdded ? int(coil.form.Entries(list).size()) - 1 : index;
        };
        EXPECT_EQ(coil.form.ListIndex(kTubeWallList), expected(kTubeWallList, row.wallIndex));
        EXPECT_EQ(coil.form.ListIndex(kSurfaceList), row.surfaceIndex);
        EXPECT_EQ(coil.form.ListIndex(kDravelFinThicknessList), expected(kDravelFinThicknessList, row.finIndex));
    }
}

// Fin thicknesses stored as the International system shows them (0.140 mm
// for the catalogue's 0.1397 mm, 0.191 mm for 0.1905 mm), opened in the
// Imperial one: the list shows the same entry, and Ok with that entry still
// chosen keeps the stored thickness exactly, every time.
TEST(CoilDravelLogicTest, OksInTheOtherSystemKeepTheFinThicknessAndThenTheRecord) {
    struct Row {
        double stored;  // m
        const char* shown;
    };
    const Row rows[] = {{0.000140, "0.00550"}, {0.000191, "0.00750"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        Coil coil(kImperial);
        coil.exchanger.FindRealVariable("CoilDravelFinThickness")->value = row.stored;
        std::vector<std::string> records;
        for (int ok = 0; ok < 3; ++ok) {
            ExchangerTypeEntry entry;
            forms::testing::MemoryFormWindow form{kCoilDravelForm};
            CoilDravelLogic logic{form, entry};
            entry.Enter(&coil.exchanger, 2, &coil.evaporatorName, &coil.condenserName, false);
            logic.OnInitDialog();
            EXPECT_EQ(form.Text(kDravelFinThicknessList), row.shown);
            ASSERT_TRUE(logic.OnOkCommand());
            records.push_back(DravelRecord(coil.exchanger));
        }
        EXPECT_EQ(records[1], records[0]);
        EXPECT_EQ(records[2], records[0]);
        EXPECT_EQ(coil.Real("CoilDravelFinThickness"), row.stored);
    }
}

TEST(CoilDravelLogicTest, TheListsAndValuesOfAPatternInEitherSystem) {
    struct Row {
        int system;
        const char* pattern;
        std::vector<std::string> walls;
        std::vector<std::string> fins;
        std::vector<std::string> surfaces;
        const char* diameter;
        const char* diameterUnit;
        const char* vertical;
        const char* horizontal;
        const char* spacingUnit;
    };
    const Row rows[] = {
        {kInternational,
         "F",
         // The new coil's wall (0.406 mm) after F's own: not on its list.
         {"0.432(smooth)", "0.432(rifled)", "0.559(rifled)", "0.406(smooth)"},
         {"0.114", "0.140", "0.191", "0.254"},
         {"Corrugated", "Flat", "QUORLAN", "Sinewave"},
         "12.700",
         "mm",
         "31.750",
         "27.483",
         "mm"},
        {kImperial,
         "L",
         {"0.01200(smooth)", "0.01600(smooth)"},
         {"0.00450", "0.00550", "0.00750", "0.01000"},
         {"Flat", "Sinewave"},
         "1/4\"",
         "in",
         "1.0000",
         "0.8660",
         "in"},
        {kImperial,
         "H",
         {"0.01000(smooth)", "0.01200(smooth)", "0.01200(rifled)", "0.01600(smooth)", "0.02000(smooth)"},
         {"0.00450", "0.00550", "0.00750", "0.01000"},
         {"Corrugated", "Flat", "PELLOWAY", "QUORLAN", "Sinewave"},
         "5/16\"",
         "in",
         "1.0000",
         "0.6250",
         "in"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pattern);
        Coil coil(row.system);
        coil.exchanger.FindStringVariable("CoilDravelPatternSelected")->value = row.pattern;
        coil.Open();
        EXPECT_EQ(coil.form.Entries(kTubeWallList), row.walls);
        EXPECT_EQ(coil.form.Entries(kDravelFinThicknessList), row.fins);
        EXPECT_EQ(coil.form.Entries(kSurfaceList), row.surfaces);
        EXPECT_EQ(coil.form.Text(kDravelOuterDiameterEdit), row.diameter);
        EXPECT_EQ(coil.form.Text(kDravelOuterDiameterUnit), row.diameterUnit);
        EXPECT_EQ(coil.form.Text(kVertSpacingEdit), row.vertical);
        EXPECT_EQ(coil.form.Text(kHorizSpacingEdit), row.horizontal);
        for (const int unit : {kVertSpacingUnit, kHorizSpacingUnit, kCoreHeightUnit, kCoreDepthUnit,
                               kFinnedLengthUnit, kTubeWallUnit, kDravelFinThicknessUnit})
            EXPECT_EQ(coil.form.Text(unit), row.spacingUnit) << unit;
        // A count of fins per inch in either system.
        EXPECT_EQ(coil.form.Text(kDravelFinSpacingUnit), "fins/in");
    }
}

// Another pattern refreshes everything at once: its lists show the stored
// choices the first time, and what was chosen under a pattern whenever it
// is chosen again; the typed counts stay as typed. Ok stores the choices of
// the pattern shown.
TEST(CoilDravelLogicTest, AnotherPatternShowsItsStoredOrItsOwnChoices) {
    Coil coil;
    // A wall, surface and fin pattern A lacks but F offers.
    coil.exchanger.FindRealVariable("CoilDravelThicknessTube")->value = 0.0004318;
    coil.exchanger.FindIntegerVariable("CoilDravelThicknessType")->value = 1;
    coil.exchanger.FindStringVariable("CoilDravelSurface")->value = "QUORLAN";
    coil.Open();
    EXPECT_EQ(coil.form.Text(kTubeWallList), "0.432(rifled)");  // shown as stored, after A's four
    EXPECT_EQ(coil.form.ListIndex(kTubeWallList), 4);
    coil.form.Select(kTubeWallList, 2);
    coil.form.Select(kSurfaceList, 1);
    // Typed, the focus still in the edit.
    coil.form.TypeForgettingShown(kDravelRowsEdit, "4");
    coil.form.TypeForgettingShown(kDravelTubesPerRowEdit, "10");

    coil.ChoosePattern('F');
    EXPECT_EQ(coil.form.Text(kTubeWallList), "0.432(rifled)");
    EXPECT_EQ(coil.form.Text(kSurfaceList), "QUORLAN");
    EXPECT_EQ(coil.form.Entries(kSurfaceList).size(), 4u);
    EXPECT_EQ(coil.form.Text(kDravelOuterDiameterEdit), "12.700");
    EXPECT_EQ(coil.form.Text(kVertSpacingEdit), "31.750");
    EXPECT_EQ(coil.form.Text(kHorizSpacingEdit), "27.483");
    EXPECT_EQ(coil.form.Text(kInactiveTubesEdit), "4");  // 40 tubes in 6 circuits
    EXPECT_EQ(coil.form.Text(kCoreHeightEdit), "317.500");
    EXPECT_EQ(coil.form.Text(kCoreDepthEdit), "109.931");  // 4 x 27.4828, the pattern's spacing
    coil.form.Select(kTubeWallList, 2);
    coil.form.Select(kDravelFinThicknessList, 3);

    coil.ChoosePattern('A');
    EXPECT_EQ(coil.form.Text(kTubeWallList), "0.406(smooth)");
    EXPECT_EQ(coil.form.Text(kSurfaceList), "Flat");
    EXPECT_EQ(coil.form.Text(kDravelRowsEdit), "4");
    EXPECT_EQ(coil.form.Text(kCoreHeightEdit), "254.000");
    coil.ChoosePattern('F');
    EXPECT_EQ(coil.form.Text(kTubeWallList), "0.559(rifled)");
    EXPECT_EQ(coil.form.Text(kSurfaceList), "QUORLAN");
    EXPECT_EQ(coil.form.Text(kDravelFinThicknessList), "0.254");
    coil.ChoosePattern('A');
    ASSERT_TRUE(coil.logic.OnOkCommand());
    EXPECT_EQ(coil.Text("CoilDravelPatternSelected"), "A");
    EXPECT_NEAR(coil.Real("CoilDravelThicknessTube"), 0.0004064, 1e-10);
    EXPECT_EQ(coil.Int("CoilDravelThicknessType"), 0);
    EXPECT_EQ(coil.Text("CoilDravelSurface"), "Flat");
    EXPECT_EQ(coil.Int("CoilDravelNumberRows"), 4);
}

TEST(CoilDravelLogicTest, InactiveTubesAndCoreSizeFollowTheTypedTexts) {
    struct Row {
        int system;
        const char* rows;
        const char* tubes;
        const char* circuits;
        const char* vertical;  // typed over the pattern's
        const char* inactive;
        const char* height;
        const char* depth;
    };
    const Row rows[] = {
        {kInternational, "4", "10", "6", "25.400", "4", "254.000", "101.600"},
        {kInternational, "4", "10", "0", "25.4", "0", "254.000", "101.600"},  // no circuits: none inactive
        {kInternational, "3", "38", "5", "25.4999", "4", "968.996", "76.200"},
        {kImperial, "4", "10", "6", "1.0000", "4", "10.0000", "4.0000"},
        // A count refused: what is worked out of it shows nothing.
        {kInternational, "x", "", "6", "25.400", "", "", ""},
        // Counts as the store reads them: "1E1" is 10 tubes.
        {kInternational, "4", "1E1", "6", "25.400", "4", "254.000", "101.600"},
        {kInternational, "4E0", "1E1", "0.6E1", "25.400", "4", "254.000", "101.600"},
        {kInternational, "4", "1.5", "6", "25.400", "", "", "101.600"},  // no count
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.rows) + " x " + row.tubes + " / " + row.circuits);
        Coil coil(row.system);
        coil.Open();
        coil.form.TypeForgettingShown(kDravelRowsEdit, row.rows);
        coil.form.TypeForgettingShown(kDravelTubesPerRowEdit, row.tubes);
        coil.form.TypeForgettingShown(kDravelCircuitsEdit, row.circuits);
        coil.form.TypeForgettingShown(kVertSpacingEdit, row.vertical);
        // The circuits' edit updates only the inactive tubes.
        const std::string heightBefore = coil.form.Text(kCoreHeightEdit);
        coil.logic.OnCircuitsKillFocus();
        EXPECT_EQ(coil.form.Text(kInactiveTubesEdit), row.inactive);
        EXPECT_EQ(coil.form.Text(kCoreHeightEdit), heightBefore);
        coil.form.TypeForgettingShown(kInactiveTubesEdit, "");
        coil.logic.OnRowsOrTubesKillFocus();
        EXPECT_EQ(coil.form.Text(kInactiveTubesEdit), row.inactive);
        EXPECT_EQ(coil.form.Text(kCoreHeightEdit), row.height);
        EXPECT_EQ(coil.form.Text(kCoreDepthEdit), row.depth);
    }
}

// Tubes per row "1E1" are 10 tubes for the core height shown and stored.
TEST(CoilDravelLogicTest, ATubeCountWithAnExponentGivesTheCoreHeightOfThatCount) {
    Coil coil;
    coil.Open();
    coil.form.TypeForgettingShown(kDravelTubesPerRowEdit, "1E1");
    coil.logic.OnRowsOrTubesKillFocus();
    EXPECT_EQ(coil.form.Text(kCoreHeightEdit), "254.000");
    ASSERT_TRUE(coil.logic.OnOkCommand());
    EXPECT_EQ(coil.Int("CoilDravelNumberTubes"), 10);
    EXPECT_DOUBLE_EQ(coil.Real("CoilDravelCoreHeight"), 10 * 0.0254);
}

// A file's wall and fin thickness that pattern A does not list (an older or
// hand-made file) are shown as they are and come back unchanged at Ok, in
// either system; a listed entry chosen stores the catalogue's value.
TEST(CoilDravelLogicTest, AStoredThicknessNotOnTheListStaysUntilTheEngineerChooses) {
    struct Row {
        int system;
        const char* wall;
        const char* fin;
    };
    const Row rows[] = {{kInternational, "0.420(smooth)", "0.108"}, {kImperial, "0.01652(smooth)", "0.00424"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.wall);
        Coil coil(row.system);
        coil.exchanger.FindRealVariable("CoilDravelThicknessTube")->value = 0.000419647;
        coil.exchanger.FindIntegerVariable("CoilDravelThicknessType")->value = 0;
        coil.exchanger.FindRealVariable("CoilDravelFinThickness")->value = 0.000107682;
        coil.Open();
        EXPECT_EQ(coil.form.Text(kTubeWallList), row.wall);
        EXPECT_EQ(coil.form.Text(kDravelFinThicknessList), row.fin);
        ASSERT_TRUE(coil.logic.OnOkCommand());
        EXPECT_EQ(coil.Real("CoilDravelThicknessTube"), 0.000419647);
        EXPECT_EQ(coil.Real("CoilDravelFinThickness"), 0.000107682);

        coil.logic.OnInitDialog();
        coil.form.Select(kTubeWallList, 0);
        coil.form.Select(kDravelFinThicknessList, 0);
        ASSERT_TRUE(coil.logic.OnOkCommand());
        EXPECT_NE(coil.Real("CoilDravelThicknessTube"), 0.000419647);
        EXPECT_NE(coil.Real("CoilDravelFinThickness"), 0.000107682);
    }
}

TEST(CoilDravelLogicTest, MoreCircuitsThanTubesPerRowAreRefused) {
    struct Row {
        const char* tubes;
        const char* circuits;
        bool ends;
        const char* message;  // "" for the variable's own limit message
        int stored = 0;       // tubes per row stored when Ok ends
    };
    const Row rows[] = {
        {"6", "6", true, nullptr, 6},
        {"6", "7", false, "Number of circuits can't be greater than number of tubes per row."},
        {"20", "21", false, "Number of circuits can't be greater than number of tubes per row."},
        {"6", "0", false, ""},  // the circuits' lower limit refuses it first
        // The counts the store takes: 20 circuits for 18 tubes, 6 for 10.
        {"18", "2E1", false, "Number of circuits can't be greater than number of tubes per row."},
        {"1E1", "6", true, nullptr, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.tubes) + " / " + row.circuits);
        Coil coil;
        coil.Open();
        const std::string entered = DravelRecord(coil.exchanger);
        coil.form.TypeForgettingShown(kDravelTubesPerRowEdit, row.tubes);
        coil.form.TypeForgettingShown(kDravelCircuitsEdit, row.circuits);
        EXPECT_EQ(coil.logic.OnOkCommand(), row.ends);
        if (row.ends) {
            EXPECT_TRUE(coil.presenter.boxes.empty());
            EXPECT_EQ(coil.Int("CoilDravelNumberCirc"), std::stoi(row.circuits));
            EXPECT_EQ(coil.Int("CoilDravelNumberTubes"), row.stored);
            continue;
        }
        ASSERT_EQ(coil.presenter.boxes.size(), 1u);
        if (*row.message != '\0')
            EXPECT_EQ(coil.presenter.boxes[0].text, row.message);
        else
            EXPECT_NE(coil.presenter.boxes[0].text.find("Number of Circuits"), std::string::npos);
        EXPECT_EQ(coil.form.focused, kDravelCircuitsEdit);
        EXPECT_EQ(DravelRecord(coil.exchanger), entered);
    }
}

TEST(CoilDravelLogicTest, TheOuterDiameterIsStoredAsTheUnitSystemShowsIt) {
    struct Row {
        int system;
        char pattern;
        const char* stored;
    };
    const Row rows[] = {{kImperial, 'H', "5/16\""}, {kImperial, 'F', "1/2\""}, {kInternational, 'L', "6.350"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        Coil coil(row.system);
        coil.Open();
        coil.ChoosePattern(row.pattern);
        EXPECT_EQ(coil.form.Text(kDravelOuterDiameterEdit), row.stored);
        ASSERT_TRUE(coil.logic.OnOkCommand());
        EXPECT_EQ(coil.Text("CoilDravelOuterDiameter"), row.stored);
        EXPECT_EQ(coil.Text("CoilDravelPatternSelected"), std::string(1, row.pattern));
    }
}

TEST(CoilDravelLogicTest, SpinsStepByAHundredthBetweenTheirBounds) {
    struct Row {
        const char* typed;
        int delta;  // -1 the up arrow, +1 the down arrow
        const char* shown;
    };
    const Row rows[] = {
        {"0.31", 1, "0.30"},  {"0.30", 1, "0.30"}, {"0.3", 5, "0.30"}, {"2.99", -1, "3.00"},
        {"2.99", -2, "3.00"}, {"3", -1, "3.00"},   {"5", -1, "3.00"},  // a typed value above the maximum is lowered at once
        {"5", 1, "4.99"},     {"0.1", -1, "0.11"}, {"1.5", 0, "1.50"},
    };
    Coil coil;
    coil.Open();
    for (const FactorArrows& spin : kDravelFactorSpins) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.typed) + " " + std::to_string(row.delta) + " at " +
                         std::to_string(spin.edit));
            coil.form.TypeForgettingShown(spin.edit, row.typed);
            coil.logic.OnFactorSpin(spin.arrows, row.delta);
            EXPECT_EQ(coil.form.Text(spin.edit), row.shown);
        }
    }
}

TEST(CoilDravelLogicTest, TheHintAndTheStoredValuesSetTheModeAndFlow) {
    struct Row {
        int hint;
        int type;
        int flow;
        const char* condenserName;
        std::vector<int> checked;
        std::vector<int> enabled;
        std::vector<int> shownPictures;
    };
    const std::vector<int> kAllPictures = {kDravelLogoPicture,      kDravelDimensionPicture,
                                           kDravelCoCurrentPicture, kDravelCounterCurrentPicture,
                                           kDravelCondenserPicture, kDravelEvaporatorPicture};
    const Row rows[] = {
        {0,
         1,
         0,
         "",
         {kDravelCondenserOption, kDravelCoCurrentOption},
         {},
         {kDravelLogoPicture, kDravelDimensionPicture, kDravelCoCurrentPicture, kDravelCondenserPicture}},
        {1,
         0,
         1,
         "",
         {kDravelEvaporatorOption, kDravelCounterCurrentOption},
         {},
         {kDravelLogoPicture, kDravelDimensionPicture, kDravelCounterCurrentPicture, kDravelEvaporatorPicture}},
        {2,
         1,
         1,
         "",
         {kDravelEvaporatorOption, kDravelCounterCurrentOption},
         kRoleOptions,
         {kDravelLogoPicture, kDravelDimensionPicture, kDravelCounterCurrentPicture, kDravelEvaporatorPicture}},
        // The cycle's condenser in other case: the role is fixed.
        {2,
         0,
         0,
         "he1",
         {kDravelCondenserOption, kDravelCoCurrentOption},
         {},
         {kDravelLogoPicture, kDravelDimensionPicture, kDravelCoCurrentPicture, kDravelCondenserPicture}},
        // A type and a flow of neither kind: nothing checked, every picture stays.
        {2, 3, 2, "", {}, kRoleOptions, kAllPictures},
        // A hint of no role leaves the options as they are.
        {6, 0, -1, "", {}, kRoleOptions, kAllPictures},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("hint " + std::to_string(row.hint) + " type " + std::to_string(row.type) + " flow " +
                     std::to_string(row.flow));
        Coil coil;
        coil.exchanger.FindIntegerVariable("Type")->value = row.type;
        coil.exchanger.FindIntegerVariable("CoilDravelFlow")->value = row.flow;
        coil.condenserName = row.condenserName;
        coil.Open(row.hint);
        std::vector<int> checked;
        for (const int option :
             {kDravelCondenserOption, kDravelEvaporatorOption, kDravelCoCurrentOption, kDravelCounterCurrentOption})
            if (coil.form.IsChecked(option))
                checked.push_back(option);
        EXPECT_EQ(checked, row.checked);
        EXPECT_EQ(coil.form.EnabledOf(kRoleOptions), row.enabled);
        EXPECT_EQ(coil.form.EnabledOf(kFlowOptions), kFlowOptions);
        std::vector<int> shown;
        for (const int picture : kAllPictures)
            if (coil.form.IsShown(picture))
                shown.push_back(picture);
        EXPECT_EQ(shown, row.shownPictures);

        // Ok leaves a role or flow that nothing checks as stored.
        ASSERT_TRUE(coil.logic.OnOkCommand());
        EXPECT_EQ(coil.Int("Type"), row.hint == 1 ? 1 : row.hint == 0 ? 0 : row.type);
        EXPECT_EQ(coil.Int("CoilDravelFlow"), row.flow);
    }
}

// Each radio chosen unchecks its partner and shows its own picture only.
TEST(CoilDravelLogicTest, EachRadioChosenShowsItsPicture) {
    Coil coil;
    coil.Open(6);
    coil.form.Choose({kDravelEvaporatorOption});
    coil.form.Choose({kDravelCoCurrentOption});
    EXPECT_TRUE(coil.form.IsChecked(kDravelEvaporatorOption));
    EXPECT_FALSE(coil.form.IsShown(kDravelCondenserPicture));
    coil.form.Choose({kDravelCondenserOption});
    coil.form.Choose({kDravelCounterCurrentOption});
    EXPECT_TRUE(coil.form.IsChecked(kDravelCondenserOption));
    EXPECT_FALSE(coil.form.IsChecked(kDravelEvaporatorOption));
    EXPECT_TRUE(coil.form.IsShown(kDravelCondenserPicture));
    EXPECT_FALSE(coil.form.IsShown(kDravelEvaporatorPicture));
    EXPECT_FALSE(coil.form.IsChecked(kDravelCoCurrentOption));
    EXPECT_TRUE(coil.form.IsShown(kDravelCounterCurrentPicture));
    EXPECT_FALSE(coil.form.IsShown(kDravelCoCurrentPicture));
    ASSERT_TRUE(coil.logic.OnOkCommand());
    EXPECT_EQ(coil.Int("Type"), 0);
    EXPECT_EQ(coil.Int("CoilDravelFlow"), 1);
}

TEST(CoilDravelLogicTest, VariedVariablesAreLockedOnlyForTheCurrentExchangerAndStillChecked) {
    struct Row {
        bool parametric;
        const char* condenserName;
        const char* evaporatorName;
        bool locked;
    };
    const Row rows[] = {
        {true, "HE1", "", true},   {true, "", "HE1", true},
        {true, "he1", "", false},  // byte for byte here (the role is fixed all the same)
        {false, "HE1", "", false}, {true, "", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.condenserName) + "/" + row.evaporatorName +
                     (row.parametric ? " parametric" : ""));
        Coil coil;
        coil.exchanger.FindIntegerVariable("CoilDravelNumberRows")->varied = true;
        coil.exchanger.FindRealVariable("CoilDravelHeatTransferAir")->varied = true;
        coil.condenserName = row.condenserName;
        coil.evaporatorName = row.evaporatorName;
        coil.Open(2, row.parametric);
        std::vector<int> expected = kVariableEdits;
        if (row.locked)
            std::erase_if(expected, [](int id) {
                return id == kDravelRowsEdit || id == kDravelAirHeatEdit || id == kDravelAirHeatSpin;
            });
        EXPECT_EQ(coil.form.EnabledOf(kVariableEdits), expected);
        EXPECT_TRUE(coil.form.EnabledOf(kFixedEdits).empty()) << "what the pattern and counts fix is never typed";

        // Ok checks the locked rows all the same.
        coil.form.TypeForgettingShown(kDravelRowsEdit, "7");
        EXPECT_FALSE(coil.logic.OnOkCommand());
        ASSERT_EQ(coil.presenter.boxes.size(), 1u);
        EXPECT_EQ(coil.form.focused, kDravelRowsEdit);
        EXPECT_EQ(coil.Int("CoilDravelNumberRows"), 3);
    }
}

TEST(CoilDravelLogicTest, OkStoresEveryValueShownInItsOrder) {
    Coil coil;
    coil.Open(2);
    coil.form.Choose({kDravelEvaporatorOption});
    coil.form.Choose({kDravelCoCurrentOption});
    coil.ChoosePattern('F');
    coil.Select(kTubeWallList, "0.559(rifled)");
    coil.Select(kSurfaceList, "Sinewave");
    coil.Select(kDravelFinThicknessList, "0.140");
    coil.form.TypeForgettingShown(kDravelRowsEdit, "4");
    coil.form.TypeForgettingShown(kDravelTubesPerRowEdit, "12");
    coil.form.TypeForgettingShown(kFinnedLengthEdit, "1200");
    coil.form.TypeForgettingShown(kDravelCircuitsEdit, "5");
    coil.form.TypeForgettingShown(kDravelFinSpacingEdit, "14");
    coil.form.TypeForgettingShown(kDravelRefrigerantHeatEdit, "1.10");
    coil.form.TypeForgettingShown(kDravelAirHeatEdit, "1.20");
    coil.form.TypeForgettingShown(kDravelRefrigerantDropEdit, "0.90");
    coil.form.TypeForgettingShown(kDravelAirDropEdit, "0.80");
    coil.logic.OnRowsOrTubesKillFocus();
    ASSERT_TRUE(coil.logic.OnOkCommand());

    EXPECT_EQ(coil.Int("Type"), 1);
    EXPECT_EQ(coil.Int("CoilDravelFlow"), 0);
    EXPECT_EQ(coil.Text("CoilDravelPatternSelected"), "F");
    EXPECT_DOUBLE_EQ(coil.Real("CoilDravelThicknessTube"), 0.0005588);
    EXPECT_EQ(coil.Int("CoilDravelThicknessType"), 1);
    EXPECT_EQ(coil.Text("CoilDravelSurface"), "Sinewave");
    EXPECT_DOUBLE_EQ(coil.Real("CoilDravelFinThickness"), 0.00014);  // as shown, not 0.0001397
    EXPECT_EQ(coil.Int("CoilDravelNumberRows"), 4);
    EXPECT_EQ(coil.Int("CoilDravelNumberTubes"), 12);
    EXPECT_DOUBLE_EQ(coil.Real("CoilDravelFinnedLength"), 1.2);
    EXPECT_EQ(coil.Int("CoilDravelNumberCirc"), 5);
    EXPECT_DOUBLE_EQ(coil.Real("CoilDravelVertSpacing"), 0.03175);
    // The pattern's spacing the edit was shown from, not its three decimals.
    EXPECT_DOUBLE_EQ(coil.Real("CoilDravelHorzSpacing"), 0.0274828);
    EXPECT_EQ(coil.Int("CoilDravelInactiveTub"), 3);  // 48 tubes in 5 circuits
    EXPECT_DOUBLE_EQ(coil.Real("CoilDravelCoreHeight"), 0.381);
    EXPECT_DOUBLE_EQ(coil.Real("CoilDravelCoreDepth"), 4 * 0.0274828);
    EXPECT_EQ(coil.Text("CoilDravelOuterDiameter"), "12.700");
    EXPECT_EQ(coil.Int("CoilDravelSpacing"), 14);
    EXPECT_DOUBLE_EQ(coil.Real("CoilDravelHeatTransferRef"), 1.1);
    EXPECT_DOUBLE_EQ(coil.Real("CoilDravelHeatTransferAir"), 1.2);
    EXPECT_DOUBLE_EQ(coil.Real("CoilDravelPresureDropRef"), 0.9);
    EXPECT_DOUBLE_EQ(coil.Real("CoilDravelPressureDropAir"), 0.8);
    EXPECT_TRUE(coil.presenter.boxes.empty());
}

TEST(CoilDravelLogicTest, APatternWithoutTubeWallsStoresNoWall) {
    Coil coil;
    coil.exchanger.coilPatterns[1]->tubeWalls.clear();
    coil.exchanger.FindRealVariable("CoilDravelThicknessTube")->value = 0.0004318;
    coil.exchanger.FindIntegerVariable("CoilDravelThicknessType")->value = 1;
    coil.Open();
    coil.ChoosePattern('B');
    EXPECT_TRUE(coil.form.Entries(kTubeWallList).empty());
    EXPECT_EQ(coil.form.Text(kTubeWallList), "");
    coil.Select(kSurfaceList, "PELLOWAY");
    ASSERT_TRUE(coil.logic.OnOkCommand());
    EXPECT_EQ(coil.Real("CoilDravelThicknessTube"), 0.0004318);
    EXPECT_EQ(coil.Int("CoilDravelThicknessType"), 1);
    EXPECT_EQ(coil.Text("CoilDravelPatternSelected"), "B");
    EXPECT_EQ(coil.Text("CoilDravelSurface"), "PELLOWAY");
}

TEST(CoilDravelLogicTest, CancelPutsTheExchangerBackAsItWasOnEntry) {
    Coil coil;
    coil.Open();
    const std::string entered = DravelRecord(coil.exchanger);
    coil.ChoosePattern('K');
    coil.form.TypeForgettingShown(kDravelRowsEdit, "5");
    coil.form.Choose({kDravelEvaporatorOption});
    ASSERT_TRUE(coil.logic.OnOkCommand());
    ASSERT_NE(DravelRecord(coil.exchanger), entered);
    coil.form.Cancel();
    EXPECT_EQ(DravelRecord(coil.exchanger), entered);
}

}  // namespace
}  // namespace exchangers
