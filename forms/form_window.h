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

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "forms/option_rows.h"
#include "forms/typed_values.h"
#include "forms/variable_text.h"
#include "framework/snapshot.h"

namespace framework {
class CVariable;
}

namespace forms {

struct Form;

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

// A number the logic writes as text in the display units of the field it
// goes to (FormWindow::ShowNumber): it stands for what the text reads as.
struct WrittenNumber {
    std::string text;
    // A whole number, "%d".
    static WrittenNumber Count(int count);
};

// A soft-limit warning of a value edit, asked Yes/No before storing.
struct LimitWarning {
    int id = 0;
    std::string text;
};

// Value edits as a limit check walks them before values are stored (OK,
// Calculate): every form, and a window that keeps edits of its own (the
// property studies). The check, its boxes and where the focus goes are one
// for all of them.
class FieldChecks {
public:
    virtual ~FieldChecks() = default;

    // The range check of the edit's text: 0, a soft or a hard limit code of
    // framework/named_variable.h, with the message. A text that is no number
    // the edit takes is beyond a hard limit, with the message that refuses
    // it, quoting it. A varied variable is in range while `parametric` is
    // set.
    virtual int TestLimits(int id, bool parametric, std::string& message) const = 0;
    // The focus, and an edit's whole text selected.
    virtual void FocusAndSelect(int id) = 0;

    // The limit check over the edits in the order given: the first hard
    // limit is shown in an error box, its edit takes the focus with its text
    // selected, so that a new value can be typed at once, and the check ends
    // false; soft limits are then asked one by one (ConfirmWarnings).
    // Disabled edits are checked too: a form that skips them leaves them out
    // of `ids`.
    bool CheckLimits(const std::vector<int>& ids, bool parametric);
    // CheckLimits without the questions, for a form with checks of its own
    // between the limits and the questions: the soft limits are appended to
    // `warnings` for ConfirmWarnings.
    bool CheckHardLimits(const std::vector<int>& ids, bool parametric, std::vector<LimitWarning>& warnings);
    // The hard limits of one edit as CheckHardLimits judges them, outside
    // any parametric study; its soft limits are not asked.
    bool CheckHardLimit(int id);
    // Each warning in order in a Yes/No box; the first No gives its control
    // the focus with its text selected and ends false. True when all were
    // answered Yes (or there are none).
    bool ConfirmWarnings(const std::vector<LimitWarning>& warnings);

    // Brings a typed value that is out of view into view: the window chooses
    // the option that shows it (and lays out what that option shows) and
    // returns the edit that shows it now; 0 when none can.
    using ShowOption = std::function<int(const TypedValue&)>;
    // Typed values out of view judged in order, each by its variable's
    // limits as CheckLimits judges an edit: a refused one is brought into
    // view (`show`), and its edit's check shows the box and takes the focus;
    // one that nothing shows gets the box alone. A soft limit is asked
    // there, and a Yes goes on. False when one is refused.
    bool CheckTypedValues(const std::vector<TypedValue>& values, bool parametric, const ShowOption& show);

private:
    // CheckHardLimit, a soft limit appended to `warnings` (if any).
    bool CheckHardLimit(int id, bool parametric, std::vector<LimitWarning>* warnings);
};

class FormWindow : public FieldChecks {
public:
    // The form's table, which must outlive the window.
    explicit FormWindow(const Form& table) : m_table(table) {}
    const Form& Table() const { return m_table; }

    // The text of an edit, a label or a button; of a list, its selected
    // entry (empty without selection); of an edit list, its field.
    virtual std::string Text(int id) const = 0;
    // Writes the text of an edit, a label or a button; of an edit list, its
    // field, as if typed (no entry is selected then). No handler runs. A
    // number into an edit bound to a number is a programming error
    // (IsBareNumber), caught by the test build: ShowNumber shows it with its
    // value.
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

    // Binds a value edit to the variable (not owned; null unbinds) and shows
    // its value in the current unit system (VariableText). What a switch
    // kept from the edit is forgotten: the edit shows the data anew (an
    // opening, a load), and what was typed for the data it showed before
    // goes with it.
    void Bind(int id, framework::CVariable* variable, Binding binding = Binding::Real);
    // Whether a value edit is bound and holds a text the engineer typed:
    // another text than the program last put there (Shown).
    bool HoldsTypedText(int id) const;
    // What was typed for variables no edit shows now, or under an option
    // not chosen (Choose keeps them), and grid rows kept by the dialogs that
    // lay grids out per option.
    TypedValues& Typed() { return m_typed; }
    const TypedValues& Typed() const { return m_typed; }

