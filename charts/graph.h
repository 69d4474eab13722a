#pragma once

// A chart as dialogs use it: one set of X values and up to four series of Y
// values, copied, shown in a chart and a legend that take the place of two
// placeholder controls, and replotted for a new X range with an automatic or
// a given Y range.

#include <span>
#include <string>
#include <vector>

#include "charts/chart_legend_wnd.h"
#include "charts/chart_windows.h"
#include "charts/chart_wnd.h"

namespace charts {

inline constexpr int kGraphSeriesLimit = 4;

// Marker choices of CGraph::Create.
inline constexpr int kGraphNoMarkers = 1;
inline constexpr int kGraphTriangles = 2;

class CGraph {
public:
    // Copies the X values (expected in ascending order); every point starts
    // included. realX false: the X values are whole numbers (case numbers).
    CGraph(std::span<const double> x, const std::string& xTitle, const std::string& yTitle, bool realX);
    virtual ~CGraph();
    CGraph(const CGraph&) = delete;
    CGraph& operator=(const CGraph&) = delete;

    // Copies one Y value per point as the next series (points the span does
    // not reach are gaps): 1. With four series already there, message 1101
    // and 0.
    int AddSeries(std::span<const double> y);
    // A legend entry in the colour of the series numbered legend count + 1
    // (black past the fourth).
    void AddLegend(const std::string& text);
    // Attaches the legend to the placeholder control id and marks the graph
    // as having a legend (also when the control is missing or there are no
    // placeholders).
    void SubclassLegend(int id, Placeholders* placeholders);
    bool HasLegend() const { return m_hasLegend; }

    // Attaches the chart to the placeholder control id (none without
    // placeholders: the chart is filled all the same) and fills it with
    // every point. Marker choice kGraphNoMarkers: no markers; any other: a
    // triangle on every point.
    void Create(int id, Placeholders* placeholders, int markerChoice);
    // Plots the points whose X lies in [xMin, xMax]; with autoY the Y range
    // comes from the data and factor receives the chart's scale factor,
    // otherwise the chart keeps the range set with SetYMax/SetYMin. Returns
    // the number of points plotted; 0 leaves the chart without series and
    // its ranges and labels as they were.
    int Replot(double xMin, double xMax, bool autoY, double& factor);

    double GetDataMax() const { return m_chart.GetDataMax(); }
    double GetDataMin() const { return m_chart.GetDataMin(); }
    double GetYMax() const { return m_chart.GetYMax(); }
    double GetYMin() const { return m_chart.GetYMin(); }
    void SetYMax(double value) { m_chart.SetYMax(value); }
    void SetYMin(double value) { m_chart.SetYMin(value); }
    void SetXMax(double value) { m_chart.SetXMax(value); }
    void SetXMin(double value) { m_chart.SetXMin(value); }
    double GetScaleFactor() const { return m_chart.GetScaleFactor(); }
    // The x of the chart's first and last X labels: the numbers their texts
    // show.
    double GetFirstX() const;
    double GetLastX() const;

    int GetPointCount() const { return int(m_x.size()); }
    int GetSeriesCount() const { return int(m_series.size()); }
    int GetLegendCount() const { return m_legendCount; }
    bool IsRealX() const { return m_realX; }
    // 1 when point j lay in the X range of the last replot.
    const std::vector<unsigned char>& InclusionFlags() const { return m_included; }
    const CChartWnd& GetChart() const { return m_chart; }
    const CChartLegendWnd& GetLegend() const { return m_legend; }

    // Series 1 red, 2 green, 3 blue, 4 cyan; black past them.
    static ColorRef SeriesColor(int series);
    // The X step for a range: 0.2 of it for real X; for whole numbers
    // (trunc(max) - trunc(min) + 1) / 5 in whole numbers, at least 1.
    double XStep(double xMin, double xMax) const;
    // "%f" for real X, "%.0f" for whole numbers.
    std::string XLabelText(double x) const;
    // The number XLabelText shows: the chart places the point there, where
    // its label says it is.
    double ShownX(double x) const;

private:
    int XDecimals() const { return m_realX ? 6 : 0; }
    void SetTitles();

    CChartWnd m_chart;
    CChartLegendWnd m_legend;
    bool m_realX;
    std::vector<double> m_x;
    std::vector<std::vector<double>> m_series;
    std::vector<unsigned char> m_included;
    int m_legendCount = 0;
    std::string m_xTitle;
    std::string m_yTitle;
    bool m_hasLegend = false;
};

}  // namespace charts
