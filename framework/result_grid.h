#pragma once

// The grid and the combo box that the result tables fill. The result model
// knows them only through these interfaces, so it builds and is tested
// without a display; the desktop program implements them over its table and
// combo widgets.
//
// Rows and columns are numbered from 0, the fixed (header) rows and columns
// included. Widths and heights are in twips (1440 per inch; 15 per pixel at
// 96 dpi). Colours are OLE colours: 0x00BBGGRR, or a system colour with the
// high bit set (0x8000000F is the face colour of buttons).

#include <cstdint>
#include <string>

namespace framework {

// OLE colour of button faces: system colour 15 with the high bit set. Header
// cells of result grids take it.
inline constexpr std::uint32_t kButtonFaceColor = 0x8000000Fu;

// Cell and column alignments of the grid.
inline constexpr short kAlignLeftCenter = 1;    // left, vertically centred
inline constexpr short kAlignCenterCenter = 4;  // centred both ways

class ResultGrid {
public:
    virtual ~ResultGrid() = default;

    // Size. Growing keeps the texts and formats of the cells that stay.
    virtual int GetRows() const = 0;
    virtual void SetRows(int rows) = 0;
    virtual int GetCols() const = 0;
    virtual void SetCols(int cols) = 0;
    // The fixed rows or columns may be all of them (a grid of one header
    // row when a variable has no cases).
    virtual void SetFixedRows(int rows) = 0;
    virtual void SetFixedCols(int cols) = 0;

    // Selects the current cell, to which the two cell formats below apply.
    virtual void SetRow(int row) = 0;
    virtual void SetCol(int col) = 0;
    virtual void SetCellBackColor(std::uint32_t oleColor) = 0;
    virtual void SetCellAlignment(short alignment) = 0;

    virtual void SetColAlignment(int col, short alignment) = 0;
    virtual void SetColWidth(int col, int twips) = 0;
    virtual void SetRowHeight(int row, int twips) = 0;

    // Cell texts are Windows-1252 bytes, as everywhere in the data model.
    virtual std::string GetTextMatrix(int row, int col) const = 0;
    virtual void SetTextMatrix(int row, int col, const std::string& text) = 0;

    // The selected cells as text: cells separated by tabs, rows by line ends;
    // empty when nothing is selected.
    virtual std::string GetClip() const = 0;
};

class ResultComboBox {
public:
    virtual ~ResultComboBox() = default;

    // Empties the list.
    virtual void ResetContent() = 0;
    // Appends an entry; returns its index.
    virtual int AddString(const std::string& text) = 0;
};

}  // namespace framework
