// A saved theoretical cycle whose Condensation Temperature edit the
// engineer emptied, in every way a hand empties it, then Ctrl+S or F10 with
// the focus still there: refused with one box that takes the focus as the
// program's boxes do, the edit still empty (no default put in its place),
// nothing written, the file as it was; a second Ctrl+S the same. Real
// windows of the started program, keys sent as a user types them.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/testing/started_program.h"
#include "appcore/command_ids.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "studies/theoretical_cycle_form.h"
#include "studies/ui/theoretical_cycle_dlg.h"

namespace calyx {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmptiedFieldCommandsTest, AnEmptiedEditStopsSaveAndCalculateAndStaysEmpty) {
    struct Row {
        const char* name;
        std::function<void(QLineEdit&)> empty;
        Qt::Key command;
    };
    const auto deleted = [](QLineEdit& edit) {
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
    };
    const auto letter = [](QLineEdit& edit) {
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_K);
    };
    const auto blank = [](QLineEdit& edit) {
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_Space);
    };
    const auto emptyPaste = [](QLineEdit& edit) {
        QGuiApplication::clipboard()->setText(QString());
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    };
    const auto undone = [](QLineEdit& edit) {
        edit.end(false);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, QStringLiteral("5"));
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    };
    const Row rows[] = {
        {"Delete, Ctrl+S", deleted, Qt::Key_S},
        {"Delete, F10", deleted, Qt::Key_F10},
        {"Ctrl+A and a letter, Ctrl+S", letter, Qt::Key_S},
        {"Ctrl+A and a letter, F10", letter, Qt::Key_F10},
        {"Ctrl+A and a blank, Ctrl+S", blank, Qt::Key_S},
        {"an empty paste, Ctrl+S", emptyPaste, Qt::Key_S},
        {"undone back to empty, Ctrl+S", undone, Qt::Key_S},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto started = testing::StartProgram();
        shell::CMainFrame& frame = *started->app->MainFrame();
        QApplication::setActiveWindow(&frame);
        auto* view = shell::testing::OpenView<studies::CTheoreticalCycleDlg>(*started, "Theoretical");
        ASSERT_NE(view, nullptr);
        auto* edit =
            ui::testing::Child<QLineEdit>(*view, studies::theoretical_cycle_form::kCondensationTemperatureEdit);
        ASSERT_NE(edit, nullptr);
        const fs::path file = fs::current_path() / "cycle.tcf";
        fs::remove(file);
        {
            ui::testing::ScriptedPresenter typing;
            ui::testing::ScriptedFileChooser chooser;
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("47.5"));
            chooser.answers = {QString::fromStdString(file.string())};
            view->execute(appcore::cmd::kSaveAs);
            ASSERT_TRUE(typing.boxes.empty()) << typing.boxes[0].text;
        }
        const std::string saved = Bytes(file);
        ASSERT_FALSE(saved.empty());
        edit->setFocus();
        {
            ui::testing::ScriptedPresenter typing;
            row.empty(*edit);
            EXPECT_TRUE(typing.boxes.empty()) << typing.boxes[0].text;
        }
        ASSERT_EQ(edit->text(), QString());
        ui::testing::ScriptedPresenter presenter;
        presenter.takesFocus = true;
        ui::testing::ScriptedDialogRunner runner;
        const std::size_t windows = frame.ChildFrames().size();
        for (const int press : {1, 2}) {
            SCOPED_TRACE(press);
            QTest::keyClick(edit, row.command, row.command == Qt::Key_S ? Qt::ControlModifier : Qt::NoModifier);
            ASSERT_EQ(presenter.boxes.size(), std::size_t(press));
            EXPECT_EQ(presenter.boxes.back().text, "\"\" is not a number this box takes.");
            EXPECT_EQ(QApplication::focusWidget(), edit);
            EXPECT_EQ(edit->text(), QString()) << "no default in place of what the engineer left";
            EXPECT_EQ(Bytes(file), saved) << "nothing written";
            EXPECT_TRUE(runner.ran.empty()) << "no calculation ran";
            EXPECT_EQ(frame.ChildFrames().size(), windows);
        }
    }
}

}  // namespace
}  // namespace calyx
