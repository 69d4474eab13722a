#pragma once

// What the coil pressure-loss dialog (CCoilPressLossDlg) does, without its
// widgets: whether a coil has a capillary-tube distributor, and its length,
// diameter and enhancement factor. An evaporator's distributor is at the
// refrigerant inlet, a condenser's at the outlet: both sides show the same
// three variables, only the side that applies can be edited, and Ok checks
// and stores that side only. Its box opens its values (the form's option
// rows): values typed and then closed by the box are judged on Ok with the
// box ticked again for the while, and stored as typed, whatever the box
// says; untouched ones keep what the exchanger holds. The values go
// straight into the exchanger on Ok; Cancel puts it back as the dialog
// found it. The controls are those of coil_press_loss_form.h.

namespace components {
class CHeatExchanger;
}

namespace forms {
class FormWindow;
}

namespace exchangers {

class CoilPressLossLogic {
public:
    // The form must outlive the logic.
    explicit CoilPressLossLogic(forms::FormWindow& form);

    // Over the exchanger, which must outlive the opening. `evaporator`: the
    // inlet side applies (else the outlet side). The exchanger kept for
    // Cancel, the side rule (only the applying side's check box enabled,
    // every value control closed until its box is ticked), the edits bound,
    // `CoilCapTubeCheck` 1 shown on the applying side, the unit labels, the
    // parametric rule.
    void OnInitDialog(components::CHeatExchanger& exchanger, bool evaporator, bool parametric);
    // With the parametric flag: the applying side's length and diameter
    // locked when varied, and its check box with them while checked, so
    // that a distributor with a varied dimension cannot be removed. Also
    // whenever a box is ticked or cleared.
    void ApplyParametricRule();
    // An arrow of an up-down: its edit's factor stepped by 0.01, within
    // 0.3 and 3 (StepEnhancementFactor).
    void OnStep(int arrows, int delta);
    // The applying side's checks (while its box is ticked), then what was
    // typed there while closed, judged in its view; then the box and the
    // side's values stored. True when the dialog may end with Ok.
    bool OnOk();

private:
    forms::FormWindow& m_form;
    components::CHeatExchanger* m_exchanger = nullptr;
    bool m_evaporator = false;
    bool m_parametric = false;
};

}  // namespace exchangers
