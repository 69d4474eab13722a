#pragma once

// The micro-channel exchanger dialog ("MX² Micro-channel HE", dialog 186):
// the controls of corvex_form.h over CorvexLogic, on the type-dialog base,
// with the picture dialogs and the first-row circuiting dialog it opens.
// "Ok" is the default button; Cancel, Escape and the close box put the
// exchanger back as the dialog found it. There is no help topic. A tube count is
// taken by a command that stores when Return presses Ok, or when a press on
// Ok, "Save Heat Exchanger" or "1st Row Circuiting Design" takes the focus
// from its edit: a split proposed then stops that command
// (CorvexLogic::OnTubesCommitted).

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
    void keyPressEvent(QKeyEvent* event) override;

private:
    // How the tube count whose commit runs now was taken.
    CorvexLogic::Taken TubesTaken();

    void FirstRowCircuiting(components::CHeatExchanger& exchanger) override;
    void ShowPicture(int button) override;

    CorvexLogic m_logic;
    // Enter is pressing the default button.
    bool m_pressingDefault = false;
};

}  // namespace exchangers
