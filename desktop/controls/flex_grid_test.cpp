/*
 * Drives CMsflexgrid1 the way the program and a user do, and checks what it stores, paints and
 * copies. Program-side calls fill cells, move the current cell and set sizes, while simulated
 * clicks, keys and scroll bars stand in for the user; several tests rest on the difference between
 * the two. Pastes read the application clipboard, which is shared by the whole process, so the
 * paste tests set its text just before pasting. Copies are checked in the list of texts that the
 * test clipboard records, which is cleared before each copying step. Grid coordinates count the
 * fixed row and column, so with the default of one each the first data cell is (1, 1).
 */
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "desktop/controls/flex_grid.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "framework/unit_systems_fixture.h"

namespace controls {
namespace {

// Every cell of the grid, rows separated by "/", cells by "|".
std::string cells(const CMsflexgrid1& grid) {
    // Fixed cells are included, so a stray write into a header shows too: a 3 by 3 grid with "h"
    // in its fixed cells and "x" elsewhere reads h|h|h/h|x|x/h|x|x.
    std::string out;
    for (int row = 0; row < grid.GetRows(); ++row) {
        if (row > 0)
            out += "/";
        for (int col = 0; col < grid.GetCols(); ++col)
            out += (col > 0 ? "|" : "") + grid.GetTextMatrix(row, col);
    }
    return out;
}

// For 1.0 / 8.0 the first whole product is 0.125 * 10^3 = 125, hence three decimals. 3e9 is whole
// without any decimals but lies above 2147483647, so it takes the other path and must still print
// every digit. The last rows fix the exponent's form: a capital E and no plus sign.
TEST(FlexGridTest, FormatNumberUsesTheFewestExactDecimals) {
    const std::pair<double, const char*> rows[] = {
        {3.0, "3"},
        {2.5, "2.5"},
        {-2.5, "-2.5"},
        {1.0 / 8.0, "0.125"},
        // Beyond nine decimals or the 32-bit range: 12 significant digits.
        {1.0 / 3.0, "0.333333333333"},
        {3e9, "3000000000"},
        {1.5e-12, "1.5E-12"},
        {-2.5e20, "-2.5E20"},
        {0.3, "0.3"},
    };
    for (const auto& [x, expected] : rows) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(CMsflexgrid1::FormatNumber(x), expected);
    }
}

// Each row pastes into a fresh 3 by 3 grid, and the whole grid is compared afterwards, so a
// refused paste that had already written some of its cells would fail.
TEST(FlexGridTest, PasteWalksFromTheSelectionWithinTheGrid) {
    struct Row {
        const char* name;
        int row, col;           // current cell before the paste
        const char* clipboard;  // UTF-8
        const char* expected;
        // Left out for pastes that must succeed. When set, the paste has to return false and show
        // exactly one box with this text.
        const char* refusal = nullptr;  // the error box, Windows-1252
    };
    // The last index is 2 both ways. Pasting three columns at (1, 1) would need column 3, and
    // "7\t8" at (2, 2) fits its 7 but not its 8, so neither is written. A tab counts as an empty
    // cell only when a value follows later: "1\t\r\n3\t4" is refused, while the closing "\t\r\n\t"
    // of another row is dropped and leaves (2, 2) at "x".
    const Row rows[] = {
        {"fit, CR LF", 1, 1, "1\t2\r\n3\t4\r\n", "h|h|h/h|1|2/h|3|4"},
        {"lone LF ends rows", 1, 1, "1\t2\n3\t4\n", "h|h|h/h|1|2/h|3|4"},
        {"lone CR ends rows", 1, 1, "1\t2\r3\t4", "h|h|h/h|1|2/h|3|4"},
        {"wider and taller than the grid: refused whole", 1, 1, "1\t2\t9\r\n3\t4\t9\r\n5\t6\r\n",
         "h|h|h/h|x|x/h|x|x", "The pasted numbers run past the last row or column: nothing was pasted."},
        {"nothing follows a final CR LF", 1, 1, "5\r\n", "h|h|h/h|5|x/h|x|x"},
        {"nothing follows a final LF", 1, 2, "5\n", "h|h|h/h|x|5/h|x|x"},
        {"a trailing tab is no cell", 1, 1, "1\t", "h|h|h/h|1|x/h|x|x"},
        {"tabs and line ends that end the text", 1, 1, "1\t2\r\n3\t\r\n\t", "h|h|h/h|1|2/h|3|x"},
        {"a fixed current cell starts at the first data cell", 0, 0, "5", "h|h|h/h|5|x/h|x|x"},
        {"from a later cell: past the grid", 2, 2, "7\t8\r\n9", "h|h|h/h|x|x/h|x|x",
         "The pasted numbers run past the last row or column: nothing was pasted."},
        {"numbers are reformatted", 1, 1, " 0.1250\t1e3\r\n2,5\t", "h|h|h/h|0.125|1000/h|2.5|x"},
        {"an empty piece writes no 0", 1, 1, "1\t\r\n3\t4", "h|h|h/h|x|x/h|x|x",
         "The pasted text has an empty cell, which is no number: nothing was pasted."},
        {"a blank piece is empty too", 1, 1, " \t2", "h|h|h/h|x|x/h|x|x",
         "The pasted text has an empty cell, which is no number: nothing was pasted."},
        // Read from the text as pasted: U+2212 is a minus, and a character
        // the cells' code page lacks is not dropped to leave a number.
        {"a minus sign", 1, 1, "\u22125\t1.5E\u22123", "h|h|h/h|-5|0.0015/h|x|x"},
        {"full-width digits", 1, 1, "\uFF10\uFF17\t\uFF0D\uFF11\uFF0E\uFF15", "h|h|h/h|7|-1.5/h|x|x"},
        // The refused piece is quoted as pasted, none of its characters
        // dropped or replaced.
        {"a thin space", 1, 1, "5\u2009000", "h|h|h/h|x|x/h|x|x", "\"5\u2009000\" is not a number this box takes."},
        {"a degree sign", 1, 1, "5\t45\u00B0", "h|h|h/h|x|x/h|x|x", "\"45\u00B0\" is not a number this box takes."},
        {"Arabic-Indic digits", 1, 1, "5\t\u0663\u066B\u0665", "h|h|h/h|x|x/h|x|x",
         "\"\u0663\u066B\u0665\" is not a number this box takes."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CMsflexgrid1 grid;
        grid.SetRows(3);
        grid.SetCols(3);
        // Distinct marks for fixed and data cells make any cell the paste touched, or wrongly
        // emptied, visible in the compared string.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                grid.SetTextMatrix(r, c, r == 0 || c == 0 ? "h" : "x");
        // Setting Row and Col also collapses the selection, so its far corner, where the paste
        // starts, is this same cell.
        grid.SetRow(row.row);
        grid.SetCol(row.col);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(row.clipboard));
        // Must exist before the paste so that a refusal's box is recorded in it; one per row keeps
        // the count to that row's boxes.
        ui::testing::ScriptedPresenter presenter;
        EXPECT_EQ(grid.PasteFromClipboard(), row.refusal == nullptr);
        EXPECT_EQ(cells(grid), row.expected);
        // An ASSERT, because boxes[0] is read next and must not be indexed when no box came up.
        ASSERT_EQ(presenter.boxes.size(), row.refusal == nullptr ? 0u : 1u);
        if (row.refusal != nullptr) {
            EXPECT_EQ(presenter.boxes[0].text, row.refusal);
            // The box quotes the refused piece, which can hold characters Windows-1252 lacks, such
            // as U+2009, so its text has to be marked as UTF-8.
            EXPECT_TRUE(presenter.boxes[0].utf8);
        }
        // A paste never grows the grid, not even for a block that is too large.
        EXPECT_EQ(grid.GetRows(), 3);
        EXPECT_EQ(grid.GetCols(), 3);
    }
}

// 300 K less 273.15 is 26.85. The second value comes out as "0.00" and not "0", which shows that
// the kind's fixed decimals are used here and not FormatNumber. No current cell is set, so the
// paste starts at the first data cell.
TEST(FlexGridTest, PasteInUnitsShowsSiValuesInDisplayUnits) {
    const framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    CMsflexgrid1 grid;
    grid.SetRows(2);
    grid.SetCols(3);
    QGuiApplication::clipboard()->setText(QStringLiteral("300\t273.15"));
    grid.PasteFromClipboardInUnits(&units, framework::testing::kTemperature);
    EXPECT_EQ(grid.GetTextMatrix(1, 1), "26.85");  // K to °C with two decimals
    EXPECT_EQ(grid.GetTextMatrix(1, 2), "0.00");
}

TEST(FlexGridTest, ClipAndCtrlCCopyTheSelection) {
    CMsflexgrid1 grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetTextMatrix(1, 1, "a");
    grid.SetTextMatrix(1, 2, "b");
    grid.SetTextMatrix(2, 1, "c");
    // The literal is split because C is a hex digit: "\xB0C" would be read as one escape. Byte B0
    // is the degree sign in Windows-1252.
    grid.SetTextMatrix(2, 2,
                       "\xB0"
                       "C");
    // Row and Col come first, since setting either collapses the selection and would undo RowSel
    // and ColSel. The selection runs backwards from (2, 2) to (1, 1), yet the clip must still read
    // from the top left.
    grid.SetRow(2);
    grid.SetCol(2);
    grid.SetRowSel(1);
    grid.SetColSel(1);
    EXPECT_EQ(grid.GetClip(),
              "a\tb\rc\t\xB0"
              "C");
    // On the clipboard every row ends with a line feed, as spreadsheets
    // take pasted rows.
    ui::testing::testClipboard().texts.clear();
    grid.CopyToClipboard();
    EXPECT_EQ(ui::testing::testClipboard().texts, std::vector<std::string>{"a\tb\nc\t\xB0"
                                                                           "C\n"});
    grid.SetRow(1);  // collapses the selection onto the new current cell (1, 2)
    EXPECT_EQ(grid.GetClip(), "b");

    // Ctrl+C copies only while the grid has the focus, which it can get only in a shown, active
    // window.
    ASSERT_TRUE(ui::testing::ShowActive(grid));
    grid.setFocus();
    auto& clipboard = ui::testing::testClipboard();
    clipboard.texts.clear();
    const QKeyEvent cAlone(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    EXPECT_FALSE(grid.PreTranslateKeys(&cAlone));
    const QKeyEvent ctrlDown(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_FALSE(grid.PreTranslateKeys(&ctrlDown));
    // This same event is sent twice. It copies while the filter has seen Ctrl go down and is
    // ignored after the release, although it still carries the Ctrl modifier: the tracked key
    // decides, not the event's modifiers.
    const QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(grid.PreTranslateKeys(&ctrlC));
    const QKeyEvent ctrlUp(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(grid.PreTranslateKeys(&ctrlUp));
    EXPECT_FALSE(grid.PreTranslateKeys(&ctrlC));  // Ctrl is up again
    // One text in all: of the two Ctrl+C events only the handled one copied.
    ASSERT_EQ(clipboard.texts.size(), 1u);
    EXPECT_EQ(clipboard.texts[0], "b\n");
    const QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(grid.PreTranslateKeys(&escape));
    EXPECT_TRUE(grid.isVisible());
}

TEST(FlexGridTest, FillingPaintsNoSelectionUntilTheUserPicksACell) {
    CMsflexgrid1 grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.show();
    for (int row = 1; row < 3; ++row)
        for (int col = 1; col < 3; ++col) {
            grid.SetRow(row);
            grid.SetCol(col);
            grid.SetText("v");
            grid.SetCellBackColor(0x00FFFFFFu);
        }
    // Stretches the selection from (2, 2) up to (1, 2). It counts for GetClip, which gives both
    // cells, but must not be painted.
    grid.SetRowSel(1);
    EXPECT_FALSE(grid.selectionModel()->hasSelection());
    EXPECT_EQ(grid.currentRow(), 2);  // the keys go on from the program's cell
    EXPECT_EQ(grid.GetClip(), "v\rv");

    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the grid
    // itself.
    const QPoint cell = grid.visualRect(grid.model()->index(1, 1)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
    EXPECT_TRUE(grid.item(1, 1)->isSelected());
    EXPECT_EQ(grid.GetRow(), 1);
    EXPECT_EQ(grid.GetCol(), 1);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_TRUE(grid.item(1, 2)->isSelected());
    EXPECT_EQ(grid.GetCol(), 2);
}

// A grid filled cell by cell, as the result grids are, opens at its first
// row and column; scrolled, its fixed row and column stay in view over the
// cells, a click there reaches the fixed cell shown, and a cell the user
// moves to comes out from under them.
TEST(FlexGridTest, AFilledGridOpensAtItsStartAndKeepsItsFixedCellsInView) {
    constexpr std::uint32_t kRed = 0x000000FFu;
    CMsflexgrid1 grid;
    grid.SetRows(60);
    grid.SetCols(25);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    // Every cell becomes the current one in turn, ending at (59, 24), far outside the small
    // window. If setting the current cell scrolled the grid, the scroll bars would not stand at 0
    // below.
    for (int row = 0; row < 60; ++row)
        for (int col = 0; col < 25; ++col) {
            grid.SetRow(row);
            grid.SetCol(col);
            grid.SetText(row == 0 ? "Case " + std::to_string(col) : "12.50");
            if (row == 0)
                grid.SetCellBackColor(kRed);
        }
    grid.resize(320, 220);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid.rowAt(0), 0);
    EXPECT_EQ(grid.columnAt(0), 0);

    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    QApplication::processEvents();
    // rowAt asks the scrolled table beneath the fixed row. Without this check the header tests
    // below would also pass on a grid that had not moved.
    ASSERT_GT(grid.rowAt(0), 10) << "scrolled";
    const int headerHeight = grid.rowHeight(0);
    const int labelWidth = grid.columnWidth(0);
    // The picture covers the whole grid, while cell positions count from the viewport, so this
    // offset has to be added to them.
    const QPoint area = grid.viewport()->pos();
    // In the middle of a header cell: the fixed row's colour, not a value's.
    const int col = grid.columnAt(grid.viewport()->width() / 2);
    const int x = grid.columnViewportPosition(col) + grid.columnWidth(col) / 2;
    const QImage shot = grid.grab().toImage();
    // Red within the first row's height and not red half a row below it: the fixed row covers its
    // own height and no more.
    EXPECT_EQ(shot.pixelColor(area + QPoint(x, headerHeight / 2)), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(area + QPoint(x, headerHeight + grid.rowHeight(1) / 2)), QColor(Qt::red));
    EXPECT_EQ(grid.indexAt(QPoint(x, headerHeight / 2)), grid.model()->index(0, col));
    // Only the column is checked, as the row shown beside the label depends on how far the grid
    // scrolled.
    EXPECT_EQ(grid.indexAt(QPoint(labelWidth / 2, headerHeight + 3)).column(), 0);
    EXPECT_EQ(grid.indexAt(QPoint(labelWidth / 2, headerHeight / 2)), grid.model()->index(0, 0));

    // Where the keys take the view when they move to the first value.
    grid.scrollTo(grid.model()->index(1, 1));
    // Scrolling just far enough for the viewport would put row 1 at position 0, hidden by the
    // fixed row, so it has to stop at least one header height lower.
    EXPECT_GE(grid.rowViewportPosition(1), headerHeight) << "not under the fixed row";
    EXPECT_GE(grid.columnViewportPosition(1), labelWidth) << "not under the fixed column";
}

TEST(FlexGridTest, ColumnsAreDrawnAtLeastAsWideAsTheirTexts) {
    CMsflexgrid1 grid;
    grid.SetRows(3);
    grid.SetCols(3);
    const int narrow = 300;  // twips: far less than the text needs in any font
    grid.SetColWidth(1, narrow);
    grid.SetTextMatrix(1, 1, "Evaporation Temperature");
    // Asks the delegate that draws the cell how much room its text takes, as a measure independent
    // of the grid's own fitting.
    const auto needed = [&](int row, int col) {
        QStyleOptionViewItem option;
        option.initFrom(&grid);
        option.font = grid.font();
        return grid.itemDelegate()->sizeHint(option, grid.model()->index(row, col)).width();
    };
    EXPECT_GE(grid.columnWidth(1), needed(1, 1));
    // The width is kept in pixels, so the expected value makes the same round trip: at 96 dpi, 300
    // twips are 20 pixels, which read back as 300.
    EXPECT_EQ(grid.GetColWidth(1), grid.pixelsToTwipsX(grid.twipsToPixelsX(narrow)));
    grid.SetColWidth(1, narrow);  // set after the text: still wide enough
    EXPECT_GE(grid.columnWidth(1), needed(1, 1));

    QFont wider = grid.font();
    wider.setPointSize(wider.pointSize() + 6);
    // No width or text is set after this, so the font change alone has to widen the column.
    grid.setFont(wider);
    EXPECT_GE(grid.columnWidth(1), needed(1, 1));

    grid.SetColWidth(2, 0);  // a hidden column stays hidden
    grid.SetTextMatrix(1, 2, "x");
    EXPECT_EQ(grid.columnWidth(2), 0);
    grid.Clear();  // without its text the column is as wide as it was set
    EXPECT_EQ(grid.columnWidth(1), grid.twipsToPixelsX(narrow));
}

TEST(FlexGridTest, SizesInTwipsColoursAndFixedCells) {
    CMsflexgrid1 grid;
    grid.SetRows(3);
    grid.SetCols(4);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    // A twip is 1/1440 inch, so 1440 twips must give exactly the screen's dots per inch in pixels.
    grid.SetColWidth(0, 1440);  // one inch
    grid.SetColWidth(1, 720);
    grid.SetRowHeight(0, 1440);
    EXPECT_EQ(grid.columnWidth(0), grid.logicalDpiX());
    EXPECT_EQ(grid.rowHeight(0), grid.logicalDpiY());
    grid.SetRow(1);
    grid.SetCol(2);
    // Columns 0 and 1 lie to the left, 1440 + 720 twips: at 96 dpi that is 96 + 48 = 144 pixels,
    // or 2160 twips.
    EXPECT_EQ(grid.GetCellLeft(), grid.pixelsToTwipsX(grid.logicalDpiX() + grid.logicalDpiX() / 2));
    EXPECT_EQ(grid.GetCellTop(), grid.pixelsToTwipsY(grid.logicalDpiY()));
    EXPECT_EQ(grid.GetCellWidth(), grid.pixelsToTwipsX(grid.columnWidth(2)));

    // (0, 2) is fixed by its row and (2, 0) by its column. (1, 2) is neither and has no brush of
    // its own until a colour is set.
    EXPECT_EQ(grid.item(0, 2)->background().color(), grid.palette().color(QPalette::Button));
    EXPECT_EQ(grid.item(2, 0)->background().color(), grid.palette().color(QPalette::Button));
    EXPECT_EQ(grid.item(1, 2)->background().style(), Qt::NoBrush);
    grid.SetCellBackColor(0x0000FFu);  // OLE colours are 0x00BBGGRR
    EXPECT_EQ(grid.item(1, 2)->background().color(), QColor(255, 0, 0));
    grid.SetCellForeColor(0x00FF0000u);
    EXPECT_EQ(grid.item(1, 2)->foreground().color(), QColor(0, 0, 255));
    grid.SetCellFlag(true);
    EXPECT_TRUE(grid.GetCellFlag());

    // Byte B2 is the superscript two in Windows-1252. The item holds it as Unicode, and
    // GetTextMatrix must give the same byte back.
    grid.SetText("M\xB2");
    EXPECT_EQ(grid.item(1, 2)->text(), QString::fromUtf8("M²"));
    grid.SetRows(5);  // growing keeps texts and formats
    EXPECT_EQ(grid.GetTextMatrix(1, 2), "M\xB2");
    EXPECT_EQ(grid.item(1, 2)->background().color(), QColor(255, 0, 0));
    // A row added later gets the button colour in its fixed column as well.
    EXPECT_EQ(grid.item(4, 0)->background().color(), grid.palette().color(QPalette::Button));
    grid.Clear();
    EXPECT_EQ(grid.GetTextMatrix(1, 2), "");
    EXPECT_FALSE(grid.GetCellFlag());
    EXPECT_EQ(grid.GetRows(), 5);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
}

}  // namespace
}  // namespace controls
