#include "fluids/refrigerant_info_logic.h"

#include "app/ui/form.h"
#include "app/ui/form_window.h"
#include "fluids/refrigerant.h"
#include "fluids/refrigerant_info_form.h"

namespace fluids {
using namespace fluids::refrigerant_info_form;

RefrigerantInfoLogic::RefrigerantInfoLogic(ui::FormWindow& form, const framework::CUnitSystems& units)
    : m_form(form), m_units(units) {}

void RefrigerantInfoLogic::Show(const CRefrigerant& refrigerant) {
    ui::ShowVariables(m_form, kRefrigerantInfoForm, refrigerant, m_units);
    for (int id : {kAcentricFactorCaption, kAcentricFactorValue, kAcentricFactorUnit})
        m_form.SetShown(id, false);
}

}  // namespace fluids
