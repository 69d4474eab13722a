/*
 * Turns stored series, X labels and ranges into what a view needs to draw: pixel boxes, mapped
 * positions, ticks and their texts. AutoScale derives the Y range from the series values, while
 * the X range and X step come from the caller. SetClientRect and then RecalcLayout must run before
 * MapX, MapY or XLabelBoxWidth, which read the boxes. CanDraw guards the tick loop and the label
 * width against ranges that cannot be stepped through. Titles and background repaint at once;
 * after other changes the caller has to call Redraw.
 */
#include "charts/chart_wnd.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/c_numbers.h"

namespace charts {
namespace {

// Tick loops stop here even when the step is tiny beside the range.
constexpr int kMaxTicks = 10000;

// A pixel coordinate from a double, kept within a range an int holds.
int ToPixel(double value) {
    // std::clamp lets a NaN through, and converting NaN or an out-of-range double to int is
    // undefined, hence this test and the clamp below.
    if (std::isnan(value))
        return 0;
    return int(std::trunc(std::clamp(value, -1e9, 1e9)));
}

bool ValidSeries(int series) { return series >= 0 && series < kChartSeriesCount; }

// "%d" of a whole number held in a double.
std::string WholeNumberText(double value) {
    // The limit lies just under 2^63, so a whole value below it converts to long long exactly;
    // larger ones stay doubles.
    if (std::fabs(value) < 9.2e18)
        return platform::formatInteger((long long)value);
    return platform::formatFixed(value, 0);
}

// Lower ends move down to a step, upper ends up; a negative whole lower value
// and a positive whole upper value move one step further out. S is the whole
// part of the step s.
double SnapLower(double v, double S, double s) {
    // With S = s = 2, 3.5 gives trunc(3 / 2) * 2 = 2 and -3.5 gives trunc((-3 - 2) / 2) * 2 = -4.
    // Truncation goes towards zero, so negative values need the extra S to move down.
    return v >= 0 ? std::trunc(std::trunc(v) / S) * s : std::trunc((std::trunc(v) - S) / S) * s;
}
double SnapUpper(double v, double S, double s) {
    // Mirror image of SnapLower: with a step of 2, 3.36 gives trunc((3 + 2) / 2) * 2 = 4, and an
    // exact 4 moves on to 6.
    return v > 0 ? std::trunc((std::trunc(v) + S) / S) * s : std::trunc(std::trunc(v) / S) * s;
}

}  // namespace

// std::to_chars ignores the locale and writes no terminator, so the string ends at result.ptr. Six
// significant digits turn 5000000 into 5e+06.
std::string FormatGeneral(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

std::vector<Box> LegendCells(const Box& area, int entries) {
    std::vector<Box> cells;
    if (entries <= 0)
        return cells;
    // Rounded up to an even count so that two lines of cells fill evenly: 5 entries get 6 cells, 3
    // in each line.
    const int count = entries + entries % 2;
    // Along the longer side: two cells for one or two entries, c/2 otherwise;
    // across it: one line of cells, or two.
    const int along = count == 2 ? 2 : count / 2;
    const int across = count == 2 ? 1 : 2;
    const bool wide = area.width() >= area.height();
    const int columns = wide ? along : across;
    const int rows = wide ? across : along;
    // Integer division leaves the remainder unused at the right and bottom: 400 pixels in 3
    // columns give cells of 133 and 1 pixel over.
    const int cellWidth = area.width() / columns;
    const int cellHeight = area.height() / rows;
    for (int i = 0; i < count; ++i) {
        // The index runs along rows in a wide area and down columns in a high one. With 2 columns
        // and 2 rows, index 1 is top right when wide and bottom left when high.
        const int column = wide ? i % columns : i / rows;
        const int row = wide ? i / columns : i % rows;
        const int left = area.left + column * cellWidth;
        const int top = area.top + row * cellHeight;
        cells.push_back({left, top, left + cellWidth, top + cellHeight});
    }
    return cells;
}

std::array<PixelPoint, 3> MarkerTriangle(PixelPoint at, int width) {
    const int d = 2 * width;
    return {PixelPoint{at.x, at.y - d}, PixelPoint{at.x - d, at.y + d}, PixelPoint{at.x + d, at.y + d}};
}

CChartWnd::CChartWnd() = default;

CChartWnd::~CChartWnd() {
    // The view belongs to its dialog's control; it must not outlive the
    // chart it draws.
    if (m_view != nullptr)
        m_view->Release();
}

// Does nothing without a view, so setters may call it at any time.
void CChartWnd::Redraw() {
    if (m_view != nullptr)
        m_view->Refresh();
}

void CChartWnd::SetXLabel(int index, double x, const std::string& text) {
    if (index < 0)
        return;
    // The list only grows here; setting index 3 first creates labels 0 to 2 as placeholders, which
    // SeriesPoints then uses at x 0.
    if (std::size_t(index) >= m_xLabels.size())
        m_xLabels.resize(std::size_t(index) + 1);
    m_xLabels[std::size_t(index)] = {x, text};
}

std::string CChartWnd::GetXLabel(int index) const {
    if (index < 0 || index >= GetXLabelCount())
        return {};
    return m_xLabels[std::size_t(index)].text;
}

double CChartWnd::GetXLabelValue(int index) const {
    if (index < 0 || index >= GetXLabelCount())
        return 0.0;
    return m_xLabels[std::size_t(index)].x;
}

void CChartWnd::SetXTitle(const std::string& title) {
    m_xTitle = title;
    Redraw();
}

void CChartWnd::SetYTitle(const std::string& title) {
    m_yTitle = title;
    Redraw();
}

bool CChartWnd::SetYStep(double step) {
    // The negated comparison also refuses NaN, which step <= 0 would let through.
    if (!(step > 0))
        return false;
    m_yStep = step;
    return true;
}

// The result lies within 0..100, so YLabels returns at most 101 labels, and 0 turns them off.
void CChartWnd::SetYDivisions(int divisions) {
    if (divisions > 99)
        m_yDivisions = 100;
    else if (divisions < 1)
        m_yDivisions = 0;
    else
        m_yDivisions = divisions;
}

void CChartWnd::SetBackgroundColor(ColorRef color) {
    m_background = color;
    Redraw();
}

bool CChartWnd::SetSeriesColor(int series, ColorRef color) {
    if (!ValidSeries(series))
        return false;
    m_series[std::size_t(series)].SetColor(color);
    return true;
}

bool CChartWnd::SetSeriesWidth(int series, int width) {
    if (!ValidSeries(series))
        return false;
    m_series[std::size_t(series)].SetWidth(width);
    return true;
}

bool CChartWnd::SetSeriesMarker(int series, int marker) {
    if (!ValidSeries(series))
        return false;
    m_series[std::size_t(series)].SetMarker(marker);
    return true;
}

// Appends, so the order of the calls decides which X label a value belongs to. A missing value
// needs kGapValue to hold its place, or later points shift to the label before theirs.
bool CChartWnd::AddPoint(int series, double value) {
    if (!ValidSeries(series))
        return false;
    m_series[std::size_t(series)].AddValue(value);
    return true;
}

bool CChartWnd::GetPoint(int series, int point, double& value) const {
    if (!ValidSeries(series))
        return false;
    return m_series[std::size_t(series)].GetValue(point, value);
}

// The pointer leads into the chart's own array and is valid as long as the chart exists.
const CChartSeries* CChartWnd::GetSeries(int series) const {
    return ValidSeries(series) ? &m_series[std::size_t(series)] : nullptr;
}

// X labels, ranges and the largest count keep their old values; the count follows at the next
// AutoScale.
void CChartWnd::ClearSeries() {
    for (CChartSeries& series : m_series)
        series.Clear();
}

bool CChartWnd::AutoScale() {
    int largest = 0;
    bool any = false;
    double dataMin = 0.0;
    double dataMax = 0.0;
    for (const CChartSeries& series : m_series) {
        largest = std::max(largest, series.GetCount());
        // A series of gaps would return a minimum above its maximum and spoil the merged range.
        if (!series.HasValue())
            continue;
        double low = 0.0;
        double high = 0.0;
        series.GetMinMax(low, high);
        // The first series with values sets the range outright, so the initial 0 never counts as
        // data.
        dataMin = any ? std::min(dataMin, low) : low;
        dataMax = any ? std::max(dataMax, high) : high;
        any = true;
    }
    // Stored before the early return, so the count, gaps included, is updated even when the ranges
    // stay as they were.
    m_largestCount = largest;
    if (!any)
        return false;

    const double d = dataMax - dataMin;
    const double t = 0.2 * d;
    double yMin = 0.0;
    if (dataMin == 0) {
        // Five percent of 0 is no widening, so a zero end moves by 20 % of the data range, or by 1
        // when all values are 0.
        yMin = t != 0 ? -t : -1.0;
    } else {
        yMin = dataMin > 0 ? dataMin * 0.95 : dataMin * 1.05;
        // The higher candidate widens less: for 100 to 101, 95 loses to 99.8. With t = 0 the test
        // is skipped, since dataMin - 0 would cancel the 5 % and leave no height.
        if (t != 0)
            yMin = std::max(yMin, dataMin - t);
    }
    double yMax = 0.0;
    if (dataMax == 0) {
        yMax = t != 0 ? t : 1.0;
    } else {
        yMax = dataMax > 0 ? dataMax * 1.05 : dataMax * 0.95;
        if (t != 0)
            yMax = std::min(yMax, dataMax + t);
    }

    double k = 1.0;
    m_scaleFactor = 1.0;
    // Small ranges are magnified so that snapping to whole steps does not swallow them. For 0.012
    // to 0.018, k is 100 and the ends 0.0114 and 0.0189 become 1.14 and 1.89; step 1 snaps them to
    // 1 and 2, stored as 0.01 and 0.02.
    if (d > 0 && d < 0.1) {
        if (d < 0.001) {
            k = 1000.0;
            m_scaleFactor = 0.001;
        } else if (d < 0.01) {
            k = 100.0;
            m_scaleFactor = 0.01;
        } else {
            k = 10.0;
            m_scaleFactor = 0.1;
        }
        dataMin *= k;
        dataMax *= k;
        yMin *= k;
        yMax *= k;
    }

    // A step below 1 has no whole part to snap to.
    const double s = m_yStep;
    const double S = std::trunc(s);
    if (s > 0 && S != 0) {
        dataMin = SnapLower(dataMin, S, s);
        yMin = SnapLower(yMin, S, s);
        dataMax = SnapUpper(dataMax, S, s);
        yMax = SnapUpper(yMax, S, s);
    }

    // Back to the data's own units, so MapY can take unscaled values; only m_scaleFactor still
    // tells of the magnification.
    if (k != 1.0) {
        dataMin /= k;
        dataMax /= k;
        yMin /= k;
        yMax /= k;
    }
    m_dataMin = dataMin;
    m_dataMax = dataMax;
    m_yMin = yMin;
    m_yMax = yMax;
    return true;
}

void CChartWnd::RecalcLayout() {
    const Box& c = m_layout.client;
    Box& outer = m_layout.outer;
    outer.left = c.left + c.width() / 50;
    outer.top = c.top + c.height() / 20;
    outer.right = c.right - c.width() / 20;
    outer.bottom = c.bottom - c.height() / 50;
    // Multiplying before dividing keeps the integer result close: a height of 372 gives 33480 /
    // 100 = 334.
    m_layout.y90 = outer.top + (outer.height() * 90) / 100;
    const int w = std::min((outer.width() * 15) / 100, 60);
    m_layout.yLabels = {outer.left, outer.top, outer.left + w, m_layout.y90};
    m_layout.plot = {outer.left + w, outer.top, outer.right, m_layout.y90};
    m_layout.xLabels = {outer.left + w, m_layout.y90, outer.right, outer.bottom};
}

bool CChartWnd::CanDraw() const {
    // Infinite ends could pass the order comparisons, so finiteness is tested separately.
    return std::isfinite(m_xMin) && std::isfinite(m_xMax) && m_xMax > m_xMin && std::isfinite(m_xStep) &&
           m_xStep > 0 && std::isfinite(m_yMin) && std::isfinite(m_yMax) && m_yMax > m_yMin;
}

int CChartWnd::MapX(double x) const {
    const Box& plot = m_layout.plot;
    // The range covers 90 % of the width after a 5 % margin, which keeps the end points off the
    // frame. Values outside the range are not clipped.
    const int start = plot.left + ToPixel(0.05 * plot.width());
    const double range = m_xMax - m_xMin;
    // Negated to catch NaN too; two finite ends far apart can still overflow to an infinite
    // difference.
    if (!(range > 0) || !std::isfinite(range))
        return start;
    return start + ToPixel((x - m_xMin) * 0.9 * plot.width() / range);
}

int CChartWnd::MapY(double y) const {
    const Box& plot = m_layout.plot;
    const double range = m_yMax - m_yMin;
    if (!(range > 0) || !std::isfinite(range))
        return plot.bottom;
    // Subtracted because pixel rows grow downwards; unlike MapX, the range fills the full height
    // without a margin.
    return plot.bottom - ToPixel(plot.height() * (y - m_yMin) / range);
}

std::vector<double> CChartWnd::XTicks() const {
    std::vector<double> ticks;
    if (m_xLabels.empty() || !CanDraw())
        return ticks;
    // Repeated addition gathers rounding errors, and the small allowance keeps a last tick that
    // lands just above the maximum.
    const double last = m_xMax + 1e-7;
    for (double x = m_xMin; x <= last && int(ticks.size()) < kMaxTicks;) {
        ticks.push_back(x);
        const double next = x + m_xStep;
        // At 1e17 adding 1 rounds back to the same double; without this exit the loop would repeat
        // that tick up to kMaxTicks.
        if (next <= x)
            break;
        x = next;
    }
    return ticks;
}

std::vector<TickLabel> CChartWnd::XTickLabels() const {
    // The step, not the tick, sets the decimals, so fractional ticks share one count: a step of
    // 0.005 shows 3.
    int decimals = 5;
    if (m_xStep >= 0.01)
        decimals = 2;
    else if (m_xStep >= 0.001)
        decimals = 3;
    else if (m_xStep >= 0.0001)
        decimals = 4;
    std::vector<TickLabel> labels;
    for (const double x : XTicks()) {
        const bool whole = std::trunc(x) == x;
        labels.push_back({x, whole ? WholeNumberText(x) : platform::formatShownFixed(x, decimals)});
    }
    return labels;
}

int CChartWnd::XLabelBoxWidth() const {
    const int strip = m_layout.xLabels.width();
    if (!CanDraw())
        return strip;
    const double steps = std::trunc((m_xMax - m_xMin) / m_xStep);
    // A step longer than the range truncates to 0 steps, which must not become a divisor.
    if (!(steps >= 1))
        return strip;
    return ToPixel(strip / steps);
}

std::vector<TickLabel> CChartWnd::YLabels() const {
    std::vector<TickLabel> labels;
    const int n = m_yDivisions;
    if (n == 0)
        return labels;
    for (int k = 0; k <= n; ++k) {
        // Computed from k instead of by repeated adding, so rounding errors do not build up from
        // label to label.
        double value = m_yMin + k * (m_yMax - m_yMin) / n;
        // A division that should be zero and misses it by rounding is zero,
        // shown without a sign.
        if (std::abs(value) <= 1e-12 * std::abs(m_yMax - m_yMin))
            value = 0.0;
        labels.push_back({value, FormatGeneral(value)});
    }
    return labels;
}

std::string CChartWnd::PaddedYTitle() const {
    // The cast to int matters: a title longer than 45 bytes must give a negative half, not a
    // wrapped unsigned one.
    const int half = (45 - int(m_yTitle.size())) / 2;
    if (half > 1)
        return std::string(std::size_t(half - 1), ' ') + m_yTitle;
    return m_yTitle;
}

std::vector<int> CChartWnd::DrawingOrder() const {
    std::vector<int> order;
    for (int i = kChartSeriesCount - 1; i >= 0; --i)
        order.push_back(i);
    return order;
}

std::vector<ChartPoint> CChartWnd::SeriesPoints(int series) const {
    std::vector<ChartPoint> points;
    const CChartSeries* s = GetSeries(series);
    if (s == nullptr)
        return points;
    const std::vector<double>& values = s->values();
    for (std::size_t j = 0; j < values.size(); ++j) {
        // The value's index also picks its label, so skipping a gap leaves the later points at
        // their own X.
        if (values[j] == kGapValue || j >= m_xLabels.size())
            continue;
        points.push_back({m_xLabels[j].x, values[j]});
    }
    return points;
}

}  // namespace charts
