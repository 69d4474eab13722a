#pragma once

// The coil dialog ("Coil HE", dialog 191): the controls of coil_form.h over
// CoilLogic, on the type-dialog base, with the pressure-loss, materials and
// correlations dialogs it opens. "Ok" is the default button; Cancel writes
// the materials catalogue and puts the exchanger back as the dialog found it.

#include <vector>

#include "dialogs/exchangers/coil_logic.h"
#include "dialogs/exchangers/ui/exchanger_type_dlg.h"

namespace exchangers {

class CCoilDialog : public CExchangerTypeDlg, private CoilDialogs {
    Q_OBJECT
public:
    explicit CCoilDialog(QWidget* parent = nullptr);
    ~CCoilDialog() override;

    // The entry of the type dialogs with the working cycle's tube sizes
    // (not owned; they must outlive the dialog).
    int Define(components::CHeatExchanger* exchanger, int hint, std::string* evaporatorName,
               std::string* condenserName, bool parametric, const std::vector<framework::DiameterEntry>& sizes);
    // Define without the modal run (the gallery).
    void Open(components::CHeatExchanger* exchanger, int hint, std::string* evaporatorName,
              std::string* condenserName, bool parametric, const std::vector<framework::DiameterEntry>& sizes);

    // Valid once opened.
    CoilLogic& Logic() { return m_logic; }
    std::string helpTopic() const override;

protected:
    void OnInitDialog() override;
    bool OnOk() override;
    void OnCancel() override;

private:
    int PressureLosses(components::CHeatExchanger& exchanger, int evaporator, bool parametric) override;
    int Materials(int mode, const std::string& name) override;
    int Correlations(components::CHeatExchanger& exchanger) override;

    // The sizes of the current opening.
    std::vector<framework::DiameterEntry> m_sizes;
    CoilLogic m_logic;
};

}  // namespace exchangers
