/*
 * Shows the theoretical results in a grid and turns a double click into a graph. OnInitialUpdate
 * reads the file into m_results and fills the grid; OnDblClickGrid builds a plot request from both
 * and the selection, and ShowTheoreticalRowPlot shows a message, does nothing or runs the graph
 * dialog. The plot reaches the dialog through the shared graph data, not through arguments.
 */
#include "results/ui/theoretical_results_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "appcore/command_ids.h"
#include "charts/graph_data.h"
#include "desktop/charts/graph_dialog.h"
#include "desktop/controls/flex_grid.h"
#include "desktop/shell/view_frame.h"
#include "desktop/ui/calyx_dialog.h"
#include "framework/context.h"
#include "framework/messages.h"

namespace results {

CTheoreticalResultsDlg::CTheoreticalResultsDlg(shell::CDocument&, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CTheoreticalResultsDlg"));
    m_grid = new controls::CMsflexgrid1(this);
    m_grid->setObjectName(QStringLiteral("c1171"));
    auto* hint = new QLabel(QStringLiteral("Double click rows or columns for results analysis "), this);
    // The form's buttons have no handlers.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui::CalyxDialog::makeButton(QStringLiteral("<<-"), QStringLiteral("c2"), this));
    buttons->addStretch();
    buttons->addWidget(ui::CalyxDialog::makeButton(QStringLiteral("&Plot Graph"), QStringLiteral("c1159"), this));
    buttons->addWidget(
        ui::CalyxDialog::makeButton(QStringLiteral("&Copy to Clipboard"), QStringLiteral("c1141"), this));
    buttons->addWidget(ui::CalyxDialog::makeButton(QStringLiteral("&Print"), QStringLiteral("c1157"), this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    connect(m_grid, &controls::CMsflexgrid1::DblClick, this, &CTheoreticalResultsDlg::OnDblClickGrid);
}

CTheoreticalResultsDlg::~CTheoreticalResultsDlg() = default;

void CTheoreticalResultsDlg::OnInitialUpdate(const std::string& path) {
    // A new object replaces the earlier results before the file is opened, so after a failed read
    // m_results is set while the grid keeps what it showed.
    m_results = std::make_unique<CTheoreticalResults>();
    if (m_results->Open(path) != 0) {
        framework::ShowErrorMessage(1007);
        return;
    }
    m_results->FillGrid(1, *m_grid, framework::CurrentUnitSystems());
}

void CTheoreticalResultsDlg::OnDblClickGrid() {
    // Before the first OnInitialUpdate there are no results to plot.
    if (m_results == nullptr)
        return;
    const GridSelection selection{m_grid->GetRow(), m_grid->GetCol(), m_grid->GetRowSel(), m_grid->GetColSel()};
    ShowTheoreticalRowPlot(BuildTheoreticalRowPlot(*m_results, *m_grid, selection, framework::CurrentUnitSystems()),
                           this);
}

bool CTheoreticalResultsDlg::handles(int id) const { return id == appcore::cmd::kToolClose; }

bool CTheoreticalResultsDlg::isEnabled(int id) const { return id == appcore::cmd::kToolClose; }

void CTheoreticalResultsDlg::execute(int id) {
    if (id == appcore::cmd::kToolClose)
        shell::CloseViewFrame(this);
}

void ShowTheoreticalRowPlot(const TheoreticalRowPlotRequest& request, QWidget* parent) {
    if (request.refused) {
        framework::ShowErrorMessage(1105);
        return;
    }
    // Neither refused nor plotted, as for the header row: nothing is shown.
    if (!request.plot)
        return;
    charts::GraphPlot graph;
    graph.x = request.plot->x;
    // The outer braces make a list of one series, the row's values over the cases.
    graph.y = {request.plot->y};
    graph.xMode = charts::kGraphWholeNumberX;
    graph.title = request.plot->title;
    graph.xLabel = "Case      ";
    graph.yLabel = request.plot->yLabel;
    // Has to come before the dialog, which is given only its parent. False means the data were not
    // taken, and then no dialog opens.
    if (!charts::SetGraphData(graph))
        return;
    charts::CDialogGraph dialog(parent);
    dialog.DoModal();
}

}  // namespace results
