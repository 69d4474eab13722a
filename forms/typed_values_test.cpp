// What is typed under an option stays with the option's variable: a flow
// edit that one radio shows as a flow rate (0 to 100, softly up to 50) and
// another as a face velocity (0 to 10), and a temperature edit that a box
// enables (0 to 100), over the in-memory form in the unit systems of the
// test fixture, all three of its unitless kind shown without decimals: only
// the limits matter here. A second form has a pass count whose radios share
// the variables of the split edits.
#include "forms/typed_values.h"

#include <gtest/gtest.h>

#include <map>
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

enum : int { kFlowEdit = 10, kFixedEdit, kRateRadio, kVelocityRadio, kFixedBox };

const Form kForm{200,
                 100,
                 {
                     {.id = kRateRadio, .kind = Kind::Option, .key = "Flow"},
                     {.id = kVelocityRadio, .kind = Kind::Option, .key = "Flow", .value = 1},
                     {.id = kFlowEdit, .kind = Kind::Value},
                     {.id = kFixedBox, .kind = Kind::Check},
                     {.id = kFixedEdit, .kind = Kind::Value},
                 },
                 {
                     {.choice = {kRateRadio}, .shows = {{kFlowEdit, "Rate"}}},
                     {.choice = {kVelocityRadio}, .shows = {{kFlowEdit, "Velocity"}}},
                     {.choice = {kFixedBox, 1}, .enables = {kFixedEdit}},
                 }};

using testing::Limited;

struct Scene {
    Scene() {
        form.SetChecked(kRateRadio, true);
        form.SetChecked(kFixedBox, true);
        form.Bind(kFixedEdit, &fixed);
        Open();
    }
    // The form shows its data anew, as at an opening.
    void Open() {
        form.OpenOptions([this](int, const char* key, Binding) { return variables.at(key); });
    }
    void ShowRate(bool shown) { form.Choose({shown ? kRateRadio : kVelocityRadio}); }
    // Ok's judge, the dialog's in-view checks being the limits.
    bool Check() {
        return form.JudgeOutOfView(false, [this](const std::vector<int>& edits) {
            return form.CheckLimits(edits, false);
        });
    }

    framework::CUnitSystems units = framework::testing::MakeTestUnits();
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{{.unitSystems = &units, .presenter = &presenter}};
    framework::CLimitedRealVariable rate{Limited("Rate", "Flow Rate", 20, 100, 50)};
    framework::CLimitedRealVariable velocity{Limited("Velocity", "Face Velocity", 2, 10, 10)};
    framework::CLimitedRealVariable fixed{Limited("Fixed", "Fixed Temperature", 40, 100, 100)};
    std::map<std::string, framework::CVariable*> variables{{"Rate", &rate}, {"Velocity", &velocity}};
    testing::MemoryFormWindow form{kForm};
};

// Each option's edit shows that option's own value through any number of
// switches; a switch stores nothing, and a text typed back to what was
// shown is no typed value.
TEST(TypedValuesTest, AnOptionShowsWhatWasTypedForItsVariableAndStoresNothing) {
    Scene scene;
    scene.form.TypeKeepingShown(kFlowEdit, "3E1");
    scene.ShowRate(false);
    EXPECT_EQ(scene.form.Text(kFlowEdit), "2");
    scene.form.TypeKeepingShown(kFlowEdit, "7");
    scene.ShowRate(true);
    EXPECT_EQ(scene.form.Text(kFlowEdit), "3E1");
    EXPECT_TRUE(scene.form.HoldsTypedText(kFlowEdit));
    EXPECT_DOUBLE_EQ(*scene.form.ReadNumber(kFlowEdit).Si(), 30.0);
    scene.ShowRate(false);
    scene.ShowRate(true);
    EXPECT_EQ(scene.form.Text(kFlowEdit), "3E1");
    EXPECT_DOUBLE_EQ(scene.rate.value, 20.0);
    EXPECT_DOUBLE_EQ(scene.velocity.value, 2.0);

    // Typed back as shown: the option shows the value again, nothing kept.
    scene.form.TypeKeepingShown(kFlowEdit, "20");
    scene.ShowRate(false);
    EXPECT_EQ(scene.form.Text(kFlowEdit), "7");
    ASSERT_EQ(scene.form.Typed().Values().size(), 0u) << "the rate's untouched text is kept";
    scene.ShowRate(true);
    EXPECT_FALSE(scene.form.HoldsTypedText(kFlowEdit));
    EXPECT_TRUE(scene.form.ReadNumber(kFlowEdit).AsShown());
}

