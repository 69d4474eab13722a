#pragma once

// The constant-temperature dialog ("Constant Temperature HE", dialog 193):
// the controls of constant_temp_form.h over ConstantTempLogic. Cancel,
// Escape and the close box leave the exchanger as the dialog found it,
// what the working-mode clicks wrote included.

#include <memory>

#include "dialogs/exchangers/constant_temp_logic.h"
#include "dialogs/exchangers/ui/exchanger_type_dlg.h"

namespace exchangers {

class CConstantTempDlg : public CExchangerTypeDlg {
    Q_OBJECT
public:
    explicit CConstantTempDlg(QWidget* parent = nullptr);
    ~CConstantTempDlg() override;

    ConstantTempLogic& Logic() { return m_logic; }
    std::string helpTopic() const override;

protected:
    void OnInitDialog() override;
    bool OnOk() override;

private:
    ConstantTempLogic m_logic;
};

}  // namespace exchangers
