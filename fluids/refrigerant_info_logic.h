#pragma once

// What the refrigerant information dialog shows, without its widgets: each
// row's caption (the variable's label and ":"), its value converted to the
// unit system and formatted with the unit kind's decimals (texts as they
// are), and its unit; the acentric factor's row hidden. The controls are
// those of refrigerant_info_form.h, reached through ui::FormWindow.

namespace framework {
class CUnitSystems;
}
namespace ui {
class FormWindow;
}

namespace fluids {

class CRefrigerant;

class RefrigerantInfoLogic {
public:
    // Both must outlive the logic.
    RefrigerantInfoLogic(ui::FormWindow& form, const framework::CUnitSystems& units);

    // Fills the rows; a variable the refrigerant lacks (the composition of
    // an old entry) leaves its row as it is.
    void Show(const CRefrigerant& refrigerant);

private:
    ui::FormWindow& m_form;
    const framework::CUnitSystems& m_units;
};

}  // namespace fluids
