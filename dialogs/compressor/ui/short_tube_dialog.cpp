#include "dialogs/compressor/ui/short_tube_dialog.h"

#include "dialogs/compressor/short_tube_form.h"
#include "dialogs/compressor/ui/compressor_pictures.h"

namespace compressor {

CShortTubeDialog::CShortTubeDialog(QWidget* parent)
    : controls::FormDialog(kShortTubeForm, QString::fromLatin1(kShortTubeCaption), parent, DrawCompressorBitmap),
      m_logic(Form()) {
    setObjectName(QStringLiteral("CShortTubeDialog"));
}

CShortTubeDialog::~CShortTubeDialog() = default;

int CShortTubeDialog::Define(components::CShortTube* shortTube, bool parametric) {
    Open(shortTube, parametric);
    return runModal();
}

void CShortTubeDialog::Open(components::CShortTube* shortTube, bool parametric) {
    m_logic.OnInitDialog(*shortTube, parametric);
}

std::string CShortTubeDialog::helpTopic() const { return kShortTubeHelpTopic; }

bool CShortTubeDialog::OnOk() { return m_logic.OnOk(); }

}  // namespace compressor
