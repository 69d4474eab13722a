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
// and writes both at once: they stay whatever the dialog's result. Ok checks
// only the quantity selected ("Fix Concentration", or neither option) and
// writes the choice and that value as typed; a value outside its range is
// refused and writes nothing. The controls are those of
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
    // outlive the opening: the edits bound with their units, the values
    // shown, the edits enabled.
    void OnInitDialog(const framework::CComponent& fluid, double* concentration, double* freezingTemperature,
                      int* choice);
    void OnFixFreezingTemperature();
    void OnFixConcentration();
    // True when the dialog ends with Ok.
    bool OnOkButton();

private:
    void ShowValues();
    void EnableEdits();

    forms::FormWindow& m_form;
    const framework::CComponent* m_fluid = nullptr;
    double* m_concentration = nullptr;
    double* m_freezingTemperature = nullptr;
    int* m_choice = nullptr;
};

}  // namespace exchangers
