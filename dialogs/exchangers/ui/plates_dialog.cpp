#include "dialogs/exchangers/ui/plates_dialog.h"

#include "dialogs/exchangers/plates_form.h"
#include "dialogs/exchangers/ui/correlations_dialog.h"
#include "dialogs/exchangers/ui/plate_press_loss_dlg.h"

namespace exchangers {
using namespace exchangers::plates_form;

CPlatesDialog::CPlatesDialog(QWidget* parent)
    : CExchangerTypeDlg(kPlatesForm, QString::fromLatin1(kPlatesCaption), parent), m_logic(Form(), Entry(), *this) {
    setObjectName(QStringLiteral("CPlatesDialog"));
    // The radios choose through the form's option rows.
    for (const FactorArrows& factor : kPlateFactorArrows)
        Form().OnStep(factor.arrows, [this, arrows = factor.arrows](int delta) { m_logic.StepFactor(arrows, delta); });
    Form().OnClicked(kDefinePlateLossesButton, [this] { m_logic.OnDefinePressureLosses(); });
    Form().OnClicked(kDefinePlateCorrelationsButton, [this] { m_logic.OnDefineCorrelations(); });
    Form().OnClicked(kPlatesSaveButton, [this] { m_logic.OnSaveExchanger(Files()); });
}

CPlatesDialog::~CPlatesDialog() = default;

std::string CPlatesDialog::helpTopic() const { return kPlatesHelpTopic; }

void CPlatesDialog::OnInitDialog() { m_logic.OnInitDialog(); }

bool CPlatesDialog::OnOk() { return m_logic.OnOkButton(); }

int CPlatesDialog::PressureLosses(components::CHeatExchanger& exchanger, int parametric, int evaporator) {
    CPlatePressLoss dialog(this);
    return dialog.Define(&exchanger, parametric, evaporator);
}

int CPlatesDialog::Correlations(components::CHeatExchanger& exchanger) {
    CCorrelationsDialog dialog;
    return dialog.Define(&exchanger);
}

}  // namespace exchangers
