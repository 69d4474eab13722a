/*
 * Keeps the state and the rules of an editor for parametric studies, in which chosen variables
 * become grid rows and their cases become columns. Initialise reads the study record and must run
 * first; after it, user actions change the grid and the editor's state together, and Accept checks
 * the result before writing it into the variables. Three lists run in parallel, m_varied,
 * m_bindings and m_shown, with entry i belonging to grid row i + 1, so a change to one needs the
 * same change to the others. The case texts themselves live only in the grid and are read back
 * from it for filling, checking and storing. The grid's column count must stay m_caseCount +
 * kFirstCaseColumn, because some loops run by one and some by the other.
 */
#include "studies/parametric_study_editor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "forms/form_window.h"
#include "forms/shown_cases.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/refrigerant_names.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"
#include "studies/parametric_grid.h"
#include "studies/parametric_study.h"

namespace studies {
namespace {

using framework::VariableEntry;

// Message numbers: the first two go to ShowLimitMessage together with the limit that was reached,
// the other two to ShowErrorMessage from Validate.
constexpr int kTooManyParameters = 5200;
constexpr int kTooManyCases = 5210;
constexpr int kEmptyCase = 5300;
constexpr int kUnknownRefrigerant = 5301;

// The two kinds of limit part ways in Validate: a hard one refuses the study outright, a soft one
// only asks the user.
bool IsHardLimit(int code) { return code == framework::kBelowHardMinimum || code == framework::kAboveHardMaximum; }
bool IsSoftLimit(int code) { return code == framework::kBelowSoftMinimum || code == framework::kAboveSoftMaximum; }

// "%d" of the value cut towards zero; a value beyond the integers shows the
// nearest one, and one that is no number shows 0.
std::string CutToInteger(double value) {
    if (std::isnan(value))
        return "0";
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined behaviour. It also takes care of infinities; for example 2.9 gives "2", -2.9 gives
    // "-2" and 1e12 gives the largest int.
    const double cut = std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                                  double(std::numeric_limits<int>::max()));
    return std::to_string(static_cast<int>(cut));
}

}  // namespace

// Only stores the references and the chooser. An empty chooser is allowed: GridClicked tests it
// before calling.
ParametricStudyEditor::ParametricStudyEditor(CParametricStudy& record, ParametricGrid& grid,
                                             const framework::CUnitSystems& units,
                                             const framework::RefrigerantNames& refrigerants,
                                             RefrigerantChooser chooseRefrigerants)
    : m_record(record),
      m_grid(grid),
      m_units(units),
      m_refrigerants(refrigerants),
      m_chooseRefrigerants(std::move(chooseRefrigerants)) {}

bool ParametricStudyEditor::WorkingRules() const { return m_record.type == CParametricStudy::kWorkingType; }

// The order matters: the radios come from the record, the grid is cut back to its header row,
// m_varied is collected, and only then can the list pick its group and the grid get its rows. The
// automatic fill comes last because it looks at the rows and the current cell.
void ParametricStudyEditor::Initialise() {
    // A study handing over no case still shows one case column, so that
    // every case operation has a column to work on.
    m_caseCount = std::max(m_record.caseCount, 1);

    // The theoretical study's one group needs no frame; the working cycle's
    // form has none.
    m_frameHidden =
        m_record.type == CParametricStudy::kTheoreticalType || m_record.type == CParametricStudy::kWorkingType;
    const int groups = static_cast<int>(m_record.groups.size());
    for (int i = 0; i < kRadioCount; ++i) {
        Radio& radio = m_radios[static_cast<std::size_t>(i)];
        radio.hidden = i >= groups;
        radio.caption =
            i < groups ? m_record.groups[static_cast<std::size_t>(i)].caption : "Option " + std::to_string(i + 1);
        // A group beyond the end of groupEnabled counts as enabled, so a record may leave the list
        // short or empty.
        radio.disabled = static_cast<std::size_t>(i) < m_record.groupEnabled.size() &&
                         !m_record.groupEnabled[static_cast<std::size_t>(i)];
    }
    m_varied.clear();
    m_bindings.clear();

    ResetGrid();
    for (int g = 0; g < groups; ++g) {
        const framework::ParameterGroup& group = m_record.groups[static_cast<std::size_t>(g)];
        // Collects by group and then by candidate, which sets the row order at the start.
        // Parameters added later go to the end whatever their group.
        for (std::size_t c = 0; c < group.variables.size(); ++c)
            if (group.variables[c].variable->varied)
                m_varied.emplace_back(g, static_cast<int>(c));
    }
    // The list opens on the group of the first varied parameter when the record asks for it,
    // otherwise on group 0. FillList copes with a record that has no groups and then shows an
    // empty list.
    FillList(m_record.startOnVariedGroup && !m_varied.empty() ? m_varied.front().first : 0);
    FillGridFromVaried();
    ApplyListSelection();
    UpdateAutomaticFill();
}

