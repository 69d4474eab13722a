// The capillary-tube dialog's logic over the in-memory form, with a real
// capillary tube, in both systems of the staged unit systems: the roughness
// and heat-exchange options with their stores, the order of Ok's checks, the
// parametric locks and the method list.
#include "dialogs/compressor/capillary_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auxiliary/shared/unit_kinds.h"
#include "components/capillary_tube.h"
#include "dialogs/compressor/capillary_form.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "forms/form.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "platform/c_numbers.h"

namespace compressor {
namespace {

using namespace compressor::capillary_form;

using testing::kImperial;
using testing::kInternational;
using testing::Record;
using testing::SetSoftMaximum;
using testing::StagedUnits;

// A new tube "CT1" (every default) and the dialog's logic, in the system.
struct TestDialog {
    // The presenter's address goes into the context here, which works only because the presenter
    // is declared, and so built, before the context.
    explicit TestDialog(int system)
        : context({.unitSystems = const_cast<framework::CUnitSystems*>(&StagedUnits(system)),
                   .presenter = &presenter}) {}

    // The order of these members matters: C++ builds them from top to bottom and destroys them in
    // reverse. The context needs the presenter, the tube and the form are made while the context
    // holds, and the logic keeps a reference to the form, so the form has to outlive it.
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context;
    forms::testing::MemoryFormWindow form{kCapillaryForm};
    components::CCapillaryTube tube{"CT1"};
    CapillaryLogic logic{form};

    // Gives the variable's own value by reference, so a test can set a stored code directly, even
    // one that no option has. The lookup is not checked: the key must name an integer variable of
    // the tube.
    int& Integer(const char* key) { return tube.FindIntegerVariable(key)->value; }
    double& Real(const char* key) { return tube.FindRealVariable(key)->value; }
    // Opening reads the options, the edits and the varied flags from the tube, so a test sets
    // these on the tube before it calls this.
    void Open(bool parametric = false) { logic.OnInitDialog(tube, parametric); }
    // The SI value as the user would type it in display units.
    void Type(int id, double si, int unitKind) {
        // The number is written with enough digits to read back unchanged, so the trip from SI to
        // display units and back leaves only rounding error. That is what lets the tests compare
        // with tolerances near 1e-12 of the value.
        form.TypeForgettingShown(
            id, platform::formatRoundTrip(framework::CurrentUnitSystems().ToDisplay(si, unitKind)));
    }
    // The same, typed over the value shown: a text that an option switch
    // keeps.
    void TypeOverShown(int id, double si, int unitKind) {
        form.TypeKeepingShown(id,
                              platform::formatRoundTrip(framework::CurrentUnitSystems().ToDisplay(si, unitKind)));
    }
};

const int kRoughnessOptions[] = {kCopperOption, kAluminiumOption, kOwnRoughnessOption};

// Returns the checked ones among the ids, in the order given. Comparing the result with a list of
// one id therefore also shows that the others are clear.
std::vector<int> Checked(const forms::testing::MemoryFormWindow& form, const std::vector<int>& ids) {
    std::vector<int> checked;
    for (const int id : ids)
        if (form.IsChecked(id))
            checked.push_back(id);
    return checked;
}

// Takes each code through opening, typing and Ok. The same roughness is typed in every row, so
// what is stored depends on the option alone: code 1 ends with 1.52e-6 and code 0 with the typed
// 7.5e-5.
TEST(CapillaryLogicTest, EveryRoughnessCodeShowsItsOptionAndOkStoresItsRoughness) {
    // The roughness that "Copper" and "Aluminium" stand for, and a typed one.
    constexpr double kCopper = 1.52e-6, kAluminium = 3e-5, kTyped = 7.5e-5;
    struct Row {
        int code;
        int option;  // 0: none checked
        bool editEnabled;
        double stored;
        int storedCode;
    };
    // The codes 7 and -1 belong to no option: nothing is checked, the edit stays enabled, and Ok
    // stores the typed roughness with code 0, because StoreValues falls to its last branch when
    // neither material is checked.
    const Row rows[] = {
        {0, kOwnRoughnessOption, true, kTyped, 0},
        {1, kCopperOption, false, kCopper, 1},
        {2, kAluminiumOption, false, kAluminium, 2},
        {7, 0, true, kTyped, 0},
        {-1, 0, true, kTyped, 0},
    };
    for (const int system : {kInternational, kImperial}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << "system " << system << ", code " << row.code);
            TestDialog dialog(system);
            dialog.Integer("CapTubeRugosityDef") = row.code;
            // This start value is below the upper limit of 0.3 mm and differs from all the
            // roughnesses expected after Ok, so a store that did not happen would fail the
            // comparison below.
            dialog.Real("CapTubeRugosity") = 2e-4;
            dialog.Open();
            EXPECT_EQ(Checked(dialog.form, {std::begin(kRoughnessOptions), std::end(kRoughnessOptions)}),
                      row.option == 0 ? std::vector<int>{} : std::vector<int>{row.option});
            EXPECT_EQ(dialog.form.IsEnabled(kRoughnessEdit), row.editEnabled);
            EXPECT_EQ(dialog.form.IsEnabled(kRoughnessUnit), row.editEnabled);
            // What the edit shows is stored only while it is enabled.
            dialog.Type(kRoughnessEdit, kTyped, auxiliary::kUnitSurfaceRoughness);
            ASSERT_TRUE(dialog.logic.OnOk());
            // The tolerance is relative, since the roughnesses are as small as 1.52e-6 m and a
            // fixed 1e-12 would be a much looser test for them.
            EXPECT_NEAR(dialog.Real("CapTubeRugosity"), row.stored, row.stored * 1e-12);
            EXPECT_EQ(dialog.Integer("CapTubeRugosityDef"), row.storedCode);
            EXPECT_TRUE(dialog.presenter.boxes.empty());
        }
    }
}

