#include "dialogs/exchangers/ui/constant_temp_dlg.h"

#include "dialogs/exchangers/constant_temp_form.h"

namespace exchangers {
using namespace exchangers::constant_temp_form;

CConstantTempDlg::CConstantTempDlg(QWidget* parent)
    : CExchangerTypeDlg(kConstantTempForm, QString::fromLatin1(kConstantTempCaption), parent),
      m_logic(Form(), Entry()) {
    setObjectName(QStringLiteral("CConstantTempDlg"));
    // The role's radios choose through the form's option rows.
    Form().OnClicked(kSaveHeatExchangerButton, [this] { m_logic.OnSaveHeatExchanger(Files()); });
}

CConstantTempDlg::~CConstantTempDlg() = default;

std::string CConstantTempDlg::helpTopic() const { return kConstantTempHelpTopic; }

void CConstantTempDlg::OnInitDialog() { m_logic.OnInitDialog(); }

bool CConstantTempDlg::OnOk() { return m_logic.OnOk(); }

}  // namespace exchangers
