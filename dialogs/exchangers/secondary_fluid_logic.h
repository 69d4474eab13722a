#pragma once

// What the secondary fluid dialog (CSecondaryFluidDlg) does, without its
// widgets: a brine's freezing temperature or its concentration fixed, and
// its value. The dialog stores into no component: it reads the brine's
// record (the limits, units and input rules of the two quantities,
// `FreezingTemp` and `FixConcentration`) and edits three values of its
// caller by address: the concentration and the freezing temperature in
// display units, and the choice (0 the freezing temperature is fixed, 1 the
// concentration, negative none yet).
//
// A negative choice takes, at opening, the middles of the brine's two ranges
// and writes both at once. The options are the form's rows: the quantity
// fixed has its edit enabled, and what was typed in the other stays there,
// shown again when its option is chosen again. Ok checks only the quantity
// fixed ("Fix Concentration", or neither option) and writes the choice and
// that value as typed; a value outside its range is refused and writes
// nothing. Cancel, Escape or the close box put the three values back as the
// caller gave them, the middles written at opening too: a composition
// nobody confirmed reaches no exchanger. The controls are those of
// secondary_fluid_form.h.

namespace framework {
class CComponent;
}

namespace forms {
class FormWindow;
}

namespace exchangers {

class SecondaryFluidLogic {
public:
    // The form must outlive the logic.
    explicit SecondaryFluidLogic(forms::FormWindow& form);

    // Over the fluid (only read) and the caller's values, all of which must
    // outlive the dialog: the values kept for Cancel, the edits bound with
    // their units, the values shown, the form's options opened.
    void OnInitDialog(const framework::CComponent& fluid, double* concentration, double* freezingTemperature,
                      int* choice);
    // True when the dialog ends with Ok.
    bool OnOkButton();

private:
    void ShowValues();
    // The quantity's number within the brine's range, else its message and
    // the focus on its edit.
    bool JudgeQuantity(int edit);

    forms::FormWindow& m_form;
    const framework::CComponent* m_fluid = nullptr;
    double* m_concentration = nullptr;
    double* m_freezingTemperature = nullptr;
    int* m_choice = nullptr;
};

}  // namespace exchangers
