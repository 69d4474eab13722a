#pragma once

// The calculation-method list of the expansion-device dialogs: the labels of
// the component's methods shown, its method variable holding a key.

#include <vector>

#include "framework/comparison_predicates.h"

namespace framework {
class CStringVariable;
}

namespace forms {
class FormWindow;
}

namespace compressor {

// Fills the list with the methods' labels in their order and selects the
// entry `selected` (-1: none).
void ShowMethods(forms::FormWindow& form, int list, const std::vector<framework::KeyLabelPair>& methods,
                 int selected);
// The key of the method whose label equals the list's text exactly (case
// included) into the variable; with no such label (nothing selected) the
// variable keeps its value.
void StoreMethod(const forms::FormWindow& form, int list, const std::vector<framework::KeyLabelPair>& methods,
                 framework::CStringVariable& method);

}  // namespace compressor
