/*
 * Runs one detailed-efficiency page, isentropic or volumetric, over a compressor's variables. Open
 * picks the page's lists, remembers the texts they show at that moment and lays out the grid of
 * the chosen option. A later choice or count change first keeps the typed texts in the form, then
 * lays the grid out again from them, so that hidden input survives. CheckInputs and JudgeOutOfView
 * test the input; StoreInputs writes it back without testing it again, so it belongs after them.
 * Plotting runs the same checks and stores nothing. Open has to come first, since the other steps
 * use the lists it sets up.
 */
#include "dialogs/compressor/detailed_efficiency_page.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "auxiliary/shared/unit_kinds.h"
#include "components/compressor.h"
#include "dialogs/common/correlation_curves.h"
#include "dialogs/common/correlation_grids.h"
#include "dialogs/common/polynomial_units.h"
#include "dialogs/compressor/detailed_efficiency_form.h"
#include "dialogs/compressor/detailed_efficiency_grids.h"
#include "dialogs/compressor/detailed_efficiency_plots.h"
#include "fluids/refrigerant_database.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/list_items.h"
#include "framework/comparison_predicates.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "numcore/spline_curve.h"

namespace compressor {
using namespace compressor::detailed_efficiency_form;

// The compressor's variables that one page reads and writes: by their keys,
// and the lists its grids show.
struct DetailedEfficiencyPage::Lists {
    // The keys refer to one of the two constexpr PageKeys objects. The pointers are borrowed from
    // the compressor given to Open, so it has to outlive the page's use of them.
    const PageKeys& keys;
    framework::CLimitedRealArrayVariable* ratios;
    framework::CLimitedRealArrayVariable* efficiencies;
    framework::CRealArrayVariable* polynomial;
    framework::CLimitedRealArrayVariable* map;
    const std::vector<framework::KeyLabelPair>* correlations;
};

namespace {

void SetColumns(forms::FormWindow& form, int grid, int columns) {
    // The shape is read first so that only the column count changes. Zero columns is how the page
    // collapses a grid that isn't chosen.
    forms::GridShape shape = form.GridShapeOf(grid);
    shape.cols = columns;
    form.SetGridShape(grid, shape);
}

// The texts a row of cells showed when the page opened.
std::vector<std::string> OpeningTexts(const forms::ShownCases& cells) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < cells.Size(); ++i)
        texts.push_back(cells.Text(i));
    return texts;
}

// Texts the same as others but for empty ones after them (cells a larger
// count laid out and nobody filled).
bool SameTexts(std::vector<std::string> texts, std::vector<std::string> others) {
    // Both lists are copies, so the trimming leaves the caller's texts alone. {"1.5", "", ""}
    // equals {"1.5"}, while an empty text with a filled one after it still counts as a difference.
    for (std::vector<std::string>* side : {&texts, &others})
        while (!side->empty() && side->back().empty())
            side->pop_back();
    return texts == others;
}

// The polynomial's x is the pressure ratio of the points.
dialogs::PolynomialUnits PolynomialKinds(const framework::CRealArrayVariable& polynomial,
                                         const framework::CRealArrayVariable& ratios) {
    return {polynomial.unitKind, ratios.unitKind};
}

}  // namespace

// The handlers capture this page, and LayoutGrids uses the lists that Open creates. An option must
// therefore not fire before Open has made them or after the page is gone.
DetailedEfficiencyPage::DetailedEfficiencyPage(forms::FormWindow& form, DetailedPage page,
                                               const fluids::CRefrigerantDatabase& refrigerants,
                                               DetailedEfficiencyHost& host)
    : m_form(form), m_page(page), m_refrigerants(refrigerants), m_host(host) {
    // Each choice lays the grids out: the one chosen shown, the others kept.
    for (const int option : {kDetCorrelationOption, kDetPointsOption, kDetPolynomialOption, kDetMapOption})
        m_form.OnChosen(option, [this] { LayoutGrids(); });
}

// Defined here, where Lists is a complete type, because the unique_ptr that owns it needs that to
// delete it.
DetailedEfficiencyPage::~DetailedEfficiencyPage() = default;

