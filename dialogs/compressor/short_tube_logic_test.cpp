// The short-tube dialog's logic over the in-memory form, with a real short
// tube, in both systems of the staged unit systems: the method list that
// ignores the stored key, the order of Ok's checks, the parametric locks
// and the stores.
#include "dialogs/compressor/short_tube_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auxiliary/shared/unit_kinds.h"
#include "components/short_tube.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/short_tube_form.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "platform/c_numbers.h"

namespace compressor {
namespace {

using namespace compressor::short_tube_form;

using testing::kImperial;
using testing::kInternational;
using testing::Record;
using testing::SetSoftMaximum;
using testing::StagedUnits;

// A new tube "ST1" (every default) and the dialog's logic, in the system.
struct TestDialog {
    explicit TestDialog(int system)
        : context({.unitSystems = const_cast<framework::CUnitSystems*>(&StagedUnits(system)),
                   .presenter = &presenter}) {}

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context;
    forms::testing::MemoryFormWindow form{kShortTubeForm};
    components::CShortTube tube{"ST1"};
    ShortTubeLogic logic{form};

    framework::CRealVariable& Real(const char* key) { return *tube.FindRealVariable(key); }
    std::string& Method() { return tube.FindStringVariable("ShortTubeCalcMethodID")->value; }
    void Type(int id, double si, int unitKind) {
        form.TypeForgettingShown(
            id, platform::formatRoundTrip(framework::CurrentUnitSystems().ToDisplay(si, unitKind)));
    }
};

TEST(ShortTubeLogicTest, TheMethodOpensOnItsFirstEntryWhateverIsStoredAndOkWritesIt) {
    for (const char* stored : {"ASHRAE", "ashrae", "TwoPhase", ""}) {
        SCOPED_TRACE(stored);
        TestDialog dialog(kInternational);
        dialog.Method() = stored;
        dialog.logic.OnInitDialog(dialog.tube, false);
        EXPECT_EQ(dialog.form.Entries(kShortMethodList), std::vector<std::string>{"ASHRAE Correlation"});
        EXPECT_EQ(dialog.form.ListIndex(kShortMethodList), 0);
        ASSERT_TRUE(dialog.logic.OnOk());
        EXPECT_EQ(dialog.Method(), "ASHRAE");
    }
}

TEST(ShortTubeLogicTest, OkStoresBothEditsInTheCurrentSystem) {
    for (const int system : {kInternational, kImperial}) {
        SCOPED_TRACE(system);
        TestDialog dialog(system);
        dialog.logic.OnInitDialog(dialog.tube, false);
        const framework::CUnitSystems& units = framework::CurrentUnitSystems();
        EXPECT_EQ(dialog.form.Text(kShortDiameterUnit), units.GetUnitName(auxiliary::kUnitSmallDiameter));
        EXPECT_EQ(dialog.form.Text(kShortLengthUnit), units.GetUnitName(auxiliary::kUnitShortLength));
        dialog.Type(kShortDiameterEdit, 0.0012, auxiliary::kUnitSmallDiameter);
        dialog.Type(kShortLengthEdit, 0.02, auxiliary::kUnitShortLength);
        ASSERT_TRUE(dialog.logic.OnOk());
        EXPECT_NEAR(dialog.Real("ShortTubeDiameter").value, 0.0012, 1e-15);
        EXPECT_NEAR(dialog.Real("ShortTubeLength").value, 0.02, 1e-15);
    }
}

// The hard limits in the tube's own definition: diameter 0.6 to 6 mm,
// length 5 to 254 mm.
TEST(ShortTubeLogicTest, TheDiameterIsCheckedFirstAndAHardLimitStopsWithTheFocus) {
    struct Row {
        const char* name;
        std::string diameter;
        std::string length;
        int failing;
        const char* text;
    };
    const Row rows[] = {
        {"both out of range", "0", "0", kShortDiameterEdit, "Short Tube Diameter must be greater than "},
        {"diameter too large", "1E6", "0", kShortDiameterEdit, "Short Tube Diameter must be lower than "},
        {"length only", "", "1E6", kShortLengthEdit, "Short Tube Length must be lower than "},
    };
    for (const int system : {kInternational, kImperial}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << "system " << system << ", " << row.name);
            TestDialog dialog(system);
            dialog.logic.OnInitDialog(dialog.tube, false);
            const std::string before = Record(dialog.tube);
            if (!row.diameter.empty())
                dialog.form.TypeForgettingShown(kShortDiameterEdit, row.diameter);
            dialog.form.TypeForgettingShown(kShortLengthEdit, row.length);
            EXPECT_FALSE(dialog.logic.OnOk());
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_FALSE(dialog.presenter.boxes[0].question);
            EXPECT_EQ(dialog.presenter.boxes[0].text.rfind(row.text, 0), 0u) << dialog.presenter.boxes[0].text;
            EXPECT_EQ(dialog.form.focused, row.failing);
            EXPECT_EQ(Record(dialog.tube), before);
        }
    }
}

TEST(ShortTubeLogicTest, ASoftLimitAnsweredNoFocusesItsEditAndStoresNothing) {
    TestDialog dialog(kImperial);
    SetSoftMaximum(dialog.tube, "ShortTubeLength", 0.1);
    dialog.logic.OnInitDialog(dialog.tube, false);
    const std::string before = Record(dialog.tube);
    dialog.Type(kShortLengthEdit, 0.2, auxiliary::kUnitShortLength);
    dialog.presenter.answer = framework::kIdNo;
    EXPECT_FALSE(dialog.logic.OnOk());
    ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
    EXPECT_TRUE(dialog.presenter.boxes[0].question);
    EXPECT_EQ(dialog.presenter.boxes[0].text.rfind("Short Tube Length should be lower than ", 0), 0u);
    EXPECT_EQ(dialog.form.focused, kShortLengthEdit);
    EXPECT_EQ(Record(dialog.tube), before);
    dialog.presenter.answer = framework::kIdYes;
    EXPECT_TRUE(dialog.logic.OnOk());
    EXPECT_NEAR(dialog.Real("ShortTubeLength").value, 0.2, 1e-12);
}

TEST(ShortTubeLogicTest, AVariedVariableIsLockedAndUncheckedOnlyWithTheParametricFlag) {
    const std::pair<const char*, int> edits[] = {{"ShortTubeDiameter", kShortDiameterEdit},
                                                 {"ShortTubeLength", kShortLengthEdit}};
    for (const auto& [key, edit] : edits) {
        for (const bool parametric : {true, false}) {
            SCOPED_TRACE(::testing::Message() << key << (parametric ? " parametric" : " not parametric"));
            TestDialog dialog(kInternational);
            dialog.Real(key).varied = true;
            dialog.logic.OnInitDialog(dialog.tube, parametric);
            EXPECT_EQ(dialog.form.IsEnabled(edit), !parametric);
            EXPECT_EQ(dialog.form.EnabledOf({kShortDiameterEdit, kShortLengthEdit}).size(), parametric ? 1u : 2u);
            dialog.form.TypeForgettingShown(edit, "0");
            EXPECT_EQ(dialog.logic.OnOk(), parametric);
        }
    }
}

}  // namespace
}  // namespace compressor
