// The working-cycle window of the started program opens the real dialogs of
// its compressors, expansion devices and exchangers, not their stand-ins.
#include "app/working_cycle_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/started_program.h"
#include "components/pipe.h"
#include "cycle/real_cycle.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/compressor/accessories_form.h"
#include "dialogs/compressor/pipe_fittings_form.h"
#include "dialogs/compressor/pipes_form.h"
#include "dialogs/compressor/ui/testing/fittings_steps.h"
#include "dialogs/exchangers/heat_exchanger_form.h"
#include "dialogs/exchangers/view_modify_exch_form.h"
#include "fluids/refrigerant_database.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/dialog_results.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/stored_change_mark.h"
#include "studies/ui/testing/list_entry.h"
#include "studies/ui/working_cycle_dlg.h"
#include "studies/working_cycle_form.h"

namespace calyx {
namespace {

using namespace exchangers::heat_exchanger_form;
using namespace exchangers::view_modify_exch_form;
using namespace studies::stand_alone_corvex_form;
using namespace studies::working_cycle_form;

using ui::testing::Child;

// A new working-cycle window of the started program.
studies::CWorkingCycleDlg* OpenWorkingCycle(shell::testing::StartedApp& started) {
    // The window is found by the name of its document template; the tests check the result for
    // null before using it.
    return shell::testing::OpenView<studies::CWorkingCycleDlg>(started, "Working");
}

// Chooses each device in turn, clicks the one modify button they share and compares the class
// names of the dialogs that ran.
TEST(ProgramWorkingCycleDialogsTest, TheExpansionDevicesOpenTheirOwnDialogs) {
    // Declared before the program so that it is destroyed after it: the registered views refer to
    // the database for as long as their templates live.
    const fluids::CRefrigerantDatabase database;
    auto started = testing::StartProgram({}, database);
    studies::CWorkingCycleDlg* view = OpenWorkingCycle(*started);
    ASSERT_NE(view, nullptr);
    auto* devices = Child<QComboBox>(*view, studies::working_cycle_form::kExpansionDeviceList);
    auto* modify = Child<QAbstractButton>(*view, studies::working_cycle_form::kModifyExpansionDeviceButton);
    ASSERT_NE(devices, nullptr);
    ASSERT_NE(modify, nullptr);

    // Stands in for the user: each dialog that runs takes the next queued step, whose return value
    // is the dialog's result, and leaves its class name in ran.
    ui::testing::ScriptedDialogRunner runner;
    for (const char* device : {"Capillary Tube", "Short Tube"}) {
        SCOPED_TRACE(device);
        // The device is chosen before the button is examined, because the button has to be shown
        // and enabled for that very choice.
        studies::testing::ChooseDropped(*devices, device);
        ASSERT_FALSE(modify->isHidden());
        ASSERT_TRUE(modify->isEnabled());
        // Queued before the click, since the dialog runs inside the click and needs its answer
        // there.
        runner.steps.push_back([](QDialog&) { return forms::kIdCancel; });
        QTest::mouseClick(modify, Qt::LeftButton);
    }
    // The names stand in click order, so the comparison also fails when the two dialogs are
    // swapped or a further one opens.
    EXPECT_EQ(runner.ran,
              (std::vector<QString>{QStringLiteral("CCapillaryDialog"), QStringLiteral("CShortTubeDialog")}));
}

// "Add" with the definition dialog's default type: a condenser "Condenser 1"
// of constant temperature, accepted in its type dialog.
void AddConstantTemperatureCondenser(ui::testing::ScriptedDialogRunner& runner, QAbstractButton& add) {
    // First of two steps, for the definition dialog. It does not press Ok itself: it returns the
    // result the dialog has once the type dialog opened from it has been accepted.
    runner.steps.push_back([](QDialog& dialog) {
        Child<QLineEdit>(dialog, exchangers::heat_exchanger_form::kExchangerTitleEdit)
            ->setText(QStringLiteral("Condenser 1"));
        // Opens the type dialog, which takes the next step while this one is still running. The
        // title is typed before this, because the definition may be finished when the click
        // returns.
        QTest::mouseClick(Child<QAbstractButton>(dialog, exchangers::heat_exchanger_form::kHeDataButton),
                          Qt::LeftButton);
        return dialog.result();
    });
    // For the type dialog: accepts the values it opens with.
    runner.steps.push_back([](QDialog& dialog) {
        QTest::mouseClick(Child<QAbstractButton>(dialog, forms::kIdOk), Qt::LeftButton);
        return dialog.result();
    });
    // Both steps have to be queued by now, because this single click runs both dialogs, one inside
    // the other.
    QTest::mouseClick(&add, Qt::LeftButton);
}

// Adds a condenser, then opens it again with Modify. The second opening has to show the exchanger
// that the first one stored.
TEST(ProgramWorkingCycleDialogsTest, AddAndModifyOpenTheDefinitionDialog) {
    const fluids::CRefrigerantDatabase database;
    auto started = testing::StartProgram({}, database);
    studies::CWorkingCycleDlg* view = OpenWorkingCycle(*started);
    ASSERT_NE(view, nullptr);
    auto* add = Child<QAbstractButton>(*view, studies::working_cycle_form::kAddExchangerButton);
    auto* modify = Child<QAbstractButton>(*view, studies::working_cycle_form::kModifyCondenserButton);
    auto* condensers = Child<QComboBox>(*view, studies::working_cycle_form::kCondenserList);
    ASSERT_NE(add, nullptr);
    ASSERT_NE(modify, nullptr);
    ASSERT_NE(condensers, nullptr);

    ui::testing::ScriptedDialogRunner runner;
    AddConstantTemperatureCondenser(runner, *add);
    // findText gives -1 for a missing text, so 0 says both that the condenser was added and that
    // it is the first entry.
    EXPECT_EQ(condensers->findText(QStringLiteral("Condenser 1")), 0);
    // Modify: the new condenser in the same dialog, cancelled.
    runner.steps.push_back([](QDialog& dialog) {
        // EXPECT and not ASSERT inside a step: a fatal assertion returns without a value, which a
        // function returning a dialog result cannot do.
        EXPECT_FALSE(
            Child<QAbstractButton>(dialog, exchangers::heat_exchanger_form::kDeleteExchangerButton)->isHidden());
        EXPECT_EQ(Child<QLineEdit>(dialog, exchangers::heat_exchanger_form::kExchangerTitleEdit)->text(),
                  QStringLiteral("Condenser 1"));
        return forms::kIdCancel;
    });
    // Modify works on the condenser chosen in the list, so the choice is made before the button is
    // checked and clicked.
    condensers->setCurrentIndex(0);
    ASSERT_TRUE(modify->isEnabled());
    QTest::mouseClick(modify, Qt::LeftButton);
    // Two dialogs from Add, the definition and its type dialog, then the definition alone from
    // Modify, which is cancelled before any type dialog opens.
    EXPECT_EQ(runner.ran,
              (std::vector<QString>{QStringLiteral("CHeatExchangerDlg"), QStringLiteral("CConstantTempDlg"),
                                    QStringLiteral("CHeatExchangerDlg")}));
}

// "View/Modify Heat Exchanger" opens the chooser, whose "Modify" opens the
// definition dialog on a copy of the exchanger chosen.
TEST(ProgramWorkingCycleDialogsTest, ViewModifyOpensTheExchangerChooser) {
    // Outlives the program declared below it, as the views need.
    const fluids::CRefrigerantDatabase database;
    auto started = testing::StartProgram({}, database);
    studies::CWorkingCycleDlg* view = OpenWorkingCycle(*started);
    ASSERT_NE(view, nullptr);
    auto* add = Child<QAbstractButton>(*view, studies::working_cycle_form::kAddExchangerButton);
    auto* viewModify = Child<QAbstractButton>(*view, studies::working_cycle_form::kViewModifyExchangerButton);
    ASSERT_NE(add, nullptr);
    ASSERT_NE(viewModify, nullptr);

    // Used for both halves of the test, so the names from adding the condenser stay at the front
    // of the final list.
    ui::testing::ScriptedDialogRunner runner;
    AddConstantTemperatureCondenser(runner, *add);
    // The chooser's step. Its Modify click runs the definition dialog to its end before the
    // chooser is cancelled.
    runner.steps.push_back([](QDialog& chooser) {
        auto* names = Child<QComboBox>(chooser, exchangers::view_modify_exch_form::kChooserExchangerList);
        // A missing name would give -1 and clear the choice, leaving the chooser's Modify with no
        // exchanger to open.
        names->setCurrentIndex(names->findText(QStringLiteral("Condenser 1")));
        QTest::mouseClick(Child<QAbstractButton>(chooser, exchangers::view_modify_exch_form::kChooserModifyButton),
                          Qt::LeftButton);
        // Reached once the definition dialog has closed; this click sets the result returned
        // below.
        QTest::mouseClick(Child<QAbstractButton>(chooser, forms::kIdCancel), Qt::LeftButton);
        return chooser.result();
    });
    // Queued after the chooser's step, because steps are taken in the order in which dialogs open,
    // and this dialog opens from within the chooser.
    runner.steps.push_back([](QDialog& definition) {
        EXPECT_EQ(Child<QLineEdit>(definition, exchangers::heat_exchanger_form::kExchangerTitleEdit)->text(),
                  QStringLiteral("Condenser 1"));
        return forms::kIdCancel;
    });
    ASSERT_TRUE(viewModify->isEnabled());
    QTest::mouseClick(viewModify, Qt::LeftButton);
    // The first two names come from adding the condenser, the last two from the chooser and the
    // definition it opened.
    EXPECT_EQ(runner.ran,
              (std::vector<QString>{QStringLiteral("CHeatExchangerDlg"), QStringLiteral("CConstantTempDlg"),
                                    QStringLiteral("CViewModifyExchDlg"), QStringLiteral("CHeatExchangerDlg")}));
}

// The step checks the title while the dialog is open, and the class name is checked after it has
// closed.
TEST(ProgramWorkingCycleDialogsTest, TheAccessoriesButtonOpensTheAccessoriesDialog) {
    const fluids::CRefrigerantDatabase database;
    auto started = testing::StartProgram({}, database);
    studies::CWorkingCycleDlg* view = OpenWorkingCycle(*started);
    ASSERT_NE(view, nullptr);
    auto* define = Child<QAbstractButton>(*view, studies::working_cycle_form::kDefineAccessoriesButton);
    ASSERT_NE(define, nullptr);
    ui::testing::ScriptedDialogRunner runner;
    runner.steps.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Accesories"));
        return forms::kIdCancel;
    });
    QTest::mouseClick(define, Qt::LeftButton);
    EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("CAccesoriesDefDlg")});
}

