// The constant-efficiencies dialog's logic over the in-memory form, a new
// compressor and the staged refrigerants: the two modes with the controls
// each enables, Ok's checks by mode with every edit stored, and the
// parametric locks. The catalogue area both model dialogs share is tested in
// catalogue_area_test.cpp.
#include "dialogs/compressor/comp_def_cons_eff_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/compressor/catalogue_dialog_test_support.h"
#include "dialogs/compressor/comp_def_cons_eff_form.h"

namespace compressor {
namespace {

using namespace compressor::comp_def_cons_eff_form;

using testing::CatalogueDialog;
using testing::kConstantEfficiencies;
using testing::kInternational;

const std::vector<int> kEfficiencyEdits = {kConsCompEffEdit, kConsVolEffEdit};
const std::vector<int> kCatalogueInputs = {kConsRefrigerantList, kConsConditionList, kConsCapacityEdit,
                                           kConsPowerEdit};

// The dialog over a new compressor whose `CEConstantCompressor` is `mode`.
struct TestDialog : CatalogueDialog {
    explicit TestDialog(int mode) : CatalogueDialog(kConstantEfficiencies, kInternational) {
        Integer("CEConstantCompressor") = mode;
    }
    CompDefConsEffLogic logic{form, fluids::testing::StagedRefrigerants()};
    void Open(bool parametric = false) { logic.OnInitDialog(compressor, parametric); }
};

TEST(CompDefConsEffLogicTest, TheModeChoosesTheEnabledControlsAndOkWritesZeroOrOne) {
    struct Row {
        int mode;
        bool catalogue;
        int stored;
    };
    const Row rows[] = {{0, false, 0}, {1, true, 1}, {7, true, 1}, {-1, true, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        TestDialog dialog(row.mode);
        dialog.Open();
        EXPECT_EQ(dialog.form.IsChecked(kConstantOption), !row.catalogue);
        EXPECT_EQ(dialog.form.IsChecked(kConsCatalogueOption), row.catalogue);
        EXPECT_EQ(dialog.form.EnabledOf(kEfficiencyEdits), row.catalogue ? std::vector<int>{} : kEfficiencyEdits);
        EXPECT_EQ(dialog.form.EnabledOf(kCatalogueInputs), row.catalogue ? kCatalogueInputs : std::vector<int>{});
        // The stored "ARI HT" fills the rating edits in either mode only
        // once catalogue data are chosen.
        EXPECT_FALSE(dialog.form.IsEnabled(kConsEvaporationEdit));
        ASSERT_TRUE(dialog.logic.OnOk());
        EXPECT_EQ(dialog.Integer("CEConstantCompressor"), row.stored);
    }
}

TEST(CompDefConsEffLogicTest, TheOptionsSwitchTheControlsAndChangeNoVariable) {
    TestDialog dialog(0);
    dialog.Text("CECondition") = "ASERCOM MT";
    const std::string before = testing::Record(dialog.compressor);
    dialog.Open();
    // The named condition shows its own values whatever the mode.
    EXPECT_EQ(dialog.form.Text(kConsEvaporationEdit), "-10.00");
    dialog.form.Choose({kConsCatalogueOption});
    EXPECT_TRUE(dialog.form.IsChecked(kConsCatalogueOption));
    EXPECT_FALSE(dialog.form.IsChecked(kConstantOption));
    EXPECT_EQ(dialog.form.Text(kConsEvaporationEdit), "-10.00");
    EXPECT_FALSE(dialog.form.IsEnabled(kConsEvaporationEdit));
    EXPECT_EQ(dialog.form.EnabledOf(kCatalogueInputs), kCatalogueInputs);
    dialog.form.Choose({kConstantOption});
    EXPECT_FALSE(dialog.form.IsChecked(kConsCatalogueOption));
    EXPECT_EQ(dialog.form.EnabledOf(kEfficiencyEdits), kEfficiencyEdits);
    EXPECT_EQ(dialog.form.EnabledOf(kCatalogueInputs), std::vector<int>{});
    EXPECT_TRUE(testing::Record(dialog.compressor) == before);
}

TEST(CompDefConsEffLogicTest, OkChecksOnlyTheModesEditsAndStoresAllEight) {
    struct Row {
        int mode;
        const char* key;  // set out of its hard limits
        double value;
        bool passes;
        int focused;
    };
    // Hard limits: compressor efficiency 0 (excluded) to 1, volumetric 0 to
    // 1.5, subcooling 0..40 K, capacity 0..1e6 W. A value a file holds is
    // judged when its edit is in use.
    const Row rows[] = {
        {0, "CECompEff", 1.2, false, kConsCompEffEdit},
        {0, "CECompEff", 0.0, false, kConsCompEffEdit},
        {1, "CECompEff", 0.0, true, 0},
        {0, "CEVolumetEff", -0.1, false, kConsVolEffEdit},
        {0, "CECatCompRefCapacity", -5.0, true, 0},
        {1, "CECompEff", 1.2, true, 0},
        {1, "CECatCompRefCapacity", -5.0, false, kConsCapacityEdit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "mode " << row.mode << ", " << row.key);
        TestDialog dialog(row.mode);
        dialog.Real(row.key) = row.value;
        dialog.Open();
        EXPECT_EQ(dialog.logic.OnOk(), row.passes);
        EXPECT_EQ(dialog.form.focused, row.focused);
        if (!row.passes)
            continue;
        // Each edit left as shown keeps its value.
        EXPECT_EQ(dialog.Real(row.key), row.value);
    }
}

// An edit left as shown keeps the exact value it showed (2.346 kW shows
// 2345.6789 W), whatever the mode; a typed one stores the number typed.
TEST(CompDefConsEffLogicTest, EveryEditLeftAsShownKeepsItsValueWhateverTheMode) {
    TestDialog dialog(0);
    dialog.Real("CECatCompRefCapacity") = 2345.6789;
    dialog.Real("CECatCompSuperheat") = 11.11111;
    dialog.Real("CECompEff") = 0.7777;
    dialog.Open();
    dialog.form.TypeForgettingShown(kConsVolEffEdit, "85");
    ASSERT_TRUE(dialog.logic.OnOk());
    EXPECT_EQ(dialog.Real("CECatCompRefCapacity"), 2345.6789);
    EXPECT_EQ(dialog.Real("CECatCompSuperheat"), 11.11111);
    EXPECT_EQ(dialog.Real("CECompEff"), 0.7777);
    EXPECT_DOUBLE_EQ(dialog.Real("CEVolumetEff"), 0.85);
}

TEST(CompDefConsEffLogicTest, AVariedEfficiencyLocksItsEditAndBothOptionsAndIsNotChecked) {
    struct Row {
        bool parametric;
        const char* varied;  // null: none
        std::vector<int> enabledEfficiencies;
        bool optionsEnabled;
    };
    const Row rows[] = {
        {true, "CECompEff", {kConsVolEffEdit}, false},
        {true, "CEVolumetEff", {kConsCompEffEdit}, false},
        {true, nullptr, kEfficiencyEdits, true},
        {false, "CECompEff", kEfficiencyEdits, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.parametric << " " << (row.varied ? row.varied : "none"));
        TestDialog dialog(0);
        if (row.varied != nullptr) {
            dialog.compressor.FindRealVariable(row.varied)->varied = true;
            dialog.Real(row.varied) = 1.7;  // above both hard maxima
        }
        dialog.Open(row.parametric);
        EXPECT_EQ(dialog.form.EnabledOf(kEfficiencyEdits), row.enabledEfficiencies);
        EXPECT_EQ(dialog.form.IsEnabled(kConstantOption), row.optionsEnabled);
        EXPECT_EQ(dialog.form.IsEnabled(kConsCatalogueOption), row.optionsEnabled);
        EXPECT_EQ(dialog.logic.OnOk(), row.parametric || row.varied == nullptr);
    }
}

}  // namespace
}  // namespace compressor
