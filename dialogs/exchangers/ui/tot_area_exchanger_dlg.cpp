#include "dialogs/exchangers/ui/tot_area_exchanger_dlg.h"

#include "charts/graph_data.h"
#include "desktop/charts/graph_dialog.h"
#include "dialogs/exchangers/tot_area_exchanger_form.h"

namespace exchangers {
using namespace exchangers::tot_area_exchanger_form;

namespace {

void RunGraph(const charts::GraphPlot& plot) {
    if (!charts::SetGraphData(plot))
        return;
    charts::CDialogGraph graph;
    graph.DoModal();
}

}  // namespace

CTotAreaExchangerDlg::CTotAreaExchangerDlg(QWidget* parent)
    : CExchangerTypeDlg(kTotAreaExchangerForm, QString::fromLatin1(kTotAreaCaption), parent),
      m_logic(Form(), Entry(), RunGraph) {
    setObjectName(QStringLiteral("CTotAreaExchangerDlg"));
    controls::QtFormWindow& form = Form();
    // The working mode, the option list and the mode's radios choose
    // through the form's option rows.
    form.OnTextChanged(kTotAreaFactorEdit, [this] { m_logic.OnFactorChanged(); });
    form.OnCommitted(kTotAreaPointsEdit, [this] { m_logic.OnPointsChanged(); });
    form.OnCommitted(kTotAreaDegreeEdit, [this] { m_logic.OnDegreeChanged(); });
    form.OnStep(kTotAreaFactorArrows, [this](int delta) { m_logic.OnFactorStep(delta); });
    form.OnStep(kTotAreaPointsArrows, [this](int delta) { m_logic.OnPointsStep(delta); });
    form.OnStep(kTotAreaDegreeArrows, [this](int delta) { m_logic.OnDegreeStep(delta); });
    form.OnClicked(kTotAreaPlotButton, [this] { m_logic.OnPlotGraph(); });
    form.OnClicked(kTotAreaSaveButton, [this] { m_logic.OnSaveExchanger(Files()); });
}

CTotAreaExchangerDlg::~CTotAreaExchangerDlg() = default;

int CTotAreaExchangerDlg::Define(components::CHeatExchanger* exchanger, int hint, std::string* evaporatorName,
                                 std::string* condenserName, bool parametric) {
    Open(exchanger, hint, evaporatorName, condenserName, parametric);
    if (!m_logic.IsLibraryLoaded())
        return 0;
    return runModal();
}

std::string CTotAreaExchangerDlg::helpTopic() const { return kTotAreaHelpTopic; }

void CTotAreaExchangerDlg::OnInitDialog() {
    // Without the library nothing of the dialog opens: it is never shown,
    // and the exchanger keeps what it had.
    if (m_logic.LoadLibrary())
        m_logic.OnInitDialog();
}

bool CTotAreaExchangerDlg::OnOk() { return m_logic.OnOk(); }

void CTotAreaExchangerDlg::OnCancel() { m_logic.OnCancel(); }

}  // namespace exchangers