// A material shows its own roughness, disabled, in place of the one typed
// (which it neither judges nor stores); the untitled option chosen again
// shows what was typed under it. Only Ok stores.
TEST(CapillaryLogicTest, AMaterialShowsItsOwnRoughnessAndTheUntitledOptionWhatWasTyped) {
    // The materials' roughnesses are written out instead of taken from the form's header, so a
    // changed constant there fails this test.
    constexpr double kCopper = 1.52e-6, kAluminium = 3e-5, kTyped = 9e-5;
    struct Row {
        const char* name;
        int startCode;
        std::vector<int> choices;
        double shown;  // SI: the number the edit stands for after them
        bool editEnabled;
        int storedCode;
    };
    // In "a material looked at", 9e-5 is typed, "Aluminium" shows 3e-5 over it, and the untitled
    // option brings 9e-5 back, which Ok then stores with code 0. "No code, no choice" starts from
    // 5 and also ends with code 0, though no option was ever checked.
    const Row rows[] = {
        {"copper", 0, {kCopperOption}, kCopper, false, 1},
        {"aluminium after copper", 0, {kCopperOption, kAluminiumOption}, kAluminium, false, 2},
        {"a material looked at", 0, {kAluminiumOption, kOwnRoughnessOption}, kTyped, true, 0},
        {"from no code", 5, {kCopperOption}, kCopper, false, 1},
        {"no code, no choice", 5, {}, kTyped, true, 0},
    };
    for (const int system : {kInternational, kImperial}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << "system " << system << ", " << row.name);
            TestDialog dialog(system);
            dialog.Integer("CapTubeRugosityDef") = row.startCode;
            dialog.Open();
            // Recorded after opening and before the typing, so the comparison below covers both
            // the typing and the choices.
            const std::string before = Record(dialog.tube);
            dialog.TypeOverShown(kRoughnessEdit, kTyped, auxiliary::kUnitSurfaceRoughness);
            for (const int option : row.choices)
                dialog.form.Choose({option});
            const framework::CRealVariable& roughness = *dialog.tube.FindRealVariable("CapTubeRugosity");
            // Compares the SI value behind the edit, not its text. ShowMaterialRoughness passes
            // the exact roughness along with the formatted text, so a text rounded for display
            // does not disturb the result.
            EXPECT_NEAR(*dialog.form.ReadNumber(kRoughnessEdit, roughness).Si(), row.shown, row.shown * 1e-12);
            EXPECT_EQ(dialog.form.IsEnabled(kRoughnessEdit), row.editEnabled);
            EXPECT_EQ(dialog.form.IsEnabled(kRoughnessUnit), row.editEnabled);
            EXPECT_EQ(Record(dialog.tube), before) << "a choice changes no variable";
            ASSERT_TRUE(dialog.logic.OnOk());
            EXPECT_NEAR(dialog.Real("CapTubeRugosity"), row.shown, row.shown * 1e-12);
            EXPECT_EQ(dialog.Integer("CapTubeRugosityDef"), row.storedCode);
        }
    }
}

