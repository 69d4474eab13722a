// A form's options as rows of its table, applied by the kit: a valve section
// ticked or not, whose simplified or detailed calculation shows its own
// edits, the detailed one with a box that enables the leakage; a flow kind
// list that shows a flow rate or a face velocity in one edit, offered only
// under two of three types (so that a face velocity out of view comes back
// under the type it was typed under); and a conditions list whose presets
// show their own rating number instead of the one "User Defined" shows.
// Limits: the leakage up to 50, softly up to 20; the rate up to 100; the
// velocity up to 10; the rating up to 60. The fixture's unitless kind shows
// no decimals: only the limits matter here.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/testing/limited_real.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/unit_systems_fixture.h"

namespace forms {
namespace {

enum : int {
    kValveBox = 10,
    kSimpleRadio,
    kDetailedRadio,
    kConstantEdit,
    kLeakBox,
    kLeakEdit,
    kTypeList,
    kKindList,
    kFlowEdit,
    kConditionsList,
    kRatingEdit,
};

const Form kForm{
    300,
    200,
    {
        {.id = kValveBox, .kind = Kind::Check},
        {.id = kSimpleRadio, .kind = Kind::Option, .key = "Mode"},
        {.id = kConstantEdit, .kind = Kind::Value},
        {.id = kDetailedRadio, .kind = Kind::Option, .key = "Mode", .value = 1},
        {.id = kLeakBox, .kind = Kind::Check},
        {.id = kLeakEdit, .kind = Kind::Value},
        {.id = kTypeList, .kind = Kind::List},
        {.id = kKindList, .kind = Kind::List},
        {.id = kFlowEdit, .kind = Kind::Value},
        {.id = kConditionsList, .kind = Kind::List},
        {.id = kRatingEdit, .kind = Kind::Value},
    },
    {
        {.choice = {kValveBox, 1}, .enables = {kSimpleRadio, kDetailedRadio, kConstantEdit, kLeakBox, kLeakEdit}},
        {.choice = {kSimpleRadio}, .enables = {kConstantEdit}},
        {.choice = {kDetailedRadio}, .enables = {kLeakBox, kLeakEdit}},
        {.choice = {kLeakBox, 1}, .enables = {kLeakEdit}},
        {.choice = {kTypeList, 0, "Plain"}, .shows = {{kFlowEdit, "Rate"}}},
        {.choice = {kTypeList, 0, "Finned"}, .reveals = {kKindList}},
        {.choice = {kTypeList, 0, "Wavy"}, .reveals = {kKindList}},
        {.choice = {kKindList, 0}, .shows = {{kFlowEdit, "Rate"}}},
        {.choice = {kKindList, 1}, .shows = {{kFlowEdit, "Velocity"}}},
        {.choice = {kConditionsList, 0}, .shows = {{kRatingEdit, "Rating"}}, .enables = {kRatingEdit}},
        {.choice = {kConditionsList, kOtherEntries}, .shows = {{kRatingEdit, nullptr}}, .derives = {kRatingEdit}},
    },
};

using testing::Limited;

struct Scene {
    Scene() {
        form.FillList(kTypeList, {"Plain", "Finned", "Wavy"}, 1);
        form.FillList(kKindList, {"Flow Rate", "Face Velocity"}, 0);
        form.FillList(kConditionsList, {"User Defined", "Standard A", "Standard B"}, 0);
        form.SetChecked(kValveBox, true);
        form.SetChecked(kDetailedRadio, true);
        form.SetChecked(kLeakBox, true);
        form.Bind(kConstantEdit, &constant);
        form.Bind(kLeakEdit, &leak);
        // A preset shows its own number in the rating edit.
        form.OnChosen(kConditionsList, [this] {
            if (form.ListIndex(kConditionsList) > 0)
                form.ShowNumber(kRatingEdit, WrittenNumber{form.ListIndex(kConditionsList) == 1 ? "5" : "7"});
        });
        form.OpenOptions([this](int, const char* key, Binding) { return variables.at(key); });
    }

