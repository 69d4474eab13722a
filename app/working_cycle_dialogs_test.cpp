// The working-cycle window of the started program opens the real dialogs of
// its compressors, expansion devices and exchangers, not their stand-ins.
#include "app/working_cycle_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "app/program_windows.h"
#include "app/views.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/exchangers/heat_exchanger_form.h"
#include "dialogs/exchangers/view_modify_exch_form.h"
#include "fluids/refrigerant_database.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/dialog_results.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/ui/working_cycle_dlg.h"
#include "studies/working_cycle_form.h"

namespace calyx {
namespace {

using namespace exchangers::heat_exchanger_form;
using namespace exchangers::view_modify_exch_form;
using namespace studies::stand_alone_corvex_form;
using namespace studies::working_cycle_form;

// A new working-cycle window of the started program.
studies::CWorkingCycleDlg* OpenWorkingCycle(shell::testing::StartedApp& started,
                                            const fluids::CRefrigerantDatabase& database) {
    RegisterViews(started.app->Templates(), database);
    shell::CChildFrame* frame = started.app->OpenDocument("Working");
    return frame == nullptr ? nullptr : dynamic_cast<studies::CWorkingCycleDlg*>(frame->GetView());
}

template <typename T>
T* Control(QWidget& view, int id) {
    return view.findChild<T*>(QStringLiteral("c%1").arg(id));
}

TEST(ProgramWorkingCycleDialogsTest, TheExpansionDevicesOpenTheirOwnDialogs) {
    auto started = shell::testing::StartApp(calyx::ProgramWindowTable());
    const fluids::CRefrigerantDatabase database;
    studies::CWorkingCycleDlg* view = OpenWorkingCycle(*started, database);
    ASSERT_NE(view, nullptr);
    auto* devices =
        view->findChild<QComboBox*>(QStringLiteral("c%1").arg(studies::working_cycle_form::kExpansionDeviceList));
    auto* modify = view->findChild<QAbstractButton*>(
        QStringLiteral("c%1").arg(studies::working_cycle_form::kModifyExpansionDeviceButton));
    ASSERT_NE(devices, nullptr);
    ASSERT_NE(modify, nullptr);

    ui::testing::ScriptedDialogRunner runner;
    for (const char* device : {"Capillary Tube", "Short Tube"}) {
        SCOPED_TRACE(device);
        devices->setCurrentIndex(devices->findText(QString::fromLatin1(device)));
        ASSERT_FALSE(modify->isHidden());
        ASSERT_TRUE(modify->isEnabled());
        runner.steps.push_back([](QDialog&) { return forms::kIdCancel; });
        QTest::mouseClick(modify, Qt::LeftButton);
    }
    EXPECT_EQ(runner.ran, (std::vector<QString>{QStringLiteral("CCapillaryDialog"), QStringLiteral("CShortTubeDialog")}));
}

// "Add" with the definition dialog's default type: a condenser "Condenser 1"
// of constant temperature, accepted in its type dialog.
void AddConstantTemperatureCondenser(ui::testing::ScriptedDialogRunner& runner, QAbstractButton& add) {
    runner.steps.push_back([](QDialog& dialog) {
        Control<QLineEdit>(dialog, exchangers::heat_exchanger_form::kExchangerTitleEdit)
            ->setText(QStringLiteral("Condenser 1"));
        QTest::mouseClick(Control<QAbstractButton>(dialog, exchangers::heat_exchanger_form::kHeDataButton),
                          Qt::LeftButton);
        return dialog.result();
    });
    runner.steps.push_back([](QDialog& dialog) {
        QTest::mouseClick(Control<QAbstractButton>(dialog, forms::kIdOk), Qt::LeftButton);
        return dialog.result();
    });
    QTest::mouseClick(&add, Qt::LeftButton);
}

TEST(ProgramWorkingCycleDialogsTest, AddAndModifyOpenTheDefinitionDialog) {
    auto started = shell::testing::StartApp(calyx::ProgramWindowTable());
    const fluids::CRefrigerantDatabase database;
    studies::CWorkingCycleDlg* view = OpenWorkingCycle(*started, database);
    ASSERT_NE(view, nullptr);
    auto* add = Control<QAbstractButton>(*view, studies::working_cycle_form::kAddExchangerButton);
    auto* modify = Control<QAbstractButton>(*view, studies::working_cycle_form::kModifyCondenserButton);
    auto* condensers = Control<QComboBox>(*view, studies::working_cycle_form::kCondenserList);
    ASSERT_NE(add, nullptr);
    ASSERT_NE(modify, nullptr);
    ASSERT_NE(condensers, nullptr);

    ui::testing::ScriptedDialogRunner runner;
    AddConstantTemperatureCondenser(runner, *add);
    EXPECT_EQ(condensers->findText(QStringLiteral("Condenser 1")), 0);
    // Modify: the new condenser in the same dialog, cancelled.
    runner.steps.push_back([](QDialog& dialog) {
        EXPECT_FALSE(
            Control<QAbstractButton>(dialog, exchangers::heat_exchanger_form::kDeleteExchangerButton)->isHidden());
        EXPECT_EQ(Control<QLineEdit>(dialog, exchangers::heat_exchanger_form::kExchangerTitleEdit)->text(),
                  QStringLiteral("Condenser 1"));
        return forms::kIdCancel;
    });
    condensers->setCurrentIndex(0);
    ASSERT_TRUE(modify->isEnabled());
    QTest::mouseClick(modify, Qt::LeftButton);
    EXPECT_EQ(runner.ran, (std::vector<QString>{QStringLiteral("CHeatExchangerDlg"), QStringLiteral("CConstantTempDlg"),
                                                QStringLiteral("CHeatExchangerDlg")}));
}

// "View/Modify Heat Exchanger" opens the chooser, whose "Modify" opens the
// definition dialog on a copy of the exchanger chosen.
TEST(ProgramWorkingCycleDialogsTest, ViewModifyOpensTheExchangerChooser) {
    auto started = shell::testing::StartApp(calyx::ProgramWindowTable());
    const fluids::CRefrigerantDatabase database;
    studies::CWorkingCycleDlg* view = OpenWorkingCycle(*started, database);
    ASSERT_NE(view, nullptr);
    auto* add = Control<QAbstractButton>(*view, studies::working_cycle_form::kAddExchangerButton);
    auto* viewModify = Control<QAbstractButton>(*view, studies::working_cycle_form::kViewModifyExchangerButton);
    ASSERT_NE(add, nullptr);
    ASSERT_NE(viewModify, nullptr);

    ui::testing::ScriptedDialogRunner runner;
    AddConstantTemperatureCondenser(runner, *add);
    runner.steps.push_back([](QDialog& chooser) {
        auto* names = Control<QComboBox>(chooser, exchangers::view_modify_exch_form::kChooserExchangerList);
        names->setCurrentIndex(names->findText(QStringLiteral("Condenser 1")));
        QTest::mouseClick(
            Control<QAbstractButton>(chooser, exchangers::view_modify_exch_form::kChooserModifyButton),
            Qt::LeftButton);
        QTest::mouseClick(Control<QAbstractButton>(chooser, forms::kIdCancel), Qt::LeftButton);
        return chooser.result();
    });
    runner.steps.push_back([](QDialog& definition) {
        EXPECT_EQ(Control<QLineEdit>(definition, exchangers::heat_exchanger_form::kExchangerTitleEdit)->text(),
                  QStringLiteral("Condenser 1"));
        return forms::kIdCancel;
    });
    ASSERT_TRUE(viewModify->isEnabled());
    QTest::mouseClick(viewModify, Qt::LeftButton);
    EXPECT_EQ(runner.ran, (std::vector<QString>{QStringLiteral("CHeatExchangerDlg"), QStringLiteral("CConstantTempDlg"),
                                                QStringLiteral("CViewModifyExchDlg"),
                                                QStringLiteral("CHeatExchangerDlg")}));
}

TEST(ProgramWorkingCycleDialogsTest, TheAccessoriesButtonOpensTheAccessoriesDialog) {
    auto started = shell::testing::StartApp(calyx::ProgramWindowTable());
    const fluids::CRefrigerantDatabase database;
    RegisterViews(started->app->Templates(), database);
    shell::CChildFrame* frame = started->app->OpenDocument("Working");
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<studies::CWorkingCycleDlg*>(frame->GetView());
    ASSERT_NE(view, nullptr);
    auto* define = view->findChild<QAbstractButton*>(
        QStringLiteral("c%1").arg(studies::working_cycle_form::kDefineAccessoriesButton));
    ASSERT_NE(define, nullptr);
    ui::testing::ScriptedDialogRunner runner;
    runner.steps.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Accesories"));
        return forms::kIdCancel;
    });
    QTest::mouseClick(define, Qt::LeftButton);
    EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("CAccesoriesDefDlg")});
}