TEST(CapillaryLogicTest, ADiabaticTubeIsShownDisabledAndCanOnlyBecomeAdiabatic) {
    // Opening treats only 0 as adiabatic, so 4 is shown as diabatic just as 1 is.
    for (const int type : {1, 4}) {
        SCOPED_TRACE(type);
        TestDialog dialog(kImperial);
        dialog.Integer("Type") = type;
        dialog.Open();
        EXPECT_TRUE(dialog.form.IsChecked(kDiabaticOption));
        EXPECT_FALSE(dialog.form.IsChecked(kAdiabaticOption));
        // The option is checked and yet locked: the lock set on opening does not depend on the
        // stored type.
        EXPECT_FALSE(dialog.form.IsEnabled(kDiabaticOption));
        EXPECT_TRUE(dialog.form.IsEnabled(kAdiabaticOption));
        // The diabatic row of the form enables both lengths and their units, four controls in all,
        // even though the option itself is locked.
        EXPECT_EQ(
            dialog.form.EnabledOf({kInitialLengthEdit, kInitialLengthUnit, kHeatExLengthEdit, kHeatExLengthUnit})
                .size(),
            4u);
        dialog.form.Choose({kAdiabaticOption});
        EXPECT_TRUE(dialog.form.IsChecked(kAdiabaticOption));
        EXPECT_FALSE(dialog.form.IsChecked(kDiabaticOption));
        EXPECT_TRUE(
            dialog.form.EnabledOf({kInitialLengthEdit, kInitialLengthUnit, kHeatExLengthEdit, kHeatExLengthUnit})
                .empty());
        // Choosing the other option does not lift the lock, so the user cannot go back to diabatic
        // in this dialog.
        EXPECT_FALSE(dialog.form.IsEnabled(kDiabaticOption));
        EXPECT_EQ(dialog.Integer("Type"), type) << "only Ok stores";
        ASSERT_TRUE(dialog.logic.OnOk());
        EXPECT_EQ(dialog.Integer("Type"), 0);
    }
    // Here Ok follows without any choice: the adiabatic option is clear, so StoreValues writes 1
    // and the 4 is not kept.
    TestDialog diabatic(kInternational);
    diabatic.Integer("Type") = 4;
    diabatic.Open();
    ASSERT_TRUE(diabatic.logic.OnOk());
    EXPECT_EQ(diabatic.Integer("Type"), 1) << "the dialog writes 0 or 1";
}

