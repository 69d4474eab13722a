// The coil dialog driven through its controls, offscreen, over a real coil
// and a small list of sizes, with the nested dialogs run by the scripted
// dialog runner; the program's catalogues are made for the test and put back.
#include "dialogs/exchangers/ui/coil_dialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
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
// catalogue and its file after Cancel, which leaves the exchanger as it was.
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
    EXPECT_EQ(m_runner.ran,
              (std::vector<QString>{QStringLiteral("CCoilDialog"), QStringLiteral("CCoilPressLossDlg"),
                                    QStringLiteral("CCorrelationsDialog")}));
    EXPECT_EQ(m_exchanger.FindIntegerVariable("CoilCapTubeCheck")->value, 1);
    EXPECT_EQ(m_exchanger.FindIntegerVariable("Type")->value, 0);
}

// What the user types into the outer diameter keeps every character a
// number can have; a chosen size brings its wall thickness; typed text adds
// no size.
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
        EXPECT_EQ(box->currentText(), QStringLiteral("1.5.2"));
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(box->count(), 2);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    EXPECT_EQ(dialog.Define(&m_exchanger, 2, nullptr, nullptr, false, kSizes), forms::kIdCancel);
}

// Keys and pastes as an engineer sends them, then Enter: no key brings a box
// or lands elsewhere than typed; Enter stores the number the field shows,
// the exact value shown when nothing was typed, or refuses the text with
// one box and stores nothing.
TEST_F(CoilDialogTest, EnterStoresTheNumberShownOrRefusesTheText) {
    struct Row {
        const char* name;
        int id;
        const char* keys;  // UTF-8, typed over the whole text
        bool paste;
        const char* key;  // the variable looked at
        double stored;    // SI; NAN: the value before
    };
    const double kept = std::nan("");
    const Row rows[] = {
        {"nothing typed keeps the width's digits", kRowsEdit, "", false, "CoilExchangerWidth", 0.1234567},
        {"nor the spacing's", kRowsEdit, "", false, "CoilTransSpacing", 0.025412345},
        {"a sign typed over the spacing is no splice", kTransverseSpacingEdit, "-5", false, "CoilTransSpacing",
         kept},
        {"an exponent first", kTransverseSpacingEdit, "e2", false, "CoilTransSpacing", kept},
        {"a point after the exponent", kWidthEdit, "1E2.5", false, "CoilExchangerWidth", kept},
        {"the number typed", kWidthEdit, "1.5E-1", false, "CoilExchangerWidth", 0.15},
        {"an emptied width", kWidthEdit, "", false, "CoilExchangerWidth", kept},
        {"a pasted minus sign is a sign", kWidthEdit, "\u22125", true, "CoilExchangerWidth", kept},
        {"a diameter beyond a double", kOuterDiameterList, "1e400", false, "CoilOuterDiameter", kept},
        {"a diameter with a point after its exponent", kOuterDiameterList, "1E2.5", false, "CoilOuterDiameter",
         kept},
        {"a diameter with a decimal comma", kOuterDiameterList, "9,7", false, "CoilOuterDiameter", 0.0097},
        {"a diameter no number", kOuterDiameterList, "3/4\"", false, "CoilOuterDiameter", kept},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        components::CHeatExchanger exchanger{"HE1"};
        exchanger.ChangeExchangerType(1);
        components::theCorrelationsDatabase->InitSelectionsIfUnset(exchanger);
        exchanger.FindRealVariable("CoilExchangerWidth")->value = 0.1234567;
        exchanger.FindRealVariable("CoilTransSpacing")->value = 0.025412345;
        exchanger.FindRealVariable("CoilOuterDiameter")->value = 0.0111111;
        const double before = exchanger.FindRealVariable(row.key)->value;
        ui::testing::ScriptedPresenter presenter;
        std::size_t boxesWhileTyping = 0;
        CCoilDialog dialog;
        m_runner.steps.push_back([&](QDialog&) {
            dialog.show();
            QWidget* control = Child<QWidget>(dialog, row.id);
            auto* list = qobject_cast<QComboBox*>(control);
            QLineEdit* field = list != nullptr ? list->lineEdit() : qobject_cast<QLineEdit*>(control);
            field->setFocus();
            field->selectAll();
            const QString keys = QString::fromUtf8(row.keys);
            if (row.paste) {
                QGuiApplication::clipboard()->setText(keys);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            } else if (keys.isEmpty() && row.id != kRowsEdit) {
                QTest::keyClick(field, Qt::Key_Backspace);
            } else {
                QTest::keyClicks(field, keys);
            }
            boxesWhileTyping = presenter.boxes.size();
            QTest::keyClick(list != nullptr ? Child<QLineEdit>(dialog, kRowsEdit) : field, Qt::Key_Return);
            if (dialog.isVisible())
                QTest::keyClick(&dialog, Qt::Key_Escape);
            return dialog.result();
        });
        const int result = dialog.Define(&exchanger, 0, nullptr, nullptr, false, kSizes);
        EXPECT_EQ(boxesWhileTyping, 0u);
        const double stored = exchanger.FindRealVariable(row.key)->value;
        if (std::isnan(row.stored)) {
            EXPECT_EQ(result, forms::kIdCancel);
            EXPECT_EQ(stored, before);
            EXPECT_EQ(presenter.boxes.size(), 1u);
        } else {
            EXPECT_EQ(result, forms::kIdOk);
            EXPECT_DOUBLE_EQ(stored, row.stored);
            if (row.keys[0] == '\0') {
                EXPECT_EQ(stored, row.stored) << "exactly";
            }
            EXPECT_TRUE(presenter.boxes.empty());
        }
    }
}

}  // namespace
}  // namespace exchangers
