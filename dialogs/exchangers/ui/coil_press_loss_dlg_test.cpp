// The coil pressure-loss dialog driven through its controls, offscreen,
// over a real coil: Define's results, the check boxes, the arrows, Enter on
// the default "Ok", and help.
#include "dialogs/exchangers/ui/coil_press_loss_dlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "desktop/controls/up_down.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/common/ui/dialog_test_support.h"
#include "dialogs/exchangers/coil_press_loss_form.h"
#include "framework/named_variable.h"

namespace exchangers {
namespace {

using namespace exchangers::coil_press_loss_form;

using dialogs::testing::Child;

class CoilPressLossDlgTest : public ::testing::Test {
protected:
    int Define(int evaporator, const std::function<int(CCoilPressLossDlg&)>& step) {
        ui::testing::ScriptedDialogRunner runner;
        CCoilPressLossDlg dialog;
        runner.steps.push_back([&](QDialog&) {
            dialog.show();
            return step(dialog);
        });
        return dialog.Define(&m_exchanger, evaporator, false);
    }

    dialogs::testing::StagedUnits m_units;
    components::CHeatExchanger m_exchanger{"HE1"};
};

TEST_F(CoilPressLossDlgTest, EnterOnTheDefaultOkStoresTheCondensersDistributor) {
    const int result = Define(0, [](CCoilPressLossDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pressure Losses"));
        EXPECT_FALSE(Child<QCheckBox>(dialog, kInletCapillaryBox)->isEnabled());
        auto* box = Child<QCheckBox>(dialog, kOutletCapillaryBox);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        auto* length = Child<QLineEdit>(dialog, kOutletLengthEdit);
        EXPECT_TRUE(length->isEnabled());
        EXPECT_EQ(length->text(), QStringLiteral("1.100"));
        length->setText(QStringLiteral("0.75"));
        // The up arrow beside the factor, twice.
        auto* arrows = Child<controls::UpDown>(dialog, kOutletFactorArrows);
        QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
        QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
        EXPECT_EQ(Child<QLineEdit>(dialog, kOutletFactorEdit)->text(), QStringLiteral("1.02"));
        QTest::keyClick(length, Qt::Key_Return);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(m_exchanger.FindIntegerVariable("CoilCapTubeCheck")->value, 1);
    EXPECT_DOUBLE_EQ(m_exchanger.FindRealVariable("CoilCapTubeLength")->value, 0.75);
    EXPECT_DOUBLE_EQ(m_exchanger.FindRealVariable("CoilCapTubeEnhFactor")->value, 1.02);
}

TEST_F(CoilPressLossDlgTest, CancelEscapeAndTheCloseBoxEndWithTwoWritingNothing) {
    m_exchanger.FindIntegerVariable("CoilCapTubeCheck")->value = 1;
    const std::pair<const char*, std::function<void(CCoilPressLossDlg&)>> ways[] = {
        {"Cancel",
         [](CCoilPressLossDlg& d) { QTest::mouseClick(Child<QPushButton>(d, forms::kIdCancel), Qt::LeftButton); }},
        {"Escape", [](CCoilPressLossDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](CCoilPressLossDlg& d) { d.close(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        const std::string before = dialogs::testing::Record(m_exchanger);
        const int result = Define(1, [&run = way](CCoilPressLossDlg& dialog) {
            auto* box = Child<QCheckBox>(dialog, kInletCapillaryBox);
            EXPECT_TRUE(box->isChecked());
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            EXPECT_FALSE(Child<QLineEdit>(dialog, kInletLengthEdit)->isEnabled());
            Child<QLineEdit>(dialog, kInletDiameterEdit)->setText(QStringLiteral("2"));
            run(dialog);
            return dialog.result();
        });
        EXPECT_EQ(result, forms::kIdCancel);
        EXPECT_EQ(dialogs::testing::Record(m_exchanger), before);
    }
}

TEST_F(CoilPressLossDlgTest, HelpTopic) {
    CCoilPressLossDlg dialog;
    EXPECT_EQ(dialog.helpTopic(), "::/5.2.4.1.htm");
}

}  // namespace
}  // namespace exchangers
