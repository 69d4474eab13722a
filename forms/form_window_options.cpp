// The options of a form (forms/option_rows.h) as FormWindow applies them:
// the switch, the choices that bring a value into view, Ok's judge of what
// is out of view and Ok's one store.
#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>

#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"

namespace forms {
namespace {

// The state of these kinds is the position of the selected entry, -1 for none; the other kinds
// have the state 1 when checked and 0 when not. StateOf, Holds, SetState and Made branch on this.
bool IsListOfEntries(Kind kind) { return kind == Kind::List || kind == Kind::EditList || kind == Kind::ListBox; }

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Two choices that name an entry are compared by its text, not by position. One that names an
// entry is never the same as one that gives a position, even when both mean the same entry;
// LatestFirst therefore also compares positions.
bool SameChoice(const Choice& a, const Choice& b) {
    if (a.control != b.control)
        return false;
    if (a.entry != nullptr || b.entry != nullptr)
        return a.entry != nullptr && b.entry != nullptr && std::strcmp(a.entry, b.entry) == 0;
    return a.state == b.state;
}

// The order counts, and so does the length: the two-range form of std::equal refuses a chain that
// is just the beginning of the other.
bool SameChain(const std::vector<Choice>& a, const std::vector<Choice>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameChoice);
}

// How deep a choice may hide behind the choices that show it (a box that
// enables a radio that enables a box that enables an edit is three).
constexpr int kDeepestChoice = 8;

}  // namespace

// The key under which a Plan and Rules gather rows. The radios of one group share the id of the
// first, so a group of 10, 11 and 12 is 10 for each of them; a check box or a list, which has no
// radio group, is its own key.
int FormWindow::GroupOf(int control) const {
    const std::vector<int> radios = RadioGroup(m_table, control);
    return radios.empty() ? control : radios.front();
}

int FormWindow::StateOf(int control) const {
    const FormControl* row = FindControl(m_table, control);
    assert(row != nullptr && "an option row names a control of the form");
    if (IsListOfEntries(row->kind))
        return ListIndex(control);
    return IsChecked(control) ? 1 : 0;
}

// Whether the row's choice is the one the controls hold now. A list row may name its entry by
// text, by position, or as any entry that no other row names (kOtherEntries), and these are tried
// in that order.
bool FormWindow::Holds(const OptionRow& row) const {
    const Choice& choice = row.choice;
    const FormControl* control = FindControl(m_table, choice.control);
    assert(control != nullptr && "an option row names a control of the form");
    if (!IsListOfEntries(control->kind))
        return StateOf(choice.control) == choice.state;
    // The index is asked first because the text of an edit list is its field: a typed text may
    // read like an entry while none is selected, and that is not the choice of the entry.
    if (choice.entry != nullptr)
        return ListIndex(choice.control) >= 0 && Text(choice.control) == choice.entry;
    if (choice.state != kOtherEntries)
        return ListIndex(choice.control) == choice.state;
    // No selection is not "any other entry": a list without selection satisfies no such row.
    if (ListIndex(choice.control) < 0)
        return false;
    // The call back into Holds goes one level deep at most, as rows of kOtherEntries are left out
    // before it.
    return std::none_of(m_table.options.begin(), m_table.options.end(), [&](const OptionRow& other) {
        return other.choice.control == choice.control && other.choice.state != kOtherEntries && Holds(other);
    });
}

// The same question as if the plan's choices had been made, without touching a control. Groups the
// plan says nothing about are read from the controls as they stand.
bool FormWindow::Holds(const OptionRow& row, const Plan& plan) const {
    const auto planned = plan.find(GroupOf(row.choice.control));
    if (planned == plan.end())
        return Holds(row);
    // With radio 11 planned in the group 10, 11, 12, the rows "11 checked" and "10 unchecked"
    // hold, and "10 checked" and "11 unchecked" do not, whatever the radios show now.
    const Choice& chosen = planned->second->choice;
    // A radio chosen unchecks the others of its group.
    if (!RadioGroup(m_table, chosen.control).empty() && chosen.state == 1)
        return row.choice.control == chosen.control ? row.choice.state == 1 : row.choice.state == 0;
    return SameChoice(row.choice, chosen);
}

