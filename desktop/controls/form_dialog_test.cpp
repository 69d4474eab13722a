// A dialog built from its table ends with 1 from Ok and with 2 from Cancel,
// Escape and the close box, never with Qt's Rejected; Enter clicks only a
// default button the table names.
#include "desktop/controls/form_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"

namespace controls {
namespace {

using forms::Kind;

forms::Form SampleForm(Kind okKind) {
    return {.width = 160,
            .height = 60,
            .controls = {
                {.id = 100, .kind = Kind::Value, .place = {10, 10, 40, 12}},
                {.id = forms::kIdOk, .kind = okKind, .caption = "Ok", .place = {50, 40, 50, 14}},
                {.id = forms::kIdCancel, .kind = Kind::Button, .caption = "Cancel", .place = {105, 40, 50, 14}},
            }};
}

// Records what it was asked; Ok passes while `accept` is set.
class SampleDialog : public FormDialog {
public:
    explicit SampleDialog(const forms::Form& form) : FormDialog(form, QStringLiteral("Sample")) {}
    bool accept = true;
    std::vector<std::string> calls;

protected:
    bool OnOk() override {
        calls.push_back("ok");
        return accept;
    }
    void OnCancel() override { calls.push_back("cancel"); }
};

// Runs the dialog through the scripted runner; the step acts on the shown
// dialog, which the run then reports.
int RunDialog(SampleDialog& dialog, const std::function<void(SampleDialog&)>& step) {
    ui::testing::ScriptedDialogRunner runner;
    runner.steps.push_back([&](QDialog&) {
        dialog.show();
        step(dialog);
        return dialog.result();
    });
    return dialog.runModal();
}

QPushButton* Button(const QWidget& dialog, int id) { return ui::testing::Child<QPushButton>(dialog, id); }

TEST(FormDialogTest, OkEndsWithOneCancelEscapeAndTheCloseBoxWithTwo) {
    const forms::Form form = SampleForm(Kind::Button);
    struct Row {
        const char* name;
        std::function<void(SampleDialog&)> act;
        int result;
        const char* call;
    };
    const Row rows[] = {
        {"Ok", [](SampleDialog& d) { QTest::mouseClick(Button(d, forms::kIdOk), Qt::LeftButton); }, forms::kIdOk,
         "ok"},
        {"Cancel", [](SampleDialog& d) { QTest::mouseClick(Button(d, forms::kIdCancel), Qt::LeftButton); },
         forms::kIdCancel, "cancel"},
        {"Escape", [](SampleDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, forms::kIdCancel, "cancel"},
        {"close box", [](SampleDialog& d) { d.close(); }, forms::kIdCancel, "cancel"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SampleDialog dialog(form);
        EXPECT_EQ(RunDialog(dialog, row.act), row.result);
        EXPECT_EQ(dialog.calls, std::vector<std::string>{row.call});
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(FormDialogTest, ARefusedOkKeepsTheDialogOpen) {
    const forms::Form form = SampleForm(Kind::Button);
    SampleDialog dialog(form);
    dialog.accept = false;
    EXPECT_EQ(
        RunDialog(dialog, [](SampleDialog& d) { QTest::mouseClick(Button(d, forms::kIdOk), Qt::LeftButton); }), 0);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(FormDialogTest, EnterClicksOnlyADefaultButton) {
    for (const Kind kind : {Kind::Button, Kind::DefaultButton}) {
        const bool isDefault = kind == Kind::DefaultButton;
        SCOPED_TRACE(isDefault ? "default Ok" : "plain Ok");
        const forms::Form form = SampleForm(kind);
        SampleDialog dialog(form);
        const int result = RunDialog(dialog, [](SampleDialog& d) {
            QTest::keyClick(d.findChild<QLineEdit*>(QStringLiteral("c100")), Qt::Key_Return);
        });
        EXPECT_EQ(result, isDefault ? forms::kIdOk : 0);
        EXPECT_EQ(dialog.calls.size(), isDefault ? 1u : 0u);
    }
}

}  // namespace
}  // namespace controls
