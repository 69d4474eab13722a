// The single-point dialog's logic over the in-memory form, a new compressor
// and the staged refrigerants: the two forms with the controls each enables,
// Ok's checks by form with all nine values stored, the type by key, and no
// locks for varied variables. The catalogue area both model dialogs share is
// tested in catalogue_area_test.cpp.
#include "dialogs/compressor/comp_def_sing_point_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/compressor/catalogue_dialog_test_support.h"
#include "dialogs/compressor/comp_def_sing_point_form.h"

namespace compressor {
namespace {

using namespace compressor::comp_def_sing_point_form;

using testing::CatalogueDialog;
using testing::kInternational;
using testing::kSinglePoint;

const std::vector<int> kPressureRatioEdits = {kSpCompEffEdit, kSpVolEffEdit, kSpPressureRatioEdit};
const std::vector<int> kSinglePointCatalogueInputs = {kSpRefrigerantList, kSpConditionList, kSpCapacityEdit,
                                                      kSpPowerEdit};

// The dialog over a new compressor whose `SPEffComp` is `form`.
struct TestDialog : CatalogueDialog {
    explicit TestDialog(int form) : CatalogueDialog(kSinglePoint, kInternational) { Integer("SPEffComp") = form; }
    CompDefSingPointLogic logic{form, fluids::testing::StagedRefrigerants()};
    void Open(bool parametric = false) { logic.OnInitDialog(compressor, parametric); }
};

TEST(CompDefSingPointLogicTest, TheFormChoosesTheEnabledControlsAndOkWritesZeroOrOne) {
    struct Row {
        int form;
        bool catalogue;
        int stored;
    };
    const Row rows[] = {{0, false, 0}, {1, true, 1}, {3, true, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.form);
        TestDialog dialog(row.form);
        dialog.Open();
        EXPECT_EQ(dialog.form.IsChecked(kPressureRatioOption), !row.catalogue);
        EXPECT_EQ(dialog.form.IsChecked(kSpCatalogueOption), row.catalogue);
        EXPECT_EQ(dialog.form.EnabledOf(kPressureRatioEdits),
                  row.catalogue ? std::vector<int>{} : kPressureRatioEdits);
        EXPECT_EQ(dialog.form.EnabledOf(kSinglePointCatalogueInputs),
                  row.catalogue ? kSinglePointCatalogueInputs : std::vector<int>{});
        ASSERT_TRUE(dialog.logic.OnOk());
        EXPECT_EQ(dialog.Integer("SPEffComp"), row.stored);
    }
    // Each choice unchecks the other option, in its other frame.
    TestDialog dialog(0);
    dialog.Open();
    dialog.form.Choose({kSpCatalogueOption});
    EXPECT_FALSE(dialog.form.IsChecked(kPressureRatioOption));
    EXPECT_EQ(dialog.form.EnabledOf(kSinglePointCatalogueInputs), kSinglePointCatalogueInputs);
    dialog.form.Choose({kPressureRatioOption});
    EXPECT_FALSE(dialog.form.IsChecked(kSpCatalogueOption));
    EXPECT_EQ(dialog.form.EnabledOf(kPressureRatioEdits), kPressureRatioEdits);
}

TEST(CompDefSingPointLogicTest, ThePressureRatioFormChecksItsThreeEditsAndStoresAllNineAsShown) {
    TestDialog dialog(0);
    dialog.Text("SPCondition") = "User Defined";
    // Out of their hard limits but not checked in this form: the
    // subcooling (0..40 K) and a point that fails the consistency check.
    dialog.Real("SPCatSubCooling") = 45.0;
    dialog.Real("SPCatEvapTemp") = 330.0;
    dialog.Real("SPCatPowerInput") = 9000.0;
    dialog.Real("SPPresPressRat") = 3.14159;
    dialog.Open();
    ASSERT_TRUE(dialog.logic.OnOk());
    EXPECT_TRUE(dialog.presenter.boxes.empty());
    EXPECT_DOUBLE_EQ(dialog.Real("SPCatSubCooling"), 45.0);
    EXPECT_NEAR(dialog.Real("SPCatEvapTemp"), 330.0, 1e-9);
    EXPECT_DOUBLE_EQ(dialog.Real("SPCatPowerInput"), 9000.0);
    EXPECT_EQ(dialog.Real("SPPresPressRat"), 3.14159) << "shown with three decimals, kept whole";

    // A volumetric efficiency below its hard minimum (0.3) is refused, and a
    // compressor efficiency of 0 (its minimum, excluded).
    const struct {
        const char* key;
        double value;
        int edit;
        const char* message;
    } refusals[] = {{"SPPresVolEff", 0.2, kSpVolEffEdit, "Volumetric Efficiency must be greater than 30.0 %."},
                    {"SPPresCompEff", 0.0, kSpCompEffEdit, "Compressor Efficiency must be greater than 0.0 %."}};
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.key);
        TestDialog refused(0);
        refused.Real(refusal.key) = refusal.value;
        refused.Open();
        EXPECT_FALSE(refused.logic.OnOk());
        EXPECT_EQ(refused.form.focused, refusal.edit);
        ASSERT_EQ(refused.presenter.boxes.size(), 1U);
        EXPECT_EQ(refused.presenter.boxes[0].text, refusal.message);
    }
}

TEST(CompDefSingPointLogicTest, TheTypeIsSelectedByKeyInAnyCaseAndOkStoresTheKeyOfTheLabelShown) {
    struct Row {
        const char* type;
        const char* shown;   // "" without a selection
        const char* stored;  // SPType after Ok
    };
    const Row rows[] = {
        {"RecipHerm", "Reciprocating-Hermetic", "RecipHerm"},
        {"rotary", "Rotary", "Rotary"},
        {"SCROLLHERM", "Scroll-Hermetic", "ScrollHerm"},
        {"", "", ""},
        {"Piston", "", "Piston"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        TestDialog dialog(1);
        dialog.Text("SPType") = row.type;
        dialog.Open();
        EXPECT_EQ(dialog.form.Entries(kSpTypeList),
                  (std::vector<std::string>{"Reciprocating-Hermetic", "Reciprocating-Semihermetic", "Rotary",
                                            "Screw", "Scroll-Hermetic"}));
        EXPECT_EQ(dialog.form.Text(kSpTypeList), row.shown);
        ASSERT_TRUE(dialog.logic.OnOk());
        EXPECT_EQ(dialog.Text("SPType"), row.stored);
    }
}

TEST(CompDefSingPointLogicTest, AVariedVariableKeepsItsEditEnabledAndIsNotChecked) {
    for (const bool parametric : {false, true}) {
        SCOPED_TRACE(parametric);
        TestDialog dialog(0);
        dialog.compressor.FindRealVariable("SPPresCompEff")->varied = true;
        dialog.Real("SPPresCompEff") = 1.7;  // above the hard maximum 1
        dialog.Open(parametric);
        EXPECT_TRUE(dialog.form.IsEnabled(kSpCompEffEdit));
        EXPECT_EQ(dialog.logic.OnOk(), parametric);
    }
}

}  // namespace
}  // namespace compressor