// The order of the steps counts: lists and remembered cells first, then the edits' bindings, the
// counts and the options, and only then the layout, which reads them all.
void DetailedEfficiencyPage::Open(components::CCompressor& compressor, const std::string& refrigerant) {
    m_compressor = &compressor;
    const bool isentropic = m_page == DetailedPage::isentropic;
    m_lists = std::make_unique<Lists>(
        isentropic ? Lists{kIsentropicKeys, compressor.CompPressureRatio1.get(), compressor.CompPressureRatio2.get(),
                           compressor.CompressorPoly.get(), compressor.CompressorARI.get(),
                           &compressor.compEfficiencyCorrelations}
                   : Lists{kVolumetricKeys, compressor.VolPressureRatio1.get(), compressor.VolPressureRatio2.get(),
                           compressor.VolumetricPoly.get(), compressor.VolumetricARI.get(),
                           &compressor.volEfficiencyCorrelations});
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const Lists& lists = *m_lists;

    m_form.BindGridRows(kDetPointsGrid, {lists.ratios, lists.efficiencies});
    m_form.BindGridRows(kDetPolynomialGrid, {lists.polynomial});
    m_form.BindGridRows(kDetMapGrid, {lists.map});
    // These cells pair the values held now with the texts they show. They supply a row's texts
    // until something is kept for it, tell typed rows from untouched ones, and let an unchanged
    // text be stored as its exact value.
    m_ratioCells = forms::ShownCases::OfCases(*lists.ratios, units);
    m_efficiencyCells = forms::ShownCases::OfCases(*lists.efficiencies, units);
    m_polynomialCells = forms::CoefficientCells(
        lists.polynomial->values,
        dialogs::PolynomialToDisplay(lists.polynomial->values, PolynomialKinds(*lists.polynomial, *lists.ratios),
                                     units));
    // The map's coefficients are converted to the display units here; StoreGrid uses the opposite
    // direction. Both ask for the current unit system, so it must not change between the two.
    m_mapCells = ShownMapCells(lists.map->values, MapChange(numcore::MapScaleDirection::storedToShown));

    const forms::Form& form = isentropic ? kIsentropicPageForm : kVolumetricPageForm;
    forms::BindValue(m_form, form, kDetPointsEdit, compressor);
    forms::BindValue(m_form, form, kDetDegreeEdit, compressor);

    m_form.SetText(kDetPointsCaption, compressor.FindIntegerVariable(lists.keys.points)->GetCaption());
    m_form.SetText(kDetDegreeCaption, compressor.FindIntegerVariable(lists.keys.degree)->GetCaption());
    m_form.SetText(kDetRefrigerantCaption, compressor.FindStringVariable(lists.keys.refrigerant)->GetCaption());
    m_form.SetText(kDetCorrelationCaption, compressor.FindStringVariable(lists.keys.correlation)->GetCaption());
    const std::string temperatureUnit = "(" + units.GetUnitName(auxiliary::kUnitTemperature) + ")";
    m_form.SetText(kDetSuctionUnit, temperatureUnit);
    m_form.SetText(kDetDischargeUnit, temperatureUnit);
    if (!isentropic) {
        const int system = units.GetCurrentSystem();
        const char* flowUnit = system == 0 ? "kg/h" : system == 1 ? "lbm/h" : "";
        m_form.SetText(kDetMapOption, std::string("Coefficients for EN12900 (ARI 540-99) representation of Mass "
                                                  "Flow Rate (") +
                                          flowUnit + ").");
    }

    // Every grid starts empty, so that no layout keeps the widget's own
    // first cells as typed.
    for (const int grid : {kDetPointsGrid, kDetPolynomialGrid, kDetMapGrid})
        SetColumns(m_form, grid, 0);
    // These two counts are the fallback while an edit holds no readable number; CountToLayOut
    // replaces them as soon as it reads one.
    m_pointCount = compressor.FindIntegerVariable(lists.keys.points)->value;
    m_degree = compressor.FindIntegerVariable(lists.keys.degree)->value;
    // Zero stands for the correlation and any other value for the map, as the form's option rows
    // have it. The same holds for points (zero) and polynomial on the next line.
    const bool correlation = compressor.FindIntegerVariable(lists.keys.representation)->value == 0;
    const bool points = compressor.FindIntegerVariable(lists.keys.pointsOrPolynomial)->value == 0;
    m_form.SetChecked(kDetCorrelationOption, correlation);
    m_form.SetChecked(kDetMapOption, !correlation);
    m_form.SetChecked(kDetPointsOption, points);
    m_form.SetChecked(kDetPolynomialOption, !points);
    // The grids show lists the page reads from its rows, not variables the
    // form binds.
    m_form.OpenOptions({});
    if (!isentropic) {
        // The isentropic page chose the representation and the refrigerant.
        m_form.SetLocked(correlation ? kDetMapOption : kDetCorrelationOption, true);
        m_form.SetEnabled(kDetRefrigerantList, false);
    }
    // Called after the options are checked, because it reads them to decide which grid gets cells.
    LayoutGrids();

    forms::ListItems refrigerants;
    m_refrigerants.FillComboBox(refrigerants);
    m_form.FillList(kDetRefrigerantList, refrigerants.Texts(),
                    framework::FindPrefixIgnoringCase(refrigerants.Texts(), refrigerant));
    // The list shows labels while the compressor holds a key, so the stored key is looked up to
    // find the line to select. StoreInputs goes the other way.
    m_form.FillList(kDetCorrelationList, forms::Labels(*lists.correlations),
                    forms::FindKey(*lists.correlations, compressor.FindStringVariable(lists.keys.correlation)->value));
    // Set last: until now OnPointsChanged and OnDegreeChanged return at once, so filling the edits
    // above can't lay out a grid that is only half set up.
    m_open = true;
}

