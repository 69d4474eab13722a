// Grid filling of result tables and nodes.

#include <algorithm>
#include <string>
#include <vector>

#include "framework/result_table.h"
#include "platform/c_numbers.h"

namespace framework {

namespace {

// Back colours go to the grid's current cell, so the row and column are selected first. The
// selection stays on that cell afterwards.
void SetCellColor(ResultGrid& grid, int row, int col, std::uint32_t color) {
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetCellBackColor(color);
}

void SetCellAlignment(ResultGrid& grid, int row, int col, short alignment) {
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetCellAlignment(alignment);
}

// Length in bytes of the longest text of a column; 0 when all are empty.
std::size_t LongestText(const ResultGrid& grid, int col) {
    // Row 0 counts too, so a long header can decide the width of its column.
    std::size_t longest = 0;
    const int rows = grid.GetRows();
    for (int r = 0; r < rows; ++r) {
        longest = std::max(longest, grid.GetTextMatrix(r, col).size());
    }
    return longest;
}

// Returns a reference, either into texts or to the static string, which outlives the call. Use the
// result before texts changes.
const std::string& TextOrMissing(const std::vector<std::string>& texts, int index) {
    static const std::string missing = kMissingValueText;
    if (index < 0 || static_cast<std::size_t>(index) >= texts.size()) {
        return missing;
    }
    return texts[static_cast<std::size_t>(index)];
}

}  // namespace

void SetGridRowHeights(int height, ResultGrid& grid) {
    for (int r = 0; r < grid.GetRows(); ++r) {
        grid.SetRowHeight(r, height);
    }
}

// lastColumn is exclusive, and the range is clipped to the grid. The width is extraWidth plus 100
// per byte of the longest text: with 30 extra, "xy" gives 30 + 200 = 230.
void AutoSizeGridColumns(int firstColumn, int lastColumn, int extraWidth, short alignment, ResultGrid& grid) {
    for (int k = std::max(firstColumn, 0); k < lastColumn && k < grid.GetCols(); ++k) {
        grid.SetColAlignment(k, alignment);
        std::size_t length = LongestText(grid, k);
        // A column with at most one byte of text counts as ten, so with 30 extra "x" gets 1030 and
        // ends up wider than "xy".
        if (grid.GetRows() == 0 || length <= 1) {
            length = 10;
        }
        // The cap comes before the cast to int and keeps the product at 100000000 or less, which a
        // 32-bit int can hold.
        grid.SetColWidth(k, extraWidth + 100 * static_cast<int>(std::min<std::size_t>(length, 1000000)));
    }
}

void CResultTable::SetupPropertiesGrid(ResultGrid& grid) const {
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetCols(3);
    // One row per table column follows the header row. The third grid column gets only a header
    // colour here and is left for FillCaseValues.
    grid.SetRows(GetColumnCount() + 1);
    grid.SetTextMatrix(0, 0, "Properties");
    SetCellColor(grid, 0, 0, kButtonFaceColor);
    grid.SetTextMatrix(0, 1, "Units");
    SetCellColor(grid, 0, 1, kButtonFaceColor);
    SetCellColor(grid, 0, 2, kButtonFaceColor);
}

// Grid row r shows table column r - 1. The grid must have its size already, because no rows are
// added here.
void CResultTable::FillPropertiesColumns(ResultGrid& grid, const CUnitSystems& units) const {
    const int cols = grid.GetCols();
    for (int r = 1; r < grid.GetRows(); ++r) {
        for (int c = 0; c < 2 && c < cols; ++c) {
            SetCellColor(grid, r, c, kButtonFaceColor);
        }
        // Rows past the last table column get the colour but no texts, and so does a grid with
        // fewer than two columns.
        if (r - 1 >= GetColumnCount() || cols < 2) {
            continue;
        }
        const CResultVariable& variable = *m_columns[static_cast<std::size_t>(r - 1)].variable;
        grid.SetTextMatrix(r, 0, variable.GetLabel());
        grid.SetTextMatrix(r, 1, variable.GetUnitName(units));
    }
}

// Writes one case into columnCount adjacent grid columns, the same values in each. caseIndex
// counts from zero, and an index without a text gives the missing text.
void CResultTable::FillCaseValues(ResultGrid& grid, int firstColumn, int caseIndex, int columnCount,
                                  const CUnitSystems& units) const {
    const int rows = grid.GetRows();
    const int cols = grid.GetCols();
    std::vector<std::string> texts;
    for (int i = 0; i < GetColumnCount(); ++i) {
        m_columns[static_cast<std::size_t>(i)].variable->GetFirstValueTexts(texts, units);
        for (int c = std::max(firstColumn, 0); c < firstColumn + columnCount && c < cols; ++c) {
            if (rows > 0) {
                // The title is written inside the loop over the variables, so a table without
                // columns leaves the header cell as it was.
                grid.SetTextMatrix(0, c, m_title);
            }
            if (i + 1 < rows) {
                grid.SetTextMatrix(i + 1, c, TextOrMissing(texts, caseIndex));
            }
        }
    }
}

void CResultTable::FillComboBox(ResultComboBox& combo) const {
    combo.ResetContent();
    for (const ResultColumn& column : m_columns) {
        // Skipped variables leave no gap, so the position of an entry need not be the index of its
        // column in m_columns.
        if (column.variable->IsPlottable()) {
            combo.AddString(column.variable->GetLabel());
        }
    }
}

void CResultTable::ShowVariableInGrid(ResultGrid& grid, const CResultVariable& variable,
                                      const CUnitSystems& units) {
    std::vector<std::vector<std::string>> texts;
    variable.GetAllValueTexts(texts, units);
    const int valueCount = variable.GetMaxValueCount();
    const int caseCount = variable.GetCaseCount();
    grid.SetRows(caseCount + 1);
    grid.SetCols(valueCount + 1);
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    for (int i = 1; i <= caseCount; ++i) {
        grid.SetTextMatrix(i, 0, "Case " + platform::formatInteger(i));
    }
    for (int j = 1; j <= valueCount; ++j) {
        grid.SetTextMatrix(0, j, platform::formatInteger(j));
    }
    for (int i = 0; i < caseCount; ++i) {
        // texts is indexed by case, so GetAllValueTexts has to deliver at least caseCount lists. A
        // list may be shorter than valueCount: its remaining cells get an empty text, not the
        // missing text.
        const std::vector<std::string>& values = texts[static_cast<std::size_t>(i)];
        for (int j = 0; j < valueCount; ++j) {
            const bool present = static_cast<std::size_t>(j) < values.size();
            grid.SetTextMatrix(i + 1, j + 1, present ? values[static_cast<std::size_t>(j)] : std::string());
        }
    }
}

void CResultTable::SetupCaseGrid(ResultGrid& grid) const {
    grid.SetFixedCols(0);
    grid.SetFixedRows(1);
    const int caseCount = GetCaseCount();
    grid.SetCols(caseCount + 2);
    grid.SetRows(GetColumnCount() + 1);
    grid.SetTextMatrix(0, 1, "Units");
    SetCellAlignment(grid, 0, 1, kAlignCenterCenter);
    for (int i = 1; i <= caseCount; ++i) {
        // IsFailedCase counts from zero and the titles from one: i = 2 asks about case index 1 and
        // titles grid column 3.
        grid.SetTextMatrix(0, i + 1, "Case " + platform::formatInteger(i) + (IsFailedCase(i - 1) ? " (failed)" : ""));
        SetCellAlignment(grid, 0, i + 1, kAlignCenterCenter);
    }
}

// The number of cases shown follows the grid's width, not this table's own case count. A linked
// table can therefore share the grid: cases it lacks get the missing text, and surplus ones are
// left out.
void CResultTable::FillCaseGrid(ResultGrid& grid, int firstRow, const CUnitSystems& units) const {
    const int rows = grid.GetRows();
    const int cols = grid.GetCols();
    if (cols < 2) {
        return;
    }
    std::vector<std::string> texts;
    for (int i = 0; i < GetColumnCount(); ++i) {
        const int r = firstRow + i;
        if (r < 0 || r >= rows) {
            continue;
        }
        const ResultColumn& column = m_columns[static_cast<std::size_t>(i)];
        column.variable->GetValueTexts(0, texts, units);
        grid.SetTextMatrix(r, 0, column.variable->GetLabel());
        grid.SetTextMatrix(r, 1, column.variable->GetUnitName(units));
        SetCellColor(grid, r, 0, kButtonFaceColor);
        SetCellColor(grid, r, 1, kButtonFaceColor);
        for (int c = 2; c < cols; ++c) {
            if (column.valueKind == kTextResult) {
                SetCellAlignment(grid, r, c, kAlignCenterCenter);
            }
            grid.SetTextMatrix(r, c, TextOrMissing(texts, c - 2));
        }
    }
}

void CResultTable::AutoSizeCaseGridColumns(ResultGrid& grid) const {
    for (int k = 0; k < grid.GetCols(); ++k) {
        const std::size_t length = std::min<std::size_t>(LongestText(grid, k), 1000000);
        // An empty column still gets 150, and "Case 1" gives 85 * 6 + 150 = 660.
        grid.SetColWidth(k, 85 * static_cast<int>(length) + 150);
    }
}

void CResultTable::ShowCasesInGrid(ResultGrid& grid, const CUnitSystems& units) const {
    if (m_columns.empty()) {
        return;
    }
    SetupCaseGrid(grid);
    FillCaseGrid(grid, 1, units);
    // A table linked to itself would list its rows twice.
    if (m_linkedTable != nullptr && m_linkedTable != this) {
        const int ownRows = GetColumnCount();
        // The grid must grow before the linked rows are filled, because FillCaseGrid skips rows
        // that do not exist. With 5 own and 3 linked columns it goes from 6 to 10 rows: row 6
        // separates, rows 7 to 9 are linked.
        grid.SetRows(grid.GetRows() + m_linkedTable->GetColumnCount() + 1);
        SetCellColor(grid, ownRows + 1, 0, kButtonFaceColor);
        SetCellColor(grid, ownRows + 1, 1, kButtonFaceColor);
        m_linkedTable->FillCaseGrid(grid, ownRows + 2, units);
    }
    grid.SetColAlignment(0, kAlignLeftCenter);
    // Sizing comes last so that the texts of the linked rows count as well.
    AutoSizeCaseGridColumns(grid);
}

void CResultsNode::SetupGridHeader(ResultGrid& grid) const {
    const int tableCount = GetTableCount();
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetCols(tableCount + 2);
    // The first table sets the number of rows for all tables; FillCaseValues drops what does not
    // fit.
    grid.SetRows((m_tables.empty() ? 0 : m_tables.front()->GetColumnCount()) + 1);
    grid.SetTextMatrix(0, 0, "Properties");
    SetCellColor(grid, 0, 0, kButtonFaceColor);
    grid.SetTextMatrix(0, 1, "Units");
    for (int c = 1; c <= tableCount + 1; ++c) {
        SetCellColor(grid, 0, c, kButtonFaceColor);
    }
}

// Labels and units come from the first table alone, so the other tables must list the same
// properties in the same order for their values to match the rows.
void CResultsNode::FillStatePointGrid(ResultGrid& grid, int caseIndex, const CUnitSystems& units) const {
    SetupGridHeader(grid);
    if (m_tables.empty()) {
        return;
    }
    m_tables.front()->FillPropertiesColumns(grid, units);
    // Table t fills grid column t + 2. The header has a column for every table, but tables from
    // kStatePointCount on stay without values.
    for (int t = 0; t < kStatePointCount && t < GetTableCount(); ++t) {
        m_tables[static_cast<std::size_t>(t)]->FillCaseValues(grid, t + 2, caseIndex, 1, units);
    }
}

}  // namespace framework
