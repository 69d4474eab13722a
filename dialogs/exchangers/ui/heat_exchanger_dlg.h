#pragma once

// The heat-exchanger definition dialog ("Heat Exchanger Definition", dialog
// 115): the controls of heat_exchanger_form.h over HeatExchangerLogic, the
// first dialog of every exchanger of a working cycle. It ends with 1 after
// "&Ok", an accepted type dialog or a deletion, and with 2 after Cancel,
// Escape or the close box, which leave the exchanger and the current names
// as it found them. It has
// no default button: Enter runs "&Ok" only while that button is not hidden.

#include <string>
#include <vector>

#include "desktop/controls/form_dialog.h"
#include "desktop/ui/chooser_document_files.h"
#include "dialogs/exchangers/heat_exchanger_logic.h"

namespace cycle {
class CExchangerList;
}  // namespace cycle

namespace exchangers {

class CHeatExchangerDlg : public controls::FormDialog {
    Q_OBJECT
public:
    // With the program's type dialogs.
    explicit CHeatExchangerDlg(QWidget* parent = nullptr);
    // With the given ones (not owned; they must outlive the dialog).
    explicit CHeatExchangerDlg(ExchangerDialogFactory& dialogs, QWidget* parent = nullptr);
    ~CHeatExchangerDlg() override;

    // A new exchanger. The arguments are the caller's and must outlive the
    // dialog; the exchanger is kept by the caller only on 1.
    virtual int Define(components::CHeatExchanger* exchanger, cycle::CExchangerList& exchangers, bool parametric,
                       const std::vector<framework::DiameterEntry>& sizes);
    // An existing exchanger (a copy of the listed one) and the names of the
    // cycle's current evaporator and condenser; `reserved` is not read.
    virtual int Modify(components::CHeatExchanger* exchanger, cycle::CExchangerList& exchangers,
                       std::string* evaporatorName, std::string* condenserName, int reserved, bool parametric,
                       const std::vector<framework::DiameterEntry>& sizes);
    // Define and Modify without the modal run (the gallery, the tests).
    void OpenDefine(components::CHeatExchanger* exchanger, cycle::CExchangerList& exchangers, bool parametric,
                    const std::vector<framework::DiameterEntry>& sizes);
    void OpenModify(components::CHeatExchanger* exchanger, cycle::CExchangerList& exchangers,
                    std::string* evaporatorName, std::string* condenserName, bool parametric,
                    const std::vector<framework::DiameterEntry>& sizes);

    HeatExchangerLogic& Logic() { return m_logic; }
    std::string helpTopic() const override;

private:
    void EndIf(bool ended);

    ui::ChooserDocumentFiles m_files;
    HeatExchangerLogic m_logic;
};

}  // namespace exchangers
