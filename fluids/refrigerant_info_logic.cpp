/*
 * Fills the form from the refrigerant in one table-driven call, then hides the acentric factor's
 * row.
 */
#include "fluids/refrigerant_info_logic.h"

#include "fluids/refrigerant.h"
#include "fluids/refrigerant_info_form.h"
#include "forms/form.h"
#include "forms/form_window.h"

namespace fluids {
using namespace fluids::refrigerant_info_form;

RefrigerantInfoLogic::RefrigerantInfoLogic(forms::FormWindow& form, const framework::CUnitSystems& units)
    : m_form(form), m_units(units) {}

void RefrigerantInfoLogic::Show(const CRefrigerant& refrigerant) {
    forms::ShowVariables(m_form, kRefrigerantInfoForm, refrigerant, m_units);
    // Caption, value and unit are separate controls, so each is hidden by its own id; omitting one
    // would leave it visible alone.
    for (int id : {kAcentricFactorCaption, kAcentricFactorValue, kAcentricFactorUnit})
        m_form.SetShown(id, false);
}

}  // namespace fluids