// Judges one control against the rows that name it in the list `names` points to (enables or
// reveals). Within a group one holding row is enough, but each group must have one: an edit named
// by rows of check box 20 and of radio 11 needs the box checked and the radio chosen. Returns
// whether a group has a say; `named` is the verdict.
bool FormWindow::Rules(std::vector<int> OptionRow::*names, int id, const Plan& plan, bool& named) const {
    // A group's rows that name the control: whether one holds, and whether
    // one holds for a radio not chosen.
    struct Named {
        bool holds = false;
        bool unchosen = false;
    };
    std::map<int, Named> groups;
    for (const OptionRow& row : m_table.options) {
        if (!Contains(row.*names, id))
            continue;
        Named& group = groups[GroupOf(row.choice.control)];
        group.holds = group.holds || Holds(row, plan);
        group.unchosen = group.unchosen || row.choice.state == 0;
    }
    // Radios none of which is chosen (a stored choice that no radio has)
    // rule nothing, unless a row says what a radio not chosen shows.
    std::erase_if(groups, [&](const auto& group) {
        const std::vector<int> radios = RadioGroup(m_table, group.first);
        // A group with a choice in the plan keeps its say even if none of its radios is checked
        // now, because the plan supplies the chosen one.
        return !radios.empty() && !group.second.unchosen && plan.count(group.first) == 0 &&
               std::none_of(radios.begin(), radios.end(), [&](int radio) { return IsChecked(radio); });
    });
    // With no group left this is true, as for any empty range. ApplyRows uses it as it is, so a
    // control named just by a radio group without a choice is shown and enabled; the other callers
    // look at the returned value first.
    named = std::all_of(groups.begin(), groups.end(), [](const auto& group) { return group.second.holds; });
    return !groups.empty();
}

// Predicts what ApplyRows would bind to the edit under the plan. Rows are walked in table order
// and a later match replaces an earlier one; a row without a key yields null, since that option
// shows a number of its own. If no row matches, the present binding stands. The choice of row must
// stay in step with ApplyRows, or a chain would lead to another variable than it promises.
const framework::CVariable* FormWindow::ShownUnder(int edit, const Plan& plan) const {
    const framework::CVariable* shown = BoundVariable(edit);
    for (const OptionRow& row : m_table.options) {
        bool revealed = true;
        // A control that no reveal row rules is as visible as it is now; a plan cannot change
        // that.
        if (!Rules(&OptionRow::reveals, row.choice.control, plan, revealed))
            revealed = IsShown(row.choice.control);
        if (!revealed || !Holds(row, plan))
            continue;
        for (const EditShows& candidate : row.shows)
            if (candidate.edit == edit)
                shown = candidate.key != nullptr && m_variableOf ? m_variableOf(edit, candidate.key, candidate.binding)
                                                                 : nullptr;
    }
    return shown;
}

// A row counts as soon as its choice holds, even when the control of that choice is hidden, unlike
// the rows ShownUnder follows.
bool FormWindow::IsDerived(int edit) const {
    return std::any_of(m_table.options.begin(), m_table.options.end(),
                       [&](const OptionRow& row) { return Contains(row.derives, edit) && Holds(row); });
}

bool FormWindow::InView(int id) const { return IsEnabled(id) && IsShown(id); }

// Brings the controls in line with the rows. The order matters: visibility is set first, because
// the variables are picked from rows whose control is shown, and the choices are noted last. With
// `anew` the edits are bound afresh and what was kept for them is dropped; without it BindOption
// switches them and keeps typed texts.
void FormWindow::ApplyRows(bool anew) {
    std::set<int> enabled, revealed, shown;
    for (const OptionRow& row : m_table.options) {
        enabled.insert(row.enables.begin(), row.enables.end());
        revealed.insert(row.reveals.begin(), row.reveals.end());
        for (const EditShows& edit : row.shows)
            shown.insert(edit.edit);
    }
    // An empty plan makes Rules and Holds read the controls themselves.
    const Plan now;
    for (const int id : revealed) {
        bool named = false;
        Rules(&OptionRow::reveals, id, now, named);
        SetShown(id, named);
    }
    for (const int id : enabled) {
        bool named = false;
        Rules(&OptionRow::enables, id, now, named);
        // The lock is applied here as well as in SetLocked, otherwise the next choice would enable
        // a locked control again.
        SetEnabled(id, named && !IsLocked(id));
    }
    // The variables: the last shown group with a row holding now.
    for (const int id : shown) {
        // As in ShownUnder, the last matching row in table order wins. An edit for which no row
        // matches keeps the variable and the text it has.
        const EditShows* shows = nullptr;
        for (const OptionRow& row : m_table.options) {
            if (!IsShown(row.choice.control) || !Holds(row))
                continue;
            for (const EditShows& candidate : row.shows)
                if (candidate.edit == id)
                    shows = &candidate;
        }
        if (shows == nullptr)
            continue;
        framework::CVariable* variable =
            shows->key != nullptr && m_variableOf ? m_variableOf(id, shows->key, shows->binding) : nullptr;
        // Forgetting comes before binding, so that a text typed for earlier data cannot outlive
        // the opening.
        if (anew) {
            m_typed.Forget(id);
            BindEdit(id, variable, shows->binding);
        } else {
            BindOption(id, variable, shows->binding);
        }
        // The unit label follows the variable just bound. If the option shows a number of its own
        // there is none, and UnitVariable supplies one; if that finds none either, the label keeps
        // its text.
        const FormControl* control = FindControl(m_table, id);
        if (control != nullptr && control->unitLabel != 0)
            if (const framework::CVariable* unitOf = variable != nullptr ? variable : UnitVariable(id))
                SetText(control->unitLabel, unitOf->GetUnitName(framework::CurrentUnitSystems()));
    }
    // ChoicesBefore needs these states to tell what was chosen before a click that the widget has
    // already taken.
    m_applied = Choices();
}