bool DetailedEfficiencyPage::CorrelationChosen() const { return m_form.IsChecked(kDetCorrelationOption); }

bool DetailedEfficiencyPage::PointsChosen() const {
    return CorrelationChosen() && m_form.IsChecked(kDetPointsOption);
}

bool DetailedEfficiencyPage::PolynomialChosen() const {
    // Defined as "not points", so under the correlation exactly one of points and polynomial is
    // chosen, and with the map neither is.
    return CorrelationChosen() && !m_form.IsChecked(kDetPointsOption);
}

int DetailedEfficiencyPage::ActiveGrid() const {
    if (!CorrelationChosen())
        return kDetMapGrid;
    return m_form.IsChecked(kDetPointsOption) ? kDetPointsGrid : kDetPolynomialGrid;
}

void DetailedEfficiencyPage::SaveGrid(int grid) {
    // A reference to the flag of the grid in hand, so that clearing it below changes the member
    // itself.
    bool& shown = grid == kDetPointsGrid       ? m_pointsShown
                  : grid == kDetPolynomialGrid ? m_polynomialShown
                                               : m_mapShown;
    // Only a grid laid out for editing holds the page's texts; an empty one
    // would replace what is kept for its lists.
    if (shown)
        KeepGridTexts(grid);
    // With the flag down, a second call doesn't read the collapsed grid and replace the kept texts
    // with nothing, and the next LayoutGrids knows it has to lay this grid out again.
    shown = false;
    SetColumns(m_form, grid, 0);
}

// Finds which list stands in which row of a grid by walking the form's option rows in order. The
// points grid gives the ratios row 0 and the efficiencies row 1; the polynomial and the map each
// give their one list row 1, under the header. Lists are matched by key, so a key that differs
// between the form and the compressor's variable would leave its row out, and its texts would not
// be kept.
std::vector<DetailedEfficiencyPage::GridRow> DetailedEfficiencyPage::RowsOf(int grid) const {
    const Lists& lists = *m_lists;
    const forms::Form& table = m_page == DetailedPage::isentropic ? kIsentropicPageForm : kVolumetricPageForm;
    // The points grid has no header row; the others one, above their list.
    int row = grid == kDetPointsGrid ? 0 : 1;
    std::vector<GridRow> rows;
    for (const forms::OptionRow& option : table.options) {
        for (const forms::GridShows& shows : option.grids) {
            if (shows.grid != grid)
                continue;
            // The casts bring the limited lists to their common base, since the elements of a
            // braced list in a range-for must share one type.
            for (framework::CRealArrayVariable* list : {static_cast<framework::CRealArrayVariable*>(lists.ratios),
                                                        static_cast<framework::CRealArrayVariable*>(lists.efficiencies),
                                                        lists.polynomial,
                                                        static_cast<framework::CRealArrayVariable*>(lists.map)})
                if (list->key == shows.key)
                    rows.push_back({list, row++});
        }
    }
    return rows;
}

std::vector<std::string> DetailedEfficiencyPage::OpeningRowTexts(const framework::CVariable& list) const {
    const Lists& lists = *m_lists;
    if (&list == lists.ratios)
        return OpeningTexts(m_ratioCells);
    if (&list == lists.efficiencies)
        return OpeningTexts(m_efficiencyCells);
    // The lists are told apart by address. Whatever isn't the ratios, the efficiencies or the
    // polynomial is taken for the map, so pass nothing but one of the page's four lists.
    return &list == lists.polynomial ? m_polynomialCells.Texts() : m_mapCells.Texts();
}

std::vector<std::string> DetailedEfficiencyPage::RowTexts(const framework::CVariable& list) const {
    // Texts kept from typing come before those of the opening, which is how a grid that was
    // collapsed gets its input back.
    if (const forms::TypedRow* kept = m_form.Typed().FindRow(&list))
        return kept->texts;
    return OpeningRowTexts(list);
}

