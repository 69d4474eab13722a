/*
 * Keeps its own copies of the X values and the Y series and feeds them to a chart object, whole in
 * Create and filtered by X range in Replot. Series have to be added before Create, which gives the
 * chart its first points, labels and automatic Y range. Replot goes back to the full copies, so
 * points left out by a narrow range return with a wider one.
 */
#include "charts/graph.h"

#include <algorithm>
#include <cmath>

#include "framework/messages.h"
#include "platform/c_numbers.h"

namespace charts {

CGraph::CGraph(std::span<const double> x, const std::string& xTitle, const std::string& yTitle, bool realX)
    : m_realX(realX), m_x(x.begin(), x.end()), m_included(x.size(), 1), m_xTitle(xTitle), m_yTitle(yTitle) {}

CGraph::~CGraph() = default;

ColorRef CGraph::SeriesColor(int series) {
    switch (series) {
        case 0:
            return MakeColorRef(255, 0, 0);
        case 1:
            return MakeColorRef(0, 255, 0);
        case 2:
            return MakeColorRef(0, 0, 255);
        case 3:
            return MakeColorRef(0, 255, 255);
        default:
            return 0;
    }
}

double CGraph::XStep(double xMin, double xMax) const {
    if (m_realX)
        return (xMax - xMin) * 0.2;
    // For whole numbers 1 to 19 this is 19 / 5 = 3.8, cut to 3; for 1 to 3 it is 0.6, cut to 0 and
    // raised to 1 below, so the step is never zero.
    const double step = std::trunc((std::trunc(xMax) - std::trunc(xMin) + 1) / 5);
    return std::max(step, 1.0);
}

std::string CGraph::XLabelText(double x) const { return platform::formatShownFixed(x, XDecimals()); }

double CGraph::ShownX(double x) const { return platform::roundFixed(x, XDecimals()); }

int CGraph::AddSeries(std::span<const double> y) {
    if (GetSeriesCount() >= kGraphSeriesLimit) {
        framework::ShowErrorMessage(1101);
        return 0;
    }
    // Starts as all gaps and is then overwritten as far as the input reaches, so each series has
    // exactly one entry per X value. Replot indexes the series by X position and relies on this.
    std::vector<double> values(m_x.size(), kGapValue);
    std::copy_n(y.begin(), std::min(y.size(), values.size()), values.begin());
    m_series.push_back(std::move(values));
    return 1;
}

void CGraph::AddLegend(const std::string& text) {
    // The colour comes from the count before it is raised, so entries must be added in series
    // order to match the lines.
    m_legend.AddEntry(text, SeriesColor(m_legendCount));
    ++m_legendCount;
}

void CGraph::SubclassLegend(int id, Placeholders* placeholders) {
    if (placeholders != nullptr)
        placeholders->AttachLegend(id, m_legend);
    m_hasLegend = true;
}

void CGraph::SetTitles() {
    m_chart.SetXTitle(m_xTitle);
    m_chart.SetYTitle(m_yTitle);
}

void CGraph::Create(int id, Placeholders* placeholders, int markerChoice) {
    if (placeholders != nullptr)
        placeholders->AttachChart(id, m_chart);
    // The first and last values serve as the range, which holds only for ascending X; an empty
    // list has neither.
    if (!m_x.empty()) {
        m_chart.SetXMax(m_x.back());
        m_chart.SetXMin(m_x.front());
        m_chart.SetXStep(XStep(m_x.front(), m_x.back()));
    }
    m_chart.SetBackgroundColor(MakeColorRef(255, 255, 255));
    for (std::size_t j = 0; j < m_x.size(); ++j)
        m_chart.SetXLabel(int(j), ShownX(m_x[j]), XLabelText(m_x[j]));
    for (int i = 0; i < GetSeriesCount(); ++i) {
        // AddPoint receives no X, so gaps are passed on too: skipping one would shift the later
        // points against their labels.
        for (const double value : m_series[std::size_t(i)])
            m_chart.AddPoint(i, value);
        m_chart.SetYDivisions(5);
        m_chart.SetSeriesWidth(i, 1);
        m_chart.SetSeriesColor(i, SeriesColor(i));
        m_chart.SetYStep(1.0);
        m_chart.SetSeriesMarker(i, markerChoice == kGraphNoMarkers ? kMarkerNone : kMarkerTriangle);
    }
    SetTitles();
    m_chart.RecalcLayout();
    m_chart.AutoScale();
    m_chart.Redraw();
}

int CGraph::Replot(double xMin, double xMax, bool autoY, double& factor) {
    m_chart.ClearSeries();
    int included = 0;
    for (std::size_t j = 0; j < m_x.size(); ++j) {
        // Both ends count as inside. An X that is not a number fails both comparisons and is left
        // out.
        const bool inside = xMin <= m_x[j] && m_x[j] <= xMax;
        m_included[j] = inside ? 1 : 0;
        // The counter is both the next label position and the result: X values 1, 2, 5, 9 with
        // range 2 to 5 give flags 0, 1, 1, 0, labels at positions 0 and 1, and a return of 2.
        if (inside)
            m_chart.SetXLabel(included++, ShownX(m_x[j]), XLabelText(m_x[j]));
    }
    if (included == 0) {
        m_chart.Redraw();
        return 0;
    }
    m_chart.SetXMax(xMax);
    m_chart.SetXMin(xMin);
    m_chart.SetXStep(XStep(xMin, xMax));
    m_chart.SetBackgroundColor(MakeColorRef(255, 255, 255));
    m_chart.SetYDivisions(5);
    m_chart.SetYStep(1.0);
    for (int i = 0; i < GetSeriesCount(); ++i) {
        const std::vector<double>& values = m_series[std::size_t(i)];
        for (std::size_t j = 0; j < m_x.size(); ++j)
            if (m_included[j] != 0)
                m_chart.AddPoint(i, values[j]);
        m_chart.SetSeriesWidth(i, 1);
        m_chart.SetSeriesColor(i, SeriesColor(i));
    }
    SetTitles();
    // Without autoY, factor is not written and the Y range must have been set before the call.
    if (autoY) {
        m_chart.AutoScale();
        factor = m_chart.GetScaleFactor();
    }
    m_chart.Redraw();
    return included;
}

double CGraph::GetFirstX() const { return m_chart.GetXLabelValue(0); }

double CGraph::GetLastX() const { return m_chart.GetXLabelValue(m_chart.GetXLabelCount() - 1); }

}  // namespace charts
