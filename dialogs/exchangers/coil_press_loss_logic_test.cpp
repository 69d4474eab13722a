// The coil pressure-loss dialog's logic over the in-memory form, with a real
// exchanger in the International system of the staged unit systems (lengths
// in m with three decimals, diameters in mm with two): the side rule, the
// check boxes, the parametric lock, the up-down steps, what Ok checks and
// stores, and Cancel.
#include "dialogs/exchangers/coil_press_loss_logic.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/coil_press_loss_form.h"
#include "dialogs/exchangers/enhancement_factor.h"
#include "dialogs/exchangers/testing/exchanger_record.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"

namespace exchangers {
namespace {

using namespace exchangers::coil_press_loss_form;

const std::vector<int> kInletValues = {kInletLengthEdit,   kInletLengthUnit, kInletDiameterEdit,
                                       kInletDiameterUnit, kInletFactorEdit, kInletFactorArrows};
const std::vector<int> kOutletValues = {kOutletLengthEdit,   kOutletLengthUnit, kOutletDiameterEdit,
                                        kOutletDiameterUnit, kOutletFactorEdit, kOutletFactorArrows};

std::vector<int> AllCoilPressLossControls() {
    std::vector<int> ids = {kInletCapillaryBox, kOutletCapillaryBox};
    ids.insert(ids.end(), kInletValues.begin(), kInletValues.end());
    ids.insert(ids.end(), kOutletValues.begin(), kOutletValues.end());
    return ids;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A coil "HE1" with the exchanger's defaults (a 1.1 m tube of 6 mm, factor
// 1) and the dialog's logic.
struct TestDialog {
    explicit TestDialog(bool evaporator, bool parametric = false)
        : evaporator(evaporator), parametric(parametric) {}
    void Open() { logic.OnInitDialog(exchanger, evaporator, parametric); }

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    forms::testing::MemoryFormWindow form{kCoilPressLossForm};
    components::CHeatExchanger exchanger{"HE1"};
    bool evaporator;
    bool parametric;
    CoilPressLossLogic logic{form};

    int& Check() { return exchanger.FindIntegerVariable("CoilCapTubeCheck")->value; }
    // A box ticked or cleared as the engineer does it.
    void Tick(int box, bool ticked) { form.Choose({box, ticked ? 1 : 0}); }
    framework::CRealVariable& Real(const char* key) { return *exchanger.FindRealVariable(key); }
};

TEST(CoilPressLossLogicTest, OnlyTheApplyingSideCanBeEdited) {
    struct Row {
        const char* name;
        bool evaporator;
        int check;
        bool parametric;
        const char* varied;  // null: none
        std::vector<int> checked;
        std::vector<int> enabled;
    };
    const Row rows[] = {
        {"evaporator with a distributor",
         true,
         1,
         false,
         nullptr,
         {kInletCapillaryBox},
         Join({kInletCapillaryBox}, kInletValues)},
        {"evaporator without", true, 0, false, nullptr, {}, {kInletCapillaryBox}},
        {"condenser without", false, 0, false, nullptr, {}, {kOutletCapillaryBox}},
        {"condenser with a distributor",
         false,
         1,
         false,
         nullptr,
         {kOutletCapillaryBox},
         Join({kOutletCapillaryBox}, kOutletValues)},
        {"a check other than 1", false, 2, false, nullptr, {}, {kOutletCapillaryBox}},
        // A varied length or diameter is locked, and the distributor with it.
        {"varied length",
         true,
         1,
         true,
         "CoilCapTubeLength",
         {kInletCapillaryBox},
         {kInletLengthUnit, kInletDiameterEdit, kInletDiameterUnit, kInletFactorEdit, kInletFactorArrows}},
        {"varied diameter",
         false,
         1,
         true,
         "CoilCapTubeDiameter",
         {kOutletCapillaryBox},
         {kOutletLengthEdit, kOutletLengthUnit, kOutletDiameterUnit, kOutletFactorEdit, kOutletFactorArrows}},
        {"varied length without a distributor", true, 0, true, "CoilCapTubeLength", {}, {kInletCapillaryBox}},
        {"varied factor",
         true,
         1,
         true,
         "CoilCapTubeEnhFactor",
         {kInletCapillaryBox},
         Join({kInletCapillaryBox}, kInletValues)},
        {"varied, no parametric study",
         true,
         1,
         false,
         "CoilCapTubeLength",
         {kInletCapillaryBox},
         Join({kInletCapillaryBox}, kInletValues)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog(row.evaporator, row.parametric);
        dialog.Check() = row.check;
        if (row.varied != nullptr)
            dialog.Real(row.varied).varied = true;
        dialog.Open();
        const std::set<int> checked(row.checked.begin(), row.checked.end());
        const std::set<int> enabled(row.enabled.begin(), row.enabled.end());
        for (int id : AllCoilPressLossControls()) {
            EXPECT_EQ(dialog.form.IsEnabled(id), enabled.count(id) == 1) << id;
            if (id == kInletCapillaryBox || id == kOutletCapillaryBox) {
                EXPECT_EQ(dialog.form.IsChecked(id), checked.count(id) == 1) << id;
            }
        }
    }
}

TEST(CoilPressLossLogicTest, BothSidesShowTheOneDistributor) {
    TestDialog dialog(false);
    dialog.Open();
    for (int id : {kInletLengthEdit, kOutletLengthEdit})
        EXPECT_EQ(dialog.form.Text(id), "1.100") << id;
    for (int id : {kInletDiameterEdit, kOutletDiameterEdit})
        EXPECT_EQ(dialog.form.Text(id), "6.00") << id;
    for (int id : {kInletFactorEdit, kOutletFactorEdit})
        EXPECT_EQ(dialog.form.Text(id), "1.000") << id;
    EXPECT_EQ(dialog.form.Text(kInletLengthUnit), "m");
    EXPECT_EQ(dialog.form.Text(kOutletLengthUnit), "m");
    EXPECT_EQ(dialog.form.Text(kInletDiameterUnit), "mm");
    EXPECT_EQ(dialog.form.Text(kOutletDiameterUnit), "mm");

    // Checking the condenser's box opens its values, unchecking closes them.
    dialog.Tick(kOutletCapillaryBox, true);
    EXPECT_EQ(dialog.form.EnabledOf(AllCoilPressLossControls()), Join({kOutletCapillaryBox}, kOutletValues));
    dialog.Tick(kOutletCapillaryBox, false);
    EXPECT_EQ(dialog.form.EnabledOf(AllCoilPressLossControls()), std::vector<int>{kOutletCapillaryBox});
}

// Checking the box of a varied dimension locks the box too.
TEST(CoilPressLossLogicTest, CheckingTheBoxOfAVariedDimensionLocksIt) {
    TestDialog dialog(true, true);
    dialog.Real("CoilCapTubeDiameter").varied = true;
    dialog.Open();
    EXPECT_TRUE(dialog.form.IsEnabled(kInletCapillaryBox));
    dialog.Tick(kInletCapillaryBox, true);
    EXPECT_FALSE(dialog.form.IsEnabled(kInletCapillaryBox));
    EXPECT_FALSE(dialog.form.IsEnabled(kInletDiameterEdit));
    EXPECT_TRUE(dialog.form.IsEnabled(kInletLengthEdit));
}

// Ok checks the applying side while its box is ticked, the diameter before
// the length. Values typed there and then closed by clearing the box are
// judged with the box ticked again for the while (a refusal leaves it
// ticked, its field focused) and stored as typed: the box says whether the
// coil has a distributor, not what its dimensions are. Nothing typed,
// nothing changes. The other side shows the same variables and never
// stores.
TEST(CoilPressLossLogicTest, OkChecksAndStoresTheApplyingSideOnly) {
    struct Row {
        const char* name;
        bool evaporator;
        bool box;              // ticked at Ok
        const char* diameter;  // typed on the applying side, the box ticked; null: nothing typed
        const char* length;
        int focus;  // after a refusal; 0: taken
    };
    const Row rows[] = {
        {"evaporator", true, true, "4.5", "0.8", 0},
        {"condenser", false, true, "4.5", "0.8", 0},
        {"typed, then no distributor", true, false, "4.5", "0.8", 0},
        {"no distributor, nothing typed", false, false, nullptr, nullptr, 0},
        {"both beyond their limits", true, true, "0", "-1", kInletDiameterEdit},
        {"length beyond its limit", false, true, "4.5", "-1", kOutletLengthEdit},
        {"beyond its limit, then no distributor", false, false, "4.5", "-1", kOutletLengthEdit},
        {"both beyond, then no distributor", true, false, "0", "-1", kInletDiameterEdit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog(row.evaporator);
        dialog.Check() = 1;
        dialog.Open();
        const int box = row.evaporator ? kInletCapillaryBox : kOutletCapillaryBox;
        const int diameter = row.evaporator ? kInletDiameterEdit : kOutletDiameterEdit;
        const int length = row.evaporator ? kInletLengthEdit : kOutletLengthEdit;
        const int factor = row.evaporator ? kInletFactorEdit : kOutletFactorEdit;
        const bool typed = row.diameter != nullptr;
        if (typed) {
            dialog.form.TypeKeepingShown(diameter, row.diameter);
            dialog.form.TypeKeepingShown(length, row.length);
            dialog.form.TypeKeepingShown(factor, "1.25");
        }
        dialog.Tick(box, row.box);
        // The other side's edits show the same variables; they never store.
        const int otherDiameter = row.evaporator ? kOutletDiameterEdit : kInletDiameterEdit;
        dialog.form.TypeForgettingShown(otherDiameter, "9");
        EXPECT_EQ(dialog.logic.OnOk(), row.focus == 0);
        if (row.focus != 0) {
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_EQ(dialog.form.focused, row.focus);
            EXPECT_TRUE(dialog.form.IsChecked(box)) << "the refused value in its view";
            EXPECT_TRUE(dialog.form.IsEnabled(row.focus));
            EXPECT_EQ(dialog.Check(), 1) << "nothing stored";
            EXPECT_EQ(dialog.Real("CoilCapTubeDiameter").value, 0.006);
            continue;
        }
        EXPECT_TRUE(dialog.presenter.boxes.empty());
        EXPECT_EQ(dialog.form.IsChecked(box), row.box) << "Ok changed the box";
        EXPECT_EQ(dialog.Check(), row.box ? 1 : 0);
        EXPECT_DOUBLE_EQ(dialog.Real("CoilCapTubeDiameter").value, typed ? 0.0045 : 0.006);
        EXPECT_DOUBLE_EQ(dialog.Real("CoilCapTubeLength").value, typed ? 0.8 : 1.1);
        EXPECT_DOUBLE_EQ(dialog.Real("CoilCapTubeEnhFactor").value, typed ? 1.25 : 1.0);
    }
}

// Cancel leaves the exchanger as the dialog found it, whatever Ok stored.
TEST(CoilPressLossLogicTest, CancelLeavesTheExchangerAsItWas) {
    TestDialog dialog(true);
    const std::string before = exchangers::testing::ExchangerRecord(dialog.exchanger);
    dialog.Open();
    dialog.Tick(kInletCapillaryBox, true);
    dialog.form.TypeKeepingShown(kInletLengthEdit, "0.5");
    ASSERT_TRUE(dialog.logic.OnOk());
    ASSERT_EQ(dialog.Check(), 1);
    dialog.form.Cancel();
    EXPECT_EQ(exchangers::testing::ExchangerRecord(dialog.exchanger), before);
}

TEST(CoilPressLossLogicTest, AVariedDimensionIsNotTestedUnderTheParametricFlag) {
    TestDialog dialog(true, true);
    dialog.Check() = 1;
    dialog.Real("CoilCapTubeLength").varied = true;
    dialog.Open();
    dialog.form.TypeForgettingShown(kInletLengthEdit, "-5");
    EXPECT_TRUE(dialog.logic.OnOk());
    EXPECT_TRUE(dialog.presenter.boxes.empty());
}

// The arrows step the number the edit stands for by 0.01 and stop at 0.3
// going down and 3 going up; a text that is no number is left to its
// commit, never stepped from its leading part.
TEST(CoilPressLossLogicTest, UpDownSteps) {
    struct Row {
        const char* text;
        int delta;
        const char* after;
    };
    const Row rows[] = {
        {"1", 1, "0.99"},     {"1", -1, "1.01"},    {"1", -3, "1.03"},    {"0.31", 2, "0.30"},
        {"0.30", 1, "0.30"},  {"0.3", 5, "0.30"},   {"3.00", -1, "3.00"}, {"2.995", -1, "3.00"},
        {"2.99", -1, "3.00"}, {"2.98", -1, "2.99"}, {"abc", -1, "abc"},   {"1.5E", 1, "1.5E"},
        {"5", 1, "4.99"},  // each arrow holds only its own bound
        {"0.1", -1, "0.11"},  {"1,5", 1, "1.49"},   {"1E0", -1, "1.01"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.text << " by " << row.delta);
        TestDialog dialog(false);
        dialog.Open();
        dialog.form.TypeForgettingShown(kOutletFactorEdit, row.text);
        dialog.logic.OnStep(kOutletFactorArrows, row.delta);
        EXPECT_EQ(dialog.form.Text(kOutletFactorEdit), row.after);
    }
    TestDialog dialog(false);
    dialog.Open();
    dialog.form.TypeForgettingShown(kOutletFactorEdit, "2.995");
    dialog.logic.OnStep(kOutletFactorArrows, -1);
    EXPECT_EQ(dialog.form.Text(kOutletFactorEdit), "3.00");
    EXPECT_EQ(dialog.form.Text(kInletFactorEdit), "1.000") << "the other side's edit stays";
}

}  // namespace
}  // namespace exchangers
