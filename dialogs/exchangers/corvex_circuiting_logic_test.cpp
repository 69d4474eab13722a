// The first-row circuiting dialog's logic over the in-memory form with a
// real micro-channel exchanger of 19 tubes per row: the stored split at
// opening, the proposal when another pass count is chosen, the check of Ok
// (5900) and its stores.

#include "dialogs/exchangers/corvex_circuiting_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/corvex_circuiting_form.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/recording_presenter.h"

namespace exchangers {
namespace {

using namespace exchangers::corvex_circuiting_form;

const std::string k5900 = "The number of tubes selected in 1st Row, does not match the total number of tubes.";

struct TestDialog {
    TestDialog(int type, int passes, std::vector<int> stored, int tubes = 19) {
        exchanger.ChangeExchangerType(3);
        exchanger.FindIntegerVariable("Type")->value = type;
        exchanger.FindIntegerVariable("CorvexNumberTubes")->value = tubes;
        exchanger.FindIntegerVariable("CorvexNumberofPassesRow1")->value = passes;
        const char* const keys[] = {"CorvexCircuitPass1Row1", "CorvexCircuitPass2Row1", "CorvexCircuitPass3Row1"};
        for (std::size_t k = 0; k < stored.size(); ++k)
            exchanger.FindIntegerVariable(keys[k])->value = stored[k];
        const char* const secondRow[] = {"CorvexCircuitPass1", "CorvexCircuitPass2", "CorvexCircuitPass3"};
        const int second[] = {13, 6, 0};
        for (int k = 0; k < 3; ++k)
            exchanger.FindIntegerVariable(secondRow[k])->value = second[k];
        logic.OnInitDialog(exchanger);
    }
    int Value(const char* key) const { return exchanger.FindIntegerVariable(key)->value; }
    std::vector<std::string> FirstRow() const {
        std::vector<std::string> texts;
        for (const int edit : kFirstRowPassEdits)
            texts.push_back(form.IsShown(edit) ? form.Text(edit) : "hidden " + form.Text(edit));
        return texts;
    }

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    forms::testing::MemoryFormWindow form{kCircuitingForm};
    components::CHeatExchanger exchanger{"Evaporator 1"};
    CorvexCircuitingLogic logic{form};
};

TEST(CorvexCircuitingLogic, OpeningShowsTheModeTheOtherRowAndTheStoredSplit) {
    TestDialog dialog(1, 2, {12, 7, 0});
    EXPECT_EQ(dialog.FirstRow(), (std::vector<std::string>{"12", "7", "hidden 0"}));
    EXPECT_TRUE(dialog.form.IsChecked(kFirstRowPassOptions[1]));
    EXPECT_FALSE(dialog.form.IsChecked(kFirstRowPassOptions[0]) || dialog.form.IsChecked(kFirstRowPassOptions[2]));
    EXPECT_TRUE(dialog.form.IsChecked(kCircuitingEvaporatorOption));
    EXPECT_FALSE(dialog.form.IsChecked(kCircuitingCondenserOption));
    EXPECT_EQ(dialog.form.Text(kSecondRowPassEdits[0]), "13");
    EXPECT_EQ(dialog.form.Text(kSecondRowPassEdits[1]), "6");
    EXPECT_EQ(dialog.form.Text(kRowTubesEdit), "19");
    for (const int id : {kCircuitingCondenserOption, kCircuitingEvaporatorOption, kSecondRowPassEdits[0],
                         kSecondRowPassEdits[1], kSecondRowPassEdits[2], kRowTubesEdit})
        EXPECT_FALSE(dialog.form.IsEnabled(id)) << id;

    TestDialog condenser(0, 7, {});
    EXPECT_TRUE(condenser.form.IsChecked(kCircuitingCondenserOption));
    // A stored count outside 1 to 3: no radio, so no count rules the
    // edits, each "0".
    for (const int option : kFirstRowPassOptions)
        EXPECT_FALSE(condenser.form.IsChecked(option));
    EXPECT_EQ(condenser.FirstRow(), (std::vector<std::string>{"0", "0", "0"}));
}

// The stored split is shown as stored and Ok with nothing typed stores it
// again; one that no longer adds up to the row's tubes (11 + 8 for 19, the
// row now 20) is shown too, never replaced unseen, and Ok refuses it with
// 5900. A single pass holds every tube of the row (the micro-channel
// dialog's Ok gives it them anyway); a pass beyond the count holds none.
TEST(CorvexCircuitingLogic, OpeningShowsTheStoredSplitAndOkJudgesIt) {
    struct Row {
        const char* name;
        int passes;
        std::vector<int> stored;
        int tubes;
        std::vector<std::string> shown;
        std::vector<int> kept;  // after Ok; refused when it is the stored split
        bool ok;
    };
    const Row rows[] = {
        {"one pass", 1, {19, 0, 0}, 19, {"19", "hidden 0", "hidden 0"}, {19, 0, 0}, true},
        {"one pass, the row now 30", 1, {19, 0, 0}, 30, {"30", "hidden 0", "hidden 0"}, {30, 0, 0}, true},
        {"two passes", 2, {12, 7, 0}, 19, {"12", "7", "hidden 0"}, {12, 7, 0}, true},
        {"three passes", 3, {10, 5, 4}, 19, {"10", "5", "4"}, {10, 5, 4}, true},
        {"tubes beyond its count", 2, {12, 7, 3}, 19, {"12", "7", "hidden 0"}, {12, 7, 0}, true},
        {"one tube short of the row", 2, {11, 8, 0}, 20, {"11", "8", "hidden 0"}, {11, 8, 0}, false},
        {"three passes over the row", 3, {10, 5, 4}, 18, {"10", "5", "4"}, {10, 5, 4}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog(0, row.passes, row.stored, row.tubes);
        EXPECT_EQ(dialog.FirstRow(), row.shown);
        EXPECT_EQ(dialog.logic.OnOk(), row.ok);
        if (row.ok) {
            EXPECT_TRUE(dialog.presenter.boxes.empty()) << dialog.presenter.boxes[0].text;
        } else {
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_EQ(dialog.presenter.boxes[0].text, k5900);
            EXPECT_EQ(dialog.form.focused, kFirstRowPassEdits[0]);
        }
        EXPECT_EQ(dialog.Value("CorvexNumberofPassesRow1"), row.passes);
        EXPECT_EQ((std::vector<int>{dialog.Value("CorvexCircuitPass1Row1"), dialog.Value("CorvexCircuitPass2Row1"),
                                    dialog.Value("CorvexCircuitPass3Row1")}),
                  row.ok ? row.kept : row.stored);
    }
}

// The radio in use clicked again keeps the split shown, stored or typed,
// and Ok stores it; another radio proposes.
TEST(CorvexCircuitingLogic, ThePassRadioInUseClickedAgainChangesNothing) {
    struct Row {
        const char* name;
        int passes;
        std::vector<int> stored;
        std::vector<std::pair<int, std::string>> typed;  // edit index, text
        std::vector<int> kept;
    };
    const Row rows[] = {
        {"two passes stored", 2, {12, 7, 0}, {}, {12, 7, 0}},
        {"three passes stored", 3, {10, 5, 4}, {}, {10, 5, 4}},
        {"two passes typed", 2, {12, 7, 0}, {{0, "15"}, {1, "4"}}, {15, 4, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog(1, row.passes, row.stored);
        for (const auto& [edit, text] : row.typed)
            dialog.form.TypeForgettingShown(kFirstRowPassEdits[edit], text);
        const std::vector<std::string> shown = dialog.FirstRow();
        dialog.form.Choose({kFirstRowPassOptions[row.passes - 1]});
        EXPECT_EQ(dialog.FirstRow(), shown);
        EXPECT_TRUE(dialog.form.IsChecked(kFirstRowPassOptions[row.passes - 1]));
        ASSERT_TRUE(dialog.logic.OnOk());
        EXPECT_EQ((std::vector<int>{dialog.Value("CorvexCircuitPass1Row1"), dialog.Value("CorvexCircuitPass2Row1"),
                                    dialog.Value("CorvexCircuitPass3Row1")}),
                  row.kept);
    }
}

TEST(CorvexCircuitingLogic, EachPassRadioShowsItsProposal) {
    TestDialog dialog(1, 1, {});
    dialog.form.Choose({kFirstRowPassOptions[2]});
    EXPECT_EQ(dialog.FirstRow(), (std::vector<std::string>{"11", "5", "3"}));
    EXPECT_TRUE(dialog.form.IsChecked(kFirstRowPassOptions[2]));
    dialog.form.Choose({kFirstRowPassOptions[0]});
    EXPECT_EQ(dialog.FirstRow(), (std::vector<std::string>{"19", "hidden 0", "hidden 0"}));
    EXPECT_TRUE(dialog.form.IsChecked(kFirstRowPassOptions[0]));
    EXPECT_FALSE(dialog.form.IsChecked(kFirstRowPassOptions[2]));
}

TEST(CorvexCircuitingLogic, OkRefusesASplitThatMissesTheRowsTubes) {
    TestDialog dialog(1, 2, {13, 6, 0});
    dialog.form.TypeForgettingShown(kFirstRowPassEdits[0], "10");
    dialog.form.TypeForgettingShown(kFirstRowPassEdits[1], "8");
    dialog.form.Focus(kFirstRowPassEdits[1]);
    EXPECT_FALSE(dialog.logic.OnOk());
    ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
    EXPECT_EQ(dialog.presenter.boxes[0].text, k5900);
    EXPECT_FALSE(dialog.presenter.boxes[0].question);
    EXPECT_EQ(dialog.form.focused, kFirstRowPassEdits[0]);
    EXPECT_EQ(dialog.Value("CorvexCircuitPass1Row1"), 13);
    EXPECT_EQ(dialog.Value("CorvexCircuitPass2Row1"), 6);
}

// A pass in use holds a tube at least: one of none is refused with the
// limit message of its variable and the focus on it, before the row's sum
// is judged, nothing stored; a stored split of that kind opens showing it.
TEST(CorvexCircuitingLogic, OkRefusesAPassOfNoTubes) {
    struct Row {
        const char* name;
        int passes;
        std::vector<int> stored;
        std::vector<std::pair<int, std::string>> typed;  // edit index, text
        int pass;                                        // refused, from 1
    };
    const Row rows[] = {
        {"19 / 0 typed", 2, {13, 6, 0}, {{0, "19"}, {1, "0"}}, 2},
        {"0 / 19 typed, short of the row too", 2, {13, 6, 0}, {{0, "0"}}, 1},
        {"19 / 0 stored", 2, {19, 0, 0}, {}, 2},
        {"three passes, the last of none", 3, {13, 6, 0}, {}, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog(1, row.passes, row.stored);
        for (int k = 0; k < row.passes; ++k)
            EXPECT_EQ(dialog.form.Text(kFirstRowPassEdits[k]), std::to_string(row.stored[std::size_t(k)])) << k;
        for (const auto& [edit, text] : row.typed)
            dialog.form.TypeForgettingShown(kFirstRowPassEdits[edit], text);
        EXPECT_FALSE(dialog.logic.OnOk());
        ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
        EXPECT_EQ(dialog.presenter.boxes[0].text,
                  "Pass Per Circuit " + std::to_string(row.pass) + " must be greater than 0.");
        EXPECT_EQ(dialog.form.focused, kFirstRowPassEdits[row.pass - 1]);
        EXPECT_EQ((std::vector<int>{dialog.Value("CorvexCircuitPass1Row1"), dialog.Value("CorvexCircuitPass2Row1"),
                                    dialog.Value("CorvexCircuitPass3Row1")}),
                  row.stored);
    }
}

// Each pass count shows the split typed under it again over its proposal
// (19 tubes: 2 passes 13 + 6, 3 passes 11 + 5 + 3), and Ok stores the split
// of the count chosen.
TEST(CorvexCircuitingLogic, EachPassCountShowsTheSplitTypedUnderIt) {
    TestDialog dialog(1, 3, {11, 5, 3});
    dialog.form.TypeKeepingShown(kFirstRowPassEdits[0], "10");
    dialog.form.TypeKeepingShown(kFirstRowPassEdits[2], "4");
    dialog.form.Choose({kFirstRowPassOptions[1]});
    EXPECT_EQ(dialog.FirstRow(), (std::vector<std::string>{"13", "6", "hidden 0"}));
    dialog.form.TypeKeepingShown(kFirstRowPassEdits[0], "12");
    dialog.form.TypeKeepingShown(kFirstRowPassEdits[1], "7");
    dialog.form.Choose({kFirstRowPassOptions[0]});
    EXPECT_EQ(dialog.FirstRow(), (std::vector<std::string>{"19", "hidden 0", "hidden 0"}));
    dialog.form.Choose({kFirstRowPassOptions[2]});
    EXPECT_EQ(dialog.FirstRow(), (std::vector<std::string>{"10", "5", "4"}));
    dialog.form.Choose({kFirstRowPassOptions[1]});
    EXPECT_EQ(dialog.FirstRow(), (std::vector<std::string>{"12", "7", "hidden 0"}));
    EXPECT_EQ(dialog.Value("CorvexCircuitPass1Row1"), 11) << "a switch stored";
    ASSERT_TRUE(dialog.logic.OnOk()) << dialog.presenter.boxes[0].text;
    EXPECT_EQ(dialog.Value("CorvexNumberofPassesRow1"), 2);
    EXPECT_EQ((std::vector<int>{dialog.Value("CorvexCircuitPass1Row1"), dialog.Value("CorvexCircuitPass2Row1"),
                                dialog.Value("CorvexCircuitPass3Row1")}),
              (std::vector<int>{12, 7, 0}));
}

TEST(CorvexCircuitingLogic, OkStoresTheSplitAndThePassCount) {
    TestDialog dialog(1, 1, {19, 0, 0});
    dialog.form.Choose({kFirstRowPassOptions[2]});
    dialog.form.TypeForgettingShown(kFirstRowPassEdits[0], "9");
    dialog.form.TypeForgettingShown(kFirstRowPassEdits[1], "7");
    EXPECT_TRUE(dialog.logic.OnOk());
    EXPECT_EQ(dialog.Value("CorvexNumberofPassesRow1"), 3);
    EXPECT_EQ(dialog.Value("CorvexCircuitPass1Row1"), 9);
    EXPECT_EQ(dialog.Value("CorvexCircuitPass2Row1"), 7);
    EXPECT_EQ(dialog.Value("CorvexCircuitPass3Row1"), 3);
    EXPECT_TRUE(dialog.presenter.boxes.empty());
}

}  // namespace
}  // namespace exchangers
