#include "dialogs/exchangers/secondary_fluid_logic.h"

#include <string>

#include "dialogs/exchangers/secondary_fluid_form.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/component.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace exchangers {
using namespace exchangers::secondary_fluid_form;

namespace {

const framework::CLimitedRealVariable& Quantity(const framework::CComponent& fluid, const char* key) {
    return dynamic_cast<const framework::CLimitedRealVariable&>(*fluid.FindRealVariable(key));
}

// The middle of the quantity's range in display units.
double Middle(const framework::CLimitedRealVariable& quantity, const framework::CUnitSystems& units) {
    return (units.ToDisplay(quantity.hardMin, quantity.unitKind) + units.ToDisplay(quantity.hardMax, quantity.unitKind)) *
           0.5;
}

}  // namespace

SecondaryFluidLogic::SecondaryFluidLogic(forms::FormWindow& form) : m_form(form) {}

void SecondaryFluidLogic::OnInitDialog(const framework::CComponent& fluid, double* concentration,
                                       double* freezingTemperature, int* choice) {
    m_fluid = &fluid;
    m_concentration = concentration;
    m_freezingTemperature = freezingTemperature;
    m_choice = choice;
    // Bound for their input rules and units only: nothing is ever stored
    // into the brine's record.
    forms::BindValues(m_form, kSecondaryFluidForm, const_cast<framework::CComponent&>(fluid));
    ShowValues();
    EnableEdits();
}

void SecondaryFluidLogic::ShowValues() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const framework::CLimitedRealVariable& freezing = Quantity(*m_fluid, "FreezingTemp");
    const framework::CLimitedRealVariable& concentration = Quantity(*m_fluid, "FixConcentration");
    if (*m_choice < 0) {
        m_form.SetChecked(kFixFreezingOption, true);
        m_form.SetChecked(kFixConcentrationOption, false);
        *m_freezingTemperature = Middle(freezing, units);
        *m_concentration = Middle(concentration, units);
    } else if (*m_choice == 0 || *m_choice == 1) {
        m_form.SetChecked(kFixFreezingOption, *m_choice == 0);
        m_form.SetChecked(kFixConcentrationOption, *m_choice == 1);
    }
    m_form.SetText(kFreezingEdit, freezing.FormatValue(*m_freezingTemperature, units));
    m_form.SetText(kConcentrationEdit, concentration.FormatValue(*m_concentration, units));
}

void SecondaryFluidLogic::EnableEdits() {
    const bool freezing = m_form.IsChecked(kFixFreezingOption);
    m_form.SetEnabled(kFreezingEdit, freezing);
    m_form.SetEnabled(kConcentrationEdit, !freezing);
}

void SecondaryFluidLogic::OnFixFreezingTemperature() {
    m_form.SetChecked(kFixFreezingOption, true);
    m_form.SetChecked(kFixConcentrationOption, false);
    EnableEdits();
}

void SecondaryFluidLogic::OnFixConcentration() {
    m_form.SetChecked(kFixConcentrationOption, true);
    m_form.SetChecked(kFixFreezingOption, false);
    EnableEdits();
}

bool SecondaryFluidLogic::OnOkButton() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const bool freezing = m_form.IsChecked(kFixFreezingOption);
    const int edit = freezing ? kFreezingEdit : kConcentrationEdit;
    const framework::CLimitedRealVariable& quantity =
        Quantity(*m_fluid, freezing ? "FreezingTemp" : "FixConcentration");
    const double typed = platform::parseDouble(m_form.Text(edit));
    std::string message;
    // Soft limits equal the hard ones for every brine; any other result is
    // refused too.
    if (quantity.CheckValue(units.FromDisplay(typed, quantity.unitKind), units, message) != framework::kInRange) {
        framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, message);
        m_form.Focus(edit);
        return false;
    }
    *m_choice = freezing ? 0 : 1;
    *(freezing ? m_freezingTemperature : m_concentration) = typed;
    return true;
}

}  // namespace exchangers
