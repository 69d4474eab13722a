// The coil dialog driven through its controls, offscreen, over a real coil
// and a small list of sizes, with the nested dialogs run by the scripted
// dialog runner; the program's catalogues are made for the test and put back.
#include "dialogs/exchangers/ui/coil_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "components/catalogues_startup.h"
#include "components/correlations_database.h"
#include "components/material.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/common/catalogue_form.h"
#include "dialogs/common/ui/dialog_test_support.h"
#include "dialogs/exchangers/coil_form.h"
#include "dialogs/exchangers/coil_press_loss_form.h"
#include "framework/named_variable.h"
#include "testing/scoped_value.h"

namespace exchangers {
namespace {

using namespace dialogs::catalogue_form;
using namespace exchangers::coil_form;
using namespace exchangers::coil_press_loss_form;

using dialogs::testing::Child;

const std::vector<framework::DiameterEntry> kSizes = {{"3/8\"", 0.009525, 0.00071}, {"1/2\"", 0.0127, 0.0008}};

std::unique_ptr<components::CMaterialList> DefaultCoilMaterials() {
    auto list = std::make_unique<components::CMaterialList>("Materials List");
    components::AddDefaultMaterials(*list);
    return list;
}

class CoilDialogTest : public ::testing::Test {
protected:
    CoilDialogTest() {
        m_exchanger.ChangeExchangerType(1);
        components::theCorrelationsDatabase->InitSelectionsIfUnset(m_exchanger);
    }

    void Click(QWidget& dialog, int id) { QTest::mouseClick(Child<QPushButton>(dialog, id), Qt::LeftButton); }

    dialogs::testing::StagedUnits m_units;
    calyx::testing::ScopedValue<std::unique_ptr<components::CMaterialList>> m_materials{components::theMaterialList,
                                                                                        DefaultCoilMaterials()};
    calyx::testing::ScopedValue<std::unique_ptr<components::CCorrelationsDatabase>> m_correlations{
        components::theCorrelationsDatabase,
        std::make_unique<components::CCorrelationsDatabase>(std::filesystem::path(CALYX_DATA_DIR) / "bin" /
                                                            "correlations.cor")};
    components::CHeatExchanger m_exchanger{"HE1"};
    ui::testing::ScriptedDialogRunner m_runner;
};

// "Add" opens the materials dialog; the material added stays in the
// catalogue and its file after Cancel, which restores nothing.
TEST_F(CoilDialogTest, AMaterialAddedThenCancel) {
    CCoilDialog dialog;
    m_runner.steps.push_back([&](QDialog&) {
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Coil HE"));
        Click(dialog, kAddTubeMaterialButton);
        EXPECT_NE(Child<QComboBox>(dialog, kTubeMaterialList)->findText(QStringLiteral("Zinc")), -1);
        EXPECT_NE(Child<QComboBox>(dialog, kFinMaterialList)->findText(QStringLiteral("Zinc")), -1);
        EXPECT_EQ(Child<QComboBox>(dialog, kTubeMaterialList)->currentText(), QStringLiteral("Copper"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    m_runner.steps.push_back([&](QDialog& materials) {
        materials.show();
        Child<QLineEdit>(materials, kMaterialNameEdit)->setText(QStringLiteral("Zinc"));
        auto* conductivity = Child<QLineEdit>(materials, kMaterialConductivityEdit);
        conductivity->setText(QStringLiteral("116"));
        QTest::keyClick(conductivity, Qt::Key_Return);
        return materials.result();
    });
    const std::string before = dialogs::testing::Record(m_exchanger);
    EXPECT_EQ(dialog.Define(&m_exchanger, 0, nullptr, nullptr, false, kSizes), forms::kIdCancel);
    EXPECT_EQ(m_runner.ran, (std::vector<QString>{QStringLiteral("CCoilDialog"), QStringLiteral("CMaterialDlg")}));
    EXPECT_EQ(dialogs::testing::Record(m_exchanger), before);
    EXPECT_TRUE(components::theMaterialList->Contains("Zinc"));
    components::CMaterialList saved("Materials List");
    ASSERT_EQ(saved.LoadFromFile(kMaterialsFile), 0);
    EXPECT_TRUE(saved.Contains("Zinc"));
    EXPECT_EQ(dialog.helpTopic(), "::/5.2.4.htm");
}

// The pressure-loss dialog sets a distributor, the correlations dialog is
// cancelled, Enter on the default "Ok" stores.
TEST_F(CoilDialogTest, NestedDialogsThenOk) {
    CCoilDialog dialog;
    m_runner.steps.push_back([&](QDialog&) {
        dialog.show();
        auto* factor = Child<QLineEdit>(dialog, kPressureLossFactorEdit);
        EXPECT_FALSE(factor->isEnabled());
        Click(dialog, kDefinePressureLossesButton);
        EXPECT_TRUE(factor->isEnabled());
        EXPECT_TRUE(Child<QLabel>(dialog, kOutletCapillaryText)->isEnabled());
        EXPECT_FALSE(Child<QLabel>(dialog, kInletCapillaryText)->isEnabled());
        Click(dialog, kDefineCorrelationsButton);
        QTest::keyClick(Child<QLineEdit>(dialog, kRowsEdit), Qt::Key_Return);
        return dialog.result();
    });
    m_runner.steps.push_back([&](QDialog& losses) {
        losses.show();
        auto* box = Child<QCheckBox>(losses, kOutletCapillaryBox);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        Click(losses, forms::kIdOk);
        return losses.result();
    });
    m_runner.steps.push_back([&](QDialog& correlations) {
        correlations.show();
        Click(correlations, forms::kIdCancel);
        return correlations.result();
    });
    EXPECT_EQ(dialog.Define(&m_exchanger, 0, nullptr, nullptr, false, kSizes), forms::kIdOk);
    EXPECT_EQ(m_runner.ran, (std::vector<QString>{QStringLiteral("CCoilDialog"), QStringLiteral("CCoilPressLossDlg"),
                                                  QStringLiteral("CCorrelationsDialog")}));
    EXPECT_EQ(m_exchanger.FindIntegerVariable("CoilCapTubeCheck")->value, 1);
    EXPECT_EQ(m_exchanger.FindIntegerVariable("Type")->value, 0);
}

// What the user types into the outer diameter is filtered; a chosen size
// brings its wall thickness; typed text adds no size.
TEST_F(CoilDialogTest, OuterDiameterBox) {
    CCoilDialog dialog;
    m_runner.steps.push_back([&](QDialog&) {
        dialog.show();
        auto* box = Child<QComboBox>(dialog, kOuterDiameterList);
        EXPECT_EQ(box->currentText(), QStringLiteral("1/2\""));
        box->setCurrentIndex(0);
        EXPECT_EQ(Child<QLineEdit>(dialog, kTubeThicknessEdit)->text(), QStringLiteral("0.71"));
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("1,5.x2"));
        EXPECT_EQ(box->currentText(), QStringLiteral("1.52"));
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(box->count(), 2);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    EXPECT_EQ(dialog.Define(&m_exchanger, 2, nullptr, nullptr, false, kSizes), forms::kIdCancel);
}

}  // namespace
}  // namespace exchangers
