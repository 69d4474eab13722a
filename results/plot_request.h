#pragma once

// One plot as the results window and the result plot dialog build it: one
// series of points with its axis titles. It reaches the graph dialog through
// the shared graph data.

#include <string>
#include <vector>

namespace results {

struct PlotRequest {
    // Points (x[i], y[i]); both lists have the same length.
    std::vector<double> x;
    std::vector<double> y;
    // 2: the X values are whole numbers (case numbers); 1: real numbers.
    int xMode = 1;
    std::string title;
    std::string xLabel;
    std::string yLabel;
};

}  // namespace results
