// The saturation and superheated windows of the started program (F7, F8)
// hold no file: Esc with a value typed in one of them asks before the typed
// inputs go, No the default; No keeps the window and its text, Yes closes
// it. Untouched, Esc closes it at once. Keys sent as a user types them.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "app/testing/started_program.h"
#include "appcore/command_ids.h"
#include "desktop/controls/variable_edit.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "framework/messages.h"

namespace calyx {
namespace {

TEST(PropertyWindowCloseTest, EscAsksBeforeTypedInputsGo) {
    struct Row {
        const char* docName;
        Qt::Key window;
        bool typed;
    };
    const Row rows[] = {
        {"Saturation", Qt::Key_F7, false}, {"Saturation", Qt::Key_F7, true}, {"Superheated", Qt::Key_F8, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.docName) + (row.typed ? ", typed" : ", untouched"));
        auto started = testing::StartProgram();
        shell::CMainFrame& frame = *started->app->MainFrame();
        QApplication::setActiveWindow(&frame);
        QTest::keyClick(&frame, row.window);
        QPointer<shell::CChildFrame> window = frame.ActiveChildFrame();
        ASSERT_NE(window, nullptr);
        const std::string title = window->GetDocument().ShownTitle();
        auto* edit = window->GetView()->findChild<controls::CVariableEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        if (row.typed) {
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("12"));
        }
        ui::testing::ScriptedPresenter presenter;
        if (row.typed) {
            presenter.answers = {framework::kIdNo};
            QTest::keyClick(edit, Qt::Key_Escape);
            ASSERT_EQ(presenter.boxes.size(), 1u);
            EXPECT_EQ(presenter.boxes[0].kind, ui::testing::ScriptedPresenter::Kind::question);
            EXPECT_TRUE(presenter.boxes[0].defaultNo);
            EXPECT_EQ(presenter.boxes[0].text, "Close " + title + " and lose the inputs typed in it?");
            ASSERT_EQ(frame.ChildFrames().size(), 1u) << "No keeps the window";
            EXPECT_EQ(edit->text(), QStringLiteral("12"));
            presenter.answers = {framework::kIdYes};
        }
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(presenter.boxes.size(), row.typed ? 2u : 0u);
        EXPECT_TRUE(frame.ChildFrames().empty());
    }
}

}  // namespace
}  // namespace calyx
