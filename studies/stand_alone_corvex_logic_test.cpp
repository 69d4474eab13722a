// The stand-alone exchanger window's logic over the in-memory form, in the
// International system with the staged refrigerant database: the layouts of
// the two working modes, the option rules, the parametric locks, the
// condenser checks with the database's limits, the drop question, Define and
// Load Heat Exchanger.
#include "studies/stand_alone_corvex_logic.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "appcore/command_ids.h"
#include "appcore/component_files.h"
#include "appcore/document_files.h"
#include "appcore/last_file_folder.h"
#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "cycle/real_cycle.h"
#include "fluids/refrigerant.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/option_rows.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/testing/file_writes.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"
#include "results/results_name.h"
#include "studies/memory_grid_test_support.h"
#include "studies/parametric_study.h"
#include "studies/parametric_study_editor.h"
#include "studies/stand_alone_corvex.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/stored_change_mark.h"
#include "studies/testing/stand_alone_window.h"
#include "testing/temp_folder.h"

namespace studies {
namespace {

using namespace studies::stand_alone_corvex_form;
using testing::StandAloneHost;
using testing::StandAloneWindow;

namespace fs = std::filesystem;

// A micro-channel exchanger's file, its air inlet at 37 °C.
void SaveRoofUnit(const fs::path& path) {
    components::CHeatExchanger corvex("Roof unit");
    corvex.FindStringVariable("ExchangerType")->value = "Corvex";
    corvex.FindRealVariable("SecFluidInletTemperature")->value = 310.15;
    ASSERT_EQ(framework::testing::SaveFileOf(corvex, path.string()), 0);
}

const std::vector<int> kEdits = {kAirInletTemperatureEdit,
                                 kWetBulbEdit,
                                 kHumidityEdit,
                                 kAtmosphericPressureEdit,
                                 kFlowRateEdit,
                                 kFaceVelocityEdit,
                                 kFirstEdit,
                                 kSecondEdit,
                                 kThirdEdit,
                                 kFourthEdit,
                                 kSubcoolingEdit,
                                 kLastFirstEdit,
                                 kLastSecondEdit};

TEST(StandAloneCorvexLogicTest, NewWindowShowsTheCondenserLayout) {
    StandAloneWindow w;
    EXPECT_EQ(w.form.Text(kFirstOption), "Inlet Temperature:");
    EXPECT_EQ(w.form.Text(kSecondOption), "Inlet Superheat:");
    for (int id : {kFirstOption, kInletSatTemperatureOption, kSubcoolingOption, kHumidityOption, kFlowRateOption,
                   kCondenserModeOption})
        EXPECT_TRUE(w.form.IsChecked(id)) << id;
    for (int id : {kSecondOption, kInletSatPressureOption, kLastFirstOption, kLastSecondOption, kWetBulbOption,
                   kFaceVelocityOption, kStandardDensityBox, kStandAloneParametricBox})
        EXPECT_FALSE(w.form.IsChecked(id)) << id;
    EXPECT_EQ(w.Disabled(kEdits), (std::vector<int>{kWetBulbEdit, kFaceVelocityEdit, kSecondEdit, kFourthEdit,
                                                    kLastFirstEdit, kLastSecondEdit}));
    EXPECT_FALSE(w.form.IsEnabled(kSecondaryFluidList));
    EXPECT_EQ(w.form.Text(kSecondaryFluidList), "Air");
    EXPECT_EQ(w.form.Text(kStandAloneRefrigerantList), "R22");
    EXPECT_FALSE(w.form.IsShown(kSystemFrame));
    EXPECT_EQ(w.form.BoundVariable(kFirstEdit)->key, "CondInletTemp");
    EXPECT_FALSE(w.logic.handles(appcore::cmd::kCalculate));
    EXPECT_FALSE(w.logic.handles(appcore::cmd::kToolCalculate));
    EXPECT_FALSE(w.logic.isEnabled(appcore::cmd::kParametricStudies));
}

TEST(StandAloneCorvexLogicTest, EvaporatorLayoutAndItsSubcoolingBox) {
    StandAloneWindow w;
    w.Click(kEvaporatorModeOption);
    for (int id : {kInletSatTemperatureOption, kInletSatPressureOption, kSubcoolingOption, kSubcoolingEdit,
                   kCondenserBlockFrame})
        EXPECT_FALSE(w.form.IsShown(id)) << id;
    for (int id : {kOutletSuperheatText, kMassFlowText, kSystemFrame, kSolveSubcoolingBox})
        EXPECT_TRUE(w.form.IsShown(id)) << id;
    EXPECT_EQ(w.form.Text(kSecondOption), "Outlet Sat. Presssure:");
    EXPECT_EQ(w.form.BoundVariable(kThirdEdit)->key, "EvapSuperheat");
    // The box clear: both outlet radios and edits disabled, one radio keeps
    // the check.
    EXPECT_EQ(w.Disabled({kLastFirstOption, kLastSecondOption, kLastFirstEdit, kLastSecondEdit}),
              (std::vector<int>{kLastFirstOption, kLastSecondOption, kLastFirstEdit, kLastSecondEdit}));
    EXPECT_NE(w.form.IsChecked(kLastFirstOption), w.form.IsChecked(kLastSecondOption));
    w.Click(kSolveSubcoolingBox);
    EXPECT_EQ(w.Disabled({kLastFirstOption, kLastSecondOption, kLastFirstEdit, kLastSecondEdit}),
              std::vector<int>{kLastSecondEdit});
}

// What was typed for a variable the window does not show now: a condition
// of the other working mode, the subcooling that the evaporator hides, a
// value whose option is not chosen (its edit disabled).
struct OutOfView {
    const char* name;
    int mode;  // in which it is typed
    int edit;
    const char* typed;
    int then;  // the switch that takes it out of view
    bool exchanger;
    const char* key;
};
const OutOfView kOutOfView[] = {
    {"the mode left", kEvaporatorModeOption, kThirdEdit, "50", kCondenserModeOption, false, "EvapSuperheat"},
    {"a hidden edit", kCondenserModeOption, kSubcoolingEdit, "50", kEvaporatorModeOption, false, "CondSubcooling"},
    {"a disabled edit", kCondenserModeOption, kHumidityEdit, "150", kWetBulbOption, true, "SecFluidHumidity"},
};

framework::CRealVariable& OutOfViewVariable(StandAloneWindow& w, const OutOfView& row) {
    framework::CComponent& owner =
        row.exchanger ? static_cast<framework::CComponent&>(*w.study().GetExchanger()) : w.study();
    return *owner.FindRealVariable(row.key);
}

// Define Heat Exchanger judges it by its own limits (0 to 40 K for the
// superheat and the subcooling, up to 100 % for the humidity, shown with
// one decimal): the refusal shows it, its mode and option chosen again,
// with the focus, and the exchanger's dialog does not open.
TEST(StandAloneCorvexLogicTest, DefineJudgesWhatWasTypedOutOfView) {
    const char* const refusals[] = {"Superheat must be lower than 40.00 K.",
                                    "Subcooling must be lower than 40.00 K.",
                                    "Inlet Relative Humidity must be lower than 100.0 %."};
    for (std::size_t i = 0; i < std::size(kOutOfView); ++i) {
        const OutOfView& row = kOutOfView[i];
        SCOPED_TRACE(row.name);
        StandAloneWindow w;
        w.Click(row.mode);
        const std::string before = StoredBytes(w.study());
        w.form.TypeKeepingShown(row.edit, row.typed);
        w.Click(row.then);
        ASSERT_TRUE(w.presenter.boxes.empty()) << "a switch judges nothing";
        w.logic.OnDefineExchanger();
        ASSERT_EQ(w.presenter.boxes.size(), 1u);
        EXPECT_EQ(w.presenter.boxes[0].text, refusals[i]);
        EXPECT_TRUE(w.form.IsChecked(row.mode));
        EXPECT_EQ(w.form.focused, row.edit);
        EXPECT_TRUE(w.form.IsEnabled(row.edit) && w.form.IsShown(row.edit));
        EXPECT_EQ(w.form.Text(row.edit), row.typed);
        EXPECT_EQ(&OutOfViewVariable(w, row), w.form.BoundVariable(row.edit));
        EXPECT_TRUE(w.host.hints.empty()) << "the dialog ran";
        EXPECT_EQ(StoredBytes(w.study()), before);
    }
    // The evaporator's outlet behind its cleared box: the box is checked
    // again.
    StandAloneWindow w;
    w.Click(kEvaporatorModeOption);
    w.Click(kSolveSubcoolingBox);
    w.form.TypeKeepingShown(kLastFirstEdit, "4.5.1");
    w.Click(kSolveSubcoolingBox);
    ASSERT_FALSE(w.form.IsEnabled(kLastFirstEdit));
    w.logic.OnDefineExchanger();
    ASSERT_EQ(w.presenter.boxes.size(), 1u);
    EXPECT_EQ(w.presenter.boxes[0].text, "\"4.5.1\" is not a number this box takes.");
    EXPECT_TRUE(w.form.IsChecked(kSolveSubcoolingBox));
    EXPECT_TRUE(w.form.IsEnabled(kLastFirstEdit));
    EXPECT_EQ(w.form.focused, kLastFirstEdit);
    EXPECT_TRUE(w.host.hints.empty()) << "the dialog ran";
}

// Define judges an inlet temperature typed under its radio, then left for
// the superheat, as in view: with the inlet saturation temperature of 50 degC,
// 40 degC is refused by the condenser's check, its radio chosen again.
TEST(StandAloneCorvexLogicTest, DefineJudgesAValueOutOfViewByTheCondensersCheckToo) {
    StandAloneWindow w;
    w.form.TypeKeepingShown(kFirstEdit, "40");
    w.Click(kSecondOption);
    w.logic.OnDefineExchanger();
    ASSERT_EQ(w.presenter.boxes.size(), 1u);
    EXPECT_EQ(w.presenter.boxes[0].text, "Inlet Temperature must be higher than Inlet Saturation Temperature.");
    EXPECT_TRUE(w.form.IsChecked(kFirstOption));
    EXPECT_TRUE(w.form.IsEnabled(kFirstEdit));
    EXPECT_EQ(w.form.Text(kFirstEdit), "40");
    EXPECT_TRUE(w.host.hints.empty()) << "the dialog ran";
}

// Define judges a value kept for the other working mode under the choices it
// was typed under, and leaves both modes' choices as the engineer left them:
// the evaporator's outlet temperature typed under its first outlet radio,
// the second radio chosen after, then the condenser's layout shown.
TEST(StandAloneCorvexLogicTest, DefineJudgingChangesNoChoiceOfEitherMode) {
    StandAloneWindow w;
    w.Click(kLastSecondOption);
    w.Click(kEvaporatorModeOption);
    w.Click(kSolveSubcoolingBox);
    w.Click(kLastFirstOption);
    w.form.TypeKeepingShown(kLastFirstEdit, "30");
    w.Click(kLastSecondOption);
    w.Click(kCondenserModeOption);
    const std::vector<forms::ChoiceState> chosen = w.form.Choices();
    w.host.define = [](components::CHeatExchanger&) { return 1; };
    w.logic.OnDefineExchanger();
    ASSERT_EQ(w.host.hints, std::vector<int>{4}) << (w.presenter.boxes.empty() ? "" : w.presenter.boxes[0].text);
    EXPECT_EQ(w.form.Choices(), chosen);
    EXPECT_TRUE(w.form.IsChecked(kLastSecondOption)) << "the condenser's outlet";
    w.Click(kEvaporatorModeOption);
    EXPECT_TRUE(w.form.IsChecked(kSolveSubcoolingBox));
    EXPECT_TRUE(w.form.IsChecked(kLastSecondOption)) << "the evaporator's outlet";
    w.Click(kLastFirstOption);
    EXPECT_EQ(w.form.Text(kLastFirstEdit), "30");
}

// The radios and the box of one mode rule nothing in the other's layout,
// whatever they hold there: each mode's own edits follow its own choices.
TEST(StandAloneCorvexLogicTest, OneModesChoicesRuleNothingInTheOthersLayout) {
    struct Row {
        const char* name;
        std::vector<int> clicks;
        std::vector<int> enabled;
    };
    const Row rows[] = {
        {"the evaporator's box cleared, the condenser's outlet temperature",
         {kEvaporatorModeOption, kCondenserModeOption, kLastFirstOption},
         {kLastFirstOption, kLastSecondOption, kLastFirstEdit}},
        {"the condenser's saturation pressure, the evaporator's superheat and flow",
         {kInletSatPressureOption, kEvaporatorModeOption},
         {kThirdEdit, kFourthEdit}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StandAloneWindow w;
        for (int id : row.clicks)
            w.Click(id);
        EXPECT_EQ(w.Disabled(row.enabled), std::vector<int>{});
    }
}

// Save stores it as it stores what is shown, without a limit check, and a
// text that is no number stores nothing, without a box.
TEST(StandAloneCorvexLogicTest, SaveStoresWhatWasTypedOutOfViewUnchecked) {
    const double stored[] = {50.0, 50.0, 1.5};
    for (std::size_t i = 0; i < std::size(kOutOfView); ++i) {
        const OutOfView& row = kOutOfView[i];
        SCOPED_TRACE(row.name);
        for (const bool number : {true, false}) {
            calyx::testing::TempFolder folder("out-of-view");
            StandAloneWindow w;
            w.host.saveAnswer = folder.file("study.shf");
            w.Click(row.mode);
            const double before = OutOfViewVariable(w, row).value;
            w.form.TypeKeepingShown(row.edit, number ? row.typed : "4.5.1");
            w.Click(row.then);
            ASSERT_TRUE(w.logic.Save());
            EXPECT_TRUE(w.presenter.boxes.empty());
            EXPECT_NEAR(OutOfViewVariable(w, row).value, number ? stored[i] : before, 1e-12);
        }
    }
}

// Each working mode's own options (the inlet, the saturation and the outlet
// choices, the evaporator's subcooling box) show again as they were chosen
// when the mode is chosen again, their edits enabled; the mode in use
// clicked again changes nothing; Save stores the choices of both modes.
TEST(StandAloneCorvexLogicTest, AModeKeepsItsChoicesAcrossASwitch) {
    calyx::testing::TempFolder folder("mode-choices");
    StandAloneWindow w;
    w.host.saveAnswer = folder.file("study.shf");
    const std::vector<int> condenserChoices = {kSecondOption, kInletSatPressureOption, kLastSecondOption};
    const std::vector<int> evaporatorChoices = {kSecondOption, kSolveSubcoolingBox, kLastSecondOption};
    const auto checked = [&](const std::vector<int>& ids) {
        std::vector<int> on;
        for (int id : ids)
            if (w.form.IsChecked(id))
                on.push_back(id);
        return on;
    };
    for (int id : condenserChoices)
        w.Click(id);
    w.Click(kCondenserModeOption);
    EXPECT_EQ(checked(condenserChoices), condenserChoices) << "the mode in use clicked again";
    w.Click(kEvaporatorModeOption);
    for (int id : evaporatorChoices)
        w.Click(id);
    w.Click(kCondenserModeOption);
    EXPECT_EQ(checked(condenserChoices), condenserChoices);
    EXPECT_TRUE(w.Disabled({kSecondEdit, kFourthEdit, kLastSecondEdit}).empty());
    EXPECT_EQ(w.Disabled({kFirstEdit, kThirdEdit, kSubcoolingEdit, kLastFirstEdit}),
              (std::vector<int>{kFirstEdit, kThirdEdit, kSubcoolingEdit, kLastFirstEdit}));
    w.Click(kEvaporatorModeOption);
    EXPECT_EQ(checked(evaporatorChoices), evaporatorChoices);
    EXPECT_TRUE(w.Disabled({kSecondEdit, kLastSecondOption, kLastSecondEdit}).empty());
    ASSERT_TRUE(w.logic.Save());
    for (const char* key :
         {"CondInlet", "CondInletSat", "EvapOutletSat", "EvapCheckCondSubcooling", "EvapOutletCondSat"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(w.study().FindIntegerVariable(key)->value, 1);
    }
    EXPECT_EQ(w.study().FindIntegerVariable("CondOutlet")->value, 2);
}

// A stored outlet that no option has (a study opened so) leaves the outlet
// radios as they were, and the radio checked has its edit in use.
TEST(StandAloneCorvexLogicTest, AnOutletChoiceOfNoOptionLeavesTheRadios) {
    StandAloneWindow w;
    w.Click(kLastFirstOption);
    w.study().FindIntegerVariable("CondOutlet")->value = 3;
    w.logic.ShowLoadedStudy();
    EXPECT_TRUE(w.form.IsChecked(kLastFirstOption));
    EXPECT_FALSE(w.form.IsChecked(kSubcoolingOption));
    EXPECT_EQ(w.Disabled({kSubcoolingEdit, kLastFirstEdit, kLastSecondEdit}),
              (std::vector<int>{kSubcoolingEdit, kLastSecondEdit}));
}

// Load Heat Exchanger brings the exchanger and nothing of the study's
// conditions: the condenser's inlet temperature typed as 90 °C over the 80
// shown, in view or kept under the evaporator's layout, and the inlet choice
// made, are what Save writes after a load of a condenser's file or of an
// evaporator's (whose working mode is chosen as a click chooses it). The
// saved file holds 90 °C, 363.15 K.
TEST(StandAloneCorvexLogicTest, LoadHeatExchangerKeepsWhatWasTypedForTheConditions) {
    const fs::path folder = fs::current_path();
    SaveRoofUnit(folder / "condenser.exc");
    {
        components::CHeatExchanger evaporator("Cold room");
        evaporator.FindStringVariable("ExchangerType")->value = "Corvex";
        evaporator.FindIntegerVariable("Type")->value = 1;
        ASSERT_EQ(framework::testing::SaveFileOf(evaporator, (folder / "evaporator.exc").string()), 0);
    }
    struct Row {
        const char* name;
        bool evaporatorShown;  // before the load
        const char* file;
        bool condenserAfter;
    };
    const Row rows[] = {
        {"typed in view, a condenser's file", false, "condenser.exc", true},
        {"kept under the evaporator, a condenser's file", true, "condenser.exc", true},
        {"kept under the evaporator, an evaporator's file", true, "evaporator.exc", false},
        {"typed in view, an evaporator's file", false, "evaporator.exc", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder saved("load-keeps");
        StandAloneWindow w;
        ASSERT_EQ(w.form.Text(kFirstEdit), "80.00");
        w.form.TypeKeepingShown(kFirstEdit, "90");
        w.Click(kInletSatPressureOption);
        w.form.TypeKeepingShown(kFourthEdit, "1800");
        if (row.evaporatorShown)
            w.Click(kEvaporatorModeOption);
        w.host.openAnswer = (folder / row.file).string();
        w.logic.OnLoadExchanger();
        ASSERT_TRUE(w.presenter.boxes.empty()) << w.presenter.boxes[0].text;
        EXPECT_EQ(w.study().GetExchanger()->GetName(), row.condenserAfter ? "Roof unit" : "Cold room");
        EXPECT_EQ(w.form.IsChecked(kCondenserModeOption), row.condenserAfter);
        EXPECT_EQ(w.form.BoundVariable(kFirstEdit)->key, row.condenserAfter ? "CondInletTemp" : "EvapOutletSatTemp");
        if (row.condenserAfter) {
            EXPECT_EQ(w.form.Text(kFirstEdit), "90");
            EXPECT_TRUE(w.form.IsChecked(kInletSatPressureOption));
            EXPECT_TRUE(w.form.IsEnabled(kFourthEdit));
        }
        w.host.saveAnswer = saved.file("study.shf");
        ASSERT_TRUE(w.logic.Save());
        CStandAloneCorvex reread;
        ASSERT_EQ(reread.LoadFromFile(w.host.saveAnswer), 0);
        EXPECT_DOUBLE_EQ(reread.FindRealVariable("CondInletTemp")->value, 363.15);
        EXPECT_DOUBLE_EQ(reread.FindRealVariable("CondInletSatPress")->value, 1.8e6);
        EXPECT_EQ(reread.FindIntegerVariable("CondInletSat")->value, 1);
        EXPECT_EQ(reread.GetExchanger()->FindIntegerVariable("Type")->value, row.condenserAfter ? 0 : 1);
    }
    appcore::LastFileFolder().clear();
}

TEST(StandAloneCorvexLogicTest, ParametricLocks) {
    struct Row {
        const char* varied;
        bool exchanger;
        std::vector<int> disabled;
    };
    const std::vector<int> watched = {kAirInletTemperatureEdit,
                                      kFirstEdit,
                                      kThirdEdit,
                                      kStandAloneRefrigerantList,
                                      kCondenserModeOption,
                                      kEvaporatorModeOption,
                                      kFirstOption,
                                      kSecondOption,
                                      kHumidityOption};
    const Row rows[] = {
        {"SecFluidInletTemperature", true, {kAirInletTemperatureEdit}},
        {"Refrigerant", false, {kStandAloneRefrigerantList, kCondenserModeOption, kEvaporatorModeOption}},
        {"CondInletTemp",
         false,
         {kFirstEdit, kCondenserModeOption, kEvaporatorModeOption, kFirstOption, kSecondOption}},
        {"CondInletSuperheat", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.varied);
        StandAloneWindow w;
        framework::CComponent& owner =
            row.exchanger ? static_cast<framework::CComponent&>(*w.study().GetExchanger()) : w.study();
        framework::CVariable* variable = forms::FindVariable(owner, row.varied);
        ASSERT_NE(variable, nullptr);
        variable->varied = true;
        w.form.SetChecked(kStandAloneParametricBox, true);
        w.logic.ApplyParametricLocks();
        EXPECT_EQ(w.Disabled(watched), row.disabled);
        w.form.SetChecked(kStandAloneParametricBox, false);
        w.logic.RestoreEnabling();
        EXPECT_EQ(w.Disabled(watched), std::vector<int>{});
    }
}

TEST(StandAloneCorvexLogicTest, CondenserTemperatureChecks) {
    const fluids::CRefrigerant* r22 = fluids::testing::StagedRefrigerants().Find("R22");
    ASSERT_NE(r22, nullptr);
    const double maximum = r22->GetReal("TempSobreCalentado") - 273.15;  // display: °C
    struct Row {
        int inlet;  // the first or second option
        const char* inletText;
        const char* saturationText;
        const char* refrigerant;
        const char* message;  // null: passes
    };
    const std::string aboveRange = platform::formatFixed(maximum, 2);
    const Row rows[] = {
        {kFirstOption, "60", "50", "R22", nullptr},
        {kFirstOption, "50", "50", "R22", "Inlet Temperature must be higher than Inlet Saturation Temperature."},
        // A text that is no number is its limit check's to refuse, never
        // compared as 0.
        {kFirstOption, "x", "10", "R22", nullptr},
        {kSecondOption, "10", "40", "R22", nullptr},
        {kSecondOption, "1", aboveRange.c_str(), "R22", "."},
        {kFirstOption, "60", "50", "", "Selected Refrigerant is not available. Select another one, please."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.inletText) + " " + row.saturationText + " " + row.refrigerant);
        StandAloneWindow w;
        w.Click(row.inlet);
        w.form.TypeForgettingShown(row.inlet == kFirstOption ? kFirstEdit : kSecondEdit, row.inletText);
        w.form.TypeForgettingShown(kThirdEdit, row.saturationText);
        if (*row.refrigerant == '\0')
            w.form.Select(kStandAloneRefrigerantList, -1);
        EXPECT_EQ(w.logic.CheckCondenserTemperatures(), row.message == nullptr);
        if (row.message != nullptr) {
            ASSERT_EQ(w.presenter.boxes.size(), 1u);
            EXPECT_EQ(w.presenter.boxes[0].text, row.message);
        }
    }
}

TEST(StandAloneCorvexLogicTest, DefineAndDropQuestion) {
    StandAloneWindow w;
    w.Click(kEvaporatorModeOption);
    w.form.TypeForgettingShown(kThirdEdit, "7");
    w.logic.OnDefineExchanger();
    EXPECT_EQ(w.host.hints, std::vector<int>{5});
    EXPECT_EQ(w.study().GetExchanger()->FindIntegerVariable("Type")->value, 1);
    EXPECT_EQ(w.study().FindRealVariable("EvapSuperheat")->value, 5.0) << "Define stores the exchanger side only";

    // A condenser variable varied while in evaporator mode: No unchecks.
    w.study().FindRealVariable("CondInletTemp")->varied = true;
    w.presenter.answer = framework::kIdNo;
    w.Click(kStandAloneParametricBox);
    EXPECT_FALSE(w.form.IsChecked(kStandAloneParametricBox));
    EXPECT_FALSE(w.logic.Parametrics());
    EXPECT_TRUE(w.study().FindRealVariable("CondInletTemp")->varied);
    w.presenter.answer = framework::kIdYes;
    w.Click(kStandAloneParametricBox);
    EXPECT_TRUE(w.form.IsChecked(kStandAloneParametricBox));
    EXPECT_FALSE(w.study().FindRealVariable("CondInletTemp")->varied);
    EXPECT_TRUE(w.logic.isEnabled(appcore::cmd::kParametricStudies));
}

TEST(StandAloneCorvexLogicTest, LoadHeatExchanger) {
    const fs::path folder = fs::current_path();
    components::CHeatExchanger coil("Coil one");
    coil.FindStringVariable("ExchangerType")->value = "Coil";
    ASSERT_EQ(framework::testing::SaveFileOf(coil, (folder / "coil.exc").string()), 0);
    components::CHeatExchanger corvex("Roof unit");
    corvex.FindStringVariable("ExchangerType")->value = "Corvex";
    corvex.FindStringVariable("SecondaryFluid")->value = "Water";
    corvex.FindIntegerVariable("Type")->value = 1;
    corvex.FindIntegerVariable("OutletFlow")->value = 0;
    ASSERT_EQ(framework::testing::SaveFileOf(corvex, (folder / "corvex.exc").string()), 0);
    struct Row {
        const char* file;
        std::string message;  // empty: none
    };
    const Row rows[] = {
        {"coil.exc",
         "You are trying to load an invalid heat exchanger type. This cycle works only with Corvex heat exchangers."},
        {"missing.exc", "Error Loading File.\n" + (folder / "missing.exc").string() + ": " +
                            std::generic_category().message(ENOENT)},
        {"corvex.exc", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        StandAloneWindow w;
        appcore::LastFileFolder().clear();
        w.host.openAnswer = (folder / row.file).string();
        w.logic.OnLoadExchanger();
        EXPECT_EQ(appcore::LastFileFolder(), w.host.openAnswer);
        const components::CHeatExchanger& exchanger = *w.study().GetExchanger();
        if (!row.message.empty()) {
            ASSERT_EQ(w.presenter.boxes.size(), 1u);
            EXPECT_EQ(w.presenter.boxes[0].text, row.message);
            EXPECT_EQ(exchanger.GetName(), CStandAloneCorvex::kExchangerName);
            continue;
        }
        EXPECT_TRUE(w.presenter.boxes.empty());
        EXPECT_EQ(exchanger.GetName(), "Roof unit");
        EXPECT_EQ(exchanger.FindStringVariable("SecondaryFluid")->value, "Water");
        EXPECT_EQ(exchanger.FindIntegerVariable("OutletFlow")->value, 1);
        EXPECT_EQ(w.form.Text(kSecondaryFluidList), "Air");
        EXPECT_TRUE(w.form.IsChecked(kEvaporatorModeOption));
        EXPECT_TRUE(w.host.modified);
    }
}

// A study whose face velocity, air inlet and refrigerant inlet are varied
// over two cases loads an exchanger file given by its flow rate: the face
// velocity, which the new exchanger does not use, is the one asked about; No
// keeps the study, Yes drops its series, and the air inlet, which the new
// exchanger uses, keeps its series; the locks follow what stays varied.
TEST(StandAloneCorvexLogicTest, LoadHeatExchangerAsksOnlyAboutWhatTheNewOneCannotTake) {
    const fs::path file = fs::current_path() / "roof.exc";
    SaveRoofUnit(file);
    for (const int answer : {framework::kIdNo, framework::kIdYes}) {
        SCOPED_TRACE(answer);
        StandAloneWindow w;
        w.Click(kFaceVelocityOption);
        w.Click(kStandAloneParametricBox);
        ASSERT_TRUE(w.logic.Parametrics());
        ASSERT_EQ(w.study().GetExchanger()->FindStringVariable("SecFluidFlowInlet")->value, "InletVeloc");
        w.study().SetCaseCount(2);
        framework::CRealVariable* velocity = w.study().GetExchanger()->FindRealVariable("SecFluidInletVelocity");
        framework::CRealVariable* air = w.study().GetExchanger()->FindRealVariable("SecFluidInletTemperature");
        framework::CRealVariable* inlet = w.study().FindRealVariable("CondInletTemp");
        velocity->varied = air->varied = inlet->varied = true;
        velocity->caseValues = {2.0, 2.5};
        air->caseValues = {300.15, 305.15};
        inlet->caseValues = {340.15, 345.15};
        w.logic.ApplyParametricLocks();
        ASSERT_FALSE(w.form.IsEnabled(kAirInletTemperatureEdit));
        w.host.modified = false;
        w.presenter.answer = answer;
        w.host.openAnswer = file.string();
        w.logic.OnLoadExchanger();
        ASSERT_EQ(w.presenter.boxes.size(), 1u);
        EXPECT_NE(w.presenter.boxes[0].text.find("- " + velocity->GetLabel() + "\n"), std::string::npos);
        EXPECT_EQ(w.presenter.boxes[0].text.find("- " + air->GetLabel() + "\n"), std::string::npos);
        const components::CHeatExchanger& exchanger = *w.study().GetExchanger();
        if (answer == framework::kIdNo) {
            EXPECT_EQ(exchanger.GetName(), CStandAloneCorvex::kExchangerName);
            EXPECT_TRUE(velocity->varied);
            EXPECT_EQ(velocity->caseValues, (std::vector<double>{2.0, 2.5}));
            EXPECT_TRUE(air->varied);
            EXPECT_FALSE(w.form.IsEnabled(kAirInletTemperatureEdit));
            EXPECT_FALSE(w.host.modified);
            continue;
        }
        EXPECT_EQ(exchanger.GetName(), "Roof unit");
        EXPECT_FALSE(velocity->varied);
        EXPECT_EQ(velocity->caseValues, std::vector<double>(2, velocity->value)) << "one value per case";
        EXPECT_TRUE(air->varied);
        EXPECT_EQ(air->caseValues, (std::vector<double>{300.15, 305.15}));
        EXPECT_TRUE(inlet->varied);
        EXPECT_EQ(w.study().GetCaseCount(), 2);
        EXPECT_FALSE(w.form.IsEnabled(kAirInletTemperatureEdit)) << "the air inlet stays varied";
        EXPECT_FALSE(w.form.IsEnabled(kFirstEdit)) << "the refrigerant inlet stays varied";
        EXPECT_TRUE(w.form.IsChecked(kStandAloneParametricBox));
        EXPECT_TRUE(w.host.modified);
    }
}

// The finned length varied over three cases, and the study's own exchanger
// loaded from its file (saved before the series, or with it): the new
// exchanger takes the series, so nothing is asked and the three cases stay.
TEST(StandAloneCorvexLogicTest, LoadingTheSameExchangerKeepsItsVariedValues) {
    for (const bool fileHasTheSeries : {false, true}) {
        SCOPED_TRACE(fileHasTheSeries);
        StandAloneWindow w;
        w.Click(kStandAloneParametricBox);
        components::CHeatExchanger& exchanger = *w.study().GetExchanger();
        exchanger.SetName("Roof unit");
        const fs::path file = fs::current_path() / "same.exc";
        framework::CRealVariable* length = exchanger.FindRealVariable("CorvexFinnedLength");
        const std::vector<double> series = {0.5, 0.6, 0.7};
        const auto vary = [&] {
            w.study().SetCaseCount(3);
            length->varied = true;
            length->caseValues = series;
        };
        if (fileHasTheSeries)
            vary();
        ASSERT_EQ(framework::testing::SaveFileOf(exchanger, file.string()), 0);
        vary();
        w.logic.ApplyParametricLocks();
        w.host.openAnswer = file.string();
        w.logic.OnLoadExchanger();
        EXPECT_TRUE(w.presenter.boxes.empty());
        EXPECT_TRUE(length->varied);
        EXPECT_EQ(length->caseValues, series);
        EXPECT_EQ(w.study().GetCaseCount(), 3);
    }
}

// The close question comes exactly when the box or a command left the stored
// study different, whatever the dialog's answer. Each row from a new window
// arranged first (with nothing marked then).
TEST(StandAloneCorvexLogicTest, MarkedExactlyWhenTheStoredStudyChanged) {
    const fs::path file = fs::current_path() / "marked.exc";
    SaveRoofUnit(file);
    const std::string own = (fs::current_path() / "own.exc").string();
    const auto define = [](int result, double change) {
        return [result, change](StandAloneWindow& w) {
            w.host.define = [result, change](components::CHeatExchanger& exchanger) {
                exchanger.FindRealVariable("SecFluidInletTemperature")->value += change;
                return result;
            };
            w.logic.OnDefineExchanger();
            EXPECT_EQ(w.host.hints.size(), 1u) << "the dialog ran";
        };
    };
    const auto parametricStudies = [](std::function<void(CParametricStudy&)> edit) {
        return [edit](StandAloneWindow& w) {
            w.host.editParametric = edit;
            w.logic.execute(appcore::cmd::kParametricStudies);
            EXPECT_EQ(w.host.parametricRuns, 1);
        };
    };
    // A stored evaporator whose condenser inlet temperature is varied: the
    // box asks to drop it.
    const auto inactiveVaried = [](StandAloneWindow& w) {
        w.Click(kEvaporatorModeOption);
        w.logic.StoreOptions();
        w.study().FindRealVariable("CondInletTemp")->varied = true;
    };
    const auto dropQuestion = [](int answer) {
        return [answer](StandAloneWindow& w) {
            w.presenter.answer = answer;
            w.Click(kStandAloneParametricBox);
            EXPECT_EQ(w.presenter.boxes.size(), 1u) << "the drop question";
        };
    };
    // A parametric study whose air inlet is varied over two cases.
    const auto variedAirInlet = [](StandAloneWindow& w) {
        w.Click(kStandAloneParametricBox);
        w.study().SetCaseCount(2);
        framework::CRealVariable* air = w.study().GetExchanger()->FindRealVariable("SecFluidInletTemperature");
        air->varied = true;
        air->caseValues = {300.15, 305.15};
    };
    // A parametric study whose face velocity, which the exchanger file does
    // not use (it gives the flow rate), is varied over two cases.
    const auto variedFaceVelocity = [](StandAloneWindow& w) {
        w.Click(kFaceVelocityOption);
        w.Click(kStandAloneParametricBox);
        w.study().SetCaseCount(2);
        framework::CRealVariable* velocity = w.study().GetExchanger()->FindRealVariable("SecFluidInletVelocity");
        velocity->varied = true;
        velocity->caseValues = {2.0, 2.5};
    };
    const auto load = [&file](const char* answer, int question) {
        return [&file, answer, question](StandAloneWindow& w) {
            w.host.openAnswer = answer == nullptr ? file.string() : answer;
            w.presenter.answer = question;
            w.logic.OnLoadExchanger();
        };
    };
    struct Row {
        const char* name;
        std::function<void(StandAloneWindow&)> arrange;
        std::function<void(StandAloneWindow&)> act;
        bool marked;
    };
    const Row rows[] = {
        {"Define cancelled", {}, define(2, 0.0), false},
        {"Define accepted without a change", {}, define(1, 0.0), false},
        {"Define accepted with the air inlet changed", {}, define(1, 1.0), true},
        {"the box checked without a question",
         {},
         [](StandAloneWindow& w) { w.Click(kStandAloneParametricBox); },
         true},
        {"No to the drop question", inactiveVaried, dropQuestion(framework::kIdNo), false},
        {"Yes to the drop question", inactiveVaried, dropQuestion(framework::kIdYes), true},
        {"the box cleared", [](StandAloneWindow& w) { w.Click(kStandAloneParametricBox); },
         [](StandAloneWindow& w) { w.Click(kStandAloneParametricBox); }, true},
        {"Parametric Studies closed without a change", variedAirInlet, parametricStudies({}), false},
        {"Parametric Studies varying the refrigerant inlet", variedAirInlet,
         parametricStudies([](CParametricStudy& record) {
             framework::CRealVariable* inlet = record.owner->FindRealVariable("CondInletTemp");
             inlet->varied = true;
             inlet->caseValues = {340.15, 345.15};
         }),
         true},
        {"Load Heat Exchanger cancelled", {}, load("", 0), false},
        {"Load Heat Exchanger, No to the drop question", variedFaceVelocity, load(nullptr, framework::kIdNo),
         false},
        {"Load Heat Exchanger that takes the varied air inlet", variedAirInlet, load(nullptr, 0), true},
        {"Load Heat Exchanger", {}, load(nullptr, 0), true},
        {"Load Heat Exchanger of the study's own exchanger, unchanged",
         [&own](StandAloneWindow& w) {
             ASSERT_EQ(framework::testing::SaveFileOf(*w.study().GetExchanger(), own), 0);
         },
         load(own.c_str(), 0), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StandAloneWindow w;
        if (row.arrange)
            row.arrange(w);
        w.host.modified = false;
        w.presenter.boxes.clear();
        row.act(w);
        EXPECT_EQ(w.host.modified, row.marked);
    }
    appcore::LastFileFolder().clear();
}

// An exchanger file as the program writes it from a parametric working
// cycle: the cycle's micro-channel condenser, its air inlet varied over three
// cases in the cycle's Parametric Studies, saved with Save Heat Exchanger.
void SaveParametricCycleCondenser(const fs::path& path) {
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    cycle::CRealCycle cycle;
    components::CHeatExchanger roof("Roof unit");
    roof.FindStringVariable("ExchangerType")->value = "Corvex";
    cycle.GetExchangers()->AddCopy(roof);
    components::CHeatExchanger evaporator("E1");
    evaporator.FindIntegerVariable("Type")->value = 1;
    cycle.GetExchangers()->AddCopy(evaporator);
    cycle.GetCompressors()->AddCopy(components::CCompressor("K1"));
    cycle.SetCurrentCondenser("Roof unit");
    cycle.SetCurrentEvaporator("E1");
    cycle.SetCurrentCompressor("K1");
    components::CHeatExchanger* condenser = cycle.GetExchangers()->Find("Roof unit");

    CParametricStudy record;
    record.SetWorkingCycle(cycle.GetCompressors()->Find("K1"), condenser, cycle.GetExchangers()->Find("E1"), cycle);
    testing::MemoryGrid grid;
    ParametricStudyEditor editor(record, grid, fluids::testing::StagedSiUnits(),
                                 fluids::testing::StagedRefrigerants(),
                                 [](std::vector<std::string>&) { return false; });
    editor.Initialise();
    const framework::CVariable* air = condenser->FindRealVariable("SecFluidInletTemperature");
    for (std::size_t group = 0; group < record.groups.size(); ++group) {
        const auto& candidates = record.groups[group].variables;
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (candidates[i].variable == air) {
                editor.ChooseGroup(static_cast<int>(group));
                editor.SetItemSelected(static_cast<int>(i), true);
            }
    }
    ASSERT_EQ(editor.ParameterCount(), 1);
    editor.AddCase();
    editor.AddCase();
    for (int col = 2; col < 5; ++col)
        grid.SetTextMatrix(1, col, std::to_string(25 + 5 * col));  // 35, 40, 45 °C
    ASSERT_TRUE(editor.Accept());
    cycle.PropagateCondenserParametrics();

    StandAloneHost files;
    files.saveAnswer = path.string();
    appcore::SaveComponentFile(
        *condenser, [] { return true; }, files, appcore::ExchangerFileType());
    EXPECT_TRUE(presenter.boxes.empty());
}

// That file loaded into a stand-alone study of two cases: the file's series
// is named in the drop question and dropped, the exchanger takes the study's
// two cases, and the study saved then opens again equal.
TEST(StandAloneCorvexLogicTest, ExchangerOfAParametricWorkingCycleTakesTheStudysCases) {
    const fs::path exchangerFile = fs::current_path() / "cycle_condenser.exc";
    SaveParametricCycleCondenser(exchangerFile);
    {
        components::CHeatExchanger saved("");
        ASSERT_EQ(saved.LoadFromFile(exchangerFile.string()), 0);
        const framework::CRealVariable* air = saved.FindRealVariable("SecFluidInletTemperature");
        ASSERT_TRUE(air->varied);
        ASSERT_EQ(air->caseValues.size(), 3u) << "the cycle's three cases";
    }

    StandAloneWindow w;
    w.Click(kStandAloneParametricBox);
    w.study().SetCaseCount(2);
    framework::CRealVariable* inlet = w.study().FindRealVariable("CondInletTemp");
    inlet->varied = true;
    inlet->caseValues = {340.15, 345.15};
    w.presenter.answer = framework::kIdYes;
    w.host.openAnswer = exchangerFile.string();
    w.logic.OnLoadExchanger();

    const components::CHeatExchanger& exchanger = *w.study().GetExchanger();
    const framework::CRealVariable* air = exchanger.FindRealVariable("SecFluidInletTemperature");
    ASSERT_EQ(w.presenter.boxes.size(), 1u) << "the drop question";
    EXPECT_NE(w.presenter.boxes[0].text.find("- " + air->GetLabel() + "\n"), std::string::npos);
    EXPECT_EQ(exchanger.GetName(), "Roof unit");
    for (const framework::VariableEntry& entry : exchanger.GetIndex()) {
        SCOPED_TRACE(entry.variable->key);
        EXPECT_FALSE(entry.variable->varied);
        if (entry.variable->parametric) {
            EXPECT_EQ(framework::CaseValueCount(entry), 2);
        }
    }
    EXPECT_EQ(air->caseValues, std::vector<double>(2, air->value));
    EXPECT_TRUE(inlet->varied);
    EXPECT_EQ(inlet->caseValues, (std::vector<double>{340.15, 345.15}));
    EXPECT_EQ(w.study().GetCaseCount(), 2);
    EXPECT_TRUE(w.form.IsEnabled(kAirInletTemperatureEdit));

    const fs::path studyFile = fs::current_path() / "loaded.shf";
    w.host.saveAnswer = studyFile.string();
    ASSERT_TRUE(w.logic.Save());
    StandAloneWindow reopened;
    reopened.host.openAnswer = studyFile.string();
    reopened.logic.execute(appcore::cmd::kOpen);
    EXPECT_TRUE(reopened.presenter.boxes.empty());
    EXPECT_EQ(StoredBytes(reopened.study()), StoredBytes(w.study()));
    appcore::LastFileFolder().clear();
}

// Parametric Studies opens on what the window shows: a value typed and the
// refrigerant chosen reach the study before the dialog.
TEST(StandAloneCorvexLogicTest, ParametricStudiesStartFromTheWindowsValues) {
    StandAloneWindow w;
    w.Click(kStandAloneParametricBox);
    w.form.TypeForgettingShown(kAirInletTemperatureEdit, "31");
    w.form.TypeForgettingShown(kFirstEdit, "72");
    w.form.Select(kStandAloneRefrigerantList, 2);
    ASSERT_EQ(w.form.Text(kStandAloneRefrigerantList), "R410A");
    double air = 0.0, inlet = 0.0;
    std::string refrigerant;
    w.host.editParametric = [&](CParametricStudy&) {
        air = w.study().GetExchanger()->FindRealVariable("SecFluidInletTemperature")->value;
        inlet = w.study().FindRealVariable("CondInletTemp")->value;
        refrigerant = w.study().FindStringVariable("Refrigerant")->value;
    };
    w.logic.execute(appcore::cmd::kParametricStudies);
    EXPECT_NEAR(air, 304.15, 1e-9);  // 31 °C
    EXPECT_NEAR(inlet, 345.15, 1e-9);
    EXPECT_EQ(refrigerant, "R410A");
}

}  // namespace
}  // namespace studies