// Ok after its checks of the edits in view: a typed value out of view is
// judged by its own variable's limits (not by those of the edit's variable
// now), in its own view, and refused there with its own message and the
// focus; a soft limit is asked there, and a Yes leaves the choices as the
// engineer left them. Nothing is stored by a check.
TEST(TypedValuesTest, OkJudgesEachTypedValueOutOfViewByItsOwnVariable) {
    struct Row {
        const char* label;
        const char* rate;   // typed for the rate, then the velocity shown
        const char* fixed;  // typed in the temperature edit, then its box cleared
        int answer;         // to a soft limit's question
        bool taken;
        const char* box;  // the last box shown
        int focused;
    };
    const Row rows[] = {
        {"in range", "30", "60", framework::kIdYes, true, nullptr, 0},
        {"rate above its hard limit", "250", "60", framework::kIdYes, false, "Flow Rate must be lower than 100.",
         kFlowEdit},
        // 70 is no velocity the edit showing it now would take, and the rate's
        // own range takes it: the rate's soft limit is asked, in the rate's view.
        {"soft limit answered Yes", "70", "60", framework::kIdYes, true,
         "Flow Rate should be lower than 50. Do you want to continue anyway?", 0},
        {"soft limit answered No", "70", "60", framework::kIdNo, false,
         "Flow Rate should be lower than 50. Do you want to continue anyway?", kFlowEdit},
        {"disabled edit above its hard limit", "30", "500", framework::kIdYes, false,
         "Fixed Temperature must be lower than 100.", kFixedEdit},
        {"no number", "3E", "60", framework::kIdYes, false, "\"3E\" is not a number this box takes.", kFlowEdit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Scene scene;
        scene.presenter.answer = row.answer;
        scene.form.TypeKeepingShown(kFlowEdit, row.rate);
        scene.ShowRate(false);
        scene.form.TypeKeepingShown(kFixedEdit, row.fixed);
        scene.form.Choose({kFixedBox, 0});
        const std::vector<ChoiceState> engineers = scene.form.Choices();
        EXPECT_EQ(scene.Check(), row.taken);
        if (row.box == nullptr) {
            EXPECT_TRUE(scene.presenter.boxes.empty());
        } else {
            ASSERT_FALSE(scene.presenter.boxes.empty());
            EXPECT_EQ(scene.presenter.boxes.back().text, row.box);
        }
        if (row.taken) {
            EXPECT_EQ(scene.form.Choices(), engineers) << "judging changed a choice";
        } else {
            EXPECT_EQ(scene.form.focused, row.focused);
            EXPECT_TRUE(scene.form.focusSelectedText);
            // Its own text is in view, its option chosen.
            EXPECT_EQ(scene.form.Text(row.focused), row.focused == kFlowEdit ? row.rate : row.fixed);
            EXPECT_TRUE(scene.form.IsEnabled(row.focused));
        }
        EXPECT_DOUBLE_EQ(scene.rate.value, 20.0);
        EXPECT_DOUBLE_EQ(scene.fixed.value, 40.0);
    }
}

// The store after the checks: every typed value out of view goes into its
// own variable, and the edit in view stores what it shows.
TEST(TypedValuesTest, OkStoresEachTypedValueIntoItsOwnVariable) {
    Scene scene;
    scene.form.TypeKeepingShown(kFlowEdit, "3E1");
    scene.ShowRate(false);
    scene.form.TypeKeepingShown(kFlowEdit, "4");
    scene.form.TypeKeepingShown(kFixedEdit, "55,5");
    scene.form.Choose({kFixedBox, 0});
    ASSERT_TRUE(scene.Check());
    scene.form.StoreValues({kFlowEdit, kFixedEdit});
    EXPECT_DOUBLE_EQ(scene.rate.value, 30.0);
    EXPECT_DOUBLE_EQ(scene.fixed.value, 55.5);
    EXPECT_DOUBLE_EQ(scene.velocity.value, 4.0);
}

// The form shows its data anew (an opening, a load): what was kept from
// its edits goes, so nothing typed for data that went can come back or be
// stored.
TEST(TypedValuesTest, ShowingTheDataAnewForgetsWhatWasKept) {
    Scene scene;
    scene.form.TypeKeepingShown(kFlowEdit, "30");
    scene.ShowRate(false);
    scene.Open();
    EXPECT_TRUE(scene.form.Typed().Values().empty());
    scene.ShowRate(true);
    EXPECT_EQ(scene.form.Text(kFlowEdit), "20");
    scene.form.StoreValues();
    EXPECT_DOUBLE_EQ(scene.rate.value, 20.0);
}

// A pass count whose options share the split edits' variables: each count
// lays out a proposal of its own in both edits and keeps its texts.
enum : int { kPassesA = 30, kPassesB, kFirstEdit, kSecondEdit };

const Form kPassesForm{200,
                       100,
                       {
                           {.id = kPassesA, .kind = Kind::Option, .key = "Passes", .value = 1},
                           {.id = kPassesB, .kind = Kind::Option, .key = "Passes", .value = 2},
                           {.id = kFirstEdit, .kind = Kind::Value},
                           {.id = kSecondEdit, .kind = Kind::Value},
                       },
                       {
                           {.choice = {kPassesA}, .keeps = {kFirstEdit, kSecondEdit}},
                           {.choice = {kPassesB}, .keeps = {kFirstEdit, kSecondEdit}},
                       }};

struct PassesScene {
    explicit PassesScene(int chosen) {
        form.Bind(kFirstEdit, &first);
        form.Bind(kSecondEdit, &second);
        if (chosen != 0)
            form.SetChecked(chosen, true);
        for (const int radio : {kPassesA, kPassesB})
            form.OnChosen(radio, [this, radio] {
                form.ShowNumber(kFirstEdit, WrittenNumber{radio == kPassesA ? "10" : "25"});
                form.ShowNumber(kSecondEdit, WrittenNumber{radio == kPassesA ? "41" : "45"});
            });
        form.OpenOptions({});
    }

    framework::CUnitSystems units = framework::testing::MakeTestUnits();
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{{.unitSystems = &units, .presenter = &presenter}};
    framework::CLimitedRealVariable first{Limited("First", "First Pass", 20, 100, 50)};
    framework::CLimitedRealVariable second{Limited("Second", "Second Pass", 40, 100, 100)};
    testing::MemoryFormWindow form{kPassesForm};
};

// Each option shows its own texts again over what it lays out, through any
// number of switches, the ones left as shown beside a typed one included
// (as shown); the other option's stay its own. Nothing is stored; an option
// left untouched keeps nothing, nor do texts typed while no option was
// chosen.
TEST(TypedValuesTest, AnOptionSharingTheVariablesShowsItsOwnTypedTextsAgain) {
    PassesScene scene(kPassesA);
    testing::MemoryFormWindow& form = scene.form;
    form.TypeKeepingShown(kFirstEdit, "3E1");
    form.Choose({kPassesB});
    EXPECT_EQ(form.Text(kFirstEdit), "25");
    EXPECT_FALSE(form.HoldsTypedText(kFirstEdit));
    form.TypeKeepingShown(kSecondEdit, "47");
    form.Choose({kPassesA});
    EXPECT_EQ(form.Text(kFirstEdit), "3E1");
    EXPECT_TRUE(form.HoldsTypedText(kFirstEdit));
    EXPECT_DOUBLE_EQ(*form.ReadNumber(kFirstEdit).Si(), 30.0);
    EXPECT_EQ(form.Text(kSecondEdit), "40") << "the text A showed beside the typed one";
    EXPECT_FALSE(form.HoldsTypedText(kSecondEdit));
    EXPECT_TRUE(form.ReadNumber(kSecondEdit).AsShown());
    form.Choose({kPassesB});
    form.Choose({kPassesA});
    form.Choose({kPassesB});
    EXPECT_EQ(form.Text(kFirstEdit), "25");
    EXPECT_EQ(form.Text(kSecondEdit), "47");
    // B's text typed back as shown: B is untouched, and leaving it keeps
    // nothing of B.
    scene.form.TypeKeepingShown(kSecondEdit, "45");
    form.Choose({kPassesA});
    EXPECT_EQ(form.Text(kSecondEdit), "40");
    EXPECT_TRUE(form.Typed().Values().empty());
    EXPECT_DOUBLE_EQ(scene.first.value, 20.0);
    EXPECT_DOUBLE_EQ(scene.second.value, 40.0);

    // Typed while no option was chosen: nothing to show it again.
    PassesScene none(0);
    none.form.TypeKeepingShown(kFirstEdit, "30");
    none.form.Choose({kPassesA});
    EXPECT_EQ(none.form.Text(kFirstEdit), "10");
    EXPECT_TRUE(none.form.Typed().Values().empty());
}

// Ok with option B chosen judges and stores what the edits show for B: a
// text kept for A, even one beyond its variable's limits, is A's own and is
// neither judged nor stored.
TEST(TypedValuesTest, OkNeitherJudgesNorStoresWhatAnotherOptionKeeps) {
    PassesScene scene(kPassesA);
    scene.form.TypeKeepingShown(kFirstEdit, "250");
    scene.form.TypeKeepingShown(kSecondEdit, "55");
    scene.form.Choose({kPassesB});
    ASSERT_EQ(scene.form.Typed().Values().size(), 2u);
    EXPECT_TRUE(scene.form.JudgeOutOfView(false));
    EXPECT_TRUE(scene.presenter.boxes.empty());
    scene.form.StoreValues();
    EXPECT_DOUBLE_EQ(scene.first.value, 25.0);
    EXPECT_DOUBLE_EQ(scene.second.value, 45.0);
}

}  // namespace
}  // namespace forms
