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

constexpr int kEmptyCoefficient = 5700;
constexpr int kSameX = 5701;
constexpr int kEmptyPoint = 5702;
constexpr int kNoSuchOption = 5703;
constexpr RoleControls kTotAreaRoles = {kTotAreaCondenserOption, kTotAreaEvaporatorOption, kTotAreaCondenserPicture,
                                        kTotAreaEvaporatorPicture};
// The plot's bounds of U, in SI.
constexpr double kLowestU = 1.0;
constexpr double kHighestU = 20000.0;
constexpr int kPlotPoints = 100;
// Captions of 1900 and 1500 twips; the coefficients keep the grid's alignment.
constexpr dialogs::CorrelationGridStyle kTotAreaGridStyle = {
    .pointsCaptionTwips = 1900, .coefficientsCaptionTwips = 1500, .centredCoefficients = false};

// The lists and bounds of an option.
struct OptionLists {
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

// The plot and the X range edits of "Constant" use the mass-flow variables.
const OptionLists& ListsOf(const std::string& option) {
    return option == kUOverHeatFlux ? kHeatFluxLists : kMassFlowLists;
}

const char* CoefficientListOf(const std::string& option) {
    return option == kConstantU ? "TAConstantDegree" : ListsOf(option).coefficients;
}

bool IsOption(const std::string& option) {
    return option == kConstantU || option == kUOverHeatFlux || option == kUOverMassFlow;
}

framework::CRealArrayVariable& List(const components::CHeatExchanger& exchanger, const char* key) {
    for (framework::CRealArrayVariable* list : exchanger.ListsInArchiveOrder())
        if (list->GetKey() == key)
            return *list;
    throw std::logic_error(std::string("the exchanger has no list ") + key);
}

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
    return {List(exchanger, CoefficientListOf(option)).unitKind, List(exchanger, ListsOf(option).x).unitKind};
}

// Points show the unit kind's decimals.
std::vector<std::string> PointTexts(const framework::CRealArrayVariable& list,
                                    const framework::CUnitSystems& units) {
    std::vector<std::string> texts;
    list.GetCaseValuesText(texts, units);
    return texts;
}

std::string Header(const framework::CVariable& list, const framework::CUnitSystems& units) {
    return "[" + list.GetLabel() + "]  " + list.GetUnitName(units);
}

std::string AxisLabel(const framework::CVariable& list, const framework::CUnitSystems& units) {
    return list.GetLabel() + " (" + list.GetUnitName(units) + ")";
}

}  // namespace

int StepTotAreaCount(int value, int lower, int upper, int delta) {
    return static_cast<int>(forms::StepValue(forms::kCountSteps, value, lower, upper, delta));
}

double StepTotAreaFactor(double value, double lower, double upper, int delta) {
    return forms::StepValue(forms::kFactorStepsUpFromBelowLimit, value, lower, upper, delta);
}

TotAreaExchangerLogic::TotAreaExchangerLogic(forms::FormWindow& form, ExchangerTypeEntry& entry, GraphRun runGraph)
    : m_form(form), m_entry(entry), m_runGraph(std::move(runGraph)) {}

bool TotAreaExchangerLogic::LoadLibrary() {
    m_library.emplace();
    if (dialogs::SplineLibraryReady(*m_library))
        return true;
    m_library.reset();
    return false;
}