TEST(CapillaryLogicTest, AnAdiabaticTubeStoresItsLengthsAsShown) {
    TestDialog dialog(kImperial);
    dialog.Open();
    // Makes sure that the tube starts adiabatic with its length locked away; otherwise the stores
    // below would say nothing about disabled edits. StoreValues passes both lengths on whatever
    // their state.
    ASSERT_FALSE(dialog.form.IsEnabled(kHeatExLengthEdit));
    dialog.Type(kInitialLengthEdit, 0.25, auxiliary::kUnitLongLength);
    dialog.Type(kHeatExLengthEdit, 1.5, auxiliary::kUnitLongLength);
    ASSERT_TRUE(dialog.logic.OnOk());
    EXPECT_NEAR(dialog.Real("CapTubeInitialLength"), 0.25, 1e-12);
    EXPECT_NEAR(dialog.Real("CapTubeHeatExLength"), 1.5, 1e-12);
    EXPECT_EQ(dialog.Integer("Type"), 0);
}

// The hard limits in the tube's own definition: diameter 0.6 to 6 mm, length
// 0.04 to 10 m, 1 to 10 tubes, roughness 0 to 0.3 mm, lengths from 0.
TEST(CapillaryLogicTest, OkChecksInOrderAndTheFirstHardLimitStopsWithTheFocus) {
    struct Row {
        const char* name;
        int roughnessCode;
        std::vector<std::pair<int, std::string>> typed;  // edit, text in SI-free form
        int failing;                                     // 0: Ok passes
        const char* label;
    };
    // Where a row types two bad values, the expected one is the earlier in the order of
    // CheckInputs: diameter, length, tubes, roughness, initial length, heat-exchange length. With
    // code 1 the roughness edit is disabled and drops out, so 1E9 in it passes alone, and next to
    // a length of -1 only the length is reported.
    const Row rows[] = {
        {"diameter before length",
         0,
         {{kCapDiameterEdit, "0"}, {kCapLengthEdit, "0"}},
         kCapDiameterEdit,
         "Capillary Tube Diameter must be greater than "},
        {"length before tubes",
         0,
         {{kCapLengthEdit, "0"}, {kNumberTubesEdit, "11"}},
         kCapLengthEdit,
         "Capillary Tube Length must be greater than "},
        {"tubes before roughness",
         0,
         {{kNumberTubesEdit, "11"}, {kRoughnessEdit, "1E9"}},
         kNumberTubesEdit,
         "Capillary Tube Number of tubes must be lower than "},
        {"roughness while enabled",
         0,
         {{kRoughnessEdit, "1E9"}, {kHeatExLengthEdit, "-1"}},
         kRoughnessEdit,
         "Capillary Tube Roughness must be lower than "},
        {"roughness skipped for copper", 1, {{kRoughnessEdit, "1E9"}}, 0, ""},
        {"an adiabatic tube's disabled length",
         1,
         {{kRoughnessEdit, "1E9"}, {kHeatExLengthEdit, "-1"}},
         kHeatExLengthEdit,
         "Heat Exchange Length must be greater than "},
        {"initial length before heat-exchange length",
         1,
         {{kInitialLengthEdit, "-1"}, {kHeatExLengthEdit, "-1"}},
         kInitialLengthEdit,
         "Initial Adiabatic Length must be greater than "},
    };
    for (const int system : {kInternational, kImperial}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << "system " << system << ", " << row.name);
            TestDialog dialog(system);
            dialog.Integer("CapTubeRugosityDef") = row.roughnessCode;
            dialog.Open();
            const std::string before = Record(dialog.tube);
            for (const auto& [id, text] : row.typed)
                dialog.form.TypeForgettingShown(id, text);
            EXPECT_EQ(dialog.logic.OnOk(), row.failing == 0);
            if (row.failing == 0) {
                EXPECT_TRUE(dialog.presenter.boxes.empty());
                continue;
            }
            // Exactly one box shows that the check stopped at the first failure, although most
            // failing rows hold a second bad value.
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_FALSE(dialog.presenter.boxes[0].question);
            // Searching backwards from position 0 can match only at the start, so this tests the
            // beginning of the message. The limit that follows depends on the unit system and is
            // not compared.
            EXPECT_EQ(dialog.presenter.boxes[0].text.rfind(row.label, 0), 0u) << dialog.presenter.boxes[0].text;
            EXPECT_EQ(dialog.form.focused, row.failing);
            EXPECT_EQ(Record(dialog.tube), before) << "a failed check stores nothing";
        }
    }
}