void DetailedEfficiencyPage::KeepGridTexts(int grid) {
    for (const GridRow& row : RowsOf(grid)) {
        // Starts from all the texts known for the row and lays the visible ones over them. With
        // five points typed and three columns now in view, the first three are refreshed and the
        // fourth and fifth stay. The 1 in the next line skips the caption column.
        std::vector<std::string> texts = RowTexts(*row.list);
        dialogs::KeepShownTexts(texts, m_form.GridRowTexts(grid, row.row, 1));
        m_form.Typed().KeepRow({.variable = row.list, .grid = grid, .texts = std::move(texts)});
    }
}

bool DetailedEfficiencyPage::HoldsTypedRows(int grid) const {
    for (const GridRow& row : RowsOf(grid)) {
        const forms::TypedRow* kept = m_form.Typed().FindRow(row.list);
        // A kept row alone is no proof of typing, because collapsing a grid keeps its rows too.
        // The row counts as typed when its texts differ from those of the opening, apart from
        // empty ones at the end.
        if (kept != nullptr && !SameTexts(kept->texts, OpeningRowTexts(*row.list)))
            return true;
    }
    return false;
}

// Gives the grids whose input differs from the opening but isn't on screen. JudgeOutOfView checks
// them and StoreInputs reads them, both by bringing the grid into its view for a moment.
std::vector<int> DetailedEfficiencyPage::TypedOutOfView() const {
    std::vector<int> grids;
    for (const int grid : {kDetPointsGrid, kDetPolynomialGrid, kDetMapGrid})
        if (!Shown(grid) && HoldsTypedRows(grid))
            grids.push_back(grid);
    return grids;
}

bool DetailedEfficiencyPage::Shown(int grid) const {
    return grid == kDetPointsGrid ? m_pointsShown : grid == kDetPolynomialGrid ? m_polynomialShown : m_mapShown;
}

void DetailedEfficiencyPage::LayoutGrids() {
    // One of the three grids ends up with cells. Going from points to the map, for example, keeps
    // the point texts and collapses their grid, collapses the polynomial grid again without
    // reading it, and then lays out the map from its kept or opening texts.
    const Lists& lists = *m_lists;
    // A grid laid out already keeps what is typed in it: a choice made
    // again changes nothing.
    if (!PointsChosen()) {
        SaveGrid(kDetPointsGrid);
    } else if (!m_pointsShown) {
        // Emptied first: no cell keeps a text of an earlier layout.
        dialogs::ApplyGridLayout(m_form, kDetPointsGrid,
                                 PointsGridLayout(CountToLayOut(kDetPointsEdit), lists.ratios->GetLabel(),
                                                  lists.efficiencies->GetLabel(), RowTexts(*lists.ratios),
                                                  RowTexts(*lists.efficiencies)),
                                 dialogs::GridRefill::emptied);
        m_pointsShown = true;
    }
    if (!PolynomialChosen()) {
        SaveGrid(kDetPolynomialGrid);
    } else if (!m_polynomialShown) {
        dialogs::ApplyGridLayout(m_form, kDetPolynomialGrid,
                                 PolynomialGridLayout(CountToLayOut(kDetDegreeEdit), lists.polynomial->GetLabel(),
                                                      RowTexts(*lists.polynomial)),
                                 dialogs::GridRefill::emptied);
        m_polynomialShown = true;
    }
    if (CorrelationChosen()) {
        SaveGrid(kDetMapGrid);
    } else if (!m_mapShown) {
        dialogs::ApplyGridLayout(m_form, kDetMapGrid, MapGridLayout(lists.map->GetLabel(), RowTexts(*lists.map)),
                                 dialogs::GridRefill::emptied);
        m_mapShown = true;
    }
}

framework::CLimitedIntegerVariable& DetailedEfficiencyPage::Count(int edit) const {
    // The reference cast throws if the edit is bound to another type of variable, and the edit has
    // to be bound at all. Open does that binding, so don't call this earlier.
    return dynamic_cast<framework::CLimitedIntegerVariable&>(*m_form.BoundVariable(edit));
}

int DetailedEfficiencyPage::CountToLayOut(int edit) {
    int& count = edit == kDetPointsEdit ? m_pointCount : m_degree;
    // An edit that is empty or half typed leaves the last good count in place: after 5, clearing
    // the edit still gives 5. The limits aren't applied here; the two change handlers compare the
    // result with them.
    if (const std::optional<int> shown = m_form.ReadNumber(edit).Count())
        count = *shown;
    return count;
}

