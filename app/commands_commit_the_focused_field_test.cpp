// A command given by its key, menu entry or toolbar button while the focus
// is still in an edit whose text is no number (or is empty) judges that
// text first, as leaving the edit would: one message quoting it, the focus
// back in the edit, nothing saved, computed or opened. Real windows of the
// started program, keys sent as a user types them.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/testing/started_program.h"
#include "appcore/command_ids.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/messages.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/theoretical_cycle_form.h"
#include "studies/working_cycle_form.h"

namespace calyx {
namespace {

using ui::testing::Child;

constexpr int kSaturationInitialEdit = 1003;

TEST(CommandsCommitTheFocusedFieldTest, ATextThatIsNoNumberStopsTheCommand) {
    struct Row {
        const char* name;
        const char* window;
        int edit;
        const char* typed;  // over the edit's text; empty: the text deleted
        std::function<void(shell::CMainFrame&, QWidget& edit)> command;
        const char* message;
        int checkFirst = 0;  // a check box clicked before typing (0: none)
    };
    const auto ctrlS = [](shell::CMainFrame&, QWidget& edit) {
        QTest::keyClick(&edit, Qt::Key_S, Qt::ControlModifier);
    };
    const auto f10 = [](shell::CMainFrame&, QWidget& edit) { QTest::keyClick(&edit, Qt::Key_F10); };
    const auto saveAs = [](shell::CMainFrame& frame, QWidget&) { frame.Action(appcore::cmd::kSaveAs)->trigger(); };
    const auto parametric = [](shell::CMainFrame& frame, QWidget&) {
        frame.Action(appcore::cmd::kToolParametricStudies)->trigger();
    };
    const auto button = [](int id) {
        return [id](shell::CMainFrame& frame, QWidget&) { frame.Action(id)->trigger(); };
    };
    const auto key = [](QKeyCombination combination) {
        return [combination](shell::CMainFrame&, QWidget& edit) {
            QTest::keyClick(&edit, combination.key(), combination.keyboardModifiers());
        };
    };
    const auto windowList = [](shell::CMainFrame& frame, QWidget&) {
        frame.UpdateWindowList();
        frame.WindowMenu()->findChild<QAction*>(QStringLiteral("windowList1"))->trigger();
    };
    constexpr const char* k1E = "\"1E\" is not a number this box takes.";
    const Row rows[] = {
        {"theoretical, Ctrl+S", "Theoretical", studies::theoretical_cycle_form::kCondensationTemperatureEdit, "1E",
         ctrlS, "\"1E\" is not a number this box takes."},
        {"theoretical, F10", "Theoretical", studies::theoretical_cycle_form::kCondensationTemperatureEdit, "-7E",
         f10, "\"-7E\" is not a number this box takes."},
        {"theoretical, F10, emptied", "Theoretical", studies::theoretical_cycle_form::kCondensationTemperatureEdit,
         "", f10, "\"\" is not a number this box takes."},
        {"theoretical, Save As", "Theoretical", studies::theoretical_cycle_form::kEvaporationTemperatureEdit, "1E",
         saveAs, "\"1E\" is not a number this box takes."},
        {"theoretical, Parametric Studies", "Theoretical",
         studies::theoretical_cycle_form::kEvaporationTemperatureEdit, "5E", parametric,
         "\"5E\" is not a number this box takes.", studies::theoretical_cycle_form::kParametricBox},
        {"working cycle, Ctrl+S", "Working", studies::working_cycle_form::kCondenserOutletEdit, "1E", ctrlS,
         "\"1E\" is not a number this box takes."},
        {"saturation, F10", "Saturation", kSaturationInitialEdit, "-30E", f10,
         "\"-30E\" is not a number this box takes."},
        // Every command, those that open another window included: the new
        // window would take the focus from a text never judged.
        {"working cycle, the toolbar's Theoretical Cycle", "Working",
         studies::working_cycle_form::kCondenserOutletEdit, "1E", button(appcore::cmd::kToolTheoreticalCycle), k1E},
        {"working cycle, the toolbar's Working Cycle", "Working", studies::working_cycle_form::kCondenserOutletEdit,
         "1E", button(appcore::cmd::kToolWorkingCycle), k1E},
        {"working cycle, the toolbar's Saturation", "Working", studies::working_cycle_form::kCondenserOutletEdit,
         "1E", button(appcore::cmd::kToolSaturation), k1E},
        {"working cycle, F9", "Working", studies::working_cycle_form::kCondenserOutletEdit, "1E", key(Qt::Key_F9),
         k1E},
        {"working cycle, the toolbar's Default Values", "Working",
         studies::working_cycle_form::kCondenserOutletEdit, "1E", button(appcore::cmd::kToolDefaultValues), k1E},
        {"theoretical, Ctrl+F6", "Theoretical", studies::theoretical_cycle_form::kCondensationTemperatureEdit, "1E",
         key(Qt::ControlModifier | Qt::Key_F6), k1E},
        {"theoretical, the Window menu's list", "Theoretical",
         studies::theoretical_cycle_form::kCondensationTemperatureEdit, "1E", windowList, k1E},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto started = testing::StartProgram();
        shell::CMainFrame& frame = *started->app->MainFrame();
        QApplication::setActiveWindow(&frame);
        QWidget* view = shell::testing::OpenView(*started, row.window);
        ASSERT_NE(view, nullptr);
        auto* edit = Child<QLineEdit>(*view, row.edit);
        ASSERT_NE(edit, nullptr);
        if (row.checkFirst != 0)
            Child<QAbstractButton>(*view, row.checkFirst)->click();
        frame.RefreshCommands();
        ASSERT_TRUE(edit->isEnabled());
        {
            ui::testing::ScriptedPresenter typing;
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, QString::fromLatin1(row.typed));
        }
        ASSERT_EQ(edit->text(), QString::fromLatin1(row.typed));
        ASSERT_EQ(QApplication::focusWidget(), edit);

        ui::testing::ScriptedPresenter presenter;
        ui::testing::ScriptedFileChooser chooser;
        ui::testing::ScriptedDialogRunner runner;
        const std::size_t windows = frame.ChildFrames().size();
        row.command(frame, *edit);
        EXPECT_EQ(presenter.boxes.size(), 1u);
        if (!presenter.boxes.empty()) {
            EXPECT_EQ(presenter.boxes[0].kind, ui::testing::ScriptedPresenter::Kind::error);
            EXPECT_EQ(presenter.boxes[0].text, row.message);
        }
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->text(), QString::fromLatin1(row.typed));
        EXPECT_TRUE(chooser.titles.empty()) << "no file was asked for";
        EXPECT_TRUE(runner.ran.empty()) << "no dialog ran";
        EXPECT_EQ(frame.ChildFrames().size(), windows) << "no results window opened";
    }
}

