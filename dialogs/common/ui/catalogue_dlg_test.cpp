// The catalogue dialogs driven through their controls, offscreen, over the
// program's catalogues made for the test (and put back as found): a choice
// in the list, "Delete" after its question, Enter on the default "Ok",
// "Close", and help.
#include "dialogs/common/ui/catalogue_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "components/catalogues_startup.h"
#include "components/material.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "dialogs/common/catalogue_form.h"
#include "dialogs/common/ui/dialog_test_support.h"
#include "framework/messages.h"
#include "framework/named_variable.h"

namespace dialogs {
namespace {

using namespace dialogs::catalogue_form;

using dialogs::testing::Child;

class CatalogueDlgTest : public ::testing::Test {
protected:
    CatalogueDlgTest()
        : m_materials(std::exchange(components::theMaterialList,
                                    std::make_unique<components::CMaterialList>("Materials List"))),
          m_insulations(std::exchange(components::theInsulationList,
                                      std::make_unique<components::CInsulationList>("Insulations List"))) {
        components::AddDefaultMaterials(*components::theMaterialList);
        components::AddDefaultInsulations(*components::theInsulationList);
        components::CInsulation foam("Foam");
        components::theInsulationList->Add(foam);
    }
    ~CatalogueDlgTest() override {
        components::theMaterialList = std::move(m_materials);
        components::theInsulationList = std::move(m_insulations);
    }

    dialogs::testing::StagedUnits m_units;
    std::unique_ptr<components::CMaterialList> m_materials;
    std::unique_ptr<components::CInsulationList> m_insulations;
};

TEST_F(CatalogueDlgTest, AMaterialTypedAndEnterAddsIt) {
    ui::testing::ScriptedDialogRunner runner;
    CMaterialDlg dialog;
    runner.steps.push_back([&](QDialog&) {
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Materials"));
        EXPECT_TRUE(Child<QPushButton>(dialog, kAddMaterialButton)->isHidden());
        EXPECT_TRUE(Child<QComboBox>(dialog, kMaterialList)->isHidden());
        Child<QLineEdit>(dialog, kMaterialNameEdit)->setText(QStringLiteral("Zinc"));
        auto* conductivity = Child<QLineEdit>(dialog, kMaterialConductivityEdit);
        conductivity->setText(QStringLiteral("116"));
        QTest::keyClick(conductivity, Qt::Key_Return);
        return dialog.result();
    });
    EXPECT_EQ(dialog.Define(kAddEntry, "", nullptr), forms::kIdOk);
    ASSERT_TRUE(components::theMaterialList->Contains("Zinc"));
    EXPECT_DOUBLE_EQ(components::theMaterialList->Find("Zinc")->FindRealVariable("ThermalConductivity")->value, 116);
    EXPECT_EQ(dialog.helpTopic(), "::/5.4.1.4.htm");
}

// A choice in the list enables the values of a user's insulation; its
// deletion stays made though the dialog is closed.
TEST_F(CatalogueDlgTest, AnInsulationChosenAndDeletedThenClose) {
    ui::testing::ScriptedDialogRunner runner;
    ui::testing::ScriptedPresenter presenter;
    presenter.answers.push_back(framework::kIdYes);
    CInsulationDlg dialog;
    runner.steps.push_back([&](QDialog&) {
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insulations"));
        EXPECT_TRUE(Child<QPushButton>(dialog, kNewInsulationButton)->isHidden());
        auto* list = Child<QComboBox>(dialog, kInsulationList);
        EXPECT_EQ(list->currentIndex(), -1);
        list->setCurrentIndex(list->findText(QStringLiteral("Armaflex")));
        EXPECT_FALSE(Child<QPushButton>(dialog, kInsulationDeleteButton)->isEnabled());
        list->setCurrentIndex(list->findText(QStringLiteral("Foam")));
        auto* remove = Child<QPushButton>(dialog, kInsulationDeleteButton);
        EXPECT_TRUE(remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);
        EXPECT_EQ(list->findText(QStringLiteral("Foam")), -1);
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdCancel), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(dialog.Define(kModifyEntry, nullptr), forms::kIdCancel);
    EXPECT_FALSE(components::theInsulationList->Contains("Foam"));
    EXPECT_EQ(dialog.helpTopic(), "::/5.4.1.5.htm");
}

// An insulation without a name is refused: the dialog stays open with the
// conductivity typed and the focus on the name, and a name typed then adds
// it with that conductivity.
TEST_F(CatalogueDlgTest, AnInsulationWithoutANameIsRefusedAndTheDialogKeepsWhatWasTyped) {
    ui::testing::ScriptedDialogRunner runner;
    ui::testing::ScriptedPresenter presenter;
    CInsulationDlg dialog;
    runner.steps.push_back([&](QDialog&) {
        EXPECT_TRUE(ui::testing::ShowActive(dialog));
        auto* conductivity = Child<QLineEdit>(dialog, kInsulationConductivityEdit);
        conductivity->setText(QStringLiteral("0.045"));
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "the refusal ends the dialog";
        EXPECT_EQ(conductivity->text(), QStringLiteral("0.045"));
        auto* name = Child<QLineEdit>(dialog, kInsulationNameEdit);
        EXPECT_EQ(QApplication::focusWidget(), name);
        QTest::keyClicks(name, QStringLiteral("Cork"));
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(dialog.Define(kAddEntry, nullptr), forms::kIdOk);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Insulation name can't be null.");
    ASSERT_TRUE(components::theInsulationList->Contains("Cork"));
    EXPECT_DOUBLE_EQ(components::theInsulationList->Find("Cork")->FindRealVariable("ThermalConductivity")->value,
                     0.045);
}

}  // namespace
}  // namespace dialogs
