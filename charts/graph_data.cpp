/*
 * Holds the one program-wide set of plot data and the function that replaces it as a whole. Both
 * size checks come before the first write, so a refused plot leaves the previous one intact. The
 * dialog logic later reads these variables and sorts the points in place.
 */
#include "charts/graph_data.h"

#include <algorithm>

#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"

namespace charts {

// The texts are constructed in this order at start and destroyed in the
// reverse order at exit, before the program's other stores.
std::string GraphTitle;
std::string GraphXLabel;
std::string GraphYLabel;
std::vector<std::string> GraphLegends;

int GraphPointCount = 0;
double GraphX[kGraphMaxPoints] = {};
double GraphY[kGraphMaxSeries][kGraphMaxPoints] = {};
int GraphSeriesCount = 0;
int GraphXMode = 0;

bool SetGraphData(const GraphPlot& plot) {
    if (plot.x.size() > std::size_t(kGraphMaxPoints)) {
        framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, kTooManyPointsText);
        return false;
    }
    if (plot.y.size() > std::size_t(kGraphMaxSeries)) {
        framework::ShowErrorMessage(1101);
        return false;
    }
    const std::size_t points = plot.x.size();
    GraphPointCount = int(points);
    std::fill(std::begin(GraphX), std::end(GraphX), 0.0);
    std::copy(plot.x.begin(), plot.x.end(), GraphX);
    // Clears all rows, not just those supplied, so no value of an earlier plot survives in an
    // unused row or past the new points. With three X values, a row of two ends in 0.
    for (std::size_t k = 0; k < std::size_t(kGraphMaxSeries); ++k) {
        double* row = GraphY[k];
        std::fill(row, row + kGraphMaxPoints, 0.0);
        if (k < plot.y.size())
            std::copy_n(plot.y[k].begin(), std::min(points, plot.y[k].size()), row);
    }
    GraphSeriesCount = int(plot.y.size());
    GraphXMode = plot.xMode;
    GraphTitle = plot.title;
    GraphXLabel = plot.xLabel;
    GraphYLabel = plot.yLabel;
    GraphLegends = plot.legends;
    return true;
}

}  // namespace charts
