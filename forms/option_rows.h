#pragma once

// The options of a form, as rows of its table (forms::Form::options): each
// row is one state of a choice control (a radio chosen or not, a check box
// ticked or cleared, a list's entry) and says what the form shows while
// that state holds: which edit shows which variable, which grid which
// list, which controls are enabled and shown, which edits keep their own
// texts for it, and which edits show a number the option works out rather
// than a value the engineer gives. The form kit (forms::FormWindow) does
// the rest for every form alike: the switch (what was typed stays with its
// variable and is shown again), finding the options that show a value kept
// out of view, Ok's judge of it in view and Ok's one store.
//
// The rules, read from the rows:
// - A control that some rows enable (reveal) is ruled by the groups of
//   those rows: it is enabled (shown) exactly when, for every group that
//   rules it, a row of the group that holds now names it. A group is a
//   control of its own, or the radios of one variable (a radio group).
//   A control the rows rule is the rows' alone: the logic never enables,
//   disables, shows or hides it, but may lock it (FormWindow::SetLocked).
// - An edit the rows show is bound to the variable that the last group in
//   table order names for it, among the groups whose control is shown and
//   that have a row holding now with that edit (none: it stays as it is).
// - A row that holds now and derives an edit: what the edit shows then is
//   the option's own number, and what was typed for the edit's variables
//   is neither judged nor stored while the row holds.
//
// A form that lists its rows outer choices first (a section's box before
// its radios, a type before what the type offers) is chosen and put back
// in that order.

#include <vector>

#include "forms/variable_text.h"

namespace forms {

// A list's state that no other row of the list names by its position or
// entry: one row for all the presets besides "User Defined".
inline constexpr int kOtherEntries = -2;

// One state of a choice control.
struct Choice {
    // The radio, box or list.
    int control = 0;
    // A radio or a box: 1 chosen (ticked), 0 not. A list: the entry's
    // position (-1: none), or kOtherEntries.
    int state = 1;
    // A list's entry by its text, where the positions vary with the entries
    // offered (a type list that the configuration shortens); null: by
    // `state`.
    const char* entry = nullptr;
};

// The state of one choice control (a radio, a box: 1 chosen, 0 not; a
// list: its entry's position), as FormWindow::Choices reads them.
struct ChoiceState {
    int control = 0;
    int state = 0;
    bool operator==(const ChoiceState&) const = default;
};

// An edit and the variable it shows while the option holds: the key the
// form's data names (FormWindow::VariableOf finds it). A null key: the edit
// shows no variable then (a number the option works out; see `derives`).
struct EditShows {
    int edit = 0;
    const char* key = nullptr;
    Binding binding = Binding::Real;
};

// A grid and the list variable its row shows while the option holds (the
// key as for an edit); a grid of several rows has one for each, in the
// order of its rows.
struct GridShows {
    int grid = 0;
    const char* key = nullptr;
};

struct OptionRow {
    Choice choice{};
    std::vector<EditShows> shows{};
    std::vector<GridShows> grids{};
    std::vector<int> enables{};
    std::vector<int> reveals{};
    // Edits whose texts the option keeps of its own while another option of
    // its group is chosen: the options of the group show their values in
    // these edits bound to the same variables (a pass count and its split),
    // so only what the option chosen shows is judged and stored.
    std::vector<int> keeps{};
    // Edits that show a number the option works out (a preset's values, the
    // concentration that a fixed freezing point gives).
    std::vector<int> derives{};
};

}  // namespace forms
