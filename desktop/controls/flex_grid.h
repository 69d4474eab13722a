#pragma once

// The program's grid of cells: result grids, state-point tables, editable
// tables and legend lists. Offers the grid's properties as operations in the
// units the rest of the program uses (rows and columns from 0, sizes and
// positions in twips, OLE colours, Windows-1252 texts), plus copying the
// selection, pasting clipboard text as numbers and formatting numbers with
// the fewest decimals that show them exactly.
//
// Fixed (header) rows and columns are ordinary cells drawn in the button
// colour; Qt's own headers are hidden. The current cell is (Row, Col); the
// selection is the rectangle between it and (RowSel, ColSel). The table's own
// editing is off.
//
// Column widths are set in twips for the program's narrow dialog font; a
// column is drawn wider when one of its texts needs more room in the grid's
// own font, while ColWidth keeps reading the width that was set. A width of 0
// hides the column.
//
// The selection the program sets while it fills and formats cells is not
// painted, and the current cell it sets never scrolls the grid: only the
// user's clicks and keys highlight cells or scroll, so a grid opens at its
// first row and column.
//
// The fixed rows and columns stay in view while the other cells scroll:
// views over the same cells lie on top of the cells' area (the fixed rows
// along the top, the fixed columns along the left, their corner above both)
// and scroll along in one direction only. Clicks pass through them to the
// cell shown at that point (indexAt), and the cell the user moves to is
// kept clear of them.

#include <QTableView>
#include <QTableWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/result_grid.h"

class QKeyEvent;

namespace framework {
class CUnitSystems;
}

namespace controls {

// Alignments of cells and columns (the values the program stores).
inline constexpr short kAlignLeftTop = 0;
inline constexpr short kAlignRightCenter = 7;
inline constexpr short kAlignGeneral = 9;  // numbers right, other texts left, centred vertically

// Virtual-key codes of the key-down event.
inline constexpr int kVkEnter = 13;
inline constexpr int kVkControl = 17;
inline constexpr int kVkEscape = 27;
inline constexpr int kVkDelete = 46;
inline constexpr int kVkF1 = 112;
inline constexpr int kVkF2 = 113;

// Whether the Qt key moves the grid's current cell (arrows, Home, End and
// the page keys).
bool IsGridNavigationKey(int key);

class CMsflexgrid1 : public QTableWidget, public framework::ResultGrid {
    Q_OBJECT
public:
    explicit CMsflexgrid1(QWidget* parent = nullptr);
    ~CMsflexgrid1() override;

    // Text of the current cell.
    std::string GetText() const;
    void SetText(const std::string& text);

    int GetRows() const override;
    void SetRows(int rows) override;
    int GetCols() const override;
    void SetCols(int cols) override;
    int GetFixedRows() const { return m_fixedRows; }
    void SetFixedRows(int rows) override;
    int GetFixedCols() const { return m_fixedCols; }
    void SetFixedCols(int cols) override;

    // Setting Row or Col makes that the current cell and collapses the
    // selection onto it.
    int GetRow() const { return m_row; }
    void SetRow(int row) override;
    int GetCol() const { return m_col; }
    void SetCol(int col) override;
    int GetRowSel() const { return m_rowSel; }
    void SetRowSel(int row);
    int GetColSel() const { return m_colSel; }
    void SetColSel(int col);

    // Position and size of the current cell in twips, relative to the
    // cells' area.
    int GetCellLeft() const;
    int GetCellTop() const;
    int GetCellWidth() const;
    int GetCellHeight() const;

    void SetCellBackColor(std::uint32_t oleColor) override;
    void SetCellForeColor(std::uint32_t oleColor);
    void SetCellAlignment(short alignment) override;
    // The yes/no attribute of the current cell (legend entries set it).
    bool GetCellFlag() const;
    void SetCellFlag(bool on);

    // Alignment of the non-fixed cells of a column.
    void SetColAlignment(int col, short alignment) override;
    // The width asked for; the column is drawn at least as wide as its
    // widest text (columnWidth() in pixels).
    void SetColWidth(int col, int twips) override;
    int GetColWidth(int col) const;
    void SetRowHeight(int row, int twips) override;
    int GetRowHeight(int row) const;

