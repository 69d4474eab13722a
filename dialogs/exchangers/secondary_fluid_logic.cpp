#include "dialogs/exchangers/secondary_fluid_logic.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/exchangers/secondary_fluid_form.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/typed_numbers.h"
#include "forms/variable_text.h"
#include "framework/component.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"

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
    m_form.KeepForCancel(*concentration);
    m_form.KeepForCancel(*freezingTemperature);
    m_form.KeepForCancel(*choice);
    // Bound for their input rules and units only: nothing is ever stored
    // into the brine's record.
    forms::BindValues(m_form, kSecondaryFluidForm, const_cast<framework::CComponent&>(fluid));
    ShowValues();
    m_form.OpenOptions([](int, const char*, forms::Binding) -> framework::CVariable* { return nullptr; });
    // Neither fixed: the rows rule only the concentration, which Ok fixes.
    if (!m_form.IsChecked(kFixFreezingOption) && !m_form.IsChecked(kFixConcentrationOption))
        m_form.SetEnabled(kFreezingEdit, false);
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
    // Each value standing for itself: one left as shown is kept exactly.
    m_form.ShowNumber(kFreezingEdit, {freezing.FormatValue(*m_freezingTemperature, units),
                                      units.FromDisplay(*m_freezingTemperature, freezing.unitKind)});
    m_form.ShowNumber(kConcentrationEdit, {concentration.FormatValue(*m_concentration, units),
                                           units.FromDisplay(*m_concentration, concentration.unitKind)});
}

bool SecondaryFluidLogic::JudgeQuantity(int edit) {
    const framework::CLimitedRealVariable& quantity =
        Quantity(*m_fluid, edit == kFreezingEdit ? "FreezingTemp" : "FixConcentration");
    // The number the edit stands for, as every number field reads it: a
    // text that is no number is refused quoting it, before any limit.
    const forms::FieldNumber number = m_form.ReadNumber(edit);
    std::string message = number.Refusal();
    // Soft limits equal the hard ones for every brine; any other result is
    // refused too.
    if (number.Taken() &&
        quantity.CheckValue(*number.Si(), framework::CurrentUnitSystems(), message) == framework::kInRange)
        return true;
    if (message.empty())
        message = forms::NotTakenMessage(m_form.Text(edit));
    framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, message);
    m_form.FocusAndSelect(edit);
    return false;
}

bool SecondaryFluidLogic::OnOkButton() {
    const bool freezing = m_form.IsChecked(kFixFreezingOption);
    const int edit = freezing ? kFreezingEdit : kConcentrationEdit;
    // The quantity fixed; what was typed for the other follows from it, so
    // the judge of what is out of view finds nothing of it.
    const auto judge = [this](const std::vector<int>& edits) {
        return std::all_of(edits.begin(), edits.end(), [this](int id) { return JudgeQuantity(id); });
    };
    if (!JudgeQuantity(edit) || !m_form.JudgeOutOfView(false, judge, {kFreezingEdit, kConcentrationEdit}))
        return false;
    *m_choice = freezing ? 0 : 1;
    // A value left as shown stays as it was, to the last digit; a typed one
    // is written as typed, in the display units the caller keeps.
    const forms::FieldNumber number = m_form.ReadNumber(edit);
    double& value = freezing ? *m_freezingTemperature : *m_concentration;
    if (!number.AsShown())
        value = *number.Display();
    return true;
}

}  // namespace exchangers
