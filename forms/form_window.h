#pragma once

// A form's controls as its logic reaches them: by id, never as widgets, so
// that the logic lives in a library without Qt Widgets and its tests run
// over the in-memory form of forms/testing/memory_form_window.h. The ids
// are the named ids of the form's table (<x>_form.h); the controls are built
// from that table (forms/form.h). The program's implementation is
// controls::QtFormWindow, over the "c<id>" children of a window or dialog.
// Texts are Windows-1252.
//
// Every id given must be a control of the form's table (a row, or the unit
// label of a value edit): any other id is a programming error. Modal runs
// never go through a form: nested dialogs are the logic's host's business.

#include <optional>
#include <string>
#include <vector>

#include "forms/variable_text.h"

namespace framework {
class CVariable;
}

namespace forms {

// The size of a grid, its fixed (header) rows and columns included.
struct GridShape {
    int rows = 0;
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    bool operator==(const GridShape&) const = default;
};

struct GridCell {
    int row = 0;
    int col = 0;
    bool operator==(const GridCell&) const = default;
};

// How the non-fixed cells of a grid column are aligned (General: numbers to
// the right, other texts to the left).
enum class GridAlign { General, Left, Center, Right };

// What the cells of a grid hold, for the texts a paste writes: numbers, or
// the coefficients of a map or a polynomial.
enum class PasteAs { Numbers, Coefficients };

// A soft-limit warning of a value edit, asked Yes/No before storing.
struct LimitWarning {
    int id = 0;
    std::string text;
};

class FormWindow {
public:
    virtual ~FormWindow() = default;

    // The text of an edit, a label or a button; of a list, its selected
    // entry (empty without selection); of an edit list, its field.
    virtual std::string Text(int id) const = 0;
    // The text of an edit, a label or a button; of an edit list, its field,
    // as if typed (no entry is selected then). No handler runs. A number
    // into an edit bound to a number is a programming error (IsBareNumber),
    // caught by the test build: ShowNumber shows it with its value.
    void SetText(int id, const std::string& text) { WriteText(id, text); }

    // Check boxes and option buttons. SetChecked runs no handler and
    // unchecks no other option.
    virtual bool IsChecked(int id) const = 0;
    virtual void SetChecked(int id, bool checked) = 0;

    virtual bool IsEnabled(int id) const = 0;
    virtual void SetEnabled(int id, bool enabled) = 0;
    // Whether the control is hidden by the form's rules; true until
    // SetShown(false), whether or not the form is on the screen yet. For a
    // picture, whether it is painted.
    virtual bool IsShown(int id) const = 0;
    virtual void SetShown(int id, bool shown) = 0;

    // Replaces the entries of a list and selects `selected` (-1: none, and
    // an edit list's field empty); no selection handler runs.
    virtual void FillList(int id, const std::vector<std::string>& entries, int selected) = 0;
    // The selected entry, -1 without selection.
    virtual int ListIndex(int id) const = 0;
    // The entries of a list, in order.
    virtual std::vector<std::string> ListEntries(int id) const = 0;
    // Selects a list's entry (-1: none); no selection handler runs.
    virtual void SetListIndex(int id, int index) = 0;

    virtual void Focus(int id) = 0;
    // The focus, and an edit's whole text selected.
    virtual void FocusAndSelect(int id) = 0;

    // Binds a value edit to the variable (not owned; null unbinds) and shows
    // its value in the current unit system (VariableText).
    virtual void Bind(int id, framework::CVariable* variable, Binding binding = Binding::Real) = 0;
    // The variable an edit is bound to, or null.
    virtual framework::CVariable* BoundVariable(int id) const = 0;
    // Shows a number the program worked out in an edit or an edit list's
    // field, as SetText does, remembering the value (SI) it was shown from:
    // while the text stays the one shown, it stands for that value exactly.
    virtual void ShowNumber(int id, const ShownText& shown) = 0;
    // The text the program shows now in an edit list's field (a standard
    // size it chose) stands for `value` (SI) while it stays the same.
    virtual void KeepShownValue(int id, double value) = 0;
    // What the program last put in an edit or an edit list's field (Bind,
    // ShowNumber, SetText, FillList): the text, and the value it was shown
    // from (none for a text set as such).
    virtual ShownText Shown(int id) const = 0;
    // ShowNumber of a real variable's value (or its default) in the current
    // unit system.
    void ShowReal(int id, const framework::CVariable& variable, bool defaultValue = false);
    // ShowNumber of a whole number the logic worked out, as shown (display
    // units), in an edit bound to an integer: it stands for the value the
    // store takes from it (SI).
    void ShowCount(int id, int count);
    // ShowNumber of a number the logic wrote as `text` in the display units
    // of the edit's variable (a step of its arrows at the decimals shown):
    // the text stands for the number it reads as, so that it is stored as it
    // reads, not as the unrounded number it was written from.
    void ShowDisplayReal(int id, const std::string& text);
    // The number (SI) the field stands for as a value of `variable`
    // (ReadEditNumber over Text and Shown): the exact value shown while its
    // text is untouched, else the text read whole, or why it is refused.
    EditNumber ReadNumber(int id, const framework::CVariable& variable, Binding binding = Binding::Real) const;
    // The whole number an edit bound to an integer stands for (ReadNumber,
    // the store's rule: "3E1" is 30), as the store would store it; none when
    // the edit refuses its text ("2.5", "", a word) or is bound to no integer.
    std::optional<int> ReadCount(int id) const;
    // ReadNumber of the real variable an edit is bound to (SI); none as for
    // ReadCount.
    std::optional<double> ReadReal(int id) const;
    // ReadReal in the display units the edit shows, for checks that compare
    // as the engineer reads: a value left as shown converted from its exact
    // value, a typed number as typed (no trip through the unit).
    std::optional<double> ReadDisplayReal(int id) const;
    // The number the text of a field bound to nothing reads as whole (a
    // list's entry, a label), in the units it is shown in; none when it
    // reads as no number (forms/typed_numbers.h).
    std::optional<double> ReadShownNumber(int id) const;