// Leaves only the header row and a single case column. FillGridFromVaried relies on this, since it
// appends its rows below whatever the grid already holds.
void ParametricStudyEditor::ResetGrid() {
    m_grid.SetRows(1);
    m_grid.SetCols(kFirstCaseColumn + 1);
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(kFirstCaseColumn);
    WriteHeaders();
    m_grid.SetColWidth(0, kLabelColumnTwips);
    m_grid.SetRow(0);
    m_grid.SetCol(kFirstCaseColumn);
    m_caseColumn = kFirstCaseColumn;
}

// Rebuilds the rows, m_bindings and m_shown from m_varied and widens the grid to m_caseCount
// columns. With an empty m_varied it still restores the case columns, which DeleteAllParameters
// uses to keep the case count.
void ParametricStudyEditor::FillGridFromVaried() {
    m_grid.SetCols(m_caseCount + kFirstCaseColumn);
    m_bindings.clear();
    m_shown.clear();
    for (const auto& [g, c] : m_varied) {
        const framework::ParameterGroup& group = m_record.groups[static_cast<std::size_t>(g)];
        const VariableEntry& entry = group.variables[static_cast<std::size_t>(c)];
        const int row = m_grid.GetRows();
        m_grid.SetRows(row + 1);
        m_grid.SetTextMatrix(row, 0, RowLabel(g, c));
        m_grid.SetTextMatrix(row, 1, entry.variable->GetUnitName(m_units));
        std::vector<std::string> texts;
        entry.variable->GetCaseValuesText(texts, m_units);
        // A variable with fewer stored values than the study has cases gets blank cells for the
        // rest, and Validate refuses those until they are filled.
        for (int k = 0; k < m_caseCount; ++k)
            m_grid.SetTextMatrix(
                row, kFirstCaseColumn + k,
                static_cast<std::size_t>(k) < texts.size() ? texts[static_cast<std::size_t>(k)] : "");
        m_bindings.push_back(entry);
        forms::ShownCases shown = forms::ShownCases::OfCases(*entry.variable, m_units);
        // A variable may hold more values than there are case columns. The surplus is dropped so
        // that the positions in m_shown match the columns, which the later Insert and Erase calls
        // count on.
        while (shown.Size() > static_cast<std::size_t>(m_caseCount))
            shown.Erase(shown.Size() - 1);
        m_shown.push_back(std::move(shown));
    }
    PushBindings();
    WriteHeaders();
}

// Numbers the cases from their column, so column 2 is "Case 1" and column 6 is "Case 5". It has to
// run again after the column count changes.
void ParametricStudyEditor::WriteHeaders() {
    m_grid.SetTextMatrix(0, 0, "");
    m_grid.SetTextMatrix(0, 1, "Units");
    for (int col = kFirstCaseColumn; col < m_grid.GetCols(); ++col)
        m_grid.SetTextMatrix(0, col, "Case " + std::to_string(col - kFirstCaseColumn + 1));
}

