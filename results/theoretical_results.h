#pragma once

// The results of a theoretical-cycle run as a text file ("theores.txt",
// framework/theoretical_results_reader.h), read into one table of variables
// by cases and shown as one grid.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "framework/result_grid.h"
#include "framework/result_variable.h"
#include "framework/theoretical_results_reader.h"
#include "results/row_plot.h"

namespace framework {
class CUnitSystems;
}

namespace results {

// OLE colour of the window background: system colour 5.
inline constexpr std::uint32_t kWindowColor = 0x80000005u;

class CTheoreticalResults {
public:
    using Entry = framework::TheoreticalResult;

    // linkedInputs: rows shown under the own after a separator (not owned;
    // none in the view).
    explicit CTheoreticalResults(const std::vector<Entry>* linkedInputs = nullptr);

    // 0 when read, -2 when the file cannot be read (absent, unreadable, or
    // larger than platform::kLargestUserDataFile), else Parse's result.
    int Open(const std::string& path);
    // 0 when the file was read (framework::ReadTheoreticalResults), -1 when
    // not. A failed parse leaves the table empty.
    int Parse(std::istream& file);

    int GetVariableCount() const { return static_cast<int>(m_variables.size()); }
    int GetCaseCount() const { return m_caseCount; }
    const std::vector<Entry>& GetVariables() const { return m_variables; }
    // Null when index is not a variable.
    const framework::CResultVariable* GetVariable(int index) const;

    // Layout 1: one row per variable under a header row ("Case 1" ...),
    // label and unit in columns 0 and 1 on button face, the values in display
    // units on window colour. Other layouts draw nothing.
    void FillGrid(int layout, framework::ResultGrid& grid, const framework::CUnitSystems& units) const;
    // Each column 110 twips per character of its longest text, plus 150.
    void SizeColumns(framework::ResultGrid& grid) const;
    int GetLayout() const { return m_layout; }

private:
    const std::vector<Entry>* m_linked;
    int m_caseCount = 0;
    std::vector<Entry> m_variables;
    mutable int m_layout = 0;
};

// The plot of one grid row over the cases, from the values the row shows.
struct TheoreticalRowPlot {
    std::vector<double> x;  // the cases with a value, from 1
    std::vector<double> y;  // their first values in display units, unrounded
    std::string title;      // the row's label
    std::string yLabel;     // the label, and " (unit)" when the row has one
};

struct TheoreticalRowPlotRequest {
    // The row's variable cannot be plotted (not plottable, or it holds
    // texts): message 1105.
    bool refused = false;
    std::optional<TheoreticalRowPlot> plot;
};

// A double click counts only on a single cell of column 0 that shows a
// variable (not the header, not the separator or the linked rows); nothing
// happens otherwise. The points are the variable's values in the current
// unit system (`units`), as the working cycle's plots take them: a case
// without a value is left out, never drawn as 0.
TheoreticalRowPlotRequest BuildTheoreticalRowPlot(const CTheoreticalResults& results,
                                                  const framework::ResultGrid& grid, const GridSelection& selection,
                                                  const framework::CUnitSystems& units);

}  // namespace results
