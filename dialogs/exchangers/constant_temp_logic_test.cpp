// The constant-temperature dialog's logic over the in-memory form, with a
// real exchanger in the International system of the staged unit systems
// (temperatures in °C with two decimals): the working mode from the hint,
// the temperature's default that follows the role, the checks of Ok and
// what Ok stores.
#include "dialogs/exchangers/constant_temp_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/constant_temp_form.h"
#include "dialogs/exchangers/testing/exchanger_record.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"

namespace exchangers {
namespace {

using namespace exchangers::constant_temp_form;

constexpr double kZeroCelsius = 273.15;

// The texts of the messages, as the dialog's Part gives them.
const std::string kConstantTemp5304 =
    "Condensation Temperature(Bubble) of the Constant Temperature HE must be greater than Secondary Fluid Outlet "
    "Temperature.";
const std::string kConstantTemp5305 =
    "Condensation Temperature(Bubble) of the Constant Temperature HE must be greater than Secondary Fluid Inlet "
    "Temperature.";
const std::string kConstantTemp5306 =
    "Evaporation Temperature(Dew) of the Constant Temperature HE must be lower than Secondary Fluid Outlet "
    "Temperature.";
const std::string kConstantTemp5307 =
    "Evaporation Temperature(Dew) of the Constant Temperature HE must be lower than Secondary Fluid Intlet "
    "Temperature.";

// A new exchanger "HE1" (ConstTemp, every default) and the dialog's logic.
struct TestDialog {
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    forms::testing::MemoryFormWindow form{kConstantTempForm};
    components::CHeatExchanger exchanger{"HE1"};
    ExchangerTypeEntry entry;
    ConstantTempLogic logic{form, entry};