TEST(CapillaryLogicTest, ASoftLimitIsAskedAfterTheHardOnesAndNoKeepsTheDialogOpen) {
    for (const int answer : {framework::kIdNo, framework::kIdYes}) {
        SCOPED_TRACE(answer);
        TestDialog dialog(kInternational);
        framework::CRealVariable& length = *dialog.tube.FindRealVariable("CapTubeLength");
        // The soft maximum of 5 m lies under the hard one of 10 m, so the 6 m typed below passes
        // the hard check and leads to a question.
        SetSoftMaximum(dialog.tube, "CapTubeLength", 5.0);
        dialog.Open();
        const std::string before = Record(dialog.tube);
        dialog.Type(kCapLengthEdit, 6.0, auxiliary::kUnitCapillaryLength);
        dialog.presenter.answer = answer;
        EXPECT_EQ(dialog.logic.OnOk(), answer == framework::kIdYes);
        ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
        EXPECT_TRUE(dialog.presenter.boxes[0].question);
        EXPECT_EQ(dialog.presenter.boxes[0].text.rfind("Capillary Tube Length should be lower than ", 0), 0u);
        if (answer == framework::kIdNo) {
            EXPECT_EQ(dialog.form.focused, kCapLengthEdit);
            EXPECT_EQ(Record(dialog.tube), before);
        } else {
            // The reference was taken before the dialog opened and still names the tube's own
            // variable, so it shows the value that Ok stored.
            EXPECT_NEAR(length.value, 6.0, 1e-12);
        }
    }
    // A hard limit after the soft one is shown first, and nothing is asked.
    TestDialog dialog(kInternational);
    // The length of 6 m would raise a question, but the heat-exchange length of -1, checked last,
    // breaks a hard limit. All hard limits come before the first question, so the only box is a
    // plain message.
    SetSoftMaximum(dialog.tube, "CapTubeLength", 5.0);
    dialog.Open();
    dialog.Type(kCapLengthEdit, 6.0, auxiliary::kUnitCapillaryLength);
    dialog.form.TypeForgettingShown(kHeatExLengthEdit, "-1");
    EXPECT_FALSE(dialog.logic.OnOk());
    ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
    EXPECT_FALSE(dialog.presenter.boxes[0].question);
    EXPECT_EQ(dialog.form.focused, kHeatExLengthEdit);
}

TEST(CapillaryLogicTest, AVariedGeometryIsLockedAndUncheckedOnlyWithTheParametricFlag) {
    const std::pair<const char*, int> geometry[] = {{"CapTubeDiameter", kCapDiameterEdit},
                                                    {"CapTubeLength", kCapLengthEdit},
                                                    {"NumberTubes", kNumberTubesEdit}};
    for (const auto& [key, edit] : geometry) {
        for (const bool parametric : {true, false}) {
            SCOPED_TRACE(::testing::Message() << key << (parametric ? " parametric" : " not parametric"));
            TestDialog dialog(kImperial);
            // A diabatic type and roughness code 0 enable the lengths and the roughness edit, so
            // the count of three below can fail only through a lock that should not be there.
            dialog.Integer("Type") = 1;
            dialog.Integer("CapTubeRugosityDef") = 0;
            // The general lookup is used because the three keys differ in type: the number of
            // tubes is an integer variable, the other two are real. The flag must be set before
            // opening, when the locks are made.
            forms::FindVariable(dialog.tube, key)->varied = true;
            dialog.Open(parametric);
            EXPECT_EQ(dialog.form.IsEnabled(edit), !parametric);
            EXPECT_EQ(dialog.form.EnabledOf({kRoughnessEdit, kInitialLengthEdit, kHeatExLengthEdit}).size(), 3u)
                << "never locked for a varied variable";
            dialog.form.TypeForgettingShown(edit, "-5");
            // The text -5 is below the lower limit of all three edits. With the parametric flag
            // the varied edit is left out of the check and Ok passes; without it the same text is
            // refused, although the variable is still marked as varied.
            EXPECT_EQ(dialog.logic.OnOk(), parametric);
        }
    }
}

