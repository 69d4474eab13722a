#include "dialogs/exchangers/rebound_edits.h"

#include "forms/form_window.h"

namespace exchangers {

bool CommitBeforeRebind(forms::FormWindow& form, const std::vector<int>& edits, bool parametric) {
    std::vector<int> typed;
    for (const int edit : edits) {
        if (form.BoundVariable(edit) == nullptr)
            continue;
        const forms::ShownText shown = form.Shown(edit);
        if (!shown.value || form.Text(edit) != shown.text)
            typed.push_back(edit);
    }
    if (typed.empty())
        return true;
    if (!form.CheckLimits(typed, parametric))
        return false;
    for (const int edit : typed)
        form.Store(edit);
    return true;
}

}  // namespace exchangers