    // The variable an edit is bound to; null for an unbound edit or a
    // control that is no value edit.
    virtual framework::CVariable* BoundVariable(int id) const = 0;
    // The one way a number the program worked out reaches a field (an edit,
    // an edit list's field): its text, and the value (SI) it was shown from,
    // remembered, so that while the text stays the one shown it stands for
    // that value exactly. A list whose chosen entry shows the text keeps it
    // chosen and takes the value.
    void ShowNumber(int id, const ShownText& shown) { WriteNumber(id, shown); }
    // ShowNumber of a real or whole-number variable's value (or its default)
    // in the current unit system, as an edit bound to it shows it.
    void ShowNumber(int id, const framework::CVariable& variable, bool defaultValue = false);
    // ShowNumber of a number the logic wrote in the display units of the
    // edit's variable (a count, an arrow's step at the decimals shown): the
    // text stands for the number it reads as, so that it is stored as it
    // reads, not as the unrounded number it was written from.
    void ShowNumber(int id, const WrittenNumber& written);
    // What the program last put in an edit or an edit list's field (Bind,
    // ShowNumber, SetText, FillList): the text, and the value it was shown
    // from (none for a text set as such).
    virtual ShownText Shown(int id) const = 0;

    // The one way the logic gets a field's number, for its checks, derived
    // values and store alike (forms/field_number.h): the value shown while
    // the text is untouched, else the text read whole, or why it is refused.
    // A value edit reads by the rules of the variable it is bound to
    // (ReadEditNumber: its units, sign, fraction and range); any other field
    // (a list's entry, a label) by ReadFieldText.
    FieldNumber ReadNumber(int id) const;
    // A field bound to no variable (an edit list of sizes) read by the rules
    // and units of `variable`.
    FieldNumber ReadNumber(int id, const framework::CVariable& variable) const;
    // A grid cell's text read whole (ReadFieldText); an empty cell is not
    // judged.
    FieldNumber ReadNumber(int grid, int row, int col) const;
    // The count an arrow of a count edit (bound to a whole number) steps
    // from, in the units shown: the number the store would store (its text
    // read and rounded, beyond the limits or with a sign the count takes
    // none of too), else the count stored. An emptied count has no number
    // to step from: it is refused as Ok refuses it (CheckHardLimit), and
    // there is none. Nothing is stored.
    std::optional<int> CountToStep(int id);

    // The edit's text into its variable, display units to SI, without a
    // limit check (StoreVariableText): a text still the one shown stores the
    // value it was shown from. An unbound edit stores nothing, nor does one
    // whose text is refused or not judged.
    virtual void Store(int id) = 0;
    // TestLimits (FieldChecks) of a value edit: the range check of its text
    // (TestVariableText). An unbound edit is in range, as is an empty one
    // that is disabled or that the program showed empty; one the user
    // emptied is refused.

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

    // Disables the edit while its variable is varied; never enables it.
    void DisableIfVaried(int id);

