#include "dialogs/compressor/comp_def_cons_eff_logic.h"

#include <vector>

#include "components/compressor.h"
#include "components/rating_conditions.h"
#include "dialogs/compressor/catalogue_area.h"
#include "dialogs/compressor/comp_def_cons_eff_form.h"
#include "dialogs/compressor/save_compressor.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"

namespace compressor {
using namespace compressor::comp_def_cons_eff_form;

namespace {

// The edits in the order of the stores; Ok judges those a mode disabled.
const std::vector<int> kConsEdits = {kConsCompEffEdit,      kConsVolEffEdit,     kConsEvaporationEdit,
                                     kConsCondensationEdit, kConsSubcoolingEdit, kConsSuperheatEdit,
                                     kConsCapacityEdit,     kConsPowerEdit};

}  // namespace

CompDefConsEffLogic::CompDefConsEffLogic(forms::FormWindow& form, const fluids::CRefrigerantDatabase& refrigerants)
    : m_form(form), m_refrigerants(refrigerants) {}

void CompDefConsEffLogic::OnInitDialog(components::CCompressor& compressor, bool parametric) {
    m_compressor = &compressor;
    m_parametric = parametric;
    forms::ShowVariables(m_form, kConsEffForm, compressor, framework::CurrentUnitSystems());
    ShowCatalogueLists(m_form, kConsCatalogue, m_refrigerants, *compressor.ratingConditions,
                       compressor.FindStringVariable("CERefrigerant")->value,
                       compressor.FindStringVariable("CECondition")->value);
    forms::BindValues(m_form, kConsEffForm, compressor);
    ShowMode(forms::StoredOptions(kConsEffForm, compressor).front());

    if (!parametric)
        return;
    bool varied = false;
    for (const int edit : {kConsCompEffEdit, kConsVolEffEdit}) {
        m_form.DisableIfVaried(edit);
        varied = varied || m_form.BoundVariable(edit)->varied;
    }
    if (varied) {
        m_form.SetEnabled(kConstantOption, false);
        m_form.SetEnabled(kConsCatalogueOption, false);
    }
}

void CompDefConsEffLogic::ShowMode(int option) {
    forms::ChooseOption(m_form, kConsEffForm, option);
    if (option == kConsCatalogueOption)
        ShowSelectedCondition(m_form, kConsCatalogue, *m_compressor->ratingConditions);
}

void CompDefConsEffLogic::OnConstant() { ShowMode(kConstantOption); }

void CompDefConsEffLogic::OnCatalogue() { ShowMode(kConsCatalogueOption); }

void CompDefConsEffLogic::OnSelChangeCondition() {
    ShowSelectedCondition(m_form, kConsCatalogue, *m_compressor->ratingConditions);
}

bool CompDefConsEffLogic::CheckInputs() {
    std::vector<forms::LimitWarning> warnings;
    const bool passed = m_form.IsChecked(kConsCatalogueOption)
                            ? CheckCatalogue(m_form, kConsCatalogue, m_parametric, warnings)
                            : m_form.CheckHardLimits({kConsCompEffEdit, kConsVolEffEdit}, m_parametric, warnings);
    return passed && m_form.ConfirmWarnings(warnings) &&
           m_form.CheckTypedOutOfView(kConsEdits, m_parametric, [this](const forms::TypedValue& value) {
               if (const int option = forms::EnablingOption(kConsEffForm, value.edit))
                   ShowMode(option);
               return value.edit;
           });
}

void CompDefConsEffLogic::StoreValues() {
    components::CCompressor& compressor = *m_compressor;
    // Every edit, whatever the mode: one typed out of view was judged.
    for (const int edit : kConsEdits)
        m_form.Store(edit);
    StoreCatalogueLists(m_form, kConsCatalogue, *compressor.FindStringVariable("CERefrigerant"),
                        *compressor.FindStringVariable("CECondition"));
    framework::CIntegerVariable& mode = *compressor.FindIntegerVariable("CEConstantCompressor");
    mode.SetValue(framework::CurrentUnitSystems().IntFromDisplay(m_form.IsChecked(kConsCatalogueOption) ? 1 : 0,
                                                                 mode.unitKind));
}

bool CompDefConsEffLogic::OnOk() {
    if (!CheckInputs())
        return false;
    StoreValues();
    return true;
}

void CompDefConsEffLogic::OnSaveCompressor(appcore::DocumentFiles& files) {
    SaveCompressor(*m_compressor, [this] { return OnOk(); }, files);
}

}  // namespace compressor
