/*
 * Moves an edit between variables in a fixed order: a typed text is set aside, the edit is
 * rebound, then a text kept earlier for the new variable is put back.
 */
#include "forms/edit_switch.h"

#include <optional>

namespace forms {

bool HoldsTypedText(const SwitchedEdits& edits, int id) {
    return edits.SwitchedVariable(id) != nullptr && edits.SwitchedText(id) != edits.SwitchedShown(id).text;
}

void SwitchEdit(SwitchedEdits& edits, TypedValues& typed, int id, framework::CVariable* variable, Binding binding,
                const std::vector<ChoiceState>& under) {
    framework::CVariable* left = edits.SwitchedVariable(id);
    if (left == variable)
        return;
    if (HoldsTypedText(edits, id))
        typed.Keep({.variable = left,
                    .binding = edits.SwitchedBinding(id),
                    .edit = id,
                    .text = edits.SwitchedText(id),
                    .shown = edits.SwitchedShown(id),
                    .under = under});
    // Binding may replace the edit's text and shown value, so whatever is to be kept has been read
    // before this call.
    edits.SwitchBind(id, variable, binding);
    if (variable == nullptr)
        return;
    if (const std::optional<TypedValue> kept = typed.Take(variable))
        edits.SwitchTyped(id, kept->shown, kept->text);
}

}  // namespace forms
