/*
 * Runs a form on which a correlation for U is chosen, typed, plotted and stored in the heat
 * exchanger. On opening, LoadCells turns the exchanger's lists into display texts, and FillGrids
 * lays out the rows of the chosen option and mode. Typed rows pass through the form's store, keyed
 * by the list they belong to, and m_laidOut records which view the grids show, so that outgoing
 * rows can be kept before new ones overwrite them. CheckAndStore judges everything first and only
 * then writes the lists back. LoadLibrary has to succeed before OnInitDialog, because a plot by
 * points uses the library it holds.
 */
#include "dialogs/exchangers/tot_area_exchanger_logic.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "dialogs/common/correlation_curves.h"
#include "dialogs/common/correlation_grids.h"
#include "dialogs/common/polynomial_units.h"
#include "dialogs/exchangers/enhancement_factor.h"
#include "dialogs/exchangers/save_heat_exchanger.h"
#include "dialogs/exchangers/tot_area_exchanger_form.h"
#include "dialogs/exchangers/working_mode.h"
#include "forms/arrow_steps.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/shown_cases.h"
#include "forms/typed_values.h"
#include "framework/comparison_predicates.h"
#include "framework/context.h"
#include "framework/list_variable.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "numcore/spline_curve.h"
#include "platform/c_numbers.h"

namespace exchangers {
using namespace exchangers::tot_area_exchanger_form;

namespace {

// These are message numbers for ShowErrorMessage. The cell checks return 0 for "no fault", so none
// of these numbers may be 0.
constexpr int kEmptyCoefficient = 5700;
constexpr int kSameX = 5701;
constexpr int kEmptyPoint = 5702;
constexpr int kNoSuchOption = 5703;
constexpr RoleControls kTotAreaRoles = {kTotAreaCondenserOption, kTotAreaEvaporatorOption, kTotAreaCondenserPicture,
                                        kTotAreaEvaporatorPicture};
// The plot's bounds of U, in SI.
constexpr double kLowestU = 1.0;
// Both bounds are converted to the display unit in OnPlotGraph. They limit the plot alone; the
// checks before storing do not use them.
constexpr double kHighestU = 20000.0;
constexpr int kPlotPoints = 100;
// Captions of 1900 and 1500 twips; the coefficients keep the grid's alignment.
constexpr dialogs::CorrelationGridStyle kTotAreaGridStyle = {
    .pointsCaptionTwips = 1900, .coefficientsCaptionTwips = 1500, .centredCoefficients = false};

// The lists and bounds of an option.
struct OptionLists {
    // Each member is a key, not a value: List or LimitedReal looks it up in the exchanger when it
    // is needed.
    const char* x;  // the X points
    const char* u;  // the U points
    const char* coefficients;
    const char* xMin;  // the polynomial's X range
    const char* xMax;
};

constexpr OptionLists kHeatFluxLists = {"TAHeatFluxPoints", "TUAHeatFluxPoints", "TAHeatFluxDegree",
                                        "TAHeatFluxXmin", "TAHeatFluxXmax"};
constexpr OptionLists kMassFlowLists = {"TAMassFlowPoints", "TUAMassFlowPoints", "TAMassFlowDegree",
                                        "TAMassFlowXmin", "TAMassFlowXmax"};

// The plot of "Constant" uses the mass-flow bounds.
const OptionLists& ListsOf(const std::string& option) {
    // A key other than the heat-flux one, even an empty one, gets the mass-flow lists without an
    // error. Code that needs a real option has to test IsOption itself.
    return option == kUOverHeatFlux ? kHeatFluxLists : kMassFlowLists;
}

const char* CoefficientListOf(const std::string& option) {
    // "Constant" has a coefficient list of its own and must be tested first, since ListsOf would
    // answer it with the mass-flow coefficients.
    return option == kConstantU ? "TAConstantDegree" : ListsOf(option).coefficients;
}

bool IsOption(const std::string& option) {
    return option == kConstantU || option == kUOverHeatFlux || option == kUOverMassFlow;
}

// The first fault of a correlation's cells as Ok refuses it, 0 for none: by
// points for each column in turn an empty X (5702), an X repeated later,
// character by character (5701), an empty U (5702); by polynomial an empty
// coefficient (5700).
int PointCellsFault(const std::vector<std::string>& x, const std::vector<std::string>& u) {
    // Column by column, the first fault wins. With X texts "1", "2", "1" the search at i = 0
    // already finds the third cell and returns 5701, before the U cell of the first column is
    // looked at.
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].empty())
            return kEmptyPoint;
        // Texts, not numbers: "1" and "1.0" pass here and reach the fit as
        // one X.
        if (std::find(x.begin() + std::ptrdiff_t(i) + 1, x.end(), x[i]) != x.end())
            return kSameX;
        // A U row shorter than the X row counts as having empty cells, which also keeps u[i]
        // within bounds.
        if (i >= u.size() || u[i].empty())
            return kEmptyPoint;
    }
    return 0;
}

int CoefficientCellsFault(const std::vector<std::string>& coefficients) {
    // Only an empty text is a fault here. What a filled cell says is judged later, by FirstRefusal
    // in CheckAndCollect.
    return std::ranges::find(coefficients, std::string()) != coefficients.end() ? kEmptyCoefficient : 0;
}

