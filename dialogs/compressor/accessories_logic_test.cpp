// The accessories dialog's logic over the in-memory form and a real working
// cycle made in the system under test (its standard sizes carry that
// system's names), an empty refrigerant database (the refrigerant lists are
// the catalogue area's, tested with it) and the configuration's switches
// set per test: the pipes section's radios and locks, the enabling rules of
// the exchanger and valve, the rating conditions, the suction-inlet
// diameter, and what Ok checks and stores.
#include "dialogs/compressor/accessories_logic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "auxiliary/shared/unit_kinds.h"
#include "components/component_test_support.h"
#include "components/four_way_valve.h"
#include "components/liquid_suction_exchanger.h"
#include "components/pipe.h"
#include "components/rating_conditions.h"
#include "cycle/real_cycle.h"
#include "dialogs/compressor/accessories_form.h"
#include "dialogs/compressor/catalogue_point.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "fluids/refrigerant_database.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"
#include "platform/c_numbers.h"

namespace compressor {
namespace {

using namespace compressor::accessories_form;

using testing::kImperial;
using testing::kInternational;
using testing::Record;
using testing::StagedUnits;

struct FakeAccessoriesDialogs : AccessoriesDialogs {
    int Pipes(components::CPipe& suction, components::CPipe&, components::CPipe&, bool parametric,
              const std::vector<framework::DiameterEntry>& sizes) override {
        suction.FindRealVariable("Length")->value = 7.0;
        parametrics.push_back(parametric);
        sizeCounts.push_back(sizes.size());
        return forms::kIdOk;
    }
    std::vector<bool> parametrics;
    std::vector<std::size_t> sizeCounts;
};

framework::CConfiguration Switches(int showPipes, int showRecuperator) {
    framework::CConfiguration configuration;
    configuration.SHOWPIPES = showPipes;
    configuration.SHOWRECUPERATOR = showRecuperator;
    return configuration;
}

struct Accessories {
    explicit Accessories(int system = kInternational, int showPipes = 1, int showRecuperator = 1)
        : configuration(Switches(showPipes, showRecuperator)),
          context({.unitSystems = const_cast<framework::CUnitSystems*>(&StagedUnits(system)),
                   .configuration = &configuration,
                   .presenter = &presenter}) {}
    void Open(int parametric = 0) { logic.OnInitDialog(*cycle, parametric); }
    int& Int(const char* key) { return cycle->FindIntegerVariable(key)->value; }
    framework::CComponent& Exchanger() { return *cycle->GetLiquidSuction(); }
    framework::CComponent& Valve() { return *cycle->GetFourWayValve(); }
    // Clicks a box as the widget would.
    void Click(int box) { form.Choose({box, form.IsChecked(box) ? 0 : 1}); }

