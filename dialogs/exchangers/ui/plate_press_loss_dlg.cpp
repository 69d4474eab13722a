#include "dialogs/exchangers/ui/plate_press_loss_dlg.h"

#include "dialogs/exchangers/plate_press_loss_form.h"

namespace exchangers {
using namespace exchangers::plate_press_loss_form;

CPlatePressLoss::CPlatePressLoss(QWidget* parent)
    : controls::FormDialog(kPlatePressLossForm, QString::fromLatin1(kPlatePressLossCaption), parent),
      m_logic(Form()) {
    setObjectName(QStringLiteral("CPlatePressLoss"));
    // The check boxes choose through the form's option rows.
    for (const LossRow& row : kLossRows)
        Form().OnStep(row.arrows, [this, arrows = row.arrows](int delta) { m_logic.StepFactor(arrows, delta); });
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

}  // namespace exchangers