void TotAreaExchangerLogic::OnInitDialog() {
    components::CHeatExchanger& exchanger = m_entry.Exchanger();
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    forms::ShowVariables(m_form, kTotAreaExchangerForm, exchanger, units);
    forms::BindValues(m_form, kTotAreaExchangerForm, exchanger);
    BindXRange(exchanger.FindStringVariable("TAOptionCorrelation")->value);

    std::vector<std::string> labels;
    for (const framework::KeyLabelPair& entry : exchanger.uCorrelations)
        labels.push_back(entry.second);
    std::sort(labels.begin(), labels.end(),
              [](const std::string& a, const std::string& b) { return framework::CompareNoCase(a, b) < 0; });
    const std::string stored = exchanger.FindStringVariable("TAOptionCorrelation")->value;
    int selected = -1;
    for (const framework::KeyLabelPair& entry : exchanger.uCorrelations)
        if (framework::CompareNoCase(entry.first, stored) == 0)
            selected = static_cast<int>(std::find(labels.begin(), labels.end(), entry.second) - labels.begin());
    m_form.FillList(kTotAreaOptionList, labels, selected);
    m_shownOption = selected;
    SetControlStates();

    ApplyWorkingModeHint(m_form, kTotAreaRoles, m_entry);
    const int correlation = exchanger.FindIntegerVariable("TACorrelation")->value;
    if (correlation == 0 || correlation == 1) {
        forms::ChooseOption(m_form, kTotAreaExchangerForm,
                            correlation == 0 ? kTotAreaByPointsOption : kTotAreaByPolynomialOption);
        SetControlStates();
    }
    LoadCorrelationTexts();
    FillGrids();
    if (SelectedOption().empty()) {
        // No option: nothing to lay out, both grids stay empty until one is
        // chosen.
        m_form.SetGridShape(kTotAreaPointsGrid, {.rows = 2});
        m_form.SetGridShape(kTotAreaCoefficientGrid, {.rows = 2});
    }
    SetControlStates();

    if (m_entry.Parametric()) {
        m_form.DisableIfVaried(kTotAreaAreaEdit);
        m_form.DisableIfVaried(kTotAreaPressureDropEdit);
        if (exchanger.FindRealVariable("TAEnhancementFactor")->varied) {
            m_form.SetEnabled(kTotAreaFactorEdit, false);
            m_form.SetEnabled(kTotAreaFactorArrows, false);
        }
    }
}

void TotAreaExchangerLogic::OnCondenser() { ShowRole(m_form, kTotAreaRoles, true); }

void TotAreaExchangerLogic::OnEvaporator() { ShowRole(m_form, kTotAreaRoles, false); }

void TotAreaExchangerLogic::BindXRange(const std::string& option) {
    components::CHeatExchanger& exchanger = m_entry.Exchanger();
    const OptionLists& lists = ListsOf(option);
    // Bound already: the edits keep what was typed.
    if (m_form.BoundVariable(kTotAreaXMinEdit) == exchanger.FindRealVariable(lists.xMin))
        return;
    m_form.Bind(kTotAreaXMinEdit, exchanger.FindRealVariable(lists.xMin));
    m_form.Bind(kTotAreaXMaxEdit, exchanger.FindRealVariable(lists.xMax));
}

bool TotAreaExchangerLogic::CommitXRangeFor(const std::string& option) {
    if (option.empty() || option == kConstantU || !IsOption(option))
        return true;
    if (m_form.BoundVariable(kTotAreaXMinEdit) == m_entry.Exchanger().FindRealVariable(ListsOf(option).xMin))
        return true;
    std::vector<int> typed;
    for (const int edit : {kTotAreaXMinEdit, kTotAreaXMaxEdit})
        if (m_form.HoldsTypedText(edit))
            typed.push_back(edit);
    if (!m_form.CheckLimits(typed, m_entry.Parametric()))
        return false;
    for (const int edit : typed)
        m_form.Store(edit);
    return true;
}

std::string TotAreaExchangerLogic::SelectedOption() const {
    if (m_form.ListIndex(kTotAreaOptionList) < 0)
        return {};
    const std::string label = m_form.Text(kTotAreaOptionList);
    for (const framework::KeyLabelPair& entry : m_entry.Exchanger().uCorrelations)
        if (framework::CompareNoCase(entry.second, label) == 0)
            return entry.first;
    return {};
}

bool TotAreaExchangerLogic::ByPoints() const { return m_form.IsChecked(kTotAreaByPointsOption); }

