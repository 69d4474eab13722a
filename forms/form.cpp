/*
 * Walks a form's table of rows to find controls, bind and show variables, store what the window
 * holds and set which inputs are enabled. The table itself is only read: what changes is the
 * window and the component's variables. Lookups by id and by key serve the other functions, and
 * the option functions share one grouping of the radios, so that storing, showing and reading back
 * agree on what a group is. StoreForm runs the option store before the lists and value edits.
 */
#include "forms/form.h"

#include <algorithm>
#include <string_view>

#include "forms/form_window.h"
#include "framework/component.h"
#include "framework/context.h"
#include "framework/named_variable.h"

namespace forms {
namespace {

bool IsList(Kind kind) { return kind == Kind::List || kind == Kind::EditList || kind == Kind::ListBox; }

bool IsInput(Kind kind) { return kind == Kind::Value || IsList(kind) || kind == Kind::Option; }

// An option without a key is in no group, not even with itself, so callers that want it must match
// it by id. Keys are compared as text, not as pointers.
bool SameGroup(const FormControl& a, const FormControl& b) {
    return a.kind == Kind::Option && b.kind == Kind::Option && a.group == b.group && a.key != nullptr &&
           b.key != nullptr && std::string_view(a.key) == b.key;
}

// The options of each group, groups in the order of their first option.
std::vector<std::vector<const FormControl*>> OptionGroups(const Form& form) {
    // The members are pointers into form.controls, so the groups are valid only while the form
    // lives and its rows stay put.
    std::vector<std::vector<const FormControl*>> groups;
    for (const FormControl& control : form.controls) {
        if (control.kind != Kind::Option)
            continue;
        // Comparing with the first member is enough, since all members share one key and one group
        // number. Rows of a group need not be adjacent.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& members) { return SameGroup(*members.front(), control); });
        if (group == groups.end())
            groups.push_back({&control});
        else
            group->push_back(&control);
    }
    return groups;
}

}  // namespace

const FormControl* FindControl(const Form& form, int id) {
    // Several rows may carry id 0, so it finds none of them.
    for (const FormControl& control : form.controls)
        if (control.id == id && id != 0)
            return &control;
    return nullptr;
}

std::vector<int> RadioGroup(const Form& form, int radio) {
    const FormControl* member = FindControl(form, radio);
    if (member == nullptr || member->kind != Kind::Option)
        return {};
    std::vector<int> group;
    // The match by id keeps a radio without a key in the result, as a group of one.
    for (const FormControl& control : form.controls)
        if (control.id == radio || SameGroup(control, *member))
            group.push_back(control.id);
    return group;
}

bool ShownByOptions(const Form& form, int edit) {
    return std::any_of(form.options.begin(), form.options.end(), [edit](const OptionRow& row) {
        return std::any_of(row.shows.begin(), row.shows.end(),
                           [edit](const EditShows& shows) { return shows.edit == edit; });
    });
}

std::vector<int> ControlsOf(const Form& form, Kind kind) {
    std::vector<int> ids;
    for (const FormControl& control : form.controls)
        if (control.kind == kind)
            ids.push_back(control.id);
    return ids;
}

// The first type that has the key wins: reals, then integers, then texts, and the data's own name
// last. A key present as both a real and an integer gives the real.
framework::CVariable* FindVariable(const framework::CComponent& data, const char* key) {
    if (key == nullptr)
        return nullptr;
    if (framework::CVariable* real = data.FindRealVariable(key))
        return real;
    if (framework::CVariable* integer = data.FindIntegerVariable(key))
        return integer;
    if (framework::CVariable* text = data.FindStringVariable(key))
        return text;
    return std::string_view(key) == data.GetNameVariable()->key ? data.GetNameVariable() : nullptr;
}

// Looks only among the variables of the row's binding, so a key that is both a real and an integer
// gives the one the row means, where FindVariable would give the real.
framework::CVariable* RowVariable(const framework::CComponent& data, const FormControl& control) {
    if (control.key == nullptr)
        return nullptr;
    switch (control.binding) {
        case Binding::Real:
            return data.FindRealVariable(control.key);
        case Binding::Integer:
            return data.FindIntegerVariable(control.key);
        case Binding::Text:
            if (framework::CVariable* text = data.FindStringVariable(control.key))
                return text;
            return std::string_view(control.key) == data.GetNameVariable()->key ? data.GetNameVariable() : nullptr;
    }
    return nullptr;
}

std::vector<int> BoundValues(const Form& form) {
    std::vector<int> ids;
    for (const FormControl& control : form.controls)
        if (control.kind == Kind::Value && control.key != nullptr)
            ids.push_back(control.id);
    return ids;
}

namespace {

void BindRow(FormWindow& window, const FormControl& control, framework::CComponent& data, bool unitLabel) {
    framework::CVariable* variable = RowVariable(data, control);
    // A key the data lack still reaches Bind, as null, which unbinds the edit. The unit label then
    // keeps its text.
    window.Bind(control.id, variable, control.binding);
    if (unitLabel && control.unitLabel != 0 && variable != nullptr)
        window.SetText(control.unitLabel, variable->GetUnitName(framework::CurrentUnitSystems()));
}

}  // namespace

void BindValues(FormWindow& window, const Form& form, framework::CComponent& data) {
    for (const FormControl& control : form.controls)
        if (control.kind == Kind::Value && control.key != nullptr)
            BindRow(window, control, data, true);
}

void BindValue(FormWindow& window, const Form& form, int id, framework::CComponent& data) {
    const FormControl* control = FindControl(form, id);
    if (control != nullptr && control->kind == Kind::Value && control->key != nullptr)
        BindRow(window, *control, data, false);
}

void ShowVariables(FormWindow& window, const Form& form, const framework::CComponent& data,
                   const framework::CUnitSystems& units) {
    for (const FormControl& control : form.controls) {
        // A row without a key finds no variable here and is skipped.
        const framework::CVariable* variable = FindVariable(data, control.key);
        if (variable == nullptr)
            continue;
        if (control.kind == Kind::Text || control.kind == Kind::RightText) {
            window.SetText(control.id, variable->GetCaption());
        } else if (control.kind == Kind::Shown) {
            // The row's own binding is not asked: the variable's type decides. Every binding that
            // fits writes the text, so a later fit would replace an earlier one.
            for (const Binding binding : {Binding::Real, Binding::Integer, Binding::Text})
                if (Binds(*variable, binding))
                    window.SetText(control.id, VariableText(*variable, binding, units));
            if (control.unitLabel != 0)
                window.SetText(control.unitLabel, variable->GetUnitName(units));
        }
    }
}

void StoreOptions(FormWindow& window, const Form& form, framework::CComponent& data) {
    for (const FormControl& control : form.controls)
        if (control.kind == Kind::Check && control.key != nullptr)
            data.FindIntegerVariable(control.key)->SetValue(window.IsChecked(control.id) ? 1 : 0);
    for (const std::vector<const FormControl*>& group : OptionGroups(form)) {
        // The last option stands until a checked one is found, and the first checked one in tab
        // order ends the search. With options of values 0, 1 and 2 and none checked, 2 is stored.
        const FormControl* chosen = group.back();
        for (const FormControl* option : group)
            if (window.IsChecked(option->id)) {
                chosen = option;
                break;
            }
        data.FindIntegerVariable(chosen->key)->SetValue(chosen->value);
    }
}

void StoreForm(FormWindow& window, const Form& form, framework::CComponent& data) {
    StoreOptions(window, form, data);
    for (const FormControl& control : form.controls) {
        // An index below zero means no selection, as after typing in an edit list, and the stored
        // text is then left alone. Value edits are stored through the window, which knows the
        // variable each one is bound to now, not through the row's key.
        if (IsList(control.kind) && control.key != nullptr && window.ListIndex(control.id) >= 0)
            data.FindStringVariable(control.key)->SetValue(window.Text(control.id));
        else if (control.kind == Kind::Value)
            window.Store(control.id);
    }
}

std::vector<int> StoredOptions(const Form& form, const framework::CComponent& data) {
    std::vector<int> options;
    for (const std::vector<const FormControl*>& group : OptionGroups(form)) {
        const int stored = data.FindIntegerVariable(group.front()->key)->value;
        const FormControl* shown = nullptr;
        // An exact match is looked for first, over the whole group. If two options had the same
        // value, the later would be shown.
        for (const FormControl* option : group)
            if (option->value == stored)
                shown = option;
        // Runs to effect only without an exact match, and takes the first option marked
        // otherValues. With options 0 and 1, the latter marked, a stored 7 shows option 1; with no
        // mark it shows option 0, the group's first.
        for (const FormControl* option : group)
            if (shown == nullptr && option->otherValues)
                shown = option;
        options.push_back((shown != nullptr ? shown : group.front())->id);
    }
    return options;
}

std::vector<int> CheckedOptions(const FormWindow& window, const Form& form) {
    std::vector<int> options;
    for (const std::vector<const FormControl*>& group : OptionGroups(form)) {
        int checked = group.back()->id;
        // Going backwards and overwriting leaves the first checked option in tab order, the same
        // choice StoreOptions makes. A group with none checked keeps its last, so both agree there
        // too.
        for (auto option = group.rbegin(); option != group.rend(); ++option)
            if (window.IsChecked((*option)->id))
                checked = (*option)->id;
        options.push_back(checked);
    }
    return options;
}

void EnableInputs(FormWindow& window, const Form& form) {
    // Check boxes and buttons are no inputs here and keep their state.
    for (const FormControl& control : form.controls)
        if (IsInput(control.kind))
            window.SetEnabled(control.id, true);
}

void LockVariedInputs(FormWindow& window, const Form& form, const framework::CComponent& data) {
    for (const FormControl& control : form.controls) {
        if (control.kind != Kind::Value && !IsList(control.kind))
            continue;
        // A value edit's variable is found by its binding, as when it was bound; a list has no
        // binding of its own to go by, so its key is searched among all types.
        const framework::CVariable* variable =
            control.kind == Kind::Value ? RowVariable(data, control) : FindVariable(data, control.key);
        // Both flags are needed: a parametric variable that is not being varied stays open to the
        // user.
        if (variable == nullptr || !variable->parametric || !variable->varied)
            continue;
        // This only disables. A variable no longer varied gets its control back through
        // EnableInputs, which must therefore run before the locks, not after, or it would undo
        // them.
        window.SetEnabled(control.id, false);
        for (int id : control.alsoLocks)
            window.SetEnabled(id, false);
    }
}

}  // namespace forms