// Takes the first variable in table order that a row with a key yields for the edit, whether or
// not that row holds now.
const framework::CVariable* FormWindow::UnitVariable(int edit) const {
    // A number an option works out (a preset's) is of the quantity the edit
    // shows under the options that show a variable there.
    for (const OptionRow& row : m_table.options)
        for (const EditShows& shows : row.shows)
            if (shows.edit == edit && shows.key != nullptr && m_variableOf)
                if (const framework::CVariable* variable = m_variableOf(edit, shows.key, shows.binding))
                    return variable;
    return nullptr;
}

// The lookup must be in place before the rows are applied, since without it every edit they show
// would be bound to null. The history is emptied so that choices made over earlier data do not
// steer LatestFirst.
void FormWindow::OpenOptions(VariableOf variableOf) {
    m_variableOf = std::move(variableOf);
    m_history.clear();
    ApplyRows(true);
}

void FormWindow::ApplyOptions() { ApplyRows(false); }

// A control has one effect: a second call for it replaces the first.
void FormWindow::OnChosen(int control, std::function<void()> effect) { m_effects[control] = std::move(effect); }

// Puts the choice into the controls and nothing more: no rows, no effect, no history. Choose adds
// those.
void FormWindow::SetState(const Choice& choice) {
    const FormControl* control = FindControl(m_table, choice.control);
    assert(control != nullptr && "a choice of a control of the form");
    if (control->kind == Kind::Option) {
        // Unchecking a radio leaves the rest of its group alone, so the group may end with none
        // chosen.
        if (choice.state == 0) {
            SetChecked(choice.control, false);
            return;
        }
        // SetChecked unchecks no other option, so each radio of the group is written.
        for (const int radio : RadioGroup(m_table, choice.control))
            SetChecked(radio, radio == choice.control);
    } else if (!IsListOfEntries(control->kind)) {
        SetChecked(choice.control, choice.state != 0);
    } else if (choice.entry != nullptr) {
        const std::vector<std::string> entries = ListEntries(choice.control);
        const auto found = std::find(entries.begin(), entries.end(), std::string(choice.entry));
        // An entry the list does not offer clears the selection rather than leaving the former
        // entry chosen.
        SetListIndex(choice.control, found == entries.end() ? -1 : int(found - entries.begin()));
    } else if (choice.state != kOtherEntries) {
        SetListIndex(choice.control, choice.state);
    } else {
        // The first entry that no other row of the list names.
        const int count = int(ListEntries(choice.control).size());
        // Each entry is selected in turn because Holds reads the control itself. With the entries
        // A, B and C and rows naming A and B, positions 0 and 1 are passed over and 2 stays
        // selected. If rows name every entry, the last one stays selected; an empty list is left
        // as it is.
        for (int index = 0; index < count; ++index) {
            SetListIndex(choice.control, index);
            if (std::none_of(m_table.options.begin(), m_table.options.end(), [&](const OptionRow& row) {
                    return row.choice.control == choice.control && row.choice.state != kOtherEntries && Holds(row);
                }))
                return;
        }
    }
}

