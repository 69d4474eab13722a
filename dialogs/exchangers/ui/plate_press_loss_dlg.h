#pragma once

// The plate pressure-loss dialog ("Plate Heat Exchanger Pressure Losses"),
// opened by the plate exchanger dialog's "Define Pressure Losses": the
// controls of plate_press_loss_form.h over PlatePressLossLogic. "Ok" is the
// default button; Cancel, Escape and the close box put the exchanger back as
// the dialog found it.

#include "desktop/controls/form_dialog.h"
#include "dialogs/exchangers/plate_press_loss_logic.h"

namespace exchangers {

class CPlatePressLoss : public controls::FormDialog {
    Q_OBJECT
public:
    explicit CPlatePressLoss(QWidget* parent = nullptr);
    ~CPlatePressLoss() override;

    // Keeps the exchanger (not owned) for Cancel, opens the dialog and runs
    // it modally through the dialog runner; `evaporator` not 0: the
    // inlet distributor applies. Returns forms::kIdOk or forms::kIdCancel.
    int Define(components::CHeatExchanger* exchanger, int parametric, int evaporator);
    // Define without the modal run (the gallery).
    void Open(components::CHeatExchanger* exchanger, int parametric, int evaporator);

    std::string helpTopic() const override;

protected:
    bool OnOk() override;

private:
    PlatePressLossLogic m_logic;
};

}  // namespace exchangers
