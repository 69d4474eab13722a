/*
 * Binds the single-point dialog to the catalogue code in catalogue_area.h: one constant describes
 * its controls and variables, and opening, checking and storing pass that constant on. Only the
 * type list is handled here, by key on opening and by label on storing. OnInitDialog must come
 * first, since the other methods use the compressor it keeps.
 */
#include "dialogs/compressor/comp_def_sing_point_logic.h"

#include <string>

#include "components/compressor.h"
#include "dialogs/compressor/catalogue_area.h"
#include "dialogs/compressor/comp_def_sing_point_form.h"
#include "dialogs/compressor/compressor_types.h"
#include "dialogs/compressor/save_compressor.h"
#include "forms/form_window.h"
#include "forms/list_items.h"
#include "framework/context.h"
#include "framework/named_variable.h"

namespace compressor {
using namespace compressor::comp_def_sing_point_form;

namespace {

// The stored edits are the three own edits plus the six catalogue ones, so both forms are written
// whichever is chosen. With `SPEffComp` at 3 the dialog opens on the catalogue option, and Ok
// stores 1.
const CatalogueDialogForm kSpDialog = {
    .table = kSingPointForm,
    .area = kSpCatalogue,
    .ownOption = kPressureRatioOption,
    .catalogueOption = kSpCatalogueOption,
    .ownEdits = {kSpCompEffEdit, kSpVolEffEdit, kSpPressureRatioEdit},
    .storedEdits = {kSpCompEffEdit, kSpVolEffEdit, kSpPressureRatioEdit, kSpEvaporationEdit, kSpCondensationEdit,
                    kSpSubcoolingEdit, kSpSuperheatEdit, kSpCapacityEdit, kSpPowerEdit},
    .refrigerantKey = "SPRefrigerant",
    .conditionKey = "SPCondition",
    .formKey = "SPEffComp",
};

}  // namespace

CompDefSingPointLogic::CompDefSingPointLogic(forms::FormWindow& form,
                                             const fluids::CRefrigerantDatabase& refrigerants)
    : m_form(form), m_refrigerants(refrigerants) {}

void CompDefSingPointLogic::OnInitDialog(components::CCompressor& compressor, bool parametric) {
    m_compressor = &compressor;
    m_parametric = parametric;
    m_form.KeepForCancel(compressor);
    m_form.FillList(kSpTypeList, forms::Labels(compressor.compressorTypes),
                    FindTypeKey(compressor.compressorTypes, compressor.FindStringVariable("SPType")->value));
    OpenCatalogueDialog(m_form, kSpDialog, m_refrigerants, compressor);
}

bool CompDefSingPointLogic::CheckInputs() {
    return JudgeCatalogueDialog(m_form, kSpDialog, *m_compressor, m_parametric);
}

void CompDefSingPointLogic::StoreValues() {
    StoreCatalogueDialog(m_form, kSpDialog, *m_compressor);
    // Unlike the default-efficiencies dialog, a missing selection is not refused: no key is found
    // for the empty text, and `SPType` stays as it was.
    if (const std::string* key = KeyOfTypeLabel(m_compressor->compressorTypes, m_form.Text(kSpTypeList)))
        m_compressor->FindStringVariable("SPType")->SetDisplayValue(*key, framework::CurrentUnitSystems());
}

bool CompDefSingPointLogic::OnOk() {
    // Checking comes before any store, so a refused Ok leaves the compressor untouched.
    if (!CheckInputs())
        return false;
    StoreValues();
    return true;
}

void CompDefSingPointLogic::OnSaveCompressor(appcore::DocumentFiles& files) {
    // OnOk goes in as a callable, so saving applies the same checks and stores as Ok, and its
    // result reports a refusal.
    SaveCompressor(
        *m_compressor, [this] { return OnOk(); }, files);
}

}  // namespace compressor
