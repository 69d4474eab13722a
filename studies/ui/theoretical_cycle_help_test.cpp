// Help from the theoretical-cycle window, in the program's own help window
// over the staged pages: F1 there is the Help command, which opens the
// contents page; the window follows links, goes Back, Forward and to the
// Contents, prints, shows the contents with a note for a topic without a
// page, and is one window for every request.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/doc_template.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/help_window.h"
#include "desktop/ui/shared_printer.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "framework/help_topic.h"
#include "studies/ui/theoretical_cycle_dlg.h"

namespace studies {
namespace {

namespace fs = std::filesystem;

// The staged contents page links the theoretical-cycle window's own page.
constexpr const char* kWindowPage = "theoretical-cycle.htm";

class TheoreticalHelpTest : public ::testing::Test {
protected:
    TheoreticalHelpTest()
        : m_context({.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}),
          m_started(shell::testing::StartProgram({}, [](shell::TemplateRegistry& templates) {
              shell::testing::AddTemplate(templates, 105, "Theoretical", "Theoretical Document")
                  .SetViewFactory([](shell::CDocument& document) {
                      return new CTheoreticalCycleDlg(document, fluids::testing::StagedRefrigerants());
                  });
          })) {
        m_help = m_started->app->Startup().DataFolder() / "help";
        fs::copy(CALYX_DATA_DIR "/help", m_help, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        shell::CMainFrame& frame = *m_started->app->MainFrame();
        m_view = shell::testing::OpenView(*m_started, "Theoretical");
        EXPECT_TRUE(ui::testing::ShowActive(frame));
    }

    void pressF1() { QTest::keyClick(m_view, Qt::Key_F1); }
    ui::HelpWindow* window() const { return m_viewer.window(); }
    QTextBrowser& browser() const { return *window()->browser(); }
    fs::path shown() const { return fs::path(browser().source().toLocalFile().toStdString()); }
    QAction& action(const char* name) const { return *window()->findChild<QAction*>(QString::fromLatin1(name)); }
    fs::path page(const char* name) const { return m_help / name; }

    // Tabs through the page's links to the one leading to `target` and
    // follows it with Enter, as the keyboard does.
    void followLinkTo(const QString& target) {
        browser().setFocus();
        for (int tab = 0; tab < 200; ++tab) {
            QTest::keyClick(&browser(), Qt::Key_Tab);
            if (browser().textCursor().charFormat().anchorHref() == target) {
                QTest::keyClick(&browser(), Qt::Key_Return);
                return;
            }
        }
        ADD_FAILURE() << "no link to " << target.toStdString();
    }

    framework::ScopedContext m_context;
    std::unique_ptr<shell::testing::StartedApp> m_started;
    ui::HelpWindowViewer m_viewer;
    ui::testing::ScopedHelpViewer m_installed{m_viewer};
    fs::path m_help;
    QWidget* m_view = nullptr;
};

TEST_F(TheoreticalHelpTest, F1OpensTheHelpWindowOnTheContentsThatLeadToTheWindowsPage) {
    ASSERT_EQ(window(), nullptr);
    pressF1();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(window()->isWindow());
    EXPECT_EQ(shown(), page("4.htm"));
    EXPECT_TRUE(window()->note()->isHidden());
    EXPECT_TRUE(window()->windowTitle().startsWith(QStringLiteral("Calyx Help")));

    followLinkTo(QString::fromLatin1(kWindowPage));
    EXPECT_EQ(shown(), page(kWindowPage));
}

TEST_F(TheoreticalHelpTest, BackForwardAndContentsMoveThroughThePagesSeen) {
    pressF1();
    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(action("helpBack").isEnabled());
    followLinkTo(QString::fromLatin1(kWindowPage));
    followLinkTo(QStringLiteral("5.7.htm"));
    ASSERT_EQ(shown(), page("5.7.htm"));

    action("helpBack").trigger();
    EXPECT_EQ(shown(), page(kWindowPage));
    action("helpBack").trigger();
    EXPECT_EQ(shown(), page("4.htm"));
    EXPECT_FALSE(action("helpBack").isEnabled());
    action("helpForward").trigger();
    EXPECT_EQ(shown(), page(kWindowPage));
    EXPECT_TRUE(action("helpForward").isEnabled());
    action("helpContents").trigger();
    EXPECT_EQ(shown(), page("4.htm"));
    action("helpBack").trigger();
    EXPECT_EQ(shown(), page(kWindowPage));
}

TEST_F(TheoreticalHelpTest, ATopicWithoutPageShowsTheContentsWithANote) {
    framework::ShowHelpTopic("::/2.htm");
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(shown(), page("4.htm"));
    EXPECT_FALSE(window()->note()->isHidden());
    EXPECT_EQ(window()->note()->text(), QStringLiteral("This window has no help page of its own; here are the contents."));

    // The note goes with the first step away; a page found has none.
    followLinkTo(QString::fromLatin1(kWindowPage));
    EXPECT_TRUE(window()->note()->isHidden());
    framework::ShowHelpTopic("::/2.htm");
    EXPECT_FALSE(window()->note()->isHidden());
    framework::ShowHelpTopic("::/5.7.htm");
    EXPECT_EQ(shown(), page("5.7.htm"));
    EXPECT_TRUE(window()->note()->isHidden());

    // Without any page installed the note says so and the page stays empty.
    fs::remove_all(m_help);
    framework::ShowHelpTopic("::/2.htm");
    EXPECT_TRUE(window()->note()->text().startsWith(QStringLiteral("The help pages are not installed")));
    EXPECT_TRUE(browser().toPlainText().isEmpty());
}

TEST_F(TheoreticalHelpTest, EveryRequestReusesTheOneWindow) {
    pressF1();
    ui::HelpWindow* first = window();
    ASSERT_NE(first, nullptr);
    followLinkTo(QString::fromLatin1(kWindowPage));

    // F1 again after the window was closed: the same window, shown again on
    // the page of the request.
    first->close();
    EXPECT_FALSE(first->isVisible());
    pressF1();
    EXPECT_EQ(window(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(shown(), page("4.htm"));

    // F1 in a dialog the window opens shows the dialog's page in the same
    // help window, while the dialog is open.
    ui::testing::ScriptedDialogRunner runner;
    runner.steps.push_back([&](QDialog& dialog) {
        EXPECT_TRUE(ui::testing::ShowActive(dialog));
        QTest::keyClick(&dialog, Qt::Key_F1);
        EXPECT_EQ(window(), first);
        EXPECT_EQ(shown(), page("7.htm"));
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(m_view->findChild<QPushButton*>(QStringLiteral("c1264")), Qt::LeftButton);
    EXPECT_TRUE(runner.steps.empty());

    int helpWindows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        helpWindows += widget->objectName() == QStringLiteral("helpWindow") ? 1 : 0;
    EXPECT_EQ(helpWindows, 1);
}

// A modal dialog blocks every other window; the help it asks for must stay
// usable while it runs.
TEST_F(TheoreticalHelpTest, HelpFromAModalDialogTakesClicksWhileTheDialogRuns) {
    pressF1();
    ASSERT_NE(window(), nullptr);
    ui::testing::ScriptedDialogRunner runner;
    runner.steps.push_back([&](QDialog& dialog) {
        dialog.setWindowModality(Qt::ApplicationModal);
        EXPECT_TRUE(ui::testing::ShowActive(dialog));
        QTest::keyClick(&dialog, Qt::Key_F1);
        EXPECT_EQ(shown(), page("7.htm"));
        // A click as the window system delivers it, which a blocked window
        // never receives.
        QWidget* contents = window()->findChild<QToolBar*>()->widgetForAction(&action("helpContents"));
        QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {},
                          contents->mapTo(window(), contents->rect().center()));
        EXPECT_EQ(shown(), page("4.htm"));
        dialog.hide();
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(m_view->findChild<QPushButton*>(QStringLiteral("c1264")), Qt::LeftButton);
    EXPECT_TRUE(runner.steps.empty());
}

TEST_F(TheoreticalHelpTest, PrintPrintsThePageShown) {
    pressF1();
    ASSERT_NE(window(), nullptr);
    followLinkTo(QString::fromLatin1(kWindowPage));
    const fs::path pdf = fs::absolute("help.pdf");
    ui::testing::ScriptedDialogRunner runner;
    runner.steps.push_back([&](QDialog& dialog) {
        static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(QString::fromStdString(pdf.string()));
        return int(QDialog::Accepted);
    });
    action("helpPrint").trigger();
    EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("printDialog")});
    ui::sharedPrinter().setOutputFileName({});
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 1000u);

    // Cancelled: nothing printed.
    fs::remove(pdf);
    runner.steps.push_back([](QDialog&) { return int(QDialog::Rejected); });
    action("helpPrint").trigger();
    EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
}  // namespace studies