std::vector<ChoiceState> FormWindow::ChoicesBefore(const Choice& choice) const {
    // A window's control takes the engineer's click (a box toggled, a
    // radio checked, a list's entry selected) before the choice reaches
    // the form: its group's states are then those the rows were last
    // applied to.
    std::vector<ChoiceState> before = Choices();
    // The control does not show the choice yet, so no widget has run ahead and the present states
    // are the earlier ones.
    if (StateOf(choice.control) != Made(choice).state)
        return before;
    const std::vector<int> radios = RadioGroup(m_table, choice.control);
    // When 10 was chosen and 11 is clicked, the controls already read 10: 0 and 11: 1; the states
    // last applied give back 10: 1 and 11: 0. Controls outside the group keep their present state.
    for (ChoiceState& state : before)
        if (state.control == choice.control || Contains(radios, state.control))
            for (const ChoiceState& applied : m_applied)
                if (applied.control == state.control)
                    state.state = applied.state;
    return before;
}

// Prepares a choice for the history so that it can be matched by position or by text. On a list
// whose second entry is "B", a choice of position 1 becomes position 1 with the text "B" if a row
// names that text.
Choice FormWindow::Made(const Choice& choice) const {
    // A list's entry by its position and by the row's own text (the
    // caller's text may not outlive the history): rows name it either way.
    const FormControl* control = FindControl(m_table, choice.control);
    if (control == nullptr || !IsListOfEntries(control->kind) || choice.state == kOtherEntries)
        return choice;
    const std::vector<std::string> entries = ListEntries(choice.control);
    // The caller's text is left out from the start; an entry text can come back just from a row of
    // the table, which outlives the window.
    Choice made{choice.control, choice.state, nullptr};
    if (choice.entry != nullptr) {
        const auto found = std::find(entries.begin(), entries.end(), std::string(choice.entry));
        made.state = found == entries.end() ? -1 : int(found - entries.begin());
    }
    // No selection, or a position past the end, has no text to look up.
    if (made.state < 0 || std::size_t(made.state) >= entries.size())
        return made;
    for (const OptionRow& row : m_table.options)
        if (row.choice.control == choice.control && row.choice.entry != nullptr &&
            entries[std::size_t(made.state)] == row.choice.entry)
            made.entry = row.choice.entry;
    return made;
}

// The one path by which a choice takes effect: the earlier states are read, the control is set,
// the choice joins the history, then the rows are applied and the effect runs. If options of the
// radio group keep texts of their own, SwitchOption wraps these last two steps to put the texts
// aside before and bring them back after.
void FormWindow::Choose(const Choice& choice) {
    // The texts the options of a radio group keep of their own.
    std::vector<int> keeps;
    // The group is empty for a check box or a list, so just radios can have kept texts. If several
    // rows of the group carry such a list, the last in the table is used.
    const std::vector<int> radios = RadioGroup(m_table, choice.control);
    for (const OptionRow& row : m_table.options)
        if (!row.keeps.empty() && Contains(radios, row.choice.control))
            keeps = row.keeps;
    // This must come before SetState, which overwrites the states it reads.
    m_choosingFrom = ChoicesBefore(choice);
    // The radio that was chosen before, whose texts are to be kept; 0 if the group had none.
    int from = 0;
    for (const ChoiceState& state : m_choosingFrom)
        if (Contains(radios, state.control) && state.state != 0)
            from = state.control;
    SetState(choice);
    // Choices the program makes while judging or restoring through Choose are recorded too, so
    // "chosen last" in LatestFirst counts them.
    m_history.push_back(Made(choice));
    const auto effect = m_effects.find(choice.control);
    // The effect runs after the rows, so it finds the edits already bound, enabled and shown for
    // the new choice.
    const auto apply = [&] {
        ApplyRows(false);
        if (effect != m_effects.end() && effect->second)
            effect->second();
    };
    // Unchecking a radio chooses no option whose texts could be brought back, so it takes the
    // plain way.
    if (keeps.empty() || choice.state == 0)
        apply();
    else
        SwitchOption(keeps, from, choice.control, apply);
    m_choosingFrom.clear();
}

// The set outlasts the call: while the id is in it, ApplyRows keeps the control disabled and
// ChoicesFor refuses to go through it. Visibility is not touched.
void FormWindow::SetLocked(int id, bool locked, bool enabledAfter) {
    if (locked) {
        m_locked.insert(id);
        SetEnabled(id, false);
        return;
    }
    m_locked.erase(id);
    bool named = false;
    // Where the rows rule the control their verdict wins and `enabledAfter` is ignored; it counts
    // when no row names the control, or when just radio groups without a choice do.
    SetEnabled(id, Rules(&OptionRow::enables, id, Plan{}, named) ? named : enabledAfter);
}