// The grid holds its own list of row bindings. It is rebuilt whole in row order after each change,
// so it cannot drift from m_bindings.
void ParametricStudyEditor::PushBindings() {
    m_grid.ClearRowBindings();
    for (const VariableEntry& entry : m_bindings)
        m_grid.AddRowBinding(entry.variable, entry.kind);
}

// A group out of range or behind a disabled radio is ignored, and the list stays as it was. The
// range is tested before the radio is looked up.
void ParametricStudyEditor::ChooseGroup(int group) {
    if (group < 0 || group >= static_cast<int>(m_record.groups.size()) ||
        m_radios[static_cast<std::size_t>(group)].disabled)
        return;
    FillList(group);
}

void ParametricStudyEditor::FillList(int group) {
    m_group = group;
    m_listItems.clear();
    if (group < static_cast<int>(m_record.groups.size()))
        m_listItems = m_record.groups[static_cast<std::size_t>(group)].labels;
    ApplyListSelection();
}

// Derives the selection afresh from m_varied instead of trusting the click, so an item whose
// addition was refused shows as deselected again.
void ParametricStudyEditor::ApplyListSelection() {
    m_listSelection.assign(m_listItems.size(), false);
    for (const auto& [g, c] : m_varied)
        if (g == m_group && c >= 0 && c < static_cast<int>(m_listSelection.size()))
            m_listSelection[static_cast<std::size_t>(c)] = true;
}

void ParametricStudyEditor::SetItemSelected(int item, bool selected) {
    if (item < 0 || item >= static_cast<int>(m_listItems.size()))
        return;
    if (selected) {
        // The header row is not a parameter, hence the - 1: with 7 grid rows there are 6
        // parameters and the next one is refused.
        if (m_grid.GetRows() - 1 >= kMaxParameters)
            framework::ShowLimitMessage(kTooManyParameters, kMaxParameters, 0);
        else
            AddParameter(item);
    } else {
        RemoveParameter(item);
    }
    ApplyListSelection();
    UpdateAutomaticFill();
}

// The casts are unchecked, so an entry's kind must match the real class of its variable. A kind
// that is neither real nor integer is read as a text.
std::string ParametricStudyEditor::CurrentValueText(const VariableEntry& entry) const {
    std::string text;
    switch (entry.kind) {
        case framework::kRealKind: {
            const auto* real = static_cast<const framework::CRealVariable*>(entry.variable);
            return real->FormatValue(real->GetDisplayValue(m_units), m_units);
        }
        case framework::kIntegerKind:
            return static_cast<const framework::CIntegerVariable*>(entry.variable)->GetValueText(text, m_units);
        default:
            return static_cast<const framework::CStringVariable*>(entry.variable)->value;
    }
}

// Adds one row at the bottom and one entry to each of the three parallel lists, then makes the new
// row current. A candidate that is already varied is left alone, so no variable gets two rows.
void ParametricStudyEditor::AddParameter(int item) {
    const Parameter parameter{m_group, item};
    if (std::find(m_varied.begin(), m_varied.end(), parameter) != m_varied.end())
        return;
    const framework::ParameterGroup& group = m_record.groups[static_cast<std::size_t>(m_group)];
    const VariableEntry& entry = group.variables[static_cast<std::size_t>(item)];
    const int row = m_grid.GetRows();
    m_grid.SetRows(row + 1);
    m_grid.SetTextMatrix(row, 0, RowLabel(m_group, item));
    m_grid.SetTextMatrix(row, 1, entry.variable->GetUnitName(m_units));
    // The variable's present value becomes Case 1 and the other cases start blank. The user has to
    // fill them, by hand or with Apply, before Validate lets the study through.
    m_grid.SetTextMatrix(row, kFirstCaseColumn, CurrentValueText(entry));
    for (int col = kFirstCaseColumn + 1; col < m_grid.GetCols(); ++col)
        m_grid.SetTextMatrix(row, col, "");
    m_varied.push_back(parameter);
    m_bindings.push_back(entry);
    m_shown.push_back(forms::ShownCases::OfValue(*entry.variable, m_units));
    PushBindings();
    m_grid.SetRowSel(row);
}

