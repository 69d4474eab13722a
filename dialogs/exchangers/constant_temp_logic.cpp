#include "dialogs/exchangers/constant_temp_logic.h"

#include <optional>

#include "dialogs/exchangers/constant_temp_form.h"
#include "dialogs/exchangers/save_heat_exchanger.h"
#include "dialogs/exchangers/working_mode.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/variable_text.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"

namespace exchangers {
using namespace exchangers::constant_temp_form;

namespace {

constexpr int kConstantTempCondenserAboveOutlet = 5304;
constexpr int kConstantTempCondenserAboveInlet = 5305;
constexpr int kConstantTempEvaporatorBelowOutlet = 5306;
constexpr int kConstantTempEvaporatorBelowInlet = 5307;
// The hint that leaves the role open: no outlet temperature to compare with.
constexpr int kConstantTempRoleOpen = 2;
constexpr RoleControls kConstantTempRoles = {kCondenserOption, kEvaporatorOption, kCondenserPicture,
                                             kEvaporatorPicture};

// The variable's value in display units.
double Shown(const framework::CComponent& exchanger, const char* key) {
    const framework::CRealVariable* variable = exchanger.FindRealVariable(key);
    return framework::CurrentUnitSystems().ToDisplay(variable->value, variable->unitKind);
}

}  // namespace

ConstantTempLogic::ConstantTempLogic(forms::FormWindow& form, const ExchangerTypeEntry& entry)
    : m_form(form), m_entry(entry) {
    m_form.OnChosen(kCondenserOption, [this] { OnRole(kCondenserOption); });
    m_form.OnChosen(kEvaporatorOption, [this] { OnRole(kEvaporatorOption); });
}

framework::CRealVariable& ConstantTempLogic::Temperature() const {
    return *m_entry.Exchanger().FindRealVariable("CTTemperature");
}

void ConstantTempLogic::OnInitDialog() {
    // Before the role's default is written into it.
    m_form.KeepForCancel(m_entry.Exchanger());
    ApplyWorkingModeHint();
    BindEdits();
    ShowLabels();
    m_form.OpenOptions([](int, const char*, forms::Binding) -> framework::CVariable* { return nullptr; });
    if (m_entry.Parametric()) {
        m_form.DisableIfVaried(kTemperatureEdit);
        m_form.DisableIfVaried(kPressureDropEdit);
    }
}

void ConstantTempLogic::ShowRole(int option) {
    exchangers::ShowRole(m_form, kConstantTempRoles, option == kCondenserOption);
}

void ConstantTempLogic::ApplyWorkingModeHint() {
    exchangers::ApplyWorkingModeHint(m_form, kConstantTempRoles, m_entry);
}

void ConstantTempLogic::ShowWorkingModeFromType() {
    const int type = m_entry.Exchanger().FindIntegerVariable("Type")->value;
    if (type == 0)
        ShowRole(kCondenserOption);
    else if (type == 1)
        ShowRole(kEvaporatorOption);
}

void ConstantTempLogic::BindEdits() {
    ApplyModeDefault();
    forms::BindValues(m_form, kConstantTempForm, m_entry.Exchanger());
}

void ConstantTempLogic::ApplyModeDefault() {
    framework::CRealVariable& temperature = Temperature();
    const bool wasDefault = temperature.value == temperature.defaultValue;
    temperature.defaultValue =
        m_form.IsChecked(kCondenserOption) ? kCondenserDefaultTemperature : kEvaporatorDefaultTemperature;
    if (wasDefault)
        temperature.SetValue(temperature.defaultValue);
}

void ConstantTempLogic::ShowLabels() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    m_form.SetText(kTemperatureLabel, m_form.IsChecked(kCondenserOption) ? kCondensationLabel : kEvaporationLabel);
    m_form.SetText(kTemperatureUnit, Temperature().GetUnitName(units));
    m_form.SetText(kPressureDropUnit, m_entry.Exchanger().FindRealVariable("CTPressureDrop")->GetUnitName(units));
}

void ConstantTempLogic::OnRole(int option) {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    ShowRole(option);
    const std::string oldDefault = forms::VariableText(Temperature(), forms::Binding::Real, units, true);
    const std::string shown = m_form.Text(kTemperatureEdit);
    ApplyModeDefault();
    // Only a default the user left alone follows the role; a typed
    // temperature stays as typed.
    if (shown == oldDefault)
        m_form.ShowNumber(kTemperatureEdit, Temperature(), true);
    ShowLabels();
}

bool ConstantTempLogic::CheckInputs() {
    const components::CHeatExchanger& exchanger = m_entry.Exchanger();
    const double inlet = Shown(exchanger, "SecFluidInletTemperature");
    const double outlet = Shown(exchanger, "SecFluidOutletTemperature");
    // The temperature as the store will take it; a text the edit refuses
    // goes straight to the limit check, which refuses it quoting it.
    const std::optional<double> typed = m_form.ReadNumber(kTemperatureEdit).Display();
    if (!typed)
        return m_form.CheckLimits({kTemperatureEdit, kPressureDropEdit}, m_entry.Parametric());
    const double temperature = *typed;
    const bool outletApplies = m_entry.Hint() != kConstantTempRoleOpen;
    if (m_form.IsChecked(kCondenserOption)) {
        if (temperature <= inlet) {
            framework::ShowErrorMessage(kConstantTempCondenserAboveInlet);
            return false;
        }
        if (outletApplies && temperature <= outlet) {
            framework::ShowErrorMessage(kConstantTempCondenserAboveOutlet);
            return false;
        }
    } else {
        if (temperature >= inlet) {
            framework::ShowErrorMessage(kConstantTempEvaporatorBelowInlet);
            return false;
        }
        if (outletApplies && temperature >= outlet) {
            framework::ShowErrorMessage(kConstantTempEvaporatorBelowOutlet);
            return false;
        }
    }
    return m_form.CheckLimits({kTemperatureEdit, kPressureDropEdit}, m_entry.Parametric());
}

void ConstantTempLogic::StoreValues() { forms::StoreForm(m_form, kConstantTempForm, m_entry.Exchanger()); }

bool ConstantTempLogic::OnOk() {
    if (!CheckInputs())
        return false;
    StoreValues();
    return true;
}

void ConstantTempLogic::OnSaveHeatExchanger(appcore::DocumentFiles& files) {
    SaveHeatExchanger(
        m_entry.Exchanger(), [this] { return OnOk(); }, files);
}

}  // namespace exchangers
