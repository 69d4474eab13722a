// The secondary fluid dialog and the exchanger chooser driven through their
// controls, offscreen: the brine dialog's buttons and keys over a real
// brine, the chooser over a list of real exchangers with the program's
// definition dialog run by the scripted dialog runner.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "components/secondary_fluid.h"
#include "cycle/real_cycle_lists.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/common/ui/dialog_test_support.h"
#include "dialogs/exchangers/heat_exchanger_form.h"
#include "dialogs/exchangers/heat_exchanger_test_support.h"
#include "dialogs/exchangers/secondary_fluid_form.h"
#include "dialogs/exchangers/ui/secondary_fluid_dlg.h"
#include "dialogs/exchangers/ui/view_modify_exch_dlg.h"
#include "dialogs/exchangers/view_modify_exch_form.h"
#include "framework/messages.h"
#include "framework/named_variable.h"

namespace exchangers {
namespace {

using namespace exchangers::heat_exchanger_form;
using namespace exchangers::secondary_fluid_form;
using namespace exchangers::view_modify_exch_form;

using dialogs::testing::Child;

void ClickButton(QWidget& dialog, int id) { QTest::mouseClick(Child<QAbstractButton>(dialog, id), Qt::LeftButton); }

class SecondaryFluidDlgTest : public ::testing::Test {
protected:
    const components::CSecondaryFluid& Brine() const {
        for (const auto& fluid : m_exchanger.secondaryFluids)
            if (fluid->GetName() == "Ammonia/Water")
                return *fluid;
        return *m_exchanger.secondaryFluids.front();
    }

