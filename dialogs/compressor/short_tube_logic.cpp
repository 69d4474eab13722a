#include "dialogs/compressor/short_tube_logic.h"

#include "components/short_tube.h"
#include "dialogs/compressor/method_list.h"
#include "dialogs/compressor/short_tube_form.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/named_variable.h"

namespace compressor {
using namespace compressor::short_tube_form;

ShortTubeLogic::ShortTubeLogic(forms::FormWindow& form) : m_form(form) {}

void ShortTubeLogic::OnInitDialog(components::CShortTube& shortTube, bool parametric) {
    m_shortTube = &shortTube;
    m_parametric = parametric;
    m_form.KeepForCancel(shortTube);
    // The stored key is not consulted: the tube has one method.
    ShowMethods(m_form, kShortMethodList, shortTube.calcMethods, shortTube.calcMethods.empty() ? -1 : 0);
    forms::BindValues(m_form, kShortTubeForm, shortTube);
    if (parametric)
        forms::LockVariedInputs(m_form, kShortTubeForm, shortTube);
}

bool ShortTubeLogic::CheckInputs() { return m_form.CheckLimits(forms::BoundValues(kShortTubeForm), m_parametric); }

void ShortTubeLogic::StoreValues() {
    forms::StoreForm(m_form, kShortTubeForm, *m_shortTube);
    StoreMethod(m_form, kShortMethodList, m_shortTube->calcMethods,
                *m_shortTube->FindStringVariable("ShortTubeCalcMethodID"));
}

bool ShortTubeLogic::OnOk() {
    if (!CheckInputs())
        return false;
    StoreValues();
    return true;
}

}  // namespace compressor
