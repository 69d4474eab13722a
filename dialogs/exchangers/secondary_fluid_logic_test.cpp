// The secondary fluid dialog's logic over the in-memory form, over the
// "Ammonia/Water" brine of a real exchanger (freezing temperature 223.15 K
// to 263.15 K, concentration 0.078 to 0.236) in both systems of the staged
// unit systems (temperatures in °C or °F with two decimals, fractions in %
// with one): the middles a first opening writes, the choice of the options,
// what Ok checks and writes.
#include "dialogs/exchangers/secondary_fluid_logic.h"

#include <gtest/gtest.h>

#include <string>

#include "components/heat_exchanger.h"
#include "components/secondary_fluid.h"
#include "dialogs/exchangers/secondary_fluid_form.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/recording_presenter.h"
#include "framework/unit_systems.h"

namespace exchangers {
namespace {

using namespace exchangers::secondary_fluid_form;

framework::CUnitSystems UnitSystem(int system) {
    framework::CUnitSystems units = fluids::testing::StagedSiUnits();
    units.SetCurrentSystem(system);
    return units;
}

const components::CSecondaryFluid& Brine(const components::CHeatExchanger& exchanger, const std::string& name) {
    for (const auto& fluid : exchanger.secondaryFluids)
        if (fluid->GetName() == name)
            return *fluid;
    ADD_FAILURE() << name;
    return *exchanger.secondaryFluids.front();
}

// The dialog over "Ammonia/Water" with the caller's values.
struct TestDialog {
    explicit TestDialog(int system, double concentration = 0, double freezing = 0, int choice = -1)
        : units(UnitSystem(system)), concentration(concentration), freezing(freezing), choice(choice) {
        logic.OnInitDialog(Brine(exchanger, "Ammonia/Water"), &this->concentration, &this->freezing, &this->choice);
    }

