#pragma once

// What both detailed-efficiency pages do, without their widgets: the
// isentropic page (the compressor efficiency and the power-input map) and
// the volumetric page (the volumetric efficiency and the mass-flow map) over
// the controls of detailed_efficiency_form.h. Three representations: a
// correlation in the pressure ratio by points or by polynomial coefficients,
// or an EN12900 map. The representations are the option rows of the form
// (each shows the grid of its own lists): the form makes the choices, and
// the page lays its grids out here. Each grid is laid out while its
// representation is chosen, from the rows the form keeps for its lists
// (FormWindow::Typed) or else the texts the page opened with; its rows are
// kept there when another is chosen, or when its count changes, so that
// what was typed in a hidden grid, or in cells a smaller count hides, comes
// back until the page ends. Nothing is stored before the page's Ok (or
// "->>"), which judges what was typed under a representation no longer
// chosen in its own view, by the page's own checks of it, and stores it
// too. Texts are in display units, as shown.

#include <memory>
#include <string>
#include <vector>

#include "charts/graph_data.h"
#include "dialogs/compressor/detailed_efficiency_map.h"
#include "forms/coefficient_cells.h"
#include "forms/shown_cases.h"

namespace components {
class CCompressor;
}

namespace fluids {
class CRefrigerantDatabase;
}

namespace framework {
class CVariable;
class CLimitedIntegerVariable;
class CLimitedRealArrayVariable;
class CRealArrayVariable;
}  // namespace framework

namespace forms {
class FormWindow;
}

namespace compressor {

enum class DetailedPage { isentropic, volumetric };

// Messages of the pages.
inline constexpr int kRepeatedPressureRatio = 5104;
inline constexpr int kEmptyCoefficient = 5105;
inline constexpr int kEmptyPointCell = 5048;

// What the pages' window does for them: the chart and, for the isentropic
// page, the volumetric page.
class DetailedEfficiencyHost {
public:
    virtual ~DetailedEfficiencyHost() = default;
    // The chart's texts, set before anything is checked (the graph data's
    // title, axis labels and one series).
    virtual void PrepareChart(const charts::GraphPlot& texts) = 0;
    // The plot into the graph data and the chart dialog, run modally.
    virtual void ShowChart(const charts::GraphPlot& plot) = 0;
    // Runs the volumetric page on the same compressor; its result (1: Ok).
    virtual int RunVolumetricPage(components::CCompressor& compressor, double displacement, double nominalSpeed,
                                  const std::string& refrigerant) = 0;
};

class DetailedEfficiencyPage {
public:
    // The form, the refrigerants and the host must outlive the page.
    DetailedEfficiencyPage(forms::FormWindow& form, DetailedPage page,
                           const fluids::CRefrigerantDatabase& refrigerants, DetailedEfficiencyHost& host);
    ~DetailedEfficiencyPage();

    // Keeps the compressor (which must outlive the page): the grids' row
    // bindings, the buffers from its lists (points with the kinds' decimals,
    // coefficients as coefficient cells, the polynomial per degree and the
    // map in the shown scale), the two counts bound, the captions and unit
    // texts, the options from the stored representation (the polynomial and
    // the map for a value of no option) with the controls and grids they
    // show, the refrigerant list with the entry that begins with
    // `refrigerant` (without regard to case) and the correlation list with
    // the stored key's label (none for a key that is no entry). The
    // volumetric page locks the option of the representation not in use,
    // disables the refrigerant list, and names the flow unit in its map
    // option.
    void Open(components::CCompressor& compressor, const std::string& refrigerant);

    // The number of points typed (only while "by points" is checked) or the
    // degree: a value inside the hard limits resizes its grid (the degree's
    // with the "a%d" headers), another changes nothing; nothing is stored.
    // A shown grid keeps the texts of the cells that a smaller count hides,
    // and shows them again when the count grows.
    void OnPointsChanged();
    void OnDegreeChanged();
    // The arrows beside a count (-1 up, +1 down): stepped inside the limits
    // and written back as "%d" (which runs the change above). A count left
    // empty is refused with its message and takes the focus.
    void OnPointsStep(int delta);
    void OnDegreeStep(int delta);
    // The active grid's selection to the clipboard; the clipboard into it
    // (the volumetric page takes the numbers as SI of the grid's table).
    void OnCopy();
    void OnPaste();

