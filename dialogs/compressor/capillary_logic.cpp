#include "dialogs/compressor/capillary_logic.h"

#include <vector>

#include "components/capillary_tube.h"
#include "dialogs/compressor/capillary_form.h"
#include "dialogs/compressor/method_list.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/list_items.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"

namespace compressor {
using namespace compressor::capillary_form;

namespace {

// The edits in the order of the stores.
const std::vector<int> kCapillaryEdits = {kCapDiameterEdit,   kCapLengthEdit,     kNumberTubesEdit,
                                          kRoughnessEdit,     kInitialLengthEdit, kHeatExLengthEdit};

}  // namespace

CapillaryLogic::CapillaryLogic(forms::FormWindow& form) : m_form(form) {
    m_form.OnChosen(kCopperOption, [this] { ShowMaterialRoughness(kCopperRoughness); });
    m_form.OnChosen(kAluminiumOption, [this] { ShowMaterialRoughness(kAluminiumRoughness); });
}

void CapillaryLogic::OnInitDialog(components::CCapillaryTube& capillary, bool parametric) {
    m_capillary = &capillary;
    m_parametric = parametric;
    m_form.KeepForCancel(capillary);
    ShowMethods(m_form, kCapMethodList, capillary.calcMethods,
                forms::FindKey(capillary.calcMethods, capillary.FindStringVariable("CapTubeCalcMethodID")->value));

    // Only the three codes have an option: any other leaves all three clear
    // and the roughness edit as created, enabled.
    const int roughness = capillary.FindIntegerVariable("CapTubeRugosityDef")->value;
    m_form.SetChecked(kOwnRoughnessOption, roughness == kOwnRoughness);
    m_form.SetChecked(kCopperOption, roughness == kCopperRoughnessCode);
    m_form.SetChecked(kAluminiumOption, roughness == kAluminiumRoughnessCode);
    const bool adiabatic = capillary.FindIntegerVariable("Type")->value == 0;
    m_form.SetChecked(kAdiabaticOption, adiabatic);
    m_form.SetChecked(kDiabaticOption, !adiabatic);
    // The diabatic form is offered by no opening of the dialog; a diabatic
    // tube is shown as such and can only be made adiabatic.
    m_form.SetLocked(kDiabaticOption, true);

    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    for (const int edit : kCapillaryEdits) {
        const forms::FormControl& row = *forms::FindControl(kCapillaryForm, edit);
        if (edit != kRoughnessEdit)
            forms::BindValue(m_form, kCapillaryForm, edit, capillary);
        if (row.unitLabel != 0)
            m_form.SetText(row.unitLabel, forms::RowVariable(capillary, row)->GetUnitName(units));
    }
    m_form.OpenOptions([&capillary](int, const char* key, forms::Binding) -> framework::CVariable* {
        return capillary.FindRealVariable(key);
    });
    if (roughness == kCopperRoughnessCode || roughness == kAluminiumRoughnessCode)
        ShowMaterialRoughness(roughness == kCopperRoughnessCode ? kCopperRoughness : kAluminiumRoughness);
    if (parametric)
        for (const int id : {kCapDiameterEdit, kCapLengthEdit, kNumberTubesEdit})
            m_form.DisableIfVaried(id);
}

void CapillaryLogic::ShowMaterialRoughness(double roughness_m) {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const framework::CRealVariable& roughness = *m_capillary->FindRealVariable("CapTubeRugosity");
    m_form.ShowNumber(kRoughnessEdit,
                      {roughness.FormatValue(units.ToDisplay(roughness_m, roughness.unitKind), units), roughness_m});
}

bool CapillaryLogic::CheckInputs() {
    std::vector<int> checked = {kCapDiameterEdit, kCapLengthEdit, kNumberTubesEdit};
    if (m_form.IsEnabled(kRoughnessEdit))
        checked.push_back(kRoughnessEdit);
    // An adiabatic tube's lengths are checked too: a loaded file with
    // lengths out of range is refused even while they cannot be edited, and
    // the diabatic option that would show them is never offered.
    checked.push_back(kInitialLengthEdit);
    checked.push_back(kHeatExLengthEdit);
    return m_form.CheckLimits(checked, m_parametric) &&
           m_form.JudgeOutOfView(m_parametric, {}, {kCapDiameterEdit, kCapLengthEdit, kNumberTubesEdit, kRoughnessEdit});
}

void CapillaryLogic::StoreValues() {
    components::CCapillaryTube& capillary = *m_capillary;
    // A material's roughness is the dialog's to store: the option derives it.
    m_form.StoreValues(kCapillaryEdits);
    framework::CIntegerVariable& roughnessCode = *capillary.FindIntegerVariable("CapTubeRugosityDef");
    if (m_form.IsChecked(kCopperOption)) {
        capillary.FindRealVariable("CapTubeRugosity")->SetValue(kCopperRoughness);
        roughnessCode.SetValue(kCopperRoughnessCode);
    } else if (m_form.IsChecked(kAluminiumOption)) {
        capillary.FindRealVariable("CapTubeRugosity")->SetValue(kAluminiumRoughness);
        roughnessCode.SetValue(kAluminiumRoughnessCode);
    } else {
        roughnessCode.SetValue(kOwnRoughness);
    }
    capillary.FindIntegerVariable("Type")->SetValue(m_form.IsChecked(kAdiabaticOption) ? 0 : 1);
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
