#include "dialogs/compressor/ui/short_tube_dialog.h"

#include <QPixmap>

#include "dialogs/compressor/short_tube_form.h"
#include "dialogs/compressor/ui/compressor_pictures.h"

namespace compressor {
using namespace compressor::short_tube_form;

CShortTubeDialog::CShortTubeDialog(QWidget* parent)
    : controls::FormDialog(kShortTubeForm, QString::fromLatin1(kShortTubeCaption), parent), m_logic(Form()) {
    setObjectName(QStringLiteral("CShortTubeDialog"));
    Form().ShowDrawings([](int bitmap, QSize size) { return QPixmap::fromImage(DrawCompressorBitmap(bitmap, size)); });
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