void TotAreaExchangerLogic::SetControlStates() {
    const std::string option = SelectedOption();
    if (option.empty())
        return;
    if (!IsOption(option)) {
        framework::ShowErrorMessage(kNoSuchOption);
        return;
    }
    if (option != kConstantU)
        BindXRange(option);
    const bool constant = option == kConstantU;
    const bool points = !constant && ByPoints();
    const bool polynomial = !constant && !points;
    if (constant) {
        m_form.SetChecked(kTotAreaByPointsOption, false);
        m_form.SetChecked(kTotAreaByPolynomialOption, true);
    }
    m_form.SetEnabled(kTotAreaByPointsOption, !constant);
    m_form.SetEnabled(kTotAreaByPolynomialOption, !constant);
    for (const int id : {kTotAreaPointsGrid, kTotAreaPointsEdit, kTotAreaPointsArrows})
        m_form.SetEnabled(id, points);
    m_form.SetEnabled(kTotAreaCoefficientGrid, !points);
    for (const int id : {kTotAreaDegreeEdit, kTotAreaDegreeArrows, kTotAreaXMinEdit, kTotAreaXMaxEdit})
        m_form.SetEnabled(id, polynomial);
    ShowCoefficientUnits(option);
}

void TotAreaExchangerLogic::ShowCoefficientUnits(const std::string& option) {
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

void TotAreaExchangerLogic::LoadCorrelationTexts() {
    const components::CHeatExchanger& exchanger = m_entry.Exchanger();
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const std::string option = SelectedOption();
    if (!IsOption(option))
        return;
    if (option != kConstantU && ByPoints()) {
        m_texts.x = PointTexts(List(exchanger, ListsOf(option).x), units);
        m_texts.u = PointTexts(List(exchanger, ListsOf(option).u), units);
        m_xCells = forms::ShownCases::OfCases(List(exchanger, ListsOf(option).x), units);
        m_uCells = forms::ShownCases::OfCases(List(exchanger, ListsOf(option).u), units);
        m_pointCellsOption = option;
    } else {
        const framework::CRealArrayVariable& list = List(exchanger, CoefficientListOf(option));
        m_coefficientCells = forms::CoefficientCells(
            list.values, dialogs::PolynomialToDisplay(list.values, PolynomialKinds(exchanger, option), units));
        m_coefficientCellsOption = option;
        m_texts.coefficients = m_coefficientCells.Texts();
    }
}

void TotAreaExchangerLogic::CaptureGridTexts() {
    const CorrelationTexts shown = ShownTexts();
    dialogs::KeepShownTexts(m_texts.coefficients, shown.coefficients);
    dialogs::KeepShownTexts(m_texts.x, shown.x);
    dialogs::KeepShownTexts(m_texts.u, shown.u);
}

CorrelationTexts TotAreaExchangerLogic::ShownTexts() const {
    CorrelationTexts shown;
    shown.coefficients = m_form.GridRowTexts(kTotAreaCoefficientGrid, 1, 1);
    shown.x = m_form.GridRowTexts(kTotAreaPointsGrid, 0, 1);
    shown.u = m_form.GridRowTexts(kTotAreaPointsGrid, 1, 1);
    return shown;
}

void TotAreaExchangerLogic::FillGrids() {
    const std::string option = SelectedOption();
    if (option.empty() || !IsOption(option))
        return;
    const components::CHeatExchanger& exchanger = m_entry.Exchanger();
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const bool constant = option == kConstantU;
    framework::CRealArrayVariable& coefficients = List(exchanger, CoefficientListOf(option));
    if (constant) {
        m_form.BindGridRows(kTotAreaPointsGrid, {});
    } else {
        m_form.BindGridRows(kTotAreaPointsGrid,
                            {&List(exchanger, ListsOf(option).x), &List(exchanger, ListsOf(option).u)});
    }
    m_form.BindGridRows(kTotAreaCoefficientGrid, {&coefficients});

    // A count from a file outside its limits keeps the caption column and
    // never lays out more columns than the limit allows.
    const dialogs::GridLayout pointsAside = dialogs::SetAsideGridLayout(0, kTotAreaGridStyle.pointsCaptionTwips);
    const dialogs::GridLayout coefficientsAside =
        dialogs::SetAsideGridLayout(1, kTotAreaGridStyle.coefficientsCaptionTwips);
    if (constant) {
        dialogs::ApplyGridLayout(m_form, kTotAreaPointsGrid, pointsAside, dialogs::GridRefill::written);
        // a0 alone, shown anew each time.
        dialogs::ApplyGridLayout(
            m_form, kTotAreaCoefficientGrid,
            dialogs::PolynomialGridLayout(0, coefficients.GetLabel(), m_texts.coefficients, kTotAreaGridStyle),
            dialogs::GridRefill::written);
        return;
    }
    if (ByPoints()) {
        // While the count is refused the grid keeps the count last taken.
        const int points = std::clamp(ShownCount(kTotAreaPointsEdit).value_or(StoredCount("TANPoints")), 0,
                                      LimitedInteger(exchanger, "TANPoints").hardMax);
        // A U for every X shown, empty where the list has none.
        std::vector<std::string> u = m_texts.u;
        u.resize(m_texts.x.size());
        dialogs::ApplyGridLayout(m_form, kTotAreaCoefficientGrid, coefficientsAside, dialogs::GridRefill::written);
        dialogs::ApplyGridLayout(
            m_form, kTotAreaPointsGrid,
            dialogs::PointsGridLayout(points, Header(List(exchanger, ListsOf(option).x), units),
                                      Header(List(exchanger, ListsOf(option).u), units), m_texts.x, u,
                                      kTotAreaGridStyle),
            dialogs::GridRefill::typedKept);
        return;
    }
    const int terms = std::clamp(ShownCount(kTotAreaDegreeEdit).value_or(StoredCount("TANDegree")) + 1, 0,
                                 LimitedInteger(exchanger, "TANDegree").hardMax + 1);
    dialogs::ApplyGridLayout(m_form, kTotAreaPointsGrid, pointsAside, dialogs::GridRefill::written);
    dialogs::ApplyGridLayout(
        m_form, kTotAreaCoefficientGrid,
        dialogs::PolynomialGridLayout(terms - 1, coefficients.GetLabel(), m_texts.coefficients, kTotAreaGridStyle),
        dialogs::GridRefill::typedKept);
}

void TotAreaExchangerLogic::OnCorrelationChange() {
    SetControlStates();
    CaptureGridTexts();
    FillGrids();
}

void TotAreaExchangerLogic::OnByPoints() {
    m_form.SetChecked(kTotAreaByPointsOption, true);
    m_form.SetChecked(kTotAreaByPolynomialOption, false);
    OnCorrelationChange();
}

void TotAreaExchangerLogic::OnByPolynomial() {
    m_form.SetChecked(kTotAreaByPolynomialOption, true);
    m_form.SetChecked(kTotAreaByPointsOption, false);
    OnCorrelationChange();
}

void TotAreaExchangerLogic::OnOptionChanged() {
    if (!CommitXRangeFor(SelectedOption())) {
        m_form.SetListIndex(kTotAreaOptionList, m_shownOption);
        return;
    }
    m_shownOption = m_form.ListIndex(kTotAreaOptionList);
    OnCorrelationChange();
}

int TotAreaExchangerLogic::StoredCount(const char* key) const {
    const framework::CIntegerVariable& count = *m_entry.Exchanger().FindIntegerVariable(key);
    return framework::CurrentUnitSystems().IntToDisplay(count.value, count.unitKind);
}

std::optional<int> TotAreaExchangerLogic::ShownCount(int edit) const {
    const std::optional<double> shown = m_form.ReadNumber(edit).Display();
    return shown ? std::optional<int>(int(*shown)) : std::nullopt;
}

bool TotAreaExchangerLogic::CountInLimits(std::optional<int> value, const char* key) const {
    const framework::CLimitedIntegerVariable& count = LimitedInteger(m_entry.Exchanger(), key);
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    return value && *value >= units.IntToDisplay(count.hardMin, count.unitKind) &&
           *value <= units.IntToDisplay(count.hardMax, count.unitKind);
}

void TotAreaExchangerLogic::OnFactorChanged() {
    const std::optional<double> value = m_form.ReadNumber(kTotAreaFactorEdit).Si();
    if (!value)
        return;
    const framework::CLimitedRealVariable& factor = LimitedReal(m_entry.Exchanger(), "TAEnhancementFactor");
    if (*value >= factor.hardMin && *value <= factor.hardMax)
        m_form.Store(kTotAreaFactorEdit);
}

void TotAreaExchangerLogic::OnCountChanged(int edit, const char* key) {
    if (!CountInLimits(ShownCount(edit), key))
        return;
    // The cells a smaller count hides are kept for a larger one to show.
    CaptureGridTexts();
    FillGrids();
    m_form.Store(edit);
}

void TotAreaExchangerLogic::OnPointsChanged() { OnCountChanged(kTotAreaPointsEdit, "TANPoints"); }

void TotAreaExchangerLogic::OnDegreeChanged() { OnCountChanged(kTotAreaDegreeEdit, "TANDegree"); }

void TotAreaExchangerLogic::OnCountStep(int edit, const char* key, int delta) {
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
    m_form.ShowNumber(edit, forms::WrittenNumber::Count(stepped));
}

void TotAreaExchangerLogic::OnPointsStep(int delta) { OnCountStep(kTotAreaPointsEdit, "TANPoints", delta); }

void TotAreaExchangerLogic::OnDegreeStep(int delta) { OnCountStep(kTotAreaDegreeEdit, "TANDegree", delta); }

void TotAreaExchangerLogic::OnFactorStep(int delta) {
    const framework::CLimitedRealVariable& factor = LimitedReal(m_entry.Exchanger(), "TAEnhancementFactor");
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const double lower = units.ToDisplay(factor.hardMin, factor.unitKind);
    const double upper = units.ToDisplay(factor.hardMax, factor.unitKind);
    StepFactorEdit(m_form, kTotAreaFactorEdit,
                   [=](double value) { return StepTotAreaFactor(value, lower, upper, delta); });
}

bool TotAreaExchangerLogic::CheckGridCells(const std::string& option) {
    if (option != kConstantU && ByPoints()) {
        const int cols = m_form.GridShapeOf(kTotAreaPointsGrid).cols;
        for (int i = 1; i < cols; ++i) {
            const std::string x = m_form.GridText(kTotAreaPointsGrid, 0, i);
            if (x.empty()) {
                framework::ShowErrorMessage(kEmptyPoint);
                return false;
            }
            // Texts, not numbers: "1" and "1.0" pass here and reach the fit
            // as one X.
            for (int j = i + 1; j < cols; ++j) {
                if (m_form.GridText(kTotAreaPointsGrid, 0, j) == x) {
                    framework::ShowErrorMessage(kSameX);
                    return false;
                }
            }
            if (m_form.GridText(kTotAreaPointsGrid, 1, i).empty()) {
                framework::ShowErrorMessage(kEmptyPoint);
                return false;
            }
        }
        return true;
    }
    const int cols = m_form.GridShapeOf(kTotAreaCoefficientGrid).cols;
    for (int k = 1; k < cols; ++k) {
        if (m_form.GridText(kTotAreaCoefficientGrid, 1, k).empty()) {
            framework::ShowErrorMessage(kEmptyCoefficient);
            return false;
        }
    }
    return true;
}

bool TotAreaExchangerLogic::CheckTexts(const std::vector<std::string>& texts, const char* listKey, int grid) {
    std::vector<int> codes;
    std::vector<std::string> messages;
    List(m_entry.Exchanger(), listKey)
        .CheckCaseValues(forms::CellNumberTexts(texts), framework::CurrentUnitSystems(), codes, messages);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] != framework::kInRange) {
            framework::ShowPlainMessage(i < messages.size() ? messages[i] : std::string());
            m_form.Focus(grid);
            return false;
        }
    }
    return true;
}

