#pragma once

// The legend of a chart: one coloured text per series, in the order added,
// each centred in its cell (LegendCells). Attaching it to a placeholder
// control puts a view there that paints the cells (chart_windows.h).

#include <string>
#include <vector>

#include "charts/chart_series.h"
#include "charts/chart_windows.h"
#include "charts/chart_wnd.h"

namespace charts {

struct LegendEntry {
    std::string text;
    ColorRef color = 0;
};

class CChartLegendWnd {
public:
    CChartLegendWnd() = default;
    ~CChartLegendWnd();
    CChartLegendWnd(const CChartLegendWnd&) = delete;
    CChartLegendWnd& operator=(const CChartLegendWnd&) = delete;

    // The view that paints the legend, as CChartWnd's.
    void SetView(ModelView* view) { m_view = view; }
    ModelView* GetView() const { return m_view; }

    void AddEntry(const std::string& text, ColorRef color);
    const std::vector<LegendEntry>& GetEntries() const { return m_entries; }
    // The cells of the entries in an area (the view's client area).
    std::vector<Box> Cells(const Box& area) const { return LegendCells(area, int(m_entries.size())); }

private:
    std::vector<LegendEntry> m_entries;
    ModelView* m_view = nullptr;
};

}  // namespace charts
