// What the stand-alone exchanger window stores into its study: the
// exchanger's settings (Define, Save), the conditions (Save), the choices
// alone (the parametric box). Every edit stores what it shows, in view or
// not; what was typed for the mode not shown is stored as typed.
#include <vector>

#include "components/heat_exchanger.h"
#include "forms/form_window.h"
#include "framework/named_variable.h"
#include "studies/stand_alone_corvex.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/stand_alone_corvex_logic.h"

namespace studies {
using namespace studies::stand_alone_corvex_form;

namespace {

// The exchanger's edits: what Define stores.
const std::vector<int> kExchangerEdits = {kAirInletTemperatureEdit, kWetBulbEdit,  kHumidityEdit,
                                          kAtmosphericPressureEdit, kFlowRateEdit, kFaceVelocityEdit};
// The refrigerant side's edits, which the working mode binds.
const std::vector<int> kConditionEdits = {kFirstEdit,      kSecondEdit,    kThirdEdit,     kFourthEdit,
                                          kSubcoolingEdit, kLastFirstEdit, kLastSecondEdit};

}  // namespace

void CStandAloneCorvexFVLogic::StoreExchangerChoices() {
    CStandAloneCorvex& study = Study();
    components::CHeatExchanger& exchanger = *study.GetExchanger();
    study.FindIntegerVariable("Parametrics")->SetValue(m_parametrics ? 1 : 0);
    exchanger.FindIntegerVariable("Type")->SetValue(Condenser() ? 0 : 1);
    exchanger.FindIntegerVariable("InletAir")->SetValue(Checked(kWetBulbOption) ? 1 : 0);
    exchanger.FindStringVariable("SecFluidFlowInlet")
        ->SetValue(Checked(kFlowRateOption) ? "FlowRate" : "InletVeloc");
}

void CStandAloneCorvexFVLogic::StoreExchangerSettings() {
    StoreExchangerChoices();
    Study()
        .GetExchanger()
        ->FindIntegerVariable("StandardConditions")
        ->SetValue(Checked(kStandardDensityBox) ? 1 : 0);
    m_form.StoreValues(kExchangerEdits);
}

void CStandAloneCorvexFVLogic::StoreConditionChoices() {
    SetChoice(Condenser() ? "CondInlet" : "EvapOutletSat", Checked(kFirstOption) ? 0 : 1);
    if (Condenser()) {
        SetChoice("CondInletSat", Checked(kInletSatTemperatureOption) ? 0 : 1);
        // No radio checked (a stored outlet of no option) keeps it.
        const int outlets[] = {kSubcoolingOption, kLastFirstOption, kLastSecondOption};
        for (int i = 0; i < 3; ++i)
            if (Checked(outlets[i]))
                SetChoice("CondOutlet", i);
        return;
    }
    if (Checked(kSolveSubcoolingBox)) {
        SetChoice("EvapCheckCondSubcooling", 1);
        SetChoice("EvapOutletCondSat", Checked(kLastFirstOption) ? 0 : 1);
    } else {
        SetChoice("EvapCheckCondSubcooling", 0);
    }
}

void CStandAloneCorvexFVLogic::StoreConditions() {
    CStandAloneCorvex& study = Study();
    study.FindIntegerVariable("Parametrics")->SetValue(m_parametrics ? 1 : 0);
    // A refrigerant this installation lacks shows no selection and is kept.
    if (m_form.ListIndex(kStandAloneRefrigerantList) >= 0)
        study.FindStringVariable("Refrigerant")->SetValue(m_form.Text(kStandAloneRefrigerantList));
    StoreConditionChoices();
    m_form.StoreValues(kConditionEdits);
}

void CStandAloneCorvexFVLogic::StoreOptions() {
    StoreExchangerChoices();
    StoreConditionChoices();
}

void CStandAloneCorvexFVLogic::StoreWindow() {
    StoreExchangerSettings();
    StoreConditions();
    StoreKeptChoices();
}

}  // namespace studies
