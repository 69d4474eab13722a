#pragma once

// Showing a plot: the request goes into the graph data (refused there when
// it has more points than a graph holds) and the graph dialog runs modally.

class QWidget;

namespace results {

struct PlotRequest;

// False when the graph data refused the plot (the refusal has been shown).
bool ShowPlot(const PlotRequest& request, QWidget* parent);

}  // namespace results
