#pragma once

// The first-row circuiting dialog ("1st Row Circuiting Design", dialog 227):
// the controls of corvex_circuiting_form.h over CorvexCircuitingLogic, the
// notes in bold, the drawing of the circuiting and the logo. Ok (also Enter)
// ends with 1 once the first row's tubes add up; Cancel, Escape and the
// close box end with 2 and put the exchanger back as the dialog found it.
// There is no help topic.

#include "desktop/controls/form_dialog.h"
#include "dialogs/exchangers/corvex_circuiting_logic.h"

namespace components {
class CHeatExchanger;
}

namespace exchangers {

class CCorvexCircuitingDlg : public controls::FormDialog {
    Q_OBJECT
public:
    explicit CCorvexCircuitingDlg(QWidget* parent = nullptr);

    // Keeps the exchanger (not owned), opens the dialog and runs it modally
    // through the dialog runner. Returns forms::kIdOk or forms::kIdCancel.
    int Define(components::CHeatExchanger* exchanger);
    // Define without the modal run (the gallery, the tests).
    void Open(components::CHeatExchanger* exchanger);

    CorvexCircuitingLogic& Logic() { return m_logic; }

protected:
    bool OnOk() override;

private:
    CorvexCircuitingLogic m_logic;
};

}  // namespace exchangers
