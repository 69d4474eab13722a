/*
 * Answers a form's reads and writes from plain records in a map keyed by control id, built from
 * the form's table. The accessors reach a record through At, which reports an unknown id as a test
 * failure and carries on with a blank record. List choices go through Select, which keeps the
 * index in range, and bound edits exchange their text with a variable through the variable-text
 * helpers.
 */
#include "app/ui/testing/memory_form_window.h"

#include <gtest/gtest.h>

#include "framework/context.h"
#include "framework/named_variable.h"

namespace ui::testing {

MemoryFormWindow::MemoryFormWindow(const Form& form) {
    // One row can yield two records, its own and a Text one for its unit label; an id of 0 means
    // there is none.
    for (const FormControl& row : form.controls) {
        // A picture's caption is its file, not a text it shows.
        if (row.id != 0)
            m_controls[row.id] = Control{
                .kind = row.kind, .text = row.kind == Kind::Picture ? "" : row.caption, .shown = !row.hidden};
        if (row.unitLabel != 0)
            m_controls[row.unitLabel] = Control{.kind = Kind::Text};
    }
}

MemoryFormWindow::Control& MemoryFormWindow::At(int id) {
    // The lookup lives in the const overload; casting back is allowed because this object is not
    // const, and neither is the fallback record.
    return const_cast<Control&>(static_cast<const MemoryFormWindow&>(*this).At(id));
}

const MemoryFormWindow::Control& MemoryFormWindow::At(int id) const {
    const auto found = m_controls.find(id);
    if (found != m_controls.end())
        return found->second;
    ADD_FAILURE() << "the form has no control " << id;
    static Control none;
    // Cleared on each miss, so that what was written through one unknown id does not show up under
    // the next.
    none = Control{};
    return none;
}

std::string MemoryFormWindow::Text(int id) const {
    const Control& control = At(id);
    // Lists answer with the chosen entry. An edit list answers with its own text, which need not
    // be one of its entries.
    if (control.kind == Kind::List || control.kind == Kind::ListBox)
        return control.selected < 0 ? std::string() : control.entries[std::size_t(control.selected)];
    return control.text;
}

void MemoryFormWindow::SetText(int id, const std::string& text) {
    Control& control = At(id);
    control.text = text;
    // Typed text ends the selection, even when it equals an entry.
    if (control.kind == Kind::EditList)
        control.selected = -1;
}

bool MemoryFormWindow::IsChecked(int id) const { return At(id).checked; }

void MemoryFormWindow::SetChecked(int id, bool checked) { At(id).checked = checked; }

bool MemoryFormWindow::IsEnabled(int id) const { return At(id).enabled; }

void MemoryFormWindow::SetEnabled(int id, bool enabled) { At(id).enabled = enabled; }

bool MemoryFormWindow::IsShown(int id) const { return At(id).shown; }

void MemoryFormWindow::SetShown(int id, bool shown) { At(id).shown = shown; }

void MemoryFormWindow::FillList(int id, const std::vector<std::string>& entries, int selected) {
    Control& control = At(id);
    control.entries = entries;
    // Runs after the entries are replaced, because the index is checked against the new count:
    // with 3 entries, 3 becomes -1.
    Select(id, selected);
}

int MemoryFormWindow::ListIndex(int id) const { return At(id).selected; }

std::vector<std::string> MemoryFormWindow::ListEntries(int id) const { return At(id).entries; }

void MemoryFormWindow::SetListIndex(int id, int index) { Select(id, index); }

void MemoryFormWindow::Focus(int id) {
    // Called for its check alone, so that focusing an unknown id fails the test.
    At(id);
    focused = id;
    focusSelectedText = false;
}

void MemoryFormWindow::FocusAndSelect(int id) {
    Focus(id);
    // Set after Focus, which clears it.
    focusSelectedText = true;
}

void MemoryFormWindow::Bind(int id, framework::CVariable* variable, Binding binding) {
    Control& control = At(id);
    control.variable = variable;
    control.binding = binding;
    // A null variable unbinds the control and leaves its text as it was.
    if (variable != nullptr && Binds(*variable, binding))
        control.text = VariableText(*variable, binding, framework::CurrentUnitSystems());
}

framework::CVariable* MemoryFormWindow::BoundVariable(int id) const { return At(id).variable; }

void MemoryFormWindow::Store(int id) {
    const Control& control = At(id);
    if (control.variable != nullptr)
        StoreVariableText(*control.variable, control.binding, control.text, framework::CurrentUnitSystems());
}

int MemoryFormWindow::TestLimits(int id, bool parametric, std::string& message) const {
    const Control& control = At(id);
    message.clear();
    // With no variable there is no limit to break: in range, with an empty message.
    if (control.variable == nullptr)
        return framework::kInRange;
    return TestVariableText(*control.variable, control.binding, control.text, framework::CurrentUnitSystems(),
                            parametric, message);
}

const std::vector<std::string>& MemoryFormWindow::Entries(int id) const { return At(id).entries; }

void MemoryFormWindow::Select(int id, int index) {
    Control& control = At(id);
    control.selected = index >= 0 && index < int(control.entries.size()) ? index : -1;
    if (control.kind == Kind::EditList)
        control.text = control.selected < 0 ? std::string() : control.entries[std::size_t(control.selected)];
}

std::vector<int> MemoryFormWindow::EnabledOf(const std::vector<int>& ids) const {
    std::vector<int> enabled;
    for (int id : ids)
        if (IsEnabled(id))
            enabled.push_back(id);
    return enabled;
}

}  // namespace ui::testing