// The label the option list shows for an option's key.
std::string LabelOf(const components::CHeatExchanger& exchanger, const std::string& option) {
    // An option without a label gives an empty text. OnInitDialog then normally finds no list
    // entry for it and selects nothing.
    for (const framework::KeyLabelPair& entry : exchanger.uCorrelations)
        if (framework::CompareNoCase(entry.first, option) == 0)
            return entry.second;
    return {};
}

// Finds a list by its key and returns it writable even from a const exchanger. The address matters
// as well as the contents: the form's store of typed rows is keyed by it, so each lookup must lead
// to the same object. A key that names no list is a programming error and throws.
framework::CRealArrayVariable& List(const components::CHeatExchanger& exchanger, const char* key) {
    for (framework::CRealArrayVariable* list : exchanger.ListsInArchiveOrder())
        if (list->GetKey() == key)
            return *list;
    throw std::logic_error(std::string("the exchanger has no list ") + key);
}

// The key must name an existing variable that has limits; for a variable of another type the
// reference cast throws std::bad_cast.
const framework::CLimitedRealVariable& LimitedReal(const components::CHeatExchanger& exchanger, const char* key) {
    return dynamic_cast<const framework::CLimitedRealVariable&>(*exchanger.FindRealVariable(key));
}

const framework::CLimitedIntegerVariable& LimitedInteger(const components::CHeatExchanger& exchanger,
                                                         const char* key) {
    return dynamic_cast<const framework::CLimitedIntegerVariable&>(*exchanger.FindIntegerVariable(key));
}

// U's polynomial in the option's X: the coefficients carry U's kind, the
// degrees X's ("Constant", a0 alone, has the mass flow's X as its plot).
dialogs::PolynomialUnits PolynomialKinds(const components::CHeatExchanger& exchanger, const std::string& option) {
    // The pair is the unit kind of U first and of X second. StoreRows uses the same pair as
    // LoadCells, so a coefficient is converted back by the kinds it was shown with.
    return {List(exchanger, CoefficientListOf(option)).unitKind, List(exchanger, ListsOf(option).x).unitKind};
}

std::string Header(const framework::CVariable& list, const framework::CUnitSystems& units) {
    return "[" + list.GetLabel() + "]  " + list.GetUnitName(units);
}

std::string AxisLabel(const framework::CVariable& list, const framework::CUnitSystems& units) {
    return list.GetLabel() + " (" + list.GetUnitName(units) + ")";
}

}  // namespace

// The value and both bounds are display numbers. OnCountStep converts the limits before calling,
// so no unit system is needed here.
int StepTotAreaCount(int value, int lower, int upper, int delta) {
    return static_cast<int>(forms::StepValue(forms::kCountSteps, value, lower, upper, delta));
}

double StepTotAreaFactor(double value, double lower, double upper, int delta) {
    return forms::StepValue(forms::kFactorStepsUpFromBelowLimit, value, lower, upper, delta);
}

TotAreaExchangerLogic::TotAreaExchangerLogic(forms::FormWindow& form, ExchangerTypeEntry& entry, GraphRun runGraph)
    : m_form(form), m_entry(entry), m_runGraph(std::move(runGraph)) {
    // One handler serves all three controls, because a change of option and a change of mode both
    // decide which rows the grids show. The lambdas capture this, so the object must stay at its
    // address for as long as the form can call them.
    for (const int choice : {kTotAreaOptionList, kTotAreaByPointsOption, kTotAreaByPolynomialOption})
        m_form.OnChosen(choice, [this] { OnCorrelationChosen(); });
    ShowRoleWhenChosen(m_form, kTotAreaRoles);
}

bool TotAreaExchangerLogic::LoadLibrary() {
    // Emplacing replaces a library that is already held. If the new one is not ready, the optional
    // is emptied again, so IsLibraryLoaded reports false.
    m_library.emplace();
    if (dialogs::SplineLibraryReady(*m_library))
        return true;
    m_library.reset();
    return false;
}

