#include "dialogs/exchangers/ui/corvex_circuiting_dlg.h"

#include <QFont>
#include <QPixmap>

#include "dialogs/exchangers/corvex_circuiting_form.h"
#include "dialogs/exchangers/ui/exchanger_pictures.h"

namespace exchangers {
using namespace exchangers::corvex_circuiting_form;

CCorvexCircuitingDlg::CCorvexCircuitingDlg(QWidget* parent)
    : controls::FormDialog(kCircuitingForm, QString::fromLatin1(kCircuitingCaption), parent), m_logic(Form()) {
    setObjectName(QStringLiteral("CCorvexCircuitingDlg"));
    Form().ShowDrawings([](int bitmap, QSize size) { return QPixmap::fromImage(DrawExchangerBitmap(bitmap, size)); });
    // The notes in bold, at 8.5 points.
    QFont bold = Form().Widget(kCircuitingNotes[0])->font();
    bold.setBold(true);
    bold.setPointSizeF(8.5);
    for (const int note : kCircuitingNotes)
        Form().Widget(note)->setFont(bold);
    // The pass radios choose through the form's option rows.
}

int CCorvexCircuitingDlg::Define(components::CHeatExchanger* exchanger) {
    Open(exchanger);
    return runModal();
}

void CCorvexCircuitingDlg::Open(components::CHeatExchanger* exchanger) { m_logic.OnInitDialog(*exchanger); }

bool CCorvexCircuitingDlg::OnOk() { return m_logic.OnOk(); }

}  // namespace exchangers