bool TotAreaExchangerLogic::CheckAndCollect(const std::string& option) {
    std::vector<forms::LimitWarning> unasked;
    const bool parametric = m_entry.Parametric();
    if (!m_form.CheckHardLimits({kTotAreaAreaEdit, kTotAreaPressureDropEdit, kTotAreaFactorEdit}, parametric,
                                unasked))
        return false;
    const bool points = option != kConstantU && ByPoints();
    const bool polynomial = option != kConstantU && !points;
    // The count in use shapes the grid being checked: one outside its limits
    // is refused before the grid is read.
    if (points && !m_form.CheckHardLimits({kTotAreaPointsEdit}, parametric, unasked))
        return false;
    if (polynomial &&
        !m_form.CheckHardLimits({kTotAreaDegreeEdit, kTotAreaXMinEdit, kTotAreaXMaxEdit}, parametric, unasked))
        return false;
    const CorrelationTexts shown = ShownTexts();
    if (points)
        return CheckTexts(shown.x, ListsOf(option).x, kTotAreaPointsGrid) &&
               CheckTexts(shown.u, ListsOf(option).u, kTotAreaPointsGrid);
    return CheckTexts(shown.coefficients, CoefficientListOf(option), kTotAreaCoefficientGrid);
}

bool TotAreaExchangerLogic::CheckCorrelation(const std::string& option) {
    if (!IsOption(option)) {
        framework::ShowErrorMessage(kNoSuchOption);
        return false;
    }
    return CheckGridCells(option) && CheckAndCollect(option);
}