TEST(ProgramWorkingCycleDialogsTest, AddCompressorOpensTheCompressorDefinition) {
    auto started = shell::testing::StartApp(calyx::ProgramWindowTable());
    // Adding needs a refrigerant chosen in the window.
    RegisterViews(started->app->Templates(), fluids::testing::StagedRefrigerants());
    shell::CChildFrame* frame = started->app->OpenDocument("Working");
    ASSERT_NE(frame, nullptr);
    auto* refrigerants = frame->GetView()->findChild<QComboBox*>(
        QStringLiteral("c%1").arg(studies::working_cycle_form::kWorkingRefrigerantList));
    ASSERT_NE(refrigerants, nullptr);
    refrigerants->setCurrentIndex(refrigerants->findText(QStringLiteral("R22")));
    auto* add = frame->GetView()->findChild<QAbstractButton*>(
        QStringLiteral("c%1").arg(studies::working_cycle_form::kAddCompressorButton));
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isEnabled());
    ui::testing::ScriptedDialogRunner runner;
    runner.steps.push_back([](QDialog&) { return forms::kIdCancel; });
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("CCompressorDefDlg")});
}

// The stand-alone micro-channel window defines its exchanger in the
// micro-channel dialog, which it opens with the mode fixed (hint Type + 4).
TEST(ProgramWorkingCycleDialogsTest, TheStandAloneExchangerOpensTheMicroChannelDialog) {
    auto started = shell::testing::StartApp(calyx::ProgramWindowTable());
    RegisterViews(started->app->Templates(), fluids::testing::StagedRefrigerants());
    shell::CChildFrame* frame = started->app->OpenDocument("MX\xB2 Component");
    ASSERT_NE(frame, nullptr);
    auto* define = frame->GetView()->findChild<QAbstractButton*>(
        QStringLiteral("c%1").arg(studies::stand_alone_corvex_form::kDefineExchangerButton));
    ASSERT_NE(define, nullptr);

    ui::testing::ScriptedDialogRunner runner;
    bool modeFixed = false;
    runner.steps.push_back([&modeFixed](QDialog& dialog) {
        auto* condenser = dialog.findChild<QAbstractButton*>(QStringLiteral("c1465"));
        auto* evaporator = dialog.findChild<QAbstractButton*>(QStringLiteral("c1472"));
        modeFixed = condenser != nullptr && evaporator != nullptr && !condenser->isEnabled() &&
                    !evaporator->isEnabled();
        return forms::kIdCancel;
    });
    QTest::mouseClick(define, Qt::LeftButton);
    EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("CCorvexExchangerDlg")});
    EXPECT_TRUE(modeFixed);
}

}  // namespace
}  // namespace calyx
