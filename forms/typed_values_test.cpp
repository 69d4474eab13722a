// What is typed under an option stays with the option's variable: a flow
// edit that an option binds to a flow rate (0 to 100, softly up to 50) or a
// face velocity (0 to 10), and a temperature edit that another option
// disables (0 to 100), over the in-memory form in the unit systems of the
// test fixture, all three of its unitless kind shown without decimals: only
// the limits matter here.
#include "forms/typed_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/unit_systems_fixture.h"

namespace forms {
namespace {

constexpr int kFlowEdit = 10;
constexpr int kFixedEdit = 11;

const Form kForm{200,
                 100,
                 {
                     {.id = kFlowEdit, .kind = Kind::Value},
                     {.id = kFixedEdit, .kind = Kind::Value},
                 }};

framework::RealDefinition Limited(const char* key, const char* label, double init, double hardMax, double softMax) {
    return {.key = key,
            .label = label,
            .init = init,
            .limits = {.hardMin = 0, .hardMax = hardMax, .softMax = softMax},
            .flags = {.decimals = true}};
}

struct Scene {
    Scene() {
        form.Bind(kFlowEdit, &rate);
        form.Bind(kFixedEdit, &fixed);
    }
    // The option of the flow edit, as a dialog chooses it.
    void ShowRate(bool shown) { form.BindOption(kFlowEdit, shown ? &rate : &velocity); }
    // The dialog's answer to "bring this value into view".
    int Show(const TypedValue& value) {
        shownOptions.push_back(value.variable);
        if (value.variable == &rate || value.variable == &velocity) {
            ShowRate(value.variable == &rate);
            return kFlowEdit;
        }
        form.SetEnabled(kFixedEdit, true);
        return kFixedEdit;
    }
    bool Check() {
        return form.CheckTypedOutOfView({kFlowEdit, kFixedEdit}, false,
                                        [this](const TypedValue& value) { return Show(value); });
    }

