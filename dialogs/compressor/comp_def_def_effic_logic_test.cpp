// The default-efficiencies dialog's logic over the in-memory form and a new
// compressor: the types by label, `DEType` selecting by key in any case, one
// picture per list position, 5108 without a selection, the key stored.
#include "dialogs/compressor/comp_def_def_effic_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/compressor.h"
#include "dialogs/compressor/comp_def_def_effic_form.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"

namespace compressor {
namespace {

using namespace compressor::comp_def_def_effic_form;

struct TestDialog {
    // The const_cast is needed because the context takes a non-const pointer while the staged
    // units are const.
    TestDialog()
        : context(
              {.unitSystems = const_cast<framework::CUnitSystems*>(&testing::StagedUnits(testing::kInternational)),
               .presenter = &presenter}) {}

    // A reference to the live value, so a test can set the key before OnInitDialog and read what
    // OnOk stored through the same call.
    std::string& Type() { return compressor.FindStringVariable("DEType")->value; }
    // The positions whose pictures are shown.
    std::vector<int> Shown() const {
        // Collects list positions instead of control ids, so the result compares directly with the
        // list index: {2} for "Rotary". Two entries would mean that pictures overlap in their
        // shared place.
        std::vector<int> shown;
        for (std::size_t i = 0; i < kDeTypePictures.size(); ++i)
            if (form.IsShown(kDeTypePictures[i]))
                shown.push_back(static_cast<int>(i));
        return shown;
    }

    framework::testing::RecordingPresenter presenter{false};
    // Members are built in this order: the presenter exists before the context takes its address,
    // and the form before the logic binds to it. Destruction runs in reverse, so the context
    // outlasts the form, the compressor and the logic.
    framework::ScopedContext context;
    forms::testing::MemoryFormWindow form{kDefEfficForm};
    components::CCompressor compressor{"C1"};
    CompDefDefEfficLogic logic{form};
};

TEST(CompDefDefEfficLogicTest, TheStoredKeySelectsItsTypeAndPictureAndOkStoresTheKeyAsListed) {
    struct Row {
        const char* stored;
        int selected;  // -1: none, no picture, 5108 on Ok
        const char* storedByOk;
    };
    // "scrollherm" shows that Ok replaces the stored spelling with the listed one; "Piston", a key
    // no type has, shows that a refused Ok leaves the old value in place.
    const Row rows[] = {
        {"", -1, ""},
        {"RecipHerm", 0, "RecipHerm"},
        {"Rotary", 2, "Rotary"},
        {"scrollherm", 4, "ScrollHerm"},
        {"Piston", -1, "Piston"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        // A new dialog for each row keeps the boxes and the stored type of one row out of the
        // next.
        TestDialog dialog;
        dialog.Type() = row.stored;
        dialog.logic.OnInitDialog(dialog.compressor);
        EXPECT_EQ(dialog.form.Entries(kDeTypeList),
                  (std::vector<std::string>{"Reciprocating-Hermetic", "Reciprocating-Semihermetic", "Rotary", "Screw",
                                            "Scroll-Hermetic"}));
        EXPECT_EQ(dialog.form.Text(1581), "Select Compressor's Type:");
        EXPECT_EQ(dialog.form.ListIndex(kDeTypeList), row.selected);
        EXPECT_EQ(dialog.Shown(), row.selected < 0 ? std::vector<int>{} : std::vector<int>{row.selected});
        // This call does the storing or raises the box, so the checks of both must come after it.
        EXPECT_EQ(dialog.logic.OnOk(), row.selected >= 0);
        EXPECT_EQ(dialog.Type(), row.storedByOk);
        if (row.selected >= 0) {
            EXPECT_TRUE(dialog.presenter.boxes.empty());
            continue;
        }
        // ASSERT, not EXPECT: with no box recorded, the index on the next line would be out of
        // range.
        ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
        EXPECT_EQ(dialog.presenter.boxes[0].text, "You have to select a compressor type to perform calculations.");
    }
}

TEST(CompDefDefEfficLogicTest, AChoiceShowsOnlyItsPictureAndIsStoredOnlyByOk) {
    TestDialog dialog;
    dialog.Type() = "Rotary";
    dialog.logic.OnInitDialog(dialog.compressor);
    // The dialog opens at position 2, so the loop also moves back to 0 and later passes 2 again;
    // each step must hide the picture before it.
    for (int position = 0; position < 5; ++position) {
        dialog.form.Choose({kDeTypeList, position});
        EXPECT_EQ(dialog.Shown(), std::vector<int>{position});
    }
    // The loop ends at position 4; moving to 3 makes "Screw" the type Ok must store, while
    // `DEType` still reads "Rotary" until then.
    dialog.form.Choose({kDeTypeList, 3});
    EXPECT_EQ(dialog.Type(), "Rotary");
    ASSERT_TRUE(dialog.logic.OnOk());
    EXPECT_EQ(dialog.Type(), "Screw");
}

}  // namespace
}  // namespace compressor
