#pragma once

// What the total-area exchanger dialog (CTotAreaExchangerDlg) does, without
// its widgets. The exchanger's overall heat-transfer coefficient U is an
// option (constant, against heat flux, against the secondary fluid's mass
// flow) given by a mode (points fitted with the spline library, or polynomial
// coefficients). Three text buffers in display units (coefficients, X, U)
// are the dialog's working copy of the correlation: loaded once when the
// dialog opens, captured from the grids before each change of option, mode,
// number of points or degree, written into the exchanger's lists only by
// Ok. A capture keeps the texts of the cells a smaller count hides (and of
// the coefficients beyond a0 while "Constant" shows a0 alone), so that
// nothing typed is lost until the dialog closes. The X range edits stand
// for the option's own range: a change of option stores the range typed
// under the one it leaves, or refuses it and goes back. The enhancement
// factor reaches the exchanger while it is typed, the number of points and
// the degree once committed (their window calls their handlers then); Cancel
// copies the snapshot back, undoing those too. U's
// polynomial is shown and stored per degree (dialogs/common/polynomial_units.h) in
// coefficient cells (forms/coefficient_cells.h). The controls are those of
// tot_area_exchanger_form.h, reached through forms::FormWindow.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charts/graph_data.h"
#include "dialogs/exchangers/exchanger_type_entry.h"
#include "forms/coefficient_cells.h"
#include "forms/shown_cases.h"
#include "numcore/spline_library.h"

namespace appcore {
class DocumentFiles;
}

namespace forms {
class FormWindow;
}

namespace exchangers {

// The keys of the U correlation options.
inline constexpr const char* kConstantU = "Constant";
inline constexpr const char* kUOverHeatFlux = "UHeatFlux";
inline constexpr const char* kUOverMassFlow = "UMassFlow";

// The arrows beside the number of points and the degree: the value clamped
// into [lower, upper]; then an upward step (negative delta) adds one, or
// gives upper when the value is already there, and a downward step
// (positive delta) takes one off, or gives lower when already there.
int StepTotAreaCount(int value, int lower, int upper, int delta);

// The arrows beside the enhancement factor, s = 0.01 |delta|: a downward
// step (positive delta) gives value - s when value is above lower, else
// lower, then clamped into [lower, upper]; an upward step (negative delta)
// gives the clamped value plus s when that is below upper, else upper, not
// clamped again (so 2.995 steps up to 3.005). No step leaves the value
// clamped.
double StepTotAreaFactor(double value, double lower, double upper, int delta);

// The text buffers of the correlation, display units.
struct CorrelationTexts {
    std::vector<std::string> coefficients;
    std::vector<std::string> x;
    std::vector<std::string> u;
};

class TotAreaExchangerLogic {
public:
    // Shows a plot: puts it into the graph data and runs the graph dialog.
    using GraphRun = std::function<void(const charts::GraphPlot&)>;

    // Both must outlive the logic; the entry is entered before LoadLibrary.
    TotAreaExchangerLogic(forms::FormWindow& form, ExchangerTypeEntry& entry, GraphRun runGraph);

    // Loads the spline library of the current folder and holds it until Ok
    // or Cancel. False, after message 1008, when it cannot be loaded or
    // lacks one of its routines: the dialog must then end with 0 before it
    // is shown, having changed nothing.
    bool LoadLibrary();
    bool IsLibraryLoaded() const { return m_library.has_value() && m_library->IsLoaded(); }

    // The opening after the library: captions, bindings, the option list,
    // the working mode, the correlation mode, the buffers, the grids, the
    // control states and, with the parametric flag, the locks.
    void OnInitDialog();

    // The working-mode options.
    void OnCondenser();
    void OnEvaporator();
    // The correlation's changes: the mode options and the option list.
    void OnByPoints();
    void OnByPolynomial();
    void OnOptionChanged();
    // Text changes (typed or set by the program).
    void OnFactorChanged();
    void OnPointsChanged();
    void OnDegreeChanged();
    // The arrows: the new text, whose change runs the handlers above. A
    // count left empty is refused with its message and takes the focus.
    void OnFactorStep(int delta);
    void OnPointsStep(int delta);
    void OnDegreeStep(int delta);

    // The key of the option whose label the list shows (compared without
    // regard to case); empty without a selection.
    std::string SelectedOption() const;
    // The control states of the option and mode, with the X range edits
    // bound anew to the option's variables, and the note of the
    // coefficients' units. Nothing without a selection.
    void SetControlStates();
    // The grids' texts into the buffers, over their first texts: those of
    // cells the grids do not show stay (a grid of its header column alone
    // leaves its buffers).
    void CaptureGridTexts();
    // Lays out both grids for the option and mode and fills them from the
    // buffers; a point or coefficient cell that holds a text keeps it.
    void FillGrids();
    // Ok's checks: an option chosen (5703), the grids' cells, the edits'
    // hard limits, the buffers against the option's lists.
    bool CheckCorrelation(const std::string& option);

    void OnPlotGraph();
    // Ok's checks and stores; true when they passed (the dialog stays).
    bool CheckAndStore();
    // CheckAndStore, then the library is freed; true ends the dialog.
    bool OnOk();
    // Frees the library and copies the snapshot back.
    void OnCancel();
    // "Save Exchanger": Ok's checks and stores, then the file.
    void OnSaveExchanger(appcore::DocumentFiles& files);

    const CorrelationTexts& Texts() const { return m_texts; }

private:
    // The note under the coefficient grid: the units of U and of x in the
    // current unit system, those the coefficients are typed in; empty while
    // the points define U.
    void ShowCoefficientUnits(const std::string& option);

    // Binds the X range edits to the option's variables unless they are
    // already.
    void BindXRange(const std::string& option);
    // Before the X range edits are bound to another option's variables:
    // what was typed into them is judged and stored; false when refused.
    bool CommitXRangeFor(const std::string& option);
    void LoadCorrelationTexts();
    void OnCorrelationChange();
    bool ByPoints() const;
    bool CheckGridCells(const std::string& option);
    bool CheckAndCollect(const std::string& option);
    bool CheckTexts(const std::vector<std::string>& texts, const char* listKey, int grid);
    // The count an edit stands for, as shown (display units); none while
    // its text is refused.
    std::optional<int> ShownCount(int edit) const;
    // The count the exchanger holds, as shown.
    int StoredCount(const char* key) const;
    bool CountInLimits(std::optional<int> value, const char* key) const;
    void OnCountChanged(int edit, const char* key);
    void OnCountStep(int edit, const char* key, int delta);
    // The texts the grids show now: what the checks, the plot and Ok read.
    CorrelationTexts ShownTexts() const;
    // The coefficient grid's cells into the option's list, per degree.
    void StoreCoefficients(const std::string& option);

    forms::FormWindow& m_form;
    ExchangerTypeEntry& m_entry;
    GraphRun m_runGraph;
    std::optional<numcore::SplineLibrary> m_library;
    CorrelationTexts m_texts;
    // The coefficient cells as loaded, and the option whose list they came
    // from.
    forms::CoefficientCells m_coefficientCells;
    std::string m_coefficientCellsOption;
    // The points as shown for this option (forms/shown_cases.h).
    forms::ShownCases m_xCells;
    forms::ShownCases m_uCells;
    std::string m_pointCellsOption;
    // The option list's entry last laid out, to go back to when the X range
    // typed under it is refused.
    int m_shownOption = -1;
};

}  // namespace exchangers
