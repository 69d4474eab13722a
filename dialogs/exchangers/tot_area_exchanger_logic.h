#pragma once

// What the total-area exchanger dialog (CTotAreaExchangerDlg) does, without
// its widgets. The exchanger's overall heat-transfer coefficient U is an
// option (constant, against heat flux, against the secondary fluid's mass
// flow) given by a mode (points fitted with the spline library, or polynomial
// coefficients). The option list and the mode's radios are options of the
// form's table (tot_area_exchanger_form.h): the form switches them, and each
// option and mode shows its own X range in the X min and X max edits (the
// form keeps a range typed under the option it leaves) and its own lists in
// the grids, which the logic lays out as the option's rows of the table
// name them, keeping the rows shown for the option and mode left in the
// form's store of typed values (forms/typed_values.h). A switch neither
// stores nor judges. A count that lays out a grid keeps the cells it hides
// likewise, until the dialog closes. Ok judges what is in view, then every
// value typed out of view (a range, a count) and every row typed under
// another option or mode, each in its own view (FormWindow::JudgeOutOfView,
// FormWindow::JudgeInItsView) by the checks it has there; a refusal leaves
// that option and mode in view with its box and the focus on its grid or
// edit, and nothing is stored; a pass leaves every choice as the engineer
// made it. Then it stores the edits and the lists in view and those typed
// elsewhere. The enhancement factor reaches the exchanger while it is
// typed, the number of points and the degree once committed (their window
// calls their handlers then); Cancel puts back the exchanger the dialog
// kept when it opened (FormWindow::KeepForCancel), undoing those too. A cell
// still showing its text stores the value it was shown from
// (forms/shown_cases.h, forms/coefficient_cells.h); U's polynomial is shown
// and stored per degree (dialogs/common/polynomial_units.h). The controls
// are those of tot_area_exchanger_form.h, reached through forms::FormWindow.

#include <cstddef>
#include <functional>
#include <map>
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

class TotAreaExchangerLogic {
public:
    // Shows a plot: puts it into the graph data and runs the graph dialog.
    using GraphRun = std::function<void(const charts::GraphPlot&)>;

    // Both must outlive the logic; the entry is entered before LoadLibrary.
    // What choosing an option or a mode does beyond the form's rows is
    // registered with the form here (FormWindow::OnChosen).
    TotAreaExchangerLogic(forms::FormWindow& form, ExchangerTypeEntry& entry, GraphRun runGraph);

    // Loads the spline library of the current folder and holds it until Ok
    // or Cancel. False, after message 1008, when it cannot be loaded or
    // lacks one of its routines: the dialog must then end with 0 before it
    // is shown, having changed nothing.
    bool LoadLibrary();
    bool IsLibraryLoaded() const { return m_library.has_value() && m_library->IsLoaded(); }

    // The opening after the library: the exchanger kept for Cancel,
    // captions, bindings, the option list, the working mode, the correlation
    // mode, the options (FormWindow::OpenOptions), the buffers, the grids
    // and, with the parametric flag, the locks.
    void OnInitDialog();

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
    // Ok's checks of what is in view: an option chosen (5703), the grids'
    // cells, the edits' hard limits, the cells against the option's lists.
    bool CheckCorrelation(const std::string& option);

    void OnPlotGraph();
    // Ok's checks and stores; true when they passed (the dialog stays).
    bool CheckAndStore();
    // CheckAndStore, then the library is freed; true ends the dialog.
    bool OnOk();
    // Cancel: the library freed (the form puts the exchanger back).
    void OnCancel();
    // "Save Exchanger": Ok's checks and stores, then the file.
    void OnSaveExchanger(appcore::DocumentFiles& files);

private:
    // An option and the mode it gives U by ("Constant" always by its
    // polynomial, never by points).
    struct View {
        std::string option;
        bool byPoints = false;
        bool operator==(const View&) const = default;
    };
    // A row of a grid and the list whose entries it shows.
    struct ListRow {
        const char* key;
        int grid;
        int row;
    };
    // Every option and mode, in the order Ok judges what is typed under them.
    static std::vector<View> AllViews();
    // The option and mode chosen now; none without an option of the three.
    std::optional<View> ChosenView() const;
    // The rows the grids show for the view: the lists that the option's row
    // of the form's table names for the grid of the mode, in the grid's
    // order of rows.
    std::vector<ListRow> RowsOf(const View& view) const;
    // How many cells the grid of the view lays out: the number of points,
    // the degree's terms, a0 alone for "Constant". A count the edit does
    // not take, or one beyond its limits, lays out the one stored (the one
    // last taken), within its limits.
    std::size_t CellCount(const View& view) const;

    // What choosing an option or a mode does beyond the rows: the rows
    // shown kept, "Constant" by its polynomial without an X range, the grids
    // laid out for the option and mode, the note of the coefficients' units.
    void OnCorrelationChosen();
    // The note under the coefficient grid: the units of U and of x in the
    // current unit system, those the coefficients are typed in; empty while
    // the points define U.
    void ShowCoefficientUnits(const std::string& option);
    // Each list's cells as the dialog shows them first.
    void LoadCells();
    // The texts of a list's row: those kept for it (what was typed), else
    // those it was shown with first.
    std::vector<std::string> RowTexts(const char* key) const;
    std::vector<std::string> LoadedTexts(const char* key) const;
    // The cells of a points list; no cell shown from a value for another.
    const forms::ShownCases& PointCells(const char* key) const;
    // The rows the grids show, as the engineer left them, into the form's
    // store of typed values, each for its list: the cells a smaller count
    // hides stay kept.
    void KeepShownRows();
    // Lays out both grids for the option and mode, each row showing its
    // list's texts (RowTexts).
    void FillGrids();
    bool ByPoints() const;
    bool CheckGridCells(const View& view);
    bool CheckAndCollect(const View& view);
    // The checks of the option and mode in view, as Ok judges them there.
    bool JudgeInView();
    // Whether a view holds rows typed since the opening, among the cells
    // its grid lays out.
    bool HoldsTypedRows(const View& view) const;
    // Ok's judge of the rows typed under the views out of sight, each in
    // its own view: a refused one stays in view, its checks show the box
    // and take the focus.
    bool JudgeKeptRows();
    // The view's rows into its lists: from the grids while in view, else
    // as kept.
    void StoreRows(const View& view, bool inView);
    // The count an edit stands for, as shown (display units); none while
    // its text is refused.
    std::optional<int> ShownCount(int edit) const;
    // The count the exchanger holds, as shown.
    int StoredCount(const char* key) const;
    bool CountInLimits(std::optional<int> value, const char* key) const;
    void OnCountChanged(int edit, const char* key);
    void OnCountStep(int edit, const char* key, int delta);

    forms::FormWindow& m_form;
    ExchangerTypeEntry& m_entry;
    GraphRun m_runGraph;
    std::optional<numcore::SplineLibrary> m_library;
    // Each list's cells as the dialog opened, by key: the points' (their
    // unit kind's decimals) and the coefficients' (12 digits, per degree).
    std::map<std::string, forms::ShownCases, std::less<>> m_pointCells;
    std::map<std::string, forms::CoefficientCells, std::less<>> m_coefficientCells;
    // The view whose rows the grids show; none before the first layout.
    std::optional<View> m_laidOut;
};

}  // namespace exchangers
