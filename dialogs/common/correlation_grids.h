#pragma once

// The grids of a points-or-polynomial correlation: a points grid (a caption
// column, then one column per point, x above y) and a coefficient grid (a
// caption column and a header row "a0", "a1", ...). The dialogs that show
// one differ in their caption widths, in centring the coefficients and in
// what a grid keeps of its cells when it is laid out again; those are the
// parameters here.

#include <string>
#include <utility>
#include <vector>

namespace forms {
class FormWindow;
}

namespace dialogs {

// A grid's shape and texts: size, fixed rows and columns, the texts of the
// cells (headers and values), the widths (twips) and the centred columns.
struct GridLayout {
    struct Cell {
        int row = 0;
        int column = 0;
        std::string text = {};
        bool operator==(const Cell&) const = default;
    };
    int rows = 0;
    int columns = 0;
    int fixedRows = 0;
    int fixedColumns = 0;
    std::vector<Cell> cells = {};
    std::vector<std::pair<int, int>> widths = {};  // (column, twips)
    std::vector<int> centred = {};
};

// How one dialog draws its correlation grids.
struct CorrelationGridStyle {
    int pointsCaptionTwips = 0;
    int coefficientsCaptionTwips = 0;
    bool centredCoefficients = false;
};

// The points grid of n points: the two rows' captions and a column per
// point, the x texts in row 0 and the y texts in row 1. Texts beyond the
// grid's columns have no cell. A count below zero gives the caption column
// alone: the layout never loses it.
GridLayout PointsGridLayout(int count, const std::string& xLabel, const std::string& yLabel,
                            const std::vector<std::string>& x, const std::vector<std::string>& y,
                            const CorrelationGridStyle& style);
// The coefficient grid of degree d: the header row ("a0", "a1", ...), the
// caption in row 1 and d + 1 coefficient columns. A degree below zero gives
// the caption column alone.
GridLayout PolynomialGridLayout(int degree, const std::string& label, const std::vector<std::string>& coefficients,
                                const CorrelationGridStyle& style);
// A grid set aside: its caption column alone, at its width, with no text of
// its own (the caption cells keep theirs).
GridLayout SetAsideGridLayout(int fixedRows, int captionTwips);

// What laying a grid out again does to the cells it holds.
enum class GridRefill {
    emptied,  // every cell emptied first: only the layout's texts show
    written,  // the layout's texts written over the cells, the others kept
    resized,  // only the column count and the header rows change
};

void ApplyGridLayout(forms::FormWindow& form, int grid, const GridLayout& layout, GridRefill refill);

// The texts of a grid row as the engineer left them, kept by its dialog
// until it closes: `shown`, the texts of the cells the grid shows now, take
// the place of the first of `kept`; those beyond, in cells that a smaller
// count hides, stay for a count that grows again to show.
void KeepShownTexts(std::vector<std::string>& kept, const std::vector<std::string>& shown);

}  // namespace dialogs