void TotAreaExchangerLogic::OnInitDialog() {
    components::CHeatExchanger& exchanger = m_entry.Exchanger();
    // This has to come before the bindings and handlers can write anything, since the factor and
    // the counts reach the exchanger while the dialog is still open.
    m_form.KeepForCancel(exchanger);
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    forms::ShowVariables(m_form, kTotAreaExchangerForm, exchanger, units);
    forms::BindValues(m_form, kTotAreaExchangerForm, exchanger);

    const std::string stored = exchanger.FindStringVariable("TAOptionCorrelation")->value;
    std::vector<std::string> labels;
    for (const framework::KeyLabelPair& entry : exchanger.uCorrelations)
        labels.push_back(entry.second);
    // Sorting by label breaks the link between a list index and a position in uCorrelations. That
    // is why SelectedOption goes back from the shown text to the key instead of using the index.
    std::sort(labels.begin(), labels.end(),
              [](const std::string& a, const std::string& b) { return framework::CompareNoCase(a, b) < 0; });
    const auto label = std::find(labels.begin(), labels.end(), LabelOf(exchanger, stored));
    // An index of -1 leaves the list without a selection when the stored key is unknown.
    // SelectedOption then returns an empty key.
    m_form.FillList(kTotAreaOptionList, labels, label != labels.end() ? int(label - labels.begin()) : -1);

    ApplyWorkingModeHint(m_form, kTotAreaRoles, m_entry);
    // By points or by the polynomial, which is also what a stored mode of
    // neither is (Ok stores it so) and what "Constant" always is.
    const bool byPoints =
        exchanger.FindIntegerVariable("TACorrelation")->value == 0 && SelectedOption() != kConstantU;
    m_form.SetChecked(kTotAreaByPointsOption, byPoints);
    m_form.SetChecked(kTotAreaByPolynomialOption, !byPoints);
    // Tells the form which variable a key of its table stands for. Keys of the two grids name
    // lists, keys of the other controls name single real variables, so the control decides where
    // to look.
    m_form.OpenOptions([&exchanger](int id, const char* key, forms::Binding) -> framework::CVariable* {
        if (id == kTotAreaPointsGrid || id == kTotAreaCoefficientGrid)
            return &List(exchanger, key);
        return exchanger.FindRealVariable(key);
    });
    // The cells must be loaded before the grids are filled: RowTexts falls back on them for rows
    // nobody has typed, and would otherwise give blank rows.
    LoadCells();
    FillGrids();
    // FillGrids has returned without a layout in this case and m_laidOut is still empty, so the
    // first option chosen later finds no rows to keep.
    if (SelectedOption().empty()) {
        // No option: nothing to lay out, both grids stay empty until one is
        // chosen.
        m_form.SetGridShape(kTotAreaPointsGrid, {.rows = 2});
        m_form.SetGridShape(kTotAreaCoefficientGrid, {.rows = 2});
    } else {
        ShowCoefficientUnits(SelectedOption());
    }

    if (m_entry.Parametric()) {
        m_form.DisableIfVaried(kTotAreaAreaEdit);
        m_form.DisableIfVaried(kTotAreaPressureDropEdit);
        // The factor is locked by hand because its arrows have to be disabled together with its
        // edit. CheckAndStore leaves disabled edits out, so the varied value is not overwritten.
        if (exchanger.FindRealVariable("TAEnhancementFactor")->varied) {
            m_form.SetEnabled(kTotAreaFactorEdit, false);
            m_form.SetEnabled(kTotAreaFactorArrows, false);
        }
    }
}

std::string TotAreaExchangerLogic::SelectedOption() const {
    // Tested before the text is read, so a text shown without a selection cannot be taken for an
    // option.
    if (m_form.ListIndex(kTotAreaOptionList) < 0)
        return {};
    const std::string label = m_form.Text(kTotAreaOptionList);
    for (const framework::KeyLabelPair& entry : m_entry.Exchanger().uCorrelations)
        if (framework::CompareNoCase(entry.second, label) == 0)
            return entry.first;
    return {};
}

// Reads the bare radio. For "Constant" the mode does not depend on it, so each caller tests the
// option first.
bool TotAreaExchangerLogic::ByPoints() const { return m_form.IsChecked(kTotAreaByPointsOption); }

std::optional<TotAreaExchangerLogic::View> TotAreaExchangerLogic::ChosenView() const {
    const std::string option = SelectedOption();
    // A label can also belong to a key that is none of the three known options. It is treated like
    // no selection.
    if (!IsOption(option))
        return std::nullopt;
    return View{option, option != kConstantU && ByPoints()};
}

// Walks the form's table for rows tied to the option's label, and within them picks the lists
// named for the grid of the mode. Rows are numbered in table order: two lists named for the points
// grid get rows 0 and 1, a list named for the coefficient grid gets row 1.
std::vector<TotAreaExchangerLogic::ListRow> TotAreaExchangerLogic::RowsOf(const View& view) const {
    const int grid = view.byPoints ? kTotAreaPointsGrid : kTotAreaCoefficientGrid;
    // The coefficient grid's first row names the degrees.
    int row = view.byPoints ? 0 : 1;
    const std::string label = LabelOf(m_entry.Exchanger(), view.option);
    std::vector<ListRow> rows;
    // The entry pointer is tested for null before the comparison, since comparing a std::string
    // with a null pointer is undefined.
    for (const forms::OptionRow& option : kTotAreaExchangerForm.options)
        if (option.choice.control == kTotAreaOptionList && option.choice.entry != nullptr &&
            option.choice.entry == label)
            for (const forms::GridShows& shows : option.grids)
                if (shows.grid == grid)
                    rows.push_back({shows.key, grid, row++});
    return rows;
}

// The rows must be kept first. The list and radios already show the new choice, but the cells and
// m_laidOut still belong to the old one until FillGrids runs.
void TotAreaExchangerLogic::OnCorrelationChosen() {
    KeepShownRows();
    const std::string option = SelectedOption();
    if (option == kConstantU) {
        // a0 alone, by its polynomial; the X range edits show no variable.
        m_form.SetChecked(kTotAreaByPointsOption, false);
        m_form.SetChecked(kTotAreaByPolynomialOption, true);
        // The radios were set by the program, so the form is told to bring its options in line
        // with them before the grids are filled.
        m_form.ApplyOptions();
        m_form.SetText(kTotAreaXMinEdit, "");
        m_form.SetText(kTotAreaXMaxEdit, "");
    }
    FillGrids();
    ShowCoefficientUnits(option);
}