    // The options of the form's table (Form::options, forms/option_rows.h).
    //
    // How the rows' keys name the data's variables: the variable of `key`
    // for the edit or grid `id` (null: none).
    using VariableOf = std::function<framework::CVariable*(int id, const char* key, Binding binding)>;
    // Opens the options over the choices the controls hold now (the logic
    // set them from its data): every edit the rows show is bound anew to
    // the variable its option names (what was kept for the edit is
    // forgotten, as Bind does), and every control the rows rule is enabled
    // and shown as they say. No effect runs; the logic shows the rest.
    void OpenOptions(VariableOf variableOf);
    // What choosing the control does beyond the rows (pictures, captions, a
    // proposal laid out), run by Choose after the rows are applied.
    void OnChosen(int control, std::function<void()> effect);
    // A choice, the engineer's (the widget's handler calls it) or the
    // program's: the control takes the state (a radio unchecks the others
    // of its group), the rows are applied (an edit switches variables as
    // BindOption does, keeping what was typed; the texts an option keeps
    // are kept as SwitchOption keeps them), then the control's effect runs.
    // Nothing is stored or judged.
    void Choose(const Choice& choice);
    // The rows applied again to the states the controls hold now (after the
    // logic set a state without choosing), switching as Choose does.
    void ApplyOptions();
    // Locks a control (a parametric study varies what it would change):
    // disabled whatever the rows say, until unlocked, when the rows (if
    // they rule it) or `enabledAfter` say again.
    void SetLocked(int id, bool locked, bool enabledAfter = true);
    bool IsLocked(int id) const { return m_locked.count(id) != 0; }
    // The state of every control the rows name, in the rows' order; and
    // those states chosen again (Choose where one differs).
    std::vector<ChoiceState> Choices() const;
    void RestoreChoices(const std::vector<ChoiceState>& choices);
    // The choices that would show `edit`, enabled and shown, bound to
    // `variable` (its own when null), outer ones first; none when no rows
    // can (a locked choice on the way). Empty when it is in view already.
    // Where several choices would, those it was typed under (`under`, as
    // Choices read them then) come first, then the ones chosen last.
    std::optional<std::vector<Choice>> ChoicesShowing(int edit, const framework::CVariable* variable,
                                                      const std::vector<ChoiceState>& under = {}) const;
    // The choices that would show the list `list` in the grid (the table's
    // grid rows, OptionRow::grids: the last revealed group in table order
    // with a row holding that names the grid says which lists it shows),
    // the grid enabled and shown, outer ones first, the ones chosen last
    // first; none when no rows can. Empty when it is in view already.
    std::optional<std::vector<Choice>> ChoicesShowingList(int grid, const framework::CVariable* list) const;
    // Whether a row holding now derives the edit.
    bool IsDerived(int edit) const;

    // Ok's judge of what the form will store beyond what the logic judged
    // in view: each value typed under an option not chosen (kept for a
    // variable no edit shows now, or in a disabled or hidden edit) that no
    // option chosen derives, grouped by the choices that show it. Each
    // group is brought into view (ChoicesShowing) and judged there by
    // `judge` (the logic's checks of those edits as it judges them in view,
    // its cross-field checks included; null: their limits, CheckLimits), and
    // then the engineer's choices are chosen again, a soft limit's Yes
    // included: judging never changes a choice. A refusal leaves its group
    // in view, with its box shown and the focus on its field, and ends it
    // false. A value that no choice can bring into view is judged by its
    // limits alone (its box without the field). `edits`: the edits whose
    // values Ok stores (the table's value edits when not given). Nothing is
    // stored.
    using JudgeInView = std::function<bool(const std::vector<int>& edits)>;
    bool JudgeOutOfView(bool parametric, const JudgeInView& judge = {});
    bool JudgeOutOfView(bool parametric, const JudgeInView& judge, const std::vector<int>& edits);
    // One control's judge in its view (a field that is no value edit): the
    // choices that show it are made, `judge` runs, and the engineer's are
    // made again unless it refused; a control in view, or that no choice
    // can show, is judged where it is.
    bool JudgeInItsView(int id, const std::function<bool()>& judge);
    // The judge of a list a grid shows under an option out of view (rows
    // the dialog keeps per option): the choices that show `list` in the
    // grid are made (ChoicesShowingList), `judge` runs over the grid laid
    // out by their effects, and the engineer's choices are made again
    // unless it refused; a list in view, or that no choice can show, is
    // judged where it is.
    bool JudgeInItsView(int grid, const framework::CVariable* list, const std::function<bool()>& judge);
    // Ok's one store, after its judge, of `edits` (the value edits of the
    // table when not given): each edit stores what it shows, in view or not (a
    // text still the one shown stores the value it was shown from), and each
    // value kept from one of them for a variable it does not show now is
    // stored as typed; but nothing that an option chosen derives.
    void StoreValues();
    void StoreValues(const std::vector<int>& edits);

    // Cancel: what the dialog edits, kept as it is now (framework::Snapshot)
    // when it opens, and put back by Cancel, which every dialog's Cancel,
    // Escape and close box run (controls::FormDialog).
    template <class T>
    void KeepForCancel(T& thing) {
        m_snapshot.Take(thing);
    }
    void Cancel() const { m_snapshot.Restore(); }

protected:
    // SetText's work, with its check of a bare number.
    virtual void WriteText(int id, const std::string& text) = 0;
    // ShowNumber's work: the text into the field unless it shows it already,
    // and the value remembered.
    virtual void WriteNumber(int id, const ShownText& shown) = 0;
    // Bind's work: the edit bound, its variable's value shown.
    virtual void BindEdit(int id, framework::CVariable* variable, Binding binding) = 0;
    // How a bound edit shows its variable.
    virtual Binding EditBinding(int id) const = 0;
    // A bound edit shows `text` as if typed over what the program showed,
    // `shown`, which it remembers (Shown).
    virtual void WriteTyped(int id, const ShownText& shown, const std::string& text) = 0;

private:
    // The form's value edits as the one switch of an edit reaches them
    // (forms/edit_switch.h).
    class SwitchedForm;

