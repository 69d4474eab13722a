#pragma once

// The micro-channel exchanger dialog ("MX² Micro-channel HE", dialog 186):
// the controls of corvex_form.h over CorvexLogic, on the type-dialog base,
// with the picture dialogs and the first-row circuiting dialog it opens.
// "Ok" is the default button; Cancel, Escape and the close box copy the
// snapshot back into the exchanger. There is no help topic.

#include "dialogs/exchangers/corvex_logic.h"
#include "dialogs/exchangers/ui/exchanger_type_dlg.h"

namespace exchangers {

class CCorvexExchangerDlg : public CExchangerTypeDlg, private CorvexDialogs {
    Q_OBJECT
public:
    explicit CCorvexExchangerDlg(QWidget* parent = nullptr);
    ~CCorvexExchangerDlg() override;

    // Valid once opened.
    CorvexLogic& Logic() { return m_logic; }

protected:
    void OnInitDialog() override;
    bool OnOk() override;
    void OnCancel() override;

private:
    void FirstRowCircuiting(components::CHeatExchanger& exchanger) override;
    void ShowPicture(int button) override;

    CorvexLogic m_logic;
};

}  // namespace exchangers
