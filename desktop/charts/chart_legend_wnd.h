#pragma once

// The legend of a chart: one coloured text per series, in the order added,
// each centred in its cell (LegendCells). Attaching it to a placeholder
// control puts a view there that paints the cells (chart_view.h).

#include <QPointer>
#include <string>
#include <vector>

#include "desktop/charts/chart_series.h"
#include "desktop/charts/chart_wnd.h"

class QWidget;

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

    // Puts the legend's view over the control named "c<id>" among the
    // parent's children. False when there is no such control.
    bool SubclassDlgItem(int id, QWidget* parent);
    QWidget* GetWindow() const;

    void AddEntry(const std::string& text, ColorRef color);
    const std::vector<LegendEntry>& GetEntries() const { return m_entries; }
    // The cells of the entries in an area (the view's client area).
    std::vector<Box> Cells(const Box& area) const { return LegendCells(area, int(m_entries.size())); }

private:
    std::vector<LegendEntry> m_entries;
    QPointer<QWidget> m_view;
};

}  // namespace charts
