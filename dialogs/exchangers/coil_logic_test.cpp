// The coil dialog's logic over the in-memory form, with a real coil in the
// International system of the staged unit systems (lengths of tubes in mm
// with two decimals), a small list of tube sizes, the default materials and
// the staged correlations catalogue made the program's for each test (and
// put back), in a folder of its own for the materials file.
#include "dialogs/exchangers/coil_logic.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "components/catalogues_startup.h"
#include "components/correlations_database.h"
#include "components/heat_exchanger.h"
#include "components/material.h"
#include "dialogs/common/catalogue_form.h"
#include "dialogs/exchangers/coil_form.h"
#include "dialogs/exchangers/heat_exchanger_test_support.h"
#include "dialogs/exchangers/testing/exchanger_record.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/testing/file_writes.h"
#include "framework/unit_systems.h"
#include "testing/scoped_value.h"
#include "testing/temp_folder.h"

namespace exchangers {
namespace {

using exchangers::testing::ExchangerRecord;

using namespace dialogs::catalogue_form;
using namespace exchangers::coil_form;

constexpr int kCoil = 1;
const std::vector<framework::DiameterEntry> kSizes = {
    {"3/8\"", 0.009525, 0.00071}, {"1/2\"", 0.0127, 0.0008}, {"5/8\"", 0.015875, 0.0009}};
const std::vector<int> kRoleControls = {kCoilCondenserOption, kCoilEvaporatorOption};
const std::vector<int> kCapillaryControls = {kInletCapillaryText, kOutletCapillaryText, kPressureLossFactorEdit,
                                             kPressureLossFactorArrows};

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct FakeCoilDialogs : CoilDialogs {
    int PressureLosses(components::CHeatExchanger& exchanger, int evaporator, bool) override {
        evaporators.push_back(evaporator);
        exchanger.FindIntegerVariable("CoilCapTubeCheck")->value = 1;
        return forms::kIdOk;
    }
    int Materials(int mode, const std::string& name) override {
        materials.push_back(std::to_string(mode) + " " + name);
        components::CMaterial zinc("Zinc");
        components::theMaterialList->Add(zinc);
        return forms::kIdOk;
    }
    int Correlations(components::CHeatExchanger& exchanger) override {
        correlationTypes.push_back(exchanger.FindIntegerVariable("Type")->value);
        return forms::kIdOk;
    }
    std::vector<int> evaporators;
    std::vector<std::string> materials;
    std::vector<int> correlationTypes;
};

std::unique_ptr<components::CMaterialList> DefaultMaterials() {
    auto list = std::make_unique<components::CMaterialList>("Materials List");
    components::AddDefaultMaterials(*list);
    return list;
}

// A new coil "HE1" (a condenser, counter-current, a 1/2" tube) and the
// dialog's logic; Open enters it with the hint.
struct CoilScene {
    CoilScene() {
        folder.Enter();
        exchanger.ChangeExchangerType(kCoil);
    }
    void Open(int hint = 2, bool parametric = false) {
        entry.Enter(&exchanger, hint, &evaporatorName, &condenserName, parametric);
        logic.OnInitDialog();
    }
    int Int(const char* key) { return exchanger.FindIntegerVariable(key)->value; }
    double Real(const char* key) { return exchanger.FindRealVariable(key)->value; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& box : presenter.boxes)
            texts.push_back(box.text);
        return texts;
    }
    void Select(int list, const std::string& text) {
        const std::vector<std::string>& entries = form.Entries(list);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == text)
                form.Select(list, int(i));
        ASSERT_EQ(form.Text(list), text);
    }

    calyx::testing::TempFolder folder{"coil"};
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    calyx::testing::ScopedValue<std::unique_ptr<components::CMaterialList>> materials{components::theMaterialList,
                                                                                      DefaultMaterials()};
    calyx::testing::ScopedValue<std::unique_ptr<components::CCorrelationsDatabase>> correlations{
        components::theCorrelationsDatabase,
        std::make_unique<components::CCorrelationsDatabase>(std::filesystem::path(CALYX_DATA_DIR) / "bin" /
                                                            "correlations.cor")};
    components::CHeatExchanger exchanger{"HE1"};
    std::string evaporatorName;
    std::string condenserName;
    ExchangerTypeEntry entry;
    forms::testing::MemoryFormWindow form{kCoilForm};
    FakeCoilDialogs dialogs;
    CoilLogic logic{form, entry, kSizes, dialogs};
};

