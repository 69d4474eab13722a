#include "dialogs/compressor/method_list.h"

#include <algorithm>
#include <string>

#include "app/ui/form_window.h"
#include "app/ui/list_items.h"
#include "framework/named_variable.h"

namespace compressor {

void ShowMethods(ui::FormWindow& form, int list, const std::vector<framework::KeyLabelPair>& methods,
                 int selected) {
    form.FillList(list, ui::Labels(methods), selected);
}

void StoreMethod(const ui::FormWindow& form, int list, const std::vector<framework::KeyLabelPair>& methods,
                 framework::CStringVariable& method) {
    const std::string shown = form.Text(list);
    const auto found = std::find_if(methods.begin(), methods.end(),
                                    [&](const framework::KeyLabelPair& entry) { return entry.second == shown; });
    if (found != methods.end())
        method.SetValue(found->first);
}

}  // namespace compressor
