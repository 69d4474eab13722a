#include "dialogs/exchangers/ui/coil_dravel_dlg.h"

#include "dialogs/exchangers/coil_dravel_form.h"

namespace exchangers {
using namespace exchangers::coil_dravel_form;

CCoilDravelDlg::CCoilDravelDlg(QWidget* parent)
    : CExchangerTypeDlg(kCoilDravelForm, QString::fromLatin1(kCoilDravelCaption), parent),
      m_logic(Form(), Entry()) {
    setObjectName(QStringLiteral("CCoilDravelDlg"));
    // The radios choose through the form's option rows.
    Form().OnSelectionChanged(kPatternList, [this] { m_logic.OnPatternChanged(); });
    Form().OnFocusLost(kDravelRowsEdit, [this] { m_logic.OnRowsOrTubesKillFocus(); });
    Form().OnFocusLost(kDravelTubesPerRowEdit, [this] { m_logic.OnRowsOrTubesKillFocus(); });
    Form().OnFocusLost(kDravelCircuitsEdit, [this] { m_logic.OnCircuitsKillFocus(); });
    for (const FactorArrows& factor : kDravelFactorSpins)
        Form().OnStep(factor.arrows, [this, spin = factor.arrows](int delta) { m_logic.OnFactorSpin(spin, delta); });
    Form().OnClicked(kCapabilityChartButton, [this] { OnCapabilityChart(); });
    Form().OnClicked(kDravelSaveButton, [this] { m_logic.OnSaveExchanger(Files()); });
}

CCoilDravelDlg::~CCoilDravelDlg() { CloseCapabilityChart(m_chart, m_chartOpen); }

void CCoilDravelDlg::OnCapabilityChart() { OpenCapabilityChart(m_chart, m_chartOpen, this); }

void CCoilDravelDlg::OnInitDialog() { m_logic.OnInitDialog(); }

bool CCoilDravelDlg::OnOk() { return m_logic.OnOkCommand(); }

}  // namespace exchangers