// Each control appears once, at its first mention in the table, and a radio brings its whole group
// along, including radios no row names. The order depends on the table alone, so two results can
// be compared directly, as RestoreChoices does.
std::vector<ChoiceState> FormWindow::Choices() const {
    std::vector<ChoiceState> choices;
    const auto add = [&](int control) {
        if (std::none_of(choices.begin(), choices.end(), [&](const ChoiceState& c) { return c.control == control; }))
            choices.push_back({control, StateOf(control)});
    };
    for (const OptionRow& row : m_table.options) {
        const std::vector<int> radios = RadioGroup(m_table, row.choice.control);
        if (radios.empty())
            add(row.choice.control);
        for (const int radio : radios)
            add(radio);
    }
    return choices;
}

// Goes through Choose where a state differs, so that bindings, kept texts and effects come back
// with the states and not just the check marks.
void FormWindow::RestoreChoices(const std::vector<ChoiceState>& choices) {
    // Twice at most: an effect may change a choice put back before it.
    for (int pass = 0; pass < 2; ++pass) {
        bool unchecked = false;
        for (const ChoiceState& choice : choices) {
            if (StateOf(choice.control) == choice.state)
                continue;
            if (FindControl(m_table, choice.control)->kind == Kind::Option && choice.state == 0) {
                // A radio unchecked by the choice of another of its group,
                // which keeps its texts for it; one of a group left with
                // none chosen, unchecked alone.
                const std::vector<int> group = RadioGroup(m_table, choice.control);
                // If the recorded states have another radio of the group chosen, nothing is done
                // here: choosing that one unchecks this one. Just a group recorded with none
                // chosen needs the direct way.
                if (std::none_of(choices.begin(), choices.end(), [&](const ChoiceState& other) {
                        return other.state != 0 && Contains(group, other.control);
                    })) {
                    SetChecked(choice.control, false);
                    unchecked = true;
                }
            } else {
                Choose({choice.control, choice.state});
            }
        }
        // The direct unchecking bypassed Choose, so the rows have not seen it yet.
        if (unchecked)
            ApplyRows(false);
        if (Choices() == choices)
            return;
    }
}

// Orders the rows by which a value could be shown: those it was typed under first, then by the
// latest choice in the history. After choices of radios 10, 11 and 10 again, 10 comes before 11,
// and 12, never chosen, comes last. The sort is stable, so ties keep the table's order.
std::vector<const OptionRow*> FormWindow::LatestFirst(std::vector<const OptionRow*> rows,
                                                      const std::vector<ChoiceState>& under) const {
    // A list's entry that the list does not offer now is no choice to make.
    std::erase_if(rows, [&](const OptionRow* row) {
        if (row->choice.entry == nullptr)
            return false;
        const std::vector<std::string> entries = ListEntries(row->choice.control);
        return std::find(entries.begin(), entries.end(), std::string(row->choice.entry)) == entries.end();
    });
    // The state a row's list entry is at, for a row that names it by text.
    const auto typedUnder = [&](const OptionRow* row) {
        for (const ChoiceState& state : under) {
            if (state.control != row->choice.control)
                continue;
            if (row->choice.entry == nullptr)
                return state.state == row->choice.state;
            const std::vector<std::string> entries = ListEntries(row->choice.control);
            return state.state >= 0 && std::size_t(state.state) < entries.size() &&
                   entries[std::size_t(state.state)] == row->choice.entry;
        }
        return false;
    };
    const auto last = [&](const OptionRow* row) {
        for (int i = int(m_history.size()) - 1; i >= 0; --i) {
            const Choice& made = m_history[std::size_t(i)];
            // A recorded list choice may carry both position and text. A row that names a position
            // would not match it by SameChoice, hence the second comparison.
            if (SameChoice(made, row->choice) || (row->choice.entry == nullptr && made.control == row->choice.control &&
                                                  made.state == row->choice.state))
                return i;
        }
        return -1;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const OptionRow* a, const OptionRow* b) {
        if (typedUnder(a) != typedUnder(b))
            return typedUnder(a);
        return last(a) > last(b);
    });
    return rows;
}