    // The switch of one edit (Choose, ApplyOptions): binds it to the
    // variable that the option just chosen shows in it. A text typed there
    // for the variable it leaves (HoldsTypedText) is kept for that variable
    // (Typed()); the text kept for `variable`, if any, is shown again as
    // typed, else its value. Nothing is stored or judged. An edit bound to
    // `variable` already keeps its text.
    void BindOption(int id, framework::CVariable* variable, Binding binding);
    // The switch of a choice (Choose) whose options each show values of
    // their own in edits bound to the same variables whatever is chosen (a
    // pass count, and its split in the passes' edits): when one of `edits`
    // holds a typed text
    // (HoldsTypedText), the texts of all of them are kept for the option
    // left, `from` (the option's id; 0 when none was chosen: they go), a
    // split typed in part being the engineer's as a whole; `layOut` shows
    // what the option chosen, `to`, shows of its own (its proposal); then the
    // texts kept for `to` are shown again over it, each as it was (typed, or
    // standing for the value it was shown with). An option left untouched
    // keeps nothing: it shows what it lays out anew when chosen again.
    // Nothing is stored or judged, and what an option keeps is never judged
    // or stored by Ok (JudgeOutOfView, StoreValues): the edits show those
    // variables for the option chosen, and Ok judges and stores what they
    // show.
    void SwitchOption(const std::vector<int>& edits, int from, int to, const std::function<void()>& layOut);
    // The options' work (form_window_options.cpp). A plan: the row chosen
    // in each group (by the group's first control) on the way to a value.
    using Plan = std::map<int, const OptionRow*>;
    int GroupOf(int control) const;
    int StateOf(int control) const;
    bool Holds(const OptionRow& row) const;
    bool Holds(const OptionRow& row, const Plan& plan) const;
    bool Rules(std::vector<int> OptionRow::*names, int id, const Plan& plan, bool& named) const;
    const framework::CVariable* ShownUnder(int edit, const Plan& plan) const;
    // The choices as they were before `choice` (Choose), and `choice` as
    // the history keeps it.
    std::vector<ChoiceState> ChoicesBefore(const Choice& choice) const;
    Choice Made(const Choice& choice) const;
    // The variable whose units the edit's unit label gives while an option
    // shows a number of its own there: one another option shows in it.
    const framework::CVariable* UnitVariable(int edit) const;
    // Whether the grid shows the list under the plan.
    bool ShowsList(int grid, const framework::CVariable* list, const Plan& plan) const;
    // The choices that make `shows` hold for the control, it enabled and
    // shown: when it does not hold yet, one of `candidates` (rows that make
    // it hold) chosen with what it needs first.
    std::optional<std::vector<Choice>> ChainShowing(int id, const std::vector<const OptionRow*>& candidates,
                                                    const std::function<bool(const Plan&)>& shows,
                                                    const std::vector<ChoiceState>& under) const;
    void ApplyRows(bool anew);
    void SetState(const Choice& choice);
    bool InView(int id) const;
    std::vector<const OptionRow*> LatestFirst(std::vector<const OptionRow*> rows,
                                              const std::vector<ChoiceState>& under) const;
    std::optional<std::vector<Choice>> ChoicesFor(int id, int depth, Plan& plan,
                                                  const std::vector<ChoiceState>& under) const;
    // The choices made, `judge` run, the engineer's made again unless it
    // refused.
    bool JudgeUnder(const std::vector<Choice>& chain, const std::function<bool()>& judge);

    const Form& m_table;
    TypedValues m_typed;
    VariableOf m_variableOf;
    std::map<int, std::function<void()>> m_effects;
    std::set<int> m_locked;
    // The choices made, oldest first: a value out of view is brought back
    // under the last one that showed it.
    std::vector<Choice> m_history;
    // The choices a Choose found, which a value kept by its switch was typed
    // under.
    std::vector<ChoiceState> m_choosingFrom;
    // The choices the rows were last applied to (ApplyRows).
    std::vector<ChoiceState> m_applied;
    framework::Snapshot m_snapshot;
};

}  // namespace forms
