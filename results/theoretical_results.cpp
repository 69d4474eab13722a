/*
 * Reads a text table of variables by cases, lays it out on a grid and turns one grid row into the
 * points of a plot. Open hands the file's bytes to Parse, which replaces the table; FillGrid then
 * writes the table, with the linked rows under it, cell by cell and ends with SizeColumns.
 * BuildTheoreticalRowPlot needs a grid filled before from the same results: it takes the title,
 * the unit and the number of cases from the grid, but the numbers from the variables.
 */
#include "results/theoretical_results.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <optional>
#include <sstream>
#include <utility>

#include "framework/unit_systems.h"
#include "platform/c_numbers.h"
#include "platform/user_file.h"

namespace results {

namespace {

using framework::kButtonFaceColor;

// The text goes to the cell named by row and col, but colour and alignment go to the grid's
// current cell, so SetRow and SetCol must come before them. The current cell is left on the last
// cell written.
void setCell(framework::ResultGrid& grid, int row, int col, const std::string& text, std::uint32_t colour,
             short alignment) {
    grid.SetTextMatrix(row, col, text);
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetCellBackColor(colour);
    grid.SetCellAlignment(alignment);
}

}  // namespace

CTheoreticalResults::CTheoreticalResults(const std::vector<Entry>* linkedInputs) : m_linked(linkedInputs) {}

// A file that cannot be read returns before Parse, so the table of an earlier read stays, whereas
// a file that Parse refuses empties it.
int CTheoreticalResults::Open(const std::string& path) {
    const platform::UserFile file = platform::readUserFile(path, platform::kLargestUserDataFile);
    if (!file.wasRead())
        return -2;
    std::istringstream text(file.bytes);
    return Parse(text);
}

int CTheoreticalResults::Parse(std::istream& file) {
    m_variables.clear();
    m_caseCount = 0;
    std::optional<framework::TheoreticalResultsFile> read = framework::ReadTheoreticalResults(file);
    if (!read)
        return -1;
    m_variables = std::move(read->variables);
    m_caseCount = read->caseCount;
    return 0;
}

// The variable stays the table's own; don't keep the pointer across a Parse, which clears the
// table.
const framework::CResultVariable* CTheoreticalResults::GetVariable(int index) const {
    if (index < 0 || index >= GetVariableCount())
        return nullptr;
    return m_variables[static_cast<std::size_t>(index)].variable.get();
}

void CTheoreticalResults::FillGrid(int layout, framework::ResultGrid& grid,
                                   const framework::CUnitSystems& units) const {
    // Kept even for a layout that draws nothing, so GetLayout gives the last one asked for.
    m_layout = layout;
    if (layout != 1)
        return;
    const int own = GetVariableCount();
    const int linked = m_linked == nullptr ? 0 : static_cast<int>(m_linked->size());
    // One header row, the own rows and, if there are linked rows, a separator before them: 4 own
    // and 2 linked rows make 4 + 1 + 3 = 8.
    const int rows = own + 1 + (linked > 0 ? linked + 1 : 0);
    const int cols = m_caseCount + 2;
    grid.SetRows(rows);
    grid.SetCols(cols);
    grid.SetFixedCols(0);
    grid.SetFixedRows(1);
    grid.SetColWidth(0, 3500);

    // Column 2 is the first case, hence c - 1 in its heading; the headings over label and unit
    // stay empty.
    for (int c = 0; c < cols; ++c)
        setCell(grid, 0, c, c >= 2 ? "Case " + platform::formatInteger(c - 1) : std::string(), kButtonFaceColor,
                framework::kAlignCenterCenter);
    // Column c shows text c - 2. A variable with fewer texts than the table has cases gets empty
    // cells for the rest.
    auto fillRow = [&](int row, const framework::CResultVariable& variable) {
        setCell(grid, row, 0, variable.GetLabel(), kButtonFaceColor, framework::kAlignLeftCenter);
        setCell(grid, row, 1, variable.GetUnitName(units), kButtonFaceColor, framework::kAlignCenterCenter);
        std::vector<std::string> texts;
        variable.GetValueTexts(0, texts, units);
        for (int c = 2; c < cols; ++c) {
            const std::size_t index = static_cast<std::size_t>(c - 2);
            setCell(grid, row, c, index < texts.size() ? texts[index] : std::string(), kWindowColor,
                    framework::kAlignCenterCenter);
        }
    };
    for (int v = 0; v < own; ++v)
        fillRow(v + 1, *m_variables[static_cast<std::size_t>(v)].variable);
    // The separator is row own + 1, so the first linked row is own + 2; with 4 own rows these are
    // rows 5 and 6.
    if (linked > 0) {
        setCell(grid, own + 1, 0, {}, kButtonFaceColor, framework::kAlignLeftCenter);
        setCell(grid, own + 1, 1, {}, kButtonFaceColor, framework::kAlignCenterCenter);
        for (int v = 0; v < linked; ++v)
            fillRow(own + 2 + v, *(*m_linked)[static_cast<std::size_t>(v)].variable);
    }
    SizeColumns(grid);
}

void CTheoreticalResults::SizeColumns(framework::ResultGrid& grid) const {
    for (int c = 0; c < grid.GetCols(); ++c) {
        // The header row counts too. A longest text of 20 characters gives 110 * 20 + 150 = 2350,
        // and an empty column still gets 150.
        std::size_t longest = 0;
        for (int r = 0; r < grid.GetRows(); ++r)
            longest = std::max(longest, grid.GetTextMatrix(r, c).size());
        grid.SetColWidth(c, static_cast<int>(110 * longest + 150));
    }
}

namespace {

// The first value of each case in display units, none for a case without
// one; none at all for a variable that holds texts.
std::optional<std::vector<std::optional<double>>> caseValues(const framework::CResultVariable& variable,
                                                             const framework::CUnitSystems& units) {
    // One body serves both number types. A case without a value still takes its place as nullopt,
    // so that entry i remains case i + 1.
    const auto collect = [&units](const auto& typed) {
        std::vector<std::optional<double>> values;
        for (const auto& one : typed.GetCases())
            values.push_back(one.empty() ? std::nullopt
                                         : std::optional<double>(typed.ToDisplay(one.front(), units)));
        return values;
    };
    if (const auto* real = dynamic_cast<const framework::CRealResultVariable*>(&variable))
        return collect(*real);
    if (const auto* integer = dynamic_cast<const framework::CIntegerResultVariable*>(&variable))
        return collect(*integer);
    return std::nullopt;
}

}  // namespace

TheoreticalRowPlotRequest BuildTheoreticalRowPlot(const CTheoreticalResults& results,
                                                  const framework::ResultGrid& grid, const GridSelection& selection,
                                                  const framework::CUnitSystems& units) {
    if (selection.col != 0 || selection.colSel != 0 || selection.row != selection.rowSel)
        return {};
    const int row = selection.row;
    // The header asks for index -1, and the separator and the linked rows for an index past the
    // own variables; GetVariable answers null for both, which ends in an empty request without a
    // refusal.
    const framework::CResultVariable* variable = results.GetVariable(row - 1);
    if (variable == nullptr || row >= grid.GetRows())
        return {};
    const auto values = caseValues(*variable, units);
    // Both tests are needed: a text variable may be marked plottable and still has no numbers to
    // draw.
    if (!variable->IsPlottable() || !values)
        return {.refused = true, .plot = std::nullopt};
    // The values themselves, not the grid's rounding of them; a case
    // without a value draws no point.
    TheoreticalRowPlot plot;
    const int cases = grid.GetCols() - 2;
    for (int i = 1; i <= cases; ++i) {
        // The size is tested first because a variable can hold fewer cases than the grid has
        // columns for them.
        if (std::size_t(i) > values->size() || !(*values)[std::size_t(i - 1)])
            continue;
        plot.x.push_back(i);
        plot.y.push_back(*(*values)[std::size_t(i - 1)]);
    }
    plot.title = grid.GetTextMatrix(row, 0);
    plot.yLabel = plot.title;
    const std::string unit = grid.GetTextMatrix(row, 1);
    if (!unit.empty())
        plot.yLabel += " (" + unit + ")";
    return {.refused = false, .plot = std::move(plot)};
}

}  // namespace results
