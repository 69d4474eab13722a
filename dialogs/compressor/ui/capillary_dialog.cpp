/*
 * Joins the capillary form's controls to the logic object that loads and stores the tube. Define
 * fills the form through Open before it starts the modal run, and Ok reaches the logic through
 * OnOk, whose false result keeps the dialog open.
 */
#include "dialogs/compressor/ui/capillary_dialog.h"

#include "dialogs/compressor/capillary_form.h"

namespace compressor {
using namespace compressor::capillary_form;

CCapillaryDialog::CCapillaryDialog(QWidget* parent)
    : controls::FormDialog(kCapillaryForm, QString::fromLatin1(kCapillaryCaption), parent), m_logic(Form()) {
    setObjectName(QStringLiteral("CCapillaryDialog"));
    // The radios choose through the form's option rows.
}

CCapillaryDialog::~CCapillaryDialog() = default;

int CCapillaryDialog::Define(components::CCapillaryTube* capillary, bool parametric) {
    Open(capillary, parametric);
    return runModal();
}

void CCapillaryDialog::Open(components::CCapillaryTube* capillary, bool parametric) {
    // The pointer is dereferenced at once, so the tube must not be null.
    m_logic.OnInitDialog(*capillary, parametric);
}

std::string CCapillaryDialog::helpTopic() const { return kCapillaryHelpTopic; }

bool CCapillaryDialog::OnOk() { return m_logic.OnOk(); }

}  // namespace compressor
