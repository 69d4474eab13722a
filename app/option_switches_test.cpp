// Every dialog and window with an option that shows values of its own, driven
// the same way (forms/testing/option_scene.h): what is typed under an option
// stays with it, Ok judges and stores all of it without changing a choice,
// Cancel undoes exactly what the dialog did. Each behaviour runs over the
// rows it applies to, so that no row is counted for a test it skips; and
// every option of every form of the program has a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/testing/program_forms.h"
#include "dialogs/compressor/testing/option_scenes.h"
#include "dialogs/exchangers/testing/coil_option_scenes.h"
#include "dialogs/exchangers/testing/corvex_option_scenes.h"
#include "dialogs/exchangers/testing/option_scenes.h"
#include "dialogs/exchangers/testing/tot_area_option_scenes.h"
#include "fluids/testing/option_scenes.h"
#include "forms/form.h"
#include "forms/testing/option_scene.h"
#include "studies/testing/option_scenes.h"

namespace calyx {
namespace {

using forms::testing::OptionScene;
using forms::testing::OptionSceneRow;

const std::vector<OptionSceneRow>& AllScenes() {
    static const std::vector<OptionSceneRow> rows = [] {
        std::vector<OptionSceneRow> all;
        std::ranges::copy(exchangers::testing::ExchangerOptionScenes(), std::back_inserter(all));
        std::ranges::copy(exchangers::testing::TotAreaOptionScenes(), std::back_inserter(all));
        std::ranges::copy(compressor::testing::CompressorOptionScenes(), std::back_inserter(all));
        std::ranges::copy(studies::testing::StudyOptionScenes(), std::back_inserter(all));
        std::ranges::copy(fluids::testing::PropertyOptionScenes(), std::back_inserter(all));
        std::ranges::copy(exchangers::testing::CorvexOptionScenes(), std::back_inserter(all));
        std::ranges::copy(exchangers::testing::CoilOptionScenes(), std::back_inserter(all));
        return all;
    }();
    return rows;
}

std::vector<OptionSceneRow> ScenesWhere(bool (*applies)(const OptionSceneRow&)) {
    std::vector<OptionSceneRow> rows;
    std::ranges::copy_if(AllScenes(), std::back_inserter(rows), applies);
    return rows;
}

std::string RowName(const ::testing::TestParamInfo<OptionSceneRow>& info) { return info.param.name; }

class OptionSwitchesTest : public ::testing::TestWithParam<OptionSceneRow> {
protected:
    std::unique_ptr<OptionScene> m_scene = GetParam().make();
};

// A's value typed, B chosen and A again: A shows what was typed; B chosen
// again, Ok: A's variable holds it, B's is as it was. (With options that
// share their variables, A is chosen again before Ok.)
TEST_P(OptionSwitchesTest, WhatIsTypedUnderAnOptionStaysWithIt) {
    OptionScene& scene = *m_scene;
    const double before = scene.StoredB();
    scene.TypeUnderA(GetParam().typedA);
    scene.ChooseB();
    scene.ChooseA();
    EXPECT_EQ(scene.TextOfA(), GetParam().typedA);
    scene.ChooseB();
    scene.ChooseA();
    if (!GetParam().chosenOnly)
        scene.ChooseB();
    ASSERT_TRUE(scene.Ok()) << scene.LastBox();
    EXPECT_DOUBLE_EQ(scene.StoredA(), GetParam().storedA);
    EXPECT_DOUBLE_EQ(scene.StoredB(), before);
}

// Both options typed: Ok stores each into its own variable, whichever is in
// view. (With options that share their variables, A's alone, A being in
// view.)
TEST_P(OptionSwitchesTest, OkStoresWhatIsTypedUnderEachOption) {
    OptionScene& scene = *m_scene;
    scene.TypeUnderA(GetParam().typedA);
    scene.ChooseB();
    scene.TypeUnderB(GetParam().typedB);
    scene.ChooseA();
    ASSERT_TRUE(scene.Ok()) << scene.LastBox();
    EXPECT_DOUBLE_EQ(scene.StoredA(), GetParam().storedA);
    EXPECT_DOUBLE_EQ(scene.StoredB(), GetParam().storedB);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, OptionSwitchesTest, ::testing::ValuesIn(AllScenes()), RowName);

class OptionRefusalTest : public OptionSwitchesTest {};

// A value beyond A's limits, B in view: Ok refuses it with A's own message,
// shows A with the focus on its field, and stores nothing. (With options
// that share their variables, A is chosen again before Ok.)
TEST_P(OptionRefusalTest, OkRefusesAValueOutOfViewWithItsOwnMessage) {
    OptionScene& scene = *m_scene;
    const std::string before = scene.Record();
    scene.TypeUnderA(GetParam().beyondA);
    scene.ChooseB();
    if (GetParam().chosenOnly)
        scene.ChooseA();
    EXPECT_FALSE(scene.Ok());
    EXPECT_EQ(scene.LastBox(), GetParam().refusalA);
    EXPECT_EQ(scene.Form().focused, scene.FieldOfA());
    EXPECT_EQ(scene.TextOfA(), GetParam().beyondA);
    EXPECT_EQ(scene.Record(), before) << "a refused Ok stored";
}

// Every command that stores with a check (a study window's Save stores
// without one).
INSTANTIATE_TEST_SUITE_P(EveryDialog, OptionRefusalTest,
                         ::testing::ValuesIn(ScenesWhere([](const OptionSceneRow& row) {
                             return row.beyondA != nullptr;
                         })),
                         RowName);

class OptionSoftLimitTest : public OptionSwitchesTest {};

// A value beyond A's soft limit, B in view: Ok asks about it, and after a
// Yes stores it with every choice as the engineer left it.
TEST_P(OptionSoftLimitTest, AYesKeepsTheChoicesTheEngineerMade) {
    OptionScene& scene = *m_scene;
    scene.TypeUnderA(GetParam().softA);
    scene.ChooseB();
    const std::vector<forms::ChoiceState> chosen = scene.Form().Choices();
    ASSERT_TRUE(scene.Ok()) << scene.LastBox();
    EXPECT_EQ(scene.LastBox(), GetParam().questionA);
    EXPECT_EQ(scene.Form().Choices(), chosen) << "judging changed a choice";
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, OptionSoftLimitTest,
                         ::testing::ValuesIn(ScenesWhere([](const OptionSceneRow& row) {
                             return row.softA != nullptr;
                         })),
                         RowName);

class OptionCancelTest : public OptionSwitchesTest {};

// Switches, a sub-dialog's Ok, then Cancel: the component as it was.
TEST_P(OptionCancelTest, CancelUndoesTheSwitchesAndTheSubDialogs) {
    OptionScene& scene = *m_scene;
    const std::string before = scene.Record();
    scene.TypeUnderA(GetParam().typedA);
    scene.ChooseB();
    scene.TypeUnderB(GetParam().typedB);
    scene.RunSubDialog(true);
    scene.ChooseA();
    scene.Cancel();
    EXPECT_EQ(scene.Record(), before);
}

// Every dialog (a study window has no Cancel).
INSTANTIATE_TEST_SUITE_P(EveryDialog, OptionCancelTest,
                         ::testing::ValuesIn(ScenesWhere([](const OptionSceneRow& row) { return row.cancels; })),
                         RowName);

class OptionSubDialogTest : public OptionSwitchesTest {};

// A sub-dialog cancelled after a switch: the parent still holds what was
// typed under A, and Ok stores it.
TEST_P(OptionSubDialogTest, ASubDialogsCancelKeepsWhatItsParentHoldsTyped) {
    OptionScene& scene = *m_scene;
    scene.TypeUnderA(GetParam().typedA);
    scene.ChooseB();
    ASSERT_TRUE(scene.RunSubDialog(false)) << "the row says its scene has a sub-dialog";
    scene.ChooseA();
    EXPECT_EQ(scene.TextOfA(), GetParam().typedA);
    ASSERT_TRUE(scene.Ok()) << scene.LastBox();
    EXPECT_DOUBLE_EQ(scene.StoredA(), GetParam().storedA);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, OptionSubDialogTest,
                         ::testing::ValuesIn(ScenesWhere([](const OptionSceneRow& row) { return row.subDialog; })),
                         RowName);

// The census: every choice of every form's option rows that shows, enables
// or reveals a value edit or a grid is made by some row above (a radio by
// any radio of its group).
TEST(OptionSwitchesCensusTest, EveryOptionOfEveryFormHasARow) {
    std::map<const forms::Form*, std::set<int>> chosen;
    for (const OptionSceneRow& row : AllScenes())
        if (row.form != nullptr)
            for (const int control : row.chooses) {
                const std::vector<int> group = forms::RadioGroup(*row.form, control);
                chosen[row.form].insert(group.empty() ? control : group.front());
            }
    for (const testing::BoundForm& bound : testing::ProgramForms()) {
        const forms::Form& form = *bound.form;
        const auto isValue = [&](int id) {
            const forms::FormControl* control = forms::FindControl(form, id);
            return control != nullptr && (control->kind == forms::Kind::Value || control->kind == forms::Kind::Grid);
        };
        for (const forms::OptionRow& option : form.options) {
            bool showsValues = !option.shows.empty() || !option.grids.empty() || !option.keeps.empty();
            for (const std::vector<int>* ids : {&option.enables, &option.reveals})
                showsValues = showsValues || std::ranges::any_of(*ids, isValue);
            if (!showsValues)
                continue;
            const std::vector<int> group = forms::RadioGroup(form, option.choice.control);
            const int choice = group.empty() ? option.choice.control : group.front();
            EXPECT_TRUE(chosen[&form].count(choice) != 0)
                << bound.name << ": the choice c" << option.choice.control << " has no row";
        }
    }
}

}  // namespace
}  // namespace calyx
