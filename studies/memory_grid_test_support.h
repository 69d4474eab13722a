#pragma once

// The parametric dialog's grid as cells in memory, for the tests of its
// logic: the grid control's rules for sizes, the current cell and the
// selection corner; bindings and opened edits are recorded.

#include <algorithm>
#include <string>
#include <vector>

#include "framework/component.h"
#include "studies/parametric_grid.h"

namespace studies::testing {

class MemoryGrid : public ParametricGrid {
public:
    int GetRows() const override { return m_rows; }
    void SetRows(int rows) override {
        m_rows = std::max(rows, 0);
        m_cells.resize(static_cast<std::size_t>(m_rows));
        for (auto& row : m_cells)
            row.resize(static_cast<std::size_t>(m_cols));
        m_row = std::min(m_row, std::max(m_rows - 1, 0));
        m_rowSel = std::min(m_rowSel, std::max(m_rows - 1, 0));
    }
    int GetCols() const override { return m_cols; }
    void SetCols(int cols) override {
        m_cols = std::max(cols, 0);
        for (auto& row : m_cells)
            row.resize(static_cast<std::size_t>(m_cols));
        m_col = std::min(m_col, std::max(m_cols - 1, 0));
        m_colSel = std::min(m_colSel, std::max(m_cols - 1, 0));
    }
    void SetFixedRows(int rows) override { fixedRows = rows; }
    void SetFixedCols(int cols) override { fixedCols = cols; }

    int GetRow() const override { return m_row; }
    void SetRow(int row) override {
        if (row < 0 || row >= m_rows)
            return;
        m_row = m_rowSel = row;
        m_colSel = m_col;
    }
    int GetCol() const override { return m_col; }
    void SetCol(int col) override {
        if (col < 0 || col >= m_cols)
            return;
        m_col = m_colSel = col;
        m_rowSel = m_row;
    }
    int GetRowSel() const override { return m_rowSel; }
    void SetRowSel(int row) override {
        if (row >= 0 && row < m_rows)
            m_rowSel = row;
    }
    int GetColSel() const override { return m_colSel; }
    void SetColSel(int col) override {
        if (col >= 0 && col < m_cols)
            m_colSel = col;
    }

    void SetColWidth(int col, int twips) override {
        if (col >= static_cast<int>(colWidths.size()))
            colWidths.resize(static_cast<std::size_t>(col) + 1, 0);
        colWidths[static_cast<std::size_t>(col)] = twips;
    }
    std::string GetTextMatrix(int row, int col) const override {
        return inside(row, col) ? m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]
                                : std::string();
    }
    void SetTextMatrix(int row, int col, const std::string& text) override {
        if (inside(row, col))
            m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
    }

    void AddRowBinding(framework::CVariable* variable, int kind) override { bindings.push_back({variable, kind}); }
    void ClearRowBindings() override { bindings.clear(); }
    void OpenEditOnCurrentCell() override { openedEdits.push_back({m_row, m_col}); }

    // The user's click on a cell: it becomes the current cell.
    void Click(int row, int col) {
        SetRow(row);
        SetCol(col);
    }
    std::vector<std::string> Row(int row) const {
        return inside(row, 0) ? m_cells[static_cast<std::size_t>(row)] : std::vector<std::string>();
    }

    int fixedRows = 0;
    int fixedCols = 0;
    std::vector<int> colWidths;
    std::vector<framework::VariableEntry> bindings;
    struct Cell {
        int row;
        int col;
        bool operator==(const Cell&) const = default;
    };
    std::vector<Cell> openedEdits;

private:
    bool inside(int row, int col) const { return row >= 0 && row < m_rows && col >= 0 && col < m_cols; }

    int m_rows = 2;
    int m_cols = 2;
    int m_row = 1;
    int m_col = 1;
    int m_rowSel = 1;
    int m_colSel = 1;
    std::vector<std::vector<std::string>> m_cells{2, std::vector<std::string>(2)};
};

}  // namespace studies::testing
