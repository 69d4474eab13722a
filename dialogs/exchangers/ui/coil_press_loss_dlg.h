#pragma once

// The coil pressure-loss dialog ("Pressure Losses", dialog 192), opened by
// the coil dialog's "Define Pressure Losses": the controls of
// coil_press_loss_form.h over CoilPressLossLogic. Its "Ok" is the default
// button. Cancel, Escape and the close box leave the exchanger as it was.

#include "desktop/controls/form_dialog.h"
#include "dialogs/exchangers/coil_press_loss_logic.h"

namespace exchangers {

class CCoilPressLossDlg : public controls::FormDialog {
    Q_OBJECT
public:
    explicit CCoilPressLossDlg(QWidget* parent = nullptr);
    ~CCoilPressLossDlg() override;

    // Opens the dialog over the exchanger (not owned) and runs it modally
    // through the dialog runner; `evaporator` not 0: the inlet side applies.
    // Returns forms::kIdOk or forms::kIdCancel.
    int Define(components::CHeatExchanger* exchanger, int evaporator, bool parametric);
    // Define without the modal run (the gallery).
    void Open(components::CHeatExchanger* exchanger, int evaporator, bool parametric);

    std::string helpTopic() const override;

protected:
    bool OnOk() override;

private:
    CoilPressLossLogic m_logic;
};

}  // namespace exchangers
