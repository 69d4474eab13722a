#pragma once

// What the correlations dialog (CCorrelationsDialog) does, without its
// widgets: it offers, for each of the six quantities of an exchanger, the
// correlations of the catalogue that are valid for it ("Constant" first),
// selects the stored ones; a quantity's "Constant" opens its constants (the
// form's option rows). Ok checks the constants in view, judges one typed
// and then left under another correlation in its own view, and stores the
// choices and every constant as it shows it: one typed under "Constant"
// stays typed whatever correlation is chosen after. Cancel puts the
// exchanger back as it was when the dialog opened, the secondary
// heat-transfer label included. The controls are those of
// correlations_form.h.

#include <array>

#include "forms/list_items.h"

namespace components {
class CCorrelationsDatabase;
class CHeatExchanger;
}  // namespace components

namespace forms {
class FormWindow;
}

namespace exchangers {

// The last step of the Ok of the coil and plate dialogs: the exchanger's
// correlations checked against its working mode in the program's catalogue
// (none loaded: all valid). Invalid ones raise the question whether to
// replace them with the defaults; Yes replaces them. True when the dialog
// may end (all valid, or Yes).
bool AcceptCorrelationsForWorkingMode(components::CHeatExchanger& exchanger);

class CorrelationsLogic {
public:
    // The form must outlive the logic.
    explicit CorrelationsLogic(forms::FormWindow& form);
    ~CorrelationsLogic();
    CorrelationsLogic(const CorrelationsLogic&) = delete;
    CorrelationsLogic& operator=(const CorrelationsLogic&) = delete;

    // Over the exchanger and the catalogue, which must outlive the opening;
    // the exchanger kept for Cancel. The lists filled by the catalogue, the
    // stored choices selected, the edits bound, their states.
    void OnInitDialog(components::CHeatExchanger& exchanger, const components::CCorrelationsDatabase& catalogue);
    // Each list selects the entry whose name begins with the name of the
    // stored correlation, case ignored, searching from the second entry and
    // reaching "Constant" last; a stored id that names no correlation of the
    // catalogue, or one the list does not offer, selects nothing and leaves
    // the list empty.
    void SelectCurrentCorrelations();
    // Air on the secondary side has a dry and a wet coefficient, other
    // fluids one, "Liquid". Then every edit bound with its unit and the
    // secondary captions from their variables.
    void BindEdits();
    // The limits of the constants in view, then of those typed out of view,
    // each in its view; then the stores: every constant, and each chosen id
    // (-1 without a selection). True when the dialog may end with Ok.
    bool OnOk();

private:
    forms::FormWindow& m_form;
    components::CHeatExchanger* m_exchanger = nullptr;
    const components::CCorrelationsDatabase* m_catalogue = nullptr;
    std::array<forms::ListItems, 6> m_items;
};

}  // namespace exchangers