// Moves the texts of the lower rows up by one, drops the last row and erases the same index from
// all three lists. An item that is not varied changes nothing.
void ParametricStudyEditor::RemoveParameter(int item) {
    const auto found = std::find(m_varied.begin(), m_varied.end(), Parameter{m_group, item});
    if (found == m_varied.end())
        return;
    const int index = static_cast<int>(found - m_varied.begin());
    // Row 0 is the header, so list entry 0 sits in grid row 1.
    const int removed = index + 1;
    const int rows = m_grid.GetRows();
    const int cols = m_grid.GetCols();
    for (int col = 0; col < cols; ++col)
        m_grid.SetTextMatrix(removed, col, "");
    for (int row = removed; row + 1 < rows; ++row)
        for (int col = 0; col < cols; ++col)
            m_grid.SetTextMatrix(row, col, m_grid.GetTextMatrix(row + 1, col));
    m_grid.SetRows(rows - 1);
    m_varied.erase(found);
    m_bindings.erase(m_bindings.begin() + index);
    m_shown.erase(m_shown.begin() + index);
    PushBindings();
    // The last remaining row becomes current. Once no parameter is left that is the header row,
    // for which CurrentBinding returns null.
    m_grid.SetRowSel(m_grid.GetRows() - 1);
}

void ParametricStudyEditor::DeleteAllParameters() {
    m_varied.clear();
    m_bindings.clear();
    // The working cycle's grid is its only count of cases: it starts again
    // from one.
    if (WorkingRules())
        m_caseCount = 1;
    ResetGrid();
    FillGridFromVaried();
    ApplyListSelection();
    UpdateAutomaticFill();
}

// The record may give a separate row label for a candidate; where it has none, the label from the
// list is used. The fallback is not range checked, so group and candidate must be valid. The
// returned reference points into the record.
const std::string& ParametricStudyEditor::RowLabel(int group, int candidate) const {
    const auto g = static_cast<std::size_t>(group);
    const auto c = static_cast<std::size_t>(candidate);
    if (g < m_record.rowLabels.size() && c < m_record.rowLabels[g].size())
        return m_record.rowLabels[g][c];
    return m_record.groups[g].labels[c];
}

bool ParametricStudyEditor::IsRefrigerantRow(const VariableEntry& entry) const {
    return entry.kind == framework::kStringKind &&
           (m_record.refrigerantKey.empty() || entry.variable->key == m_record.refrigerantKey);
}

// The pointer leads into m_bindings and is valid only until a parameter is added or removed. With
// the header row current the index is -1 and the result is null.
const VariableEntry* ParametricStudyEditor::CurrentBinding() const {
    const int index = m_grid.GetRowSel() - 1;
    if (index < 0 || index >= static_cast<int>(m_bindings.size()))
        return nullptr;
    return &m_bindings[static_cast<std::size_t>(index)];
}

// Text k belongs to column kFirstCaseColumn + k, blank cells included, so positions in the result
// can be turned straight back into columns.
std::vector<std::string> ParametricStudyEditor::CaseTexts(int row) const {
    std::vector<std::string> texts;
    for (int col = kFirstCaseColumn; col < m_grid.GetCols(); ++col)
        texts.push_back(m_grid.GetTextMatrix(row, col));
    return texts;
}

