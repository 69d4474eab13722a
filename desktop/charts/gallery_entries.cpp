// The gallery's entries of the charts: the graph dialog over a result row and
// over three series.

#include "charts/graph_data.h"
#include "desktop/charts/graph_dialog.h"
#include "desktop/gallery/gallery.h"

namespace charts {
namespace {

using gallery::Shown;

// The graph dialog over graph data as a producer fills them.
Shown graphDialog(const charts::GraphPlot& plot) {
    charts::SetGraphData(plot);
    auto dialog = std::make_shared<CDialogGraph>();
    dialog->OnInitDialog();
    return {dialog, dialog.get()};
}

// A result row over eight cases.
Shown graphDialogCases() {
    return graphDialog({.x = {1, 2, 3, 4, 5, 6, 7, 8},
                        .y = {{5.12, 5.47, 5.83, 6.01, 6.44, 6.52, 6.98, 7.31}},
                        .xMode = charts::kGraphWholeNumberX,
                        .title = "Cooling Capacity",
                        .xLabel = "Case      ",
                        .yLabel = "Cooling Capacity (kW)"});
}

// A compressor's power over the suction temperature at three discharge
// temperatures.
Shown graphDialogThreeSeries() {
    charts::GraphPlot plot{.xMode = 0,
                           .title = "Compressor Power Input vs. Td & Ts",
                           .xLabel = "Ts",
                           .yLabel = "Compressor Power Input (W)",
                           .legends = {"Td = 20.0", "Td = 35.0", "Td = 50.0"}};
    plot.y.resize(3);
    for (int i = 0; i <= 12; ++i) {
        const double ts = -45.0 + 5.0 * i;
        plot.x.push_back(ts);
        for (int k = 0; k < 3; ++k) {
            const double td = 20.0 + 15.0 * k;
            plot.y[std::size_t(k)].push_back(1800.0 + 22.0 * ts + 38.0 * td + 0.15 * ts * td);
        }
    }
    return graphDialog(plot);
}

const gallery::Registration kEntries({
    {"graph_dialog_cases", {760, 560}, graphDialogCases},
    {"graph_dialog_three_series", {760, 600}, graphDialogThreeSeries},
});

}  // namespace
}  // namespace charts
