#include "dialogs/exchangers/ui/plate_press_loss_dlg.h"

#include "dialogs/exchangers/plate_press_loss_form.h"

namespace exchangers {

CPlatePressLoss::CPlatePressLoss(QWidget* parent)
    : controls::FormDialog(kPlatePressLossForm, QString::fromLatin1(kPlatePressLossCaption), parent),
      m_logic(Form()) {
    setObjectName(QStringLiteral("CPlatePressLoss"));
    for (const LossRow& row : kLossRows) {
        Form().OnClicked(row.box, [this, box = row.box] { m_logic.OnLossCheck(box); });
        Form().OnStep(row.arrows, [this, arrows = row.arrows](int delta) { m_logic.StepFactor(arrows, delta); });
    }
}

CPlatePressLoss::~CPlatePressLoss() = default;

int CPlatePressLoss::Define(components::CHeatExchanger* exchanger, int parametric, int evaporator) {
    Open(exchanger, parametric, evaporator);
    return runModal();
}

void CPlatePressLoss::Open(components::CHeatExchanger* exchanger, int parametric, int evaporator) {
    m_logic.OnInitDialog(*exchanger, parametric, evaporator);
}

std::string CPlatePressLoss::helpTopic() const { return kPlatePressLossHelpTopic; }

bool CPlatePressLoss::OnOk() { return m_logic.OnOkButton(); }

void CPlatePressLoss::OnCancel() { m_logic.OnCancelButton(); }

}  // namespace exchangers
