#pragma once

// Printing of a graph: the chart's area alone, or the chart's area with the
// legend's area below it, under the title "Graphics". Until print jobs
// exist this records each request instead of printing.

#include <string>
#include <vector>

class QWidget;

namespace charts {

struct GraphPrintRequest {
    std::string title;
    std::string subtitle;
    QWidget* chart = nullptr;
    QWidget* legend = nullptr;  // null: the chart alone
};

// Prints the areas (legend may be null); 1 when printed, -1 when not.
int PrintGraph(const GraphPrintRequest& request);

// The requests made so far, oldest first.
std::vector<GraphPrintRequest>& RecordedGraphPrints();

}  // namespace charts
