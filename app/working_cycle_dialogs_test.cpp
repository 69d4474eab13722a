// The working-cycle window of the started program opens the real dialogs of
// its compressors and expansion devices, not their stand-ins.
#include "app/working_cycle_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "app/shell/calyx_app.h"
#include "app/shell/child_frame.h"
#include "app/shell/testing/shell_fixture.h"
#include "app/ui/dialog_results.h"
#include "app/ui/testing/gui_fakes.h"
#include "app/views.h"
#include "fluids/refrigerant_database.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/staged_refrigerants_test_support.h"
#include "studies/ui/working_cycle_dlg.h"
#include "studies/working_cycle_form.h"

namespace calyx {
namespace {

TEST(ProgramWorkingCycleDialogsTest, TheExpansionDevicesOpenTheirOwnDialogs) {
    auto started = shell::testing::StartApp();
    const fluids::CRefrigerantDatabase database;
    RegisterViews(started->app->Templates(), database);
    shell::CChildFrame* frame = started->app->OpenDocument("Working");
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<studies::CWorkingCycleDlg*>(frame->GetView());
    ASSERT_NE(view, nullptr);
    auto* devices = view->findChild<QComboBox*>(QStringLiteral("c%1").arg(studies::kExpansionDeviceList));
    auto* modify = view->findChild<QAbstractButton*>(QStringLiteral("c%1").arg(studies::kModifyExpansionDeviceButton));
    ASSERT_NE(devices, nullptr);
    ASSERT_NE(modify, nullptr);

    ui::testing::ScriptedDialogRunner runner;
    for (const char* device : {"Capillary Tube", "Short Tube"}) {
        SCOPED_TRACE(device);
        devices->setCurrentIndex(devices->findText(QString::fromLatin1(device)));
        ASSERT_FALSE(modify->isHidden());
        ASSERT_TRUE(modify->isEnabled());
        runner.steps.push_back([](QDialog&) { return ui::kIdCancel; });
        QTest::mouseClick(modify, Qt::LeftButton);
    }
    EXPECT_EQ(runner.ran, (std::vector<QString>{QStringLiteral("CCapillaryDialog"), QStringLiteral("CShortTubeDialog")}));
}

TEST(ProgramWorkingCycleDialogsTest, TheAccessoriesButtonOpensTheAccessoriesDialog) {
    auto started = shell::testing::StartApp();
    const fluids::CRefrigerantDatabase database;
    RegisterViews(started->app->Templates(), database);
    shell::CChildFrame* frame = started->app->OpenDocument("Working");
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<studies::CWorkingCycleDlg*>(frame->GetView());
    ASSERT_NE(view, nullptr);
    auto* define = view->findChild<QAbstractButton*>(QStringLiteral("c%1").arg(studies::kDefineAccessoriesButton));
    ASSERT_NE(define, nullptr);
    ui::testing::ScriptedDialogRunner runner;
    runner.steps.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Accesories"));
        return ui::kIdCancel;
    });
    QTest::mouseClick(define, Qt::LeftButton);
    EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("CAccesoriesDefDlg")});
}

TEST(ProgramWorkingCycleDialogsTest, AddCompressorOpensTheCompressorDefinition) {
    auto started = shell::testing::StartApp();
    // Adding needs a refrigerant chosen in the window.
    RegisterViews(started->app->Templates(), studies::testing::StagedRefrigerants());
    shell::CChildFrame* frame = started->app->OpenDocument("Working");
    ASSERT_NE(frame, nullptr);
    auto* refrigerants =
        frame->GetView()->findChild<QComboBox*>(QStringLiteral("c%1").arg(studies::kWorkingRefrigerantList));
    ASSERT_NE(refrigerants, nullptr);
    refrigerants->setCurrentIndex(refrigerants->findText(QStringLiteral("R22")));
    auto* add = frame->GetView()->findChild<QAbstractButton*>(QStringLiteral("c%1").arg(studies::kAddCompressorButton));
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isEnabled());
    ui::testing::ScriptedDialogRunner runner;
    runner.steps.push_back([](QDialog&) { return ui::kIdCancel; });
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("CCompressorDefDlg")});
}

// The stand-alone micro-channel window defines its exchanger in the
// micro-channel dialog, which it opens with the mode fixed (hint Type + 4).
TEST(ProgramWorkingCycleDialogsTest, TheStandAloneExchangerOpensTheMicroChannelDialog) {
    auto started = shell::testing::StartApp();
    RegisterViews(started->app->Templates(), studies::testing::StagedRefrigerants());
    shell::CChildFrame* frame = started->app->OpenDocument("MX\xB2 Component");
    ASSERT_NE(frame, nullptr);
    auto* define =
        frame->GetView()->findChild<QAbstractButton*>(QStringLiteral("c%1").arg(studies::kDefineExchangerButton));
    ASSERT_NE(define, nullptr);

    ui::testing::ScriptedDialogRunner runner;
    bool modeFixed = false;
    runner.steps.push_back([&modeFixed](QDialog& dialog) {
        auto* condenser = dialog.findChild<QAbstractButton*>(QStringLiteral("c1465"));
        auto* evaporator = dialog.findChild<QAbstractButton*>(QStringLiteral("c1472"));
        modeFixed = condenser != nullptr && evaporator != nullptr && !condenser->isEnabled() &&
                    !evaporator->isEnabled();
        return ui::kIdCancel;
    });
    QTest::mouseClick(define, Qt::LeftButton);
    EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("CCorvexExchangerDlg")});
    EXPECT_TRUE(modeFixed);
}

}  // namespace
}  // namespace calyx