void TotAreaExchangerLogic::OnPlotGraph() {
    const std::string option = SelectedOption();
    if (!CheckCorrelation(option))
        return;
    const components::CHeatExchanger& exchanger = m_entry.Exchanger();
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const OptionLists& lists = ListsOf(option);
    const framework::CRealArrayVariable& xList = List(exchanger, lists.x);
    const framework::CRealArrayVariable& uList = List(exchanger, lists.u);
    const double lowU = units.ToDisplay(kLowestU, uList.unitKind);
    const double highU = units.ToDisplay(kHighestU, uList.unitKind);
    const framework::CLimitedRealVariable& xMax = LimitedReal(exchanger, lists.xMax);
    const double lowX = units.ToDisplay(xMax.hardMin, xMax.unitKind);
    const double highX = units.ToDisplay(xMax.hardMax, xMax.unitKind);

    charts::GraphPlot plot{.title = "U.vs.Q", .xLabel = AxisLabel(xList, units), .yLabel = AxisLabel(uList, units)};
    std::vector<double> U;
    if (option != kConstantU && ByPoints()) {
        // The numbers the cells stand for, as OK stores them.
        const forms::ShownCases none;
        const bool loaded = option == m_pointCellsOption;
        std::vector<double> x =
            (loaded ? m_xCells : none).ShownValues(m_form, kTotAreaPointsGrid, 0, xList.unitKind, units);
        std::vector<double> y =
            (loaded ? m_uCells : none).ShownValues(m_form, kTotAreaPointsGrid, 1, uList.unitKind, units);
        x.resize(std::min(x.size(), y.size()));
        y.resize(x.size());
        // Points beyond the plot's ranges draw nothing, without a message.
        const numcore::CurveEnds ends = numcore::FindCurveEnds(x, y);
        if (ends.minX < lowX || ends.maxX > highX || ends.yAtMinX < lowU || ends.yAtMaxX > highU)
            return;
        const numcore::SplineRoutines& routines = m_library->routines();
        const std::optional<numcore::SplineFit> fit = dialogs::FitPointsOrTell(routines, x, y);
        if (!fit)
            return;
        plot.x = numcore::EvenlySpaced(ends.minX, ends.maxX, kPlotPoints);
        U = numcore::EvaluateSplineCurve(routines, *fit, plot.x, lowU, highU);
    } else {
        const bool ownRange =
            m_form.IsChecked(kTotAreaByPolynomialOption) && m_form.IsEnabled(kTotAreaByPolynomialOption);
        // Its own range passed its limits before the plot.
        const double start = ownRange ? m_form.ReadNumber(kTotAreaXMinEdit).OrZeroForPreview() : lowX;
        const double end = ownRange ? m_form.ReadNumber(kTotAreaXMaxEdit).OrZeroForPreview() : highX;
        plot.x = numcore::EvenlySpaced(start, end, kPlotPoints);
        const std::vector<double> coefficients = m_coefficientCells.ShownValues(m_form, kTotAreaCoefficientGrid, 1);
        U = dialogs::PolynomialCurve(coefficients, plot.x, lowU, highU);
    }
    plot.y = {U};
    m_runGraph(plot);
}

