#pragma once

// What the plate pressure-loss dialog (CPlatePressLoss) does, without its
// widgets: which of the six inlet and outlet losses of a plate exchanger
// count (the flags PlateRefInPort, PlateRefDist, PlateRefOutPort,
// PlateSecInPort, PlateSecOutPort), with the diameter and enhancement factor
// of each. One distributor orifice is used: an evaporator's at the
// refrigerant inlet, a condenser's at the outlet; the other side's row stays
// cleared and disabled. A row's controls are open while its box is ticked
// (the form's option rows). Ok checks the ticked rows, then judges what was
// typed in a row and then unticked with its box ticked again for the while;
// it stores the flags, and every row's values as its edits show them: a row
// edited and then unticked stores what was typed, an untouched one keeps
// its values. Cancel puts the exchanger back as the dialog found it. The
// controls are those of plate_press_loss_form.h.

#include <vector>

namespace components {
class CHeatExchanger;
}

namespace forms {
class FormWindow;
}

namespace exchangers {

class PlatePressLossLogic {
public:
    // The form must outlive the logic.
    explicit PlatePressLossLogic(forms::FormWindow& form);

    // Over the exchanger, which must outlive the opening; keeps it for
    // Cancel. `evaporator` not 0: the inlet distributor row applies.
    // `parametric` 1: the working cycle's parametric studies are on. The
    // boxes from the flags, the rows by their boxes, the edits bound with
    // their units, the parametric distributor lock.
    void OnInitDialog(components::CHeatExchanger& exchanger, int parametric, int evaporator);
    // A step of a row's arrows (-1 up, +1 down): its factor within 0.3 and 3.
    void StepFactor(int arrows, int delta);
    // 5204 when nothing is ticked while the inlet/outlet loss factor is
    // varied; the ticked rows' limits; what was typed in unticked rows, each
    // in its view; then the stores. True when the dialog ends with Ok.
    bool OnOkButton();

private:
    void InitCheckBoxes();
    void LockParametricDistributor();
    // The diameter and factor edits of the rows that store, in the order Ok
    // judges them; the ticked rows' only.
    std::vector<int> StoredEdits(bool tickedOnly) const;
    // The ticked rows' limits, then what was typed in the others, each in
    // its view.
    bool CheckAllLimits();
    void StoreValues();

    forms::FormWindow& m_form;
    components::CHeatExchanger* m_exchanger = nullptr;
    int m_parametric = 0;
    int m_evaporator = 0;
};

}  // namespace exchangers
