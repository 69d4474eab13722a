/*
 * Builds descriptions of the correlation grids as plain data, then applies them to a form. The
 * layout functions touch no window: they only list the shape, cell texts, column widths and
 * centred columns. ApplyGridLayout alone writes to the form, and its refill argument decides how
 * much of the grid is rewritten.
 */
#include "dialogs/common/correlation_grids.h"

#include <algorithm>

#include "forms/form_window.h"

namespace dialogs {
namespace {

// The texts into one row from column 1, as many as the grid has columns.
void FillRow(GridLayout& grid, int row, const std::vector<std::string>& texts) {
    // Column 0 holds the caption, so a grid of 4 columns takes three texts and drops the rest.
    for (std::size_t i = 0; i < texts.size() && static_cast<int>(i) + 1 < grid.columns; ++i)
        grid.cells.push_back({row, static_cast<int>(i) + 1, texts[i]});
}

}  // namespace

GridLayout PointsGridLayout(int count, const std::string& xLabel, const std::string& yLabel,
                            const std::vector<std::string>& x, const std::vector<std::string>& y,
                            const CorrelationGridStyle& style) {
    // A negative count is taken as 0, which leaves the caption column alone.
    GridLayout grid{.rows = 2, .columns = std::max(count, 0) + 1, .fixedRows = 0, .fixedColumns = 1};
    grid.cells = {{0, 0, xLabel}, {1, 0, yLabel}};
    grid.widths = {{0, style.pointsCaptionTwips}};
    FillRow(grid, 0, x);
    FillRow(grid, 1, y);
    return grid;
}

GridLayout PolynomialGridLayout(int degree, const std::string& label, const std::vector<std::string>& coefficients,
                                const CorrelationGridStyle& style) {
    // Degree 2 has three coefficients, a0 to a2, and so 4 columns with the caption. Degree -1
    // leaves only the caption.
    GridLayout grid{.rows = 2, .columns = std::max(degree + 1, 0) + 1, .fixedRows = 1, .fixedColumns = 1};
    grid.cells = {{1, 0, label}};
    grid.widths = {{0, style.coefficientsCaptionTwips}};
    for (int column = 1; column < grid.columns; ++column) {
        grid.cells.push_back({0, column, "a" + std::to_string(column - 1)});
        if (style.centredCoefficients)
            grid.centred.push_back(column);
    }
    FillRow(grid, 1, coefficients);
    return grid;
}

GridLayout SetAsideGridLayout(int fixedRows, int captionTwips) {
    return {.rows = 2, .columns = 1, .fixedRows = fixedRows, .fixedColumns = 1, .widths = {{0, captionTwips}}};
}

void ApplyGridLayout(forms::FormWindow& form, int grid, const GridLayout& layout, GridRefill refill) {
    // Changes only the column count and rewrites the texts of the fixed rows; the other cells,
    // widths and alignment are not touched.
    if (refill == GridRefill::resized) {
        forms::GridShape shape = form.GridShapeOf(grid);
        shape.cols = layout.columns;
        form.SetGridShape(grid, shape);
        for (const GridLayout::Cell& cell : layout.cells)
            if (cell.row < layout.fixedRows)
                form.SetGridText(grid, cell.row, cell.column, cell.text);
        return;
    }
    const forms::GridShape shape{layout.rows, layout.columns, layout.fixedRows, layout.fixedColumns};
    // Goes down to no columns before the new shape is set; other refills go straight to it.
    if (refill == GridRefill::emptied)
        form.SetGridShape(grid, {layout.rows, 0, layout.fixedRows, layout.fixedColumns});
    form.SetGridShape(grid, shape);
    for (const GridLayout::Cell& cell : layout.cells)
        form.SetGridText(grid, cell.row, cell.column, cell.text);
    for (const auto& [column, twips] : layout.widths)
        form.SetGridColWidth(grid, column, twips);
    for (const int column : layout.centred)
        form.SetGridColAlignment(grid, column, forms::GridAlign::Center);
}

void KeepShownTexts(std::vector<std::string>& kept, const std::vector<std::string>& shown) {
    // Grows but never shrinks: with five kept and three shown, the first three are overwritten and
    // the last two stay.
    if (kept.size() < shown.size())
        kept.resize(shown.size());
    std::copy(shown.begin(), shown.end(), kept.begin());
}

}  // namespace dialogs
