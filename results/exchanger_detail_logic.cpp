/*
 * Shows the variables of an exchanger's zones in a grid, and plots chosen cases against position
 * with scales the user can edit. LoadResults comes first: it sets the node that the zone tables,
 * the current variable and the curves all point into. ShowZone and SelectVariable settle the
 * current variable, which AddGraphic turns into a listed curve. Each change to the curve list
 * rebuilds the whole graph and puts the scales back to their defaults. Scale edits are plain texts
 * until ApplyScales checks them and replots.
 */
#include "results/exchanger_detail_logic.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "forms/form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/result_grid.h"
#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/settings_files.h"
#include "platform/c_numbers.h"

namespace results {

namespace {

// The labels FillComboBox writes, kept as a list.
class LabelList : public framework::ResultComboBox {
public:
    void ResetContent() override { labels.clear(); }
    int AddString(const std::string& text) override {
        labels.push_back(text);
        return static_cast<int>(labels.size()) - 1;
    }
    std::vector<std::string> labels;
};

// The search goes on behind the inserted text, so a replacement that contains the searched word is
// not replaced again. The searched word must not be empty, as an empty one matches everywhere and
// the loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The values of one case of a column in display units; false for a text
// column (or a variable that is not of the column's kind).
bool caseValues(const framework::ResultColumn& column, int caseIndex, std::vector<double>& out) {
    // The case index counts from zero, while curves number their cases from one, so callers pass
    // the case number less one. On false the output vector is left as it was and may still hold
    // another column's values.
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    if (column.valueKind == framework::kRealResult) {
        if (const auto* real = dynamic_cast<const framework::CRealResultVariable*>(column.variable.get())) {
            real->GetCaseDisplayValues(caseIndex, out, units);
            return true;
        }
    } else if (column.valueKind == framework::kIntegerResult) {
        if (const auto* integer = dynamic_cast<const framework::CIntegerResultVariable*>(column.variable.get())) {
            integer->GetCaseDisplayValues(caseIndex, out, units);
            return true;
        }
    }
    return false;
}

// The first column of the table whose variable has the description.
const framework::ResultColumn* positionColumn(const framework::CResultTable& table,
                                              const std::string& description) {
    // BuildGraph passes the description of the curve's own variable, so positions and values
    // belong together by sharing a description. The position column has to stand before the value
    // columns, as the first match is taken.
    for (const framework::ResultColumn& column : table.GetColumns())
        if (column.variable->GetDescription() == description)
            return &column;
    return nullptr;
}

const char* zoneText(int zone) {
    switch (zone) {
        case kSecondaryFluidZone:
            return " - Sec. Fluid: ";
        case kWallZone:
            return " - Wall: ";
        default:
            return " - Refrigerant: ";
    }
}

// Splits a title into its print title and subtitle: "Detailed Output - Working1" gives "Detailed
// Output - " and "Working1".
constexpr std::size_t kPrintTitleLength = 18;

}  // namespace

// The words are shortened throughout the legend, table title included: title "Secondary Fluid",
// label "Heat Transfer Coefficient" and case 2 give "Sec. Fluid Heat Transfer Coeff. Case 2".
// DeleteGraphic finds a curve by this text, so callers must hand back the shortened form.
std::string DetailCurveLegend(const std::string& tableTitle, const std::string& label, int caseNumber) {
    std::string legend = tableTitle + " " + label + " Case " + platform::formatInteger(caseNumber);
    replaceAll(legend, "Secondary", "Sec.");
    replaceAll(legend, "secondary", "Sec.");
    replaceAll(legend, "Coefficient", "Coeff.");
    replaceAll(legend, "coefficient", "Coeff.");
    replaceAll(legend, "Relative", "Rel.");
    replaceAll(legend, "relative", "Rel.");
    return legend;
}

ExchangerDetailLogic::ExchangerDetailLogic() = default;
ExchangerDetailLogic::~ExchangerDetailLogic() = default;

// Keeps only a pointer to the node, which must outlive its use here. Curves and the current
// variable point into the previous node's tables, so they are dropped before anything is read from
// the new one.
void ExchangerDetailLogic::LoadResults(const framework::CResultsNode* node, const std::string& title) {
    m_node = node;
    m_title = title;
    m_curves.clear();
    m_labels.clear();
    // With no selection there is no label to remember, so ShowZone starts on the first variable of
    // the new node.
    m_selected = -1;
    m_current = nullptr;
    clearGraph();
    if (node == nullptr)
        return;
    m_zone = kRefrigerantZone;
    ShowZone(kRefrigerantZone);
    BuildGraph();
}

const framework::CResultTable* ExchangerDetailLogic::ZoneTable(int zone) const {
    if (m_node == nullptr || zone < 0 || zone >= m_node->GetTableCount())
        return nullptr;
    // The zone number is the table's index in the node, so the zone constants must follow the
    // order of the node's tables.
    return m_node->GetTables()[static_cast<std::size_t>(zone)].get();
}

std::string ExchangerDetailLogic::SelectedLabelText() const {
    if (m_selected < 0 || m_selected >= static_cast<int>(m_labels.size()))
        return {};
    return m_labels[static_cast<std::size_t>(m_selected)];
}

void ExchangerDetailLogic::ShowZone(int zone) {
    if (zone < 0 || zone >= kZoneCount)
        return;
    m_zone = zone;
    // Read before the list is replaced, since the selection is an index into the old labels. This
    // keeps the same variable selected across zones that both have it.
    const std::string remembered = SelectedLabelText();
    LabelList list;
    if (const framework::CResultTable* table = ZoneTable(zone))
        table->FillComboBox(list);
    m_labels = std::move(list.labels);
    const auto kept = std::find(m_labels.begin(), m_labels.end(), remembered);
    // Without the old label in the new zone the first variable is selected, and -1 stands for a
    // zone with no labels.
    if (kept != m_labels.end() && !remembered.empty())
        m_selected = static_cast<int>(kept - m_labels.begin());
    else
        m_selected = m_labels.empty() ? -1 : 0;
    showCurrentVariable();
}

void ExchangerDetailLogic::SelectVariable(int index) {
    if (index < 0 || index >= static_cast<int>(m_labels.size()))
        return;
    m_selected = index;
    showCurrentVariable();
}

void ExchangerDetailLogic::showCurrentVariable() {
    m_current = nullptr;
    const framework::CResultTable* table = ZoneTable(m_zone);
    const std::string label = SelectedLabelText();
    if (table != nullptr && m_selected >= 0) {
        for (const framework::ResultColumn& column : table->GetColumns()) {
            // The variable is found by label, not by list index, so the first column wins if two
            // carry the same label.
            if (column.variable->GetLabel() == label) {
                m_current = column.variable.get();
                break;
            }
        }
    }
    // The current variable is settled before this exit, so AddGraphic works without a grid too.
    if (m_valuesGrid == nullptr)
        return;
    if (m_current != nullptr) {
        framework::CResultTable::ShowVariableInGrid(*m_valuesGrid, *m_current);
    } else {
        // A zone without variables shows an empty grid.
        m_valuesGrid->SetFixedRows(0);
        m_valuesGrid->SetFixedCols(0);
        m_valuesGrid->SetRows(1);
        m_valuesGrid->SetCols(1);
        m_valuesGrid->SetTextMatrix(0, 0, "");
    }
}

// The grid row doubles as the case number: row 1 is case 1. True means the curve was listed, not
// that it was drawn, since BuildGraph may still end without a graph.
bool ExchangerDetailLogic::AddGraphic(int selectedRow) {
    const framework::CResultTable* table = ZoneTable(m_zone);
    if (table == nullptr || m_current == nullptr)
        return false;
    // Only a case row names a curve: the header row and rows past the cases
    // would plot a case that does not exist.
    if (selectedRow < 1 || selectedRow > m_current->GetCaseCount())
        return false;
    GraphEntry entry;
    entry.caseNumber = selectedRow;
    entry.table = table;
    entry.legend = DetailCurveLegend(table->GetTitle(), m_current->GetLabel(), selectedRow);
    const std::string name = m_current->GetName();
    // The entry keeps the address of a column inside the table, so the table's column list must
    // not change while the curve is listed.
    for (const framework::ResultColumn& column : table->GetColumns())
        if (column.variable->GetName() == name)
            entry.column = &column;
    if (entry.column == nullptr)
        return false;

    // The limit is tested before the duplicates, so adding a listed curve again to a full list
    // reports 5601 and not 5600.
    if (m_curves.size() >= static_cast<std::size_t>(kDetailCurveLimit)) {
        framework::ShowErrorMessage(5601);
        return false;
    }
    for (const GraphEntry& listed : m_curves) {
        if (listed.table->GetName() == table->GetName() && listed.column->variable->GetName() == name &&
            listed.caseNumber == entry.caseNumber) {
            framework::ShowErrorMessage(5600);
            return false;
        }
    }
    m_curves.push_back(std::move(entry));
    BuildGraph();
    return true;
}

// Removes the first curve with this legend. An unknown legend removes nothing, but the graph is
// still rebuilt and edited scales are lost.
void ExchangerDetailLogic::DeleteGraphic(const std::string& legend) {
    const auto found = std::find_if(m_curves.begin(), m_curves.end(),
                                    [&](const GraphEntry& entry) { return entry.legend == legend; });
    if (found != m_curves.end())
        m_curves.erase(found);
    BuildGraph();
}

void ExchangerDetailLogic::DeleteAll() {
    m_curves.clear();
    BuildGraph();
}

// A null graph is the mark that nothing is plotted; applying, defaulting and spinning the scales
// then do nothing.
void ExchangerDetailLogic::clearGraph() {
    m_graph.reset();
    m_x.clear();
    m_y.clear();
}

// Works in two passes: the first merges the positions of the curves into one X axis, the second
// lines up each curve's values on it. Positions 1, 2, 3 for one curve and 1, 3 for another give
// the axis 1, 2, 3, with a gap at 2 in the second curve. An early return leaves no graph, but the
// curves stay listed.
void ExchangerDetailLogic::BuildGraph() {
    clearGraph();
    if (m_curves.empty())
        return;

    // The set sorts the positions and merges equal ones; values that differ even slightly stay
    // separate points.
    std::set<double> positions;
    std::vector<double> values;
    for (const GraphEntry& curve : m_curves) {
        const framework::ResultColumn* position =
            positionColumn(*curve.table, curve.column->variable->GetDescription());
        if (position == nullptr) {
            framework::ShowErrorMessage(1113);
            return;
        }
        if (!caseValues(*position, curve.caseNumber - 1, values))
            return;
        positions.insert(values.begin(), values.end());
    }
    // One position gives no X range to plot over.
    if (positions.size() < 2)
        return;

    std::vector<double> x(positions.begin(), positions.end());
    std::vector<std::vector<double>> y;
    std::vector<double> own;
    for (const GraphEntry& curve : m_curves) {
        std::vector<double> series(x.size(), charts::kGapValue);
        // The first pass found the position column and its values.
        caseValues(*positionColumn(*curve.table, curve.column->variable->GetDescription()), curve.caseNumber - 1,
                   values);
        if (!caseValues(*curve.column, curve.caseNumber - 1, own))
            return;
        // If a case has more positions than values, or the reverse, the surplus is ignored.
        const std::size_t paired = std::min(values.size(), own.size());
        for (std::size_t k = 0; k < paired; ++k) {
            // Exact comparison is enough here, because the axis was filled from these same
            // position values.
            const auto at = std::find(x.begin(), x.end(), values[k]);
            if (at != x.end())
                series[static_cast<std::size_t>(at - x.begin())] = own[k];
        }
        y.push_back(std::move(series));
    }

    m_x = std::move(x);
    m_y = std::move(y);
    m_graph = std::make_unique<charts::CGraph>(m_x, "Position", "Value", true);
    for (const std::vector<double>& series : m_y)
        m_graph->AddSeries(series);
    m_graph->Create(kDetailChartId, m_chartPlaceholders, charts::kGraphTriangles);

    const double last = m_graph->GetLastX();
    const double first = m_graph->GetFirstX();
    m_graph->SetXMax(last);
    m_graph->SetXMin(first);
    m_defaultXMax = last;
    m_defaultXMin = 1.0;
    // apply compares the X texts with these values to tell whether the X range has changed, so
    // they start out as the defaults written to the edits.
    m_appliedXMax = last;
    m_appliedXMin = 1.0;
    // With a last position of 20, the X minimum may go up to 19 and the X maximum down to 2.
    m_bounds[index(ScaleEdit::xMin)] = {kLowest, last - 1.0};
    m_bounds[index(ScaleEdit::xMax)] = {2.0, kHighest};
    m_scaleTexts.SetText(index(ScaleEdit::xMin), platform::formatShownFixed(1.0, 1));
    m_scaleTexts.SetText(index(ScaleEdit::xMax), platform::formatShownFixed(last, 1));

    m_dataYMax = m_graph->GetDataMax();
    m_dataYMin = m_graph->GetDataMin();
    m_scaleFactor = m_graph->GetScaleFactor();
    // Must run before the Y texts are written, because yText formats with the decimals set here.
    setYDecimals(m_scaleFactor);
    // The Y minimum may not rise above the smallest value nor the Y maximum fall below the
    // largest, so the Y scale cannot cut off plotted data.
    m_bounds[index(ScaleEdit::yMin)] = {kLowest, m_dataYMin};
    m_bounds[index(ScaleEdit::yMax)] = {m_dataYMax, kHighest};
    m_scaleTexts.SetText(index(ScaleEdit::yMin), yText(m_dataYMin));
    m_scaleTexts.SetText(index(ScaleEdit::yMax), yText(m_dataYMax));
}

// A factor of 0.01 gives two decimals. The tolerance absorbs rounding in the factor, and a factor
// outside the four leaves the decimals unchanged.
void ExchangerDetailLogic::setYDecimals(double factor) {
    const double factors[] = {1.0, 0.1, 0.01, 0.001};
    for (int k = 0; k < 4; ++k)
        if (std::abs(factor - factors[k]) <= 1e-9 * factors[k])
            m_yDecimals = k;
}

std::string ExchangerDetailLogic::yText(double value) const {
    return platform::formatShownFixed(value, m_yDecimals);
}

std::optional<double> ExchangerDetailLogic::number(ScaleEdit edit) const {
    return m_scaleTexts.ReadNumber(index(edit)).Number();
}

bool ExchangerDetailLogic::refuseText(ScaleEdit edit) const {
    const forms::FieldNumber number = m_scaleTexts.ReadNumber(index(edit));
    if (number.Taken())
        return false;
    framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, number.Refusal());
    return true;
}

