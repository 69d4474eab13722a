/*
 * Ties the constant-efficiencies controls to the logic that loads and stores the compressor, with
 * refrigerants from the given database. Define fills the form through Open and then runs modally.
 * Ok passes through OnOk, while the save button stores and writes a file without ending the
 * dialog.
 */
#include "dialogs/compressor/ui/comp_def_cons_eff_dlg.h"

#include "dialogs/compressor/comp_def_cons_eff_form.h"

namespace compressor {
using namespace compressor::comp_def_cons_eff_form;

CCompDefConsEffDlg::CCompDefConsEffDlg(QWidget* parent, const fluids::CRefrigerantDatabase& refrigerants)
    : controls::FormDialog(kConsEffForm, QString::fromLatin1(kConsEffCaption), parent), m_logic(Form(), refrigerants) {
    setObjectName(QStringLiteral("CCompDefConsEffDlg"));
    // The radios and the conditions list choose through the form's option rows.
    Form().OnClicked(kConsSaveButton, [this] { m_logic.OnSaveCompressor(m_files); });
}

CCompDefConsEffDlg::~CCompDefConsEffDlg() = default;

int CCompDefConsEffDlg::Define(components::CCompressor* compressor, bool parametric) {
    Open(compressor, parametric);
    return runModal();
}

void CCompDefConsEffDlg::Open(components::CCompressor* compressor, bool parametric) {
    // Dereferenced at once, so the compressor must not be null.
    m_logic.OnInitDialog(*compressor, parametric);
}

std::string CCompDefConsEffDlg::helpTopic() const { return kConsEffHelpTopic; }

bool CCompDefConsEffDlg::OnOk() { return m_logic.OnOk(); }

}  // namespace compressor
