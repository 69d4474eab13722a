#pragma once

// The secondary fluid dialog ("Secondary Fluid"), opened by the definition
// dialog for a brine: the controls of secondary_fluid_form.h over
// SecondaryFluidLogic. "Ok" is its default and only button; it has no close
// box, and Escape ends it with forms::kIdCancel. No help topic.

#include "desktop/controls/form_dialog.h"
#include "dialogs/exchangers/secondary_fluid_logic.h"

namespace exchangers {

class CSecondaryFluidDlg : public controls::FormDialog {
    Q_OBJECT
public:
    explicit CSecondaryFluidDlg(QWidget* parent = nullptr);
    ~CSecondaryFluidDlg() override;

    // Opens the dialog over the brine's record (only read) and the caller's
    // three values (display units; the choice 0 freezing temperature, 1
    // concentration, negative none yet), which must outlive the dialog, and
    // runs it modally through the dialog runner. Returns forms::kIdOk or
    // forms::kIdCancel; the values change only with forms::kIdOk
    // (SecondaryFluidLogic).
    int Define(const framework::CComponent* fluid, double* concentration, double* freezingTemperature, int* choice);
    // Define without the modal run (the gallery).
    void Open(const framework::CComponent* fluid, double* concentration, double* freezingTemperature, int* choice);

protected:
    bool OnOk() override;

private:
    SecondaryFluidLogic m_logic;
};

}  // namespace exchangers
