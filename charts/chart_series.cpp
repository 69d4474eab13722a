/*
 * Holds one series' values behind bounds-checked access and works out their range, with gaps
 * keeping their index but never counting.
 */
#include "charts/chart_series.h"

#include <algorithm>

namespace charts {

void CChartSeries::SetWidth(int width) { m_width = std::clamp(width, 1, 10); }

bool CChartSeries::SetValue(int index, double value) {
    if (index < 0 || index >= GetCount())
        return false;
    m_values[std::size_t(index)] = value;
    return true;
}

bool CChartSeries::GetValue(int index, double& value) const {
    if (index < 0 || index >= GetCount())
        return false;
    value = m_values[std::size_t(index)];
    return true;
}

void CChartSeries::GetMinMax(double& minimum, double& maximum) const {
    // An empty series leaves both outputs as the caller set them.
    if (m_values.empty())
        return;
    const double first = m_values.front();
    // A leading gap starts the pair inside out, so the first real value replaces both ends: gap,
    // 3, 5 ends as 3 and 5.
    minimum = first == kGapValue ? kGapValue : first;
    maximum = first == kGapValue ? -kGapValue : first;
    for (const double value : m_values) {
        if (value == kGapValue)
            continue;
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
    }
}

bool CChartSeries::HasValue() const {
    return std::any_of(m_values.begin(), m_values.end(), [](double value) { return value != kGapValue; });
}

}  // namespace charts
