/*
 * Checks the arrows alone, where clicks must come out as signed steps, and inside a dialog, where
 * a press must first get the focused field accepted. For the dialog, a fixture binds two edits to
 * one variable and moves that variable in the form's step handler. A table of typed texts then
 * runs through a single dialog, with the variable and the stepped edit put back to 5 before each
 * row.
 */
#include "desktop/controls/up_down.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/controls/form_dialog.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "forms/form.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems_fixture.h"

namespace controls {
namespace {

using ui::testing::ScriptedPresenter;

TEST(UpDownTest, TheUpArrowReportsMinusOneTheDownArrowPlusOne) {
    UpDown upDown;
    upDown.show();
    QSignalSpy spy(&upDown, &UpDown::deltaPos);
    // No field has the focus in this window, so the signal also depends on the commit succeeding
    // when there is nothing to commit.
    QTest::mouseClick(upDown.upButton(), Qt::LeftButton);
    QTest::mouseClick(upDown.downButton(), Qt::LeftButton);
    QTest::mouseClick(upDown.upButton(), Qt::LeftButton);
    // Fatal, because the lines below index three recorded signals.
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), -1);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 1);
    EXPECT_EQ(spy.at(2).at(0).toInt(), -1);
    EXPECT_TRUE(upDown.upButton()->autoRepeat());
    EXPECT_TRUE(upDown.downButton()->autoRepeat());
}

constexpr int kStepped = 10;
constexpr int kArrows = 11;
constexpr int kOther = 12;

const forms::Form kForm = {.width = 160,
                           .height = 40,
                           .controls = {{.id = kStepped, .kind = forms::Kind::Value, .place = {10, 10, 50, 12}},
                                        {.id = kArrows, .kind = forms::Kind::UpDown, .place = {60, 10, 10, 12}},
                                        {.id = kOther, .kind = forms::Kind::Value, .place = {90, 10, 50, 12}}}};

// The arrows beside a number edit of a dialog of the kit's real widgets,
// whose step, as a dialog's does, replaces the edit's text with the next
// value and stores it.
class SteppedDialogTest : public ::testing::Test {
public:
    // Both edits share `count`, so a number accepted in either one is what the next step starts
    // from. The handler does the arithmetic, as the arrows hold no value: from 5, the up arrow's
    // -1 gives 4.
    SteppedDialogTest() {
        dialog.Form().Bind(kStepped, &count);
        dialog.Form().Bind(kOther, &count);
        dialog.Form().OnStep(kArrows, [this](int delta) {
            steps.push_back(delta);
            count.value += delta;
            Edit(kStepped)->setText(QString::number(count.value));
        });
        // Focus checks need an active window. EXPECT is used because a constructor cannot contain
        // gtest's ASSERT macros.
        EXPECT_TRUE(ui::testing::ShowActive(dialog));
    }

    QLineEdit* Edit(int id) { return qobject_cast<QLineEdit*>(dialog.Form().Widget(id)); }
    UpDown* Arrows() { return qobject_cast<UpDown*>(dialog.Form().Widget(kArrows)); }

    // Declaration order matters: `context` points at `units`, and `dialog`, bound to `count`, is
    // destroyed before it.
    framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    framework::ScopedContext context{{.unitSystems = &units}};
    framework::CRealVariable count{framework::RealDefinition{
        .key = "N", .label = "Count", .init = 5.0, .flags = {.decimals = true, .negative = true}}};
    FormDialog dialog{kForm, QStringLiteral("Stepped")};
    std::vector<int> steps;
};

// A press of an arrow judges the focused field first (the arrows take no
// focus): a refused text steps nothing and stores nothing, stays as typed,
// all selected, with the focus, said once; a number is taken, then stepped.
TEST_F(SteppedDialogTest, AnArrowStepsOnlyOnceTheFocusedFieldIsTaken) {
    struct Row {
        const char* name;
        int focused;
        const char* typed;
        bool up;
        const char* refusal;  // none: stepped
    };
    // "1-2" and "7E" are built from characters that numbers can contain, yet form no number as a
    // whole.
    const Row rows[] = {
        {"its own edit, no number", kStepped, "1-2", true, "\"1-2\" is not a number this box takes."},
        {"its own edit, emptied", kStepped, "", false, "\"\" is not a number this box takes."},
        {"another edit, no number", kOther, "7E", false, "\"7E\" is not a number this box takes."},
        {"another edit, a number", kOther, "9", true, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        steps.clear();
        count.value = 5.0;
        Edit(kStepped)->setText(QStringLiteral("5"));
        QLineEdit* field = Edit(row.focused);
        {
            ScriptedPresenter typing;
            field->setFocus();
            field->selectAll();
            // Delete does the emptying for the row whose typed text is empty, since keyClicks then
            // sends nothing.
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, QString::fromLatin1(row.typed));
        }
        // The row means nothing unless the edit kept every typed character and still has the focus
        // when the arrow is pressed.
        ASSERT_EQ(field->text(), QString::fromLatin1(row.typed));
        ASSERT_EQ(QApplication::focusWidget(), field);
        ScriptedPresenter presenter;
        presenter.takesFocus = true;
        QTest::mouseClick(row.up ? Arrows()->upButton() : Arrows()->downButton(), Qt::LeftButton);
        if (!row.refusal) {
            // gtest evaluates the streamed message only when the check fails, so boxes[0] is read
            // only if a box exists.
            EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
            EXPECT_EQ(steps, std::vector<int>{row.up ? -1 : 1});
            continue;
        }
        EXPECT_TRUE(steps.empty()) << "stepped " << steps[0];
        EXPECT_EQ(count.value, 5.0) << "nothing stored";
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, row.refusal);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(field->text(), QString::fromLatin1(row.typed));
        EXPECT_EQ(field->selectedText(), QString::fromLatin1(row.typed));
        // Mended, so that the next row's field can take the focus.
        field->setText(QStringLiteral("5"));
    }
}

}  // namespace
}  // namespace controls
