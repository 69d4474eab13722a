/*
 * Ties the single-point controls to the logic that loads, checks and stores the compressor. Define
 * fills the form through Open and then runs modally; Ok ends the run only if OnOk accepts.
 */
#include "dialogs/compressor/ui/comp_def_sing_point_dlg.h"

#include "dialogs/compressor/comp_def_sing_point_form.h"

namespace compressor {
using namespace compressor::comp_def_sing_point_form;

CCompDefSingPointDlg::CCompDefSingPointDlg(QWidget* parent, const fluids::CRefrigerantDatabase& refrigerants)
    : controls::FormDialog(kSingPointForm, QString::fromLatin1(kSingPointCaption), parent), m_logic(Form(), refrigerants) {
    // m_files is declared after m_logic and so does not exist yet when the logic is built. The
    // save handler hands it over at each click instead.
    setObjectName(QStringLiteral("CCompDefSingPointDlg"));
    // The radios and the conditions list choose through the form's option rows.
    Form().OnClicked(kSpSaveButton, [this] { m_logic.OnSaveCompressor(m_files); });
}

CCompDefSingPointDlg::~CCompDefSingPointDlg() = default;

int CCompDefSingPointDlg::Define(components::CCompressor* compressor, bool parametric) {
    Open(compressor, parametric);
    return runModal();
}

void CCompDefSingPointDlg::Open(components::CCompressor* compressor, bool parametric) {
    m_logic.OnInitDialog(*compressor, parametric);
}

std::string CCompDefSingPointDlg::helpTopic() const { return kSingPointHelpTopic; }

bool CCompDefSingPointDlg::OnOk() { return m_logic.OnOk(); }

}  // namespace compressor
