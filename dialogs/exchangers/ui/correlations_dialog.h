#pragma once

// The correlations dialog ("Correlations Definition", dialog 226), opened by
// the coil and plate dialogs' "Define Correlations": the controls of
// correlations_form.h over CorrelationsLogic, with the program's
// correlations catalogue. Cancel puts the exchanger back as it was.

#include "desktop/controls/form_dialog.h"
#include "dialogs/exchangers/correlations_logic.h"

namespace exchangers {

class CCorrelationsDialog : public controls::FormDialog {
    Q_OBJECT
public:
    explicit CCorrelationsDialog(QWidget* parent = nullptr);
    ~CCorrelationsDialog() override;

    // Keeps the exchanger (not owned) for Cancel, opens the dialog and runs
    // it modally through the dialog runner. Returns forms::kIdOk (the
    // exchanger holds the new choices) or forms::kIdCancel (it is as before).
    int Define(components::CHeatExchanger* exchanger);
    // Define without the modal run (the gallery).
    void Open(components::CHeatExchanger* exchanger);

    std::string helpTopic() const override;

protected:
    bool OnOk() override;

private:
    CorrelationsLogic m_logic;
};

}  // namespace exchangers
