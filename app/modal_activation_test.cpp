// The study window that opened a chooser, a dialog or a box is the active
// window again once it has closed, however it became active: from the
// Window menu, or made just now with its command (F5). The program's own
// chooser, dialog run and boxes are used, each closed as the engineer
// closes it.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/testing/started_program.h"
#include "appcore/command_ids.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/desktop_seams.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/messages.h"
#include "studies/ui/working_cycle_dlg.h"

namespace calyx {
namespace {

namespace cmd = appcore::cmd;

// Closes the next modal window with Esc as soon as it is up, as the
// engineer's Cancel does.
void EscapeNextModal() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        timer->deleteLater();
    });
    timer->start(5);
}

class ModalActivationTest : public ::testing::Test {
public:
    ModalActivationTest() {
        m_started = testing::StartProgram([](framework::CConfiguration& c) { c.SHOWTHEOCYCLE = 1; });
        EXPECT_TRUE(ui::testing::ShowActive(*Frame()));
    }

    shell::CMainFrame* Frame() const { return m_started->app->MainFrame(); }
    shell::CChildFrame* Active() const { return Frame()->ActiveChildFrame(); }

    // The menu command as the engineer picks it.
    void Pick(int id) {
        Frame()->RefreshCommands();
        for (QAction* action : Frame()->findChildren<QAction*>())
            if (action->data().toInt() == id && action->isEnabled()) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no enabled command " << id;
    }

    // The Window menu's entry of the frame, clicked in the open menu.
    void PickFromWindowMenu(const shell::CChildFrame* frame) {
        QMenu* menu = Frame()->WindowMenu();
        menu->popup(Frame()->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        for (QAction* entry : menu->actions())
            if (entry->objectName().startsWith(QStringLiteral("windowList")) &&
                entry->text().endsWith(frame->windowTitle())) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
                QTest::qWait(10);
                return;
            }
        ADD_FAILURE() << "no entry for " << frame->windowTitle().toStdString();
    }

    ui::DesktopFileChooser m_desktopChooser;
    ui::DesktopDialogRunner m_desktopRunner;
    ui::DesktopMessagePresenter m_desktopPresenter;
    std::unique_ptr<shell::testing::StartedApp> m_started;
};

// Each way the working window became active among study windows, with each
// kind of modal run it opens, closed with Esc.
TEST_F(ModalActivationTest, TheStudyThatOpenedAModalRunIsActiveWhenItCloses) {
    // The program's own seams; the scripted ones put the test's back.
    const ui::testing::ScopedFileChooser chooser(m_desktopChooser);
    const ui::testing::ScriptedDialogRunner putsTheRunnerBack;
    ui::setDialogRunner(&m_desktopRunner);
    ui::testing::ScriptedPresenter boxes;
    framework::SetMessagePresenter(&m_desktopPresenter);
    struct Way {
        const char* name;
        std::function<void(ModalActivationTest&)> activate;
    };
    const Way ways[] = {
        {"activated from the Window menu",
         [](ModalActivationTest& t) {
             t.Pick(cmd::kTheoreticalCycle);
             t.Pick(cmd::kWorkingCycle);
             shell::CChildFrame* working = t.Active();
             t.Pick(cmd::kTheoreticalCycle);
             t.PickFromWindowMenu(working);
         }},
        {"made with F5 after a theoretical window",
         [](ModalActivationTest& t) {
             t.Pick(cmd::kTheoreticalCycle);
             t.Pick(cmd::kWorkingCycle);
         }},
    };
    struct Run {
        const char* name;
        std::function<void(ModalActivationTest&, shell::CChildFrame&)> open;
    };
    const Run runs[] = {
        {"Save As chooser", [](ModalActivationTest& t, shell::CChildFrame&) { t.Pick(cmd::kSaveAs); }},
        {"a dialog (Preferences)",
         [](ModalActivationTest& t, shell::CChildFrame&) { t.m_started->app->execute(cmd::kPreferences); }},
        {"a box (no compressor chosen)",
         [](ModalActivationTest&, shell::CChildFrame& working) {
             static_cast<studies::CWorkingCycleDlg*>(working.GetView())->Logic().OnViewModifyCompressor();
         }},
    };
    for (const Way& way : ways)
        for (const Run& run : runs) {
            SCOPED_TRACE(std::string(way.name) + ", " + run.name);
            way.activate(*this);
            QPointer<shell::CChildFrame> working = Active();
            ASSERT_NE(working, nullptr);
            ASSERT_EQ(working->GetDocument().GetDocTemplate()->GetDocName(), "Working");
            EscapeNextModal();
            run.open(*this, *working);
            // The window manager gives the activation back to the main window.
            EXPECT_TRUE(ui::testing::ShowActive(*Frame()));
            EXPECT_EQ(Active(), working.data());
            Frame()->MdiArea()->closeAllSubWindows();
            QTest::qWait(1);
        }
    framework::SetMessagePresenter(&boxes);
}

}  // namespace
}  // namespace calyx
