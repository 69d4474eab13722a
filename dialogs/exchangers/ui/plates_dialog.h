#pragma once

// The plate exchanger dialog ("Plate Heat Exchanger HE"), opened by the
// definition dialog's "&HE data" for a plate exchanger: the controls of
// plates_form.h over PlatesLogic, on the type-dialog base, with the plate
// pressure-loss and correlations dialogs it opens. "Ok" is the default
// button; Cancel, Escape and the close box put the exchanger back as the
// dialog found it.

#include "dialogs/exchangers/plates_logic.h"
#include "dialogs/exchangers/ui/exchanger_type_dlg.h"

namespace exchangers {

class CPlatesDialog : public CExchangerTypeDlg, private PlatesDialogs {
    Q_OBJECT
public:
    explicit CPlatesDialog(QWidget* parent = nullptr);
    ~CPlatesDialog() override;

    // Valid once opened.
    PlatesLogic& Logic() { return m_logic; }
    std::string helpTopic() const override;

protected:
    void OnInitDialog() override;
    bool OnOk() override;

private:
    int PressureLosses(components::CHeatExchanger& exchanger, int parametric, int evaporator) override;
    int Correlations(components::CHeatExchanger& exchanger) override;

    PlatesLogic m_logic;
};

}  // namespace exchangers
