#include "dialogs/exchangers/ui/coil_press_loss_dlg.h"

#include "dialogs/exchangers/coil_press_loss_form.h"

namespace exchangers {
using namespace exchangers::coil_press_loss_form;

CCoilPressLossDlg::CCoilPressLossDlg(QWidget* parent)
    : controls::FormDialog(kCoilPressLossForm, QString::fromLatin1(kCoilPressLossCaption), parent), m_logic(Form()) {
    setObjectName(QStringLiteral("CCoilPressLossDlg"));
    // The check boxes choose through the form's option rows.
    for (int arrows : {kInletFactorArrows, kOutletFactorArrows})
        Form().OnStep(arrows, [this, arrows](int delta) { m_logic.OnStep(arrows, delta); });
}

CCoilPressLossDlg::~CCoilPressLossDlg() = default;

int CCoilPressLossDlg::Define(components::CHeatExchanger* exchanger, int evaporator, bool parametric) {
    Open(exchanger, evaporator, parametric);
    return runModal();
}

void CCoilPressLossDlg::Open(components::CHeatExchanger* exchanger, int evaporator, bool parametric) {
    m_logic.OnInitDialog(*exchanger, evaporator != 0, parametric);
}

std::string CCoilPressLossDlg::helpTopic() const { return kCoilPressLossHelpTopic; }

bool CCoilPressLossDlg::OnOk() { return m_logic.OnOk(); }

}  // namespace exchangers
