// The stand-alone exchanger window's checks and its Define: the limits of
// the edits in use, the condenser's temperatures against the refrigerant's
// range, and what was typed out of view, judged in its own view.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "auxiliary/shared/unit_kinds.h"
#include "components/heat_exchanger.h"
#include "fluids/refrigerant.h"
#include "fluids/refrigerant_database.h"
#include "forms/form_window.h"
#include "forms/option_rows.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "studies/stand_alone_corvex.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/stand_alone_corvex_logic.h"
#include "studies/stored_change_mark.h"

namespace studies {
using namespace studies::stand_alone_corvex_form;

namespace {

constexpr int kInletNotAboveSaturation = 6002;
constexpr int kInletOutsideRange = 6003;
constexpr int kStandAloneRefrigerantMissing = 5301;
constexpr int kCondenserHint = 4;

bool IsAmong(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

std::vector<int> CStandAloneCorvexFVLogic::EditsInUse() const {
    std::vector<int> ids = {kAirInletTemperatureEdit};
    const auto addIf = [&](int option, int edit) {
        if (Checked(option))
            ids.push_back(edit);
    };
    addIf(kWetBulbOption, kWetBulbEdit);
    addIf(kHumidityOption, kHumidityEdit);
    ids.push_back(kAtmosphericPressureEdit);
    addIf(kFlowRateOption, kFlowRateEdit);
    addIf(kFaceVelocityOption, kFaceVelocityEdit);
    addIf(kFirstOption, kFirstEdit);
    addIf(kSecondOption, kSecondEdit);
    if (Condenser()) {
        addIf(kInletSatTemperatureOption, kThirdEdit);
        addIf(kInletSatPressureOption, kFourthEdit);
        addIf(kSubcoolingOption, kSubcoolingEdit);
        addIf(kLastFirstOption, kLastFirstEdit);
        addIf(kLastSecondOption, kLastSecondEdit);
    } else {
        ids.push_back(kThirdEdit);
        ids.push_back(kFourthEdit);
        if (Checked(kSolveSubcoolingBox)) {
            addIf(kLastFirstOption, kLastFirstEdit);
            addIf(kLastSecondOption, kLastSecondEdit);
        }
    }
    return ids;
}

bool CStandAloneCorvexFVLogic::CheckInputs() { return m_form.CheckLimits(EditsInUse(), m_parametrics); }

bool CStandAloneCorvexFVLogic::CheckCondenserTemperatures() {
    if (!Condenser())
        return true;
    // The numbers the edits stand for, in display units, after their limits
    // passed; a check whose numbers an edit left empty by the program does
    // not hold lets the other checks decide.
    const std::optional<double> inlet = m_form.ReadNumber(kFirstEdit).Display();
    const std::optional<double> saturation = m_form.ReadNumber(kThirdEdit).Display();
    const std::optional<double> superheat = m_form.ReadNumber(kSecondEdit).Display();
    const fluids::CRefrigerant* refrigerant = m_database.Find(m_form.Text(kStandAloneRefrigerantList));
    if (refrigerant == nullptr) {
        framework::ShowErrorMessage(kStandAloneRefrigerantMissing);
        m_form.Focus(kStandAloneRefrigerantList);
        return false;
    }
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const double minimum = units.ToDisplay(refrigerant->GetReal("TempSubEnfriado"), auxiliary::kUnitTemperature);
    const double maximum = units.ToDisplay(refrigerant->GetReal("TempSobreCalentado"), auxiliary::kUnitTemperature);
    if (Checked(kFirstOption) && Checked(kInletSatTemperatureOption) && inlet && saturation &&
        !(*inlet > *saturation)) {
        framework::ShowErrorMessage(kInletNotAboveSaturation);
        return false;
    }
    if (Checked(kInletSatTemperatureOption) && Checked(kSecondOption) && saturation && superheat) {
        const double inletTemperature = *saturation + *superheat;
        if (!(inletTemperature > minimum && inletTemperature < maximum)) {
            framework::ShowErrorMessage(kInletOutsideRange);
            return false;
        }
    }
    return true;
}

bool CStandAloneCorvexFVLogic::JudgeInView(const std::vector<int>& edits) {
    // The kit chose the mode that shows each value; the choices of the
    // mode's own options, which the mode's switch put back, are made here.
    for (const int edit : edits)
        if (!m_form.IsEnabled(edit) || !m_form.IsShown(edit))
            if (const auto chain = m_form.ChoicesShowing(edit, nullptr))
                for (const forms::Choice& choice : *chain)
                    m_form.Choose(choice);
    std::vector<int> judged;
    for (const int edit : EditsInUse())
        if (IsAmong(edits, edit))
            judged.push_back(edit);
    for (const int edit : edits)
        if (!IsAmong(judged, edit))
            judged.push_back(edit);
    if (!m_form.CheckLimits(judged, m_parametrics))
        return false;
    // The condenser's temperatures, wherever one of them was out of view.
    const bool temperatures = std::any_of(edits.begin(), edits.end(), [](int edit) {
        return edit == kFirstEdit || edit == kSecondEdit || edit == kThirdEdit;
    });
    return !temperatures || CheckCondenserTemperatures();
}

bool CStandAloneCorvexFVLogic::JudgeTypedOutOfView() {
    // The kit puts the radios back; the choices each mode keeps while the
    // other is shown are the window's own to put back.
    const std::map<std::string, int> kept = m_keptChoices;
    if (!m_form.JudgeOutOfView(m_parametrics, [this](const std::vector<int>& edits) { return JudgeInView(edits); }))
        return false;
    m_keptChoices = kept;
    return true;
}

void CStandAloneCorvexFVLogic::OnDefineExchanger() {
    if (!CheckInputs() || !CheckCondenserTemperatures() || !JudgeTypedOutOfView())
        return;
    StoreExchangerSettings();
    const StoredChangeMark mark(&Study(), [this] { Changed(); });
    components::CHeatExchanger& exchanger = *Study().GetExchanger();
    m_host.DefineExchanger(exchanger, exchanger.FindIntegerVariable("Type")->value + kCondenserHint, m_parametrics);
}

}  // namespace studies
