#include "dialogs/compressor/detailed_efficiency_grids.h"

#include <algorithm>

#include "app/ui/arrow_steps.h"

namespace compressor {
namespace {

constexpr int kLabelWidth = 2000;
constexpr int kCoefficientWidth = 1500;

// The texts into one row from column 1, as many as the grid has columns.
void FillRow(GridLayout& grid, int row, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size() && static_cast<int>(i) + 1 < grid.columns; ++i)
        grid.cells.push_back({row, static_cast<int>(i) + 1, texts[i]});
}

}  // namespace

GridLayout PointsGridLayout(int count, const std::string& xLabel, const std::string& yLabel,
                            const std::vector<std::string>& x, const std::vector<std::string>& y) {
    GridLayout grid{.rows = 2, .columns = std::max(count, 0) + 1, .fixedRows = 0, .fixedColumns = 1};
    grid.cells = {{0, 0, xLabel}, {1, 0, yLabel}};
    grid.widths = {{0, kLabelWidth}};
    FillRow(grid, 0, x);
    FillRow(grid, 1, y);
    return grid;
}

GridLayout PolynomialGridLayout(int degree, const std::string& label, const std::vector<std::string>& coefficients) {
    GridLayout grid{.rows = 2, .columns = std::max(degree + 1, 0) + 1, .fixedRows = 1, .fixedColumns = 1};
    grid.cells = {{1, 0, label}};
    grid.widths = {{0, kLabelWidth}};
    for (int column = 1; column < grid.columns; ++column) {
        grid.cells.push_back({0, column, "a" + std::to_string(column - 1)});
        grid.centred.push_back(column);
    }
    FillRow(grid, 1, coefficients);
    return grid;
}

GridLayout MapGridLayout(const std::string& label, const std::vector<std::string>& coefficients) {
    GridLayout grid{.rows = 2, .columns = 11, .fixedRows = 1, .fixedColumns = 1};
    grid.cells = {{1, 0, label}};
    for (int column = 0; column < grid.columns; ++column)
        grid.widths.push_back({column, kCoefficientWidth});
    for (int column = 1; column < grid.columns; ++column) {
        grid.cells.push_back({0, column, "C" + std::to_string(column)});
        grid.centred.push_back(column);
    }
    FillRow(grid, 1, coefficients);
    return grid;
}

int StepCount(int value, int lower, int upper, int delta) {
    return static_cast<int>(ui::StepValue(ui::kCountSteps, value, lower, upper, delta));
}

}  // namespace compressor