// With no variable given, the one the edit has now must still be shown at the end, so the chain
// just has to enable and reveal the edit.
std::optional<std::vector<Choice>> FormWindow::ChoicesShowing(int edit, const framework::CVariable* variable,
                                                              const std::vector<ChoiceState>& under) const {
    if (variable == nullptr)
        variable = BoundVariable(edit);
    std::vector<const OptionRow*> candidates;
    for (const OptionRow& row : m_table.options)
        for (const EditShows& shows : row.shows)
            if (shows.edit == edit && shows.key != nullptr && m_variableOf &&
                m_variableOf(edit, shows.key, shows.binding) == variable)
                candidates.push_back(&row);
    // The condition is tested over the whole table and not just the candidate row, because a later
    // row that holds can put another variable in the edit.
    return ChainShowing(
        edit, candidates, [&](const Plan& plan) { return ShownUnder(edit, plan) == variable; }, under);
}

// The counterpart of ShownUnder for grids. The last matching row decides alone: a list named by an
// earlier row that also holds is not shown.
bool FormWindow::ShowsList(int grid, const framework::CVariable* list, const Plan& plan) const {
    // The lists of the last revealed group, in table order, with a row
    // holding that names the grid.
    const OptionRow* last = nullptr;
    for (const OptionRow& row : m_table.options) {
        bool revealed = true;
        if (!Rules(&OptionRow::reveals, row.choice.control, plan, revealed))
            revealed = IsShown(row.choice.control);
        if (revealed && Holds(row, plan) &&
            std::any_of(row.grids.begin(), row.grids.end(), [&](const GridShows& shows) { return shows.grid == grid; }))
            last = &row;
    }
    return last != nullptr && std::any_of(last->grids.begin(), last->grids.end(), [&](const GridShows& shows) {
               return shows.grid == grid && shows.key != nullptr && m_variableOf &&
                      m_variableOf(grid, shows.key, Binding::Real) == list;
           });
}

// Nothing is recorded about where a list was typed, so the history alone orders the candidates.
std::optional<std::vector<Choice>> FormWindow::ChoicesShowingList(int grid, const framework::CVariable* list) const {
    std::vector<const OptionRow*> candidates;
    for (const OptionRow& row : m_table.options)
        for (const GridShows& shows : row.grids)
            if (shows.grid == grid && shows.key != nullptr && m_variableOf &&
                m_variableOf(grid, shows.key, Binding::Real) == list)
                candidates.push_back(&row);
    return ChainShowing(grid, candidates, [&](const Plan& plan) { return ShowsList(grid, list, plan); }, {});
}

// Works in two stages: first a row that makes `shows` true, with what its own control needs, then
// whatever enables and reveals the control itself. Everything is tried on plans; the controls stay
// as they are until the caller makes the returned choices.
std::optional<std::vector<Choice>> FormWindow::ChainShowing(int id, const std::vector<const OptionRow*>& candidates,
                                                            const std::function<bool(const Plan&)>& shows,
                                                            const std::vector<ChoiceState>& under) const {
    // What enables and reveals the control, under a plan that shows what
    // it should, and still does after those choices.
    const auto complete = [&](Plan plan, std::vector<Choice> chain) -> std::optional<std::vector<Choice>> {
        // ChoicesFor adds its choices to `plan`, and one of them may change what the control
        // shows, so the condition is tested again.
        std::optional<std::vector<Choice>> rest = ChoicesFor(id, 0, plan, under);
        if (!rest || !shows(plan))
            return std::nullopt;
        chain.insert(chain.end(), rest->begin(), rest->end());
        return chain;
    };
    if (shows(Plan{}))
        return complete(Plan{}, {});
    // What the control shows first: the option that shows it may also
    // reveal it.
    for (const OptionRow* candidate : LatestFirst(candidates, under)) {
        Plan tried;
        std::optional<std::vector<Choice>> before = ChoicesFor(candidate->choice.control, 1, tried, under);
        const int group = GroupOf(candidate->choice.control);
        // Making the candidate's control reachable may already have settled its group on another
        // row; one group cannot take two choices.
        if (!before || (tried.count(group) != 0 && tried[group] != candidate))
            continue;
        tried[group] = candidate;
        if (!shows(tried))
            continue;
        // The prerequisites go first, so that the candidate's control is enabled and shown by the
        // time it is chosen.
        before->push_back(candidate->choice);
        if (std::optional<std::vector<Choice>> chain = complete(tried, *before))
            return chain;
    }
    return std::nullopt;
}

