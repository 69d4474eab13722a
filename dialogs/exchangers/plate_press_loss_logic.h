#pragma once

// What the plate pressure-loss dialog (CPlatePressLoss) does, without its
// widgets: which of the six inlet and outlet losses of a plate exchanger
// count (the flags PlateRefInPort, PlateRefDist, PlateRefOutPort,
// PlateSecInPort, PlateSecOutPort), with the diameter and enhancement factor
// of each. One distributor orifice is used: an evaporator's at the
// refrigerant inlet, a condenser's at the outlet; the other side's row stays
// cleared and disabled. A row's controls are enabled while its box is
// ticked. Ok checks and stores the ticked rows only (the flags always): a
// row edited and then unticked keeps its stored values. Cancel copies back
// the snapshot taken on entry. The controls are those of
// plate_press_loss_form.h.

#include <memory>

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
    ~PlatePressLossLogic();
    PlatePressLossLogic(const PlatePressLossLogic&) = delete;
    PlatePressLossLogic& operator=(const PlatePressLossLogic&) = delete;

    // Over the exchanger, which must outlive the opening; takes the
    // snapshot. `evaporator` not 0: the inlet distributor row applies.
    // `parametric` 1: the working cycle's parametric studies are on. The
    // boxes from the flags, the rows by their boxes, the edits bound with
    // their units, the parametric distributor lock.
    void OnInitDialog(components::CHeatExchanger& exchanger, int parametric, int evaporator);
    // A click on a row's box: its four controls follow the box.
    void OnLossCheck(int box);
    // A step of a row's arrows (-1 up, +1 down): its factor within 0.3 and 3.
    void StepFactor(int arrows, int delta);
    // 5204 when nothing is ticked while the inlet/outlet loss factor is
    // varied; the ticked rows' limits; then the stores. True when the
    // dialog ends with Ok.
    bool OnOkButton();
    // The exchanger as it was on entry.
    void OnCancelButton();

private:
    void InitCheckBoxes();
    void EnableRow(int box, bool enabled);
    void LockParametricDistributor();
    bool CheckAllLimits();
    void StoreValues();

    forms::FormWindow& m_form;
    components::CHeatExchanger* m_exchanger = nullptr;
    int m_parametric = 0;
    int m_evaporator = 0;
    std::unique_ptr<components::CHeatExchanger> m_snapshot;
};

}  // namespace exchangers
