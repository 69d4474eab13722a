#include "app/charts/graph_print.h"

namespace charts {

std::vector<GraphPrintRequest>& RecordedGraphPrints() {
    static std::vector<GraphPrintRequest> requests;
    return requests;
}

int PrintGraph(const GraphPrintRequest& request) {
    RecordedGraphPrints().push_back(request);
    return 1;
}

}  // namespace charts