void ParametricStudyEditor::UpdateAutomaticFill() {
    const bool hasRows = !m_bindings.empty();
    const VariableEntry* current = CurrentBinding();
    if (WorkingRules()) {
        m_autoFillEnabled = hasRows && (current == nullptr || !IsRefrigerantRow(*current));
        ApplyAutomaticFillCheck();
        return;
    }
    // On a text row only Apply is switched off. The check box and the value edits keep the state
    // they had from the row before.
    if (hasRows && current != nullptr && current->kind == framework::kStringKind) {
        m_applyEnabled = false;
        return;
    }
    m_autoFillEnabled = hasRows;
    m_valueEditsEnabled = m_autoFillChecked && m_autoFillEnabled;
    // The edits take the ends of a parameter row only: the header row's
    // texts are no values to fill a row with.
    if (m_valueEditsEnabled && current != nullptr)
        FillValueEdits();
    UpdateApply();
}

// Clearing the check box also empties both ends, so nothing typed earlier remains when it is
// checked again. When it is checked, the ends are taken from the current row if that row holds
// numbers.
void ParametricStudyEditor::ApplyAutomaticFillCheck() {
    const VariableEntry* current = CurrentBinding();
    if (!m_autoFillChecked) {
        m_ends.SetText(kInitialEnd, {});
        m_ends.SetText(kFinalEnd, {});
        m_valueEditsEnabled = false;
    } else {
        m_valueEditsEnabled = current != nullptr && current->kind != framework::kStringKind;
        if (m_valueEditsEnabled)
            FillValueEdits();
    }
    UpdateApply();
}

// Blank cells are skipped from both sides: the cases "", "5", "", "9", "" give 5 and 9. A row with
// one filled case gives that text for both ends, and a blank row gives two empty ends, which keeps
// Apply off.
void ParametricStudyEditor::FillValueEdits() {
    const std::vector<std::string> texts = CaseTexts(m_grid.GetRowSel());
    const auto first = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); });
    const auto last = std::find_if(texts.rbegin(), texts.rend(), [](const std::string& t) { return !t.empty(); });
    m_ends.SetText(kInitialEnd, first != texts.end() ? *first : std::string());
    m_ends.SetText(kFinalEnd, last != texts.rend() ? *last : std::string());
}

// "&Apply" fills a parameter row of numbers from both typed ends; with the
// edits disabled or no such row current it would write where nobody looks,
// or into the headers.
void ParametricStudyEditor::UpdateApply() {
    const VariableEntry* current = CurrentBinding();
    m_applyEnabled = m_valueEditsEnabled && current != nullptr && current->kind != framework::kStringKind &&
                     !InitialText().empty() && !FinalText().empty();
}

void ParametricStudyEditor::SetAutomaticFill(bool checked) {
    m_autoFillChecked = checked;
    UpdateAutomaticFill();
}

void ParametricStudyEditor::SetInitialText(const std::string& text) {
    m_ends.SetText(kInitialEnd, text);
    UpdateApply();
}

void ParametricStudyEditor::SetFinalText(const std::string& text) {
    m_ends.SetText(kFinalEnd, text);
    UpdateApply();
}

