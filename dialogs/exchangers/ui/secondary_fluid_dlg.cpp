#include "dialogs/exchangers/ui/secondary_fluid_dlg.h"

#include "dialogs/exchangers/secondary_fluid_form.h"

namespace exchangers {
using namespace exchangers::secondary_fluid_form;

CSecondaryFluidDlg::CSecondaryFluidDlg(QWidget* parent)
    : controls::FormDialog(kSecondaryFluidForm, QString::fromLatin1(kSecondaryFluidCaption), parent),
      m_logic(Form()) {
    setObjectName(QStringLiteral("CSecondaryFluidDlg"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The radios choose through the form's option rows.
}

CSecondaryFluidDlg::~CSecondaryFluidDlg() = default;

int CSecondaryFluidDlg::Define(const framework::CComponent* fluid, double* concentration,
                               double* freezingTemperature, int* choice) {
    Open(fluid, concentration, freezingTemperature, choice);
    return runModal();
}

void CSecondaryFluidDlg::Open(const framework::CComponent* fluid, double* concentration, double* freezingTemperature,
                              int* choice) {
    m_logic.OnInitDialog(*fluid, concentration, freezingTemperature, choice);
}

bool CSecondaryFluidDlg::OnOk() { return m_logic.OnOkButton(); }

}  // namespace exchangers