    framework::CUnitSystems units = framework::testing::MakeTestUnits();
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{{.unitSystems = &units, .presenter = &presenter}};
    framework::CLimitedRealVariable rate{Limited("Rate", "Flow Rate", 20, 100, 50)};
    framework::CLimitedRealVariable velocity{Limited("Velocity", "Face Velocity", 2, 10, 10)};
    framework::CLimitedRealVariable fixed{Limited("Fixed", "Fixed Temperature", 40, 100, 100)};
    std::vector<const framework::CVariable*> shownOptions;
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
// now), brought into view to be refused with its own message and the focus;
// a soft limit is asked there. Nothing is stored by a check.
TEST(TypedValuesTest, OkJudgesEachTypedValueOutOfViewByItsOwnVariable) {
    struct Row {
        const char* label;
        const char* rate;   // typed for the rate, then the velocity shown
        const char* fixed;  // typed in the temperature edit, then disabled
        int answer;         // to a soft limit's question
        bool taken;
        const char* box;  // the last box shown
        int focused;
    };
    const Row rows[] = {
        {"in range", "30", "60", framework::kIdYes, true, nullptr, 0},
        // 70 is no velocity the edit showing it now would take, and the rate's
        // own range takes it: the rate's soft limit is asked, in the rate's view.
        {"rate above its hard limit", "250", "60", framework::kIdYes, false, "Flow Rate must be lower than 100.",
         kFlowEdit},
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
        scene.form.SetEnabled(kFixedEdit, false);
        EXPECT_EQ(scene.Check(), row.taken);
        if (row.box == nullptr) {
            EXPECT_TRUE(scene.presenter.boxes.empty());
            EXPECT_TRUE(scene.shownOptions.empty()) << "a value in range was brought into view";
        } else {
            ASSERT_FALSE(scene.presenter.boxes.empty());
            EXPECT_EQ(scene.presenter.boxes.back().text, row.box);
        }
        if (row.focused != 0) {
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
// own variable, the edit in view is the dialog's to store, and an untouched
// value is not written again.
TEST(TypedValuesTest, OkStoresEachTypedValueOutOfViewIntoItsOwnVariable) {
    Scene scene;
    scene.form.TypeKeepingShown(kFlowEdit, "3E1");
    scene.ShowRate(false);
    scene.form.TypeKeepingShown(kFlowEdit, "4");
    scene.form.TypeKeepingShown(kFixedEdit, "55,5");
    scene.form.SetEnabled(kFixedEdit, false);
    scene.velocity.value = 3.0;  // as if a sub-dialog had stored it
    ASSERT_TRUE(scene.Check());
    scene.form.StoreTypedOutOfView({kFlowEdit, kFixedEdit});
    EXPECT_DOUBLE_EQ(scene.rate.value, 30.0);
    EXPECT_DOUBLE_EQ(scene.fixed.value, 55.5);
    EXPECT_DOUBLE_EQ(scene.velocity.value, 3.0) << "the edit in view is the dialog's to store";
}

// A choice whose options share the edits' variables (a pass count and its
// split): each option shows its own texts again over what it lays out,
// through any number of switches, the ones left as shown beside a typed one
// included (as shown); the other option's stay its own, apart from what
// BindOption keeps for the variable alone. Nothing is stored; an option
// left untouched keeps nothing, nor do texts typed while no option was
// chosen.
TEST(TypedValuesTest, AnOptionSharingTheVariablesShowsItsOwnTypedTextsAgain) {
    constexpr int kOptionA = 21, kOptionB = 22;
    Scene scene;
    // Each option lays out a proposal of its own in both edits.
    const auto switchTo = [&](int from, int to) {
        scene.form.SwitchOption({kFlowEdit, kFixedEdit}, from, to, [&] {
            scene.form.ShowNumber(kFlowEdit, WrittenNumber{to == kOptionA ? "10" : "25"});
            scene.form.ShowNumber(kFixedEdit, WrittenNumber{to == kOptionA ? "41" : "45"});
        });
    };
    scene.form.TypeKeepingShown(kFlowEdit, "3E1");
    switchTo(kOptionA, kOptionB);
    EXPECT_EQ(scene.form.Text(kFlowEdit), "25");
    EXPECT_FALSE(scene.form.HoldsTypedText(kFlowEdit));
    scene.form.TypeKeepingShown(kFixedEdit, "47");
    switchTo(kOptionB, kOptionA);
    EXPECT_EQ(scene.form.Text(kFlowEdit), "3E1");
    EXPECT_TRUE(scene.form.HoldsTypedText(kFlowEdit));
    EXPECT_DOUBLE_EQ(*scene.form.ReadNumber(kFlowEdit).Si(), 30.0);
    EXPECT_EQ(scene.form.Text(kFixedEdit), "40") << "the text A showed beside the typed one";
    EXPECT_FALSE(scene.form.HoldsTypedText(kFixedEdit));
    EXPECT_TRUE(scene.form.ReadNumber(kFixedEdit).AsShown());
    switchTo(kOptionA, kOptionB);
    switchTo(kOptionB, kOptionA);
    switchTo(kOptionA, kOptionB);
    EXPECT_EQ(scene.form.Text(kFlowEdit), "25");
    EXPECT_EQ(scene.form.Text(kFixedEdit), "47");
    // B's text typed back as shown: B is untouched, and leaving it keeps
    // nothing.
    scene.form.TypeKeepingShown(kFixedEdit, "45");
    switchTo(kOptionB, kOptionA);
    EXPECT_EQ(scene.form.Text(kFixedEdit), "40");
    EXPECT_TRUE(scene.form.Typed().Values().empty());
    switchTo(kOptionA, kOptionB);
    // The rate's text kept for A is not the rate's whatever is chosen.
    scene.ShowRate(false);
    scene.ShowRate(true);
    EXPECT_EQ(scene.form.Text(kFlowEdit), "20");
    EXPECT_DOUBLE_EQ(scene.rate.value, 20.0);
    EXPECT_DOUBLE_EQ(scene.fixed.value, 40.0);

    // Typed while no option was chosen: nothing to show it again.
    Scene none;
    none.form.TypeKeepingShown(kFlowEdit, "30");
    none.form.SwitchOption({kFlowEdit}, 0, kOptionA, [&] { none.form.ShowNumber(kFlowEdit, WrittenNumber{"10"}); });
    EXPECT_EQ(none.form.Text(kFlowEdit), "10");
    EXPECT_TRUE(none.form.Typed().Values().empty());
}

// Ok with option B chosen judges and stores what the edits show for B: a
// text kept for A, even one beyond its variable's limits, is A's own and is
// neither judged nor stored.
TEST(TypedValuesTest, OkNeitherJudgesNorStoresWhatAnotherOptionKeeps) {
    Scene scene;
    scene.form.TypeKeepingShown(kFlowEdit, "250");
    scene.form.TypeKeepingShown(kFixedEdit, "55");
    scene.form.SwitchOption({kFlowEdit, kFixedEdit}, 21, 22, [&] {
        scene.form.ShowNumber(kFlowEdit, WrittenNumber{"25"});
        scene.form.ShowNumber(kFixedEdit, WrittenNumber{"45"});
    });
    ASSERT_EQ(scene.form.Typed().Values().size(), 2u);
    EXPECT_TRUE(scene.Check());
    EXPECT_TRUE(scene.presenter.boxes.empty());
    EXPECT_TRUE(scene.shownOptions.empty());
    scene.form.StoreTypedOutOfView({kFlowEdit, kFixedEdit});
    EXPECT_DOUBLE_EQ(scene.rate.value, 20.0);
    EXPECT_DOUBLE_EQ(scene.fixed.value, 40.0);
}

// Bind shows the data anew (an opening, a load): what was kept from the
// edit goes, so nothing typed for data that went can come back or be
// stored.
TEST(TypedValuesTest, BindForgetsWhatWasKeptFromTheEdit) {
    Scene scene;
    scene.form.TypeKeepingShown(kFlowEdit, "30");
    scene.ShowRate(false);
    scene.form.Bind(kFlowEdit, &scene.velocity);
    EXPECT_TRUE(scene.form.Typed().Values().empty());
    scene.ShowRate(true);
    EXPECT_EQ(scene.form.Text(kFlowEdit), "20");
    scene.form.StoreTypedOutOfView({kFlowEdit});
    EXPECT_DOUBLE_EQ(scene.rate.value, 20.0);
}

}  // namespace
}  // namespace forms