void ParametricStudyEditor::Apply() {
    // The state is worked out again here because the grid's current row may have moved since the
    // last update. Once it has passed, CurrentBinding below cannot be null.
    UpdateApply();
    if (!m_applyEnabled)
        return;
    // Both ends read whole: an end that is no number is refused as it
    // stands, before anything changes ("1-2" is not 1).
    const forms::FieldNumber initial = m_ends.ReadNumber(kInitialEnd);
    const forms::FieldNumber final = m_ends.ReadNumber(kFinalEnd);
    for (const forms::FieldNumber* end : {&initial, &final}) {
        if (!end->Taken()) {
            framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, end->Refusal());
            return;
        }
    }
    const int row = m_grid.GetRowSel();
    const VariableEntry entry = *CurrentBinding();
    // A single case has no room for two ends, so a second one is added and the ends become Case 1
    // and Case 2. The other rows get a blank cell in the new column.
    if (m_caseCount == 1) {
        AddCase();
        if (m_caseCount < 2)
            return;
        m_grid.SetTextMatrix(row, kFirstCaseColumn, InitialText());
        m_grid.SetTextMatrix(row, kFirstCaseColumn + 1, FinalText());
    } else {
        const double x0 = *initial.Number();
        const double x1 = *final.Number();
        // There are m_caseCount - 1 steps between the ends. Five cases from 10 to 30 give a step
        // of 5, so columns 3, 4 and 5 get 15, 20 and 25, while columns 2 and 6 take the end texts
        // exactly as typed, with no rounding. The count is at least 2 here, so the divisor is
        // never zero.
        const double step = (x1 - x0) / (m_caseCount - 1);
        m_grid.SetTextMatrix(row, kFirstCaseColumn, InitialText());
        double value = x0;
        for (int k = 2; k < m_caseCount; ++k) {
            value += step;
            m_grid.SetTextMatrix(row, kFirstCaseColumn + k - 1, FillText(entry, value));
        }
        m_grid.SetTextMatrix(row, kFirstCaseColumn + m_caseCount - 1, FinalText());
    }
    m_grid.SetColSel(m_grid.GetCols() - 1);
}

// With the working rules an integer row turns 3.75 into "3". Any other row is formatted with the
// decimals that the unit system gives for the variable's unit kind.
std::string ParametricStudyEditor::FillText(const VariableEntry& entry, double value) const {
    if (WorkingRules() && entry.kind == framework::kIntegerKind)
        return CutToInteger(value);
    return platform::formatShownNumber(value, m_units.GetDecimals(entry.variable->unitKind));
}

// Remembers the column whenever ColSel is a case column and falls back on the remembered one
// otherwise. The clamp is for a remembered column that has since been removed: with three cases
// the result stays within columns 2 to 4.
int ParametricStudyEditor::SelectedCaseColumn() {
    const int selected = m_grid.GetColSel();
    if (selected >= kFirstCaseColumn && selected < m_grid.GetCols())
        m_caseColumn = selected;
    m_caseColumn = std::clamp(m_caseColumn, kFirstCaseColumn, std::max(m_grid.GetCols() - 1, kFirstCaseColumn));
    return m_caseColumn;
}

// Inserts a blank case to the right of the selected one, or appends it when the last case is
// selected. Afterwards the last column is current, even if the new case lies further left.
void ParametricStudyEditor::AddCase() {
    if (m_grid.GetCols() >= kMaxCases + kFirstCaseColumn) {
        framework::ShowLimitMessage(kTooManyCases, kMaxCases, 0);
        return;
    }
    const int selected = SelectedCaseColumn();
    const int oldLast = m_grid.GetCols() - 1;
    m_grid.SetCols(oldLast + 2);
    ++m_caseCount;
    if (selected < oldLast) {
        for (int row = 1; row < m_grid.GetRows(); ++row) {
            // Runs from right to left so that each text is copied before it is overwritten. With
            // four cases in columns 2 to 5 and column 3 selected, 5 goes to 6, 4 goes to 5, and
            // column 4 is blanked.
            for (int col = oldLast + 1; col > selected + 1; --col)
                m_grid.SetTextMatrix(row, col, m_grid.GetTextMatrix(row, col - 1));
            m_grid.SetTextMatrix(row, selected + 1, "");
        }
        // The remembered values move along with the texts, otherwise a case could be matched with
        // its neighbour's value. In the example the insertion is at position 3 + 1 - 2 = 2. An
        // appended case shifts nothing and skips this step.
        for (forms::ShownCases& shown : m_shown)
            shown.Insert(static_cast<std::size_t>(selected + 1 - kFirstCaseColumn));
    }
    WriteHeaders();
    m_grid.SetColSel(m_grid.GetCols() - 1);
    m_caseColumn = m_grid.GetCols() - 1;
}

