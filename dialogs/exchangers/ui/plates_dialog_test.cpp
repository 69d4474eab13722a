// The plate exchanger dialog and its pressure-loss dialog driven through
// their controls, offscreen, over a real plate exchanger, with the nested
// dialogs run by the scripted dialog runner; the program's correlations
// catalogue is made for the test and put back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "components/correlations_database.h"
#include "desktop/controls/up_down.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/common/ui/dialog_test_support.h"
#include "dialogs/exchangers/plate_press_loss_form.h"
#include "dialogs/exchangers/plates_form.h"
#include "dialogs/exchangers/ui/plate_press_loss_dlg.h"
#include "dialogs/exchangers/ui/plates_dialog.h"
#include "framework/named_variable.h"
#include "testing/scoped_value.h"

namespace exchangers {
namespace {

using namespace exchangers::plate_press_loss_form;
using namespace exchangers::plates_form;

using dialogs::testing::Child;

void Click(QWidget& dialog, int id) { QTest::mouseClick(Child<QAbstractButton>(dialog, id), Qt::LeftButton); }

void Tick(QWidget& dialog, int id) {
    auto* box = Child<QCheckBox>(dialog, id);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

class PlatesDialogTest : public ::testing::Test {
protected:
    PlatesDialogTest() {
        m_exchanger.ChangeExchangerType(4);
        components::theCorrelationsDatabase->InitSelectionsIfUnset(m_exchanger);
    }

    int Int(const char* key) { return m_exchanger.FindIntegerVariable(key)->value; }

    dialogs::testing::StagedUnits m_units;
    calyx::testing::ScopedValue<std::unique_ptr<components::CCorrelationsDatabase>> m_correlations{
        components::theCorrelationsDatabase,
        std::make_unique<components::CCorrelationsDatabase>(std::filesystem::path(CALYX_DATA_DIR) / "bin" /
                                                            "correlations.cor")};
    components::CHeatExchanger m_exchanger{"HE1"};
    ui::testing::ScriptedDialogRunner m_runner;
};

// An accepted pressure-loss dialog shows in the labels at once; the
// correlations dialog sees the working mode shown; Cancel of the plate
// dialog undoes both.
TEST_F(PlatesDialogTest, NestedDialogsThenCancelRestoresTheEntry) {
    const std::string entry = dialogs::testing::Record(m_exchanger);
    CPlatesDialog dialog;
    m_runner.steps.push_back([&](QDialog&) {
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Plate Heat Exchanger HE"));
        EXPECT_FALSE(Child<QLabel>(dialog, kRefOutDistLabel)->isEnabled());
        EXPECT_FALSE(Child<QLineEdit>(dialog, kPlateLossFactorEdit)->isEnabled());
        Click(dialog, kPlatesEvaporatorOption);
        EXPECT_TRUE(Child<QRadioButton>(dialog, kPlatesEvaporatorOption)->isChecked());
        EXPECT_FALSE(Child<QRadioButton>(dialog, kPlatesCondenserOption)->isChecked());
        EXPECT_TRUE(dialog.Form().IsShown(kPlatesEvaporatorPicture));
        EXPECT_FALSE(dialog.Form().IsShown(kPlatesCondenserPicture));
        Click(dialog, kDefinePlateLossesButton);
        EXPECT_TRUE(Child<QLabel>(dialog, kRefInDistLabel)->isEnabled());
        EXPECT_TRUE(Child<QLineEdit>(dialog, kPlateLossFactorEdit)->isEnabled());
        EXPECT_TRUE(Child<controls::UpDown>(dialog, kPlateLossFactorArrows)->isEnabled());
        Click(dialog, kDefinePlateCorrelationsButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    m_runner.steps.push_back([&](QDialog& losses) {
        losses.show();
        EXPECT_EQ(losses.windowTitle(), QStringLiteral("Plate Heat Exchanger Pressure Losses"));
        EXPECT_FALSE(Child<QCheckBox>(losses, kLossRefOutDistBox)->isEnabled());
        Tick(losses, kLossRefInDistBox);
        Child<QLineEdit>(losses, kLossRefInDistDiameter)->setText(QStringLiteral("3"));
        Click(losses, forms::kIdOk);
        return losses.result();
    });
    m_runner.steps.push_back([&](QDialog& correlations) {
        EXPECT_EQ(Int("Type"), 1) << "written before the correlations dialog runs";
        Click(correlations, forms::kIdCancel);
        return correlations.result();
    });
    EXPECT_EQ(dialog.Define(&m_exchanger, 2, nullptr, nullptr, false), forms::kIdCancel);
    EXPECT_EQ(m_runner.ran, (std::vector<QString>{QStringLiteral("CPlatesDialog"), QStringLiteral("CPlatePressLoss"),
                                                  QStringLiteral("CCorrelationsDialog")}));
    EXPECT_EQ(dialogs::testing::Record(m_exchanger), entry);
    EXPECT_EQ(dialog.helpTopic(), "::/5.2.5.htm");
}

// Enter on the default "Ok" checks and stores; the arrows step a factor.
TEST_F(PlatesDialogTest, EnterStoresTheValuesShown) {
    CPlatesDialog dialog;
    m_runner.steps.push_back([&](QDialog&) {
        dialog.show();
        EXPECT_FALSE(Child<QRadioButton>(dialog, kPlatesCondenserOption)->isEnabled());
        EXPECT_TRUE(Child<QRadioButton>(dialog, kPlatesCondenserOption)->isChecked());
        EXPECT_EQ(Child<QComboBox>(dialog, kChannelTypeList)->currentText(), QStringLiteral("H"));
        EXPECT_EQ(Child<QLabel>(dialog, kPlateHpcdUnit)->text(), QStringLiteral("m"));
        EXPECT_EQ(Child<QLabel>(dialog, kPlatePitchUnit)->text(), QStringLiteral("mm"));
        Click(dialog, kPlatesCoCurrentOption);
        EXPECT_TRUE(dialog.Form().IsShown(kPlatesCoCurrentPicture));
        EXPECT_FALSE(dialog.Form().IsShown(kPlatesCounterCurrentPicture));
        Child<QComboBox>(dialog, kChannelTypeList)->setCurrentIndex(0);
        auto* arrows = Child<controls::UpDown>(dialog, kPlateRefHeatArrows);
        QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
        EXPECT_EQ(Child<QLineEdit>(dialog, kPlateRefHeatEdit)->text(), QStringLiteral("1.01"));
        auto* count = Child<QLineEdit>(dialog, kPlateCountEdit);
        count->setText(QStringLiteral("20"));
        QTest::keyClick(count, Qt::Key_Return);
        return dialog.result();
    });
    EXPECT_EQ(dialog.Define(&m_exchanger, 0, nullptr, nullptr, false), forms::kIdOk);
    EXPECT_EQ(Int("PlateNumberPlates"), 20);
    EXPECT_EQ(Int("PlateChannelTypeID"), 0);
    EXPECT_EQ(Int("CoilDravelFlow"), 0);
    EXPECT_DOUBLE_EQ(m_exchanger.FindRealVariable("PlateHeatTransfRef")->value, 1.01);
}

// "Save Heat Exchanger": the plate dialog's own chooser, without filter or
// added extension; what it writes the definition dialog's "&Load HE" reads.
TEST_F(PlatesDialogTest, SaveHeatExchangerWritesALoadableFile) {
    ui::testing::ScriptedFileChooser chooser;
    const std::string path = (std::filesystem::current_path() / "plates").string();
    chooser.answers.push_back(QString::fromStdString(path));
    CPlatesDialog dialog;
    m_runner.steps.push_back([&](QDialog&) {
        dialog.show();
        Child<QLineEdit>(dialog, kPlateCountEdit)->setText(QStringLiteral("30"));
        Click(dialog, kPlatesSaveButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    EXPECT_EQ(dialog.Define(&m_exchanger, 0, nullptr, nullptr, false), forms::kIdCancel);
    EXPECT_EQ(chooser.filters, std::vector<QString>{QString()});
    EXPECT_EQ(chooser.names, std::vector<QString>{QStringLiteral("HE1")}) << "the exchanger's own name, bare";
    ASSERT_TRUE(std::filesystem::exists(path));
    components::CHeatExchanger loaded("");
    ASSERT_EQ(loaded.LoadFromFile(path), 0);
    EXPECT_EQ(loaded.FindIntegerVariable("PlateNumberPlates")->value, 30);
    EXPECT_EQ(Int("PlateNumberPlates"), 46) << "Cancel undid the stores";
}

class PlatePressLossTest : public ::testing::Test {
protected:
    PlatePressLossTest() { m_exchanger.ChangeExchangerType(4); }

    int Define(int evaporator, const std::function<int(CPlatePressLoss&)>& step) {
        CPlatePressLoss dialog;
        m_runner.steps.push_back([&](QDialog&) {
            dialog.show();
            return step(dialog);
        });
        return dialog.Define(&m_exchanger, 0, evaporator);
    }

    dialogs::testing::StagedUnits m_units;
    components::CHeatExchanger m_exchanger{"HE1"};
    ui::testing::ScriptedDialogRunner m_runner;
};

TEST_F(PlatePressLossTest, EnterOnTheDefaultOkStoresTheTickedRows) {
    const int result = Define(0, [](CPlatePressLoss& dialog) {
        auto* diameter = Child<QLineEdit>(dialog, kLossSecOutPortDiameter);
        EXPECT_FALSE(diameter->isEnabled());
        Tick(dialog, kLossSecOutPortBox);
        EXPECT_TRUE(diameter->isEnabled());
        EXPECT_TRUE(Child<QLabel>(dialog, kLossSecOutPortUnit)->isEnabled());
        diameter->setText(QStringLiteral("25"));
        auto* arrows = Child<controls::UpDown>(dialog, kLossSecOutPortArrows);
        QTest::mouseClick(arrows->downButton(), Qt::LeftButton);
        EXPECT_EQ(Child<QLineEdit>(dialog, kLossSecOutPortFactor)->text(), QStringLiteral("0.99"));
        QTest::keyClick(diameter, Qt::Key_Return);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(m_exchanger.FindIntegerVariable("PlateSecOutPort")->value, 1);
    EXPECT_DOUBLE_EQ(m_exchanger.FindRealVariable("PlateSecOutDiameter")->value, 0.025);
    EXPECT_DOUBLE_EQ(m_exchanger.FindRealVariable("PlateSecOutEnh")->value, 0.99);
}

TEST_F(PlatePressLossTest, CancelEscapeAndTheCloseBoxLeaveTheSnapshot) {
    m_exchanger.FindIntegerVariable("PlateRefInPort")->value = 1;
    const std::pair<const char*, std::function<void(CPlatePressLoss&)>> ways[] = {
        {"Cancel", [](CPlatePressLoss& d) { Click(d, forms::kIdCancel); }},
        {"Escape", [](CPlatePressLoss& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](CPlatePressLoss& d) { d.close(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        const std::string before = dialogs::testing::Record(m_exchanger);
        const int result = Define(1, [&run = way](CPlatePressLoss& dialog) {
            EXPECT_TRUE(Child<QCheckBox>(dialog, kLossRefInPortBox)->isChecked());
            Tick(dialog, kLossRefInPortBox);
            Tick(dialog, kLossRefInDistBox);
            Child<QLineEdit>(dialog, kLossRefInDistDiameter)->setText(QStringLiteral("5"));
            run(dialog);
            return dialog.result();
        });
        EXPECT_EQ(result, forms::kIdCancel);
        EXPECT_EQ(dialogs::testing::Record(m_exchanger), before);
    }
    CPlatePressLoss dialog;
    EXPECT_EQ(dialog.helpTopic(), "::/5.2.5.1.htm");
}

}  // namespace
}  // namespace exchangers
