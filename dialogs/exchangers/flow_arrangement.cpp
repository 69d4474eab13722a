#include "dialogs/exchangers/flow_arrangement.h"

#include "forms/form_window.h"

namespace exchangers {

void ShowFlow(forms::FormWindow& form, const FlowControls& flow, bool coCurrent) {
    form.SetChecked(flow.coCurrentOption, coCurrent);
    form.SetChecked(flow.counterCurrentOption, !coCurrent);
    form.SetShown(flow.coCurrentPicture, coCurrent);
    form.SetShown(flow.counterCurrentPicture, !coCurrent);
}

void ShowFlowWhenChosen(forms::FormWindow& form, const FlowControls& flow) {
    for (const bool coCurrent : {true, false})
        form.OnChosen(coCurrent ? flow.coCurrentOption : flow.counterCurrentOption,
                      [&form, flow, coCurrent] { ShowFlow(form, flow, coCurrent); });
}

}  // namespace exchangers
