/*
 * Carries one value, `DEType`, between a compressor and the type list: opening turns the stored
 * key into a selected label, and Ok turns the label shown back into a key. OnInitDialog must run
 * before OnOk, which works on the compressor pointer kept there.
 */
#include "dialogs/compressor/comp_def_def_effic_logic.h"

#include <string>

#include "components/compressor.h"
#include "dialogs/compressor/comp_def_def_effic_form.h"
#include "dialogs/compressor/compressor_types.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/list_items.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"

namespace compressor {
using namespace compressor::comp_def_def_effic_form;

CompDefDefEfficLogic::CompDefDefEfficLogic(forms::FormWindow& form) : m_form(form) {}

void CompDefDefEfficLogic::OnInitDialog(components::CCompressor& compressor) {
    m_compressor = &compressor;
    m_form.KeepForCancel(compressor);
    m_form.FillList(kDeTypeList, forms::Labels(compressor.compressorTypes),
                    FindTypeKey(compressor.compressorTypes, compressor.FindStringVariable("DEType")->value));
    // The pictures show no variable.
    m_form.OpenOptions({});
    forms::ShowVariables(m_form, kDefEfficForm, compressor, framework::CurrentUnitSystems());
}

bool CompDefDefEfficLogic::OnOk() {
    if (m_form.ListIndex(kDeTypeList) < 0) {
        framework::ShowErrorMessage(kNoCompressorType);
        return false;
    }
    // The list holds labels only, so the key is looked up from the text shown: "scrollherm" opens
    // as "Scroll-Hermetic" and is stored as "ScrollHerm". A label without a key leaves `DEType`
    // unchanged.
    if (const std::string* key = KeyOfTypeLabel(m_compressor->compressorTypes, m_form.Text(kDeTypeList)))
        m_compressor->FindStringVariable("DEType")->SetDisplayValue(*key, framework::CurrentUnitSystems());
    return true;
}

}  // namespace compressor