bool TotAreaExchangerLogic::CheckAndStore() {
    const std::string option = SelectedOption();
    if (!CheckCorrelation(option))
        return false;
    components::CHeatExchanger& exchanger = m_entry.Exchanger();
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    exchanger.FindIntegerVariable("Type")->SetValue(m_form.IsChecked(kTotAreaCondenserOption) ? 0 : 1);
    for (const int edit : {kTotAreaAreaEdit, kTotAreaFactorEdit, kTotAreaPressureDropEdit})
        if (m_form.IsEnabled(edit))
            m_form.Store(edit);
    // A count outside its limits is never stored, the other one included.
    if (CountInLimits(ShownCount(kTotAreaPointsEdit), "TANPoints"))
        m_form.Store(kTotAreaPointsEdit);
    if (CountInLimits(ShownCount(kTotAreaDegreeEdit), "TANDegree"))
        m_form.Store(kTotAreaDegreeEdit);
    m_form.Store(kTotAreaXMaxEdit);
    m_form.Store(kTotAreaXMinEdit);
    exchanger.FindStringVariable("TAOptionCorrelation")->SetValue(option);
    if (option != kConstantU && ByPoints()) {
        exchanger.FindIntegerVariable("TACorrelation")->SetValue(0);
        // A point still showing its text keeps its value exactly; points
        // hidden by a smaller count are not stored.
        const forms::ShownCases none;
        const bool loaded = option == m_pointCellsOption;
        const CorrelationTexts shown = ShownTexts();
        (loaded ? m_xCells : none).Store(List(exchanger, ListsOf(option).x), shown.x, units);
        (loaded ? m_uCells : none).Store(List(exchanger, ListsOf(option).u), shown.u, units);
    } else {
        exchanger.FindIntegerVariable("TACorrelation")->SetValue(1);
        StoreCoefficients(option);
    }
    return true;
}

