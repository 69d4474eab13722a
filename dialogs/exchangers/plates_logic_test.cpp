// The plate exchanger dialog's logic over the in-memory form, with a real
// plate exchanger in the International system of the staged unit systems
// (geometry in m and mm with three decimals, factors with three) and the
// staged correlations catalogue made the program's for each test (and put
// back): the working-mode hints, the pictures, the loss labels, the
// channel types, the arrows, Ok's checks, stores and correlations question,
// the nested dialogs and Cancel.
#include "dialogs/exchangers/plates_logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "components/correlations_database.h"
#include "components/heat_exchanger.h"
#include "dialogs/exchangers/exchanger_type_entry.h"
#include "dialogs/exchangers/plates_form.h"
#include "dialogs/exchangers/testing/exchanger_record.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "testing/scoped_value.h"

namespace exchangers {
namespace {

using exchangers::testing::ExchangerRecord;

using namespace exchangers::plates_form;

constexpr int kPlates = 4;
const std::vector<int> kLabels = {kRefInPortLabel,  kRefInDistLabel, kRefOutDistLabel,
                                  kRefOutPortLabel, kSecInPortLabel, kSecOutPortLabel};

// Records the nested runs; the pressure-loss dialog selects the distributor,
// as an accepted one would.
struct FakeDialogs : PlatesDialogs {
    int PressureLosses(components::CHeatExchanger& exchanger, int parametric, int evaporator) override {
        runs.push_back("losses " + std::to_string(parametric) + " " + std::to_string(evaporator));
        exchanger.FindIntegerVariable("PlateRefDist")->value = 1;
        exchanger.FindRealVariable("PlateRefDistDiameter")->value = 0.004;
        return forms::kIdOk;
    }
    int Correlations(components::CHeatExchanger& exchanger) override {
        runs.push_back("correlations Type " + std::to_string(exchanger.FindIntegerVariable("Type")->value));
        return forms::kIdOk;
    }
    std::vector<std::string> runs;
};

// A new plate exchanger "HE1" (a condenser, counter-current, 46 plates,
// channel "H") and the dialog's logic; Open enters it with the hint.
struct Plates {
    Plates() { exchanger.ChangeExchangerType(kPlates); }
    void Open(int hint = 2, bool parametric = false) {
        entry.Enter(&exchanger, hint, &evaporatorName, &condenserName, parametric);
        logic.OnInitDialog();
    }
    int& Int(const char* key) { return exchanger.FindIntegerVariable(key)->value; }
    framework::CRealVariable& Real(const char* key) { return *exchanger.FindRealVariable(key); }

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    calyx::testing::ScopedValue<std::unique_ptr<components::CCorrelationsDatabase>> correlations{
        components::theCorrelationsDatabase,
        std::make_unique<components::CCorrelationsDatabase>(std::filesystem::path(CALYX_DATA_DIR) / "bin" /
                                                            "correlations.cor")};
    components::CHeatExchanger exchanger{"HE1"};
    std::string evaporatorName;
    std::string condenserName;
    ExchangerTypeEntry entry;
    forms::testing::MemoryFormWindow form{kPlatesForm};
    FakeDialogs dialogs;
    PlatesLogic logic{form, entry, dialogs};
};

// The hint fixes the working mode; hint 2 shows Type and leaves it free
// unless the exchanger is in use; pictures 3 and 4 follow the mode.
TEST(PlatesLogicTest, TheHintOrTypeChoosesTheWorkingMode) {
    struct Row {
        const char* name;
        int hint;
        int type;
        const char* condenserName;
        bool condenser;
        bool evaporator;
        bool free;
        int stored;  // Type after Ok
    };
    const Row rows[] = {
        {"hint 1 over Type 0", 1, 0, "", false, true, false, 1},
        {"hint 0 over Type 1", 0, 1, "", true, false, false, 0},
        {"hint 2, Type 1", 2, 1, "", false, true, true, 1},
        {"hint 2, the cycle's condenser in other case", 2, 0, "he1", true, false, false, 0},
        // Neither option: both pictures stay, and Ok stores an evaporator.
        {"hint 2, Type 5", 2, 5, "", false, false, true, 1},
        {"a hint of no meaning", 7, 0, "", false, false, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Plates plates;
        components::theCorrelationsDatabase->InitSelectionsIfUnset(plates.exchanger);
        plates.Int("Type") = row.type;
        plates.condenserName = row.condenserName;
        plates.Open(row.hint);
        EXPECT_EQ(plates.form.IsChecked(kPlatesCondenserOption), row.condenser);
        EXPECT_EQ(plates.form.IsChecked(kPlatesEvaporatorOption), row.evaporator);
        EXPECT_EQ(plates.form.IsEnabled(kPlatesCondenserOption), row.free);
        EXPECT_EQ(plates.form.IsEnabled(kPlatesEvaporatorOption), row.free);
        EXPECT_EQ(plates.form.IsShown(kPlatesCondenserPicture), !row.evaporator);
        EXPECT_EQ(plates.form.IsShown(kPlatesEvaporatorPicture), !row.condenser);
        EXPECT_TRUE(plates.form.IsShown(kPlatesDrawingPicture));
        plates.presenter.answer = framework::kIdYes;
        EXPECT_TRUE(plates.logic.OnOkButton());
        EXPECT_EQ(plates.Int("Type"), row.stored);
    }
}

TEST(PlatesLogicTest, FlowArrangementAndItsPictures) {
    for (const int flow : {0, 1, 3}) {
        SCOPED_TRACE(flow);
        Plates plates;
        plates.Int("CoilDravelFlow") = flow;
        plates.Open();
        const bool counter = flow != 0;
        EXPECT_EQ(plates.form.IsChecked(kPlatesCounterCurrentOption), counter);
        EXPECT_EQ(plates.form.IsChecked(kPlatesCoCurrentOption), !counter);
        EXPECT_EQ(plates.form.IsShown(kPlatesCounterCurrentPicture), counter);
        EXPECT_EQ(plates.form.IsShown(kPlatesCoCurrentPicture), !counter);
    }
    Plates plates;
    plates.Open();
    plates.form.Choose({kPlatesCoCurrentOption});
    EXPECT_TRUE(plates.form.IsShown(kPlatesCoCurrentPicture));
    EXPECT_FALSE(plates.form.IsShown(kPlatesCounterCurrentPicture));
    EXPECT_FALSE(plates.form.IsChecked(kPlatesCounterCurrentOption));
    ASSERT_TRUE(plates.logic.OnOkButton());
    EXPECT_EQ(plates.Int("CoilDravelFlow"), 0);
}

// The labels show the selected losses, the distributor's on the side of
// the working mode; the loss factor and its arrows are open while any is.
TEST(PlatesLogicTest, LossLabelsFollowTheFlagsAndTheWorkingMode) {
    struct Row {
        const char* name;
        int type;
        std::vector<const char*> flags;
        std::vector<int> enabled;
    };
    const Row rows[] = {
        {"nothing selected", 0, {}, {}},
        {"condenser's distributor", 0, {"PlateRefDist"}, {kRefOutDistLabel}},
        {"evaporator's distributor", 1, {"PlateRefDist"}, {kRefInDistLabel}},
        {"neither mode: an evaporator's", 5, {"PlateRefDist"}, {kRefInDistLabel}},
        {"ports",
         1,
         {"PlateRefInPort", "PlateRefOutPort", "PlateSecInPort", "PlateSecOutPort"},
         {kRefInPortLabel, kRefOutPortLabel, kSecInPortLabel, kSecOutPortLabel}},
        {"secondary outlet only", 0, {"PlateSecOutPort"}, {kSecOutPortLabel}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Plates plates;
        plates.Int("Type") = row.type;
        for (const char* flag : row.flags)
            plates.Int(flag) = 1;
        plates.Open();
        EXPECT_EQ(plates.form.EnabledOf(kLabels), row.enabled);
        EXPECT_EQ(plates.form.IsEnabled(kPlateLossFactorEdit), !row.enabled.empty());
        EXPECT_EQ(plates.form.IsEnabled(kPlateLossFactorArrows), !row.enabled.empty());
    }
    // A click on the other mode swaps the distributor labels at once.
    Plates plates;
    plates.Int("PlateRefDist") = 1;
    plates.Open();
    plates.form.Choose({kPlatesEvaporatorOption});
    EXPECT_EQ(plates.form.EnabledOf(kLabels), std::vector<int>{kRefInDistLabel});
    EXPECT_TRUE(plates.form.IsShown(kPlatesEvaporatorPicture));
    EXPECT_FALSE(plates.form.IsShown(kPlatesCondenserPicture));
    plates.form.Choose({kPlatesCondenserOption});
    EXPECT_EQ(plates.form.EnabledOf(kLabels), std::vector<int>{kRefOutDistLabel});
}

// Under parametric studies what is varied cannot be edited; the loss factor
// only while losses are selected.
TEST(PlatesLogicTest, VariedEditsAreLockedUnderParametricStudies) {
    struct Row {
        const char* name;
        bool parametric;
        int distributor;
        std::vector<int> disabled;
    };
    const Row rows[] = {
        {"parametric", true, 1, {kPlateCountEdit, kPlateHpcdEdit, kPlateLossFactorEdit, kPlateLossFactorArrows}},
        {"no parametric study", false, 1, {}},
        {"parametric, no loss selected",
         true,
         0,
         {kPlateCountEdit, kPlateHpcdEdit, kPlateLossFactorEdit, kPlateLossFactorArrows}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Plates plates;
        plates.Int("PlateRefDist") = row.distributor;
        plates.exchanger.FindIntegerVariable("PlateNumberPlates")->varied = true;
        plates.Real("PlateHPCD").varied = true;
        plates.Real("PlatePressureLoss").varied = true;
        plates.Open(2, row.parametric);
        const std::set<int> disabled(row.disabled.begin(), row.disabled.end());
        for (const int id : {kPlateCountEdit, kPlateHpcdEdit, kPlateVpcdEdit, kPlateLossFactorEdit,
                             kPlateLossFactorArrows, kPlateRefHeatEdit})
            EXPECT_EQ(plates.form.IsEnabled(id), disabled.count(id) == 0) << id;
    }
}

TEST(PlatesLogicTest, ChannelTypes) {
    struct Row {
        int stored;
        int selected;  // in the list
        int chosen;    // by the user, -1: none
        int after;     // stored by Ok
    };
    const Row rows[] = {
        {2, 2, -1, 2},
        {0, 0, -1, 0},
        {1, 1, 2, 2},
        // An index no type has selects nothing; Ok keeps it unless one is chosen.
        {3, -1, -1, 3},
        {-1, -1, -1, -1},
        {7, -1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        Plates plates;
        components::theCorrelationsDatabase->InitSelectionsIfUnset(plates.exchanger);
        plates.Int("PlateChannelTypeID") = row.stored;
        plates.Open(0);
        EXPECT_EQ(plates.form.Entries(kChannelTypeList), (std::vector<std::string>{"L", "M", "H"}));
        EXPECT_EQ(plates.form.ListIndex(kChannelTypeList), row.selected);
        if (row.chosen >= 0)
            plates.form.Select(kChannelTypeList, row.chosen);
        ASSERT_TRUE(plates.logic.OnOkButton());
        EXPECT_EQ(plates.Int("PlateChannelTypeID"), row.after);
    }
}

// The plate stepping rule: 0.01 a step, the down arrow never below 0.3, the
// up arrow never above 3; each arrow holds only its own bound.
TEST(PlatesLogicTest, ArrowsStepTheFactors) {
    struct Row {
        const char* text;
        int delta;  // -1 up, +1 down
        int steps;
        const char* after;
    };
    const Row rows[] = {
        {"2.99", -1, 1, "3.00"}, {"2.99", -1, 2, "3.00"}, {"0.30", 1, 1, "0.30"}, {"5", 1, 1, "4.99"},
        {"0.1", -1, 1, "0.11"},  {"1.000", 1, 3, "0.97"}, {"0.31", 1, 2, "0.30"}, {"2.98", -1, 3, "3.00"},
    };
    Plates plates;
    plates.Int("PlateRefInPort") = 1;
    plates.Open();
    for (const FactorArrows& factor : kPlateFactorArrows) {
        SCOPED_TRACE(factor.arrows);
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << row.text << " by " << row.delta << " x" << row.steps);
            plates.form.TypeForgettingShown(factor.edit, row.text);
            for (int i = 0; i < row.steps; ++i)
                plates.logic.StepFactor(factor.arrows, row.delta);
            EXPECT_EQ(plates.form.Text(factor.edit), row.after);
        }
        plates.form.TypeForgettingShown(factor.edit, "1.000");
        for (const FactorArrows& other : kPlateFactorArrows) {
            EXPECT_EQ(plates.form.Text(other.edit), "1.000") << "each arrow steps its own edit";
        }
    }
}

// Ten limit checks in order, disabled edits too; the first hard failure
// focuses its edit and stores nothing.
TEST(PlatesLogicTest, OkChecksTheTenEditsInOrder) {
    struct Row {
        const char* name;
        std::vector<std::pair<int, const char*>> typed;
        int refused;  // 0: accepted
    };
    const Row rows[] = {
        {"3 plates", {{kPlateCountEdit, "3"}}, kPlateCountEdit},
        {"4 plates", {{kPlateCountEdit, "4"}}, 0},
        // Sizes no plate unit reaches: 2000 plates, port centres 5 m apart
        // across the plate or 10 m along it, a pitch of 25 mm.
        {"1999 plates", {{kPlateCountEdit, "1999"}}, 0},
        {"2000 plates", {{kPlateCountEdit, "2000"}}, kPlateCountEdit},
        {"HPCD before VPCD", {{kPlateVpcdEdit, "0"}, {kPlateHpcdEdit, "0"}}, kPlateHpcdEdit},
        {"HPCD below 5 m", {{kPlateHpcdEdit, "4.999"}}, 0},
        {"HPCD 5 m", {{kPlateHpcdEdit, "5"}}, kPlateHpcdEdit},
        {"VPCD below 10 m", {{kPlateVpcdEdit, "9.999"}}, 0},
        {"VPCD 10 m", {{kPlateVpcdEdit, "10"}}, kPlateVpcdEdit},
        {"plate pitch 0", {{kPlatePitchEdit, "0"}}, kPlatePitchEdit},
        {"plate pitch below 25 mm", {{kPlatePitchEdit, "24.999"}}, 0},
        {"plate pitch 25 mm", {{kPlatePitchEdit, "25"}}, kPlatePitchEdit},
        // A port of a pipe's size, as no pipe is wider than 1 m.
        {"port diameter 0", {{kPlatePortDiameterEdit, "0"}}, kPlatePortDiameterEdit},
        {"port diameter 1 m", {{kPlatePortDiameterEdit, "1000"}}, 0},
        {"port diameter over 1 m", {{kPlatePortDiameterEdit, "1000.001"}}, kPlatePortDiameterEdit},
        // The loss factor is disabled (no loss selected) and still checked.
        {"disabled loss factor", {{kPlateLossFactorEdit, "0.29"}}, kPlateLossFactorEdit},
        {"factors at their bounds", {{kPlateRefHeatEdit, "0.3"}, {kPlateSecDropEdit, "3"}}, 0},
        {"loss factor before the others",
         {{kPlateSecDropEdit, "3.5"}, {kPlateLossFactorEdit, "4"}},
         kPlateLossFactorEdit},
        {"last factor", {{kPlateSecDropEdit, "3.01"}}, kPlateSecDropEdit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Plates plates;
        components::theCorrelationsDatabase->InitSelectionsIfUnset(plates.exchanger);
        plates.Open(0);
        ASSERT_FALSE(plates.form.IsEnabled(kPlateLossFactorEdit));
        for (const auto& [id, text] : row.typed)
            plates.form.TypeForgettingShown(id, text);
        const std::string before = ExchangerRecord(plates.exchanger);
        EXPECT_EQ(plates.logic.OnOkButton(), row.refused == 0);
        if (row.refused == 0) {
            EXPECT_TRUE(plates.presenter.boxes.empty());
            continue;
        }
        ASSERT_EQ(plates.presenter.boxes.size(), 1u);
        EXPECT_FALSE(plates.presenter.boxes[0].question);
        EXPECT_EQ(plates.form.focused, row.refused);
        EXPECT_EQ(ExchangerRecord(plates.exchanger), before);
    }
}

// Sizes no plate can have, typed in Imperial units: each refused with its
// own limit shown in its field's unit, inches to four decimals and feet to
// three (1 m = 39.3701 in, 25 mm = 0.9843 in, 5 m = 16.404 ft, 10 m =
// 32.808 ft); a count has no unit.
TEST(PlatesLogicTest, SizesNoPlateCanHaveAreRefusedInImperialUnits) {
    const struct {
        int edit;
        const char* typed;
        const char* message;
    } rows[] = {
        {kPlatePortDiameterEdit, "40", "Port Diameter(PD) must be lower than 39.3701 in."},
        {kPlatePitchEdit, "1", "Plate Pitch(PP) must be lower than 0.9843 in."},
        {kPlateHpcdEdit, "16.405", "HPCD must be lower than 16.404 ft."},
        {kPlateVpcdEdit, "32.809", "VPCD must be lower than 32.808 ft."},
        {kPlateCountEdit, "100000", "Total number of plates must be lower than 2000."},
    };
    framework::CUnitSystems imperial = fluids::testing::StagedSiUnits();
    imperial.SetCurrentSystem(1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        Plates plates;
        const framework::ScopedContext context{{.unitSystems = &imperial, .presenter = &plates.presenter}};
        plates.Open(0);
        const std::string before = ExchangerRecord(plates.exchanger);
        plates.form.TypeForgettingShown(row.edit, row.typed);
        EXPECT_FALSE(plates.logic.OnOkButton());
        ASSERT_EQ(plates.presenter.boxes.size(), 1u);
        EXPECT_EQ(plates.presenter.boxes[0].text, row.message);
        EXPECT_EQ(plates.form.focused, row.edit);
        EXPECT_EQ(ExchangerRecord(plates.exchanger), before);
    }
}

TEST(PlatesLogicTest, OkStoresEveryEditInSi) {
    Plates plates;
    components::theCorrelationsDatabase->InitSelectionsIfUnset(plates.exchanger);
    plates.Open(1);
    const std::pair<int, const char*> typed[] = {{kPlateCountEdit, "60"},    {kPlateHpcdEdit, "0.2"},
                                                 {kPlateVpcdEdit, "0.5"},    {kPlatePortDiameterEdit, "40"},
                                                 {kPlatePitchEdit, "2.5"},   {kPlateLossFactorEdit, "1.5"},
                                                 {kPlateRefHeatEdit, "1.1"}, {kPlateSecHeatEdit, "1.2"},
                                                 {kPlateRefDropEdit, "1.3"}, {kPlateSecDropEdit, "1.4"}};
    for (const auto& [id, text] : typed)
        plates.form.TypeForgettingShown(id, text);
    ASSERT_TRUE(plates.logic.OnOkButton());
    EXPECT_EQ(plates.Int("PlateNumberPlates"), 60);
    EXPECT_EQ(plates.Int("Type"), 1);
    EXPECT_DOUBLE_EQ(plates.Real("PlateHPCD").value, 0.2);
    EXPECT_DOUBLE_EQ(plates.Real("PlateVPCD").value, 0.5);
    EXPECT_DOUBLE_EQ(plates.Real("PlatePD").value, 0.04);
    EXPECT_DOUBLE_EQ(plates.Real("PlatePP").value, 0.0025);
    EXPECT_DOUBLE_EQ(plates.Real("PlatePressureLoss").value, 1.5);
    EXPECT_DOUBLE_EQ(plates.Real("PlateHeatTransfRef").value, 1.1);
    EXPECT_DOUBLE_EQ(plates.Real("PlateHeatTransfSecFluid").value, 1.2);
    EXPECT_DOUBLE_EQ(plates.Real("PlatePressDropRef").value, 1.3);
    EXPECT_DOUBLE_EQ(plates.Real("PlatePressDropSec").value, 1.4);
}

// Evaporator correlations kept for a condenser: No keeps the dialog open
// with the values stored (Cancel still undoes them); Yes puts the defaults
// in and ends.
TEST(PlatesLogicTest, CorrelationsTheWorkingModeDoesNotAllow) {
    for (const int answer : {framework::kIdNo, framework::kIdYes}) {
        SCOPED_TRACE(answer == framework::kIdYes ? "Yes" : "No");
        Plates plates;
        plates.Int("Type") = 1;
        components::theCorrelationsDatabase->InitSelectionsIfUnset(plates.exchanger);
        plates.Int("HTCBifCorr") = 21304;  // flow boiling
        const std::string entry = ExchangerRecord(plates.exchanger);
        plates.Open(0);
        plates.form.TypeForgettingShown(kPlateCountEdit, "50");
        plates.presenter.answer = answer;
        EXPECT_EQ(plates.logic.OnOkButton(), answer == framework::kIdYes);
        ASSERT_EQ(plates.presenter.boxes.size(), 1u);
        EXPECT_TRUE(plates.presenter.boxes[0].question);
        EXPECT_EQ(
            plates.presenter.boxes[0].text,
            "Some correlations are not valid with this working mode. Do you want them to be replaced with the "
            "default ones?");
        EXPECT_EQ(plates.Int("Type"), 0);
        EXPECT_EQ(plates.Int("PlateNumberPlates"), 50);
        std::vector<int> kinds;
        EXPECT_EQ(components::theCorrelationsDatabase->CheckSelection(plates.exchanger, kinds),
                  answer == framework::kIdYes);
        if (answer == framework::kIdNo) {
            plates.form.Cancel();
            EXPECT_EQ(ExchangerRecord(plates.exchanger), entry);
        }
    }
}

// "Define Pressure Losses" tells the nested dialog the working mode shown,
// then the labels show what it selected; Cancel undoes it.
TEST(PlatesLogicTest, PressureLossesThenCancel) {
    Plates plates;
    const std::string entry = ExchangerRecord(plates.exchanger);
    plates.Open(2, true);
    plates.form.Choose({kPlatesEvaporatorOption});
    plates.logic.OnDefinePressureLosses();
    EXPECT_EQ(plates.dialogs.runs, std::vector<std::string>{"losses 1 1"});
    EXPECT_EQ(plates.form.EnabledOf(kLabels), std::vector<int>{kRefInDistLabel});
    EXPECT_TRUE(plates.form.IsEnabled(kPlateLossFactorEdit));
    plates.form.Choose({kPlatesCondenserOption});
    plates.logic.OnDefinePressureLosses();
    EXPECT_EQ(plates.dialogs.runs.back(), "losses 1 0");
    plates.form.Cancel();
    EXPECT_EQ(ExchangerRecord(plates.exchanger), entry);
}

// "Define Correlations" writes Type from the working mode before the
// correlations dialog runs (an evaporator without "Condenser" chosen).
TEST(PlatesLogicTest, DefineCorrelationsWritesTypeFirst) {
    for (const int type : {0, 1, 5}) {
        SCOPED_TRACE(type);
        Plates plates;
        plates.Int("Type") = type;
        plates.Open(2);
        plates.logic.OnDefineCorrelations();
        EXPECT_EQ(plates.dialogs.runs,
                  std::vector<std::string>{type == 0 ? "correlations Type 0" : "correlations Type 1"});
    }
}

}  // namespace
}  // namespace exchangers
