#pragma once

// The three grids of the detailed-efficiency pages as their layout gives
// them, and the stepping of their two counts: plain values that the pages
// lay out on their grids.

#include <string>
#include <vector>

namespace compressor {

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

// The points grid of n points: a header column (the two rows' labels, 2000
// twips) and a column per point, the x texts in row 0 and the y texts in row
// 1. Texts beyond the grid's columns have no cell. A count below zero gives
// the header column alone: the layout never loses it.
GridLayout PointsGridLayout(int count, const std::string& xLabel, const std::string& yLabel,
                            const std::vector<std::string>& x, const std::vector<std::string>& y);
// The polynomial grid of degree d: a header row ("a0", "a1", ...) and
// column (the label in row 1, 2000 twips), d + 1 coefficient columns,
// centred. A degree below zero gives the header column alone.
GridLayout PolynomialGridLayout(int degree, const std::string& label, const std::vector<std::string>& coefficients);
// The map grid: a header row ("C1" to "C10") and column (the label in row
// 1), ten coefficient columns, centred, every column 1500 twips.
GridLayout MapGridLayout(const std::string& label, const std::vector<std::string>& coefficients);

// The arrows beside a count: the value clamped into [lower, upper], then the
// up arrow (delta -1) adds one below the upper limit and the down arrow
// (delta +1) takes one off above the lower limit.
int StepCount(int value, int lower, int upper, int delta);

}  // namespace compressor