void DetailedEfficiencyPage::OnPointsChanged() {
    if (!m_open || !m_form.IsChecked(kDetPointsOption))
        return;
    const framework::CLimitedIntegerVariable& limits = Count(kDetPointsEdit);
    const int count = CountToLayOut(kDetPointsEdit);
    // A count outside the hard limits leaves the grid as it is, so a number still being typed
    // doesn't disturb the cells.
    if (count < limits.hardMin || count > limits.hardMax)
        return;
    if (!m_pointsShown) {
        dialogs::ApplyGridLayout(m_form, kDetPointsGrid, PointsGridLayout(count, {}, {}, {}, {}),
                                 dialogs::GridRefill::resized);
        return;
    }
    // Every cell typed so far stays: those a smaller count hides come back
    // with a larger one.
    KeepGridTexts(kDetPointsGrid);
    const Lists& lists = *m_lists;
    // RowTexts returns what was just kept, so this has to follow KeepGridTexts; the other way
    // round, the new layout would overwrite cells typed since the last one.
    dialogs::ApplyGridLayout(m_form, kDetPointsGrid,
                             PointsGridLayout(count, lists.ratios->GetLabel(), lists.efficiencies->GetLabel(),
                                              RowTexts(*lists.ratios), RowTexts(*lists.efficiencies)),
                             dialogs::GridRefill::written);
}

void DetailedEfficiencyPage::OnDegreeChanged() {
    if (!m_open)
        return;
    const framework::CLimitedIntegerVariable& limits = Count(kDetDegreeEdit);
    const int degree = CountToLayOut(kDetDegreeEdit);
    // The same rule as for the points: while the degree is out of its limits, the present columns
    // stay.
    if (degree < limits.hardMin || degree > limits.hardMax)
        return;
    if (!m_polynomialShown) {
        // The new columns get their headers.
        dialogs::ApplyGridLayout(m_form, kDetPolynomialGrid, PolynomialGridLayout(degree, {}, {}),
                                 dialogs::GridRefill::resized);
        return;
    }
    // Every coefficient typed so far stays: those a smaller degree hides
    // come back with a larger one.
    KeepGridTexts(kDetPolynomialGrid);
    // Laid out from the texts kept one line above. A degree of 2 needs the three coefficients a0,
    // a1 and a2; going down to 1 hides a2, whose text is still in the kept row.
    dialogs::ApplyGridLayout(
        m_form, kDetPolynomialGrid,
        PolynomialGridLayout(degree, m_lists->polynomial->GetLabel(), RowTexts(*m_lists->polynomial)),
        dialogs::GridRefill::written);
}

bool DetailedEfficiencyPage::StepCount(int edit, int delta) {
    // Without a number to start from, nothing is written and the caller leaves the grid alone.
    const std::optional<int> from = m_form.CountToStep(edit);
    if (!from)
        return false;
    const framework::CLimitedIntegerVariable& count = Count(edit);
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    // The limits are converted because the edit holds the count as displayed. The namespace has to
    // be written out, since this method hides the free function of the same name. Within the
    // limits, a delta of -1 turns 4 into 5.
    const int value = compressor::StepCount(*from, units.IntToDisplay(count.hardMin, count.unitKind),
                                            units.IntToDisplay(count.hardMax, count.unitKind), delta);
    m_form.ShowNumber(edit, forms::WrittenNumber::Count(value));
    return true;
}

void DetailedEfficiencyPage::OnPointsStep(int delta) {
    // The edit shows the new count before OnPointsChanged runs, which matters because that method
    // reads the count back from the edit.
    if (StepCount(kDetPointsEdit, delta))
        OnPointsChanged();
}

void DetailedEfficiencyPage::OnDegreeStep(int delta) {
    if (StepCount(kDetDegreeEdit, delta))
        OnDegreeChanged();
}

void DetailedEfficiencyPage::OnCopy() { m_form.CopyGridSelection(ActiveGrid()); }

void DetailedEfficiencyPage::OnPaste() {
    const int grid = ActiveGrid();
    // Stays -1 on the isentropic page. The volumetric page passes the unit kind of the list behind
    // the active grid, and for the points grid that of the ratios.
    int unitKind = -1;
    if (m_page == DetailedPage::volumetric) {
        const Lists& lists = *m_lists;
        unitKind = grid == kDetPointsGrid       ? lists.ratios->unitKind
                   : grid == kDetPolynomialGrid ? lists.polynomial->unitKind
                                                : lists.map->unitKind;
    }
    // A map's or a polynomial's coefficients keep their digits on either
    // page; the points keep their unit's decimals.
    m_form.PasteIntoGrid(grid, unitKind,
                         grid == kDetPointsGrid ? forms::PasteAs::Numbers : forms::PasteAs::Coefficients);
}