// The fittings' Ok, then the pipes' Ok, then the accessories' Cancel: the
// cycle as it was and not marked changed.
TEST(ProgramWorkingCycleDialogsTest, TheAccessoriesCancelledUndoTheirPipesAndFittings) {
    // Declared ahead of the program for the same lifetime reason as in the tests above.
    const fluids::CRefrigerantDatabase database;
    auto started = testing::StartProgram({}, database);
    shell::CChildFrame* frame = nullptr;
    // Also asks for the window's frame, through which the document's modified mark is read at the
    // end.
    auto* view = shell::testing::OpenView<studies::CWorkingCycleDlg>(*started, "Working", &frame);
    ASSERT_NE(view, nullptr);
    // Taken before any dialog opens, as the state that the outer Cancel has to bring back.
    const std::string before = studies::StoredBytes(view->Cycle());
    ui::testing::ScriptedDialogRunner runner;
    // The steps nest as the dialogs do: each one queues the step of the next dialog just before
    // the click that opens it. They reach the runner by reference, and it lives until the end of
    // the test.
    runner.steps.push_back([&runner, view](QDialog& accessories) {
        accessories.show();
        QTest::mouseClick(Child<QAbstractButton>(accessories, compressor::accessories_form::kPipesDetailedOption),
                          Qt::LeftButton);
        runner.steps.push_back([&runner, view](QDialog& pipes) {
            pipes.show();
            // Enters 4 in the fitting row at index 1 and accepts; the check after the click finds
            // that 4 as the liquid pipe's Angle.
            runner.steps.push_back([](QDialog& fittings) {
                return compressor::testing::AcceptFitting(fittings, compressor::pipe_fittings_form::kFittingRows[1],
                                                          QStringLiteral("4"));
            });
            using namespace compressor::pipes_form;
            QTest::mouseClick(Child<QAbstractButton>(pipes, PipeControl(kLiquidLine, kFittingsRow)),
                              Qt::LeftButton);
            // The value is in the window's own cycle while both outer dialogs are still open. The
            // inner Ok writes at once, which is what gives the outer Cancel something to undo.
            EXPECT_EQ(view->Cycle().GetLiquidPipe()->FindIntegerVariable("Angle")->value, 4) << "the fittings' Ok";
            QTest::mouseClick(Child<QAbstractButton>(pipes, forms::kIdOk), Qt::LeftButton);
            return pipes.result();
        });
        QTest::mouseClick(Child<QAbstractButton>(accessories, compressor::accessories_form::kDefinePipesButton),
                          Qt::LeftButton);
        // Checked before the Cancel, to prove that the pipes' Ok had its effect and that the final
        // comparison is not of a cycle nobody touched.
        EXPECT_EQ(view->Cycle().GetLiquidPipe()->FindIntegerVariable("UseAngle")->value, 1) << "the pipes' Ok";
        // Comes last, after both inner dialogs have written their values.
        QTest::mouseClick(Child<QAbstractButton>(accessories, forms::kIdCancel), Qt::LeftButton);
        return accessories.result();
    });
    QTest::mouseClick(Child<QAbstractButton>(*view, studies::working_cycle_form::kDefineAccessoriesButton),
                      Qt::LeftButton);
    // The names are in the order of opening; the dialogs close in the reverse order.
    EXPECT_EQ(runner.ran, (std::vector<QString>{QStringLiteral("CAccesoriesDefDlg"), QStringLiteral("CPipesDlg"),
                                                QStringLiteral("CAccesoriesPDDlg")}));
    // A step left over would mean that one of the dialogs did not open.
    EXPECT_TRUE(runner.steps.empty());
    EXPECT_EQ(studies::StoredBytes(view->Cycle()), before);
    // Tested apart from the bytes, because a document can be marked changed even when its data is
    // equal again.
    EXPECT_FALSE(frame->GetDocument().IsModified());
}

