#include "results/row_plot.h"

#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/unit_systems.h"

namespace results {

const framework::CResultVariable* RowPlotVariable(const framework::CResultTable& table,
                                                  const GridSelection& selection, const std::string& labelText) {
    if (selection.col != 0 || selection.colSel != 0 || selection.row != selection.rowSel)
        return nullptr;
    if (labelText.empty())
        return nullptr;
    const int r = selection.row;
    const int m = table.GetColumnCount();
    if (r < 1)
        return nullptr;
    if (r <= m)
        return table.GetColumns()[static_cast<std::size_t>(r - 1)].variable.get();
    const framework::CResultTable* linked = table.GetLinkedTable();
    const int index = r - m - 2;
    if (linked == nullptr || index < 0 || index >= linked->GetColumnCount())
        return nullptr;
    return linked->GetColumns()[static_cast<std::size_t>(index)].variable.get();
}

RowPlot BuildRowPlot(const framework::CResultVariable& variable, const framework::CUnitSystems& units,
                     const framework::CResultTable* grid) {
    RowPlot plot;
    if (!variable.IsPlottable())
        return plot;
    const auto* real = dynamic_cast<const framework::CRealResultVariable*>(&variable);
    const auto* whole = dynamic_cast<const framework::CIntegerResultVariable*>(&variable);
    if (real == nullptr && whole == nullptr)
        return plot;

    plot.refused = false;
    PlotRequest& request = plot.request;
    const int cases = variable.GetCaseCount();
    for (int i = 0; i < cases; ++i) {
        if (variable.GetValueCount(i) == 0 || (grid != nullptr && grid->IsFailedCase(i)))
            continue;
        const double si = real != nullptr ? real->GetValue(i, 0) : static_cast<double>(whole->GetValue(i, 0));
        request.x.push_back(i + 1);
        request.y.push_back(units.ToDisplay(si, variable.GetUnitKind()));
    }
    request.xMode = 2;
    request.xLabel = "Case      ";
    request.title = variable.GetLabel();
    request.yLabel = variable.GetLabel();
    const std::string unit = variable.GetUnitName(units);
    if (!unit.empty())
        request.yLabel += " (" + unit + ")";
    return plot;
}

}  // namespace results