void ParametricStudyEditor::RemoveCase() {
    if (m_caseCount < 2) {
        // The working cycle's dialog empties its only case instead.
        if (WorkingRules())
            for (int row = 1; row < m_grid.GetRows(); ++row)
                m_grid.SetTextMatrix(row, kFirstCaseColumn, "");
        return;
    }
    const int selected = SelectedCaseColumn();
    const int cols = m_grid.GetCols();
    // Closes the gap from left to right: with columns 2 to 5 and column 3 selected, 4 goes to 3
    // and 5 goes to 4. The last column is dropped only after its text has been copied.
    for (int row = 1; row < m_grid.GetRows(); ++row)
        for (int col = selected; col + 1 < cols; ++col)
            m_grid.SetTextMatrix(row, col, m_grid.GetTextMatrix(row, col + 1));
    for (forms::ShownCases& shown : m_shown)
        shown.Erase(static_cast<std::size_t>(selected - kFirstCaseColumn));
    m_grid.SetCols(cols - 1);
    --m_caseCount;
    WriteHeaders();
    m_grid.SetColSel(m_grid.GetCols() - 1);
    m_caseColumn = m_grid.GetCols() - 1;
}

// Puts the selection on a case column first, then offers the refrigerant list if the row takes
// names, and finally brings the automatic fill in line with the row. A click on the header row has
// no binding and reaches only the first and last of these.
void ParametricStudyEditor::GridClicked() {
    // The selected column stays a case column, so that removing a case or
    // inserting one never reaches the label and unit columns.
    if (m_grid.GetColSel() < kFirstCaseColumn || m_grid.GetCol() < kFirstCaseColumn)
        m_grid.SetCol(SelectedCaseColumn());
    else
        SelectedCaseColumn();

    const VariableEntry* current = CurrentBinding();
    if (current != nullptr && IsRefrigerantRow(*current) && m_chooseRefrigerants) {
        const int row = m_grid.GetRowSel();
        std::vector<std::string> texts = CaseTexts(row);
        // On Cancel the row stays untouched. On OK names beyond the case count are ignored, and
        // cases without a name become blank.
        if (m_chooseRefrigerants(texts)) {
            for (int k = 0; k < m_caseCount; ++k)
                m_grid.SetTextMatrix(
                    row, kFirstCaseColumn + k,
                    static_cast<std::size_t>(k) < texts.size() ? texts[static_cast<std::size_t>(k)] : "");
        }
    }
    if (WorkingRules() && current != nullptr) {
        // The working cycle's dialog: a row of numbers takes the automatic
        // fill at once; a row of texts has none.
        const bool numbers = current->kind != framework::kStringKind;
        m_autoFillEnabled = numbers;
        if (numbers)
            m_autoFillChecked = true;
        ApplyAutomaticFillCheck();
        if (!numbers) {
            m_ends.SetText(kInitialEnd, {});
            m_ends.SetText(kFinalEnd, {});
        }
        return;
    }
    UpdateAutomaticFill();
}

// Sets the current cell and the selection alike, because CurrentBinding and SelectedCaseColumn
// read the selection. The column must be a case column, since it is remembered as one.
void ParametricStudyEditor::MakeCurrent(int row, int col) {
    m_grid.SetRow(row);
    m_grid.SetCol(col);
    m_grid.SetRowSel(row);
    m_grid.SetColSel(col);
    m_caseColumn = col;
}

