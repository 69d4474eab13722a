#include <QWidget>

#include "app/charts/chart_legend_wnd.h"
#include "app/charts/chart_wnd.h"

namespace charts {

bool CChartWnd::SubclassDlgItem(int, QWidget*) { return false; }

void CChartWnd::Redraw() {
    if (m_view != nullptr)
        m_view->update();
}

CChartLegendWnd::~CChartLegendWnd() {
    if (m_view != nullptr)
        m_view->deleteLater();
}

bool CChartLegendWnd::SubclassDlgItem(int, QWidget*) { return false; }

QWidget* CChartLegendWnd::GetWindow() const { return m_view.data(); }

void CChartLegendWnd::AddEntry(const std::string& text, ColorRef color) {
    m_entries.push_back({text, color});
    if (m_view != nullptr)
        m_view->update();
}

}  // namespace charts