void TotAreaExchangerLogic::ShowCoefficientUnits(const std::string& option) {
    // The radio alone would not do: for "Constant" the note is shown whatever the points radio
    // says.
    if (option != kConstantU && ByPoints()) {
        m_form.SetText(kTotAreaCoefficientNote, "");
        return;
    }
    const components::CHeatExchanger& exchanger = m_entry.Exchanger();
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    std::string note = "Units: U in " + List(exchanger, ListsOf(option).u).GetUnitName(units);
    if (option != kConstantU) {
        const framework::CRealArrayVariable& x = List(exchanger, ListsOf(option).x);
        note += ", x (" + x.GetLabel() + ") in " + x.GetUnitName(units);
    }
    m_form.SetText(kTotAreaCoefficientNote, note);
}

void TotAreaExchangerLogic::LoadCells() {
    const components::CHeatExchanger& exchanger = m_entry.Exchanger();
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    // All three options are loaded at once, not only the chosen one. Later code relies on it: the
    // coefficient lookups with at() would throw for a list that was never loaded.
    for (const char* option : {kConstantU, kUOverHeatFlux, kUOverMassFlow}) {
        const framework::CRealArrayVariable& coefficients = List(exchanger, CoefficientListOf(option));
        // The stored numbers and their display values go in together, so a cell left untouched can
        // later give back the exact number behind its rounded text.
        m_coefficientCells.insert_or_assign(
            coefficients.GetKey(),
            forms::CoefficientCells(
                coefficients.values,
                dialogs::PolynomialToDisplay(coefficients.values, PolynomialKinds(exchanger, option), units)));
        // The keys are plain C strings. Wrapping one in std::string compares the characters;
        // without it the addresses would be compared.
        if (option == std::string(kConstantU))
            continue;
        for (const char* key : {ListsOf(option).x, ListsOf(option).u})
            m_pointCells.insert_or_assign(key, forms::ShownCases::OfCases(List(exchanger, key), units));
    }
}

// Gives the texts from the opening, whatever has been typed since. HoldsTypedRows depends on this
// to tell a changed row from one that was merely kept.
std::vector<std::string> TotAreaExchangerLogic::LoadedTexts(const char* key) const {
    // A key is looked for among the coefficients first and then among the points. A key in neither
    // map ends at the empty cells of PointCells and gives no texts.
    if (const auto coefficients = m_coefficientCells.find(key); coefficients != m_coefficientCells.end())
        return coefficients->second.Texts();
    std::vector<std::string> texts;
    const forms::ShownCases& cells = PointCells(key);
    for (std::size_t i = 0; i < cells.Size(); ++i)
        texts.push_back(cells.Text(i));
    return texts;
}

const forms::ShownCases& TotAreaExchangerLogic::PointCells(const char* key) const {
    // A single static empty object lets the function return a reference even when the key is
    // missing.
    static const forms::ShownCases none;
    const auto found = m_pointCells.find(key);
    return found != m_pointCells.end() ? found->second : none;
}

std::vector<std::string> TotAreaExchangerLogic::RowTexts(const char* key) const {
    // The lookup goes by the list's address, not by grid and row, so a row is found again after
    // other options have used the same grid cells. A kept row wins even if its texts are empty.
    if (const forms::TypedRow* kept = m_form.Typed().FindRow(&List(m_entry.Exchanger(), key)))
        return kept->texts;
    return LoadedTexts(key);
}

void TotAreaExchangerLogic::KeepShownRows() {
    // Before the first layout the cells belong to no list, so there is nothing to keep.
    if (!m_laidOut)
        return;
    for (const ListRow& shown : RowsOf(*m_laidOut)) {
        // Starts from the complete row, hidden cells included, and lays the visible cells over it.
        // With five texts kept and three columns shown, the first three are replaced and the last
        // two survive.
        std::vector<std::string> texts = RowTexts(shown.key);
        // The final 1 is the first column read; column 0 holds the captions.
        dialogs::KeepShownTexts(texts, m_form.GridRowTexts(shown.grid, shown.row, 1));
        m_form.Typed().KeepRow(
            {.variable = &List(m_entry.Exchanger(), shown.key), .grid = shown.grid, .texts = std::move(texts)});
    }
}

std::size_t TotAreaExchangerLogic::CellCount(const View& view) const {
    if (view.option == kConstantU)
        return 1;
    // The count the edit shows once taken (within its limits), else the one
    // last taken, which the exchanger holds: one from a file beyond the
    // limits lays out no more cells than they allow.
    const int edit = view.byPoints ? kTotAreaPointsEdit : kTotAreaDegreeEdit;
    const char* key = view.byPoints ? "TANPoints" : "TANDegree";
    const std::optional<int> shown = ShownCount(edit);
    // CountInLimits is false for an empty optional, so shown is dereferenced only when it holds a
    // number.
    const int count = CountInLimits(shown, key) ? *shown : StoredCount(key);
    // A polynomial of degree n has n + 1 coefficients: degree 3 lays out four cells, while three
    // points lay out three.
    const int terms = view.byPoints ? 0 : 1;
    // The clamp matters for a stored count. With a limit of 20, a stored 30 gives 20 point cells
    // or 21 coefficient cells, and a stored -2 gives none in either mode.
    return std::size_t(std::clamp(count + terms, 0, LimitedInteger(m_entry.Exchanger(), key).hardMax + terms));
}

