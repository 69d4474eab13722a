#include "dialogs/compressor/capillary_logic.h"

#include "components/capillary_tube.h"
#include "dialogs/compressor/capillary_form.h"
#include "dialogs/compressor/method_list.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/list_items.h"
#include "framework/named_variable.h"

namespace compressor {
using namespace compressor::capillary_form;

CapillaryLogic::CapillaryLogic(forms::FormWindow& form) : m_form(form) {}

void CapillaryLogic::OnInitDialog(components::CCapillaryTube& capillary, bool parametric) {
    m_capillary = &capillary;
    m_parametric = parametric;
    ShowMethods(m_form, kCapMethodList, capillary.calcMethods,
                forms::FindKey(capillary.calcMethods, capillary.FindStringVariable("CapTubeCalcMethodID")->value));

    // Only the three codes have an option: any other leaves all three clear
    // and the roughness edit enabled, as created.
    switch (capillary.FindIntegerVariable("CapTubeRugosityDef")->value) {
        case kOwnRoughness:
            ShowRoughness(kOwnRoughnessOption);
            break;
        case kCopperRoughnessCode:
            ShowRoughness(kCopperOption);
            break;
        case kAluminiumRoughnessCode:
            ShowRoughness(kAluminiumOption);
            break;
        default:
            break;
    }
    ShowHeatExchange(capillary.FindIntegerVariable("Type")->value == 0 ? kAdiabaticOption : kDiabaticOption);
    // The diabatic form is offered by no opening of the dialog; a diabatic
    // tube is shown as such and can only be made adiabatic.
    m_form.SetEnabled(kDiabaticOption, false);

    forms::BindValues(m_form, kCapillaryForm, capillary);
    if (parametric)
        for (const int id : {kCapDiameterEdit, kCapLengthEdit, kNumberTubesEdit})
            m_form.DisableIfVaried(id);
}

void CapillaryLogic::ShowRoughness(int option) {
    forms::ChooseOption(m_form, kCapillaryForm, option);
    m_form.SetEnabled(kRoughnessUnit, option == kOwnRoughnessOption);
}

void CapillaryLogic::ShowHeatExchange(int option) {
    forms::ChooseOption(m_form, kCapillaryForm, option);
    m_form.SetEnabled(kInitialLengthUnit, option == kDiabaticOption);
    m_form.SetEnabled(kHeatExLengthUnit, option == kDiabaticOption);
}

void CapillaryLogic::OnCopper() { ShowRoughness(kCopperOption); }

void CapillaryLogic::OnAluminium() { ShowRoughness(kAluminiumOption); }

void CapillaryLogic::OnOwnRoughness() { ShowRoughness(kOwnRoughnessOption); }

void CapillaryLogic::OnAdiabatic() { ShowHeatExchange(kAdiabaticOption); }

void CapillaryLogic::OnDiabatic() { ShowHeatExchange(kDiabaticOption); }

bool CapillaryLogic::CheckInputs() {
    std::vector<int> checked = {kCapDiameterEdit, kCapLengthEdit, kNumberTubesEdit};
    if (m_form.IsEnabled(kRoughnessEdit))
        checked.push_back(kRoughnessEdit);
    // An adiabatic tube's lengths are checked too: a loaded file with
    // lengths out of range is refused even while they cannot be edited.
    checked.push_back(kInitialLengthEdit);
    checked.push_back(kHeatExLengthEdit);
    return m_form.CheckLimits(checked, m_parametric);
}

void CapillaryLogic::StoreValues() {
    components::CCapillaryTube& capillary = *m_capillary;
    for (const int id : {kCapDiameterEdit, kCapLengthEdit, kNumberTubesEdit})
        m_form.Store(id);

    framework::CIntegerVariable& roughnessCode = *capillary.FindIntegerVariable("CapTubeRugosityDef");
    if (m_form.IsEnabled(kRoughnessEdit)) {
        m_form.Store(kRoughnessEdit);
        roughnessCode.SetValue(kOwnRoughness);
    } else if (m_form.IsChecked(kCopperOption)) {
        capillary.FindRealVariable("CapTubeRugosity")->SetValue(kCopperRoughness);
        roughnessCode.SetValue(kCopperRoughnessCode);
    } else if (m_form.IsChecked(kAluminiumOption)) {
        capillary.FindRealVariable("CapTubeRugosity")->SetValue(kAluminiumRoughness);
        roughnessCode.SetValue(kAluminiumRoughnessCode);
    }

    capillary.FindIntegerVariable("Type")->SetValue(m_form.IsChecked(kAdiabaticOption) ? 0 : 1);
    m_form.Store(kInitialLengthEdit);
    m_form.Store(kHeatExLengthEdit);
    StoreMethod(m_form, kCapMethodList, capillary.calcMethods,
                *capillary.FindStringVariable("CapTubeCalcMethodID"));
}

bool CapillaryLogic::OnOk() {
    if (!CheckInputs())
        return false;
    StoreValues();
    return true;
}

}  // namespace compressor
