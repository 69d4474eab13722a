#pragma once

// The total-area exchanger dialog ("Total Area HE", dialog 106): the
// controls of tot_area_exchanger_form.h over TotAreaExchangerLogic, the
// spline library held from the opening to Ok or Cancel, "Plot Graph" through
// the graph dialog.

#include <string>

#include "dialogs/exchangers/tot_area_exchanger_logic.h"
#include "dialogs/exchangers/ui/exchanger_type_dlg.h"

namespace exchangers {

class CTotAreaExchangerDlg : public CExchangerTypeDlg {
    Q_OBJECT
public:
    explicit CTotAreaExchangerDlg(QWidget* parent = nullptr);
    ~CTotAreaExchangerDlg() override;

    // Keeps the arguments, opens the dialog and runs it.
    // 1 after Ok; 2 after Cancel, Escape or the close box (the exchanger as
    // the dialog found it); 0 when the spline library cannot be loaded: message
    // 1008, nothing shown and the exchanger as it was.
    int Define(components::CHeatExchanger* exchanger, int hint, std::string* evaporatorName,
               std::string* condenserName, bool parametric);

    TotAreaExchangerLogic& Logic() { return m_logic; }
    std::string helpTopic() const override;

protected:
    void OnInitDialog() override;
    bool OnOk() override;
    void OnCancel() override;

private:
    TotAreaExchangerLogic m_logic;
};

}  // namespace exchangers