void TotAreaExchangerLogic::FillGrids() {
    const std::optional<View> view = ChosenView();
    // Without a known option the grids and m_laidOut stay as they are, so the two keep describing
    // each other.
    if (!view)
        return;
    const components::CHeatExchanger& exchanger = m_entry.Exchanger();
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const std::string& option = view->option;
    framework::CRealArrayVariable& coefficients = List(exchanger, CoefficientListOf(option));
    // "Constant" has no points, so the points grid is bound to no lists, and none of another
    // option stays attached to it.
    if (option == kConstantU) {
        m_form.BindGridRows(kTotAreaPointsGrid, {});
    } else {
        m_form.BindGridRows(kTotAreaPointsGrid,
                            {&List(exchanger, ListsOf(option).x), &List(exchanger, ListsOf(option).u)});
    }
    m_form.BindGridRows(kTotAreaCoefficientGrid, {&coefficients});

    // Every cell laid out shows its list's text, empty where the list has
    // none: nothing of another option or mode stays in a cell. A count from
    // a file outside its limits keeps the caption column and never lays out
    // more columns than the limit allows.
    const std::size_t count = CellCount(*view);
    // Pads a row with empty texts up to the cell count, so a larger count shows blank cells at the
    // end. A longer row is not cut here.
    auto rowTexts = [&](const char* key) {
        std::vector<std::string> texts = RowTexts(key);
        if (texts.size() < count)
            texts.resize(count);
        return texts;
    };
    const dialogs::GridLayout pointsAside = dialogs::SetAsideGridLayout(0, kTotAreaGridStyle.pointsCaptionTwips);
    const dialogs::GridLayout coefficientsAside =
        dialogs::SetAsideGridLayout(1, kTotAreaGridStyle.coefficientsCaptionTwips);
    if (view->byPoints) {
        const OptionLists& lists = ListsOf(option);
        dialogs::ApplyGridLayout(m_form, kTotAreaCoefficientGrid, coefficientsAside, dialogs::GridRefill::written);
        dialogs::ApplyGridLayout(
            m_form, kTotAreaPointsGrid,
            dialogs::PointsGridLayout(static_cast<int>(count), Header(List(exchanger, lists.x), units),
                                      Header(List(exchanger, lists.u), units), rowTexts(lists.x), rowTexts(lists.u),
                                      kTotAreaGridStyle),
            dialogs::GridRefill::written);
    } else {
        dialogs::ApplyGridLayout(m_form, kTotAreaPointsGrid, pointsAside, dialogs::GridRefill::written);
        // The layout takes a degree, so the extra term is taken off again: four cells give degree
        // 3, and the single cell of "Constant" gives degree 0.
        dialogs::ApplyGridLayout(
            m_form, kTotAreaCoefficientGrid,
            dialogs::PolynomialGridLayout(static_cast<int>(count) - 1, coefficients.GetLabel(),
                                          rowTexts(CoefficientListOf(option)), kTotAreaGridStyle),
            dialogs::GridRefill::written);
    }
    // Recorded only after the cells are written. KeepShownRows trusts this to say which lists the
    // visible texts belong to.
    m_laidOut = view;
}

int TotAreaExchangerLogic::StoredCount(const char* key) const {
    const framework::CIntegerVariable& count = *m_entry.Exchanger().FindIntegerVariable(key);
    // Converted like a shown number, so that it can stand in for the edit's count in CellCount.
    return framework::CurrentUnitSystems().IntToDisplay(count.value, count.unitKind);
}

std::optional<int> TotAreaExchangerLogic::ShownCount(int edit) const {
    // While the edit's text is not accepted the result is empty, and each caller decides what that
    // means: CellCount falls back on the stored count, OnCountChanged does nothing and OnCountStep
    // has the edit checked.
    const std::optional<double> shown = m_form.ReadNumber(edit).Display();
    return shown ? std::optional<int>(int(*shown)) : std::nullopt;
}

bool TotAreaExchangerLogic::CountInLimits(std::optional<int> value, const char* key) const {
    const framework::CLimitedIntegerVariable& count = LimitedInteger(m_entry.Exchanger(), key);
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    // Both limits are inclusive and converted for display, because the value comes from the edit
    // as shown. A missing value is out of limits.
    return value && *value >= units.IntToDisplay(count.hardMin, count.unitKind) &&
           *value <= units.IntToDisplay(count.hardMax, count.unitKind);
}

void TotAreaExchangerLogic::OnFactorChanged() {
    // Read in SI, since the limits it is compared with are in SI. A half-typed or refused text
    // leaves the exchanger's factor unchanged and brings up no message here.
    const std::optional<double> value = m_form.ReadNumber(kTotAreaFactorEdit).Si();
    if (!value)
        return;
    const framework::CLimitedRealVariable& factor = LimitedReal(m_entry.Exchanger(), "TAEnhancementFactor");
    // Both limits themselves are accepted. A value outside them is not stored now and is left for
    // the hard-limit check in CheckAndCollect.
    if (*value >= factor.hardMin && *value <= factor.hardMax)
        m_form.Store(kTotAreaFactorEdit);
}

