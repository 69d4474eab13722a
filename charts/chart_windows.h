#pragma once

// The windows of a chart and of its legend as the model sees them. The model
// computes everything without one; a view shows it, is told when to show it
// again and is let go with the model. A dialog's placeholder controls take
// the views (desktop/charts/chart_view.h makes them over widgets).

namespace charts {

class CChartWnd;
class CChartLegendWnd;

// The window that shows a chart or a legend.
class ModelView {
public:
    // The model changed: show it again.
    virtual void Refresh() = 0;
    // The model is going away: the view shows nothing more and is deleted.
    virtual void Release() = 0;

protected:
    ~ModelView() = default;
};

// The placeholder controls of a dialog, by control id.
class Placeholders {
public:
    // Puts a view of the chart (of the legend) over the control; false when
    // there is no such control.
    virtual bool AttachChart(int id, CChartWnd& chart) = 0;
    virtual bool AttachLegend(int id, CChartLegendWnd& legend) = 0;

protected:
    ~Placeholders() = default;
};

}  // namespace charts
