#include "dialogs/compressor/ui/accessories_dialog.h"

#include "components/four_way_valve.h"
#include "cycle/real_cycle.h"
#include "desktop/ui/dialog_units.h"
#include "dialogs/common/diameter_filter.h"
#include "dialogs/compressor/accessories_form.h"
#include "dialogs/compressor/ui/pipes_dialog.h"

namespace compressor {
using namespace compressor::accessories_form;

CAccesoriesDefDlg::CAccesoriesDefDlg(QWidget* parent, const fluids::CRefrigerantDatabase& refrigerants)
    : controls::FormDialog(kAccessoriesForm, QString::fromLatin1(kAccessoriesCaption), parent),
      m_logic(Form(), refrigerants, *this) {
    setObjectName(QStringLiteral("CAccesoriesDefDlg"));
    // The radios, boxes and lists choose through the form's option rows.
    Form().OnClicked(kDefinePipesButton, [this] { m_logic.OnDefinePipes(); });
    Form().FilterTyping(kSuctionInletDiameterList, [](std::string& text, int& caret) {
        const dialogs::FilteredText filtered = dialogs::FilterDiameterText(text, caret);
        text = filtered.text;
        caret = filtered.caret;
    });
}

CAccesoriesDefDlg::~CAccesoriesDefDlg() = default;

int CAccesoriesDefDlg::Define(cycle::CRealCycle* cycle, int parametric) {
    Open(cycle, parametric);
    return runModal();
}

void CAccesoriesDefDlg::Open(cycle::CRealCycle* cycle, int parametric) {
    m_logic.OnInitDialog(*cycle, parametric);
    Form().JudgeNumberFieldAs(kSuctionInletDiameterList,
                              cycle->GetFourWayValve()->FindRealVariable("SucInDiameter"));
    if (m_logic.IsCutDown())
        CutDown();
}

void CAccesoriesDefDlg::CutDown() {
    QWidget* pipes = Form().Widget(kPipesFrame);
    QWidget* ok = Form().Widget(forms::kIdOk);
    QWidget* cancel = Form().Widget(forms::kIdCancel);
    const int lowerTop = ui::DialogUnitsRect(0, kLowerSectionsTop, 1, 1).top();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != ok && child != cancel && child->geometry().top() >= lowerTop)
            child->hide();
    const int top = pipes->geometry().bottom() + 10;
    cancel->move(pipes->geometry().left(), top);
    ok->move(pipes->geometry().right() - ok->width() + 1, top);
    m_cutSize = QSize(Form().Size().width(), top + ok->height() + 10);
    setFixedSize(m_cutSize);
}

QSize CAccesoriesDefDlg::sizeHint() const { return m_cutSize.isValid() ? m_cutSize : FormDialog::sizeHint(); }

std::string CAccesoriesDefDlg::helpTopic() const { return kAccessoriesHelpTopic; }

bool CAccesoriesDefDlg::OnOk() { return m_logic.OnOk(); }

int CAccesoriesDefDlg::Pipes(components::CPipe& suction, components::CPipe& discharge, components::CPipe& liquid,
                             bool parametric, const std::vector<framework::DiameterEntry>& sizes) {
    CPipesDlg dialog;
    return dialog.Define(&suction, &discharge, &liquid, parametric, &sizes);
}

}  // namespace compressor