    framework::CUnitSystems units = framework::testing::MakeTestUnits();
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{{.unitSystems = &units, .presenter = &presenter}};
    framework::CLimitedRealVariable constant{Limited("Constant", "Constant SH", 3, 50, 50)};
    framework::CLimitedRealVariable leak{Limited("Leak", "Leakage", 10, 50, 20)};
    framework::CLimitedRealVariable rate{Limited("Rate", "Flow Rate", 20, 100, 100)};
    framework::CLimitedRealVariable velocity{Limited("Velocity", "Face Velocity", 2, 10, 10)};
    framework::CLimitedRealVariable rating{Limited("Rating", "Rating", 30, 60, 60)};
    std::map<std::string, framework::CVariable*> variables{
        {"Rate", &rate}, {"Velocity", &velocity}, {"Rating", &rating}};
    testing::MemoryFormWindow form{kForm};
};

// Every control the rows rule is enabled exactly while each group that rules
// it has a row holding that names it; a lock wins until it is lifted.
TEST(FormOptionsTest, TheRowsEnableWhatTheChoicesHoldingNowName) {
    Scene scene;
    const std::vector<int> ruled = {kSimpleRadio, kDetailedRadio, kConstantEdit, kLeakBox, kLeakEdit};
    EXPECT_EQ(scene.form.EnabledOf(ruled), (std::vector<int>{kSimpleRadio, kDetailedRadio, kLeakBox, kLeakEdit}));
    scene.form.Choose({kLeakBox, 0});
    EXPECT_EQ(scene.form.EnabledOf(ruled), (std::vector<int>{kSimpleRadio, kDetailedRadio, kLeakBox}));
    scene.form.Choose({kSimpleRadio});
    EXPECT_EQ(scene.form.EnabledOf(ruled), (std::vector<int>{kSimpleRadio, kDetailedRadio, kConstantEdit}));
    EXPECT_FALSE(scene.form.IsChecked(kDetailedRadio));
    scene.form.Choose({kValveBox, 0});
    EXPECT_TRUE(scene.form.EnabledOf(ruled).empty());

    scene.form.SetLocked(kDetailedRadio, true);
    scene.form.Choose({kValveBox, 1});
    EXPECT_EQ(scene.form.EnabledOf(ruled), (std::vector<int>{kSimpleRadio, kConstantEdit}));
    scene.form.SetLocked(kDetailedRadio, false);
    EXPECT_TRUE(scene.form.IsEnabled(kDetailedRadio));
    // The flow kind is offered under two types only.
    EXPECT_TRUE(scene.form.IsShown(kKindList));
    scene.form.Choose({kTypeList, 0});
    EXPECT_FALSE(scene.form.IsShown(kKindList));
}

// What is typed for a variable stays with it through any number of
// switches, shown again when its option is chosen again; a switch stores
// nothing. A preset shows its own number, and "User Defined" again shows
// what was typed under it.
TEST(FormOptionsTest, ASwitchKeepsWhatWasTypedForEachVariableAndStoresNothing) {
    Scene scene;
    EXPECT_EQ(scene.form.BoundVariable(kFlowEdit), &scene.rate);
    scene.form.TypeKeepingShown(kFlowEdit, "3E1");
    scene.form.Choose({kKindList, 1});
    EXPECT_EQ(scene.form.BoundVariable(kFlowEdit), &scene.velocity);
    EXPECT_EQ(scene.form.Text(kFlowEdit), "2");
    scene.form.TypeKeepingShown(kFlowEdit, "4");
    scene.form.Choose({kTypeList, 0});  // a type without flow kinds: the rate
    EXPECT_EQ(scene.form.Text(kFlowEdit), "3E1");
    scene.form.Choose({kTypeList, 2});
    EXPECT_EQ(scene.form.Text(kFlowEdit), "4") << "the velocity is still the kind chosen";

    scene.form.TypeKeepingShown(kRatingEdit, "45");
    scene.form.Choose({kConditionsList, 1});
    EXPECT_EQ(scene.form.Text(kRatingEdit), "5");
    scene.form.Choose({kConditionsList, 2});
    EXPECT_EQ(scene.form.Text(kRatingEdit), "7");
    EXPECT_FALSE(scene.form.IsEnabled(kRatingEdit));
    scene.form.Choose({kConditionsList, 0});
    EXPECT_EQ(scene.form.Text(kRatingEdit), "45");
    EXPECT_TRUE(scene.form.IsEnabled(kRatingEdit));

    EXPECT_DOUBLE_EQ(scene.rate.value, 20.0);
    EXPECT_DOUBLE_EQ(scene.velocity.value, 2.0);
    EXPECT_DOUBLE_EQ(scene.rating.value, 30.0);
}

// Ok's judge of what is out of view: each value is brought into view with
// the choices that show it (a face velocity under the type it was typed
// under, the leakage under its box, the detailed calculation and the
// valve), judged there, and the engineer's choices come back, a soft
// limit's Yes included. A refusal leaves its option in view with the focus
// on its field; nothing is stored either way.
TEST(FormOptionsTest, OkJudgesAValueOutOfViewInItsOwnViewAndNeverChangesAChoice) {
    struct Row {
        const char* label;
        int flowEdit;
        const char* leak;
        int answer;
        bool taken;
        const char* box;
        int focused;
    };
    const Row rows[] = {
        {"in range", 4, "15", framework::kIdYes, true, nullptr, 0},
        {"soft limit answered Yes", 4, "25", framework::kIdYes, true,
         "Leakage should be lower than 20. Do you want to continue anyway?", 0},
        {"soft limit answered No", 4, "25", framework::kIdNo, false,
         "Leakage should be lower than 20. Do you want to continue anyway?", kLeakEdit},
        {"hard limit", 4, "70", framework::kIdYes, false, "Leakage must be lower than 50.", kLeakEdit},
        {"a velocity beyond its limit", 40, "15", framework::kIdYes, false, "Face Velocity must be lower than 10.",
         kFlowEdit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Scene scene;
        scene.presenter.answer = row.answer;
        scene.form.Choose({kTypeList, 0, "Wavy"});
        scene.form.Choose({kKindList, 1});
        scene.form.TypeKeepingShown(kFlowEdit, std::to_string(row.flowEdit));
        scene.form.Choose({kKindList, 0});
        scene.form.Choose({kTypeList, 0, "Finned"});
        scene.form.Choose({kTypeList, 0, "Plain"});
        scene.form.TypeKeepingShown(kLeakEdit, row.leak);
        scene.form.Choose({kValveBox, 0});
        const std::vector<ChoiceState> engineers = scene.form.Choices();

        // The judge of the logic sees each value in view, bound to its variable.
        std::vector<std::vector<int>> judgedInView;
        const bool taken = scene.form.JudgeOutOfView(false, [&](const std::vector<int>& edits) {
            judgedInView.push_back(edits);
            for (const int edit : edits)
                EXPECT_TRUE(scene.form.IsEnabled(edit) && scene.form.IsShown(edit)) << edit;
            return scene.form.CheckLimits(edits, false);
        });
        EXPECT_EQ(taken, row.taken);
        EXPECT_FALSE(judgedInView.empty());
        if (row.box == nullptr) {
            EXPECT_TRUE(scene.presenter.boxes.empty());
        } else {
            ASSERT_FALSE(scene.presenter.boxes.empty());
            EXPECT_EQ(scene.presenter.boxes.back().text, row.box);
        }
        if (row.taken) {
            EXPECT_EQ(scene.form.Choices(), engineers) << "judging changed a choice";
            EXPECT_EQ(scene.form.Text(kFlowEdit), "20");
        } else {
            EXPECT_EQ(scene.form.focused, row.focused);
            EXPECT_TRUE(scene.form.IsEnabled(row.focused));
            if (row.focused == kFlowEdit) {
                EXPECT_EQ(scene.form.Text(kTypeList), "Wavy") << "not the type it was typed under";
            }
        }
        EXPECT_DOUBLE_EQ(scene.leak.value, 10.0);
        EXPECT_DOUBLE_EQ(scene.velocity.value, 2.0);
    }
}

// Ok's one store: every edit stores what it shows, in view or not, and each
// value kept for a variable no edit shows now is stored as typed; what a
// preset works out, and what was typed for its variable, is not stored.
TEST(FormOptionsTest, OkStoresWhatWasTypedUnderEveryOptionButWhatAnOptionDerives) {
    Scene scene;
    scene.form.TypeKeepingShown(kFlowEdit, "3E1");
    scene.form.Choose({kKindList, 1});
    scene.form.TypeKeepingShown(kFlowEdit, "4");
    scene.form.TypeKeepingShown(kLeakEdit, "25");
    scene.form.Choose({kValveBox, 0});
    scene.form.TypeKeepingShown(kRatingEdit, "45");
    scene.form.Choose({kConditionsList, 1});
    ASSERT_TRUE(scene.form.JudgeOutOfView(false));
    scene.form.StoreValues();
    EXPECT_DOUBLE_EQ(scene.rate.value, 30.0);
    EXPECT_DOUBLE_EQ(scene.velocity.value, 4.0);
    EXPECT_DOUBLE_EQ(scene.leak.value, 25.0);
    EXPECT_DOUBLE_EQ(scene.constant.value, 3.0);
    EXPECT_DOUBLE_EQ(scene.rating.value, 30.0) << "a preset's number or what it hides was stored";
    EXPECT_FALSE(scene.form.IsChecked(kValveBox)) << "Ok changed a choice";
}

// A curve given by its heat flux or its mass flow, each a list the grid
// shows, by a table (the grid enabled) or by a formula.
enum : int { kCurveList = 40, kTableRadio, kFormulaRadio, kCurveGrid };

const Form kCurveForm{
    200,
    100,
    {
        {.id = kCurveList, .kind = Kind::List},
        {.id = kTableRadio, .kind = Kind::Option, .key = "By"},
        {.id = kFormulaRadio, .kind = Kind::Option, .key = "By", .value = 1},
        {.id = kCurveGrid, .kind = Kind::Grid},
    },
    {
        {.choice = {kCurveList, 0, "Heat Flux"}, .grids = {{kCurveGrid, "HeatFlux"}}},
        {.choice = {kCurveList, 0, "Mass Flow"}, .grids = {{kCurveGrid, "MassFlow"}}},
        {.choice = {kTableRadio}, .enables = {kCurveGrid}},
    },
};

// A list a grid shows under an option out of view is judged in that view:
// the option whose grid rows name it and the choice that enables the grid
// are made (their effects lay the grid out), the judge runs there, and the
// engineer's choices come back unless it refused, when the view stays.
TEST(FormOptionsTest, AGridsListOutOfViewIsJudgedInItsOwnView) {
    framework::CUnitSystems units = framework::testing::MakeTestUnits();
    const framework::ScopedContext context{{.unitSystems = &units}};
    framework::CLimitedRealVariable heatFlux{Limited("HeatFlux", "Heat Flux", 1, 10, 10)};
    framework::CLimitedRealVariable massFlow{Limited("MassFlow", "Mass Flow", 1, 10, 10)};
    testing::MemoryFormWindow form{kCurveForm};
    form.FillList(kCurveList, {"Heat Flux", "Mass Flow"}, 1);
    form.SetChecked(kFormulaRadio, true);
    int layouts = 0;
    form.OnChosen(kCurveList, [&] { ++layouts; });
    form.OpenOptions([&](int, const char* key, Binding) -> framework::CVariable* {
        return std::string(key) == "HeatFlux" ? &heatFlux : &massFlow;
    });
    EXPECT_FALSE(form.IsEnabled(kCurveGrid));
    const std::vector<ChoiceState> engineers = form.Choices();

    const std::optional<std::vector<Choice>> chain = form.ChoicesShowingList(kCurveGrid, &heatFlux);
    ASSERT_TRUE(chain.has_value());
    ASSERT_EQ(chain->size(), 2u);
    EXPECT_EQ((*chain)[0].control, kCurveList);
    EXPECT_STREQ((*chain)[0].entry, "Heat Flux");
    EXPECT_EQ((*chain)[1].control, kTableRadio);

    for (const bool passes : {true, false}) {
        SCOPED_TRACE(passes);
        std::string judgedUnder;
        const bool taken = form.JudgeInItsView(kCurveGrid, &heatFlux, [&] {
            judgedUnder = form.Text(kCurveList);
            EXPECT_TRUE(form.IsEnabled(kCurveGrid));
            return passes;
        });
        EXPECT_EQ(taken, passes);
        EXPECT_EQ(judgedUnder, "Heat Flux");
        if (passes) {
            EXPECT_EQ(form.Choices(), engineers) << "judging changed a choice";
        }
    }
    // The refusal left the heat flux by its table in view: judged there.
    EXPECT_GE(layouts, 3);
    const std::optional<std::vector<Choice>> inView = form.ChoicesShowingList(kCurveGrid, &heatFlux);
    ASSERT_TRUE(inView.has_value());
    EXPECT_TRUE(inView->empty());
}

// Two counts whose edits show their own texts of the same variables (a
// pass count and its split).
enum : int { kOneRadio = 50, kTwoRadio, kFirstEdit, kSecondEdit };

const Form kCountForm{
    200,
    100,
    {
        {.id = kOneRadio, .kind = Kind::Option, .key = "Count", .value = 1},
        {.id = kTwoRadio, .kind = Kind::Option, .key = "Count", .value = 2},
        {.id = kFirstEdit, .kind = Kind::Value},
        {.id = kSecondEdit, .kind = Kind::Value},
    },
    {
        {.choice = {kOneRadio}, .reveals = {kFirstEdit}, .keeps = {kFirstEdit, kSecondEdit}},
        {.choice = {kTwoRadio}, .reveals = {kFirstEdit, kSecondEdit}, .keeps = {kFirstEdit, kSecondEdit}},
    },
};

// The count form opened with one pass, each count proposing its split.
struct CountScene {
    CountScene() {
        form.Bind(kFirstEdit, &first);
        form.Bind(kSecondEdit, &second);
        form.SetChecked(kOneRadio, true);
        for (const int radio : {kOneRadio, kTwoRadio})
            form.OnChosen(radio, [this, radio] {
                form.ShowNumber(kFirstEdit, WrittenNumber{radio == kOneRadio ? "5" : "3"});
                form.ShowNumber(kSecondEdit, WrittenNumber{radio == kOneRadio ? "0" : "2"});
            });
        form.OpenOptions({});
    }

    framework::CUnitSystems units = framework::testing::MakeTestUnits();
    framework::ScopedContext context{{.unitSystems = &units}};
    framework::CLimitedRealVariable first{Limited("First", "First", 5, 50, 50)};
    framework::CLimitedRealVariable second{Limited("Second", "Second", 0, 50, 50)};
    testing::MemoryFormWindow form{kCountForm};
};

// A window's radio is checked by the click before its choice reaches the
// form: the texts typed are kept for the count left all the same, and the
// count chosen shows its own (its proposal here) until chosen back.
TEST(FormOptionsTest, ACountCheckedByItsClickKeepsTheTextsForTheCountLeft) {
    CountScene scene;
    testing::MemoryFormWindow& form = scene.form;
    form.TypeKeepingShown(kFirstEdit, "7");
    for (const int radio : {kTwoRadio, kOneRadio}) {
        form.SetChecked(radio, true);
        form.Choose({radio});
    }
    EXPECT_EQ(form.Text(kFirstEdit), "7");
    form.SetChecked(kTwoRadio, true);
    form.Choose({kTwoRadio});
    EXPECT_EQ(form.Text(kFirstEdit), "3");
    EXPECT_FALSE(form.IsChecked(kOneRadio));
}

// The engineer's choices put back after a judge went through the other
// count: the count left keeps its texts, shown again when chosen again.
TEST(FormOptionsTest, ChoicesPutBackKeepTheTextsOfTheCountLeft) {
    CountScene scene;
    testing::MemoryFormWindow& form = scene.form;
    form.TypeKeepingShown(kFirstEdit, "7");
    form.Choose({kTwoRadio});
    EXPECT_EQ(form.Text(kFirstEdit), "3");
    const std::vector<ChoiceState> engineers = form.Choices();
    form.Choose({kOneRadio});
    EXPECT_EQ(form.Text(kFirstEdit), "7");
    form.RestoreChoices(engineers);
    EXPECT_EQ(form.Choices(), engineers);
    form.Choose({kOneRadio});
    EXPECT_EQ(form.Text(kFirstEdit), "7");
}

// A list's entry selected by the window before its choice reaches the
// form: a value typed under the entry left is judged under that entry, of
// the two that show its variable.
TEST(FormOptionsTest, AValueTypedUnderAnEntryTheWindowLeftIsJudgedUnderIt) {
    enum : int { kModeList = 70, kValueEdit };
    static const Form modeForm{
        200,
        100,
        {
            {.id = kModeList, .kind = Kind::List},
            {.id = kValueEdit, .kind = Kind::Value},
        },
        {
            {.choice = {kModeList, 0}, .shows = {{kValueEdit, "Rate"}}},
            {.choice = {kModeList, 0, "Metered"}, .shows = {{kValueEdit, "Rate"}}},
            {.choice = {kModeList, 2}, .shows = {{kValueEdit, "Velocity"}}},
        },
    };
    framework::CUnitSystems units = framework::testing::MakeTestUnits();
    framework::testing::RecordingPresenter presenter{false};
    const framework::ScopedContext context{{.unitSystems = &units, .presenter = &presenter}};
    framework::CLimitedRealVariable rate{Limited("Rate", "Flow Rate", 20, 100, 100)};
    framework::CLimitedRealVariable velocity{Limited("Velocity", "Face Velocity", 2, 10, 10)};
    testing::MemoryFormWindow form{modeForm};
    form.FillList(kModeList, {"Free", "Metered", "Blown"}, 1);
    form.OpenOptions([&](int, const char* key, Binding) -> framework::CVariable* {
        return std::string(key) == "Rate" ? static_cast<framework::CVariable*>(&rate) : &velocity;
    });
    form.TypeKeepingShown(kValueEdit, "250");
    // The window's list takes the click first.
    form.SetListIndex(kModeList, 2);
    form.Choose({kModeList, 2});
    EXPECT_FALSE(form.JudgeOutOfView(false, [&](const std::vector<int>& edits) { return form.CheckLimits(edits, false); }));
    EXPECT_EQ(form.Text(kModeList), "Metered");
    EXPECT_EQ(form.Text(kValueEdit), "250");
}

// A preset's own number is of the quantity "User Defined" shows: its unit
// label reads so from the opening, under a preset too.
TEST(FormOptionsTest, APresetsNumberShowsTheUnitsOfTheVariableTheEditShowsOtherwise) {
    enum : int { kPresetList = 60, kLengthEdit, kLengthUnit };
    static const Form presetForm{
        200,
        100,
        {
            {.id = kPresetList, .kind = Kind::List},
            {.id = kLengthEdit, .kind = Kind::Value, .unitLabel = kLengthUnit},
            {.id = kLengthUnit, .kind = Kind::Text},
        },
        {
            {.choice = {kPresetList, 0}, .shows = {{kLengthEdit, "Length"}}},
            {.choice = {kPresetList, kOtherEntries}, .shows = {{kLengthEdit, nullptr}}, .derives = {kLengthEdit}},
        },
    };
    framework::CUnitSystems units = framework::testing::MakeTestUnits();
    const framework::ScopedContext context{{.unitSystems = &units}};
    framework::CLimitedRealVariable length{
        {.key = "Length", .label = "Length", .unit = framework::testing::kLength, .init = 0.002}};
    testing::MemoryFormWindow form{presetForm};
    form.FillList(kPresetList, {"User Defined", "Standard"}, 1);
    form.OpenOptions([&](int, const char*, Binding) { return &length; });
    EXPECT_EQ(form.Text(kLengthUnit), "mm");
}

// Cancel puts back what the dialog kept when it opened, whatever was stored
// since.
TEST(FormOptionsTest, CancelPutsBackWhatTheFormKept) {
    Scene scene;
    std::string name = "first";
    scene.form.KeepForCancel(scene.leak.value);
    scene.form.KeepForCancel(name);
    scene.form.TypeKeepingShown(kLeakEdit, "25");
    scene.form.StoreValues();
    name = "second";
    scene.form.Cancel();
    EXPECT_DOUBLE_EQ(scene.leak.value, 10.0);
    EXPECT_EQ(name, "first");
}

}  // namespace
}  // namespace forms