void TotAreaExchangerLogic::OnCountChanged(int edit, const char* key) {
    // An unfinished or out-of-range count changes neither the grids nor the exchanger, so the
    // layout does not jump while a number is being typed.
    if (!CountInLimits(ShownCount(edit), key))
        return;
    // The cells a smaller count hides stay kept for a larger one to show.
    KeepShownRows();
    // The new count need not be stored first, because CellCount reads it from the edit. The rows
    // have to be kept before this call, as it overwrites the cells.
    FillGrids();
    m_form.Store(edit);
}

void TotAreaExchangerLogic::OnPointsChanged() { OnCountChanged(kTotAreaPointsEdit, "TANPoints"); }

void TotAreaExchangerLogic::OnDegreeChanged() { OnCountChanged(kTotAreaDegreeEdit, "TANDegree"); }

void TotAreaExchangerLogic::OnCountStep(int edit, const char* key, int delta) {
    // Without a number to step from, nothing more happens here.
    const std::optional<int> from = m_form.CountToStep(edit);
    if (!from)
        return;
    // Nor does a count the edit does not take (a sign, a fraction) step: its
    // limit check refuses it.
    if (!ShownCount(edit)) {
        m_form.CheckHardLimit(edit);
        return;
    }
    const framework::CLimitedIntegerVariable& count = LimitedInteger(m_entry.Exchanger(), key);
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const int stepped = StepTotAreaCount(*from, units.IntToDisplay(count.hardMin, count.unitKind),
                                         units.IntToDisplay(count.hardMax, count.unitKind), delta);
    // Only the text is set. Laying out the grid and storing the count are left to the handler that
    // runs when the text changes.
    m_form.ShowNumber(edit, forms::WrittenNumber::Count(stepped));
}

void TotAreaExchangerLogic::OnPointsStep(int delta) { OnCountStep(kTotAreaPointsEdit, "TANPoints", delta); }

void TotAreaExchangerLogic::OnDegreeStep(int delta) { OnCountStep(kTotAreaDegreeEdit, "TANDegree", delta); }

void TotAreaExchangerLogic::OnFactorStep(int delta) {
    const framework::CLimitedRealVariable& factor = LimitedReal(m_entry.Exchanger(), "TAEnhancementFactor");
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    // The limits are converted because the step is applied to the number the edit shows, not to
    // its SI value.
    const double lower = units.ToDisplay(factor.hardMin, factor.unitKind);
    const double upper = units.ToDisplay(factor.hardMax, factor.unitKind);
    StepFactorEdit(m_form, kTotAreaFactorEdit,
                   [=](double value) { return StepTotAreaFactor(value, lower, upper, delta); });
}

bool TotAreaExchangerLogic::CheckGridCells(const View& view) {
    // PointCellsFault expects X first and U second, so it relies on them being rows 0 and 1 of the
    // points grid. Coefficients are read from row 1, below the row naming the degrees. The last
    // argument skips the caption column.
    const int fault = view.byPoints ? PointCellsFault(m_form.GridRowTexts(kTotAreaPointsGrid, 0, 1),
                                                      m_form.GridRowTexts(kTotAreaPointsGrid, 1, 1))
                                    : CoefficientCellsFault(m_form.GridRowTexts(kTotAreaCoefficientGrid, 1, 1));
    if (fault == 0)
        return true;
    framework::ShowErrorMessage(fault);
    m_form.Focus(view.byPoints ? kTotAreaPointsGrid : kTotAreaCoefficientGrid);
    return false;
}

bool TotAreaExchangerLogic::CheckAndCollect(const View& view) {
    std::vector<forms::LimitWarning> unasked;
    const bool parametric = m_entry.Parametric();
    if (!m_form.CheckHardLimits({kTotAreaAreaEdit, kTotAreaPressureDropEdit, kTotAreaFactorEdit}, parametric,
                                unasked))
        return false;
    // What is checked depends on the view: "Constant" needs just the area, pressure drop and
    // factor, points add their number, and a polynomial adds its degree and X range.
    const bool polynomial = view.option != kConstantU && !view.byPoints;
    // The count in use shapes the grid being checked: one outside its limits
    // is refused before the grid is read.
    if (view.byPoints && !m_form.CheckHardLimits({kTotAreaPointsEdit}, parametric, unasked))
        return false;
    if (polynomial &&
        !m_form.CheckHardLimits({kTotAreaDegreeEdit, kTotAreaXMinEdit, kTotAreaXMaxEdit}, parametric, unasked))
        return false;
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    // Each visible row is checked against its own list. The first refusal ends the loop, so one
    // message appears and the focus goes to the grid it concerns.
    for (const ListRow& shown : RowsOf(view)) {
        const framework::CRealArrayVariable& cases = List(m_entry.Exchanger(), shown.key);
        const std::optional<std::string> refusal =
            PointCells(shown.key).FirstRefusal(m_form, shown.grid, shown.row, cases, units);
        if (refusal) {
            framework::ShowPlainMessage(*refusal);
            m_form.Focus(shown.grid);
            return false;
        }
    }
    return true;
}