    framework::testing::RecordingPresenter presenter{false};
    framework::CConfiguration configuration;
    framework::ScopedContext context;
    fluids::CRefrigerantDatabase refrigerants;
    std::unique_ptr<cycle::CRealCycle> cycle = std::make_unique<cycle::CRealCycle>();
    forms::testing::MemoryFormWindow form{kAccessoriesForm};
    FakeAccessoriesDialogs dialogs;
    AccesoriesDefLogic logic{form, refrigerants, dialogs};
};

const std::vector<int> kPipesControls = {
    kPipesSimplifiedOption,    kPipesDetailedOption,        kDefinePipesButton,         kFixedTemperatureOption,
    kFixedTemperatureEdit,     kAdditionalSubcoolingOption, kAdditionalSubcoolingEdit,  kFromCondenserText,
    kSuctionTemperatureOption, kSuctionTemperatureEdit,     kAdditionalSuperheatOption, kAdditionalSuperheatEdit,
    kFromEvaporatorText};

std::vector<int> CheckedAccessories(const forms::testing::MemoryFormWindow& form, const std::vector<int>& ids) {
    std::vector<int> checked;
    for (const int id : ids)
        if (form.IsChecked(id))
            checked.push_back(id);
    return checked;
}

TEST(AccessoriesLogicTest, TheStoredChoicesOpenThePipesSection) {
    struct Row {
        int usePipes, valveInlet, compressorInlet, showPipes;
        std::vector<int> checked;
        std::vector<int> enabled;
    };
    const Row rows[] = {
        {0,
         0,
         1,
         1,
         {kPipesSimplifiedOption, kFixedTemperatureOption, kAdditionalSuperheatOption},
         {kPipesSimplifiedOption, kPipesDetailedOption, kFixedTemperatureOption, kFixedTemperatureEdit,
          kAdditionalSubcoolingOption, kFromCondenserText, kSuctionTemperatureOption, kAdditionalSuperheatOption,
          kAdditionalSuperheatEdit, kFromEvaporatorText}},
        // Detailed: the inlet choices stored stay checked, all disabled.
        {1,
         1,
         0,
         1,
         {kPipesDetailedOption, kAdditionalSubcoolingOption, kSuctionTemperatureOption},
         {kPipesSimplifiedOption, kPipesDetailedOption, kDefinePipesButton}},
        // Without the detailed pipes in the configuration its radio opens
        // checked but disabled; its handler still frees "Define".
        {1,
         0,
         0,
         0,
         {kPipesDetailedOption, kFixedTemperatureOption, kSuctionTemperatureOption},
         {kPipesSimplifiedOption, kDefinePipesButton}},
        // A choice that no radio has leaves its radios as they are.
        {2, 2, 2, 1, {}, kPipesControls},
        {0,
         5,
         1,
         0,
         {kPipesSimplifiedOption, kAdditionalSuperheatOption},
         {kPipesSimplifiedOption, kFixedTemperatureOption, kFixedTemperatureEdit, kAdditionalSubcoolingOption,
          kAdditionalSubcoolingEdit, kFromCondenserText, kSuctionTemperatureOption, kAdditionalSuperheatOption,
          kAdditionalSuperheatEdit, kFromEvaporatorText}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << row.usePipes << row.valveInlet << row.compressorInlet << row.showPipes);
        Accessories accessories(kInternational, row.showPipes);
        accessories.Int("AccUsePipes") = row.usePipes;
        accessories.Int("AccExpValv") = row.valveInlet;
        accessories.Int("AccCompInlet") = row.compressorInlet;
        accessories.Open();
        EXPECT_EQ(CheckedAccessories(accessories.form, kPipesControls), row.checked);
        EXPECT_EQ(accessories.form.EnabledOf(kPipesControls), row.enabled);
    }
}

TEST(AccessoriesLogicTest, SwitchingBackToSimplifiedShowsTheStoredInletChoices) {
    Accessories accessories(kInternational, 0);
    accessories.Int("AccExpValv") = 1;
    accessories.Int("AccCompInlet") = 0;
    accessories.Open();
    accessories.form.Choose({kFixedTemperatureOption});
    accessories.form.Choose({kAdditionalSuperheatOption});
    accessories.form.Choose({kPipesDetailedOption});
    accessories.form.Choose({kPipesSimplifiedOption});
    EXPECT_EQ(CheckedAccessories(accessories.form, kPipesControls),
              (std::vector<int>{kPipesSimplifiedOption, kAdditionalSubcoolingOption, kSuctionTemperatureOption}));
    EXPECT_EQ(accessories.form.EnabledOf({kFixedTemperatureEdit, kAdditionalSubcoolingEdit, kSuctionTemperatureEdit,
                                          kAdditionalSuperheatEdit, kDefinePipesButton, kPipesDetailedOption}),
              (std::vector<int>{kAdditionalSubcoolingEdit, kSuctionTemperatureEdit}));
}

TEST(AccessoriesLogicTest, VariedVariablesLockThePipesChoiceOnlyWithAParametricFlagOfOne) {
    struct Row {
        int parametric;
        const char* pipeKey;   // varied in the suction pipe (null: none)
        const char* inletKey;  // varied in the cycle (null: none)
        std::vector<int> checked;
        std::vector<int> enabled;
    };
    const std::vector<int> free = {
        kPipesSimplifiedOption,      kPipesDetailedOption, kFixedTemperatureOption,   kFixedTemperatureEdit,
        kAdditionalSubcoolingOption, kFromCondenserText,   kSuctionTemperatureOption, kSuctionTemperatureEdit,
        kAdditionalSuperheatOption,  kFromEvaporatorText};
    const Row rows[] = {
        {1,
         "Length",
         nullptr,
         {kPipesDetailedOption, kFixedTemperatureOption, kSuctionTemperatureOption},
         {kPipesDetailedOption, kDefinePipesButton}},
        // An insulation thickness without insulation is not in use.
        {1,
         "InsulationThickness",
         nullptr,
         {kPipesSimplifiedOption, kFixedTemperatureOption, kSuctionTemperatureOption},
         free},
        // The inlet wins over the pipes.
        {1,
         "Length",
         "AccExpValvInletAddSc",
         {kPipesSimplifiedOption, kFixedTemperatureOption, kSuctionTemperatureOption},
         {}},
        {1,
         nullptr,
         "AccCompressorInletSuctionTemperature",
         {kPipesSimplifiedOption, kFixedTemperatureOption, kSuctionTemperatureOption},
         {kFixedTemperatureOption, kFixedTemperatureEdit, kAdditionalSubcoolingOption, kFromCondenserText}},
        {1,
         nullptr,
         "AccExpValvInletFixedTemp",
         {kPipesSimplifiedOption, kFixedTemperatureOption, kSuctionTemperatureOption},
         {kSuctionTemperatureOption, kSuctionTemperatureEdit, kAdditionalSuperheatOption, kFromEvaporatorText}},
        {0,
         "Length",
         "AccExpValvInletFixedTemp",
         {kPipesSimplifiedOption, kFixedTemperatureOption, kSuctionTemperatureOption},
         free},
        {2,
         "Length",
         "AccExpValvInletFixedTemp",
         {kPipesSimplifiedOption, kFixedTemperatureOption, kSuctionTemperatureOption},
         free},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.parametric << " " << (row.pipeKey ? row.pipeKey : "-") << " "
                                          << (row.inletKey ? row.inletKey : "-"));
        Accessories accessories;
        accessories.Int("AccExpValv") = 0;
        accessories.Int("AccCompInlet") = 0;
        if (row.pipeKey != nullptr)
            accessories.cycle->GetSuctionPipe()->FindRealVariable(row.pipeKey)->varied = true;
        if (row.inletKey != nullptr)
            accessories.cycle->FindRealVariable(row.inletKey)->varied = true;
        accessories.Open(row.parametric);
        EXPECT_EQ(CheckedAccessories(accessories.form, kPipesControls), row.checked);
        EXPECT_EQ(accessories.form.EnabledOf(kPipesControls), row.enabled);
    }
}

const std::vector<int> kLowerInputs = {
    kLsSimplifiedOption,  kConstantExtraScEdit,  kGivenUaOption,         kUaEdit,
    kLsDetailedOption,    kLsRefrigerantList,    kLsConditionsList,      kLsEvaporationEdit,
    kLsSubcoolingEdit,    kLsSuperheatEdit,      kLsCondensationEdit,    kLsCapacityEdit,
    kLiquidVolumeCheck,   kLiquidVolumeEdit,     kValveSimplifiedOption, kConstantShEdit,
    kValveDetailedOption, kApNominalEdit,        kLeakageCheck,          kLeakageEdit,
    kNominalShCheck,      kNominalShEdit,        kValveCapacityEdit,     kSuctionInletDiameterList,
    kValveConditionsList, kValveRefrigerantList, kValveEvaporationEdit,  kValveSubcoolingEdit,
    kValveSuperheatEdit,  kValveCondensationEdit};

TEST(AccessoriesLogicTest, TheSectionsEnableWhatTheirChoicesUse) {
    struct Row {
        const char* name;
        bool exchanger;
        int exchangerOption;  // the radio checked
        bool liquidVolume;
        int exchangerCondition;  // 0 "User Defined"
        bool valve;
        int valveOption;
        bool leakage, nominal;
        int valveCondition;
        std::vector<int> enabled;
    };
    const Row rows[] = {
        {"both off", false, kLsDetailedOption, true, 0, false, kValveDetailedOption, true, true, 0, {}},
        {"exchanger simplified, a named condition",
         true,
         kLsSimplifiedOption,
         true,
         1,
         false,
         kValveSimplifiedOption,
         false,
         false,
         1,
         {kLsSimplifiedOption, kConstantExtraScEdit, kGivenUaOption, kLsDetailedOption}},
        // The rating edits follow "User Defined" whatever the calculation.
        {"exchanger given UA, user defined",
         true,
         kGivenUaOption,
         true,
         0,
         false,
         kValveSimplifiedOption,
         false,
         false,
         1,
         {kLsSimplifiedOption, kGivenUaOption, kUaEdit, kLsDetailedOption, kLsEvaporationEdit, kLsSubcoolingEdit,
          kLsSuperheatEdit, kLsCondensationEdit}},
        {"exchanger detailed with a liquid volume",
         true,
         kLsDetailedOption,
         true,
         2,
         false,
         kValveSimplifiedOption,
         false,
         false,
         1,
         {kLsSimplifiedOption, kGivenUaOption, kLsDetailedOption, kLsRefrigerantList, kLsConditionsList,
          kLsCapacityEdit, kLiquidVolumeCheck, kLiquidVolumeEdit}},
        {"valve simplified, user defined",
         false,
         kLsSimplifiedOption,
         false,
         1,
         true,
         kValveSimplifiedOption,
         true,
         true,
         0,
         {kValveSimplifiedOption, kConstantShEdit, kValveDetailedOption, kValveEvaporationEdit,
          kValveSubcoolingEdit, kValveSuperheatEdit, kValveCondensationEdit}},
        {"valve detailed, leakage only",
         false,
         kLsSimplifiedOption,
         false,
         1,
         true,
         kValveDetailedOption,
         true,
         false,
         3,
         {kValveSimplifiedOption, kValveDetailedOption, kApNominalEdit, kLeakageCheck, kLeakageEdit,
          kNominalShCheck, kValveCapacityEdit, kSuctionInletDiameterList, kValveConditionsList,
          kValveRefrigerantList}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Accessories accessories;
        accessories.Open();
        forms::testing::MemoryFormWindow& form = accessories.form;
        for (const int option : {kLsSimplifiedOption, kGivenUaOption, kLsDetailedOption})
            form.SetChecked(option, option == row.exchangerOption);
        for (const int option : {kValveSimplifiedOption, kValveDetailedOption})
            form.SetChecked(option, option == row.valveOption);
        form.SetChecked(kLiquidSuctionCheck, row.exchanger);
        form.SetChecked(kLiquidVolumeCheck, row.liquidVolume);
        form.SetChecked(kValveCheck, row.valve);
        form.SetChecked(kLeakageCheck, row.leakage);
        form.SetChecked(kNominalShCheck, row.nominal);
        form.Select(kLsConditionsList, row.exchangerCondition);
        form.Select(kValveConditionsList, row.valveCondition);
        form.ApplyOptions();
        EXPECT_EQ(form.EnabledOf(kLowerInputs), row.enabled);
        EXPECT_TRUE(form.IsEnabled(kLiquidSuctionCheck) && form.IsEnabled(kValveCheck));
    }
}

TEST(AccessoriesLogicTest, TheConditionsListShowsUserDefinedFirst) {
    Accessories accessories;
    accessories.Exchanger().FindStringVariable("Condition")->value = "asercom m";
    accessories.Valve().FindStringVariable("Condition")->value = "Unknown";
    accessories.Open();
    EXPECT_EQ(accessories.form.Entries(kValveConditionsList),
              (std::vector<std::string>{"User Defined", "ARI HT", "ARI LT", "ARI MT", "ASERCOM HT", "ASERCOM LT",
                                        "ASERCOM MT"}));
    EXPECT_EQ(accessories.form.Text(kLsConditionsList), "ASERCOM MT");
    EXPECT_EQ(accessories.form.ListIndex(kValveConditionsList), -1);
}

// A named condition shows its own values in the rating edits, from the
// opening on: Ok stores its name alone. "User Defined" shows the stored
// values again, or what was typed under it before a condition was looked
// at, and Ok stores those.
TEST(AccessoriesLogicTest, ANamedConditionShowsItsValuesAndUserDefinedWhatWasTyped) {
    for (const int system : {kInternational, kImperial}) {
        SCOPED_TRACE(system);
        Accessories accessories(system);
        framework::CComponent& exchanger = accessories.Exchanger();
        accessories.Int("AccUseLiquidSuct") = 1;
        exchanger.FindIntegerVariable("SelectedOption")->value = 2;
        exchanger.FindStringVariable("Condition")->value = "ARI HT";
        exchanger.FindRealVariable("EvapTemp")->value = 250.0;
        accessories.Open();
        std::unique_ptr<components::CRatingConditionsList> built;
        ASSERT_EQ(components::BuildRatingConditionsList(built), 0);
        const framework::CUnitSystems& units = framework::CurrentUnitSystems();
        const auto high = ConditionPresets(*built, "ARI HT", units);
        const auto low = ConditionPresets(*built, "ARI LT", units);
        ASSERT_TRUE(high.has_value() && low.has_value());
        EXPECT_EQ(accessories.form.Text(kLsEvaporationEdit), (*high)[0].text);
        EXPECT_FALSE(accessories.form.IsEnabled(kLsEvaporationEdit));

        accessories.form.Choose({kLsConditionsList, 2});
        EXPECT_EQ(accessories.form.Text(kLsEvaporationEdit), (*low)[0].text);
        EXPECT_EQ(accessories.form.Text(kLsCondensationEdit), (*low)[1].text);
        EXPECT_EQ(accessories.form.Text(kLsSubcoolingEdit), (*low)[2].text);
        EXPECT_EQ(accessories.form.Text(kLsSuperheatEdit), (*low)[3].text);
        ASSERT_TRUE(accessories.logic.OnOk());
        EXPECT_EQ(exchanger.FindStringVariable("Condition")->value, "ARI LT");
        EXPECT_EQ(exchanger.FindRealVariable("EvapTemp")->value, 250.0);

        accessories.form.Choose({kLsConditionsList, 0});
        EXPECT_TRUE(accessories.form.IsEnabled(kLsEvaporationEdit));
        const std::string stored = accessories.form.Text(kLsEvaporationEdit);
        EXPECT_EQ(stored, exchanger.FindRealVariable("EvapTemp")
                              ->FormatValue(units.ToDisplay(250.0, auxiliary::kUnitTemperature), units));
        accessories.form.TypeKeepingShown(kLsEvaporationEdit, "-3");
        accessories.form.Choose({kLsConditionsList, 4});
        accessories.form.Choose({kLsConditionsList, 0});
        EXPECT_EQ(accessories.form.Text(kLsEvaporationEdit), "-3");
        ASSERT_TRUE(accessories.logic.OnOk());
        EXPECT_EQ(exchanger.FindStringVariable("Condition")->value, "User Defined");
        EXPECT_DOUBLE_EQ(exchanger.FindRealVariable("EvapTemp")->GetDisplayValue(units), -3.0);
    }
}

// "User Defined" with the simplified calculation: the rating edits are
// checked and stored although the list is disabled, which keeps its name.
TEST(AccessoriesLogicTest, UserDefinedRatingEditsCountWhateverTheCalculation) {
    Accessories accessories;
    framework::CComponent& valve = accessories.Valve();
    accessories.Int("AccUse4waysvale") = 1;
    valve.FindStringVariable("Condition")->value = "User Defined";
    valve.FindStringVariable("Refrigerant")->value = "R22";
    accessories.Open();
    EXPECT_FALSE(accessories.form.IsEnabled(kValveConditionsList));
    accessories.form.TypeForgettingShown(kValveSubcoolingEdit, "4");
    accessories.form.TypeForgettingShown(kValveCondensationEdit, "-500");
    EXPECT_FALSE(accessories.logic.OnOk());
    EXPECT_EQ(accessories.form.focused, kValveCondensationEdit);
    accessories.form.TypeForgettingShown(kValveCondensationEdit, "45");
    ASSERT_TRUE(accessories.logic.OnOk());
    EXPECT_DOUBLE_EQ(valve.FindRealVariable("SubCooling")->value, 4.0);
    EXPECT_DOUBLE_EQ(valve.FindRealVariable("CondTemp")->value, 318.15);
    EXPECT_EQ(valve.FindStringVariable("Refrigerant")->value, "R22");
}

// What was typed in a section ticked off stays typed: Ok stores it with the
// flags.
TEST(AccessoriesLogicTest, AnUntickedSectionStillStoresItsFlagsOptionAndWhatWasTyped) {
    Accessories accessories;
    framework::CComponent& exchanger = accessories.Exchanger();
    accessories.Int("AccUseLiquidSuct") = 1;
    exchanger.FindIntegerVariable("SelectedOption")->value = 0;
    exchanger.FindIntegerVariable("LiquidVolume")->value = 0;
    accessories.Open();
    accessories.form.Choose({kGivenUaOption});
    accessories.Click(kLiquidVolumeCheck);
    accessories.form.TypeKeepingShown(kUaEdit, "123");
    accessories.Click(kLiquidSuctionCheck);
    EXPECT_EQ(accessories.form.EnabledOf(kLowerInputs), std::vector<int>{});
    const double volume = exchanger.FindRealVariable("LiquidVolume")->value;
    ASSERT_TRUE(accessories.logic.OnOk());
    EXPECT_EQ(accessories.Int("AccUseLiquidSuct"), 0);
    EXPECT_EQ(exchanger.FindIntegerVariable("SelectedOption")->value, 1);
    EXPECT_EQ(exchanger.FindIntegerVariable("LiquidVolume")->value, 1);
    EXPECT_DOUBLE_EQ(exchanger.FindRealVariable("UA")->value, 123.0);
    EXPECT_EQ(exchanger.FindRealVariable("LiquidVolume")->value, volume) << "untouched";
}

// An inlet value typed and then disabled by its pair's radio, and by the
// detailed pipes, is judged at Ok by its own limits: refused with its
// message, its choices made again, the focus on it, nothing stored.
TEST(AccessoriesLogicTest, AnInletValueTypedThenSwitchedAwayIsJudgedAtOk) {
    Accessories accessories;
    accessories.Int("AccExpValv") = 1;
    accessories.Int("AccCompInlet") = 1;
    accessories.Open();
    accessories.form.Choose({kFixedTemperatureOption});
    accessories.form.TypeKeepingShown(kFixedTemperatureEdit, "-500");
    accessories.form.Choose({kAdditionalSubcoolingOption});
    accessories.form.Choose({kSuctionTemperatureOption});
    accessories.form.TypeKeepingShown(kSuctionTemperatureEdit, "900");
    accessories.form.Choose({kAdditionalSuperheatOption});
    accessories.form.Choose({kPipesDetailedOption});
    const std::string before = Record(*accessories.cycle);

    const struct {
        int edit;
        int option;
        const char* message;
        const char* valid;
    } refusals[] = {
        {kFixedTemperatureEdit, kFixedTemperatureOption,
         "Fixed Temperature must be greater than -96.35 \xB0"
         "C.",
         "30"},
        {kSuctionTemperatureEdit, kSuctionTemperatureOption,
         "Suction Temperature must be lower than 104.35 \xB0"
         "C.",
         "10"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.message);
        ASSERT_FALSE(accessories.logic.OnOk());
        ASSERT_FALSE(accessories.presenter.boxes.empty());
        EXPECT_EQ(accessories.presenter.boxes.back().text, refusal.message);
        EXPECT_EQ(accessories.form.focused, refusal.edit);
        EXPECT_TRUE(accessories.form.IsChecked(kPipesSimplifiedOption));
        EXPECT_TRUE(accessories.form.IsChecked(refusal.option));
        EXPECT_TRUE(accessories.form.IsEnabled(refusal.edit));
        EXPECT_EQ(Record(*accessories.cycle), before) << "nothing stored";
        accessories.form.TypeKeepingShown(refusal.edit, refusal.valid);
    }
    ASSERT_TRUE(accessories.logic.OnOk());
    EXPECT_DOUBLE_EQ(accessories.cycle->FindRealVariable("AccExpValvInletFixedTemp")->value, 303.15);
    EXPECT_DOUBLE_EQ(accessories.cycle->FindRealVariable("AccCompressorInletSuctionTemperature")->value, 283.15);
    EXPECT_EQ(accessories.Int("AccUsePipes"), 0);
    EXPECT_EQ(accessories.Int("AccExpValv"), 0);
    EXPECT_EQ(accessories.Int("AccCompInlet"), 0);
}

// Cancel after switches, typed values and the pipes dialog's Ok: the cycle,
// its pipes, exchanger and valve as the dialog found them.
TEST(AccessoriesLogicTest, CancelLeavesTheCycleAsTheDialogFoundIt) {
    Accessories accessories;
    accessories.Int("AccUsePipes") = 1;
    accessories.Int("AccUseLiquidSuct") = 1;
    const std::string before = Record(*accessories.cycle);
    accessories.Open();
    accessories.logic.OnDefinePipes();
    ASSERT_EQ(accessories.cycle->GetSuctionPipe()->FindRealVariable("Length")->value, 7.0);
    accessories.form.Choose({kGivenUaOption});
    accessories.form.TypeKeepingShown(kUaEdit, "50");
    accessories.Click(kValveCheck);
    accessories.form.Cancel();
    EXPECT_EQ(Record(*accessories.cycle), before);
}

// 4.75 mm (3/16"); 5 mm is no size: 5.00000 mm, 0.19685 in.
TEST(AccessoriesLogicTest, TheSuctionInletDiameterShowsItsSizeOrItsNumber) {
    const struct {
        int system;
        double stored;
        int index;
        const char* text;
    } rows[] = {{kInternational, 0.00475, 1, "4.75 (3/16'')"},
                {kImperial, 0.00475, 1, "(3/16'')"},
                {kInternational, 0.005, -1, "5.00000"},
                {kImperial, 0.005, -1, "0.19685"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.system << " " << row.stored);
        Accessories accessories(row.system);
        accessories.Valve().FindRealVariable("SucInDiameter")->value = row.stored;
        accessories.Open();
        EXPECT_EQ(accessories.form.ListIndex(kSuctionInletDiameterList), row.index);
        EXPECT_EQ(accessories.form.Text(kSuctionInletDiameterList), row.text);
        ASSERT_TRUE(accessories.logic.OnOk());
        // A typed number is stored as shown: five decimals of an inch are
        // within 1.3e-7 m.
        EXPECT_NEAR(accessories.Valve().FindRealVariable("SucInDiameter")->value, row.stored,
                    row.index < 0 ? 1.3e-7 : 0.0);
    }
}

// The internal leakage in cm3/min (1 cm3/min = 1e-6/60 m3/s) and in3/min
// (1 in3 = 0.0254^3 m3), stored and written to the engine's input in m3/s.
TEST(AccessoriesLogicTest, TheInternalLeakageIsShownInItsSystemsUnitAndStoredInSi) {
    const double cubicInchPerMinute = 0.0254 * 0.0254 * 0.0254 / 60;
    const struct {
        int system;
        const char* typed;  // null: Ok with the default as shown
        const char* shown;
        const char* unit;
        double stored;
        double tolerance;  // half a step of the shown decimals, where the shown text is stored
        const char* written;
    } rows[] = {
        {kInternational, nullptr, "3000.00", "cm\xB3/min", 5e-5, 0.0, "5.000000E-005"},
        {kInternational, "1", nullptr, "cm\xB3/min", 1e-6 / 60, 0.0, "1.666667E-008"},
        {kImperial, nullptr, "183.071", "in\xB3/min", 5e-5, 0.0005 * cubicInchPerMinute, nullptr},
        {kImperial, "1", nullptr, "in\xB3/min", cubicInchPerMinute, 0.0, "2.731177E-007"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.system << " " << (row.typed ? row.typed : "default"));
        Accessories accessories(row.system);
        accessories.Int("AccUse4waysvale") = 1;
        accessories.Valve().FindIntegerVariable("SelectedOption")->value = 1;
        accessories.Valve().FindIntegerVariable("OptionLeakage")->value = 1;
        accessories.Open();
        EXPECT_TRUE(accessories.form.IsEnabled(kLeakageEdit));
        EXPECT_EQ(accessories.form.Text(forms::FindControl(kAccessoriesForm, kLeakageEdit)->unitLabel), row.unit);
        if (row.shown != nullptr) {
            EXPECT_EQ(accessories.form.Text(kLeakageEdit), row.shown);
        }
        if (row.typed != nullptr)
            accessories.form.TypeForgettingShown(kLeakageEdit, row.typed);
        ASSERT_TRUE(accessories.logic.OnOk());
        const double stored = accessories.Valve().FindRealVariable("IntLeakage")->value;
        EXPECT_NEAR(stored, row.stored, row.tolerance + 1e-16 * row.stored);
        if (row.written == nullptr)
            continue;
        const std::string input = components::testing::ModelInput(accessories.Valve(), false);
        EXPECT_NE(input.find("'Internal Leakage'\n0\n" + std::string(row.written) + "\n"), std::string::npos)
            << input;
    }
}

TEST(AccessoriesLogicTest, AnEnabledSuctionInletDiameterMustBeAboveZero) {
    for (const char* typed : {"0", "", "0.0"}) {
        SCOPED_TRACE(typed);
        Accessories accessories;
        accessories.Int("AccUse4waysvale") = 1;
        accessories.Valve().FindIntegerVariable("SelectedOption")->value = 1;
        accessories.Open();
        accessories.form.TypeKeepingShown(kSuctionInletDiameterList, typed);
        const std::string before = Record(accessories.Valve());
        EXPECT_FALSE(accessories.logic.OnOk());
        ASSERT_EQ(accessories.presenter.boxes.size(), 1U);
        // An emptied field is no 0: it is refused as no number.
        if (*typed == '\0')
            EXPECT_EQ(accessories.presenter.boxes[0].text, "\"\" is not a number this box takes.");
        else
            EXPECT_EQ(accessories.presenter.boxes[0].text.rfind("Suction Inlet Diameter", 0), 0U);
        EXPECT_EQ(accessories.form.focused, kSuctionInletDiameterList);
        EXPECT_EQ(Record(accessories.Valve()), before);
        accessories.form.TypeForgettingShown(kSuctionInletDiameterList, "9.5");
        ASSERT_TRUE(accessories.logic.OnOk());
        EXPECT_NEAR(accessories.Valve().FindRealVariable("SucInDiameter")->value, 0.0095, 1e-15);
    }
    // A disabled list stores what it shows, unchecked; shown empty, it
    // stores nothing.
    Accessories accessories;
    accessories.Open();
    accessories.form.TypeForgettingShown(kSuctionInletDiameterList, "12.5");
    ASSERT_TRUE(accessories.logic.OnOk());
    EXPECT_NEAR(accessories.Valve().FindRealVariable("SucInDiameter")->value, 0.0125, 1e-15);
    accessories.form.TypeForgettingShown(kSuctionInletDiameterList, "");
    ASSERT_TRUE(accessories.logic.OnOk());
    EXPECT_NEAR(accessories.Valve().FindRealVariable("SucInDiameter")->value, 0.0125, 1e-15);
}

TEST(AccessoriesLogicTest, OkStoresThePipeOptionsAndTheInletEditsWhateverTheirState) {
    // A choice no radio has leaves the inlet radios unchecked: each stores 1.
    const struct {
        int usePipes;
        int stored;
        int compressorInlet;
    } rows[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.usePipes);
        Accessories accessories;
        accessories.Int("AccUsePipes") = row.usePipes;
        accessories.Int("AccExpValv") = 1;
        accessories.Int("AccCompInlet") = 0;
        // Beyond its limits, as a peer's file may hold it: untouched and
        // disabled (the last row leaves every inlet edit enabled), it is
        // neither judged nor changed.
        const double superheat = row.usePipes < 2 ? 12.5 : 5.0;
        accessories.cycle->FindRealVariable("AccCompressorInletAdditionalSuperheat")->value = superheat;
        accessories.Open();
        accessories.form.TypeForgettingShown(kFixedTemperatureEdit, "12");
        ASSERT_TRUE(accessories.logic.OnOk());
        EXPECT_EQ(accessories.cycle->FindRealVariable("AccCompressorInletAdditionalSuperheat")->value, superheat);
        EXPECT_EQ(accessories.Int("AccUsePipes"), row.stored);
        EXPECT_EQ(accessories.Int("AccExpValv"), 1);
        EXPECT_EQ(accessories.Int("AccCompInlet"), row.compressorInlet);
        EXPECT_DOUBLE_EQ(accessories.cycle->FindRealVariable("AccExpValvInletFixedTemp")->value, 285.15);
    }
}

TEST(AccessoriesLogicTest, DefineRunsThePipesDialogWithTheFlagComparedWithOne) {
    for (const int parametric : {0, 1, 2}) {
        Accessories accessories;
        accessories.Int("AccUsePipes") = 1;
        accessories.Open(parametric);
        accessories.logic.OnDefinePipes();
        EXPECT_EQ(accessories.dialogs.parametrics, std::vector<bool>{parametric == 1});
        EXPECT_EQ(accessories.dialogs.sizeCounts, std::vector<std::size_t>{17});
    }
}

// Without the recuperator the lower sections are neither checked nor stored;
// with 0 the dialog is cut down too.
TEST(AccessoriesLogicTest, WithoutTheRecuperatorOnlyThePipesSectionCounts) {
    for (const int showRecuperator : {0, 2}) {
        SCOPED_TRACE(showRecuperator);
        Accessories accessories(kInternational, 1, showRecuperator);
        accessories.Int("AccUseLiquidSuct") = 1;
        accessories.Open();
        EXPECT_EQ(accessories.logic.IsCutDown(), showRecuperator == 0);
        accessories.form.TypeForgettingShown(kConstantExtraScEdit, "-1000");
        accessories.Click(kValveCheck);
        const std::string exchanger = Record(accessories.Exchanger());
        ASSERT_TRUE(accessories.logic.OnOk());
        EXPECT_EQ(Record(accessories.Exchanger()), exchanger);
        EXPECT_EQ(accessories.Int("AccUse4waysvale"), 0);
        EXPECT_TRUE(accessories.presenter.boxes.empty());
    }
}

}  // namespace
}  // namespace compressor