bool DetailedEfficiencyPage::CheckPoints(const forms::ShownCases& cells,
                                         const framework::CLimitedRealArrayVariable& list, int row) {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    std::vector<int> codes;
    std::vector<std::string> messages;
    // The values are tested in display units, the same units CheckValue is given to work with.
    // Codes and messages grow together, so one index finds both in ShowFirstRefusal.
    for (const double shown : cells.ShownValues(m_form, kDetPointsGrid, row, list.unitKind, units)) {
        std::string message;
        codes.push_back(list.CheckValue(shown, units, &message));
        messages.push_back(message);
    }
    return ShowFirstRefusal(codes, messages, kDetPointsGrid);
}

bool DetailedEfficiencyPage::CheckMap() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    std::vector<int> codes;
    std::vector<std::string> messages;
    // Row 1 holds the coefficients, below the header. As with the points, the numbers judged are
    // those the cells stand for and not a fresh reading of untouched texts.
    for (const double shown : m_mapCells.ShownValues(m_form, kDetMapGrid, 1)) {
        std::string message;
        codes.push_back(m_lists->map->CheckValue(shown, units, &message));
        messages.push_back(message);
    }
    return ShowFirstRefusal(codes, messages, kDetMapGrid);
}

bool DetailedEfficiencyPage::ShowFirstRefusal(const std::vector<int>& codes,
                                              const std::vector<std::string>& messages, int grid) {
    // A code of 0 means the value was accepted. The search ends at the first refusal, so the
    // engineer sees one message at a time and gets the focus back on the grid.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] != 0) {
            framework::ShowPlainMessage(messages[i]);
            m_form.Focus(grid);
            return false;
        }
    }
    return true;
}

// Returns true when it has refused a cell, the opposite of the Check methods, so its callers
// negate it or return false on it. It goes column by column: if point 1 lacks its efficiency and
// point 2 its ratio, point 1 is reported first. Column 0 is the caption, and a collapsed grid has
// no further columns, so nothing is refused there.
bool DetailedEfficiencyPage::RefuseCellWithoutNumber(int grid, const std::vector<int>& rows, int emptyMessage) {
    for (int column = 1; column < m_form.GridShapeOf(grid).cols; ++column) {
        for (const int row : rows) {
            const forms::FieldNumber number = m_form.ReadNumber(grid, row, column);
            if (!number.Taken()) {
                // An empty cell gets the caller's message, while a text that can't be read gets
                // the reason the reader gives for it.
                if (m_form.GridText(grid, row, column).empty())
                    framework::ShowErrorMessage(emptyMessage);
                else
                    framework::ShowPlainMessage(number.Refusal());
                m_form.SetGridCurrentCell(grid, row, column);
                m_form.Focus(grid);
                return true;
            }
        }
    }
    return false;
}

bool DetailedEfficiencyPage::CheckGrid(int grid) {
    const Lists& lists = *m_lists;
    if (grid == kDetPointsGrid) {
        // An emptied cell is no point: never a 0 that a limit refuses, or
        // one that no limit refuses.
        if (RefuseCellWithoutNumber(kDetPointsGrid, {0, 1}, kEmptyPointCell))
            return false;
        // The ratios are compared as the texts in the cells, every pair once: 1.5, 2, 1.5 is
        // refused for the first and third. This runs after the check for empty cells, so two
        // blanks are reported as empty and not as a repeated ratio.
        const std::vector<std::string> ratios = m_form.GridRowTexts(kDetPointsGrid, 0, 1);
        for (std::size_t i = 0; i < ratios.size(); ++i) {
            for (std::size_t j = i + 1; j < ratios.size(); ++j) {
                if (ratios[i] == ratios[j]) {
                    framework::ShowErrorMessage(kRepeatedPressureRatio);
                    m_form.Focus(kDetPointsGrid);
                    return false;
                }
            }
        }
        // The numbers that Ok stores: a point still showing its text is its
        // exact value.
        return CheckPoints(m_ratioCells, *lists.ratios, 0) &&
               CheckPoints(m_efficiencyCells, *lists.efficiencies, 1);
    }
    // The polynomial's list has no limits: each coefficient is a number.
    if (grid == kDetPolynomialGrid)
        return !RefuseCellWithoutNumber(kDetPolynomialGrid, {1}, kEmptyCoefficient);
    // A hidden map grid has no cells.
    return !RefuseCellWithoutNumber(kDetMapGrid, {1}, kEmptyCoefficient) && (CorrelationChosen() || CheckMap());
}