    // The edit's text into its variable, display units to SI, without a
    // limit check (StoreVariableText): a text still the one shown stores the
    // value it was shown from. An unbound edit stores nothing, nor does one
    // whose text is refused or not judged.
    virtual void Store(int id) = 0;
    // The range check of the edit's text (TestVariableText): 0, a soft or a
    // hard limit code of framework/named_variable.h, with the message. An
    // unbound edit is in range, as is an empty one that is disabled or that
    // the program showed empty; one the user emptied is refused.
    virtual int TestLimits(int id, bool parametric, std::string& message) const = 0;

    // Grids (Kind::Grid). Rows and columns count from 0, the fixed ones
    // included. Resizing keeps the texts of the cells that stay and leaves
    // new cells empty; 0 columns empties the grid.
    virtual GridShape GridShapeOf(int id) const = 0;
    virtual void SetGridShape(int id, const GridShape& shape) = 0;
    // A cell outside the grid reads empty and takes nothing.
    virtual std::string GridText(int id, int row, int col) const = 0;
    virtual void SetGridText(int id, int row, int col, const std::string& text) = 0;
    // Widths in twips, as the grid's font needs them (a column is drawn at
    // least as wide as its widest text).
    virtual void SetGridColWidth(int id, int col, int twips) = 0;
    virtual void SetGridColAlignment(int id, int col, GridAlign align) = 0;
    // The current cell; setting it collapses the selection onto it.
    virtual GridCell GridCurrentCell(int id) const = 0;
    virtual void SetGridCurrentCell(int id, int row, int col) = 0;
    // The variables whose number rules the in-place editor follows: entry i
    // belongs to row fixedRows + i (null: a row without one). Replaces the
    // earlier bindings.
    virtual void BindGridRows(int id, const std::vector<framework::CVariable*>& rows,
                              Binding binding = Binding::Real) = 0;
    // The selected cells to the clipboard (tabs between cells, a line feed
    // after each row).
    virtual void CopyGridSelection(int id) = 0;
    // Clipboard text into the grid from the selection's far corner on,
    // bounded by the first non-fixed row and column (forms/grid_cells.h);
    // cells beyond the grid are dropped. unitKind < 0: each value as read;
    // else each value taken as SI and converted to the current unit system.
    // Numbers are shown with the fewest decimals that show them (unitKind <
    // 0) or the kind's decimals; coefficients with 12 significant digits
    // (forms/coefficient_cells.h). A value out of range pastes nothing and
    // shows why in an error box (ReadPastedNumbers).
    virtual void PasteIntoGrid(int id, int unitKind = -1, PasteAs as = PasteAs::Numbers) = 0;
    // The texts of a row from firstCol to the last column.
    std::vector<std::string> GridRowTexts(int id, int row, int firstCol) const;

    // The limit check before values are stored (OK, Calculate), over the
    // edits in the order given: the first hard limit is shown in an error
    // box, its edit takes the focus with its text selected, so that a new
    // value can be typed at once, and the check ends false; soft limits
    // are then asked one by one (ConfirmWarnings). Disabled edits are checked
    // too: a form that skips them leaves them out of `ids`. A varied
    // variable is not checked while `parametric` is set.
    bool CheckLimits(const std::vector<int>& ids, bool parametric);
    // CheckLimits without the questions, for a form with checks of its own
    // between the limits and the questions: the soft limits are appended to
    // `warnings` for ConfirmWarnings.
    bool CheckHardLimits(const std::vector<int>& ids, bool parametric, std::vector<LimitWarning>& warnings);
    // Each warning in order in a Yes/No box; the first No gives its control
    // the focus with its text selected and ends false. True when all were
    // answered Yes (or there are none).
    bool ConfirmWarnings(const std::vector<LimitWarning>& warnings);
    // Disables the edit while its variable is varied; never enables it.
    void DisableIfVaried(int id);

protected:
    // SetText's work, with its check of a bare number.
    virtual void WriteText(int id, const std::string& text) = 0;
};

}  // namespace forms
