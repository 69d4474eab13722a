// The plate pressure-loss dialog's logic over the in-memory form, with a
// real exchanger in the International system of the staged unit systems
// (diameters in mm with three decimals, factors with three): the rows of
// each working mode, the parametric distributor lock, what Ok refuses,
// checks and stores, and Cancel.
#include "dialogs/exchangers/plate_press_loss_logic.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/plate_press_loss_form.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "platform/archive.h"

namespace exchangers {
namespace {

using namespace exchangers::plate_press_loss_form;

// The bytes of the exchanger's record: equal records, equal exchangers.
std::string PlatePressLossRecord(const components::CHeatExchanger& exchanger) {
    platform::ArchiveWriter writer;
    exchanger.SaveToArchive(writer);
    return std::string(writer.bytes());
}

std::vector<int> RowControls(const LossRow& row) { return {row.diameter, row.unit, row.factor, row.arrows}; }

std::vector<int> AllControls() {
    std::vector<int> ids;
    for (const LossRow& row : kLossRows) {
        ids.push_back(row.box);
        for (int id : RowControls(row))
            ids.push_back(id);
    }
    return ids;
}

// A plate exchanger "HE1" with its defaults (no loss selected, ports of
// 30 mm, a distributor of 2 mm, factors 1); Open makes the dialog's logic.
struct TestDialog {
    TestDialog() { exchanger.ChangeExchangerType(4); }
    void Open(int evaporator, int parametric = 0) {
        logic = std::make_unique<PlatePressLossLogic>(form);
        logic->OnInitDialog(exchanger, parametric, evaporator);
    }
    int& Flag(const char* key) { return exchanger.FindIntegerVariable(key)->value; }
    framework::CRealVariable& Real(const char* key) { return *exchanger.FindRealVariable(key); }
    // A box ticked or cleared as the engineer does it.
    void Tick(int box, bool ticked) { form.Choose({box, ticked ? 1 : 0}); }

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    forms::testing::MemoryFormWindow form{kPlatePressLossForm};
    components::CHeatExchanger exchanger{"HE1"};
    std::unique_ptr<PlatePressLossLogic> logic;
};

// Each flag ticks its own row; the distributor flag ticks the row of the
// working mode, and the other distributor row is cleared and disabled.
TEST(PlatePressLossLogicTest, RowsOfEachWorkingMode) {
    struct Row {
        const char* name;
        int evaporator;
        std::vector<const char*> flags;  // set to 1
        std::set<int> ticked;
    };
    const Row rows[] = {
        {"evaporator, distributor", 1, {"PlateRefDist"}, {kLossRefInDistBox}},
        {"condenser, distributor", 0, {"PlateRefDist"}, {kLossRefOutDistBox}},
        {"evaporator given as 7", 7, {"PlateRefDist"}, {kLossRefInDistBox}},
        {"condenser, nothing", 0, {}, {}},
        {"condenser, every loss",
         0,
         {"PlateRefInPort", "PlateRefDist", "PlateRefOutPort", "PlateSecInPort", "PlateSecOutPort"},
         {kLossRefInPortBox, kLossRefOutDistBox, kLossRefOutPortBox, kLossSecInPortBox, kLossSecOutPortBox}},
        {"evaporator, ports only",
         1,
         {"PlateRefInPort", "PlateSecOutPort"},
         {kLossRefInPortBox, kLossSecOutPortBox}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog;
        for (const char* flag : row.flags)
            dialog.Flag(flag) = 1;
        dialog.Open(row.evaporator);
        const int idle = row.evaporator != 0 ? kLossRefOutDistBox : kLossRefInDistBox;
        for (const LossRow& loss : kLossRows) {
            const bool ticked = row.ticked.count(loss.box) == 1;
            EXPECT_EQ(dialog.form.IsChecked(loss.box), ticked) << loss.box;
            EXPECT_EQ(dialog.form.IsEnabled(loss.box), loss.box != idle) << loss.box;
            for (int id : RowControls(loss))
                EXPECT_EQ(dialog.form.IsEnabled(id), ticked) << id;
        }
    }
}

TEST(PlatePressLossLogicTest, BothDistributorRowsShowTheOneDistributor) {
    TestDialog dialog;
    dialog.Real("PlateRefDistDiameter").value = 0.0025;
    dialog.Open(1);
    for (int id : {kLossRefInDistDiameter, kLossRefOutDistDiameter})
        EXPECT_EQ(dialog.form.Text(id), "2.500") << id;
    for (const LossRow& loss : kLossRows)
        EXPECT_EQ(dialog.form.Text(loss.unit), "mm") << loss.unit;
    EXPECT_EQ(dialog.form.Text(kLossSecInPortDiameter), "30.000");
    EXPECT_EQ(dialog.form.Text(kLossSecInPortFactor), "1.000");

    // A box's click enables or disables its row only.
    dialog.Tick(kLossSecInPortBox, true);
    const std::vector<int> secondaryInlet = {kLossSecInPortDiameter, kLossSecInPortUnit, kLossSecInPortFactor,
                                             kLossSecInPortArrows};
    std::vector<int> enabled = {kLossRefInPortBox, kLossRefInDistBox, kLossRefOutPortBox, kLossSecInPortBox};
    enabled.insert(enabled.end(), secondaryInlet.begin(), secondaryInlet.end());
    enabled.push_back(kLossSecOutPortBox);
    EXPECT_EQ(dialog.form.EnabledOf(AllControls()), enabled);
    dialog.Tick(kLossSecInPortBox, false);
    EXPECT_EQ(dialog.form.EnabledOf(secondaryInlet), std::vector<int>{});
}

// Parametric studies on, the distributor selected and its diameter varied:
// the active row's diameter and box are locked, its factor stays free and
// the varied diameter is not tested.
TEST(PlatePressLossLogicTest, AVariedDistributorDiameterCannotBeDeselected) {
    struct Row {
        const char* name;
        int parametric;
        int distributor;
        bool varied;
        bool locked;
    };
    const Row rows[] = {
        {"locked", 1, 1, true, true},
        {"not varied", 1, 1, false, false},
        {"no parametric study", 0, 1, true, false},
        {"distributor not selected", 1, 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const int evaporator : {0, 1}) {
            SCOPED_TRACE(evaporator);
            TestDialog dialog;
            dialog.Flag("PlateRefDist") = row.distributor;
            dialog.Real("PlateRefDistDiameter").varied = row.varied;
            dialog.Open(evaporator, row.parametric);
            const LossRow& active = evaporator != 0 ? kLossRows[1] : kLossRows[2];
            EXPECT_EQ(dialog.form.IsEnabled(active.box), !row.locked);
            EXPECT_EQ(dialog.form.IsEnabled(active.diameter), row.distributor == 1 && !row.locked);
            EXPECT_EQ(dialog.form.IsEnabled(active.factor), row.distributor == 1);
        }
    }
    TestDialog dialog;
    dialog.Flag("PlateRefDist") = 1;
    dialog.Real("PlateRefDistDiameter").varied = true;
    dialog.Open(1, 1);
    dialog.form.TypeForgettingShown(kLossRefInDistDiameter, "-4");
    dialog.form.TypeForgettingShown(kLossRefInDistFactor, "2");
    EXPECT_TRUE(dialog.logic->OnOkButton());
    EXPECT_TRUE(dialog.presenter.boxes.empty());
    EXPECT_EQ(dialog.Real("PlateRefDistEnh").value, 2.0);
}

// Nothing ticked: refused only while the inlet/outlet loss factor is varied.
TEST(PlatePressLossLogicTest, NothingTickedWhileTheLossFactorIsVaried) {
    for (const bool varied : {true, false}) {
        SCOPED_TRACE(varied);
        TestDialog dialog;
        dialog.Flag("PlateRefInPort") = 1;
        dialog.Flag("PlateSecOutPort") = 1;
        dialog.Real("PlatePressureLoss").varied = varied;
        dialog.Open(0);
        dialog.Tick(kLossRefInPortBox, false);
        dialog.Tick(kLossSecOutPortBox, false);
        EXPECT_EQ(dialog.logic->OnOkButton(), !varied);
        if (varied) {
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_EQ(dialog.presenter.boxes[0].text, framework::ErrorMessageText(5204));
            EXPECT_EQ(dialog.Flag("PlateRefInPort"), 1) << "nothing stored";
            continue;
        }
        EXPECT_TRUE(dialog.presenter.boxes.empty());
        for (const char* flag :
             {"PlateRefInPort", "PlateRefDist", "PlateRefOutPort", "PlateSecInPort", "PlateSecOutPort"})
            EXPECT_EQ(dialog.Flag(flag), 0) << flag;
    }
}

// Ticked rows are tested, diameter before factor, in the order inlet port,
// inlet distributor, outlet port, outlet distributor, secondary inlet,
// secondary outlet; then what was typed in a row not ticked, with its box
// ticked for the while.
TEST(PlatePressLossLogicTest, OkChecksTickedRowsThenWhatWasTypedInTheOthers) {
    struct Row {
        const char* name;
        std::vector<int> ticked;
        std::vector<std::pair<int, const char*>> typed;
        int refused;  // the edit focused, 0: accepted
    };
    const Row rows[] = {
        {"secondary outlet diameter 0 accepted", {kLossSecOutPortBox}, {{kLossSecOutPortDiameter, "0"}}, 0},
        {"secondary inlet diameter 0 refused", {kLossSecInPortBox}, {{kLossSecInPortDiameter, "0"}},
         kLossSecInPortDiameter},
        {"a value typed in an unticked row, in its view", {kLossRefInPortBox}, {{kLossSecInPortDiameter, "-1"}},
         kLossSecInPortDiameter},
        {"the ticked rows first", {kLossSecOutPortBox},
         {{kLossRefInPortDiameter, "-1"}, {kLossSecOutPortFactor, "0.2"}}, kLossSecOutPortFactor},
        {"diameter before factor", {kLossRefOutPortBox},
         {{kLossRefOutPortFactor, "9"}, {kLossRefOutPortDiameter, "0"}}, kLossRefOutPortDiameter},
        {"outlet port before outlet distributor", {kLossRefOutDistBox, kLossRefOutPortBox},
         {{kLossRefOutDistDiameter, "0"}, {kLossRefOutPortFactor, "0.2"}}, kLossRefOutPortFactor},
        {"factor at its upper limit", {kLossRefInPortBox}, {{kLossRefInPortFactor, "3"}}, 0},
        {"factor above it", {kLossRefInPortBox}, {{kLossRefInPortFactor, "3.001"}}, kLossRefInPortFactor},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog dialog;
        dialog.Open(0);
        for (int box : row.ticked)
            dialog.Tick(box, true);
        for (const auto& [id, text] : row.typed)
            dialog.form.TypeKeepingShown(id, text);
        const std::string before = PlatePressLossRecord(dialog.exchanger);
        EXPECT_EQ(dialog.logic->OnOkButton(), row.refused == 0);
        if (row.refused != 0) {
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_FALSE(dialog.presenter.boxes[0].question);
            EXPECT_EQ(dialog.form.focused, row.refused);
            EXPECT_EQ(PlatePressLossRecord(dialog.exchanger), before) << "nothing stored";
        } else {
            EXPECT_TRUE(dialog.presenter.boxes.empty());
        }
    }
    // The refused secondary inlet says why, in the diameter's unit.
    TestDialog dialog;
    dialog.Open(0);
    dialog.Tick(kLossSecInPortBox, true);
    dialog.form.TypeForgettingShown(kLossSecInPortDiameter, "0");
    dialog.logic->OnOkButton();
    ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
    EXPECT_EQ(dialog.presenter.boxes[0].text, "Inlet Secondary Port Diameter must be greater than 0.000 mm.");
}

// The ports whose losses are counted are the plate's own: a ticked one
// wider than 1 m is refused with its own message, nothing stored; 1 m
// itself is kept.
TEST(PlatePressLossLogicTest, APortWiderThanAMetreIsRefusedWithItsMessage) {
    const struct {
        int box;
        int diameter;
        const char* key;
        const char* label;
    } ports[] = {
        {kLossRefInPortBox, kLossRefInPortDiameter, "PlateRefInPortDiameter", "Inlet Port Diameter"},
        {kLossRefOutPortBox, kLossRefOutPortDiameter, "PlateRefOutPortDiameter", "Outlet Port Diameter"},
        {kLossSecInPortBox, kLossSecInPortDiameter, "PlateSecInDiameter", "Inlet Secondary Port Diameter"},
        {kLossSecOutPortBox, kLossSecOutPortDiameter, "PlateSecOutDiameter", "Outlet Secondary Port Diameter"},
    };
    for (const auto& port : ports) {
        SCOPED_TRACE(port.label);
        TestDialog dialog;
        dialog.Open(0);
        dialog.Tick(port.box, true);
        dialog.form.TypeForgettingShown(port.diameter, "5000");
        const std::string before = PlatePressLossRecord(dialog.exchanger);
        EXPECT_FALSE(dialog.logic->OnOkButton());
        ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
        EXPECT_EQ(dialog.presenter.boxes[0].text, std::string(port.label) + " must be lower than 1000.000 mm.");
        EXPECT_EQ(dialog.form.focused, port.diameter);
        EXPECT_EQ(PlatePressLossRecord(dialog.exchanger), before);

        dialog.form.TypeForgettingShown(port.diameter, "1000");
        ASSERT_TRUE(dialog.logic->OnOkButton());
        EXPECT_EQ(dialog.Real(port.key).value, 1.0);
    }
}

// The flags by the boxes; the values as the rows show them: a row edited,
// then unticked, stores what was typed (a box says whether a loss counts,
// not what its opening is), an untouched one keeps its values.
TEST(PlatePressLossLogicTest, AnUntickedRowStoresWhatWasTypedInIt) {
    TestDialog dialog;
    dialog.Flag("PlateSecInPort") = 1;
    dialog.Open(1);
    dialog.Tick(kLossRefInDistBox, true);
    dialog.form.TypeForgettingShown(kLossRefInDistDiameter, "3.5");
    dialog.form.TypeForgettingShown(kLossRefInDistFactor, "1.2");
    dialog.form.TypeKeepingShown(kLossSecInPortDiameter, "41");
    dialog.form.TypeKeepingShown(kLossSecInPortFactor, "2.5");
    dialog.Tick(kLossSecInPortBox, false);
    EXPECT_FALSE(dialog.form.IsEnabled(kLossSecInPortDiameter));
    // The idle outlet distributor row shows the same variables; it never stores.
    dialog.form.TypeForgettingShown(kLossRefOutDistDiameter, "9");
    ASSERT_TRUE(dialog.logic->OnOkButton());
    EXPECT_EQ(dialog.Flag("PlateRefDist"), 1);
    EXPECT_EQ(dialog.Flag("PlateSecInPort"), 0);
    EXPECT_DOUBLE_EQ(dialog.Real("PlateRefDistDiameter").value, 0.0035);
    EXPECT_DOUBLE_EQ(dialog.Real("PlateRefDistEnh").value, 1.2);
    EXPECT_DOUBLE_EQ(dialog.Real("PlateSecInDiameter").value, 0.041);
    EXPECT_DOUBLE_EQ(dialog.Real("PlateSecInEnhFac").value, 2.5);
    EXPECT_DOUBLE_EQ(dialog.Real("PlateSecOutDiameter").value, 0.03);
    EXPECT_FALSE(dialog.form.IsChecked(kLossSecInPortBox)) << "Ok changed a box";
}

TEST(PlatePressLossLogicTest, CancelPutsTheExchangerBack) {
    TestDialog dialog;
    dialog.Flag("PlateRefOutPort") = 1;
    const std::string entry = PlatePressLossRecord(dialog.exchanger);
    dialog.Open(0);
    // What reached the exchanger while the dialog was open goes.
    dialog.Flag("PlateRefOutPort") = 0;
    dialog.Real("PlateRefOutPortDiameter").value = 0.05;
    dialog.form.Cancel();
    EXPECT_EQ(PlatePressLossRecord(dialog.exchanger), entry);
}

// The arrows: 0.31 down twice shows 0.30; 2.98 up three times 3.00.
TEST(PlatePressLossLogicTest, ArrowsStepTheirRowsFactor) {
    TestDialog dialog;
    dialog.Flag("PlateRefInPort") = 1;
    dialog.Open(0);
    dialog.form.TypeForgettingShown(kLossRefInPortFactor, "0.31");
    dialog.logic->StepFactor(kLossRefInPortArrows, 1);
    dialog.logic->StepFactor(kLossRefInPortArrows, 1);
    EXPECT_EQ(dialog.form.Text(kLossRefInPortFactor), "0.30");
    dialog.form.TypeForgettingShown(kLossSecOutPortFactor, "2.98");
    for (int i = 0; i < 3; ++i)
        dialog.logic->StepFactor(kLossSecOutPortArrows, -1);
    EXPECT_EQ(dialog.form.Text(kLossSecOutPortFactor), "3.00");
    EXPECT_EQ(dialog.form.Text(kLossRefOutPortFactor), "1.000") << "other rows stay";
}

}  // namespace
}  // namespace exchangers