// Returns false at the first refusal, after the engineer has been told. The grid in view comes
// first, then the question about a changed representation, then the counts' limits. Plotting
// passes false for the questions, since it stores nothing.
bool DetailedEfficiencyPage::CheckInputs(bool questions) {
    const Lists& lists = *m_lists;
    if (PointsChosen() && !CheckGrid(kDetPointsGrid))
        return false;
    if (PolynomialChosen() && !CheckGrid(kDetPolynomialGrid))
        return false;
    if (!CheckGrid(kDetMapGrid))
        return false;
    if (questions) {
        // Read from the compressor, which still holds the old choice, so this has to run before
        // StoreInputs. Going from a stored map (1) to the correlation asks 5100 and from a stored
        // correlation (0) to the map 5101. An answer other than yes stops the whole check.
        const int stored = m_compressor->FindIntegerVariable(lists.keys.representation)->value;
        const int question = stored == 1 && CorrelationChosen()    ? 5100
                             : stored == 0 && !CorrelationChosen() ? 5101
                                                                   : 0;
        if (question != 0 && framework::AskQuestion(question) != framework::kIdYes)
            return false;
    }
    // Both counts' soft limits are their hard limits: nothing to ask.
    std::vector<forms::LimitWarning> warnings;
    if (PointsChosen() && !m_form.CheckHardLimits({kDetPointsEdit}, false, warnings))
        return false;
    if (PolynomialChosen() && !m_form.CheckHardLimits({kDetDegreeEdit}, false, warnings))
        return false;
    return true;
}

bool DetailedEfficiencyPage::JudgeOutOfView() {
    // The list of grids is built once, before the first view is changed. Showing a grid changes
    // the very flags the list is made from, so it can't be worked out again inside the loop.
    for (const int grid : TypedOutOfView())
        if (!m_form.JudgeInItsView(grid, [this, grid] { return CheckGrid(grid); }))
            return false;
    return m_form.JudgeOutOfView(false, {}, {kDetPointsEdit, kDetDegreeEdit});
}

void DetailedEfficiencyPage::StoreGrid(int grid) {
    const Lists& lists = *m_lists;
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    if (grid == kDetPointsGrid) {
        // A point still showing its text keeps its value exactly; a hidden
        // grid has no cells and keeps the stored lists.
        for (const auto& [cells, list, row] :
             {std::tuple{&m_ratioCells, lists.ratios, 0}, std::tuple{&m_efficiencyCells, lists.efficiencies, 1}}) {
            const std::vector<double> values =
                cells->StoredValues(m_form, kDetPointsGrid, row, list->unitKind, units);
            // No values means the grid has no cells, and then the list keeps what it had.
            if (!values.empty())
                list->SetValues(values);
        }
    } else if (grid == kDetPolynomialGrid) {
        // A hidden polynomial grid has no texts and keeps the stored list.
        if (m_form.GridShapeOf(kDetPolynomialGrid).cols <= 1)
            return;
        const dialogs::PolynomialUnits kinds = PolynomialKinds(*lists.polynomial, *lists.ratios);
        // Each coefficient is converted by itself, with its degree passed along, because the unit
        // of a coefficient depends on the power of x it belongs to. The map can't be done this
        // way, as its coefficients depend on one another.
        lists.polynomial->SetValues(
            m_polynomialCells.StoredEach(m_form, kDetPolynomialGrid, 1, [&](std::size_t degree, double shown) {
                return dialogs::PolynomialCoefficientFromDisplay(shown, degree, kinds, units);
            }));
    } else {
        // A hidden map grid empties the map.
        lists.map->SetValuesFromDisplay(
            StoredMapValues(m_mapCells, m_form, kDetMapGrid, MapChange(numcore::MapScaleDirection::shownToStored)),
            units);
    }
}

