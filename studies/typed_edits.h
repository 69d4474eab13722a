#pragma once

// The value edits an option is about to rebind to other variables (the
// stand-alone exchanger's condenser and evaporator conditions, the working
// cycle's condenser outlet and superheat): what the engineer typed there
// belongs to the variables they leave, so it is stored into them first, as
// leaving the field would, or refused.

#include <vector>

namespace forms {
class FormWindow;
}

namespace studies {

// Each bound edit among `edits` whose text is no longer the one the program
// showed is read by the field's rule (FormWindow::ReadNumber) and stored as
// a save stores it, without a limit check; edits left alone are neither
// judged nor stored. A text the variable takes no number from is refused
// with its message, its edit focused with the text selected, and nothing is
// stored: false, so the option must stay as it was.
bool StoreTypedBeforeRebind(forms::FormWindow& form, const std::vector<int>& edits);

}  // namespace studies
