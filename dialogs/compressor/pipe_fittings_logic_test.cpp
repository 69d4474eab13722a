// The pipe fittings dialog's logic over the in-memory form and a real pipe:
// the stepping rule, the ticks that free the counts, and what Ok checks,
// stores and recomputes.
#include "dialogs/compressor/pipe_fittings_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/pipe.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/pipe_fittings_form.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"

namespace compressor {
namespace {

using namespace compressor::pipe_fittings_form;

using testing::kInternational;
using testing::Record;
using testing::StagedUnits;

constexpr int kUp = -1;
constexpr int kDown = 1;

const char* const kUseKeys[] = {"UseGlove", "UseAngle", "UseShort", "UseLong", "UseTeeLine", "UseTeeBranch"};
const char* const kCountKeys[] = {"Glove", "Angle", "Short", "Long", "TeeLine", "TeeBranch"};

struct Dialog {
    Dialog()
        : context({.unitSystems = const_cast<framework::CUnitSystems*>(&StagedUnits(kInternational)),
                   .presenter = &presenter}) {}

    int& Use(int row) { return pipe.FindIntegerVariable(kUseKeys[row])->value; }
    int& Count(int row) { return pipe.FindIntegerVariable(kCountKeys[row])->value; }
    double Loss() const { return pipe.FindRealVariable("Perdidas")->value; }

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context;
    forms::testing::MemoryFormWindow form{kPipeFittingsForm};
    components::CPipe pipe{"Suction"};
    AccesoriesPDLogic logic{form};
};

TEST(PipeFittingsLogicTest, TheUpArrowAddsOneAndTheDownArrowStopsAtZero) {
    const struct {
        int count, delta, stepped;
    } rows[] = {
        {0, kUp, 1}, {0, kDown, 0}, {1, kDown, 0}, {7, kUp, 8}, {7, kDown, 6}, {-2, kDown, -2}, {-2, kUp, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.count << " by " << row.delta);
        EXPECT_EQ(StepFittingCount(row.count, row.delta), row.stepped);
    }
}

TEST(PipeFittingsLogicTest, OnlyAFlagOfOneTicksItsBoxAndFreesItsCount) {
    Dialog dialog;
    const int flags[] = {1, 0, 2, 1, -1, 0};
    for (int row = 0; row < 6; ++row) {
        dialog.Use(row) = flags[row];
        dialog.Count(row) = row + 2;
    }
    dialog.logic.OnInitDialog(dialog.pipe);
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(kUseKeys[row]);
        EXPECT_EQ(dialog.form.IsChecked(kFittingRows[row].check), flags[row] == 1);
        EXPECT_EQ(dialog.form.IsEnabled(kFittingRows[row].count), flags[row] == 1);
        EXPECT_EQ(dialog.form.Text(kFittingRows[row].count), std::to_string(row + 2));
    }
}

TEST(PipeFittingsLogicTest, TheArrowsStepOnlyACountWhoseFittingIsTicked) {
    Dialog dialog;
    dialog.Use(0) = 1;
    dialog.logic.OnInitDialog(dialog.pipe);
    const FittingRow& ticked = kFittingRows[0];
    const FittingRow& unticked = kFittingRows[1];

    dialog.logic.OnCountSpin(unticked.arrows, kUp);
    EXPECT_EQ(dialog.form.Text(unticked.count), "0");
    dialog.logic.OnCountSpin(ticked.arrows, kDown);
    EXPECT_EQ(dialog.form.Text(ticked.count), "0");
    dialog.logic.OnCountSpin(ticked.arrows, kUp);
    dialog.logic.OnCountSpin(ticked.arrows, kUp);
    EXPECT_EQ(dialog.form.Text(ticked.count), "2");
    // A text that is no number counts as 0; a number is read whole.
    dialog.form.TypeForgettingShown(ticked.count, "x");
    dialog.logic.OnCountSpin(ticked.arrows, kUp);
    EXPECT_EQ(dialog.form.Text(ticked.count), "1");
    dialog.form.TypeForgettingShown(ticked.count, "0.5E1");
    dialog.logic.OnCountSpin(ticked.arrows, kUp);
    EXPECT_EQ(dialog.form.Text(ticked.count), "6");
    ASSERT_TRUE(dialog.logic.OnOk());
    EXPECT_EQ(dialog.Count(0), 6) << "the count shown is the count stored";

    // Ticking frees the count with its text; unticking locks it again.
    dialog.form.Choose({unticked.check, 1});
    EXPECT_TRUE(dialog.form.IsEnabled(unticked.count));
    dialog.logic.OnCountSpin(unticked.arrows, kUp);
    EXPECT_EQ(dialog.form.Text(unticked.count), "1");
    dialog.form.Choose({ticked.check, 0});
    EXPECT_FALSE(dialog.form.IsEnabled(ticked.count));
    EXPECT_EQ(dialog.form.Text(ticked.count), "6");
}

// One fitting's loss at 12.7 mm, the pipe's default diameter: the fittings
// table of the pipe's definition (globe valve 21.35, angle valve 7.32).
TEST(PipeFittingsLogicTest, OkStoresCountsAndFlagsAndRecomputesTheLossEvenUnchanged) {
    Dialog dialog;
    dialog.Use(0) = 1;
    dialog.Count(0) = 2;
    dialog.Use(1) = 1;
    dialog.Count(1) = 3;
    dialog.logic.OnInitDialog(dialog.pipe);
    ASSERT_TRUE(dialog.logic.OnOk());
    EXPECT_NEAR(dialog.Loss(), 2 * 21.35 + 3 * 7.32, 1e-12);

    // The angle valve's count typed, then the valve unticked: its flag goes
    // to 0, its count is still stored as typed, and it no longer counts in
    // the loss.
    dialog.form.TypeKeepingShown(kFittingRows[1].count, "4");
    dialog.form.Choose({kFittingRows[1].check, 0});
    ASSERT_TRUE(dialog.logic.OnOk());
    EXPECT_EQ(dialog.Use(1), 0);
    EXPECT_EQ(dialog.Count(1), 4);
    EXPECT_EQ(dialog.Use(0), 1);
    EXPECT_NEAR(dialog.Loss(), 2 * 21.35, 1e-12);
    EXPECT_TRUE(dialog.presenter.boxes.empty());
}

TEST(PipeFittingsLogicTest, SoftLimitsAreCollectedButNeverAsked) {
    Dialog dialog;
    dynamic_cast<framework::CLimitedIntegerVariable&>(*dialog.pipe.FindIntegerVariable("Long")).softMax = 5;
    dialog.logic.OnInitDialog(dialog.pipe);
    dialog.form.TypeForgettingShown(kFittingRows[3].count, "7");
    ASSERT_TRUE(dialog.logic.OnOk());
    EXPECT_EQ(dialog.Count(3), 7);
    EXPECT_TRUE(dialog.presenter.boxes.empty());
    ASSERT_EQ(dialog.logic.Warnings().size(), 1U);
    EXPECT_EQ(dialog.logic.Warnings()[0].id, kFittingRows[3].count);
}

// A count out of range keeps the dialog open with nothing stored, also one
// typed under a box then unticked: its box is ticked again to show it.
TEST(PipeFittingsLogicTest, ACountOutOfRangeEvenUntickedKeepsTheDialogOpenWithNothingStored) {
    for (const char* typed : {"11", "-1"}) {
        for (const bool unticked : {false, true}) {
            SCOPED_TRACE(::testing::Message() << typed << (unticked ? ", unticked" : ""));
            Dialog dialog;
            dialog.Use(0) = 1;
            dialog.logic.OnInitDialog(dialog.pipe);
            dialog.form.TypeForgettingShown(kFittingRows[0].count, "3");
            dialog.form.Choose({kFittingRows[4].check, 1});
            dialog.form.TypeKeepingShown(kFittingRows[4].count, typed);
            if (unticked)
                dialog.form.Choose({kFittingRows[4].check, 0});
            const std::string before = Record(dialog.pipe);
            EXPECT_FALSE(dialog.logic.OnOk());
            EXPECT_EQ(Record(dialog.pipe), before);
            ASSERT_EQ(dialog.presenter.boxes.size(), 1U);
            EXPECT_FALSE(dialog.presenter.boxes[0].question);
            EXPECT_EQ(dialog.form.focused, kFittingRows[4].count);
            EXPECT_TRUE(dialog.form.IsChecked(kFittingRows[4].check));
            EXPECT_TRUE(dialog.form.IsEnabled(kFittingRows[4].count));
        }
    }
}

}  // namespace
}  // namespace compressor