bool TotAreaExchangerLogic::CheckCorrelation(const std::string& option) {
    if (!IsOption(option)) {
        framework::ShowErrorMessage(kNoSuchOption);
        return false;
    }
    const View view{option, option != kConstantU && ByPoints()};
    // Cell faults come first. If one has been reported, the limits are not checked at all.
    return CheckGridCells(view) && CheckAndCollect(view);
}

bool TotAreaExchangerLogic::HoldsTypedRows(const View& view) const {
    const std::size_t count = CellCount(view);
    for (const ListRow& kept : RowsOf(view)) {
        // A list with no kept row cannot differ from its loaded texts.
        if (m_form.Typed().FindRow(&List(m_entry.Exchanger(), kept.key)) == nullptr)
            continue;
        std::vector<std::string> loaded = LoadedTexts(kept.key);
        // Both sides are brought to the same number of cells, so a difference in a hidden cell
        // does not count: with three cells laid out, a change in the fourth alone gives false.
        loaded.resize(count);
        if (m_form.Typed().RowTexts(&List(m_entry.Exchanger(), kept.key), count) != loaded)
            return true;
    }
    return false;
}

std::vector<TotAreaExchangerLogic::View> TotAreaExchangerLogic::AllViews() {
    // "Constant" appears once because it has no mode by points; the other two options appear in
    // both modes.
    return {{kConstantU, false},
            {kUOverHeatFlux, true},
            {kUOverHeatFlux, false},
            {kUOverMassFlow, true},
            {kUOverMassFlow, false}};
}

bool TotAreaExchangerLogic::JudgeInView() { return CheckCorrelation(SelectedOption()); }

bool TotAreaExchangerLogic::JudgeKeptRows() {
    const std::optional<View> inView = ChosenView();
    for (const View& view : AllViews()) {
        // The view on screen is skipped because CheckAndStore has already judged it. Views without
        // changed rows are skipped too, so old data nobody touched cannot block Ok.
        if (view == inView || !HoldsTypedRows(view))
            continue;
        // Taking the front is valid because HoldsTypedRows can be true only for a view that has at
        // least one row.
        const ListRow shown = RowsOf(view).front();
        // The callback judges whatever the option list and radios show at that moment, so it gives
        // the right answer only while the form has this view on display.
        if (!m_form.JudgeInItsView(shown.grid, &List(m_entry.Exchanger(), shown.key),
                                   [this] { return JudgeInView(); }))
            return false;
    }
    return true;
}

void TotAreaExchangerLogic::OnPlotGraph() {
    const std::string option = SelectedOption();
    // Plotting goes through the same checks of the current view as Ok, so an empty cell or a
    // refused number is reported before anything is read. Nothing is stored.
    if (!CheckCorrelation(option))
        return;
    const components::CHeatExchanger& exchanger = m_entry.Exchanger();
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const OptionLists& lists = ListsOf(option);
    const framework::CRealArrayVariable& xList = List(exchanger, lists.x);
    const framework::CRealArrayVariable& uList = List(exchanger, lists.u);
    // Cells, coefficients and axes are all in display units, so the plot bounds are converted to
    // match.
    const double lowU = units.ToDisplay(kLowestU, uList.unitKind);
    const double highU = units.ToDisplay(kHighestU, uList.unitKind);
    // Both ends of the default X range come from the hard limits of the X max variable, not from
    // its present value.
    const framework::CLimitedRealVariable& xMax = LimitedReal(exchanger, lists.xMax);
    const double lowX = units.ToDisplay(xMax.hardMin, xMax.unitKind);
    const double highX = units.ToDisplay(xMax.hardMax, xMax.unitKind);

    charts::GraphPlot plot{.title = "U.vs.Q", .xLabel = AxisLabel(xList, units), .yLabel = AxisLabel(uList, units)};
    std::vector<double> U;
    if (option != kConstantU && ByPoints()) {
        // The numbers the cells stand for, as OK stores them.
        std::vector<double> x =
            PointCells(lists.x).ShownValues(m_form, kTotAreaPointsGrid, 0, xList.unitKind, units);
        std::vector<double> y =
            PointCells(lists.u).ShownValues(m_form, kTotAreaPointsGrid, 1, uList.unitKind, units);
        // Both rows are cut to the shorter length, because a point needs an X and a U.
        x.resize(std::min(x.size(), y.size()));
        y.resize(x.size());
        // Points beyond the plot's ranges draw nothing, without a message.
        const numcore::CurveEnds ends = numcore::FindCurveEnds(x, y);
        if (ends.minX < lowX || ends.maxX > highX || ends.yAtMinX < lowU || ends.yAtMaxX > highU)
            return;
        // The library must still be held here. LoadLibrary fills it, while an accepted Ok or a
        // Cancel empties it.
        const numcore::SplineRoutines& routines = m_library->routines();
        const std::optional<numcore::SplineFit> fit = dialogs::FitPointsOrTell(routines, x, y);
        if (!fit)
            return;
        plot.x = numcore::EvenlySpaced(ends.minX, ends.maxX, kPlotPoints);
        U = numcore::EvaluateSplineCurve(routines, *fit, plot.x, lowU, highU);
    } else {
        // The typed range counts only while the polynomial radio is both checked and enabled.
        // Otherwise the curve runs over the full X limits.
        const bool ownRange =
            m_form.IsChecked(kTotAreaByPolynomialOption) && m_form.IsEnabled(kTotAreaByPolynomialOption);
        // Its own range passed its limits before the plot.
        const double start = ownRange ? m_form.ReadNumber(kTotAreaXMinEdit).OrZeroForPreview() : lowX;
        const double end = ownRange ? m_form.ReadNumber(kTotAreaXMaxEdit).OrZeroForPreview() : highX;
        plot.x = numcore::EvenlySpaced(start, end, kPlotPoints);
        // The lookup relies on LoadCells having entered every coefficient list, as at() throws for
        // a missing key.
        const std::vector<double> coefficients =
            m_coefficientCells.at(CoefficientListOf(option)).ShownValues(m_form, kTotAreaCoefficientGrid, 1);
        U = dialogs::PolynomialCurve(coefficients, plot.x, lowU, highU);
    }
    // The plot takes a list of curves; this one has a single entry.
    plot.y = {U};
    m_runGraph(plot);
}