TEST(CapillaryLogicTest, TheMethodIsSelectedByItsExactKeyAndStoredByItsLabel) {
    struct Row {
        const char* stored;
        int selected;
        int chosen;  // selected before Ok, -1: as opened
        const char* written;
    };
    // The third row opens on "TwoPhase", selects entry 0 and gets the key "ASHRAE" written.
    // "twophase" differs only in case, so nothing is selected, and Ok leaves the stored key as it
    // was.
    const Row rows[] = {
        {"ASHRAE", 0, -1, "ASHRAE"},      {"TwoPhase", 1, -1, "TwoPhase"}, {"TwoPhase", 1, 0, "ASHRAE"},
        {"twophase", -1, -1, "twophase"}, {"", -1, 1, "TwoPhase"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "'" << row.stored << "' choosing " << row.chosen);
        TestDialog dialog(kInternational);
        dialog.tube.FindStringVariable("CapTubeCalcMethodID")->value = row.stored;
        dialog.Open();
        // The list shows labels while the tube stores keys. This order gives the indexes in the
        // rows their meaning: 0 is "ASHRAE" and 1 is "TwoPhase".
        EXPECT_EQ(dialog.form.Entries(kCapMethodList),
                  (std::vector<std::string>{"ASHRAE Correlation", "Two-Phase Separated Flow"}));
        EXPECT_EQ(dialog.form.ListIndex(kCapMethodList), row.selected);
        if (row.chosen >= 0)
            dialog.form.Select(kCapMethodList, row.chosen);
        ASSERT_TRUE(dialog.logic.OnOk());
        EXPECT_EQ(dialog.tube.FindStringVariable("CapTubeCalcMethodID")->value, row.written);
    }
}

TEST(CapillaryLogicTest, TheEditsShowAndStoreInTheCurrentSystem) {
    for (const int system : {kInternational, kImperial}) {
        SCOPED_TRACE(system);
        TestDialog dialog(system);
        dialog.Open();
        const framework::CUnitSystems& units = framework::CurrentUnitSystems();
        EXPECT_EQ(dialog.form.Text(kCapDiameterUnit), units.GetUnitName(auxiliary::kUnitSmallDiameter));
        EXPECT_EQ(dialog.form.Text(kCapLengthUnit), units.GetUnitName(auxiliary::kUnitCapillaryLength));
        EXPECT_EQ(dialog.form.Text(kRoughnessUnit), units.GetUnitName(auxiliary::kUnitSurfaceRoughness));
        EXPECT_EQ(dialog.form.Text(kHeatExLengthUnit), units.GetUnitName(auxiliary::kUnitLongLength));
        // The number of tubes is a plain integer without a unit, so a new tube shows the same "1"
        // in both systems, and the "3" below is typed without conversion.
        EXPECT_EQ(dialog.form.Text(kNumberTubesEdit), "1");
        dialog.Type(kCapDiameterEdit, 0.0015, auxiliary::kUnitSmallDiameter);
        dialog.Type(kCapLengthEdit, 1.25, auxiliary::kUnitCapillaryLength);
        dialog.form.TypeForgettingShown(kNumberTubesEdit, "3");
        ASSERT_TRUE(dialog.logic.OnOk());
        // The tolerance is tighter than for the length because the value is smaller: 1e-15 against
        // 0.0015 is about the same relative precision as 1e-12 against 1.25.
        EXPECT_NEAR(dialog.Real("CapTubeDiameter"), 0.0015, 1e-15);
        EXPECT_NEAR(dialog.Real("CapTubeLength"), 1.25, 1e-12);
        EXPECT_EQ(dialog.Integer("NumberTubes"), 3);
    }
}

}  // namespace
}  // namespace compressor
