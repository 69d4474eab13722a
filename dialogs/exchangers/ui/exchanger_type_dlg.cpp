#include "dialogs/exchangers/ui/exchanger_type_dlg.h"

namespace exchangers {

CExchangerTypeDlg::CExchangerTypeDlg(const forms::Form& form, const QString& caption, QWidget* parent)
    : controls::FormDialog(form, caption, parent) {}

int CExchangerTypeDlg::Define(components::CHeatExchanger* exchanger, int hint, std::string* evaporatorName,
                              std::string* condenserName, bool parametric) {
    Open(exchanger, hint, evaporatorName, condenserName, parametric);
    return runModal();
}

void CExchangerTypeDlg::Open(components::CHeatExchanger* exchanger, int hint, std::string* evaporatorName,
                             std::string* condenserName, bool parametric) {
    m_entry.Enter(exchanger, hint, evaporatorName, condenserName, parametric);
    OnInitDialog();
}

}  // namespace exchangers