bool TotAreaExchangerLogic::CheckAndStore() {
    // The edits Ok stores: the area, factor and pressure drop while enabled
    // (a varied one is locked), the counts and the X range in any case.
    std::vector<int> stored;
    // The order and choice of edits matter only for storing. The same list is handed to
    // JudgeOutOfView, so what is judged there matches what StoreValues writes later.
    for (const int edit : {kTotAreaAreaEdit, kTotAreaFactorEdit, kTotAreaPressureDropEdit})
        if (m_form.IsEnabled(edit))
            stored.push_back(edit);
    stored.insert(stored.end(), {kTotAreaPointsEdit, kTotAreaDegreeEdit, kTotAreaXMaxEdit, kTotAreaXMinEdit});
    // What is out of view (a range or a count typed under another option or
    // mode, rows typed there) by the checks of its own view.
    if (!JudgeInView() ||
        !m_form.JudgeOutOfView(
            m_entry.Parametric(), [this](const std::vector<int>&) { return JudgeInView(); }, stored) ||
        !JudgeKeptRows())
        return false;

    components::CHeatExchanger& exchanger = m_entry.Exchanger();
    // An empty view is impossible at this point, because JudgeInView refuses a choice that is none
    // of the three options.
    const View view = *ChosenView();
    exchanger.FindIntegerVariable("Type")->SetValue(m_form.IsChecked(kTotAreaCondenserOption) ? 0 : 1);
    m_form.StoreValues(stored);
    exchanger.FindStringVariable("TAOptionCorrelation")->SetValue(view.option);
    // The coding matches what OnInitDialog reads: 0 is by points, 1 is by the polynomial.
    exchanger.FindIntegerVariable("TACorrelation")->SetValue(view.byPoints ? 0 : 1);
    // The view on screen is stored in any case, the others only where their rows were changed.
    // Lists nobody edited are not rewritten.
    for (const View& other : AllViews())
        if (other == view || HoldsTypedRows(other))
            StoreRows(other, other == view);
    return true;
}

// Chooses among four sources: kept texts when the view is out of sight and the grid when it is in
// view, each for points or for coefficients. Reading the grid for a view out of sight would store
// another option's cells.
void TotAreaExchangerLogic::StoreRows(const View& view, bool inView) {
    components::CHeatExchanger& exchanger = m_entry.Exchanger();
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const dialogs::PolynomialUnits kinds = PolynomialKinds(exchanger, view.option);
    // The degree is needed because a coefficient's unit depends on it: the term of degree n is
    // divided by the X unit n times, so each cell has its own conversion.
    auto toStored = [&](std::size_t degree, double shown) {
        return dialogs::PolynomialCoefficientFromDisplay(shown, degree, kinds, units);
    };
    const std::size_t count = CellCount(view);
    for (const ListRow& row : RowsOf(view)) {
        framework::CRealArrayVariable& cases = List(exchanger, row.key);
        // A cell still showing its text keeps its value exactly; points
        // hidden by a smaller count are not stored.
        if (!inView && view.byPoints)
            PointCells(row.key).StoreKeptRow(m_form, cases, count, units);
        else if (!inView)
            cases.SetValues(m_coefficientCells.at(row.key).StoredEachKept(m_form, cases, count, toStored));
        else if (view.byPoints)
            PointCells(row.key).StoreRow(m_form, row.grid, row.row, cases, units);
        // A hidden grid has no cells and keeps the stored list.
        else if (m_form.GridShapeOf(row.grid).cols > 1)
            cases.SetValues(m_coefficientCells.at(row.key).StoredEach(m_form, row.grid, row.row, toStored));
    }
}

bool TotAreaExchangerLogic::OnOk() {
    // The library is released only after a pass. A refused Ok leaves the dialog open, and a plot
    // by points still needs it.
    if (!CheckAndStore())
        return false;
    m_library.reset();
    return true;
}

// Resetting is harmless when no library is held.
void TotAreaExchangerLogic::OnCancel() { m_library.reset(); }

void TotAreaExchangerLogic::OnSaveExchanger(appcore::DocumentFiles& files) {
    // The checks go in as a callback, so SaveHeatExchanger can run them itself. CheckAndStore is
    // passed instead of OnOk because the library must stay loaded while the dialog remains in use.
    SaveHeatExchanger(
        m_entry.Exchanger(), [this] { return CheckAndStore(); }, files);
}

}  // namespace exchangers
