/*
 * Holds the legend's texts and colours, has an attached view repaint after an addition, and
 * releases that view on destruction.
 */
#include "charts/chart_legend_wnd.h"

namespace charts {

CChartLegendWnd::~CChartLegendWnd() {
    if (m_view != nullptr)
        m_view->Release();
}

void CChartLegendWnd::AddEntry(const std::string& text, ColorRef color) {
    m_entries.push_back({text, color});
    if (m_view != nullptr)
        m_view->Refresh();
}

}  // namespace charts