    framework::CRealVariable& Temperature() { return *exchanger.FindRealVariable("CTTemperature"); }
    void Open(int hint, std::string* evaporator = nullptr, std::string* condenser = nullptr,
              bool parametric = false) {
        entry.Enter(&exchanger, hint, evaporator, condenser, parametric);
        logic.OnInitDialog();
    }
};

TEST(ConstantTempLogicTest, TheHintOrTypeChoosesTheRole) {
    struct Row {
        const char* name;
        int hint;
        int type;
        std::string evaporator;
        std::string condenser;
        bool condenserChecked;
        bool evaporatorChecked;
        bool optionsEnabled;
        bool condenserPicture;
        bool evaporatorPicture;
        const char* label;
        const char* shown;  // the new exchanger's temperature
    };
    const Row rows[] = {
        {"condenser", 0, 1, "", "", true, false, false, true, false, "Condensation Temperature (Bubble):", "50.00"},
        {"evaporator", 1, 0, "", "", false, true, false, false, true, "Evaporation Temperature (Dew):", "5.00"},
        {"open, type 0", 2, 0, "E", "C", true, false, true, true, false,
         "Condensation Temperature (Bubble):", "50.00"},
        {"open, type 1", 2, 1, "E", "C", false, true, true, false, true, "Evaporation Temperature (Dew):", "5.00"},
        // The cycle's current condenser or evaporator keeps its role.
        {"open, current condenser", 2, 1, "E", "he1", false, true, false, false, true,
         "Evaporation Temperature (Dew):", "5.00"},
        {"open, current evaporator", 2, 0, "hE1", "", true, false, false, true, false,
         "Condensation Temperature (Bubble):", "50.00"},
        // Neither role: the evaporator's label and default.
        {"open, type 7", 2, 7, "", "", false, false, true, true, true, "Evaporation Temperature (Dew):", "5.00"},
        {"hint 4", 4, 0, "HE1", "", false, false, true, true, true, "Evaporation Temperature (Dew):", "5.00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog;
        dialog.exchanger.FindIntegerVariable("Type")->value = row.type;
        std::string evaporator = row.evaporator, condenser = row.condenser;
        dialog.Open(row.hint, &evaporator, &condenser);
        forms::testing::MemoryFormWindow& form = dialog.form;
        EXPECT_EQ(form.IsChecked(kCondenserOption), row.condenserChecked);
        EXPECT_EQ(form.IsChecked(kEvaporatorOption), row.evaporatorChecked);
        EXPECT_EQ(form.IsEnabled(kCondenserOption), row.optionsEnabled);
        EXPECT_EQ(form.IsEnabled(kEvaporatorOption), row.optionsEnabled);
        EXPECT_EQ(form.IsShown(kCondenserPicture), row.condenserPicture);
        EXPECT_EQ(form.IsShown(kEvaporatorPicture), row.evaporatorPicture);
        EXPECT_EQ(form.Text(kTemperatureLabel), row.label);
        EXPECT_EQ(form.Text(kTemperatureEdit), row.shown);
        EXPECT_EQ(form.Text(kTemperatureUnit),
                  "\xB0"
                  "C");
        EXPECT_EQ(form.Text(kPressureDropUnit), "K");
    }
}

TEST(ConstantTempLogicTest, NullNamesAreEmptyNames) {
    TestDialog named;
    named.Open(2);
    EXPECT_TRUE(named.form.IsEnabled(kCondenserOption)) << "a named exchanger is never current";
    TestDialog unnamed;
    unnamed.exchanger.SetName("");
    unnamed.Open(2);
    EXPECT_FALSE(unnamed.form.IsEnabled(kCondenserOption)) << "the empty name is the current one";
}

// The default follows the checked role; the value only while it equals the
// old default exactly, and then at once, in the exchanger.
TEST(ConstantTempLogicTest, ApplyModeDefault) {
    struct Row {
        const char* name;
        double value;
        double defaultValue;
        int checked;  // 0 none, else the option
        double newValue;
        double newDefault;
    };
    const Row rows[] = {
        {"condenser default to evaporator", 323.15, 323.15, kEvaporatorOption, 278.15, 278.15},
        {"evaporator default to condenser", 278.15, 278.15, kCondenserOption, 323.15, 323.15},
        {"default kept", 323.15, 323.15, kCondenserOption, 323.15, 323.15},
        {"neither: the evaporator's", 323.15, 323.15, 0, 278.15, 278.15},
        {"a value of its own stays", 300.0, 323.15, kEvaporatorOption, 300.0, 278.15},
        {"a value next to the default stays", 323.15000000000003, 323.15, kEvaporatorOption, 323.15000000000003,
         278.15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog;
        dialog.entry.Enter(&dialog.exchanger, 5, nullptr, nullptr, false);
        framework::CRealVariable& temperature = dialog.Temperature();
        temperature.value = row.value;
        temperature.defaultValue = row.defaultValue;
        temperature.SetCaseCount(3);
        if (row.checked != 0)
            dialog.form.SetChecked(row.checked, true);
        dialog.logic.ApplyModeDefault();
        EXPECT_EQ(temperature.value, row.newValue);
        EXPECT_EQ(temperature.defaultValue, row.newDefault);
        // A variable that is not varied carries its value in every case.
        EXPECT_EQ(temperature.caseValues, std::vector<double>(3, row.newValue));
    }
}

// A role click turns the edit's text to the new default only while it
// shows the old default as the edit formats it; a typed text stays.
TEST(ConstantTempLogicTest, RoleClickTurnsTheDefaultTextNotATypedOne) {
    struct Row {
        const char* typed;  // null: as opened
        const char* after;
        double stored;  // the exchanger's value after the click
    };
    const Row rows[] = {
        {nullptr, "5.00", 278.15},
        {"50.00", "5.00", 278.15},
        {"50", "50", 278.15},  // equal in value, not in text
        {"45.5", "45.5", 278.15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed == nullptr ? "as opened" : row.typed);
        TestDialog dialog;
        dialog.Open(2);
        ASSERT_TRUE(dialog.form.IsChecked(kCondenserOption));
        if (row.typed != nullptr)
            dialog.form.TypeForgettingShown(kTemperatureEdit, row.typed);
        dialog.form.Choose({kEvaporatorOption});
        EXPECT_EQ(dialog.form.Text(kTemperatureEdit), row.after);
        EXPECT_TRUE(dialog.form.IsChecked(kEvaporatorOption));
        EXPECT_FALSE(dialog.form.IsChecked(kCondenserOption));
        EXPECT_FALSE(dialog.form.IsShown(kCondenserPicture));
        EXPECT_TRUE(dialog.form.IsShown(kEvaporatorPicture));
        EXPECT_EQ(dialog.form.Text(kTemperatureLabel), "Evaporation Temperature (Dew):");
        EXPECT_DOUBLE_EQ(dialog.Temperature().value, row.stored) << "the exchanger's value changes at once";
    }
    // And back.
    TestDialog dialog;
    dialog.Open(2);
    dialog.form.Choose({kEvaporatorOption});
    dialog.form.Choose({kCondenserOption});
    EXPECT_EQ(dialog.form.Text(kTemperatureEdit), "50.00");
    EXPECT_EQ(dialog.form.Text(kTemperatureLabel), "Condensation Temperature (Bubble):");
    EXPECT_EQ(dialog.Temperature().value, 323.15);
}

// The role's defaults reach the exchanger at once, at the opening and at
// each role chosen; Cancel (Escape, the close box) puts the exchanger back
// as the dialog found it, byte for byte.
TEST(ConstantTempLogicTest, CancelPutsBackWhatTheRolesWrote) {
    struct Row {
        const char* name;
        int hint;
        int type;
        std::vector<int> chosen;
    };
    const Row rows[] = {
        {"opened as evaporator", 1, 0, {}},
        {"condenser, then evaporator", 2, 0, {kEvaporatorOption}},
        {"evaporator, condenser and evaporator", 2, 1, {kCondenserOption, kEvaporatorOption}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog;
        dialog.exchanger.FindIntegerVariable("Type")->value = row.type;
        const std::string before = testing::ExchangerRecord(dialog.exchanger);
        dialog.Open(row.hint);
        for (const int option : row.chosen)
            dialog.form.Choose({option});
        ASSERT_NE(testing::ExchangerRecord(dialog.exchanger), before) << "a default written";
        dialog.form.Cancel();
        EXPECT_EQ(testing::ExchangerRecord(dialog.exchanger), before);
    }
}

// Ok's comparisons with the secondary fluid: 20 °C in; out at 30 °C for a
// condenser, 10 °C for an evaporator. Equality is refused; hint 2 compares
// with the inlet only.
TEST(ConstantTempLogicTest, CheckInputsAgainstTheSecondaryFluid) {
    struct Row {
        int hint;
        int type;  // for hints other than 0 and 1
        const char* typed;
        const std::string* message;  // null: passes
    };
    const Row rows[] = {
        {0, 0, "20", &kConstantTemp5305},
        {0, 0, "19.99", &kConstantTemp5305},
        {0, 0, "25", &kConstantTemp5304},
        {0, 0, "30", &kConstantTemp5304},
        {0, 0, "30.01", nullptr},
        {2, 0, "20", &kConstantTemp5305},
        {2, 0, "25", nullptr},
        {2, 0, "30", nullptr},
        {1, 1, "20", &kConstantTemp5307},
        {1, 1, "20.01", &kConstantTemp5307},
        {1, 1, "15", &kConstantTemp5306},
        {1, 1, "10", &kConstantTemp5306},
        {1, 1, "9.99", nullptr},
        {2, 1, "20", &kConstantTemp5307},
        {2, 1, "15", nullptr},
        {2, 1, "10", nullptr},
        // No role checked: an evaporator's checks.
        {2, 7, "20", &kConstantTemp5307},
        {2, 7, "15", nullptr},
        {4, 0, "15", &kConstantTemp5306},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "hint " << row.hint << ", Type " << row.type << ", " << row.typed);
        TestDialog dialog;
        const bool condenser = (row.hint == 0) || (row.hint == 2 && row.type == 0);
        dialog.exchanger.FindIntegerVariable("Type")->value = row.type;
        dialog.exchanger.FindRealVariable("SecFluidInletTemperature")->value = kZeroCelsius + 20;
        dialog.exchanger.FindRealVariable("SecFluidOutletTemperature")->value =
            kZeroCelsius + (condenser ? 30 : 10);
        dialog.Open(row.hint);
        dialog.form.TypeForgettingShown(kTemperatureEdit, row.typed);
        dialog.form.focused = 0;
        EXPECT_EQ(dialog.logic.CheckInputs(), row.message == nullptr);
        if (row.message == nullptr) {
            EXPECT_TRUE(dialog.presenter.boxes.empty());
            continue;
        }
        ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
        EXPECT_EQ(dialog.presenter.boxes[0].text, *row.message);
        EXPECT_EQ(dialog.form.focused, 0) << "the focus stays where it is";
    }
}

// The comparisons take the temperature the store takes: a value left as
// shown is its exact value (30.004 °C shows as 30.00 and still lies above an
// outlet of 30 °C), a typed one is read whole.
TEST(ConstantTempLogicTest, TheComparisonsReadTheNumberThatIsStored) {
    struct Row {
        double stored;       // °C
        const char* typed;   // nullptr: left as shown
        const std::string* message;
        double kept;  // °C after Ok
    };
    const Row rows[] = {
        {30.004, nullptr, nullptr, 30.004},
        {29.996, nullptr, &kConstantTemp5304, 29.996},
        {45, "3.001E1", nullptr, 30.01},
        {45, "3E1", &kConstantTemp5304, 45},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.stored << " " << (row.typed ? row.typed : "as shown"));
        TestDialog dialog;
        dialog.exchanger.FindRealVariable("SecFluidInletTemperature")->value = kZeroCelsius + 20;
        dialog.exchanger.FindRealVariable("SecFluidOutletTemperature")->value = kZeroCelsius + 30;
        dialog.Temperature().value = kZeroCelsius + row.stored;
        dialog.Open(0);
        if (row.typed != nullptr)
            dialog.form.TypeForgettingShown(kTemperatureEdit, row.typed);
        EXPECT_EQ(dialog.logic.OnOk(), row.message == nullptr);
        if (row.message != nullptr) {
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_EQ(dialog.presenter.boxes[0].text, *row.message);
        }
        EXPECT_DOUBLE_EQ(dialog.Temperature().value, kZeroCelsius + row.kept);
    }
}

// After the comparisons, the limits: a hard limit stops Ok on its edit; a
// varied variable is not tested under the parametric flag, and its edit is
// disabled from the start.
TEST(ConstantTempLogicTest, LimitsAfterTheComparisons) {
    TestDialog dialog;
    dialog.Open(0);
    dialog.form.TypeForgettingShown(kPressureDropEdit, "20");
    EXPECT_FALSE(dialog.logic.OnOk());
    ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
    EXPECT_EQ(dialog.form.focused, kPressureDropEdit);
    EXPECT_EQ(dialog.exchanger.FindRealVariable("CTPressureDrop")->value, 0.0) << "nothing stored";

    TestDialog varied;
    varied.exchanger.FindRealVariable("CTPressureDrop")->varied = true;
    varied.Open(0, nullptr, nullptr, true);
    EXPECT_FALSE(varied.form.IsEnabled(kPressureDropEdit));
    EXPECT_TRUE(varied.form.IsEnabled(kTemperatureEdit));
    varied.form.TypeForgettingShown(kPressureDropEdit, "20");
    EXPECT_TRUE(varied.logic.CheckInputs());
    EXPECT_TRUE(varied.presenter.boxes.empty());
}

TEST(ConstantTempLogicTest, OkStoresTheRoleAndBothValues) {
    struct Row {
        int type;
        int click;  // 0: none
        int storedType;
    };
    // Neither option checked (Type 7) stores the evaporator.
    const Row rows[] = {{0, 0, 0}, {1, 0, 1}, {7, 0, 1}, {0, kEvaporatorOption, 1}, {7, kCondenserOption, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "Type " << row.type << ", click " << row.click);
        TestDialog dialog;
        dialog.exchanger.FindIntegerVariable("Type")->value = row.type;
        dialog.exchanger.FindRealVariable("SecFluidInletTemperature")->value = kZeroCelsius + 20;
        dialog.exchanger.FindRealVariable("SecFluidOutletTemperature")->value = kZeroCelsius + 20;
        dialog.Open(2);
        if (row.click != 0)
            dialog.form.Choose({row.click});
        const bool condenser = row.storedType == 0;
        dialog.form.TypeForgettingShown(kTemperatureEdit, condenser ? "45.5" : "-2.25");
        dialog.form.TypeForgettingShown(kPressureDropEdit, "1.5");
        ASSERT_TRUE(dialog.logic.OnOk());
        EXPECT_EQ(dialog.exchanger.FindIntegerVariable("Type")->value, row.storedType);
        EXPECT_DOUBLE_EQ(dialog.Temperature().value, kZeroCelsius + (condenser ? 45.5 : -2.25));
        EXPECT_DOUBLE_EQ(dialog.exchanger.FindRealVariable("CTPressureDrop")->value, 1.5);
    }
}

}  // namespace
}  // namespace exchangers
