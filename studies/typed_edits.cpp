#include "studies/typed_edits.h"

#include "forms/field_number.h"
#include "forms/form_window.h"
#include "forms/typed_numbers.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"

namespace studies {

bool StoreTypedBeforeRebind(forms::FormWindow& form, const std::vector<int>& edits) {
    std::vector<int> typed;
    for (const int edit : edits) {
        if (form.BoundVariable(edit) == nullptr)
            continue;
        const forms::FieldNumber number = form.ReadNumber(edit);
        if (!number.Judged() || number.AsShown())
            continue;
        if (!number.Taken()) {
            framework::CurrentPresenter().ShowError(
                framework::CurrentConfiguration().PROGRAMTITLE,
                number.Refusal().empty() ? forms::NotTakenMessage(form.Text(edit)) : number.Refusal());
            form.FocusAndSelect(edit);
            return false;
        }
        typed.push_back(edit);
    }
    for (const int edit : typed)
        form.Store(edit);
    return true;
}

}  // namespace studies
