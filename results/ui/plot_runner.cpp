/*
 * Copies a request into a graph with a single Y series and runs the graph dialog on it, opening
 * the dialog only once SetGraphData has accepted the plot.
 */
#include "results/ui/plot_runner.h"

#include "charts/graph_data.h"
#include "desktop/charts/graph_dialog.h"
#include "results/plot_request.h"

namespace results {

bool ShowPlot(const PlotRequest& request, QWidget* parent) {
    charts::GraphPlot plot;
    plot.x = request.x;
    plot.y = {request.y};
    plot.xMode = request.xMode;
    plot.title = request.title;
    plot.xLabel = request.xLabel;
    plot.yLabel = request.yLabel;
    if (!charts::SetGraphData(plot))
        return false;
    charts::CDialogGraph dialog(parent);
    dialog.DoModal();
    return true;
}

}  // namespace results
