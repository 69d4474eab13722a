#include "dialogs/compressor/ui/capillary_dialog.h"

#include "dialogs/compressor/capillary_form.h"

namespace compressor {
using namespace compressor::capillary_form;

CCapillaryDialog::CCapillaryDialog(QWidget* parent)
    : controls::FormDialog(kCapillaryForm, QString::fromLatin1(kCapillaryCaption), parent), m_logic(Form()) {
    setObjectName(QStringLiteral("CCapillaryDialog"));
    Form().OnClicked(kCopperOption, [this] { m_logic.OnCopper(); });
    Form().OnClicked(kAluminiumOption, [this] { m_logic.OnAluminium(); });
    Form().OnClicked(kOwnRoughnessOption, [this] { m_logic.OnOwnRoughness(); });
    Form().OnClicked(kAdiabaticOption, [this] { m_logic.OnAdiabatic(); });
    Form().OnClicked(kDiabaticOption, [this] { m_logic.OnDiabatic(); });
}

CCapillaryDialog::~CCapillaryDialog() = default;

int CCapillaryDialog::Define(components::CCapillaryTube* capillary, bool parametric) {
    Open(capillary, parametric);
    return runModal();
}

void CCapillaryDialog::Open(components::CCapillaryTube* capillary, bool parametric) {
    m_logic.OnInitDialog(*capillary, parametric);
}

std::string CCapillaryDialog::helpTopic() const { return kCapillaryHelpTopic; }

bool CCapillaryDialog::OnOk() { return m_logic.OnOk(); }

}  // namespace compressor
