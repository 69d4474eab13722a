#pragma once

// The row plot of a results grid: a double click on the label of one row
// plots that row's variable over the cases. Rows 1 to m show the table's m
// variables, row m + 1 is the empty separator and the rows after it show the
// linked table's (the varied inputs of a parametric run).

#include <string>

#include "results/plot_request.h"

namespace framework {
class CResultTable;
class CResultVariable;
class CUnitSystems;
}  // namespace framework

namespace results {

// The grid's current cell (row, col) and the far corner of its selection.
struct GridSelection {
    int row = 0;
    int col = 0;
    int rowSel = 0;
    int colSel = 0;
};

// The variable whose label was double-clicked: only a single cell of the
// label column counts, and only when that cell holds a label (not the
// header row, not the separator). Null otherwise.
const framework::CResultVariable* RowPlotVariable(const framework::CResultTable& table,
                                                  const GridSelection& selection, const std::string& labelText);

struct RowPlot {
    // The variable cannot be plotted: message 1105 and nothing else. A
    // variable of texts counts as one, whatever its flag says.
    bool refused = true;
    PlotRequest request;
};

// Case numbers 1, 2, ... against the first value of each case in display
// units; axis titles from the label and the current unit's name. A case
// without a value, and a case that `grid` (the table the row is shown
// with, when given) marks as failed, has no point.
RowPlot BuildRowPlot(const framework::CResultVariable& variable, const framework::CUnitSystems& units,
                     const framework::CResultTable* grid = nullptr);

}  // namespace results