// Starts the program with its default arguments instead of a bare database, because R22 has to be
// in the window's list.
TEST(ProgramWorkingCycleDialogsTest, AddCompressorOpensTheCompressorDefinition) {
    // Adding needs a refrigerant chosen in the window.
    auto started = testing::StartProgram();
    studies::CWorkingCycleDlg* view = OpenWorkingCycle(*started);
    ASSERT_NE(view, nullptr);
    auto* refrigerants = Child<QComboBox>(*view, studies::working_cycle_form::kWorkingRefrigerantList);
    ASSERT_NE(refrigerants, nullptr);
    // Without R22 in the list, findText would give -1 and no refrigerant would be chosen, so the
    // enabled check below guards this line too.
    refrigerants->setCurrentIndex(refrigerants->findText(QStringLiteral("R22")));
    auto* add = Child<QAbstractButton>(*view, studies::working_cycle_form::kAddCompressorButton);
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isEnabled());
    ui::testing::ScriptedDialogRunner runner;
    // Cancelling is enough here, as the test asks which dialog opens and not what it stores.
    runner.steps.push_back([](QDialog&) { return forms::kIdCancel; });
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("CCompressorDefDlg")});
}

// The stand-alone micro-channel window defines its exchanger in the
// micro-channel dialog, which it opens with the mode fixed (hint Type + 4).
TEST(ProgramWorkingCycleDialogsTest, TheStandAloneExchangerOpensTheMicroChannelDialog) {
    auto started = testing::StartProgram();
    // The superscript two is the single Windows-1252 byte B2, as the template's name has it; the
    // space after it ends the hex escape.
    QWidget* view = shell::testing::OpenView(*started, "MX\xB2 Component");
    ASSERT_NE(view, nullptr);
    auto* define = Child<QAbstractButton>(*view, studies::stand_alone_corvex_form::kDefineExchangerButton);
    ASSERT_NE(define, nullptr);

    ui::testing::ScriptedDialogRunner runner;
    // Starts false, so the test also fails when the dialog never opens and the step never runs.
    bool modeFixed = false;
    runner.steps.push_back([&modeFixed](QDialog& dialog) {
        // The two mode buttons are found by object name, the letter c followed by the control's
        // id.
        auto* condenser = dialog.findChild<QAbstractButton*>(QStringLiteral("c1465"));
        auto* evaporator = dialog.findChild<QAbstractButton*>(QStringLiteral("c1472"));
        // Both buttons must exist and both be disabled. The null checks come first, so a missing
        // button makes the flag false instead of being dereferenced.
        modeFixed =
            condenser != nullptr && evaporator != nullptr && !condenser->isEnabled() && !evaporator->isEnabled();
        return forms::kIdCancel;
    });
    QTest::mouseClick(define, Qt::LeftButton);
    EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("CCorvexExchangerDlg")});
    EXPECT_TRUE(modeFixed);
}

}  // namespace
}  // namespace calyx
