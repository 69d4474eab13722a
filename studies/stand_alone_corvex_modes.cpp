// The stand-alone exchanger window's working modes: each mode's captions,
// and the choices of its own options, shown when the mode is chosen and kept
// for it while the other mode is shown (the radios are shared).
#include <initializer_list>
#include <map>
#include <string>

#include "forms/form_window.h"
#include "framework/named_variable.h"
#include "studies/stand_alone_corvex.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/stand_alone_corvex_logic.h"

namespace studies {
using namespace studies::stand_alone_corvex_form;

namespace {

// The radios' captions of the working mode.
struct ModeCaptions {
    int id;
    const char* condenser;
    const char* evaporator;
};
constexpr ModeCaptions kModeCaptions[] = {{kFirstOption, "Inlet Temperature:", "Outlet Sat. Temperature:"},
                                          {kSecondOption, "Inlet Superheat:", "Outlet Sat. Presssure:"},
                                          {kLastFirstOption, "Outlet Temperature:", "Outlet Cond. Sat. Temp:"},
                                          {kLastSecondOption, "Mass Flow Rate:", "Outlet Cond. Sat. Press:"}};

}  // namespace

void CStandAloneCorvexFVLogic::LayOutWorkingMode() {
    const bool condenser = Condenser();
    for (const ModeCaptions& captions : kModeCaptions)
        m_form.SetText(captions.id, condenser ? captions.condenser : captions.evaporator);
}

void CStandAloneCorvexFVLogic::ShowConditionChoices() {
    const CStandAloneCorvex& study = Study();
    // A choice kept when the mode was left is shown again, and the radios
    // hold it from then on.
    const auto choice = [&](const char* key) {
        const auto kept = m_keptChoices.find(key);
        if (kept == m_keptChoices.end())
            return study.FindIntegerVariable(key)->value;
        const int value = kept->second;
        m_keptChoices.erase(kept);
        return value;
    };
    const auto check = [this](int chosen, std::initializer_list<int> others) {
        m_form.SetChecked(chosen, true);
        for (int other : others)
            m_form.SetChecked(other, false);
    };
    if (Condenser()) {
        if (choice("CondInlet") == 0)
            check(kFirstOption, {kSecondOption});
        else
            check(kSecondOption, {kFirstOption});
        if (choice("CondInletSat") == 0)
            check(kInletSatTemperatureOption, {kInletSatPressureOption});
        else
            check(kInletSatPressureOption, {kInletSatTemperatureOption});
        // Any other outlet leaves the radios as they are.
        switch (choice("CondOutlet")) {
            case 0:
                check(kSubcoolingOption, {kLastFirstOption, kLastSecondOption});
                break;
            case 1:
                check(kLastFirstOption, {kSubcoolingOption, kLastSecondOption});
                break;
            case 2:
                check(kLastSecondOption, {kSubcoolingOption, kLastFirstOption});
                break;
            default:
                break;
        }
        // The evaporator's box, hidden, leaves the outlet radios to the
        // condenser's choice.
        m_form.SetChecked(kSolveSubcoolingBox, true);
        return;
    }
    if (choice("EvapOutletSat") == 0)
        check(kFirstOption, {kSecondOption});
    else
        check(kSecondOption, {kFirstOption});
    // The condenser's own radios, hidden, choose nothing: the saturation
    // edits are the evaporator's superheat and flow, always in use.
    for (int id : {kInletSatTemperatureOption, kInletSatPressureOption, kSubcoolingOption})
        m_form.SetChecked(id, false);
    m_form.SetChecked(kSolveSubcoolingBox, choice("EvapCheckCondSubcooling") != 0);
    if (choice("EvapOutletCondSat") == 0)
        check(kLastFirstOption, {kLastSecondOption});
    else
        check(kLastSecondOption, {kLastFirstOption});
}

void CStandAloneCorvexFVLogic::OnModeChosen() {
    const bool condenser = Condenser();
    if (condenser == m_condenserShown)
        return;
    KeepModeChoices(m_condenserShown);
    m_condenserShown = condenser;
    LayOutWorkingMode();
    ShowConditionChoices();
    m_form.ApplyOptions();
}

void CStandAloneCorvexFVLogic::KeepModeChoices(bool condenser) {
    const auto keep = [&](const char* key, std::initializer_list<int> options) {
        int index = 0;
        for (int option : options) {
            if (Checked(option)) {
                m_keptChoices[key] = index;
                return;
            }
            ++index;
        }
    };
    if (condenser) {
        keep("CondInlet", {kFirstOption, kSecondOption});
        keep("CondInletSat", {kInletSatTemperatureOption, kInletSatPressureOption});
        keep("CondOutlet", {kSubcoolingOption, kLastFirstOption, kLastSecondOption});
        return;
    }
    keep("EvapOutletSat", {kFirstOption, kSecondOption});
    m_keptChoices["EvapCheckCondSubcooling"] = Checked(kSolveSubcoolingBox) ? 1 : 0;
    keep("EvapOutletCondSat", {kLastFirstOption, kLastSecondOption});
}

void CStandAloneCorvexFVLogic::StoreKeptChoices() {
    for (const auto& [key, value] : m_keptChoices)
        SetChoice(key.c_str(), value);
}

}  // namespace studies