    std::string GetTextMatrix(int row, int col) const override;
    void SetTextMatrix(int row, int col, const std::string& text) override;

    // The selected cells: cells separated by tabs, rows by carriage returns.
    std::string GetClip() const override;
    // Empties every cell's text and format; the size stays.
    void Clear();

    // Clip to the clipboard as plain text.
    void CopyToClipboard();
    // x with the fewest decimals (0 to 9) for which x * 10^k is a whole
    // number in the 32-bit range; ten decimals when there is none.
    static std::string FormatNumber(double x);
    // The keyboard filter a window hosting a read-only grid runs first on
    // its key events: follows the Ctrl key, and Ctrl+C while the grid has
    // the focus copies (true: handled). Escape and everything else are left
    // to the host.
    bool PreTranslateKeys(const QKeyEvent* event);
    // Pastes clipboard text (cells separated by tabs, rows by CR LF, CR or
    // LF) from the selection's far corner on, bounded by the first non-fixed
    // row and column: each value read as pasted (a minus sign U+2212 as "-",
    // "," as the decimal point) and shown with FormatNumber; the line ends
    // and tabs that end the text are no cells. Whole or not at all: a value
    // that is no number whole ("abc", "45 °C", "1E2.5"), one out of range
    // ("1e400"), one its row cannot hold (HoldsPastedNumber), an empty value
    // or a block past the grid's last row or column pastes nothing and shows
    // why in an error box (forms::ReadPastedNumbers). True when pasted.
    bool PasteFromClipboard();
    // The same walk, each value taken as SI and shown in display units with
    // the kind's decimals; a value without a finite one in display units
    // pastes nothing.
    bool PasteFromClipboardInUnits(const framework::CUnitSystems* units, int unitKind);
    // The same walk into coefficient cells: each value shown with 12
    // significant digits (forms/coefficient_cells.h), taken as SI and
    // converted to display units when `units` are given and `unitKind` is
    // not negative, as read otherwise.
    bool PasteCoefficientsFromClipboard(const framework::CUnitSystems* units, int unitKind);

    // The cell shown at a point of the cells' area: a fixed one where the
    // fixed rows and columns lie on top.
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // Screen resolution of the grid, for twips.
    int twipsToPixelsX(int twips) const;
    int twipsToPixelsY(int twips) const;
    int pixelsToTwipsX(int pixels) const;
    int pixelsToTwipsY(int pixels) const;

signals:
    // A character typed on the grid (13 Enter, 27 Escape, 3 Ctrl+C, 22 Ctrl+V).
    void KeyPress(int key);
    void DblClick();
    // A key pressed on the grid, as a virtual-key code, with the shift state
    // (1 Shift, 2 Ctrl, 4 Alt).
    void KeyDown(int key, int shift);
    // The current cell is about to change (Row and Col still name the old one).
    void LeaveCell();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // Whether a number pasted as shown fits the cells of `row`; any
    // number here.
    virtual bool HoldsPastedNumber(int row, double shown) const;

    bool m_ctrlHeld = false;

private:
    QTableWidgetItem* cell(int row, int col) const;
    void fillItems();
    void refreshCell(int row, int col) const;
    void applyCurrent();
    void onCurrentCellChanged(int row, int col);
    void onSelectionChanged();
    int widthAsSet(int col) const;
    int textWidth(int row, int col) const;
    void fitColumn(int col);
    void fitColumns();
    template <typename Convert, typename Holds>
    bool pasteWith(Convert convert, Holds holds);
    bool isFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }
    QTableView* makeFrozenView(const QString& name);
    void syncFrozenSizes();
    void placeFrozen();
    // Pixels the fixed rows take from the top, the fixed columns from the left.
    int frozenHeight() const;
    int frozenWidth() const;

    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 0;
    int m_col = 0;
    int m_rowSel = 0;
    int m_colSel = 0;
    bool m_syncing = false;
    std::vector<short> m_colAlignments;
    std::vector<int> m_colWidths;  // pixels, as set; -1: the default width
    QTableView* m_frozenRows = nullptr;
    QTableView* m_frozenCols = nullptr;
    QTableView* m_frozenCorner = nullptr;
};

}  // namespace controls