void TotAreaExchangerLogic::StoreCoefficients(const std::string& option) {
    // A hidden grid has no cells and keeps the stored list.
    if (m_form.GridShapeOf(kTotAreaCoefficientGrid).cols <= 1)
        return;
    components::CHeatExchanger& exchanger = m_entry.Exchanger();
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const dialogs::PolynomialUnits kinds = PolynomialKinds(exchanger, option);
    auto toStored = [&](std::size_t degree, double shown) {
        return dialogs::PolynomialCoefficientFromDisplay(shown, degree, kinds, units);
    };
    std::vector<double> values;
    if (option == m_coefficientCellsOption) {
        values = m_coefficientCells.StoredEach(m_form, kTotAreaCoefficientGrid, 1, toStored);
    } else {
        // Texts carried over from another option mean what they show in
        // this option's units; that option's stored values are not these.
        const std::vector<double> shown = m_coefficientCells.ShownValues(m_form, kTotAreaCoefficientGrid, 1);
        for (std::size_t degree = 0; degree < shown.size(); ++degree)
            values.push_back(toStored(degree, shown[degree]));
    }
    List(exchanger, CoefficientListOf(option)).SetValues(values);
}

bool TotAreaExchangerLogic::OnOk() {
    if (!CheckAndStore())
        return false;
    m_library.reset();
    return true;
}

void TotAreaExchangerLogic::OnCancel() {
    m_library.reset();
    m_entry.RestoreSnapshot();
}

void TotAreaExchangerLogic::OnSaveExchanger(appcore::DocumentFiles& files) {
    SaveHeatExchanger(
        m_entry.Exchanger(), [this] { return CheckAndStore(); }, files);
}

}  // namespace exchangers
