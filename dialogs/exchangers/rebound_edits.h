#pragma once

// Value edits that an option binds to another variable (a flow given as a
// rate or a face velocity, a fin pitch or a fin density, the X range of
// another U correlation). Rebinding shows the other variable's value, so
// the option first commits what the engineer typed into the variable the
// edits leave, as leaving the field would, or refuses it.

#include <vector>

namespace forms {
class FormWindow;
}

namespace exchangers {

// The typed edits among `edits` (those whose text is no longer the value
// the program showed) through the limit check of Ok, then stored into the
// variables they are bound to; edits left alone are neither judged nor
// stored. False, with nothing stored, when the check refuses one: its box
// is shown and the edit has the focus with its text selected, so the
// option must stay as it was.
bool CommitBeforeRebind(forms::FormWindow& form, const std::vector<int>& edits, bool parametric);

}  // namespace exchangers