    // The checks of Ok, "->>" and Plot, in order, the first failure shown
    // with the focus on its control: an empty point cell (5048, the cell
    // made current), repeated pressure-ratio texts (5104), the point lists'
    // limits over the numbers Ok stores (a plain box), an empty polynomial
    // coefficient (5105, the cell made current; the polynomial has no
    // limits), 5105 for an empty map cell, the map's limits over the numbers Ok
    // stores, then (isentropic page, `questions`) 5100 or 5101
    // when the stored representation changes, then the hard limits of the
    // count in use. Only the representation in use is checked.
    bool CheckInputs(bool questions);
    // Ok's judge of what was typed under an option no longer chosen, after
    // CheckInputs: each grid whose kept rows differ from what the page
    // opened with, in its own view (FormWindow::JudgeInItsView), checked as
    // CheckInputs checks it (a refusal leaves it in view); then a count
    // typed and disabled by a choice, by its limits in its view. The
    // engineer's choices come back when all pass.
    bool JudgeOutOfView();
    // The page into the compressor: the representation, the shown grids'
    // lists and those of a hidden grid holding what was typed (read in its
    // view, then the options chosen again); a hidden points or
    // polynomial grid that holds nothing typed keeps its list, a hidden map
    // grid that holds nothing typed empties the map; a coefficient cell
    // still showing its text stores the value it was shown from, an
    // unchanged map its stored list; the two counts, the refrigerant shown
    // and the correlation's key (kept when the shown label is none of the
    // list's).
    void StoreInputs();
    // Plot: the chart's texts, the checks, then the curve of the
    // representation in use through the host, from the numbers Ok stores
    // (the points read whole). The spline library is loaded for this press
    // only. False when it cannot be
    // loaded (1008): the page then ends with 0.
    bool OnPlot();

    bool CorrelationChosen() const;
    bool PointsChosen() const;
    bool PolynomialChosen() const;
    // The grid that Copy and Paste work on.
    int ActiveGrid() const;
    components::CCompressor& Compressor() const { return *m_compressor; }

private:
    struct Lists;
    // A row of a grid and the list it shows.
    struct GridRow {
        framework::CRealArrayVariable* list;
        int row;
    };
    void LayoutGrids();
    void SaveGrid(int grid);
    // The lists the form's rows show in the grid, each at its row.
    std::vector<GridRow> RowsOf(int grid) const;
    // The texts of a list's row as the page opened it.
    std::vector<std::string> OpeningRowTexts(const framework::CVariable& list) const;
    // The texts a layout shows in a list's row: those the form keeps for
    // it, else those the page opened with.
    std::vector<std::string> RowTexts(const framework::CVariable& list) const;
    // The grid's shown texts kept for its lists, over their first texts: the
    // texts of cells that a smaller count hides stay.
    void KeepGridTexts(int grid);
    // A row of the grid kept with other texts than the page opened with.
    bool HoldsTypedRows(int grid) const;
    // The grids out of view that hold typed rows.
    std::vector<int> TypedOutOfView() const;
    bool Shown(int grid) const;
    // The checks of one grid's representation, as CheckInputs runs them.
    bool CheckGrid(int grid);
    void StoreGrid(int grid);
    framework::CLimitedIntegerVariable& Count(int edit) const;
    // The count its edit stands for (the number Ok stores), kept for the
    // layouts while the edit holds no number; else the one kept.
    int CountToLayOut(int edit);
    // False when the count is emptied: the form refuses it (CountToStep).
    bool StepCount(int edit, int delta);
    // A cell of the grid's rows that holds no number, column by column: an
    // empty one with `emptyMessage`, another that does not read whole as
    // one number ("1-2") with the message that quotes it; the cell made
    // current and the grid focused. True when one was refused.
    bool RefuseCellWithoutNumber(int grid, const std::vector<int>& rows, int emptyMessage);
    // The limits of a points row, over the numbers that Ok stores.
    bool CheckPoints(const forms::ShownCases& cells, const framework::CLimitedRealArrayVariable& list, int row);
    // The map's limits over the numbers that Ok stores (a cell still showing
    // its text is the value it was shown from).
    bool CheckMap();
    // The first code that is not 0 shown in a plain box, the grid focused.
    bool ShowFirstRefusal(const std::vector<int>& codes, const std::vector<std::string>& messages, int grid);
    MapUnitChange MapChange(numcore::MapScaleDirection direction) const;
    bool PlotPoints(charts::GraphPlot& plot);

    forms::FormWindow& m_form;
    DetailedPage m_page;
    const fluids::CRefrigerantDatabase& m_refrigerants;
    DetailedEfficiencyHost& m_host;
    components::CCompressor* m_compressor = nullptr;
    std::unique_ptr<Lists> m_lists;
    // The points as shown (forms/shown_cases.h).
    forms::ShownCases m_ratioCells, m_efficiencyCells;
    // The coefficient cells as the page opened them: what a cell still
    // showing its text stores.
    forms::CoefficientCells m_polynomialCells, m_mapCells;
    // The grids laid out for editing, whose texts a later layout saves.
    bool m_pointsShown = false, m_polynomialShown = false, m_mapShown = false;
    // The last number of points and degree their edits stood for.
    int m_pointCount = 0, m_degree = 0;
    // Change handlers wait until the page is open (binding shows texts).
    bool m_open = false;
};

}  // namespace compressor