// Finds the choices that reveal and enable the control, calling itself for the control of each
// choice. If box 20 enables radio 31 and that enables edit 40, both off, asking for 40 tries 31,
// which asks for 20, and gives 20, then 31. On success `plan` holds the new choices; after a
// failure it may be partly filled, so callers pass a plan they can discard.
std::optional<std::vector<Choice>> FormWindow::ChoicesFor(int id, int depth, Plan& plan,
                                                          const std::vector<ChoiceState>& under) const {
    // The depth limit also ends the search when controls depend on each other in a circle.
    if (depth > kDeepestChoice || IsLocked(id))
        return std::nullopt;
    std::vector<Choice> chain;
    for (std::vector<int> OptionRow::*names : {&OptionRow::reveals, &OptionRow::enables}) {
        bool named = false;
        if (!Rules(names, id, plan, named)) {
            // A control the rows do not rule is as the logic left it.
            if (!(names == &OptionRow::reveals ? IsShown(id) : IsEnabled(id)))
                return std::nullopt;
            continue;
        }
        if (named)
            continue;
        // Each group that rules it without a row naming it: one of its rows
        // that does, the one chosen last first.
        std::vector<int> groups;
        for (const OptionRow& row : m_table.options)
            if (Contains(row.*names, id) && !Contains(groups, GroupOf(row.choice.control)))
                groups.push_back(GroupOf(row.choice.control));
        for (const int group : groups) {
            std::vector<const OptionRow*> candidates;
            bool holding = false;
            for (const OptionRow& row : m_table.options) {
                if (GroupOf(row.choice.control) != group || !Contains(row.*names, id))
                    continue;
                holding = holding || Holds(row, plan);
                // A radio is chosen, never unchosen; "any other entry" is
                // no entry to choose.
                const bool radio = !RadioGroup(m_table, row.choice.control).empty();
                if (!(radio && row.choice.state == 0) && row.choice.state != kOtherEntries)
                    candidates.push_back(&row);
            }
            if (holding)
                continue;
            // The plan has already chosen a row in this group that does not help the control;
            // choosing another would undo what that row was chosen for.
            if (plan.count(group) != 0)
                return std::nullopt;
            bool found = false;
            for (const OptionRow* candidate : LatestFirst(candidates, under)) {
                // Each candidate starts from a copy, so a failed try leaves no choices behind. The
                // first that succeeds is kept and not reconsidered for the groups that follow.
                Plan tried = plan;
                tried[group] = candidate;
                std::optional<std::vector<Choice>> before =
                    ChoicesFor(candidate->choice.control, depth + 1, tried, under);
                if (!before)
                    continue;
                plan = tried;
                chain.insert(chain.end(), before->begin(), before->end());
                chain.push_back(candidate->choice);
                found = true;
                break;
            }
            if (!found)
                return std::nullopt;
        }
    }
    return chain;
}

// The states are noted before the first choice of the chain, and the chain goes through Choose so
// that the judge finds the layout the engineer would see. On a refusal the restore is skipped on
// purpose: the refused field must stay in view.
bool FormWindow::JudgeUnder(const std::vector<Choice>& chain, const std::function<bool()>& judge) {
    const std::vector<ChoiceState> engineers = Choices();
    for (const Choice& choice : chain)
        Choose(choice);
    if (!judge())
        return false;
    RestoreChoices(engineers);
    return true;
}

bool FormWindow::JudgeInItsView(int id, const std::function<bool()>& judge) {
    // A control in view and one no choice can show both end without a chain, and both are judged
    // where they are.
    const std::optional<std::vector<Choice>> chain = InView(id) ? std::nullopt : ChoicesShowing(id, nullptr);
    return chain ? JudgeUnder(*chain, judge) : judge();
}

bool FormWindow::JudgeInItsView(int grid, const framework::CVariable* list, const std::function<bool()>& judge) {
    // There is no test of the view here: a list already in view gives an empty chain, so nothing
    // is chosen before the judge runs.
    const std::optional<std::vector<Choice>> chain = ChoicesShowingList(grid, list);
    return chain ? JudgeUnder(*chain, judge) : judge();
}

bool FormWindow::JudgeOutOfView(bool parametric, const JudgeInView& judge) {
    return JudgeOutOfView(parametric, judge, ControlsOf(m_table, Kind::Value));
}

