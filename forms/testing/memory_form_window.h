#pragma once

// forms::FormWindow in memory, for the tests of a form's logic without widgets.
// Built from the form's table: every control (each row with an id, and each
// value edit's unit label) starts enabled, shown and unchecked with its
// caption as its text; lists start empty. Bound edits show, check and store
// their variables as the program's edit does (forms/variable_text.h), in the
// current unit system. An id the table does not have fails the test.
//
// Tests type into an edit (or an edit list) with TypeKeepingShown or
// TypeForgettingShown, leave an emptied edit with Leave (a count that lays
// out stays empty) and choose a list entry with Select, then call the
// logic's handler as the widget would. A bound edit remembers the value it
// was shown from (FormWindow::Shown) as the program's edit does, and so does
// TypeKeepingShown. The logic's SetText of a number into a bound
// number edit fails the test, as it fails an assertion in the program.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/form.h"
#include "forms/form_window.h"

namespace forms::testing {

class MemoryFormWindow : public FormWindow {
public:
    explicit MemoryFormWindow(const Form& form);

    std::string Text(int id) const override;
    // For the tests: enters `text` as the user would and commits it, what
    // the program showed there forgotten (unlike TypeKeepingShown): the
    // field stands for its text alone, even a text the program showed with
    // a value, and an emptied one holds no number to judge.
    void TypeForgettingShown(int id, const std::string& text);
    bool IsChecked(int id) const override;
    void SetChecked(int id, bool checked) override;
    bool IsEnabled(int id) const override;
    void SetEnabled(int id, bool enabled) override;
    bool IsShown(int id) const override;
    void SetShown(int id, bool shown) override;
    void FillList(int id, const std::vector<std::string>& entries, int selected) override;
    int ListIndex(int id) const override;
    std::vector<std::string> ListEntries(int id) const override;
    void SetListIndex(int id, int index) override;
    void Focus(int id) override;
    void FocusAndSelect(int id) override;
    framework::CVariable* BoundVariable(int id) const override;
    ShownText Shown(int id) const override;
    void Store(int id) override;
    int TestLimits(int id, bool parametric, std::string& message) const override;
    GridShape GridShapeOf(int id) const override;
    void SetGridShape(int id, const GridShape& shape) override;
    std::string GridText(int id, int row, int col) const override;
    void SetGridText(int id, int row, int col, const std::string& text) override;
    void SetGridColWidth(int id, int col, int twips) override;
    void SetGridColAlignment(int id, int col, GridAlign align) override;
    GridCell GridCurrentCell(int id) const override;
    void SetGridCurrentCell(int id, int row, int col) override;
    void BindGridRows(int id, const std::vector<framework::CVariable*>& rows,
                      Binding binding = Binding::Real) override;
    void CopyGridSelection(int id) override;
    void PasteIntoGrid(int id, int unitKind = -1, PasteAs as = PasteAs::Numbers) override;

    // Grids: the width set for a column (-1: none yet), its alignment, the
    // row bindings in order.
    int GridColWidth(int id, int col) const;
    GridAlign GridColAlignment(int id, int col) const;
    std::vector<framework::CVariable*> GridRowBindings(int id) const;
    // Extends the grid's selection from its current cell to (rowSel, colSel).
    void SelectGridCells(int id, int rowSel, int colSel);
    // The clipboard of the grids: what Copy wrote (it goes to the clipboard
    // sink too), what Paste reads.
    std::string clipboard;

    // Types `text` into an edit or an edit list's field as the user would:
    // unlike TypeForgettingShown, what the program showed there stays
    // known, so that the text shown stands for its value again and an
    // emptied edit is judged as emptied (no entry is selected then).
    void TypeKeepingShown(int id, const std::string& text);

    // Leaves an edit as the user would, its text emptied: a bound edit
    // shows its variable's default again, as the program's edit
    // restores it, unless it lays out (FormControl::laysOut) and stays empty,
    // to be refused by every way to act. Another text stays as typed.
    void Leave(int id);

    // A list's entries.
    const std::vector<std::string>& Entries(int id) const;
    // Selects a list's entry as the user would (-1: none); no handler runs.
    void Select(int id, int index);
    // The ids of the enabled controls among `ids`, in their order.
    std::vector<int> EnabledOf(const std::vector<int>& ids) const;

    // The control that last took the focus (0: none yet), and whether its
    // text was selected with it.
    int focused = 0;
    bool focusSelectedText = false;

protected:
    void WriteText(int id, const std::string& text) override;
    void WriteNumber(int id, const ShownText& shown) override;
    void BindEdit(int id, framework::CVariable* variable, Binding binding) override;
    Binding EditBinding(int id) const override;
    void WriteTyped(int id, const ShownText& shown, const std::string& text) override;

private:
    struct Control {
        Kind kind = Kind::Text;
        bool laysOut = false;
        std::string text{};
        bool checked = false;
        bool enabled = true;
        bool shown = true;
        std::vector<std::string> entries{};
        int selected = -1;
        framework::CVariable* variable = nullptr;
        Binding binding = Binding::Real;
        ShownText program{};
        // A grid: its shape, its cells by (row, col), its columns' widths and
        // alignments, the current cell and the selection's far corner.
        GridShape shape{};
        std::map<std::pair<int, int>, std::string> cells{};
        std::vector<int> widths{};
        std::vector<GridAlign> aligns{};
        GridCell current{};
        GridCell selectionEnd{};
        std::vector<framework::CVariable*> rowBindings{};
    };
    Control& GridAt(int id);
    const Control& GridAt(int id) const;
    Control& At(int id);
    const Control& At(int id) const;

    std::map<int, Control> m_controls;
};

}  // namespace forms::testing
