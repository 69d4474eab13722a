#pragma once

// What the engineer typed for a variable that no edit of the form shows now:
// an option bound the edit to another variable (a flow rate or a face
// velocity, one series or another), or laid out a grid row for another list
// (one U correlation's points or another's). The text belongs to the
// variable, not to the edit, and stays with it for as long as the form
// lives: the option that shows the variable again shows the text again, Ok
// judges it by the variable's limits and stores it with the values shown.
// An option switch never stores and never judges.
//
// A choice whose options each show values of their own in edits bound to
// the same variables whatever is chosen (a pass count, each with its split
// of the tubes in the passes' edits) keeps its edits' texts for an option
// as well as their variables, once one of them is typed: the option shows
// them again when chosen again, and since the edits show those variables
// for the option chosen, Ok neither judges nor stores what another option
// keeps.
//
// A form holds one (forms::FormWindow::Typed, filled by BindOption and
// SwitchOption); a window whose edits are no form's keeps one of its own.
// Variables are not owned: whoever binds an edit to data that goes (a load,
// another document) forgets what was kept for it (FormWindow::Bind does).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "forms/option_rows.h"
#include "forms/variable_text.h"

namespace framework {
class CVariable;
}

namespace forms {

// A text typed in an edit for its variable, with what the program had shown
// there for it: while the text is that one, it stands for the value shown.
struct TypedValue {
    framework::CVariable* variable = nullptr;
    // The option it was typed under, where the options share the variables
    // (FormWindow::SwitchOption): the option's id. 0: kept for the variable
    // alone, as BindOption keeps it.
    int option = 0;
    Binding binding = Binding::Real;
    // The edit it was typed in, which an option shows it in again.
    int edit = 0;
    std::string text;
    ShownText shown;
    // The choices of the form it was typed under, which show it again
    // (FormWindow::ChoicesShowing); none where no options of the form's
    // table chose.
    std::vector<ChoiceState> under{};
};

// The texts of a grid row typed for the row's variable (a list), in the
// order of its cells; the cells a smaller count hid included.
struct TypedRow {
    framework::CVariable* variable = nullptr;
    int grid = 0;
    std::vector<std::string> texts;
};

// Stores a kept value into its variable without a limit check (what Ok
// judged, or a study window's Save), in the current unit system.
void StoreTypedValue(const TypedValue& value);

class TypedValues {
public:
    // Keeps the value for its variable and option, in place of one kept
    // for both before.
    void Keep(TypedValue value);
    // The value kept for the variable (and the option), taken out of the
    // store (the edit that shows it now holds it); none when nothing is
    // kept.
    std::optional<TypedValue> Take(const framework::CVariable* variable, int option = 0);
    // The values kept, in the order they were first kept.
    const std::vector<TypedValue>& Values() const { return m_values; }
    // Stores each value kept into its variable (StoreTypedValue).
    void StoreEach() const;

    // Keeps a grid row's texts for its variable, in place of those kept
    // before. Rows stay kept when shown again: the grid's dialog reads them
    // (FindRow) whenever it lays the row out.
    void KeepRow(TypedRow row);
    const TypedRow* FindRow(const framework::CVariable* variable) const;
    // The texts kept for the variable's row as a grid of `count` cells shows
    // them: the first `count`, empty where fewer are kept (all of them when
    // none is).
    std::vector<std::string> RowTexts(const framework::CVariable* variable, std::size_t count) const;
    const std::vector<TypedRow>& Rows() const { return m_rows; }

    // Forgets what was kept from an edit or a grid.
    void Forget(int control);
    void Clear();

private:
    std::vector<TypedValue> m_values;
    std::vector<TypedRow> m_rows;
};

}  // namespace forms
