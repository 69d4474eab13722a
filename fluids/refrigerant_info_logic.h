#pragma once

// What the refrigerant information dialog shows, without its widgets: each
// row's caption (the variable's label and ":"), its value converted to the
// unit system and formatted with the unit kind's decimals (texts as they
// are), and its unit; the acentric factor's row hidden. The controls are
// those of refrigerant_info_form.h, reached through forms::FormWindow.

namespace framework {
class CUnitSystems;
}
namespace forms {
class FormWindow;
}

namespace fluids {

class CRefrigerant;

class RefrigerantInfoLogic {
public:
    // Both must outlive the logic.
    RefrigerantInfoLogic(forms::FormWindow& form, const framework::CUnitSystems& units);

    // Fills the rows; a variable the refrigerant lacks (the composition of
    // an old entry) leaves its row as it is.
    void Show(const CRefrigerant& refrigerant);

private:
    forms::FormWindow& m_form;
    const framework::CUnitSystems& m_units;
};

}  // namespace fluids