// Returns the edit whose entry was refused, or nothing when no entry was refused or there is no
// graph.
std::optional<ScaleEdit> ExchangerDetailLogic::ApplyScales() { return apply(false); }

std::optional<ScaleEdit> ExchangerDetailLogic::DefaultScales() { return defaults(false); }

std::optional<ScaleEdit> ExchangerDetailLogic::defaults(bool afterDefaults) {
    if (m_graph == nullptr)
        return std::nullopt;
    // The defaults are written as texts and then go through the same checks as typed entries. The
    // Y values date from the last build, not from a later replot over a narrower X range.
    m_scaleTexts.SetText(index(ScaleEdit::xMin), platform::formatShownFixed(m_defaultXMin, 1));
    m_scaleTexts.SetText(index(ScaleEdit::xMax), platform::formatShownFixed(m_defaultXMax, 1));
    m_scaleTexts.SetText(index(ScaleEdit::yMin), yText(m_dataYMin));
    m_scaleTexts.SetText(index(ScaleEdit::yMax), yText(m_dataYMax));
    return apply(afterDefaults);
}

std::optional<ScaleEdit> ExchangerDetailLogic::apply(bool afterDefaults) {
    if (m_graph == nullptr)
        return std::nullopt;
    // A text that is no number is refused as it stands, never read by its
    // leading part ("1-2" is not 1).
    for (const ScaleEdit edit : {ScaleEdit::xMin, ScaleEdit::xMax, ScaleEdit::yMin, ScaleEdit::yMax})
        if (refuseText(edit))
            return edit;
    // Reading through the optionals relies on the loop above having refused any text without a
    // number. The graph is not touched until all four limits have been checked.
    const double xMin = *number(ScaleEdit::xMin);
    const double xMax = *number(ScaleEdit::xMax);
    // The ends must stay 0.5 apart: with an X maximum of 10 and a bound of 19, a minimum of 9.5
    // passes and 9.6 is refused.
    if (xMin > std::min(xMax - 0.5, m_bounds[index(ScaleEdit::xMin)].second)) {
        framework::ShowErrorMessage(1107);
        return ScaleEdit::xMin;
    }
    // The gap was already tested above, so in practice this catches the fixed bound: 1.0 to 1.8 is
    // wide enough, but 1.8 lies below 2.
    if (xMax < std::max(xMin + 0.5, m_bounds[index(ScaleEdit::xMax)].first)) {
        framework::ShowErrorMessage(1108);
        return ScaleEdit::xMax;
    }
    const double yMin = *number(ScaleEdit::yMin);
    const double yMax = *number(ScaleEdit::yMax);
    if (yMin > std::min(yMax - m_scaleFactor, m_bounds[index(ScaleEdit::yMin)].second)) {
        framework::ShowErrorMessage(1109);
        return ScaleEdit::yMin;
    }
    if (yMax < std::max(yMin + m_scaleFactor, m_bounds[index(ScaleEdit::yMax)].first)) {
        framework::ShowErrorMessage(1110);
        return ScaleEdit::yMax;
    }
    m_graph->SetYMax(yMax);
    m_graph->SetYMin(yMin);
    int plotted = 0;
    if (xMin != m_appliedXMin || xMax != m_appliedXMax) {
        // Recorded even if the replot finds no points, so that the fallback to the defaults sees a
        // changed range and comes through this branch again.
        m_appliedXMin = xMin;
        m_appliedXMax = xMax;
        double factor = m_scaleFactor;
        plotted = m_graph->Replot(xMin, xMax, true, factor);
        // A new X range brings its own Y scale: factor, decimals, bounds and texts are taken from
        // the graph again. If nothing was plotted the previous ones stay in force.
        if (plotted > 0) {
            m_scaleFactor = factor;
            setYDecimals(factor);
            m_bounds[index(ScaleEdit::yMin)] = {kLowest, m_graph->GetDataMin()};
            m_bounds[index(ScaleEdit::yMax)] = {m_graph->GetDataMax(), kHighest};
            m_scaleTexts.SetText(index(ScaleEdit::yMin), yText(m_graph->GetYMin()));
            m_scaleTexts.SetText(index(ScaleEdit::yMax), yText(m_graph->GetYMax()));
        }
    } else {
        // With the X range unchanged the Y limits just entered stand, and a local takes the factor
        // so that the stored one cannot change.
        double unused = m_scaleFactor;
        plotted = m_graph->Replot(xMin, xMax, false, unused);
    }
    if (plotted == 0) {
        framework::ShowErrorMessage(1106);
        // The defaults always hold the last position; should they fail all
        // the same, they are not tried a second time.
        if (!afterDefaults)
            return defaults(true);
    }
    return std::nullopt;
}