TEST(CoilLogicTest, TheHintOrTypeChoosesTheRole) {
    struct Row {
        int hint;
        int type;
        const char* evaporatorName;
        bool condenser;
        bool evaporator;
        bool free;
    };
    const Row rows[] = {
        {0, 1, "", true, false, false},  // the hint wins over Type
        {1, 0, "", false, true, false},    {2, 1, "", false, true, true},
        {2, 0, "he1", true, false, false},  // the cycle's evaporator, in other case
        {2, 7, "", false, false, true},     // a Type of neither role
        {5, 0, "", false, false, true},     // a hint of no role
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("hint " + std::to_string(row.hint) + " type " + std::to_string(row.type));
        CoilScene coil;
        coil.exchanger.FindIntegerVariable("Type")->value = row.type;
        coil.evaporatorName = row.evaporatorName;
        coil.Open(row.hint);
        EXPECT_EQ(coil.form.IsChecked(kCoilCondenserOption), row.condenser);
        EXPECT_EQ(coil.form.IsChecked(kCoilEvaporatorOption), row.evaporator);
        EXPECT_EQ(coil.form.EnabledOf(kRoleControls).size(), row.free ? 2u : 0u);
        if (row.condenser || row.evaporator) {
            EXPECT_EQ(coil.form.IsShown(kCoilCondenserPicture), row.condenser);
            EXPECT_EQ(coil.form.IsShown(kCoilEvaporatorPicture), row.evaporator);
        }
        // The flow pictures follow the flow; the panels stay hidden.
        EXPECT_TRUE(coil.form.IsChecked(kCounterCurrentOption));
        EXPECT_FALSE(coil.form.IsShown(kCoCurrentPicture));
        EXPECT_TRUE(coil.form.IsShown(kCounterCurrentPicture));
        EXPECT_TRUE(coil.form.IsShown(kCoilDimensionPicture));
        EXPECT_FALSE(coil.form.IsShown(kCondenserPanelFrame));
        EXPECT_FALSE(coil.form.IsShown(kEvaporatorPanelFrame));
    }
}

