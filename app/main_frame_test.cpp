/*
 * Runs the application in-process and checks its main frame, document windows, menus, shortcuts
 * and closing rules. Most tests call StartApp, which can change the configuration first, then
 * trigger actions by command number or send key events, and look at the frame and the open
 * documents. Message boxes and modal dialogs are answered by a ScriptedPresenter or
 * ScriptedDialogRunner, so the answers must be queued before the action that asks. Many
 * expectations are tables of literal numbers and texts, which have to change together with the
 * menus and the toolbar.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

#include <sys/resource.h>

#include <csignal>

#include "app/program_windows.h"
#include "appcore/command_ids.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/shared_printer.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "framework/component.h"
#include "framework/messages.h"
#include "framework/testing/file_writes.h"
#include "results/ui/results_doc.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedPresenter;

// The application over the program's own windows.
std::unique_ptr<testing::StartedApp> StartApp(const std::function<void(framework::CConfiguration&)>& configure = {}) {
    // The fixture takes the window table as a parameter; passing the program's own one here makes
    // the tests below cover the real set of windows.
    return testing::StartApp(calyx::ProgramWindowTable(), configure);
}

// Collects one level of items in display order and skips separators. Visibility is not looked at,
// so a switched-off item has to be gone from the menu, not just hidden, to be missing here. Every
// top-level entry must own a menu, and an item without a number would appear as 0.
std::vector<int> menuIds(const CMainFrame& frame) {
    std::vector<int> ids;
    for (QAction* top : frame.menuBar()->actions())
        for (QAction* item : top->menu()->actions())
            if (!item->isSeparator())
                ids.push_back(item->data().toInt());
    return ids;
}

QStringList menuTitles(const CMainFrame& frame) {
    QStringList titles;
    for (QAction* top : frame.menuBar()->actions())
        titles << top->text();
    return titles;
}

// Unlike menuIds, this filters by visibility, because a switched-off button stays in the toolbar
// as a hidden action.
std::vector<int> visibleToolButtons(const CMainFrame& frame) {
    std::vector<int> ids;
    for (QAction* action : frame.ToolBar()->actions())
        if (action->isVisible())
            ids.push_back(action->data().toInt());
    return ids;
}

// Toolbar 103 in its order.
const std::vector<int> kAllToolButtons = {32783, 32784, 32792, 32793, 32786, 32787, 32808, 32777, 32779,
                                          32816, 32800, 32805, 32806, 32796, 32790, 32785, 32807, 32788,
                                          32797, 32794, 32804, 32811, 32812, 32789, 32791};

// Works on its own copy of the list and keeps the order of what remains, so the result can be
// compared directly with the order on screen.
std::vector<int> without(std::vector<int> ids, const std::set<int>& removed) {
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&](int id) { return removed.count(id) != 0; }), ids.end());
    return ids;
}

// Each row starts a fresh application, as the switches are set through the configuration callback
// of StartApp. The expected lists are the full ones minus what the row names.
TEST(MainFrameTest, MenuAndToolbarFollowTheModuleSwitches) {
    const QStringList allMenus = {"&File",       "&View",  "&Configuration", "&Thermophysical Properties",
                                  "&Simulation", "&Tools", "&Window",        "&Help"};
    const std::vector<int> allItems = {57601, 57602, 57603, 57604, 57607, 57606, 57665, 59392, 59393,
                                       32780, 32771, 32774, 32773, 32775, 32817, 32798, 32772, 1036,
                                       32803, 32801, 1231,  57634, 57650, 57649, 32813, 32814, 57664};
    struct Row {
        const char* name;
        int saturation, superheat, theoretical, corvex;
        std::set<int> goneItems;
        std::set<int> hiddenButtons;
        bool propertyMenu;
    };
    // Button 32808 goes only when both property modules are off, since it separates their group;
    // one module off removes just its own item and button. The last row shows that the switches
    // are tested against 0, so -1 and 7 count as on.
    const Row rows[] = {
        {"all on", 1, 1, 1, 1, {}, {}, true},
        {"saturation off", 0, 1, 1, 1, {32771}, {32786}, true},
        {"superheat off", 1, 0, 1, 1, {32774}, {32787}, true},
        {"both property modules off", 0, 0, 1, 1, {32771, 32774}, {32786, 32787, 32808}, false},
        {"cycle and MX2 off", 1, 1, 0, 0, {32773, 32817}, {32777, 32816}, true},
        {"any value but 0 shows", 2, -1, 7, 1, {}, {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto started = StartApp([&](framework::CConfiguration& c) {
            c.SHOWSATURATION = row.saturation;
            c.SHOWSUPERHEAT = row.superheat;
            c.SHOWTHEOCYCLE = row.theoretical;
            c.SHOWSTANDALONECORVEX = row.corvex;
        });
        const CMainFrame& frame = *started->app->MainFrame();
        QStringList menus = allMenus;
        // Index 3 is "&Thermophysical Properties" in the list above, so a menu inserted before it
        // needs a new index here.
        if (!row.propertyMenu)
            menus.removeAt(3);
        EXPECT_EQ(menuTitles(frame), menus);
        EXPECT_EQ(menuIds(frame), without(allItems, row.goneItems));
        EXPECT_EQ(visibleToolButtons(frame), without(kAllToolButtons, row.hiddenButtons));
        // The count is the same for every row, since hiding a button leaves its action in the
        // toolbar.
        EXPECT_EQ(frame.ToolBar()->actions().size(), 25);
        EXPECT_EQ(frame.ToolBar()->iconSize(), QSize(19, 15));
        EXPECT_TRUE(frame.isMaximized());
    }
}

// A save beyond the user's file-size limit fails like any failed save: the
// started program ignores the signal that would end it, so the write fails,
// the old file stays and no temporary file is left beside it.
TEST(CalyxAppTest, ASaveBeyondTheFileSizeLimitFailsAndKeepsTheOldFile) {
    // Starting from the default action makes sure that the ignored signal found below was set by
    // StartApp and not inherited from the test's surroundings.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_DFL);
    auto started = StartApp();
    struct sigaction current {};
    // With a null new action, sigaction just reports the current one and changes nothing.
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &current), 0);
    // This has to be settled before the limit is lowered: with the default action the oversized
    // write would end the whole test process.
    ASSERT_EQ(current.sa_handler, SIG_IGN) << "a save beyond the limit would end the program";

    const fs::path folder = fs::absolute("saves");
    fs::create_directories(folder);
    const fs::path file = folder / "plant.tcf";
    const framework::CComponent small("small");
    ASSERT_EQ(framework::testing::SaveFileOf(small, file.string()), 0);
    const auto oldSize = fs::file_size(file);
    rlimit previousLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    rlimit limit = previousLimit;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards without privileges.
    limit.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    // A name of 20000 characters cannot fit in 4096 bytes, so this write has to hit the limit. The
    // result is kept and checked later, after the limit is lifted, because the test's own output
    // could be written to a file under the same limit.
    const int result =
        framework::testing::SaveFileOf(framework::CComponent(std::string(20000, 'x')), file.string());
    ::setrlimit(RLIMIT_FSIZE, &previousLimit);
    // Puts back the handler found at the start, so later tests in this process do not run with the
    // signal ignored.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(fs::file_size(file), oldSize);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "the temporary file was removed";
}

TEST(MainFrameTest, MenuTextsKeysAndToolTips) {
    auto started = StartApp();
    const CMainFrame& frame = *started->app->MainFrame();
    // The text after the tab is what the menu displays, while keys holds the shortcuts that really
    // act; the two are compared separately because they can differ, as for 32798. The order of the
    // keys counts too: Ctrl+C must come before Ctrl+Ins. The entries with an empty text are
    // commands reached by key.
    struct Row {
        int id;
        QString text;
        QList<QKeySequence> keys;
    };
    const Row rows[] = {
        {57602, "&Close\tEsc", {QKeySequence(Qt::Key_Escape)}},
        {57604, "Save &as...\tCtrl+A", {QKeySequence("Ctrl+A")}},
        {32817, QString::fromUtf8("&MX² Heat Exchanger \tF9"), {QKeySequence(Qt::Key_F9)}},
        {32798, "&Default Values\tCtrl+Alt+D", {}},  // shown, but no key
        {32772, "&Parametric Studies\tCtrl+Alt+P", {QKeySequence("Ctrl+Alt+P")}},
        {57634, "Cop&y to Clipboard\tCtrl+C", {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {57680, "", {QKeySequence("Ctrl+F6")}},
        {57681, "", {QKeySequence("Shift+F6")}},
        {57664, "About Calyx...", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        QAction* action = frame.Action(row.id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->objectName(), QStringLiteral("cmd%1").arg(row.id));
        EXPECT_EQ(action->text(), row.text);
        EXPECT_EQ(action->shortcuts(), row.keys);
    }
    EXPECT_EQ(frame.Action(32786)->toolTip(), QStringLiteral("Saturation Properties"));
    EXPECT_EQ(frame.Action(32786)->statusTip(), QStringLiteral("Saturation Properties"));
    EXPECT_EQ(frame.Action(32816)->toolTip(), QString::fromUtf8("MX² Heat Exchanger"));
}

TEST(MainFrameTest, StatusPanesPrintSetupAndBarToggles) {
    auto started = StartApp();
    CMainFrame& frame = *started->app->MainFrame();
    QStringList panes;
    for (const QLabel* label : frame.statusBar()->findChildren<QLabel*>())
        panes << label->text();
    EXPECT_EQ(panes, (QStringList{"Listo", "MAY", "NUM", "DESP"}));

    // Print setup edits the one printer every print job uses.
    ScriptedDialogRunner runner;
    QPrinter* printer = nullptr;
    // The step runs while the dialog exists and keeps the printer's address, so that it can be
    // compared after the command has returned.
    runner.steps.push_back([&printer](QDialog& dialog) {
        printer = static_cast<QPageSetupDialog&>(dialog).printer();
        return QDialog::Accepted;
    });
    frame.Action(appcore::cmd::kPrintSetup)->trigger();
    EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("printSetup")});
    EXPECT_EQ(printer, &ui::sharedPrinter());

    // Both bars start out shown, so the first trigger hides them and the second one on the toolbar
    // command brings it back. isHidden reports the bar's own state, whether or not the window
    // around it is on screen.
    frame.Action(appcore::cmd::kToolBar)->trigger();
    frame.Action(appcore::cmd::kStatusBar)->trigger();
    EXPECT_TRUE(frame.ToolBar()->isHidden());
    EXPECT_TRUE(frame.statusBar()->isHidden());
    EXPECT_FALSE(frame.Action(appcore::cmd::kToolBar)->isChecked());
    frame.Action(appcore::cmd::kToolBar)->trigger();
    EXPECT_FALSE(frame.ToolBar()->isHidden());
    EXPECT_TRUE(frame.Action(appcore::cmd::kToolBar)->isChecked());
}

// Expected enabling of the application's commands with this many documents
// open, over the menu, its toolbar twins and the separating buttons.
void expectEnabling(const CMainFrame& frame, int documents, int saturation) {
    SCOPED_TRACE(::testing::Message() << documents << " documents, SHOWSATURATION " << saturation);
    // The test below shows the limit to be 50: with 49 documents the opening commands are still
    // enabled, with 50 they are not.
    const bool below = documents < MaxOpenDocuments;
    // Opening commands from the menu depend on the limit, while 32780 and 32805 need an empty
    // workspace and 32791 needs at least one document. Saturation takes part twice: its menu item
    // 32771 needs both the switch and room for a document, its button 32786 just the switch.
    const std::vector<std::pair<int, bool>> expected = {
        {32771, below && saturation != 0},
        {32774, below},
        {32773, below},
        {32775, below},
        {32817, below},
        {32779, below},            // the toolbar's Working Cycle counts too
        {32786, saturation != 0},  // the other module buttons never count (hidden: off)
        {32787, true},
        {32777, true},
        {32816, true},
        {32780, documents == 0},
        {32805, documents == 0},
        {32791, documents > 0},
        {32813, true},
        {32811, true},
        {57664, true},
        {32814, true},
        {57606, true},
        {57601, false},  // greyed until a view handles it
        {57681, false},  // Shift+F6 does nothing
    };
    for (const auto& [id, enabled] : expected)
        EXPECT_EQ(frame.Action(id)->isEnabled(), enabled) << "command " << id;
    for (const int id : {32793, 32808, 32800, 32806, 32807, 32804, 32812})
        EXPECT_FALSE(frame.Action(id)->isEnabled()) << "separating button " << id;
}

TEST(MainFrameTest, CommandsAreEnabledByTheApplicationsTable) {
    {
        // The inner block destroys this application before the next one starts, so the two do not
        // exist side by side.
        auto started = StartApp([](framework::CConfiguration& c) { c.SHOWSATURATION = 0; });
        expectEnabling(*started->app->MainFrame(), 0, 0);
    }
    auto started = StartApp();
    CCalyxApp& app = *started->app;
    CMainFrame& frame = *app.MainFrame();
    // The counts must ascend, because the loop below opens documents and closes none. They take
    // both sides of each boundary: 0 and 1 for "any document open", 49 and 50 for the limit.
    for (const int documents : {0, 1, 49, 50}) {
        // Result and detail windows count like any other.
        while (app.OpenDocumentCount() < documents)
            app.OpenDocument(app.OpenDocumentCount() % 2 == 0 ? "Working" : "Working Results");
        expectEnabling(frame, documents, 1);
    }
    // At the limit the menu opens nothing, the toolbar's module buttons do.
    frame.Action(appcore::cmd::kSaturation)->trigger();
    EXPECT_EQ(app.OpenDocumentCount(), 50);
    frame.Action(appcore::cmd::kToolSaturation)->trigger();
    EXPECT_EQ(app.OpenDocumentCount(), 51);
    // Numbering goes by document name: this is the 51st window but the first Saturation one, as
    // the loop opened just Working and Working Results.
    EXPECT_EQ(frame.ActiveChildFrame()->GetDocument().GetTitle(), "Saturation1");
}

TEST(MainFrameTest, WindowsOpenByExactDocumentNameWithNumberedTitles) {
    auto started = StartApp();
    CCalyxApp& app = *started->app;
    ASSERT_EQ(app.Templates().Templates().size(), 9u);
    EXPECT_EQ(app.OpenDocument("working"), nullptr) << "the document name is matched with case";
    EXPECT_NE(app.OpenDocument("Theoretical Results"), nullptr);
    CMainFrame& frame = *app.MainFrame();
    // The menu command and its toolbar twin open the same kind of document and share one counter,
    // which gives Working1 and Working2 below.
    frame.Action(appcore::cmd::kWorkingCycle)->trigger();
    frame.Action(appcore::cmd::kToolWorkingCycle)->trigger();
    frame.Action(appcore::cmd::kCorvexComponent)->trigger();
    CChildFrame* results = app.OpenDocument("Working Results");
    std::vector<std::string> titles;
    for (CChildFrame* child : frame.ChildFrames())
        titles.push_back(child->GetDocument().GetTitle());
    // The titles are in the order of opening. 0xB2 is the superscript two as a single Latin-1
    // byte, whereas the menu texts above are compared as UTF-8 turned into a QString; the space
    // after it ends the hex escape.
    EXPECT_EQ(titles, (std::vector<std::string>{"Theoretical Results1", "Working1", "Working2", "MX\xB2 Component1",
                                                "Working Results1"}));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Calyx - Working Results1"));
    // A renamed document changes its own window title and, since it is the active one, also the
    // part after "Calyx - " in the main title.
    results->SetDocumentTitle("Results - Working1");
    EXPECT_EQ(results->windowTitle(), QStringLiteral("Results - Working1"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Calyx - Results - Working1"));
    ASSERT_NE(dynamic_cast<results::CResultsDoc*>(&results->GetDocument()), nullptr);
    // Opened by name alone, a results window has a document but no results set, so code that uses
    // the pointer has to expect null.
    EXPECT_EQ(dynamic_cast<results::CResultsDoc&>(results->GetDocument()).m_pResultsSet, nullptr);
}

TEST(MainFrameTest, QuitQuestionOnlyWhileDocumentsAreOpen) {
    struct Row {
        int documents;
        int answer;  // 0: no question expected
        bool closes;
    };
    // With no documents, Exit goes through without a box. One document answered with No stays
    // open, two answered with Yes are both closed and the frame with them.
    const Row rows[] = {{0, 0, true}, {1, framework::kIdNo, false}, {2, framework::kIdYes, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.documents);
        auto started = StartApp();
        CCalyxApp& app = *started->app;
        CMainFrame& frame = *app.MainFrame();
        for (int i = 0; i < row.documents; ++i)
            app.OpenDocument("Working");
        // Created after the documents are open, so the boxes counted below come from Exit alone.
        ScriptedPresenter presenter;
        if (row.answer != 0)
            presenter.answers.push_back(row.answer);
        frame.Action(appcore::cmd::kExit)->trigger();
        if (row.answer != 0) {
            ASSERT_EQ(presenter.boxes.size(), 1u);
            EXPECT_EQ(presenter.boxes[0].kind, ScriptedPresenter::Kind::question);
            EXPECT_EQ(presenter.boxes[0].caption, "Calyx");
            EXPECT_EQ(presenter.boxes[0].text, "Are you sure that you want to quit the program?");
        } else {
            EXPECT_TRUE(presenter.boxes.empty());
        }
        EXPECT_EQ(frame.isVisible(), !row.closes);
        EXPECT_EQ(frame.m_bOpen, !row.closes);
        EXPECT_EQ(app.OpenDocumentCount(), row.closes ? 0 : row.documents);
        if (!row.closes) {
            EXPECT_EQ(frame.ChildFrames()[0]->m_bOpen, 1) << "No leaves the windows as they were";
        }
    }
}

TEST(MainFrameTest, EscClosesTheActiveDocumentWithoutItsCloseHandler) {
    auto started = StartApp();
    CCalyxApp& app = *started->app;
    CMainFrame& frame = *app.MainFrame();
    // Qt matches shortcuts against the active window. Without this call the key click would reach
    // the view but not the frame's Close action.
    QApplication::setActiveWindow(&frame);
    // A QPointer turns null when its object is deleted, so the checks after closing can tell a
    // window that is closed from one that is gone.
    QPointer<CChildFrame> first = app.OpenDocument("Working");
    QPointer<CChildFrame> second = app.OpenDocument("Saturation");
    QPointer<CChildFrame> third = app.OpenDocument("Superheated");

    // The document leaves the count at once, while the frame object survives until its deferred
    // deletion, which is why its m_bOpen can still be read.
    QTest::keyClick(third->GetView(), Qt::Key_Escape);
    EXPECT_EQ(app.OpenDocumentCount(), 2);
    ASSERT_FALSE(third.isNull()) << "deleted later";
    EXPECT_EQ(third->m_bOpen, 1) << "Esc bypasses the close handler";

    // In contrast to Esc, this path runs the close handler, seen by m_bOpen dropping to 0.
    second->close();  // the close box
    EXPECT_EQ(second->m_bOpen, 0);
    EXPECT_EQ(app.OpenDocumentCount(), 1);

    // The command acts on the active window, and by now the first document is the only one left.
    frame.Action(appcore::cmd::kToolClose)->trigger();  // the view's Close
    EXPECT_EQ(first->m_bOpen, 0);
    EXPECT_EQ(app.OpenDocumentCount(), 0);
    EXPECT_FALSE(frame.Action(appcore::cmd::kClose)->isEnabled());
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Calyx"));
}

TEST(MainFrameTest, CloseAllNextWindowAndArrangeIcons) {
    auto started = StartApp();
    CCalyxApp& app = *started->app;
    CMainFrame& frame = *app.MainFrame();
    QApplication::setActiveWindow(&frame);
    CChildFrame* a = app.OpenDocument("Working");
    CChildFrame* b = app.OpenDocument("Theoretical");
    CChildFrame* c = app.OpenDocument("Saturation");
    EXPECT_EQ(frame.ActiveChildFrame(), c);
    QTest::keyClick(c->GetView(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_NE(frame.ActiveChildFrame(), c) << "Ctrl+F6 moves to another window";
    EXPECT_EQ(app.OpenDocumentCount(), 3) << "F6 is not pressed: no Theoretical window opened";

    a->showMinimized();
    b->showMinimized();
    frame.Action(appcore::cmd::kArrangeIcons)->trigger();
    const int bottom = frame.MdiArea()->viewport()->height();
    // QRect::bottom() is y + height - 1, hence the added one: in a viewport 600 high, an icon 30
    // high at y 570 has a bottom() of 599 and touches the edge at 600.
    EXPECT_EQ(a->geometry().bottom() + 1, bottom);
    EXPECT_EQ(b->geometry().bottom() + 1, bottom);
    EXPECT_EQ(a->x(), 0);
    // The icons are laid from left to right without a gap, so the second starts where the first
    // ends. The third window is not minimised and takes no place in the row.
    EXPECT_EQ(b->x(), a->width());

    frame.Action(appcore::cmd::kToolCloseAll)->trigger();
    EXPECT_EQ(app.OpenDocumentCount(), 0);
    EXPECT_FALSE(frame.Action(appcore::cmd::kToolCloseAll)->isEnabled());
    EXPECT_TRUE(frame.Action(appcore::cmd::kPreferences)->isEnabled());
}

// A window with unsaved changes asks "Save changes to <title>?" before it
// closes, by every path: Yes saves and closes only when the save worked, No
// closes, Cancel keeps it open and stops Close All and Exit. A window
// without changes closes as before, without a question.
TEST(MainFrameTest, UnsavedChangesAreAskedForOnEveryClosingPath) {
    enum class Path { closeBox, esc, viewClose, closeAll, exit };
    struct Row {
        const char* name;
        Path path;
        int answer;
        bool saveWorks;
        bool closed;
    };
    const Row rows[] = {
        {"close box, Yes", Path::closeBox, framework::kIdYes, true, true},
        {"close box, Yes, save fails", Path::closeBox, framework::kIdYes, false, false},
        {"close box, No", Path::closeBox, framework::kIdNo, true, true},
        {"close box, Cancel", Path::closeBox, framework::kIdCancel, true, false},
        {"Esc, Yes", Path::esc, framework::kIdYes, true, true},
        {"Esc, No", Path::esc, framework::kIdNo, true, true},
        {"Esc, Cancel", Path::esc, framework::kIdCancel, true, false},
        {"the view's Close, Yes", Path::viewClose, framework::kIdYes, true, true},
        {"the view's Close, No", Path::viewClose, framework::kIdNo, true, true},
        {"the view's Close, Cancel", Path::viewClose, framework::kIdCancel, true, false},
        {"Close All, Yes", Path::closeAll, framework::kIdYes, true, true},
        {"Close All, Yes, save fails", Path::closeAll, framework::kIdYes, false, false},
        {"Close All, No", Path::closeAll, framework::kIdNo, true, true},
        {"Close All, Cancel", Path::closeAll, framework::kIdCancel, true, false},
        {"Exit, Yes", Path::exit, framework::kIdYes, true, true},
        {"Exit, No", Path::exit, framework::kIdNo, true, true},
        {"Exit, Cancel", Path::exit, framework::kIdCancel, true, false},
    };
    // Every row starts its own application with one unmodified and one modified window, so no row
    // sees windows or answers left by another.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto started = StartApp();
        CCalyxApp& app = *started->app;
        CMainFrame& frame = *app.MainFrame();
        QApplication::setActiveWindow(&frame);
        // The unmodified window is opened first, which leaves the study active. Esc and the view's
        // Close act on the active window and so reach the study.
        CChildFrame* clean = app.OpenDocument("Saturation");
        QPointer<CChildFrame> study = app.OpenDocument("Working");
        study->SetDocumentTitle("Study.tcf");
        int saves = 0;
        study->GetDocument().SetModifiedFlag();
        // The handler writes no file: it counts the calls and returns the row's outcome, so a
        // failing save can be played through without provoking a real one.
        study->GetDocument().SetSaveHandler([&] {
            ++saves;
            return row.saveWorks;
        });
        ScriptedPresenter presenter;
        // Exit first asks whether to quit, and answers are used in order, so this Yes must be
        // queued ahead of the row's answer.
        if (row.path == Path::exit)
            presenter.answers.push_back(framework::kIdYes);  // question 5600
        presenter.answers.push_back(row.answer);
        switch (row.path) {
            case Path::closeBox:
                study->close();
                break;
            case Path::esc:
                QTest::keyClick(study->GetView(), Qt::Key_Escape);
                break;
            case Path::viewClose:
                frame.Action(appcore::cmd::kToolClose)->trigger();
                break;
            case Path::closeAll:
                frame.Action(appcore::cmd::kToolCloseAll)->trigger();
                break;
            case Path::exit:
                frame.Action(appcore::cmd::kExit)->trigger();
                break;
        }
        ASSERT_FALSE(presenter.boxes.empty());
        // The save question is the last box on each path. For Exit the quit question comes before
        // it, so the first box would be the wrong one to check.
        const ScriptedPresenter::Box& asked = presenter.boxes.back();
        EXPECT_EQ(asked.kind, ScriptedPresenter::Kind::questionWithCancel);
        EXPECT_EQ(asked.caption, "Calyx");
        EXPECT_EQ(asked.text, "Save changes to Study.tcf?");
        EXPECT_EQ(saves, row.answer == framework::kIdYes ? 1 : 0);
        // The search compares pointers without following them, so it also works once the study is
        // deleted: data() is then null and matches no child frame.
        const bool open = std::find(frame.ChildFrames().begin(), frame.ChildFrames().end(), study.data()) !=
                          frame.ChildFrames().end();
        EXPECT_EQ(open, !row.closed);
        if (!row.closed) {
            EXPECT_EQ(study->m_bOpen, 1);
            // Close All and Exit stop: the window without changes stays too.
            EXPECT_EQ(app.OpenDocumentCount(), 2);
            EXPECT_TRUE(frame.m_bOpen);
        }
        if (row.path == Path::closeAll || row.path == Path::exit) {
            // The main window disappears in one case only, an Exit that went through. After Close
            // All, or an Exit stopped by Cancel, it must still be visible.
            EXPECT_EQ(frame.isVisible(), !(row.path == Path::exit && row.closed));
        } else {
            // The window without changes is not touched.
            EXPECT_NE(std::find(frame.ChildFrames().begin(), frame.ChildFrames().end(), clean),
                      frame.ChildFrames().end());
        }
    }
}

// The Window menu lists the open windows under its commands, nine at most,
// the active one checked; "More Windows..." offers them all.
TEST(MainFrameTest, WindowMenuListsTheOpenWindows) {
    auto started = StartApp();
    CCalyxApp& app = *started->app;
    CMainFrame& frame = *app.MainFrame();
    QApplication::setActiveWindow(&frame);
    QMenu& menu = *frame.WindowMenu();
    // The menu is never popped up here, so the signal that opening it would send is emitted by
    // hand before the actions are read. Separators are written as "-" and a checked entry gets "
    // *", which lets one list of strings check order, text and check mark together.
    const auto entries = [&menu] {
        emit menu.aboutToShow();
        QStringList texts;
        for (QAction* action : menu.actions())
            texts << (action->isSeparator()
                          ? QStringLiteral("-")
                          : action->text() + (action->isChecked() ? QStringLiteral(" *") : QString()));
        return texts;
    };
    EXPECT_EQ(entries(), (QStringList{"&Cascade", "&Arrange Icons"}));

    std::vector<CChildFrame*> opened;
    for (int i = 0; i < 2; ++i)
        opened.push_back(app.OpenDocument("Working"));
    opened[0]->SetDocumentTitle("R&D study");
    // A single ampersand marks the mnemonic in a menu text, so the one in the title has to be
    // doubled: "R&D study" becomes "&1 R&&D study", with the 1 as its key.
    EXPECT_EQ(entries(), (QStringList{"&Cascade", "&Arrange Icons", "-", "&1 R&&D study", "&2 Working2 *"}));
    // The entries' object names count from 1, so windowList1 is the first opened window.
    menu.findChild<QAction*>(QStringLiteral("windowList1"))->trigger();
    EXPECT_EQ(frame.ActiveChildFrame(), opened[0]);
    EXPECT_EQ(entries().mid(3), (QStringList{"&1 R&&D study *", "&2 Working2"}));

    for (int i = 2; i < 10; ++i)
        opened.push_back(app.OpenDocument("Working"));
    const QStringList ten = entries();
    // Two commands and a separator make 3 entries, then come nine of the ten windows and the entry
    // for the dialog. The ninth window is therefore at index 3 + 8 = 11.
    ASSERT_EQ(ten.size(), 3 + 9 + 1);
    EXPECT_EQ(ten[11], QStringLiteral("&9 Working9"));
    EXPECT_EQ(ten.back(), QStringLiteral("&More Windows..."));

    ScriptedDialogRunner runner;
    QStringList listed;
    // The dialog lists all ten windows by plain title, without number or doubled ampersand. The
    // last opened window is active, hence row 9; choosing row 1 and accepting must activate
    // opened[1].
    runner.steps.push_back([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Window"));
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("windowList"));
        EXPECT_NE(list, nullptr);
        for (int i = 0; list != nullptr && i < list->count(); ++i)
            listed << list->item(i)->text();
        EXPECT_EQ(list->currentRow(), 9) << "the active window";
        list->setCurrentRow(1);
        return int(QDialog::Accepted);
    });
    menu.findChild<QAction*>(QStringLiteral("moreWindows"))->trigger();
    EXPECT_EQ(listed.size(), 10);
    EXPECT_EQ(listed.front(), QStringLiteral("R&D study"));
    EXPECT_EQ(frame.ActiveChildFrame(), opened[1]);

    // A row other than the active one is chosen before rejecting, so the test would notice if the
    // selection were applied on Cancel.
    runner.steps.push_back([](QDialog& dialog) {
        dialog.findChild<QListWidget*>(QStringLiteral("windowList"))->setCurrentRow(5);
        return int(QDialog::Rejected);
    });
    menu.findChild<QAction*>(QStringLiteral("moreWindows"))->trigger();
    EXPECT_EQ(frame.ActiveChildFrame(), opened[1]) << "Cancel activates nothing";

    opened[1]->close();
    // Nine windows fit in the menu, so the entry for the dialog is gone: 3 + 9 = 12 entries.
    EXPECT_EQ(entries().size(), 3 + 9);
}

// A view that handles Copy itself, as the study and result views do, with an
// edit and a button.
class CopyingView : public QWidget, public appcore::CommandTarget {
public:
    CopyingView() {
        edit = new QLineEdit(this);
        button = new QPushButton(QStringLiteral("OK"), this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(edit);
        layout->addWidget(button);
    }
    // Claims Copy and no other command, so the count in execute can only come from Copy as long as
    // callers ask here first.
    bool handles(int id) const override { return id == appcore::cmd::kCopy; }
    bool isEnabled(int) const override { return true; }
    void execute(int) override { ++copies; }
    QLineEdit* edit;
    QPushButton* button;
    int copies = 0;
};

TEST(MainFrameTest, StandardEditKeysActInsideEditsAndTheCommandsElsewhere) {
    auto started = StartApp();
    CopyingView* view = nullptr;
    // The factory has to be set before the document is opened, as that is when the view is made.
    // It also stores the pointer, which gives the test access to the view's edit and button.
    started->app->Templates().Find("Working")->SetViewFactory(
        [&view](CDocument&) { return view = new CopyingView; });
    started->app->OpenDocument("Working");
    QApplication::setActiveWindow(started->app->MainFrame());
    ASSERT_NE(view, nullptr);

    view->edit->setText(QStringLiteral("25.0"));
    view->edit->setFocus();
    view->edit->selectAll();
    // A focused line edit claims the standard editing keys before shortcuts are matched, so the
    // frame's Ctrl+C action does not fire and the view's counter stays at 0.
    QTest::keyClick(view->edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(view->copies, 0) << "Ctrl+C in an edit copies its text";
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("25.0"));
    QTest::keyClick(view->edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(view->edit->text(), QString()) << "Ctrl+X cuts";

    // A push button has no use for Ctrl+C, so with the focus here the key reaches the frame's
    // shortcut and from there the view's execute.
    view->button->setFocus();
    QTest::keyClick(view->button, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(view->copies, 1) << "elsewhere Ctrl+C is the view's Copy";
}

TEST(ChildFrameTest, FixedSizeNoMaximiseBoxAndTheIconOfTheTitle) {
    struct Row {
        const char* title;
        int icon;
    };
    // The whole title is compared without regard to letter case, but nothing is trimmed: "VORTEM "
    // with its trailing space gets 197, as does an empty title.
    const Row rows[] = {{"VORTEM", 123}, {"vortem", 123},  {"VoRtEm", 123},
                        {"Calyx", 197},  {"VORTEM ", 197}, {"", 197}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        framework::CConfiguration configuration;
        configuration.PROGRAMTITLE = row.title;
        // The frame is built directly on a configuration, without StartApp, because the title is
        // all that this test varies.
        CMainFrame frame(configuration);
        EXPECT_EQ(frame.GetIconId(), row.icon);
        EXPECT_FALSE(frame.windowIcon().isNull());
        auto* view = new QWidget;
        view->setMinimumSize(300, 200);
        CChildFrame* child = frame.AddChildFrame(std::make_unique<CCalyxDoc>(), view);
        EXPECT_EQ(child->GetIconId(), row.icon);
        EXPECT_FALSE(child->windowIcon().isNull());
        EXPECT_FALSE(child->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(child->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        // Equal minimum and maximum sizes fix the window's size. The width checked next must still
        // leave room for the view's minimum of 300.
        EXPECT_EQ(child->minimumSize(), child->maximumSize()) << "the border does not resize";
        EXPECT_GE(child->width(), 300);
        EXPECT_EQ(child->m_bOpen, 1);
    }
}

TEST(MainFrameTest, AboutItemAndBoxFollowTheConfiguration) {
    struct Row {
        const char* title;
        int aboutType;
        QString item;
        QString dialog;
    };
    // The item's text takes the configured title, while ABOUTTYPE alone decides which dialog
    // opens.
    const Row rows[] = {{"Calyx", 0, "About Calyx...", "CAboutCalyxDlg"},
                        {"Frigus Pro", 1, "About Frigus Pro...", "CAboutDravelDlg"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        auto started = StartApp([&](framework::CConfiguration& c) {
            c.PROGRAMTITLE = row.title;
            c.ABOUTTYPE = row.aboutType;
        });
        CMainFrame& frame = *started->app->MainFrame();
        // Picks the last item of the last menu, so this also checks that About closes the Help
        // menu; an item added after it would break the test here.
        QAction* about = frame.menuBar()->actions().back()->menu()->actions().back();
        EXPECT_EQ(about->text(), row.item);
        EXPECT_EQ(about->data().toInt(), appcore::cmd::kAbout);
        ScriptedDialogRunner runner;
        // One queued step answers the dialog, so trigger() returns without waiting for a user.
        runner.steps.push_back([](QDialog&) { return QDialog::Accepted; });
        about->trigger();
        EXPECT_EQ(runner.ran, std::vector<QString>{row.dialog});
    }
}

TEST(MainFrameTest, HelpOpensTopicFourOnlyForTheProgramsOwnTitle) {
    // The second title differs in letter case alone and must open nothing, so this comparison is
    // case-sensitive, unlike the one that picks the icon.
    for (const char* title : {"Calyx", "CALYX"}) {
        SCOPED_TRACE(title);
        auto started = StartApp([&](framework::CConfiguration& c) { c.PROGRAMTITLE = title; });
        // The page is written into the started program's data folder, so a missing file cannot be
        // the reason when no help opens.
        const fs::path page = started->app->Startup().DataFolder() / "help" / "4.htm";
        std::ofstream(page) << "<html></html>";
        CMainFrame& frame = *started->app->MainFrame();
        ui::testing::RecordingHelpViewer viewer;
        frame.Action(appcore::cmd::kHelp)->trigger();
        frame.Action(appcore::cmd::kToolHelp)->trigger();
        const bool own = std::string(title) == "Calyx";
        // Menu and toolbar are triggered once each, which makes two recorded pages for the
        // program's own title and none otherwise.
        ASSERT_EQ(viewer.pages.size(), own ? 2u : 0u);
        if (own) {
            EXPECT_EQ(viewer.pages[0], page);
        }
    }
}

TEST(CalyxAppTest, ExitRemovesTheFluidListsOfBinOnlyAndReleasesTheCatalogues) {
    // Taken before StartApp, which changes the current folder to bin, as checked below.
    const fs::path start = fs::current_path();
    // A file of the same name in the start folder shows whether the clean-up at exit is limited to
    // bin.
    std::ofstream(start / "Limites.txt") << "kept";
    auto started = StartApp();
    EXPECT_EQ(started->catalogues.loads, "MC");
    const fs::path bin = started->app->Startup().BinFolder();
    EXPECT_EQ(bin, start / "data" / "bin");
    EXPECT_EQ(fs::current_path(), bin);
    std::ofstream(bin / "Limites.txt") << "1";
    std::ofstream(bin / "Refrigerantes.txt") << "1";
    started->app->OpenDocument("Working");
    // Destroys the application alone, with a document still open. The fixture around it stays, so
    // its catalogues can still be asked how often they were released.
    started->app.reset();
    EXPECT_FALSE(fs::exists(bin / "Limites.txt"));
    EXPECT_FALSE(fs::exists(bin / "Refrigerantes.txt"));
    EXPECT_TRUE(fs::exists(start / "Limites.txt"));
    EXPECT_EQ(started->catalogues.releases, 1);
}

}  // namespace
}  // namespace shell
