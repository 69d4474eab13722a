#include "app/results/plot_runner.h"

#include "app/charts/graph_data.h"
#include "app/results/plot_request.h"

namespace results {

bool ShowPlot(const PlotRequest& request, QWidget*) {
    charts::GraphPlot plot;
    plot.x = request.x;
    plot.y = {request.y};
    plot.xMode = request.xMode;
    plot.title = request.title;
    plot.xLabel = request.xLabel;
    plot.yLabel = request.yLabel;
    // The graph dialog is not part of the program yet: the plot ends with
    // the graph data filled.
    return charts::SetGraphData(plot);
}

}  // namespace results
