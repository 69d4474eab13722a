#include "dialogs/compressor/comp_def_cons_eff_logic.h"

#include "components/compressor.h"
#include "dialogs/compressor/catalogue_area.h"
#include "dialogs/compressor/comp_def_cons_eff_form.h"
#include "dialogs/compressor/save_compressor.h"
#include "forms/form_window.h"
#include "framework/named_variable.h"

namespace compressor {
using namespace compressor::comp_def_cons_eff_form;

namespace {

const CatalogueDialogForm kConsDialog = {
    .table = kConsEffForm,
    .area = kConsCatalogue,
    .ownOption = kConstantOption,
    .catalogueOption = kConsCatalogueOption,
    .ownEdits = {kConsCompEffEdit, kConsVolEffEdit},
    .storedEdits = {kConsCompEffEdit, kConsVolEffEdit, kConsEvaporationEdit, kConsCondensationEdit,
                    kConsSubcoolingEdit, kConsSuperheatEdit, kConsCapacityEdit, kConsPowerEdit},
    .refrigerantKey = "CERefrigerant",
    .conditionKey = "CECondition",
    .formKey = "CEConstantCompressor",
};

}  // namespace

CompDefConsEffLogic::CompDefConsEffLogic(forms::FormWindow& form, const fluids::CRefrigerantDatabase& refrigerants)
    : m_form(form), m_refrigerants(refrigerants) {}

void CompDefConsEffLogic::OnInitDialog(components::CCompressor& compressor, bool parametric) {
    m_compressor = &compressor;
    m_parametric = parametric;
    m_form.KeepForCancel(compressor);
    OpenCatalogueDialog(m_form, kConsDialog, m_refrigerants, compressor);

    if (!parametric)
        return;
    bool varied = false;
    for (const int edit : kConsDialog.ownEdits) {
        if (!m_form.BoundVariable(edit)->varied)
            continue;
        m_form.SetLocked(edit, true);
        varied = true;
    }
    if (varied) {
        m_form.SetLocked(kConstantOption, true);
        m_form.SetLocked(kConsCatalogueOption, true);
    }
}

bool CompDefConsEffLogic::CheckInputs() {
    return JudgeCatalogueDialog(m_form, kConsDialog, *m_compressor, m_parametric);
}

void CompDefConsEffLogic::StoreValues() { StoreCatalogueDialog(m_form, kConsDialog, *m_compressor); }

bool CompDefConsEffLogic::OnOk() {
    if (!CheckInputs())
        return false;
    StoreValues();
    return true;
}

void CompDefConsEffLogic::OnSaveCompressor(appcore::DocumentFiles& files) {
    SaveCompressor(
        *m_compressor, [this] { return OnOk(); }, files);
}

}  // namespace compressor