void DetailedEfficiencyPage::StoreInputs() {
    const Lists& lists = *m_lists;
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    // Writes the same codes that Open reads: 0 for the correlation, 1 for the map.
    m_compressor->FindIntegerVariable(lists.keys.representation)->SetValue(CorrelationChosen() ? 0 : 1);
    // Asks the option itself and not PointsChosen, which is false while the map is chosen. The
    // choice between points and polynomial is thus kept even when the map is in use.
    m_compressor->FindIntegerVariable(lists.keys.pointsOrPolynomial)->SetValue(m_form.IsChecked(kDetPointsOption) ? 0 : 1);
    // Each grid as it shows; one that holds what was typed under another
    // option is read in its view (the engineer's choices then come back).
    const std::vector<int> typed = TypedOutOfView();
    for (const int grid : {kDetPointsGrid, kDetPolynomialGrid, kDetMapGrid}) {
        if (std::find(typed.begin(), typed.end(), grid) == typed.end())
            StoreGrid(grid);
        else
            m_form.JudgeInItsView(grid, [this, grid] {
                // Storing has nothing to refuse, so the judgement is always true.
                StoreGrid(grid);
                return true;
            });
    }
    m_form.StoreValues({kDetDegreeEdit, kDetPointsEdit});
    // With no line selected, the stored refrigerant stays as it was.
    if (m_form.ListIndex(kDetRefrigerantList) >= 0)
        m_compressor->FindStringVariable(lists.keys.refrigerant)
            ->SetDisplayValue(m_form.Text(kDetRefrigerantList), units);
    // The list shows labels, but the compressor stores keys. A text that matches no label gives no
    // key, and the stored correlation then stays.
    const std::string key = forms::KeyOfLabel(*lists.correlations, m_form.Text(kDetCorrelationList));
    if (!key.empty())
        m_compressor->FindStringVariable(lists.keys.correlation)->SetDisplayValue(key, units);
}

MapUnitChange DetailedEfficiencyPage::MapChange(numcore::MapScaleDirection direction) const {
    const int system = framework::CurrentUnitSystems().GetCurrentSystem();
    // The power map changes its temperature scale alone, while the mass-flow map also changes the
    // unit of its value.
    return m_page == DetailedPage::isentropic ? GetPowerMapUnitChange(system, direction)
                                              : GetMapUnitChange(system, direction);
}

// Returns false only when the spline library isn't ready. A refused cell or a failed fit gives
// true, although no chart is shown, so the result doesn't say whether there is one.
bool DetailedEfficiencyPage::PlotPoints(charts::GraphPlot& plot) {
    // The checks refused an empty cell; the grid's editor takes numbers only.
    std::vector<double> x, y;
    for (int column = 1; column < m_form.GridShapeOf(kDetPointsGrid).cols; ++column) {
        const std::optional<double> ratio = m_form.ReadNumber(kDetPointsGrid, 0, column).Number();
        const std::optional<double> efficiency = m_form.ReadNumber(kDetPointsGrid, 1, column).Number();
        if (!ratio || !efficiency) {
            framework::ShowErrorMessage(kEmptyPointCell);
            // Puts the cursor on the cell that is missing: row 1, the efficiency, if the ratio was
            // read, otherwise row 0.
            m_form.SetGridCurrentCell(kDetPointsGrid, ratio ? 1 : 0, column);
            m_form.Focus(kDetPointsGrid);
            return true;
        }
        x.push_back(*ratio);
        y.push_back(*efficiency);
    }
    numcore::SplineLibrary library;
    if (!dialogs::SplineLibraryReady(library))
        return false;
    const std::optional<numcore::SplineFit> fit = dialogs::FitPointsOrTell(library.routines(), x, y);
    if (!fit)
        return true;
    // The plot is built with the library's routines, so the library object has to stay alive up to
    // here.
    plot = PointsEfficiencyPlot(library.routines(), *fit);
    m_host.ShowChart(plot);
    return true;
}

bool DetailedEfficiencyPage::OnPlot() {
    // The chart is prepared before the checks, so this happens even when they refuse the input and
    // nothing is drawn.
    m_host.PrepareChart(EfficiencyChartTexts());
    if (!CheckInputs(false))
        return true;
    charts::GraphPlot plot;
    // Of the three kinds of plot, points are the one that needs the spline library, so a false
    // result can come from this branch alone.
    if (PointsChosen())
        return PlotPoints(plot);
    if (PolynomialChosen()) {
        // The coefficients that Ok stores, in the units shown.
        plot = PolynomialEfficiencyPlot(m_polynomialCells.ShownValues(m_form, kDetPolynomialGrid, 1));
    } else {
        // The map is plotted from the coefficients in display units, and the page decides whether
        // its values are a power input or a mass flow rate.
        plot = MapPlot(m_mapCells.ShownValues(m_form, kDetMapGrid, 1),
                       m_page == DetailedPage::isentropic ? MapQuantity::powerInput : MapQuantity::massFlowRate,
                       framework::CurrentUnitSystems());
    }
    m_host.ShowChart(plot);
    return true;
}

}  // namespace compressor