// Works in three passes: blank cells first, then unknown refrigerants and hard limits, and last
// the questions about soft limits. It stops at the first refusal. A study without parameters
// passes, and WriteBack then switches the variation off.
bool ParametricStudyEditor::Validate() {
    const int rows = static_cast<int>(m_bindings.size());
    if (rows == 0)
        return true;
    for (int row = 1; row <= rows; ++row)
        for (int col = kFirstCaseColumn; col < m_caseCount + kFirstCaseColumn; ++col)
            if (m_grid.GetTextMatrix(row, col).empty()) {
                MakeCurrent(row, col);
                framework::ShowErrorMessage(kEmptyCase);
                return false;
            }

    struct Warning {
        int row;
        int col;
        std::string message;
    };
    // Soft limits are collected rather than asked about at once, so the user is not questioned
    // about one row when a later row is refused anyway.
    std::vector<Warning> warnings;
    for (int row = 1; row <= rows; ++row) {
        const VariableEntry& entry = m_bindings[static_cast<std::size_t>(row - 1)];
        const std::vector<std::string> texts = CaseTexts(row);
        if (IsRefrigerantRow(entry)) {
            for (std::size_t k = 0; k < texts.size(); ++k)
                if (!m_refrigerants.Contains(texts[k])) {
                    MakeCurrent(row, kFirstCaseColumn + static_cast<int>(k));
                    framework::ShowErrorMessage(kUnknownRefrigerant);
                    return false;
                }
            continue;
        }
        std::vector<int> codes;
        std::vector<std::string> messages;
        // Checks the texts together with the values they were shown from. Each code is paired with
        // the message and the case at the same position.
        m_shown[static_cast<std::size_t>(row - 1)].Check(*entry.variable, texts, m_units, codes, messages);
        for (std::size_t k = 0; k < codes.size(); ++k) {
            const int col = kFirstCaseColumn + static_cast<int>(k);
            if (IsHardLimit(codes[k])) {
                MakeCurrent(row, col);
                framework::ShowPlainMessage(messages[k]);
                return false;
            }
            if (IsSoftLimit(codes[k]))
                warnings.push_back({row, col, messages[k]});
        }
    }
    for (const Warning& warning : warnings) {
        const int answer =
            framework::CurrentPresenter().AskYesNo(framework::CurrentConfiguration().PROGRAMTITLE, warning.message);
        // An answer other than No accepts this value and goes on to the next warning.
        if (answer != framework::kIdNo)
            continue;
        // The list switches to the group of the doubtful parameter, and the cell is made current
        // before the edit opens, since the edit opens on the current cell.
        FillList(m_varied[static_cast<std::size_t>(warning.row - 1)].first);
        MakeCurrent(warning.row, warning.col);
        m_grid.OpenEditOnCurrentCell();
        return false;
    }
    return true;
}

// Does no checking of its own and relies on Validate having passed. Without parameters it clears
// the varied marks and sets the case count of the owner and the parts to 0; null parts are
// skipped.
void ParametricStudyEditor::WriteBack() {
    if (m_bindings.empty()) {
        for (const framework::ParameterGroup& group : m_record.groups)
            for (const VariableEntry& entry : group.variables)
                if (entry.variable->parametric)
                    entry.variable->varied = false;
        if (m_record.owner != nullptr)
            m_record.owner->SetCaseCount(0);
        for (framework::CComponent* part : m_record.parts)
            if (part != nullptr)
                part->SetCaseCount(0);
        return;
    }
    // Parametric candidates of all groups are unmarked and given the case count, including those
    // without a row. This has to come before the next loop, which marks the variables that do have
    // a row; the other way round it would wipe those marks.
    for (const framework::ParameterGroup& group : m_record.groups)
        for (const VariableEntry& entry : group.variables)
            if (entry.variable->parametric) {
                entry.variable->varied = false;
                entry.variable->SetCaseCount(m_caseCount);
            }
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        framework::CVariable* variable = m_bindings[i].variable;
        if (variable->parametric)
            variable->varied = true;
        // Entry i reads grid row i + 1. Its ShownCases gets both the texts and the units, as the
        // texts are in the units on display.
        m_shown[i].Store(*variable, CaseTexts(static_cast<int>(i) + 1), m_units);
    }
}

// A refusal returns before anything is written, so the study's variables keep their former state
// while the user corrects the grid.
bool ParametricStudyEditor::Accept() {
    if (!Validate())
        return false;
    WriteBack();
    return true;
}

}  // namespace studies
