#pragma once

// The grid of the parametric-studies dialog as its logic sees it: the
// accessors of the program's grid control (rows and columns from 0, widths
// in twips, Windows-1252 texts), the editable grid's row bindings and its
// in-place edit. The dialog implements it over its grid control; tests over
// cells in memory.

#include <string>

namespace framework {
class CVariable;
}

namespace studies {

class ParametricGrid {
public:
    virtual ~ParametricGrid() = default;

    // Growing keeps the texts of the cells that stay; a current cell or
    // selection corner beyond the new size moves to the last row or column.
    virtual int GetRows() const = 0;
    virtual void SetRows(int rows) = 0;
    virtual int GetCols() const = 0;
    virtual void SetCols(int cols) = 0;
    virtual void SetFixedRows(int rows) = 0;
    virtual void SetFixedCols(int cols) = 0;

    // Setting Row or Col makes that the current cell and collapses the
    // selection onto it; RowSel and ColSel move the selection's other corner.
    // Values outside the grid are ignored.
    virtual int GetRow() const = 0;
    virtual void SetRow(int row) = 0;
    virtual int GetCol() const = 0;
    virtual void SetCol(int col) = 0;
    virtual int GetRowSel() const = 0;
    virtual void SetRowSel(int row) = 0;
    virtual int GetColSel() const = 0;
    virtual void SetColSel(int col) = 0;

    virtual void SetColWidth(int col, int twips) = 0;
    virtual std::string GetTextMatrix(int row, int col) const = 0;
    virtual void SetTextMatrix(int row, int col, const std::string& text) = 0;

    // Binding i belongs to the first data row + i; kind 0 real, 1 integer,
    // 2 text. The in-place edit takes the number mode of its row's binding.
    virtual void AddRowBinding(framework::CVariable* variable, int kind) = 0;
    virtual void ClearRowBindings() = 0;
    // Gives the grid the focus and opens the in-place edit on the current
    // cell, its text selected.
    virtual void OpenEditOnCurrentCell() = 0;
};

}  // namespace studies