    dialogs::testing::StagedUnits m_units;
    components::CHeatExchanger m_exchanger{"HE1"};
    ui::testing::ScriptedDialogRunner m_runner;
    double m_concentration = 0;
    double m_freezing = 0;
    int m_choice = -1;
};

// Only "Ok", no close box; Escape ends with 2 and takes back the middles
// written at opening: the caller's values as they came.
TEST_F(SecondaryFluidDlgTest, EscapeLeavesTheCallersValues) {
    CSecondaryFluidDlg dialog;
    m_runner.steps.push_back([&](QDialog&) {
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Secondary Fluid"));
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 1);
        EXPECT_TRUE(Child<QPushButton>(dialog, forms::kIdOk)->isDefault());
        EXPECT_EQ(Child<QLineEdit>(dialog, kFreezingEdit)->text(), QStringLiteral("-30.00"));
        EXPECT_FALSE(Child<QLineEdit>(dialog, kConcentrationEdit)->isEnabled());
        EXPECT_DOUBLE_EQ(m_freezing, -30.0) << "written at opening";
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    EXPECT_EQ(dialog.Define(&Brine(), &m_concentration, &m_freezing, &m_choice), forms::kIdCancel);
    EXPECT_EQ(m_freezing, 0.0);
    EXPECT_EQ(m_concentration, 0.0);
    EXPECT_EQ(m_choice, -1);
}

// The options exclude each other only through the dialog: a choice of
// neither leaves both clear; Enter on the default "Ok" fixes the
// concentration typed.
TEST_F(SecondaryFluidDlgTest, EnterFixesTheConcentration) {
    m_choice = 2;
    m_concentration = 10;
    m_freezing = -40;
    CSecondaryFluidDlg dialog;
    m_runner.steps.push_back([&](QDialog&) {
        dialog.show();
        auto* freezing = Child<QRadioButton>(dialog, kFixFreezingOption);
        auto* concentration = Child<QRadioButton>(dialog, kFixConcentrationOption);
        EXPECT_FALSE(freezing->isChecked());
        EXPECT_FALSE(concentration->isChecked());
        ClickButton(dialog, kFixFreezingOption);
        ClickButton(dialog, kFixConcentrationOption);
        EXPECT_FALSE(freezing->isChecked());
        EXPECT_TRUE(concentration->isChecked());
        auto* edit = Child<QLineEdit>(dialog, kConcentrationEdit);
        edit->setText(QStringLiteral("22"));
        QTest::keyClick(edit, Qt::Key_Return);
        return dialog.result();
    });
    EXPECT_EQ(dialog.Define(&Brine(), &m_concentration, &m_freezing, &m_choice), forms::kIdOk);
    EXPECT_EQ(m_choice, 1);
    EXPECT_DOUBLE_EQ(m_concentration, 22.0);
    EXPECT_DOUBLE_EQ(m_freezing, -40.0);
}

class ViewModifyExchDlgTest : public ::testing::Test {
protected:
    ViewModifyExchDlgTest() {
        for (const char* name : {"Evaporator 1", "Condenser 1"}) {
            components::CHeatExchanger exchanger(name);
            exchanger.ChangeExchangerType(6);
            exchanger.FindIntegerVariable("Type")->value = name[0] == 'E' ? 1 : 0;
            m_list.Add(exchanger);
        }
    }

    int Define(CViewModifyExchDlg& dialog) {
        return dialog.Define(m_copy, &m_list, &m_chosen, false, &m_evaporator, &m_condenser, &m_sizes);
    }

    framework::CUnitSystems m_units = testing::StagedUnitSystem(0);
    framework::CConfiguration m_configuration = testing::EveryExchangerType();
    framework::ScopedContext m_context{{.unitSystems = &m_units, .configuration = &m_configuration}};
    ui::testing::ScriptedDialogRunner m_runner;
    cycle::CExchangerList m_list{"Exchangers List"};
    std::unique_ptr<components::CHeatExchanger> m_copy;
    std::string m_chosen;
    std::string m_evaporator = "Evaporator 1";
    std::string m_condenser = "Condenser 1";
    std::vector<framework::DiameterEntry> m_sizes;
};

// Enter does nothing; a cancelled definition dialog leaves the chooser
// open; a renaming one hands the copy back with the list's name.
TEST_F(ViewModifyExchDlgTest, CancelledThenRenamingModify) {
    CViewModifyExchDlg dialog;
    m_runner.steps.push_back([&](QDialog&) {
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("View/Modify Exchanger"));
        auto* names = Child<QComboBox>(dialog, kChooserExchangerList);
        EXPECT_EQ(names->count(), 2);
        EXPECT_EQ(names->currentIndex(), -1);
        QTest::keyClick(names, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "Enter ends nothing";
        names->setCurrentIndex(names->findText(QStringLiteral("Condenser 1")));
        ClickButton(dialog, kChooserModifyButton);
        EXPECT_TRUE(dialog.isVisible());
        ClickButton(dialog, kChooserModifyButton);
        return dialog.result();
    });
    m_runner.steps.push_back([&](QDialog& definition) {
        EXPECT_EQ(Child<QLineEdit>(definition, kExchangerTitleEdit)->text(), QStringLiteral("Condenser 1"));
        Child<QLineEdit>(definition, kExchangerTitleEdit)->setText(QStringLiteral("Changed"));
        QTest::keyClick(&definition, Qt::Key_Escape);
        return definition.result();
    });
    m_runner.steps.push_back([&](QDialog& definition) {
        EXPECT_EQ(Child<QLineEdit>(definition, kExchangerTitleEdit)->text(), QStringLiteral("Condenser 1"))
            << "a fresh copy of the list's exchanger";
        Child<QLineEdit>(definition, kExchangerTitleEdit)->setText(QStringLiteral("Condenser 2"));
        ClickButton(definition, kHeDataButton);
        return definition.result();
    });
    m_runner.steps.push_back([&](QDialog& constantTemperature) {
        ClickButton(constantTemperature, forms::kIdOk);
        return constantTemperature.result();
    });
    EXPECT_EQ(Define(dialog), forms::kIdOk);
    EXPECT_EQ(m_runner.ran, (std::vector<QString>{QStringLiteral("CViewModifyExchDlg"),
                                                  QStringLiteral("CHeatExchangerDlg"),
                                                  QStringLiteral("CHeatExchangerDlg"),
                                                  QStringLiteral("CConstantTempDlg")}));
    ASSERT_NE(m_copy, nullptr);
    EXPECT_EQ(m_copy->GetName(), "Condenser 2");
    EXPECT_EQ(m_chosen, "Condenser 1");
    EXPECT_NE(m_list.Find("Condenser 1"), nullptr);
    EXPECT_EQ(m_list.Find("Condenser 2"), nullptr);
    EXPECT_EQ(dialog.helpTopic(), "::/5.2.1.htm");
}

// An empty list: "Modify" says 5022; Cancel ends with 2 and hands nothing
// back.
TEST_F(ViewModifyExchDlgTest, AnEmptyListThenCancel) {
    m_list.Remove("Evaporator 1");
    m_list.Remove("Condenser 1");
    ui::testing::ScriptedPresenter presenter;
    CViewModifyExchDlg dialog;
    m_runner.steps.push_back([&](QDialog&) {
        dialog.show();
        EXPECT_EQ(Child<QComboBox>(dialog, kChooserExchangerList)->count(), 0);
        ClickButton(dialog, kChooserModifyButton);
        ClickButton(dialog, forms::kIdCancel);
        return dialog.result();
    });
    EXPECT_EQ(Define(dialog), forms::kIdCancel);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, framework::ErrorMessageText(5022));
    EXPECT_EQ(m_copy, nullptr);
    EXPECT_EQ(m_chosen, "");
}

}  // namespace
}  // namespace exchangers
