#pragma once

// The one switch of an edit between the variables that options show in it
// (a flow rate or a face velocity, one series or another): what was typed
// for the variable the edit leaves stays with that variable (TypedValues),
// and what was kept for the variable it shows now is shown again as typed.
// Every form switches so (forms::FormWindow::BindOption, Choose), and so
// does a window whose edits are no form's (the property studies) over the
// few calls below. A switch stores nothing and judges nothing.

#include <string>
#include <vector>

#include "forms/option_rows.h"
#include "forms/typed_values.h"
#include "forms/variable_text.h"

namespace framework {
class CVariable;
}

namespace forms {

// The value edits a switch rebinds, by id.
class SwitchedEdits {
public:
    virtual ~SwitchedEdits() = default;

    // The variable the edit shows now; null for an unbound edit.
    virtual framework::CVariable* SwitchedVariable(int id) const = 0;
    // How the edit shows its variable.
    virtual Binding SwitchedBinding(int id) const = 0;
    // The edit's text, and what the program last put there: the text and
    // the value it was shown from.
    virtual std::string SwitchedText(int id) const = 0;
    virtual ShownText SwitchedShown(int id) const = 0;
    // Binds the edit to the variable (null: none) and shows its value.
    virtual void SwitchBind(int id, framework::CVariable* variable, Binding binding) = 0;
    // Shows `text` in the bound edit as if typed over what the program
    // showed, `shown`, which the edit remembers as shown.
    virtual void SwitchTyped(int id, const ShownText& shown, const std::string& text) = 0;
};

// Whether a bound edit holds a text the engineer typed: another text than
// the program last put there.
bool HoldsTypedText(const SwitchedEdits& edits, int id);

// The edit switched to `variable`: a text typed in it for the variable it
// leaves (HoldsTypedText) is kept in `typed` for that variable, with the
// choices it was typed under (`under`); then the edit shows `variable`, and
// the text kept for it, if any, is taken out of `typed` and shown again as
// typed. An edit that shows `variable` already keeps its text; an edit
// switched to no variable shows none.
void SwitchEdit(SwitchedEdits& edits, TypedValues& typed, int id, framework::CVariable* variable,
                Binding binding = Binding::Real, const std::vector<ChoiceState>& under = {});

}  // namespace forms
