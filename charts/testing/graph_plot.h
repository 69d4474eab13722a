#pragma once

// The points a test hands the graph, as a plot gives them: x, and one row
// of Y values per series, with fixed texts.

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "charts/graph_data.h"

namespace charts::testing {

inline void Plot(std::vector<double> x, std::vector<std::vector<double>> y, int xMode = 0,
                 std::vector<std::string> legends = {}) {
    GraphPlot plot;
    plot.x = std::move(x);
    plot.y = std::move(y);
    plot.xMode = xMode;
    plot.title = "Title";
    plot.xLabel = "Case      ";
    plot.yLabel = "Power (kW)";
    plot.legends = std::move(legends);
    ASSERT_TRUE(SetGraphData(plot));
}

}  // namespace charts::testing