// Changes only the text; the graph follows at the next ApplyScales. A positive delta lowers the
// value and a negative one raises it.
void ExchangerDetailLogic::ScaleSpin(ScaleEdit edit, int delta) {
    // A text that is no number stays for Apply to refuse.
    const std::optional<double> shown = number(edit);
    if (m_graph == nullptr || delta == 0 || !shown)
        return;
    const bool isX = edit == ScaleEdit::xMin || edit == ScaleEdit::xMax;
    const double step = isX ? 0.5 : m_scaleFactor;
    const Bounds own = m_bounds[index(edit)];
    double lower = own.first;
    double upper = own.second;
    // The other end of the range bounds the step while it is a number.
    const auto other = [this](ScaleEdit end, double otherwise) { return number(end).value_or(otherwise); };
    switch (edit) {
        case ScaleEdit::xMin:
            // The fallback adds the step that is then taken off again, so without a number at the
            // other end the edit's own bound applies.
            upper = std::min(other(ScaleEdit::xMax, own.second + step) - step, own.second);
            break;
        case ScaleEdit::xMax:
            lower = std::max(other(ScaleEdit::xMin, own.first - step) + step, own.first);
            break;
        case ScaleEdit::yMin:
            upper = std::min(other(ScaleEdit::yMax, own.second + step) - step, own.second);
            break;
        case ScaleEdit::yMax:
            lower = std::max(other(ScaleEdit::yMin, own.first - step) + step, own.first);
            break;
    }
    double value = *shown;
    const double change = std::abs(static_cast<double>(delta)) * step;
    // The value is first brought back inside the range and then moved, so a text far outside
    // returns with one step: 30 with an upper limit of 9.5 and a step of 0.5 becomes 9.0.
    if (delta > 0)
        value = std::max(lower, std::min(upper, value) - change);
    else
        value = std::min(std::max(value, lower) + change, upper);
    m_scaleTexts.SetText(index(edit), isX ? platform::formatShownFixed(value, 1) : yText(value));
}

std::string ExchangerDetailLogic::PrintResultsTitle() const {
    return m_title.substr(0, kPrintTitleLength) + zoneText(m_zone) + SelectedLabelText();
}

std::string ExchangerDetailLogic::PrintGraphTitle() const { return m_title.substr(0, kPrintTitleLength); }

std::string ExchangerDetailLogic::PrintSubtitle() const { return PrintSubtitleOf(m_title); }

std::string ExchangerDetailLogic::PrintSubtitleOf(const std::string& title) {
    // The size test keeps substr from throwing on a title shorter than the cut.
    return title.size() > kPrintTitleLength ? title.substr(kPrintTitleLength) : std::string();
}

}  // namespace results