bool FormWindow::JudgeOutOfView(bool parametric, const JudgeInView& judge, const std::vector<int>& scope) {
    // A copy of a typed value, taken before any judging: the choices made to show one group switch
    // edits, which changes what m_typed holds.
    struct Item {
        int edit;
        const framework::CVariable* variable;
        Binding binding;
        std::string text;
        ShownText shown;
        std::vector<ChoiceState> under;
    };
    std::vector<Item> items;
    std::vector<bool> placed(m_typed.Values().size(), false);
    // A text kept for an option (`option` not 0) is passed over, as is one whose edit is out of
    // scope or derived. It is marked as placed all the same, so it is not looked at twice.
    const auto addKept = [&](std::size_t i) {
        const TypedValue& kept = m_typed.Values()[i];
        placed[i] = true;
        if (kept.option == 0 && Contains(scope, kept.edit) && !IsDerived(kept.edit))
            items.push_back({kept.edit, kept.variable, kept.binding, kept.text, kept.shown, kept.under});
    };
    // In tab order: a kept value by the edit it was typed in.
    for (const int edit : scope) {
        for (std::size_t i = 0; i < m_typed.Values().size(); ++i)
            if (!placed[i] && m_typed.Values()[i].edit == edit)
                addKept(i);
        // These texts are still in their own edit, which is disabled or hidden, so they are not
        // among the kept values. Where they were typed is not known, hence the empty `under`.
        if (!InView(edit) && HoldsTypedText(edit) && !IsDerived(edit))
            items.push_back({edit, BoundVariable(edit), EditBinding(edit), Text(edit), Shown(edit), {}});
    }
    for (std::size_t i = 0; i < m_typed.Values().size(); ++i)
        if (!placed[i])
            addKept(i);

    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const std::string& title = framework::CurrentConfiguration().PROGRAMTITLE;
    std::vector<bool> judged(items.size(), false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (judged[i])
            continue;
        // Worked out anew for each item, because judging the earlier ones added choices to the
        // history that orders the candidates.
        const std::optional<std::vector<Choice>> chain =
            ChoicesShowing(items[i].edit, items[i].variable, items[i].under);
        if (!chain) {
            // Nothing can show it: its box alone.
            judged[i] = true;
            const Item& item = items[i];
            std::string message;
            const int code =
                TestVariableText(*item.variable, item.binding, item.text, units, parametric, message, item.shown);
            if (code == framework::kBelowHardMinimum || code == framework::kAboveHardMaximum) {
                framework::CurrentPresenter().ShowError(title, message);
                return false;
            }
            // A soft limit refuses just when the answer is not Yes; otherwise the loop goes on to
            // the next value.
            if ((code == framework::kBelowSoftMinimum || code == framework::kAboveSoftMaximum) &&
                framework::CurrentPresenter().AskYesNo(title, message) != framework::kIdYes)
                return false;
            continue;
        }
        // With every other value that the same choices show.
        std::vector<int> group;
        // Starting at `i` is enough, as the earlier items are judged by now. If values A and B
        // both need box 20 and C needs radio 31, A and B are judged in one view and C in another,
        // so that checks across fields see A and B together.
        for (std::size_t j = i; j < items.size(); ++j) {
            if (judged[j])
                continue;
            const std::optional<std::vector<Choice>> other =
                j == i ? chain : ChoicesShowing(items[j].edit, items[j].variable, items[j].under);
            if (other && SameChain(*other, *chain)) {
                judged[j] = true;
                if (!Contains(group, items[j].edit))
                    group.push_back(items[j].edit);
            }
        }
        if (!JudgeUnder(*chain, [&] { return judge ? judge(group) : CheckLimits(group, parametric); }))
            return false;
    }
    return true;
}

void FormWindow::StoreValues() { StoreValues(ControlsOf(m_table, Kind::Value)); }

// Two passes: first what the edits show, then the kept values of variables that are out of their
// edit now.
void FormWindow::StoreValues(const std::vector<int>& ids) {
    for (const int id : ids)
        if (BoundVariable(id) != nullptr && !IsDerived(id))
            Store(id);
    // If the edit shows the kept value's variable now, the first pass has stored it from the edit,
    // and the kept text must not overwrite that. Texts kept for an option are not stored either.
    for (const TypedValue& kept : m_typed.Values())
        if (kept.option == 0 && Contains(ids, kept.edit) && !IsDerived(kept.edit) &&
            BoundVariable(kept.edit) != kept.variable)
            StoreTypedValue(kept);
}

}  // namespace forms
