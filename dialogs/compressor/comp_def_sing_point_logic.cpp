#include "dialogs/compressor/comp_def_sing_point_logic.h"

#include <string>
#include <vector>

#include "components/compressor.h"
#include "components/rating_conditions.h"
#include "dialogs/compressor/catalogue_area.h"
#include "dialogs/compressor/comp_def_sing_point_form.h"
#include "dialogs/compressor/compressor_types.h"
#include "dialogs/compressor/save_compressor.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/list_items.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"

namespace compressor {
using namespace compressor::comp_def_sing_point_form;

namespace {

// The edits in the order of the stores; Ok judges those a mode disabled.
const std::vector<int> kSpEdits = {kSpCompEffEdit,     kSpVolEffEdit,       kSpPressureRatioEdit,
                                   kSpEvaporationEdit, kSpCondensationEdit, kSpSubcoolingEdit,
                                   kSpSuperheatEdit,   kSpCapacityEdit,     kSpPowerEdit};

}  // namespace

CompDefSingPointLogic::CompDefSingPointLogic(forms::FormWindow& form,
                                             const fluids::CRefrigerantDatabase& refrigerants)
    : m_form(form), m_refrigerants(refrigerants) {}

void CompDefSingPointLogic::OnInitDialog(components::CCompressor& compressor, bool parametric) {
    m_compressor = &compressor;
    m_parametric = parametric;
    forms::ShowVariables(m_form, kSingPointForm, compressor, framework::CurrentUnitSystems());
    m_form.FillList(kSpTypeList, forms::Labels(compressor.compressorTypes),
                    FindTypeKey(compressor.compressorTypes, compressor.FindStringVariable("SPType")->value));
    ShowCatalogueLists(m_form, kSpCatalogue, m_refrigerants, *compressor.ratingConditions,
                       compressor.FindStringVariable("SPRefrigerant")->value,
                       compressor.FindStringVariable("SPCondition")->value);
    forms::BindValues(m_form, kSingPointForm, compressor);
    ShowForm(forms::StoredOptions(kSingPointForm, compressor).front());
}

void CompDefSingPointLogic::ShowForm(int option) {
    forms::ChooseOption(m_form, kSingPointForm, option);
    if (option == kSpCatalogueOption)
        ShowSelectedCondition(m_form, kSpCatalogue, *m_compressor->ratingConditions);
}

void CompDefSingPointLogic::OnPressureRatio() { ShowForm(kPressureRatioOption); }

void CompDefSingPointLogic::OnCatalogue() { ShowForm(kSpCatalogueOption); }

void CompDefSingPointLogic::OnSelChangeCondition() {
    ShowSelectedCondition(m_form, kSpCatalogue, *m_compressor->ratingConditions);
}

bool CompDefSingPointLogic::CheckInputs() {
    std::vector<forms::LimitWarning> warnings;
    const bool passed =
        m_form.IsChecked(kSpCatalogueOption)
            ? CheckCatalogue(m_form, kSpCatalogue, m_parametric, warnings)
            : m_form.CheckHardLimits({kSpCompEffEdit, kSpVolEffEdit, kSpPressureRatioEdit}, m_parametric, warnings);
    return passed && m_form.ConfirmWarnings(warnings) &&
           m_form.CheckTypedOutOfView(kSpEdits, m_parametric, [this](const forms::TypedValue& value) {
               if (const int option = forms::EnablingOption(kSingPointForm, value.edit))
                   ShowForm(option);
               return value.edit;
           });
}

void CompDefSingPointLogic::StoreValues() {
    components::CCompressor& compressor = *m_compressor;
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    // Every edit, whatever the mode: one typed out of view was judged.
    for (const int edit : kSpEdits)
        m_form.Store(edit);
    StoreCatalogueLists(m_form, kSpCatalogue, *compressor.FindStringVariable("SPRefrigerant"),
                        *compressor.FindStringVariable("SPCondition"));
    if (const std::string* key = KeyOfTypeLabel(compressor.compressorTypes, m_form.Text(kSpTypeList)))
        compressor.FindStringVariable("SPType")->SetDisplayValue(*key, units);
    framework::CIntegerVariable& form = *compressor.FindIntegerVariable("SPEffComp");
    form.SetValue(units.IntFromDisplay(m_form.IsChecked(kSpCatalogueOption) ? 1 : 0, form.unitKind));
}

bool CompDefSingPointLogic::OnOk() {
    if (!CheckInputs())
        return false;
    StoreValues();
    return true;
}

void CompDefSingPointLogic::OnSaveCompressor(appcore::DocumentFiles& files) {
    SaveCompressor(*m_compressor, [this] { return OnOk(); }, files);
}

}  // namespace compressor
