#pragma once

// A grid whose cells the user edits in place. Each data row may be bound to a
// named variable; typing on a cell opens an editor over it that takes the
// number mode of the row's variable and filters keystrokes accordingly. The
// editor's text goes back into the cell on Enter, when the current cell
// changes, when the grid gets the focus, when the editor loses it and when
// anything acts on the window while the editor has the focus (a button by
// any of its ways, a command: ui::CommitFocusedField), but only a text that
// is empty or one number the row holds: any other is refused with a
// message. Enter, leaving the editor and an action keep it open with the
// text selected and the focus (the action does not run); a change of the
// current cell closes it and the cell keeps its text; leaving for Cancel
// closes it unjudged. Owners read the cells' texts back themselves when
// they store their data.

#include <functional>
#include <vector>

#include "desktop/controls/flex_grid.h"
#include "desktop/controls/variable_edit.h"

namespace framework {
class CVariable;
}

namespace controls {

// The editor shown over a cell: an emptied editor stays empty, and it takes
// up to 20 characters.
class CGridInPlaceEdit : public CVariableEdit {
    Q_OBJECT
public:
    explicit CGridInPlaceEdit(QWidget* parent = nullptr);

    // What the grid does to put the text into its cell (true: taken).
    void SetCommit(std::function<bool()> commit) { m_commit = std::move(commit); }
    // The grid's commit of the text into the cell.
    bool CommitTyped() override;

signals:
    void enterPressed();
    void escapePressed();
    // The editor lost the focus; `judged` is false when the focus went to
    // Cancel or the window is going.
    void focusLost(bool judged);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::function<bool()> m_commit;
};

class CEditGridwithVar : public CMsflexgrid1 {
    Q_OBJECT
public:
    // Current cell (0, 0); the editor hidden; no bindings.
    explicit CEditGridwithVar(QWidget* parent = nullptr);
    ~CEditGridwithVar() override;

    // Binding i belongs to row FixedRows + i (kinds as CVariableEdit::Bind).
    void AddRowBinding(framework::CVariable* variable, int kind);
    void ClearRowBindings() { m_bindings.clear(); }

    // Binds the editor to the current row's binding, when the row has one,
    // keeping the editor's text. Rows beyond the bindings keep the binding
    // the editor last had.
    void BindEditToRow();
    // The editing entry for a typed character: Ctrl+C copies, Ctrl+V pastes;
    // header cells are not edited; otherwise the editor opens over the
    // current cell: with its text all selected for Enter (13),
    // with its text and the caret at its end for kEditAtEnd (F2, a double
    // click), else with the character typed in place of the text, as in
    // every spreadsheet (judged as a key). Other control characters open
    // nothing.
    void BeginEdit(int key);
    // BeginEdit with Enter: opens the editor on the current cell (the
    // Delete key too).
    void SimulateEnterKey();
    // BeginEdit with kEditAtEnd.
    void EditAtEnd();

    // The key of BeginEdit that edits the cell's text at its end: no
    // character.
    static constexpr int kEditAtEnd = -1;

    CGridInPlaceEdit* editor() const { return m_editor; }

signals:
    // The user's text went into a cell: an edit taken, or a paste with
    // Ctrl+V (the cell where it began). A refused edit or paste is none.
    void CellEdited(int row, int col);

protected:
    // A number for a row with a binding must be one its variable can hold
    // (forms::HoldsShownNumber).
    bool HoldsPastedNumber(int row, double shown) const override;
    void focusInEvent(QFocusEvent* event) override;
    // Escape goes on to the window (a dialog cancels at the first press).
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    struct RowBinding {
        framework::CVariable* variable;
        int kind;
    };

    // The editor's text into the current cell (true), or refused: with
    // `keepOpen` the editor stays open with the text selected and the
    // focus (ui::RefuseTyped); else it closes and the cell keeps its text.
    // Closed editors take nothing and refuse nothing.
    bool commit(bool keepOpen = false);
    void onKeyDown(int key, int shift);
    void onEditorEscape();

    CGridInPlaceEdit* m_editor;
    std::vector<RowBinding> m_bindings;
    bool m_committing = false;
    int m_originLeft = 0;  // twips
    int m_originTop = 0;
};

// Every variable edit under `root` (root itself, the editors of grids
// included) forgets its variable, and every edit grid its row bindings, so
// that the variables may go before these widgets do: an edit that loses the
// focus while its window is being destroyed reads nothing freed.
void UnbindEdits(QWidget& root);

}  // namespace controls
