/*
 * Drives an editable grid with simulated keys, double clicks, clipboard texts and focus changes,
 * and checks what its cell editor shows and what ends up in the cells. The fixture shows a window
 * holding a 3 x 3 grid with two bound rows, and its tests select a cell, send input to the grid
 * until the editor opens, then send input to the editor itself. Active focus matters throughout,
 * because a commit can be triggered by the focus moving. The last test builds its own QDialog,
 * since it needs a dialog result to check.
 */
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "desktop/controls/edit_grid.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "framework/named_variable.h"

namespace controls {
namespace {

using ui::testing::ScriptedPresenter;

// A dialog with an editable 3 x 3 grid: one header row and column; row 1 is
// bound to a real with decimals, row 2 to a whole number.
class EditGridTest : public ::testing::Test {
public:
    EditGridTest() {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(grid);
        layout->addWidget(new QLineEdit(&dialog));
        grid->SetRows(3);
        grid->SetCols(3);
        const char* texts[3][3] = {{"", "A", "B"}, {"Length", "2.5", "3"}, {"Rows", "4", "6"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                grid->SetTextMatrix(r, c, texts[r][c]);
        // Bindings follow call order: the first call takes row 1 and the second row 2, below the
        // header row. Swapping them would swap which row refuses a decimal point.
        grid->AddRowBinding(&length, kBindReal);
        grid->AddRowBinding(&rows, kBindInteger);
        dialog.resize(400, 200);
        EXPECT_TRUE(ui::testing::ShowActive(dialog));
    }

    // Takes the focus first, so that keys sent next reach a grid that has it, then moves to the
    // cell in two steps, row before column.
    void select(int row, int col) {
        grid->setFocus();
        grid->SetRow(row);
        grid->SetCol(col);
    }
    // Sends every character to the grid widget, even after the first one has opened the editor.
    // Cases that type more than one character therefore switch to typeInEditor after the first.
    void typeOnGrid(const char* keys) { QTest::keyClicks(grid, QString::fromLatin1(keys)); }
    void typeInEditor(const char* keys) { QTest::keyClicks(grid->editor(), QString::fromLatin1(keys)); }
    void editorKey(Qt::Key key) { QTest::keyClick(grid->editor(), key); }

    framework::CRealVariable length{
        framework::RealDefinition{.key = "L", .label = "Length", .init = 1.0, .flags = {.decimals = true}}};
    framework::CIntegerVariable rows{framework::IntegerDefinition{.key = "N", .label = "Rows", .init = 1}};
    // Declared after the two variables, so it is destroyed before them and takes its child grid
    // along while the bound variables still exist. It must also precede grid, whose initializer
    // uses its address.
    QWidget dialog;
    CEditGridwithVar* grid = new CEditGridwithVar(&dialog);
};

TEST_F(EditGridTest, EditingByKeys) {
    // One case: drive opens the editor, editorWhileOpen is the text expected in it, and finish
    // closes it. finish may be null just where editorWhileOpen is null, because the loop calls it
    // without a check.
    struct Row {
        const char* name;
        int row, col;
        std::function<void(EditGridTest&)> drive;
        const char* editorWhileOpen;  // nullptr: the editor never opens
        std::function<void(EditGridTest&)> finish;
        const char* cell;  // the cell's text afterwards
        int boxes = 0;     // keys refused with a message
    };
    const auto enter = [](EditGridTest& t) { t.editorKey(Qt::Key_Return); };
    const Row cases[] = {
        {"a typed character replaces the chosen cell's text", 1, 1,
         [](EditGridTest& t) {
             t.typeOnGrid("4");
             t.typeInEditor("7");
         },
         "47", enter, "47"},
        {"Escape keeps the old text", 1, 1, [](EditGridTest& t) { t.typeOnGrid("7"); }, "7",
         [](EditGridTest& t) { t.editorKey(Qt::Key_Escape); }, "2.5"},
        {"a double click edits at the end of the text", 1, 1,
         [](EditGridTest& t) {
             // Item views take mouse events on their viewport, and visualItemRect gives the cell
             // in that widget's coordinates.
             QTest::mouseDClick(t.grid->viewport(), Qt::LeftButton, {},
                                t.grid->visualItemRect(t.grid->item(1, 1)).center());
             t.typeInEditor("9");
         },
         "2.59", enter, "2.59"},
        {"F2 edits at the end of the text", 1, 1,
         [](EditGridTest& t) {
             QTest::keyClick(t.grid, Qt::Key_F2);
             t.typeInEditor("1");
         },
         "2.51", enter, "2.51"},
        {"Enter opens the editor on the cell", 2, 2,
         [](EditGridTest& t) { QTest::keyClick(t.grid, Qt::Key_Return); }, "6",
         [](EditGridTest& t) {
             // The cell held "6" and ends as "1", not "61": Enter opens the editor with the text
             // selected, so the first key replaces it. The keypad's Enter then commits like
             // Return.
             t.typeInEditor("1");
             t.editorKey(Qt::Key_Enter);
         },
         "1"},
        {"a header cell is not edited", 0, 1, [](EditGridTest& t) { t.typeOnGrid("7"); }, nullptr, nullptr, "A"},
        // Keys are kept as typed; Enter judges the number whole and keeps
        // the editor open on one it refuses.
        {"a row without decimals keeps the point for Enter to refuse", 2, 1,
         [](EditGridTest& t) { t.typeOnGrid("."); }, ".",
         [](EditGridTest& t) {
             // The editor now holds ".5", which the whole-number row refuses with one message.
             // Escape then drops it, leaving "4" in the cell.
             t.typeInEditor("5");
             t.editorKey(Qt::Key_Return);
             EXPECT_FALSE(t.grid->editor()->isHidden());
             t.editorKey(Qt::Key_Escape);
         },
         "4", 1},
        {"Delete opens the editor on the text, selected", 1, 2,
         [](EditGridTest& t) { QTest::keyClick(t.grid, Qt::Key_Delete); }, "3",
         [](EditGridTest& t) {
             t.typeInEditor("4");
             t.editorKey(Qt::Key_Return);
         },
         "4"},
        {"a sign after the digits stays for Enter to refuse", 1, 2,
         [](EditGridTest& t) {
             t.typeOnGrid("3");
             t.typeInEditor("-");
         },
         "3-",
         [](EditGridTest& t) {
             t.editorKey(Qt::Key_Return);
             EXPECT_FALSE(t.grid->editor()->isHidden());
             t.editorKey(Qt::Key_Escape);
         },
         "3", 1},
        {"Enter takes the text as typed", 1, 2,
         [](EditGridTest& t) {
             // Enter stores "3." untouched, whereas losing the editor to the grid's focus, in a
             // later case, stores the same keys as "3.0".
             t.typeOnGrid("3");
             t.typeInEditor(".");
         },
         "3.", enter, "3."},
        {"leaving the cell commits", 1, 1, [](EditGridTest& t) { t.typeOnGrid("1"); }, "1",
         [](EditGridTest& t) { t.grid->SetCol(2); }, "1"},
        {"the grid getting the focus commits, tidied", 1, 2,
         [](EditGridTest& t) {
             t.typeOnGrid("3");
             t.typeInEditor(".");
         },
         "3.", [](EditGridTest& t) { t.grid->setFocus(); }, "3.0"},
        {"typing past twenty characters stops", 1, 1,
         [](EditGridTest& t) {
             t.typeOnGrid("1");
             // Twenty-three characters are typed in all; the last three are dropped without a
             // message.
             t.typeInEditor("2345678901234567890123");
         },
         "12345678901234567890", enter, "12345678901234567890"},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        // Restores the cells that cases change, so each case starts from the same texts whatever
        // ran before.
        grid->SetTextMatrix(1, 1, "2.5");
        grid->SetTextMatrix(1, 2, "3");
        grid->SetTextMatrix(2, 2, "6");
        select(row.row, row.col);
        // Created anew for each case, so its count of boxes starts at zero.
        ScriptedPresenter presenter;
        row.drive(*this);
        if (row.editorWhileOpen == nullptr) {
            EXPECT_TRUE(grid->editor()->isHidden());
        } else {
            // Fatal, because finish would otherwise send keys to an editor that is not open.
            ASSERT_FALSE(grid->editor()->isHidden());
            EXPECT_EQ(grid->editor()->text().toStdString(), row.editorWhileOpen);
            EXPECT_EQ(QApplication::focusWidget(), grid->editor());
            row.finish(*this);
            EXPECT_TRUE(grid->editor()->isHidden());
        }
        // Reads the cell the case started on, which need not be the current one: one case commits
        // by moving to column 2.
        EXPECT_EQ(grid->GetTextMatrix(row.row, row.col), row.cell);
        EXPECT_EQ(presenter.boxes.size(), std::size_t(row.boxes));
    }
}

TEST_F(EditGridTest, EditorCoversTheCell) {
    grid->SetColWidth(1, 1500);
    grid->SetRowHeight(2, 450);
    select(2, 1);
    grid->SimulateEnterKey();
    ASSERT_FALSE(grid->editor()->isHidden());
    // Widths are set in 1/1440 inch: at 96 dpi, 1500 becomes 100 pixels.
    EXPECT_EQ(grid->columnWidth(1), 1500 * grid->logicalDpiX() / 1440);
    EXPECT_EQ(grid->editor()->geometry(), QRect(grid->columnViewportPosition(1), grid->rowViewportPosition(2),
                                                grid->columnWidth(1), grid->rowHeight(2)));
    EXPECT_EQ(grid->editor()->mode(), 3);  // the whole-number row's mode
    EXPECT_EQ(grid->editor()->maximumTextLength(), 20);
}

TEST_F(EditGridTest, CtrlKeysCopyAndPasteAndEscapeLeavesTheGrid) {
    select(1, 1);
    // Tabs separate columns and line ends separate rows, so this fills a 2 x 2 block from the
    // current cell: "1" and "0.25" in row 1, "7" and "8" in row 2.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t0.25\r\n7\t8\r\n"));
    // Control goes down as a key of its own, as on a real keyboard, and must not open the editor
    // by itself.
    QTest::keyPress(grid, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(grid->editor()->isHidden());
    EXPECT_EQ(grid->GetTextMatrix(1, 1), "1");
    EXPECT_EQ(grid->GetTextMatrix(1, 2), "0.25");
    EXPECT_EQ(grid->GetTextMatrix(2, 2), "8");

    // Extends the selection down column 1 to row 2, so the copy yields the pasted "1" and "7", one
    // per line.
    grid->SetRowSel(2);
    auto& clipboard = ui::testing::testClipboard();
    // Emptied so that the size checks below count just the copies made from here on.
    clipboard.texts.clear();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QTest::keyRelease(grid, Qt::Key_Control);
    ASSERT_EQ(clipboard.texts.size(), 1u);
    EXPECT_EQ(clipboard.texts[0], "1\n7\n");
    // Without Ctrl, C is typed into a cell instead, over its text (and
    // dropped by its mode).
    QTest::keyClick(grid, Qt::Key_C);
    EXPECT_EQ(clipboard.texts.size(), 1u);
    EXPECT_EQ(grid->editor()->text(), QString());
    QTest::keyClick(grid->editor(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

// In a dialog, Escape first closes an open editor (its text dropped); on the
// grid itself one press cancels the dialog.
TEST(EditGridDialogTest, EscapeOnTheGridCancelsTheDialogAtOnce) {
    // A QDialog rather than the fixture's plain QWidget, because Escape rejects a QDialog and
    // leaves a result to check.
    QDialog dialog;
    auto* grid = new CEditGridwithVar(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(grid);
    grid->SetRows(2);
    grid->SetCols(2);
    grid->SetTextMatrix(1, 1, "2.5");
    ASSERT_TRUE(ui::testing::ShowActive(dialog));
    grid->setFocus();
    grid->SetRow(1);
    grid->SetCol(1);
    QTest::keyClicks(grid, QStringLiteral("7"));
    ASSERT_FALSE(grid->editor()->isHidden());
    QTest::keyClick(grid->editor(), Qt::Key_Escape);
    EXPECT_TRUE(grid->editor()->isHidden());
    // The first Escape must be used up by the editor; if it also reached the dialog, the dialog
    // would close here.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(grid->GetTextMatrix(1, 1), "2.5");
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace controls
