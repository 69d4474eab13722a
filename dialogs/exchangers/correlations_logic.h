#pragma once

// What the correlations dialog (CCorrelationsDialog) does, without its
// widgets: it offers, for each of the six quantities of an exchanger, the
// correlations of the catalogue that are valid for it ("Constant" first),
// selects the stored ones, opens the constants of the quantities set to
// "Constant", and on Ok checks the constants and stores the choices. Cancel
// puts the exchanger back as it was when the dialog opened, the secondary
// heat-transfer label included. The controls are those of
// correlations_form.h.

#include <array>
#include <memory>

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
    // takes the snapshot of the exchanger. The lists filled by the
    // catalogue, the stored choices selected, the edits bound, their states.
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
    // The edits of each quantity are open exactly while its "Constant" is
    // selected; also on every change of a selection.
    void UpdateEditStates();
    // The constants' limits, then the stores: the constants of each
    // quantity set to "Constant", and each chosen id (-1 without a
    // selection). True when the dialog may end with Ok.
    bool OnOk();
    // The exchanger as it was when the dialog opened.
    void OnCancel();

private:
    forms::FormWindow& m_form;
    components::CHeatExchanger* m_exchanger = nullptr;
    const components::CCorrelationsDatabase* m_catalogue = nullptr;
    std::unique_ptr<components::CHeatExchanger> m_snapshot;
    std::array<forms::ListItems, 6> m_items;
};

}  // namespace exchangers
