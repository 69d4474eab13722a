/*
 * Turns labels and coefficient texts into plain grid layouts, handing points and polynomials to
 * the shared layouts with this dialog's style and building the map's two-row grid itself.
 */
#include "dialogs/compressor/detailed_efficiency_grids.h"

#include "forms/arrow_steps.h"

namespace compressor {
namespace {

constexpr int kCoefficientWidth = 1500;
constexpr int kMapCoefficients = 10;

}  // namespace

GridLayout PointsGridLayout(int count, const std::string& xLabel, const std::string& yLabel,
                            const std::vector<std::string>& x, const std::vector<std::string>& y) {
    return dialogs::PointsGridLayout(count, xLabel, yLabel, x, y, kDetailedGridStyle);
}

GridLayout PolynomialGridLayout(int degree, const std::string& label, const std::vector<std::string>& coefficients) {
    return dialogs::PolynomialGridLayout(degree, label, coefficients, kDetailedGridStyle);
}

GridLayout MapGridLayout(const std::string& label, const std::vector<std::string>& coefficients) {
    GridLayout grid{.rows = 2, .columns = kMapCoefficients + 1, .fixedRows = 1, .fixedColumns = 1};
    grid.cells = {{1, 0, label}};
    // This loop starts at the label column 0 and the next at 1, so the label column gets a width
    // but no "C" header and no centring.
    for (int column = 0; column < grid.columns; ++column)
        grid.widths.push_back({column, kCoefficientWidth});
    for (int column = 1; column < grid.columns; ++column) {
        grid.cells.push_back({0, column, "C" + std::to_string(column)});
        grid.centred.push_back(column);
    }
    // Coefficient i goes to column i + 1, under its header. Of twelve coefficients the last two
    // are dropped; with three, columns 4 to 10 get no text.
    for (std::size_t i = 0; i < coefficients.size() && static_cast<int>(i) < kMapCoefficients; ++i)
        grid.cells.push_back({1, static_cast<int>(i) + 1, coefficients[i]});
    return grid;
}

int StepCount(int value, int lower, int upper, int delta) {
    return static_cast<int>(forms::StepValue(forms::kCountSteps, value, lower, upper, delta));
}

}  // namespace compressor
