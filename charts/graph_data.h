#pragma once

// The graph data: every plot of the program reaches the graph dialog through
// these variables. A producer fills them with SetGraphData, which writes
// nothing beyond their bounds, then constructs the dialog and runs it
// (graph_dialog.h). The variables keep their values between plots.

#include <string>
#include <vector>

namespace charts {

inline constexpr int kGraphMaxPoints = 100;
inline constexpr int kGraphMaxSeries = 4;
// GraphXMode of whole-number X values (case numbers); any other value means
// real numbers.
inline constexpr int kGraphWholeNumberX = 2;

// The refusal of a plot with more points than the graph holds.
inline constexpr const char* kTooManyPointsText = "It is not possible to plot more than 100 points in a graph.";

extern int GraphPointCount;                              // points of every series, 2..100
extern double GraphX[kGraphMaxPoints];                   // X of each point
extern double GraphY[kGraphMaxSeries][kGraphMaxPoints];  // Y of each point, series 1 first
extern int GraphSeriesCount;                             // 1..4
extern int GraphXMode;                                   // kGraphWholeNumberX or real
extern std::string GraphTitle;                           // the caller's title; not shown
extern std::string GraphXLabel;                          // X-axis title
extern std::string GraphYLabel;                          // Y-axis title
extern std::vector<std::string> GraphLegends;            // one per series, read for two or more

struct GraphPlot {
    std::vector<double> x = {};
    // One vector per series, each with one value per X (missing values are
    // 0, extra ones ignored).
    std::vector<std::vector<double>> y = {};
    int xMode = 0;
    std::string title = {};
    std::string xLabel = {};
    std::string yLabel = {};
    std::vector<std::string> legends = {};
};

// Replaces the graph data with the plot. More than 100 points show
// kTooManyPointsText, more than four series message 1101; both return false
// and change nothing.
bool SetGraphData(const GraphPlot& plot);

}  // namespace charts