// The close question's Save is a command too: the window stays, with the
// focus in the edit; No still closes without a word about the text.
TEST(CommandsCommitTheFocusedFieldTest, TheCloseQuestionsSaveJudgesTheFocusedText) {
    for (const int answer : {framework::kIdYes, framework::kIdNo}) {
        SCOPED_TRACE(answer == framework::kIdYes ? "Yes" : "No");
        auto started = testing::StartProgram();
        shell::CMainFrame& frame = *started->app->MainFrame();
        QApplication::setActiveWindow(&frame);
        shell::CChildFrame* child = nullptr;
        QWidget* view = shell::testing::OpenView(*started, "Theoretical", &child);
        ASSERT_NE(view, nullptr);
        auto* edit = Child<QLineEdit>(*view, studies::theoretical_cycle_form::kCondensationTemperatureEdit);
        ASSERT_NE(edit, nullptr);
        {
            ui::testing::ScriptedPresenter typing;
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("1E"));
        }
        child->GetDocument().SetModifiedFlag();
        ui::testing::ScriptedPresenter presenter;
        presenter.answers.push_back(answer);
        ui::testing::ScriptedFileChooser chooser;
        frame.Action(appcore::cmd::kToolClose)->trigger();
        const bool open = frame.ChildFrames().size() == 1;
        if (answer == framework::kIdYes) {
            ASSERT_EQ(presenter.boxes.size(), 2u);
            EXPECT_EQ(presenter.boxes[1].text, "\"1E\" is not a number this box takes.");
            EXPECT_TRUE(open);
            EXPECT_EQ(QApplication::focusWidget(), edit);
            EXPECT_TRUE(chooser.titles.empty());
        } else {
            EXPECT_EQ(presenter.boxes.size(), 1u);
            EXPECT_FALSE(open);
        }
    }
}

// Load Heat Exchanger replaces the window's exchanger. Pressed while the
// focused edit holds a text that is no number, by a click (which leaves the
// edit) or without leaving it (as a key would): one message quoting the
// text, the focus back in the edit, no file asked for, nothing loaded. A
// number there lets it ask for the file.
TEST(CommandsCommitTheFocusedFieldTest, LoadHeatExchangerJudgesTheFocusedText) {
    struct Row {
        const char* name;
        const char* typed;
        std::function<void(QAbstractButton&)> press;
        bool refused;
    };
    const auto click = [](QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); };
    const auto withoutLeaving = [](QAbstractButton& button) { button.click(); };
    const Row rows[] = {
        {"a click", "1E", click, true},
        {"pressed without leaving the edit", "1E", withoutLeaving, true},
        {"a click, a number typed", "25", click, false},
        {"pressed without leaving the edit, a number typed", "25", withoutLeaving, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto started = testing::StartProgram();
        shell::CMainFrame& frame = *started->app->MainFrame();
        QApplication::setActiveWindow(&frame);
        QWidget* view = shell::testing::OpenView(*started, "MX\xB2 Component");
        ASSERT_NE(view, nullptr);
        auto* edit = Child<QLineEdit>(*view, studies::stand_alone_corvex_form::kAirInletTemperatureEdit);
        auto* load = Child<QAbstractButton>(*view, studies::stand_alone_corvex_form::kLoadExchangerButton);
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(load, nullptr);
        {
            ui::testing::ScriptedPresenter typing;
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(row.typed));
        }
        ASSERT_EQ(edit->text(), QString::fromLatin1(row.typed));
        ASSERT_EQ(QApplication::focusWidget(), edit);

        ui::testing::ScriptedPresenter presenter;
        ui::testing::ScriptedFileChooser chooser;
        chooser.answers = {QString()};
        row.press(*load);
        if (!row.refused) {
            EXPECT_TRUE(presenter.boxes.empty());
            EXPECT_EQ(chooser.titles.size(), 1u) << "the exchanger file is asked for";
            continue;
        }
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].kind, ui::testing::ScriptedPresenter::Kind::error);
        EXPECT_EQ(presenter.boxes[0].text, "\"1E\" is not a number this box takes.");
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->text(), QStringLiteral("1E"));
        EXPECT_TRUE(chooser.titles.empty()) << "no exchanger file was asked for";
    }
}

}  // namespace
}  // namespace calyx
