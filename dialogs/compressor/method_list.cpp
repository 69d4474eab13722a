/*
 * Shows methods by label and turns the label on show back into its key, so the same methods must
 * be passed to both functions.
 */
#include "dialogs/compressor/method_list.h"

#include <algorithm>
#include <string>

#include "forms/form_window.h"
#include "forms/list_items.h"
#include "framework/named_variable.h"

namespace compressor {

void ShowMethods(forms::FormWindow& form, int list, const std::vector<framework::KeyLabelPair>& methods,
                 int selected) {
    form.FillList(list, forms::Labels(methods), selected);
}

void StoreMethod(const forms::FormWindow& form, int list, const std::vector<framework::KeyLabelPair>& methods,
                 framework::CStringVariable& method) {
    const std::string shown = form.Text(list);
    // The match goes by text, not by position; of two methods sharing a label, the earlier one's
    // key is stored.
    const auto found = std::find_if(methods.begin(), methods.end(),
                                    [&](const framework::KeyLabelPair& entry) { return entry.second == shown; });
    if (found != methods.end())
        method.SetValue(found->first);
}

}  // namespace compressor
