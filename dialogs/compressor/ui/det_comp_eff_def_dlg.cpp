/*
 * Connects the two modal pages that define detailed compressor efficiencies to their logic
 * objects, and gives that logic a host through which it can open charts and the second page. Each
 * dialog builds its form, binds the buttons to the logic, and is started by Define, which loads
 * the data through Open and then blocks in runModal. The logic decides what an action does; the
 * dialogs mostly turn its true or false answers into staying open or closing.
 */
#include "dialogs/compressor/ui/det_comp_eff_def_dlg.h"

#include "charts/graph_data.h"
#include "desktop/charts/graph_dialog.h"
#include "dialogs/compressor/detailed_efficiency_form.h"

namespace compressor {
using namespace compressor::detailed_efficiency_form;

namespace {

// The handlers both pages share.
void ConnectPage(controls::QtFormWindow& form, DetailedEfficiencyPage& page) {
    // The options choose through the form's option rows.
    form.OnCommitted(kDetPointsEdit, [&page] { page.OnPointsChanged(); });
    form.OnCommitted(kDetDegreeEdit, [&page] { page.OnDegreeChanged(); });
    // Writing the stepped count runs its change handler.
    form.OnStep(kDetPointsArrows, [&page](int delta) { page.OnPointsStep(delta); });
    form.OnStep(kDetDegreeArrows, [&page](int delta) { page.OnDegreeStep(delta); });
    form.OnClicked(kDetCopyButton, [&page] { page.OnCopy(); });
    form.OnClicked(kDetPasteButton, [&page] { page.OnPaste(); });
}

}  // namespace

void DetailedEfficiencyChartHost::PrepareChart(const charts::GraphPlot& texts) {
    // These are variables shared across charts, not part of a dialog, so the values stay in force
    // until something else writes them.
    charts::GraphSeriesCount = 1;
    charts::GraphXLabel = texts.xLabel;
    charts::GraphTitle = texts.title;
    charts::GraphYLabel = texts.yLabel;
}

void DetailedEfficiencyChartHost::ShowChart(const charts::GraphPlot& plot) {
    // A plot that SetGraphData turns down opens no window, and since the function returns nothing
    // the caller is not told.
    if (!charts::SetGraphData(plot))
        return;
    charts::CDialogGraph chart;
    chart.DoModal();
}

int DetailedEfficiencyChartHost::RunVolumetricPage(components::CCompressor& compressor, double displacement,
                                                   double nominalSpeed, const std::string& refrigerant) {
    // The page has no parent and lives only for this call. It works on the caller's own
    // compressor, and its modal result goes straight back to the caller.
    CDetCompEffDefDlg2 page(nullptr, m_refrigerants);
    return page.Define(&compressor, displacement, nominalSpeed, refrigerant);
}

CDetCompEffDefDlg1::CDetCompEffDefDlg1(QWidget* parent, const fluids::CRefrigerantDatabase& refrigerants)
    : controls::FormDialog(kIsentropicPageForm, QString::fromLatin1(kDetailedEfficienciesCaption), parent),
      m_host(refrigerants),
      m_logic(Form(), refrigerants, m_host) {
    setObjectName(QStringLiteral("CDetCompEffDefDlg1"));
    // The handlers keep a reference to this page object, so it has to live as long as the form can
    // still fire them.
    ConnectPage(Form(), m_logic.Page());
    // A false from OnNext leaves the page open with its entries; only true ends it, with the OK
    // result.
    Form().OnClicked(kDetNextButton, [this] {
        if (m_logic.OnNext())
            done(forms::kIdOk);
    });
    // Here the false answer is the one that closes: the dialog ends with result 0, while a
    // successful plot returns to the page.
    Form().OnClicked(kDetPlotButton, [this] {
        if (!m_logic.OnPlot())
            done(0);
    });
}

CDetCompEffDefDlg1::~CDetCompEffDefDlg1() = default;

int CDetCompEffDefDlg1::Define(components::CCompressor* compressor, double displacement, double nominalSpeed,
                               const std::string& refrigerantName, int modify) {
    Open(compressor, displacement, nominalSpeed, refrigerantName, modify);
    return runModal();
}

void CDetCompEffDefDlg1::Open(components::CCompressor* compressor, double displacement, double nominalSpeed,
                              const std::string& refrigerantName, int modify) {
    // The pointer is dereferenced without a test, so callers must pass a real compressor.
    m_logic.OnInitDialog(*compressor, displacement, nominalSpeed, refrigerantName, modify);
}

std::string CDetCompEffDefDlg1::helpTopic() const { return kDetailedEfficienciesHelpTopic; }

CDetCompEffDefDlg2::CDetCompEffDefDlg2(QWidget* parent, const fluids::CRefrigerantDatabase& refrigerants)
    : controls::FormDialog(kVolumetricPageForm, QString::fromLatin1(kDetailedEfficienciesCaption), parent),
      m_host(refrigerants),
      m_logic(Form(), refrigerants, m_host) {
    setObjectName(QStringLiteral("CDetCompEffDefDlg2"));
    ConnectPage(Form(), m_logic.Page());
    // Saving leaves the page open, whatever the outcome.
    Form().OnClicked(kDetSaveButton, [this] { m_logic.OnSave(m_files); });
    Form().OnClicked(kDetPlotButton, [this] {
        if (!m_logic.OnPlot())
            done(0);
    });
}

CDetCompEffDefDlg2::~CDetCompEffDefDlg2() = default;

int CDetCompEffDefDlg2::Define(components::CCompressor* compressor, double, double,
                               const std::string& refrigerantName) {
    Open(compressor, refrigerantName);
    return runModal();
}

void CDetCompEffDefDlg2::Open(components::CCompressor* compressor, const std::string& refrigerantName) {
    m_logic.OnInitDialog(*compressor, refrigerantName);
}

std::string CDetCompEffDefDlg2::helpTopic() const { return kDetailedEfficienciesHelpTopic; }

bool CDetCompEffDefDlg2::OnOk() { return m_logic.OnOk(); }

}  // namespace compressor
