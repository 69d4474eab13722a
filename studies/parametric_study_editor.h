#pragma once

// What the "Parametric Studies" dialog does, without its window: the groups
// of candidate variables shown by radio, the list of the shown group's
// candidates whose selection says which are varied, the grid of parameters
// (rows) and cases (columns) driven through its accessors, the automatic
// fill, the checks on OK and the write-back into the study's variables.
// The dialog forwards every user action here and then shows the state.
//
// Grid layout: row 0 holds the headers; column 0 each parameter's label,
// column 1 its unit ("Units"), columns 2 onward the cases ("Case %i"). Grid
// row r is entry r - 1 of the varied list and of the row bindings. The
// current row is the grid's RowSel; the selected case is its ColSel, which
// never stays on the label or unit column.
//
// The working cycle's dialog (record type "Working") has rules of its own
// where the two dialogs differ: "&Apply" cuts the values of an integer row,
// "Delete All Parameters" leaves one empty case, "&Remove Case" empties the
// only case, "Automatic Fill in" follows the kind of the current row (a
// click or a key move onto a row of numbers checks it) and a key move on
// the grid acts as a click.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/kept_texts.h"
#include "forms/shown_cases.h"
#include "framework/component.h"

namespace framework {
class CUnitSystems;
class RefrigerantNames;
}  // namespace framework

namespace studies {

class CParametricStudy;
class ParametricGrid;

class ParametricStudyEditor {
public:
    static constexpr int kMaxParameters = 6;
    static constexpr int kMaxCases = 20;
    static constexpr int kRadioCount = 7;
    static constexpr int kFirstCaseColumn = 2;
    static constexpr int kLabelColumnTwips = 3500;

    // Opens the refrigerant list on a row's case texts (empty ones included);
    // true (OK) with the chosen names in the list, false (Cancel).
    using RefrigerantChooser = std::function<bool(std::vector<std::string>& texts)>;

    // (group index, candidate index)
    using Parameter = std::pair<int, int>;

    struct Radio {
        bool hidden = false;
        bool disabled = false;
        std::string caption;
    };

    // Nothing is read before Initialise. The record, grid, units, names and
    // the study's variables must outlive the editor.
    ParametricStudyEditor(CParametricStudy& record, ParametricGrid& grid, const framework::CUnitSystems& units,
                          const framework::RefrigerantNames& refrigerants, RefrigerantChooser chooseRefrigerants);

    // The dialog's start: radios and frame, grid reset, the varied list and
    // its rows from the study, the list's selection, the automatic fill.
    // The case count is the record's (at least 1).
    void Initialise();

    // Radio i (from 0) chosen: the list shows group i's candidates.
    void ChooseGroup(int group);
    // Item i of the list now selected or deselected.
    void SetItemSelected(int item, bool selected);
    // "Delete All Parameters": no parameter row; the case count stays (the
    // working cycle's: one empty case).
    void DeleteAllParameters();
    // "Automatic Fill in" checked or cleared.
    void SetAutomaticFill(bool checked);
    // Texts typed into the two value edits; only "&Apply"'s state follows.
    void SetInitialText(const std::string& text);
    void SetFinalText(const std::string& text);
    // "&Apply": the linear fill of the current row from both ends read
    // whole; an end that is no number is refused in an error box quoting
    // it, and nothing changes.
    void Apply();
    // "Add &Case" and "&Remove Case".
    void AddCase();
    void RemoveCase();
    // A click on the grid (it has already moved its current cell), or in the
    // working cycle's dialog a key move on it.
    void GridClicked();
    // Whether a key pressed on the grid acts as a click once the grid has
    // moved its current cell.
    bool KeysActAsClicks() const { return WorkingRules(); }

    // The checks on OK, with their messages; the offending cell becomes the
    // current one.
    bool Validate();
    // Writes the parameters into the study's variables.
    void WriteBack();
    // OK: Validate, then WriteBack; true when the dialog may close.
    bool Accept();

    // State for the dialog to show.
    bool FrameHidden() const { return m_frameHidden; }
    const std::array<Radio, kRadioCount>& Radios() const { return m_radios; }
    int CheckedRadio() const { return m_group; }
    const std::vector<std::string>& ListItems() const { return m_listItems; }
    const std::vector<bool>& ListSelection() const { return m_listSelection; }
    bool AutomaticFillEnabled() const { return m_autoFillEnabled; }
    bool AutomaticFillChecked() const { return m_autoFillChecked; }
    bool ValueEditsEnabled() const { return m_valueEditsEnabled; }
    bool ApplyEnabled() const { return m_applyEnabled; }
    const std::string& InitialText() const { return m_ends.Text(kInitialEnd); }
    const std::string& FinalText() const { return m_ends.Text(kFinalEnd); }

    int CaseCount() const { return m_caseCount; }
    int ParameterCount() const { return static_cast<int>(m_varied.size()); }
    const std::vector<Parameter>& VariedList() const { return m_varied; }
    const std::vector<framework::VariableEntry>& RowBindings() const { return m_bindings; }

private:
    bool WorkingRules() const;
    void ResetGrid();
    void FillGridFromVaried();
    void WriteHeaders();
    void FillList(int group);
    void ApplyListSelection();
    void AddParameter(int item);
    void RemoveParameter(int item);
    void PushBindings();
    void UpdateAutomaticFill();
    // The working cycle's rule of the check box: the edits follow it and the
    // current row's kind.
    void ApplyAutomaticFillCheck();
    // The first and last non-empty cases of the current row into the edits.
    void FillValueEdits();
    void UpdateApply();
    // The grid's ColSel when it is a case column, else the last one it was.
    int SelectedCaseColumn();
    // The current row's binding, or null when the current row is not a
    // parameter row.
    const framework::VariableEntry* CurrentBinding() const;
    std::vector<std::string> CaseTexts(int row) const;
    void MakeCurrent(int row, int col);
    std::string CurrentValueText(const framework::VariableEntry& entry) const;
    // The grid's label of a candidate.
    const std::string& RowLabel(int group, int candidate) const;
    // Whether the row's cases are refrigerant names (the record's
    // refrigerant key, or any text when it names none).
    bool IsRefrigerantRow(const framework::VariableEntry& entry) const;
    // A case of a linear fill: an integer row of the working cycle's dialog
    // cuts the value, every other row shows the unit kind's decimals.
    std::string FillText(const framework::VariableEntry& entry, double value) const;

    CParametricStudy& m_record;
    ParametricGrid& m_grid;
    const framework::CUnitSystems& m_units;
    const framework::RefrigerantNames& m_refrigerants;
    RefrigerantChooser m_chooseRefrigerants;

    int m_caseCount = 1;
    std::vector<Parameter> m_varied;
    std::vector<framework::VariableEntry> m_bindings;
    // Per parameter row, the values its cases were shown from: a case whose
    // text is untouched stores its value exactly.
    std::vector<forms::ShownCases> m_shown;
    int m_caseColumn = kFirstCaseColumn;

    bool m_frameHidden = false;
    std::array<Radio, kRadioCount> m_radios{};
    int m_group = 0;
    std::vector<std::string> m_listItems;
    std::vector<bool> m_listSelection;
    bool m_autoFillEnabled = false;
    bool m_autoFillChecked = false;
    bool m_valueEditsEnabled = false;
    bool m_applyEnabled = false;
    // The texts of the series' two ends, by kInitialEnd and kFinalEnd.
    static constexpr std::size_t kInitialEnd = 0;
    static constexpr std::size_t kFinalEnd = 1;
    forms::KeptTexts m_ends{2};
};

}  // namespace studies