// The distributor's controls by `CoilCapTubeCheck` and the role; the
// pressure-loss dialog gets the role of the options and its result is shown.
TEST(CoilLogicTest, CapillaryRule) {
    struct Row {
        int check;
        int hint;
        std::vector<int> enabled;
    };
    const Row rows[] = {
        {0, 0, {}},
        {0, 1, {}},
        {1, 0, {kOutletCapillaryText, kPressureLossFactorEdit, kPressureLossFactorArrows}},
        {1, 1, {kInletCapillaryText, kPressureLossFactorEdit, kPressureLossFactorArrows}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("check " + std::to_string(row.check) + " hint " + std::to_string(row.hint));
        CoilScene coil;
        coil.exchanger.FindIntegerVariable("CoilCapTubeCheck")->value = row.check;
        coil.Open(row.hint);
        EXPECT_EQ(coil.form.EnabledOf(kCapillaryControls), row.enabled);
    }
    CoilScene coil;
    coil.Open(2);
    coil.form.Choose({kCoilEvaporatorOption});
    coil.logic.OnDefinePressureLosses();
    EXPECT_EQ(coil.dialogs.evaporators, std::vector<int>{1});
    EXPECT_EQ(coil.form.EnabledOf(kCapillaryControls),
              (std::vector<int>{kInletCapillaryText, kPressureLossFactorEdit, kPressureLossFactorArrows}));
    coil.form.Choose({kCoilCondenserOption});
    EXPECT_EQ(coil.form.EnabledOf(kCapillaryControls),
              (std::vector<int>{kOutletCapillaryText, kPressureLossFactorEdit, kPressureLossFactorArrows}));
    EXPECT_EQ(coil.Int("Type"), 0) << "the options write nothing";
}

// Under the parametric flag what the study varies cannot be edited and is
// not tested on Ok; without it everything can.
TEST(CoilLogicTest, VariedVariablesAreDisabledAndUntested) {
    const std::vector<int> locked = {kRowsEdit, kOuterDiameterList, kFinSpacingList, kFinSpacingEdit,
                                     kRefrigerantHeatFactorEdit};
    for (const bool parametric : {false, true}) {
        SCOPED_TRACE(parametric ? "parametric" : "no parametric study");
        CoilScene coil;
        coil.exchanger.FindIntegerVariable("CoilCapTubeCheck")->value = 1;
        for (const char* key : {"CoilNumberRows"})
            coil.exchanger.FindIntegerVariable(key)->varied = true;
        for (const char* key : {"CoilOuterDiameter", "CoilFinPitch", "CoilHeatTransfRef"})
            coil.exchanger.FindRealVariable(key)->varied = true;
        coil.Open(0, parametric);
        EXPECT_EQ(coil.form.EnabledOf(locked), parametric ? std::vector<int>{} : locked);
        EXPECT_TRUE(coil.form.IsEnabled(kTubesPerRowEdit));
        coil.form.TypeForgettingShown(kRowsEdit, "-1");
        EXPECT_EQ(coil.logic.CheckInputs(), parametric);
    }
}

TEST(CoilLogicTest, AStoredDiameterIsAListedSizeOrANumber) {
    CoilScene matched;
    matched.Open();
    EXPECT_EQ(matched.form.Entries(kOuterDiameterList), (std::vector<std::string>{"3/8\"", "1/2\"", "5/8\""}));
    EXPECT_EQ(matched.form.ListIndex(kOuterDiameterList), 1);
    EXPECT_EQ(matched.form.Text(kOuterDiameterUnit), "mm");
    // A chosen size brings its wall; a typed thickness stands.
    matched.form.Select(kOuterDiameterList, 0);
    matched.logic.OnDiameterSelected();
    EXPECT_EQ(matched.form.Text(kTubeThicknessEdit), "0.71");

    CoilScene typed;
    typed.exchanger.FindRealVariable("CoilOuterDiameter")->value = 0.011;
    typed.Open();
    EXPECT_EQ(typed.form.ListIndex(kOuterDiameterList), -1);
    EXPECT_EQ(typed.form.Text(kOuterDiameterList), "11.00");
    ASSERT_TRUE(typed.logic.OnOk());
    EXPECT_DOUBLE_EQ(typed.Real("CoilOuterDiameter"), 0.011);
}

// Values no coil can have are refused with the limit message of their own
// field, which takes the focus: more circuits than the rows' tubes, an
// outer diameter outside (0, 1] m, a tube wall of 0 or one that leaves no
// bore (the coil holds 3 rows of 38 tubes and a 1/2" tube; mm).
TEST(CoilLogicTest, ValuesNoCoilCanHaveAreRefused) {
    struct Row {
        std::vector<std::pair<int, const char*>> typed;  // a size's text is chosen
        std::string message;                             // empty: taken
        int focus;
    };
    const Row rows[] = {
        {{{kCircuitsEdit, "500"}}, "Number of circuits must be lower than 114.", kCircuitsEdit},
        {{{kCircuitsEdit, "114"}}, "", 0},
        {{{kRowsEdit, "2"}, {kCircuitsEdit, "77"}}, "Number of circuits must be lower than 76.", kCircuitsEdit},
        {{{kOuterDiameterList, "0"}}, "Outer Diameter must be greater than 0.00 mm.", kOuterDiameterList},
        {{{kOuterDiameterList, "2000"}}, "Outer Diameter must be lower than 1000.00 mm.", kOuterDiameterList},
        {{{kOuterDiameterList, "1000"}}, "", 0},
        {{{kTubeThicknessEdit, "0"}}, "Thickness must be greater than 0.00 mm.", kTubeThicknessEdit},
        {{{kOuterDiameterList, "1/2\""}, {kTubeThicknessEdit, "6.35"}},
         "Coil Thickness must be lower than 6.35 mm.",
         kTubeThicknessEdit},
        {{{kOuterDiameterList, "1/2\""}, {kTubeThicknessEdit, "6.34"}}, "", 0},
        {{{kOuterDiameterList, "10"}, {kTubeThicknessEdit, "5.00"}},
         "Coil Thickness must be lower than 5.00 mm.",
         kTubeThicknessEdit},
        {{{kOuterDiameterList, "10"}, {kTubeThicknessEdit, "4.99"}}, "", 0},
    };
    for (const Row& row : rows) {
        std::string trace;
        for (const auto& [id, text] : row.typed)
            trace += std::to_string(id) + "=" + text + " ";
        SCOPED_TRACE(trace);
        CoilScene coil;
        coil.Open();
        const std::string before = ExchangerRecord(coil.exchanger);
        for (const auto& [id, text] : row.typed) {
            if (std::string(text) == "1/2\"")
                coil.Select(kOuterDiameterList, text);
            else
                coil.form.TypeForgettingShown(id, text);
        }
        EXPECT_EQ(coil.logic.OnOk(), row.message.empty()) << ::testing::PrintToString(coil.Texts());
        if (row.message.empty())
            continue;
        EXPECT_EQ(coil.Texts(), std::vector<std::string>{row.message});
        EXPECT_EQ(coil.form.focused, row.focus);
        EXPECT_EQ(ExchangerRecord(coil.exchanger), before);
    }
}

TEST(CoilLogicTest, FinDensityIsShownAndStoredWithThePitchUnchanged) {
    CoilScene coil;
    coil.Open();
    EXPECT_EQ(coil.form.Entries(kFinSpacingList), (std::vector<std::string>{"Fin Pitch", "Fin Density"}));
    EXPECT_EQ(coil.form.Text(kFinSpacingEdit), "2.100");  // the default pitch, mm
    EXPECT_EQ(coil.form.Text(kFinSpacingUnit), "mm");
    const double pitch = coil.Real("CoilFinPitch");
    coil.form.Choose({kFinSpacingList, 1});
    EXPECT_EQ(coil.form.Text(kFinSpacingEdit), "10");  // the stored density, not a conversion
    EXPECT_EQ(coil.form.Text(kFinSpacingUnit), "fins/in");
    coil.form.TypeForgettingShown(kFinSpacingEdit, "12");
    ASSERT_TRUE(coil.logic.OnOk());
    EXPECT_EQ(coil.Int("CoilFinP/D"), 1);
    EXPECT_EQ(coil.Int("CoilFinDensity"), 12);
    EXPECT_EQ(coil.Real("CoilFinPitch"), pitch);
}

TEST(CoilLogicTest, UpDownsHoldTheirBounds) {
    CoilScene coil;
    coil.exchanger.FindIntegerVariable("CoilCapTubeCheck")->value = 1;
    coil.Open();
    for (const FactorArrows& factor : kCoilFactorArrows) {
        SCOPED_TRACE(factor.arrows);
        coil.form.TypeForgettingShown(factor.edit, "2.99");
        coil.logic.OnStep(factor.arrows, -1);
        EXPECT_EQ(coil.form.Text(factor.edit), "3.00");
        coil.logic.OnStep(factor.arrows, -1);
        EXPECT_EQ(coil.form.Text(factor.edit), "3.00");
        coil.form.TypeForgettingShown(factor.edit, "0.31");
        coil.logic.OnStep(factor.arrows, 1);
        EXPECT_EQ(coil.form.Text(factor.edit), "0.30");
        coil.logic.OnStep(factor.arrows, 1);
        EXPECT_EQ(coil.form.Text(factor.edit), "0.30");
    }
}

TEST(CoilLogicTest, OkStoresEveryValue) {
    CoilScene coil;
    coil.Open(2);
    coil.form.Choose({kCoilEvaporatorOption});
    coil.form.Choose({kCoCurrentOption});
    EXPECT_TRUE(coil.form.IsShown(kCoCurrentPicture));
    EXPECT_FALSE(coil.form.IsShown(kCounterCurrentPicture));
    EXPECT_TRUE(coil.form.IsShown(kCoilEvaporatorPicture));
    EXPECT_FALSE(coil.form.IsShown(kCoilCondenserPicture));
    coil.form.TypeForgettingShown(kRowsEdit, "4");
    coil.form.TypeForgettingShown(kTubesPerRowEdit, "20");
    coil.form.TypeForgettingShown(kCircuitsEdit, "5");
    coil.form.TypeForgettingShown(kLongitudinalSpacingEdit, "21.65");
    coil.Select(kOuterDiameterList, "3/8\"");
    coil.form.TypeForgettingShown(kTubeThicknessEdit, "0.35");
    coil.Select(kTubeMaterialList, "Steel");
    coil.Select(kFinMaterialList, "Copper");
    coil.form.Select(kInnerSurfaceList, 1);
    coil.form.Select(kFinTypeList, 3);
    coil.form.TypeForgettingShown(kAirDropFactorEdit, "1.25");
    ASSERT_TRUE(coil.logic.OnOk()) << ::testing::PrintToString(coil.Texts());
    EXPECT_EQ(coil.Int("Type"), 1);
    EXPECT_EQ(coil.Int("CoilDravelFlow"), 0);
    EXPECT_EQ(coil.Int("CoilNumberRows"), 4);
    EXPECT_EQ(coil.Int("CoilNumberTubes"), 20);
    EXPECT_EQ(coil.Int("CoilNumberCirc"), 5);
    EXPECT_DOUBLE_EQ(coil.Real("CoilLongitSpacing"), 0.02165);
    EXPECT_DOUBLE_EQ(coil.Real("CoilOuterDiameter"), 0.009525);
    EXPECT_DOUBLE_EQ(coil.Real("CoilThickness"), 0.00035);
    EXPECT_EQ(coil.Int("CoilInnerSurface"), 1);
    EXPECT_EQ(coil.Int("CoilFinType"), 3);
    EXPECT_DOUBLE_EQ(coil.Real("CoilPressDropSec"), 1.25);
    const components::CMaterial& steel = *components::theMaterialList->Find("Steel");
    const components::CMaterial& copper = *components::theMaterialList->Find("Copper");
    EXPECT_EQ(coil.exchanger.FindStringVariable("CoilTubeMaterial")->value, "Steel");
    EXPECT_EQ(coil.Real("CoilTubeMatThermCond"), steel.FindRealVariable("ThermalConductivity")->value);
    EXPECT_EQ(coil.Real("CoilTubeMatSupRugosity"), steel.FindRealVariable("SupRugosity")->value);
    EXPECT_EQ(coil.exchanger.FindStringVariable("CoilFinMaterial")->value, "Copper");
    EXPECT_EQ(coil.Real("CoilFinMatThermCond"), copper.FindRealVariable("ThermalConductivity")->value);
    // The materials catalogue is written beside.
    components::CMaterialList saved("Materials List");
    EXPECT_EQ(saved.LoadFromFile(kMaterialsFile), 0);
    EXPECT_EQ(saved.GetCount(), components::theMaterialList->GetCount());
}

// A standard size chosen fills the tube wall with the catalogue's value,
// which Ok stores exactly, not as the edit's decimals show it (0.8128 mm of
// 5/16" shows as 0.81 mm and as 0.032 in).
TEST(CoilLogicTest, AChosenSizeKeepsTheCatalogueWallExactly) {
    const std::vector<framework::DiameterEntry> sizes = {{"5/16\"", 0.0079375, 0.0008128},
                                                         {"3/8\"", 0.009525, 0.00071}};
    struct Row {
        int system;
        const char* shown;
    };
    for (const Row& row : {Row{0, "0.81"}, Row{1, "0.032"}}) {
        SCOPED_TRACE(row.shown);
        CoilScene coil;
        framework::CUnitSystems units = testing::StagedUnitSystem(row.system);
        framework::ScopedContext context{{.unitSystems = &units, .presenter = &coil.presenter}};
        CoilLogic logic{coil.form, coil.entry, sizes, coil.dialogs};
        coil.entry.Enter(&coil.exchanger, 2, &coil.evaporatorName, &coil.condenserName, false);
        logic.OnInitDialog();
        coil.form.Select(kOuterDiameterList, 0);
        logic.OnDiameterSelected();
        EXPECT_EQ(coil.form.Text(kTubeThicknessEdit), row.shown);
        ASSERT_TRUE(logic.OnOk()) << ::testing::PrintToString(coil.Texts());
        EXPECT_EQ(coil.Real("CoilThickness"), 0.0008128);
        EXPECT_EQ(coil.Real("CoilOuterDiameter"), 0.0079375);
    }
}

// A coil file opened in the dialog and saved with nothing typed keeps every
// byte, in the International and the Imperial system: its values carry more
// digits than the edits show, and a chosen size stands for the diameter it
// was chosen for.
TEST(CoilLogicTest, SavedWithNothingTypedTheFileKeepsEveryByte) {
    for (const int system : {0, 1}) {
        SCOPED_TRACE(system == 0 ? "SI" : "Imperial");
        CoilScene coil;
        framework::CUnitSystems units = testing::StagedUnitSystem(system);
        framework::ScopedContext context{{.unitSystems = &units, .presenter = &coil.presenter}};
        for (framework::CRealVariable* variable : coil.exchanger.realVariables)
            variable->value -= variable->value * 1.234567e-7;
        // The materials' properties come from their catalogue, not from edits.
        for (const char* prefix : {"CoilTube", "CoilFin"}) {
            const std::string name = coil.exchanger.FindStringVariable(std::string(prefix) + "Material")->value;
            const components::CMaterial& material = *components::theMaterialList->Find(name);
            coil.exchanger.FindRealVariable(std::string(prefix) + "MatThermCond")->value =
                material.FindRealVariable("ThermalConductivity")->value;
            coil.exchanger.FindRealVariable(std::string(prefix) + "MatSupRugosity")->value =
                material.FindRealVariable("SupRugosity")->value;
        }
        coil.exchanger.FindRealVariable("CoilExchangerWidth")->value = 0.12345;
        components::theCorrelationsDatabase->InitSelectionsIfUnset(coil.exchanger);
        ASSERT_EQ(framework::testing::SaveFileOf(coil.exchanger, "coil.exc"), 0);
        const std::string written = FileBytes("coil.exc");
        std::map<std::string, double> values;
        for (const framework::CRealVariable* variable : coil.exchanger.realVariables)
            values[variable->key] = variable->value;
        std::map<std::string, int> integers;
        for (const framework::CIntegerVariable* variable : coil.exchanger.integerVariables)
            integers[variable->key] = variable->value;
        std::map<std::string, std::string> texts;
        for (const framework::CStringVariable* variable : coil.exchanger.stringVariables)
            texts[variable->key] = variable->value;
        coil.Open(2);
        ASSERT_TRUE(coil.logic.OnOk()) << ::testing::PrintToString(coil.Texts());
        for (const framework::CRealVariable* variable : coil.exchanger.realVariables)
            EXPECT_EQ(variable->value, values[variable->key]) << variable->key;
        for (const framework::CIntegerVariable* variable : coil.exchanger.integerVariables)
            EXPECT_EQ(variable->value, integers[variable->key]) << variable->key;
        for (const framework::CStringVariable* variable : coil.exchanger.stringVariables)
            EXPECT_EQ(variable->value, texts[variable->key]) << variable->key;
        ASSERT_EQ(framework::testing::SaveFileOf(coil.exchanger, "coil.exc"), 0);
        EXPECT_TRUE(FileBytes("coil.exc") == written) << "the saved file differs";
    }
}

// Correlations of an evaporator kept for a condenser: the question; No
// keeps the dialog open with the values stored, Yes puts the defaults in.
TEST(CoilLogicTest, CorrelationsTheNewRoleDoesNotAllow) {
    for (const int answer : {framework::kIdNo, framework::kIdYes}) {
        SCOPED_TRACE(answer == framework::kIdYes ? "Yes" : "No");
        CoilScene coil;
        coil.exchanger.FindIntegerVariable("Type")->value = 1;
        components::theCorrelationsDatabase->InitSelectionsIfUnset(coil.exchanger);
        coil.exchanger.FindIntegerVariable("HTCBifCorr")->value = 21304;  // flow boiling
        coil.Open(0);
        coil.presenter.answer = answer;
        EXPECT_EQ(coil.logic.OnOk(), answer == framework::kIdYes);
        ASSERT_EQ(coil.Texts(), std::vector<std::string>{"Some correlations are not valid with this working mode. "
                                                         "Do you want them to be replaced with the default ones?"});
        EXPECT_EQ(coil.Int("Type"), 0);
        std::vector<int> kinds;
        EXPECT_EQ(components::theCorrelationsDatabase->CheckSelection(coil.exchanger, kinds),
                  answer == framework::kIdYes);
    }
}

// "Define Correlations" writes what the catalogue's choice depends on first.
TEST(CoilLogicTest, DefineCorrelationsWritesTheRoleFirst) {
    CoilScene coil;
    coil.Open(2);
    coil.form.Choose({kCoilEvaporatorOption});
    coil.form.Select(kFinTypeList, 2);
    coil.logic.OnDefineCorrelations();
    EXPECT_EQ(coil.dialogs.correlationTypes, std::vector<int>{1});
    EXPECT_EQ(coil.Int("CoilFinType"), 2);
}

TEST(CoilLogicTest, MaterialsDialogThenBothBoxesRefilled) {
    CoilScene coil;
    coil.Open();
    coil.Select(kFinMaterialList, "Steel");
    coil.logic.OnMaterials(kModifyFinMaterialButton);
    coil.logic.OnMaterials(kAddTubeMaterialButton);
    EXPECT_EQ(coil.dialogs.materials, (std::vector<std::string>{"2 Steel", "1 "}));
    EXPECT_EQ(coil.form.Entries(kTubeMaterialList), coil.form.Entries(kFinMaterialList));
    EXPECT_EQ(coil.form.Entries(kTubeMaterialList).back(), "Zinc");
    EXPECT_EQ(coil.form.Text(kTubeMaterialList), "Copper");
    EXPECT_EQ(coil.form.Text(kFinMaterialList), "Steel");
}

// A materials file that cannot be written is reported; the dialog ends as
// it would have.
TEST(CoilLogicTest, AFailedMaterialsSaveIsReported) {
    CoilScene coil;
    components::theCorrelationsDatabase->InitSelectionsIfUnset(coil.exchanger);
    std::filesystem::create_directory(kMaterialsFile);
    coil.Open();
    EXPECT_TRUE(coil.logic.OnOk());
    coil.logic.OnCancel();
    // The file by its full path and the system's reason under the text.
    const std::string failed = "Error Saving File.\n" +
                               (std::filesystem::current_path() / kMaterialsFile).string() + ": " +
                               std::generic_category().message(EISDIR);
    EXPECT_EQ(coil.Texts(), std::vector<std::string>(2, failed));
}

// An empty catalogue offers no material: Ok keeps the stored ones.
TEST(CoilLogicTest, AnEmptyCatalogueKeepsTheStoredMaterials) {
    CoilScene coil;
    components::theMaterialList = std::make_unique<components::CMaterialList>("Materials List");
    coil.exchanger.FindStringVariable("CoilTubeMaterial")->value = "Brass";
    coil.exchanger.FindRealVariable("CoilTubeMatThermCond")->value = 110;
    coil.Open();
    EXPECT_EQ(coil.form.ListIndex(kTubeMaterialList), -1);
    ASSERT_TRUE(coil.logic.OnOk());
    EXPECT_EQ(coil.exchanger.FindStringVariable("CoilTubeMaterial")->value, "Brass");
    EXPECT_EQ(coil.Real("CoilTubeMatThermCond"), 110);
    EXPECT_EQ(coil.exchanger.FindStringVariable("CoilFinMaterial")->value, "Aluminium");
}

}  // namespace
}  // namespace exchangers
