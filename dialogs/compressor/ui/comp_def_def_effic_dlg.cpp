/*
 * Lets the user choose a compressor type from a list with pictures. Define loads the compressor
 * through Open before the modal run, and OnOk refuses to end the dialog while no type is chosen.
 */
#include "dialogs/compressor/ui/comp_def_def_effic_dlg.h"

#include <QPixmap>

#include "dialogs/compressor/comp_def_def_effic_form.h"
#include "dialogs/compressor/ui/compressor_pictures.h"

namespace compressor {
using namespace compressor::comp_def_def_effic_form;

CCompDefDefEffic::CCompDefDefEffic(QWidget* parent)
    : controls::FormDialog(kDefEfficForm, QString::fromLatin1(kDefEfficCaption), parent), m_logic(Form()) {
    setObjectName(QStringLiteral("CCompDefDefEffic"));
    // The callback draws the bitmap number the form asks for at the given size, and converts the
    // image to the pixmap type that the form takes.
    Form().ShowDrawings([](int bitmap, QSize size) { return QPixmap::fromImage(DrawCompressorBitmap(bitmap, size)); });
    // The type list shows its pictures through the form's option rows.
}

CCompDefDefEffic::~CCompDefDefEffic() = default;

int CCompDefDefEffic::Define(components::CCompressor* compressor) {
    Open(compressor);
    return runModal();
}

void CCompDefDefEffic::Open(components::CCompressor* compressor) { m_logic.OnInitDialog(*compressor); }

std::string CCompDefDefEffic::helpTopic() const { return kDefEfficHelpTopic; }

bool CCompDefDefEffic::OnOk() { return m_logic.OnOk(); }

}  // namespace compressor
