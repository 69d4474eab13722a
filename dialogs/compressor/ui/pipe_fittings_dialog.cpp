/*
 * Joins the pipe fittings form to its logic: arrow steps and Ok are passed on to m_logic, Open
 * loads the pipe into it, and Define adds the modal run.
 */
#include "dialogs/compressor/ui/pipe_fittings_dialog.h"

#include "dialogs/compressor/pipe_fittings_form.h"

namespace compressor {
using namespace compressor::pipe_fittings_form;

// The FormDialog base is built before m_logic, so Form() is ready when the logic receives it.
CAccesoriesPDDlg::CAccesoriesPDDlg(QWidget* parent)
    : controls::FormDialog(kPipeFittingsForm, QString::fromLatin1(kPipeFittingsCaption), parent), m_logic(Form()) {
    setObjectName(QStringLiteral("CAccesoriesPDDlg"));
    // The boxes choose through the form's option rows.
    for (const FittingRow& row : kFittingRows)
        Form().OnStep(row.arrows, [this, arrows = row.arrows](int delta) { m_logic.OnCountSpin(arrows, delta); });
}

CAccesoriesPDDlg::~CAccesoriesPDDlg() = default;

int CAccesoriesPDDlg::Define(components::CPipe* pipe) {
    Open(pipe);
    return runModal();
}

// The pointer is dereferenced here, so a pipe must be given.
void CAccesoriesPDDlg::Open(components::CPipe* pipe) { m_logic.OnInitDialog(*pipe); }

std::string CAccesoriesPDDlg::helpTopic() const { return kPipeFittingsHelpTopic; }

bool CAccesoriesPDDlg::OnOk() { return m_logic.OnOk(); }

}  // namespace compressor
