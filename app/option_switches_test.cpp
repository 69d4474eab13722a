// Every dialog and window with an option that shows values of its own, driven
// the same way (forms/testing/option_scene.h): what is typed under an option
// stays with it, Ok judges and stores all of it, Cancel undoes exactly what
// the dialog did.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/compressor/testing/option_scenes.h"
#include "dialogs/exchangers/testing/corvex_option_scenes.h"
#include "dialogs/exchangers/testing/option_scenes.h"
#include "dialogs/exchangers/testing/tot_area_option_scenes.h"
#include "fluids/testing/option_scenes.h"
#include "forms/testing/option_scene.h"
#include "studies/testing/option_scenes.h"

namespace calyx {
namespace {

using forms::testing::OptionScene;
using forms::testing::OptionSceneRow;

std::vector<OptionSceneRow> AllScenes() {
    std::vector<OptionSceneRow> rows;
    std::ranges::copy(exchangers::testing::ExchangerOptionScenes(), std::back_inserter(rows));
    std::ranges::copy(exchangers::testing::TotAreaOptionScenes(), std::back_inserter(rows));
    std::ranges::copy(compressor::testing::CompressorOptionScenes(), std::back_inserter(rows));
    std::ranges::copy(studies::testing::StudyOptionScenes(), std::back_inserter(rows));
    std::ranges::copy(fluids::testing::PropertyOptionScenes(), std::back_inserter(rows));
    std::ranges::copy(exchangers::testing::CorvexOptionScenes(), std::back_inserter(rows));
    return rows;
}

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

// A value beyond A's limits, B in view: Ok refuses it with A's own message,
// shows A with the focus on its field, and stores nothing. (With options
// that share their variables, B's Ok stores B's: the value kept for A is
// refused once A is chosen again.)
TEST_P(OptionSwitchesTest, OkRefusesAValueOutOfViewWithItsOwnMessage) {
    if (GetParam().beyondA == nullptr)
        GTEST_SKIP() << "its command stores without a limit check";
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

// Switches, a sub-dialog's Ok, then Cancel: the component as it was.
TEST_P(OptionSwitchesTest, CancelUndoesTheSwitchesAndTheSubDialogs) {
    if (!GetParam().cancels)
        GTEST_SKIP() << "a window without Cancel";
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

// A sub-dialog cancelled after a switch: the parent still holds what was
// typed under A, and Ok stores it.
TEST_P(OptionSwitchesTest, ASubDialogsCancelKeepsWhatItsParentHoldsTyped) {
    OptionScene& scene = *m_scene;
    scene.TypeUnderA(GetParam().typedA);
    scene.ChooseB();
    if (!scene.RunSubDialog(false))
        GTEST_SKIP() << "no sub-dialog";
    scene.ChooseA();
    EXPECT_EQ(scene.TextOfA(), GetParam().typedA);
    ASSERT_TRUE(scene.Ok()) << scene.LastBox();
    EXPECT_DOUBLE_EQ(scene.StoredA(), GetParam().storedA);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, OptionSwitchesTest, ::testing::ValuesIn(AllScenes()),
                         [](const ::testing::TestParamInfo<OptionSceneRow>& info) { return info.param.name; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OptionSwitchesTest);

}  // namespace
}  // namespace calyx
