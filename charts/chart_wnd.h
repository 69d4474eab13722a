#pragma once

// The line chart: up to 64 series of values over numeric X positions, a grid,
// two axes, tick labels and two axis titles. Every number the drawing uses
// (layout boxes, mapping, ranges, ticks and their texts, drawing order,
// markers) is computed here without a window; attaching the chart to a
// placeholder control of a dialog puts a view there that draws what this
// object computes (chart_windows.h).
//
// The X coordinate of point i of every series is the x of X label i, which
// holds that number and the text written for it; the caller sets one label
// per point.

#include <array>
#include <string>
#include <vector>

#include "charts/chart_series.h"
#include "charts/chart_windows.h"

namespace charts {

inline constexpr int kChartSeriesCount = 64;

// A rectangle in pixels of the chart's client area; right and bottom are
// exclusive, as the layout arithmetic counts them.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Box&, const Box&) = default;
};

struct ChartLayout {
    Box client;
    Box outer;    // also the plot frame
    int y90 = 0;  // the line at 90 % of the frame's height: the X axis
    Box yLabels;  // strip of the Y tick labels, left of the plot
    Box plot;     // the plot area
    Box xLabels;  // strip of the X tick labels and the X title, under the plot
};

struct TickLabel {
    double value = 0.0;
    std::string text;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// One point of a series as it is drawn: its X (its label's x) and its value.
struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// Cells of the legend for `entries` entries in `area`: one per entry plus one
// when the count is odd, none without entries. An area at least as wide as
// high has one row of two cells (one or two entries) or two rows of c/2 cells,
// numbered row by row from the top left; a higher area has the same cells
// transposed (columns numbered top to bottom, left column first).
std::vector<Box> LegendCells(const Box& area, int entries);

// The triangle marker of a point drawn at (px, py) by a series of width w:
// apex (px, py - 2w), base from (px - 2w, py + 2w) to (px + 2w, py + 2w).
std::array<PixelPoint, 3> MarkerTriangle(PixelPoint at, int width);

// "%g" in the C locale.
std::string FormatGeneral(double value);

class CChartWnd {
public:
    CChartWnd();
    ~CChartWnd();
    CChartWnd(const CChartWnd&) = delete;
    CChartWnd& operator=(const CChartWnd&) = delete;

    // The view that shows the chart (Placeholders::AttachChart sets it; its
    // window clears it when it goes first), released with the chart. Without
    // a view the chart computes all the same.
    void SetView(ModelView* view) { m_view = view; }
    ModelView* GetView() const { return m_view; }

    void SetXStep(double step) { m_xStep = step; }
    double GetXStep() const { return m_xStep; }
    // Label index: the x of point index and its text. The label array grows
    // as needed (new labels empty, at x 0); a negative index is ignored.
    void SetXLabel(int index, double x, const std::string& text);
    std::string GetXLabel(int index) const;
    int GetXLabelCount() const { return int(m_xLabels.size()); }
    // The x of label index (0 when it is missing).
    double GetXLabelValue(int index) const;
    void SetXTitle(const std::string& title);
    const std::string& GetXTitle() const { return m_xTitle; }
    void SetYTitle(const std::string& title);
    const std::string& GetYTitle() const { return m_yTitle; }
    // False, and the old step stays, unless the step is > 0.
    bool SetYStep(double step);
    double GetYStep() const { return m_yStep; }
    // Above 99: 100; below 1: 0.
    void SetYDivisions(int divisions);
    int GetYDivisions() const { return m_yDivisions; }
    void SetBackgroundColor(ColorRef color);
    ColorRef GetBackgroundColor() const { return m_background; }

    // Series operations: false and nothing changes when the series index is
    // outside 0..63.
    bool SetSeriesColor(int series, ColorRef color);
    bool SetSeriesWidth(int series, int width);
    bool SetSeriesMarker(int series, int marker);
    bool AddPoint(int series, double value);
    // False when the series or the point does not exist.
    bool GetPoint(int series, int point, double& value) const;
    // Null outside 0..63.
    const CChartSeries* GetSeries(int series) const;

    // Empties all 64 series, keeping their colour, width, kind and marker.
    void ClearSeries();

    void SetXMax(double value) { m_xMax = value; }
    double GetXMax() const { return m_xMax; }
    void SetXMin(double value) { m_xMin = value; }
    double GetXMin() const { return m_xMin; }
    void SetYMax(double value) { m_yMax = value; }
    double GetYMax() const { return m_yMax; }
    void SetYMin(double value) { m_yMin = value; }
    double GetYMin() const { return m_yMin; }
    double GetDataMax() const { return m_dataMax; }
    double GetDataMin() const { return m_dataMin; }
    double GetScaleFactor() const { return m_scaleFactor; }
    int GetLargestPointCount() const { return m_largestCount; }

    // The Y range from the data: each end widened by the smaller of 5 % of
    // its own value and 20 % of the data range, magnified for small ranges and
    // snapped to the Y step. False, and nothing changes, when no series has a
    // value (gaps do not count).
    bool AutoScale();

    // The client area the layout divides (the view sets it on every resize).
    void SetClientRect(const Box& client) { m_layout.client = client; }
    void RecalcLayout();
    const ChartLayout& GetLayout() const { return m_layout; }
    // Has the view draw the chart again.
    void Redraw();

    // Whether the ranges allow drawing: X maximum > X minimum, X step > 0,
    // Y maximum > Y minimum, all finite. Without it no chart is drawn.
    bool CanDraw() const;
    // Pixel position of a point (see CanDraw; a zero range maps to the
    // range's lower end).
    int MapX(double x) const;
    int MapY(double y) const;

    // The X positions of the vertical grid lines and tick labels: X minimum,
    // then adding the X step while within X maximum + 1e-7. None without X
    // labels or when CanDraw is false. The plot's right edge gets one more
    // grid line, not listed here.
    std::vector<double> XTicks() const;
    std::vector<TickLabel> XTickLabels() const;
    // Width of one X label box: the strip width over the number of whole steps.
    int XLabelBoxWidth() const;
    // Y minimum + k (Y maximum - Y minimum)/n for k = 0..n, n the divisions;
    // none when n is 0.
    std::vector<TickLabel> YLabels() const;
    // The Y title with blanks in front so that it sits near the middle of its
    // strip (the stored title is unchanged).
    std::string PaddedYTitle() const;
    // Series indices in the order they are drawn: 63 down to 0, so series 1
    // ends on top.
    std::vector<int> DrawingOrder() const;
    // The points of a series that are drawn (gaps and points without a label
    // left out; the line joins their neighbours).
    std::vector<ChartPoint> SeriesPoints(int series) const;

private:
    struct XLabel {
        double x = 0.0;
        std::string text;
    };
    std::vector<XLabel> m_xLabels;
    double m_xStep = 1.0;
    double m_yStep = 0.0;
    int m_yDivisions = 0;
    int m_largestCount = 0;
    double m_dataMax = 0.0;
    double m_dataMin = 0.0;
    std::array<CChartSeries, kChartSeriesCount> m_series;
    std::string m_xTitle;
    std::string m_yTitle;
    ChartLayout m_layout;
    ColorRef m_background = MakeColorRef(200, 255, 255);
    double m_xMax = 1.0;
    double m_xMin = 0.0;
    double m_yMax = 1.0;
    double m_yMin = 0.0;
    double m_scaleFactor = 1.0;
    ModelView* m_view = nullptr;
};

}  // namespace charts