    framework::CUnitSystems units;
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{{.unitSystems = &units, .presenter = &presenter}};
    components::CHeatExchanger exchanger{"HE1"};
    double concentration;
    double freezing;
    int choice;
    forms::testing::MemoryFormWindow form{kSecondaryFluidForm};
    SecondaryFluidLogic logic{form};
};

// The caller's three values after the dialog.
void ExpectValues(const TestDialog& dialog, int choice, double freezing, double concentration) {
    EXPECT_EQ(dialog.choice, choice);
    EXPECT_DOUBLE_EQ(dialog.freezing, freezing);
    EXPECT_DOUBLE_EQ(dialog.concentration, concentration);
}

// None chosen yet: the freezing temperature is fixed, and both middles
// (243.15 K, -30 °C or -22 °F; 0.157, 15.7 %) are written at once.
TEST(SecondaryFluidLogicTest, AFirstOpeningTakesTheMiddles) {
    struct Row {
        int system;
        double freezing;
        const char* freezingText;
        const char* temperatureUnit;
    };
    const Row rows[] = {{0, -30.0, "-30.00", "\xB0" "C"}, {1, -22.0, "-22.00", "\xB0" "F"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.system);
        TestDialog dialog(row.system, 99, 99, -1);
        EXPECT_NEAR(dialog.freezing, row.freezing, 1e-9);
        EXPECT_NEAR(dialog.concentration, 15.7, 1e-9);
        EXPECT_EQ(dialog.choice, -1);
        EXPECT_TRUE(dialog.form.IsChecked(kFixFreezingOption));
        EXPECT_FALSE(dialog.form.IsChecked(kFixConcentrationOption));
        EXPECT_EQ(dialog.form.Text(kFreezingEdit), row.freezingText);
        EXPECT_EQ(dialog.form.Text(kConcentrationEdit), "15.7");
        EXPECT_EQ(dialog.form.Text(kFreezingUnit), row.temperatureUnit);
        EXPECT_EQ(dialog.form.Text(kConcentrationUnit), "%");
        EXPECT_TRUE(dialog.form.IsEnabled(kFreezingEdit));
        EXPECT_FALSE(dialog.form.IsEnabled(kConcentrationEdit));
    }
}

// A stored choice shows the caller's values as they are; a choice of
// neither quantity selects no option and opens the concentration.
TEST(SecondaryFluidLogicTest, AStoredChoiceShowsTheCallersValues) {
    struct Row {
        int choice;
        bool freezing;
        bool concentration;
    };
    const Row rows[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.choice);
        TestDialog dialog(0, 12.5, -35.0, row.choice);
        EXPECT_EQ(dialog.concentration, 12.5);
        EXPECT_EQ(dialog.freezing, -35.0);
        EXPECT_EQ(dialog.form.IsChecked(kFixFreezingOption), row.freezing);
        EXPECT_EQ(dialog.form.IsChecked(kFixConcentrationOption), row.concentration);
        EXPECT_EQ(dialog.form.IsEnabled(kFreezingEdit), row.freezing);
        EXPECT_EQ(dialog.form.IsEnabled(kConcentrationEdit), !row.freezing);
        EXPECT_EQ(dialog.form.Text(kFreezingEdit), "-35.00");
        EXPECT_EQ(dialog.form.Text(kConcentrationEdit), "12.5");
    }
}

// Switching the option changes no text; only the selected quantity is
// tested and written, as typed; a refusal writes nothing.
TEST(SecondaryFluidLogicTest, OkChecksAndWritesTheSelectedQuantityOnly) {
    struct Row {
        const char* name;
        int system;
        int choice;          // on opening
        bool concentration;  // "Fix Concentration" clicked
        const char* freezingText;
        const char* concentrationText;
        const char* refusal;  // empty: accepted
        int newChoice;
        double newFreezing;
        double newConcentration;
    };
    const Row rows[] = {
        {"concentration 30 %", 0, 0, true, "abc", "30", "Fix Concentration must be lower than 23.6 %.", 0, -35,
         12.5},
        {"concentration 20 %", 0, 0, true, "abc", "20", "", 1, -35, 20},
        {"freezing -60 \xB0"
         "C",
         0, 0, false, "-60", "99",
         "Fix Freezing Temperature must be greater than -50.00 \xB0"
         "C.",
         0, -35, 12.5},
        {"freezing -40 \xB0"
         "C",
         0, 0, false, "-40", "99", "", 0, -40, 12.5},
        {"freezing -40 \xB0"
         "F",
         1, -1, false, "-40", "99", "", 0, -40, 15.7},
        {"freezing 15 \xB0"
         "F",
         1, 0, false, "15", "99",
         "Fix Freezing Temperature must be lower than 14.00 \xB0"
         "F.",
         0, -35, 12.5},
        // A text that is no number whole is refused quoting it, before any
        // limit, and writes nothing.
        {"concentration not a number", 0, 1, false, "", "x", "\"x\" is not a number this box takes.", 1, -35, 12.5},
        {"freezing -25E", 0, 0, false, "-25E", "99", "\"-25E\" is not a number this box takes.", 0, -35, 12.5},
        {"freezing -1-5", 0, 0, false, "-1-5", "99", "\"-1-5\" is not a number this box takes.", 0, -35, 12.5},
        {"freezing emptied", 0, 0, false, "", "99", "\"\" is not a number this box takes.", 0, -35, 12.5},
        {"concentration 12.3.4", 0, 1, false, "", "12.3.4", "\"12.3.4\" is not a number this box takes.", 1, -35,
         12.5},
        {"concentration 1E1", 0, 1, false, "", "1E1", "", 1, -35, 10},
        // Neither option: the concentration is tested and fixed.
        {"neither option", 0, 2, false, "-99", "10", "", 1, -35, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog(row.system, 12.5, -35.0, row.choice);
        if (row.concentration) {
            dialog.form.Choose({kFixConcentrationOption});
            EXPECT_FALSE(dialog.form.IsChecked(kFixFreezingOption));
            EXPECT_FALSE(dialog.form.IsEnabled(kFreezingEdit));
            EXPECT_EQ(dialog.form.Text(kFreezingEdit), "-35.00") << "a switch changes no text";
        }
        dialog.form.TypeForgettingShown(kFreezingEdit, row.freezingText);
        dialog.form.TypeForgettingShown(kConcentrationEdit, row.concentrationText);
        const bool refused = std::string(row.refusal).size() > 0;
        EXPECT_EQ(dialog.logic.OnOkButton(), !refused);
        if (refused) {
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_EQ(dialog.presenter.boxes[0].text, row.refusal);
            EXPECT_EQ(dialog.form.focused, dialog.form.IsChecked(kFixFreezingOption) ? kFreezingEdit
                                                                                      : kConcentrationEdit);
        } else {
            EXPECT_TRUE(dialog.presenter.boxes.empty());
        }
        ExpectValues(dialog, row.newChoice, row.newFreezing, row.newConcentration);
    }
}

// A value left as shown is written back exactly, not as its rounded text.
TEST(SecondaryFluidLogicTest, OkKeepsAValueLeftAsShownToTheLastDigit) {
    struct Row {
        int system;
        int choice;
        double concentration;
        double freezing;
        const char* shown;
    };
    const Row rows[] = {
        {0, 0, 12.5, -31.2346, "-31.23"}, {1, 0, 12.5, -24.3456, "-24.35"}, {0, 1, 12.3456, -35, "12.3"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        TestDialog dialog(row.system, row.concentration, row.freezing, row.choice);
        EXPECT_EQ(dialog.form.Text(row.choice == 0 ? kFreezingEdit : kConcentrationEdit), row.shown);
        EXPECT_TRUE(dialog.logic.OnOkButton());
        EXPECT_EQ(dialog.freezing, row.freezing);
        EXPECT_EQ(dialog.concentration, row.concentration);
    }
}

TEST(SecondaryFluidLogicTest, TheOptionsExcludeEachOther) {
    TestDialog dialog(0, 12.5, -35.0, 2);
    dialog.form.Choose({kFixFreezingOption});
    EXPECT_TRUE(dialog.form.IsChecked(kFixFreezingOption));
    EXPECT_FALSE(dialog.form.IsChecked(kFixConcentrationOption));
    EXPECT_TRUE(dialog.form.IsEnabled(kFreezingEdit));
    EXPECT_FALSE(dialog.form.IsEnabled(kConcentrationEdit));
    dialog.form.Choose({kFixConcentrationOption});
    EXPECT_FALSE(dialog.form.IsChecked(kFixFreezingOption));
    EXPECT_TRUE(dialog.form.IsChecked(kFixConcentrationOption));
    EXPECT_FALSE(dialog.form.IsEnabled(kFreezingEdit));
    EXPECT_TRUE(dialog.form.IsEnabled(kConcentrationEdit));
}

// What was typed for the quantity not fixed stays typed, shown again when
// it is fixed again, and is neither judged nor written meanwhile (both
// texts below are beyond the brine's ranges).
TEST(SecondaryFluidLogicTest, WhatIsTypedForTheOtherQuantityStaysAndIsNotWritten) {
    struct Row {
        int choice;  // on opening: the quantity typed first is fixed
        int other;   // the option fixed afterwards
        int typedFirst;
        const char* beyond;
        int typedThen;
        const char* taken;
        int newChoice;
        double newFreezing;
        double newConcentration;
    };
    const Row rows[] = {
        {0, kFixConcentrationOption, kFreezingEdit, "-200", kConcentrationEdit, "20", 1, -35.0, 20},
        {1, kFixFreezingOption, kConcentrationEdit, "90", kFreezingEdit, "-40", 0, -40, 12.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.beyond);
        TestDialog dialog(0, 12.5, -35.0, row.choice);
        const int first = row.choice == 0 ? kFixFreezingOption : kFixConcentrationOption;
        dialog.form.TypeKeepingShown(row.typedFirst, row.beyond);
        dialog.form.Choose({row.other});
        dialog.form.TypeKeepingShown(row.typedThen, row.taken);
        dialog.form.Choose({first});
        EXPECT_EQ(dialog.form.Text(row.typedFirst), row.beyond);
        dialog.form.Choose({row.other});
        EXPECT_EQ(dialog.form.Text(row.typedFirst), row.beyond);
        EXPECT_TRUE(dialog.logic.OnOkButton()) << "a quantity not fixed is not judged";
        EXPECT_TRUE(dialog.presenter.boxes.empty());
        ExpectValues(dialog, row.newChoice, row.newFreezing, row.newConcentration);
    }
}

// Escape (and the close box, and any Cancel) puts the caller's three
// values back as they came: the middles a first opening wrote, a choice
// switched, a value typed, all go.
TEST(SecondaryFluidLogicTest, CancelLeavesTheCallersValuesAsTheyCame) {
    struct Row {
        int choice;
        int chosen;  // the option chosen before Escape
        int edit;    // typed in
    };
    const Row rows[] = {{-1, kFixConcentrationOption, kConcentrationEdit},
                        {0, kFixConcentrationOption, kConcentrationEdit},
                        {1, kFixFreezingOption, kFreezingEdit},
                        {2, kFixFreezingOption, kFreezingEdit}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.choice);
        TestDialog dialog(0, 12.5, -35.0, row.choice);
        dialog.form.Choose({row.chosen});
        dialog.form.TypeKeepingShown(row.edit, "20");
        dialog.form.Cancel();
        EXPECT_EQ(dialog.choice, row.choice);
        EXPECT_EQ(dialog.concentration, 12.5);
        EXPECT_EQ(dialog.freezing, -35.0);
    }
}

}  // namespace
}  // namespace exchangers
