#pragma once

// One series of a line chart: its values, colour, marker, line width and
// kind. A value equal to kGapValue keeps its index (and so its X label) but
// has no value: ranges and drawing skip it.

#include <cstdint>
#include <limits>
#include <vector>

namespace charts {

// A colour as red | green << 8 | blue << 16, the layout the chart's callers
// pass around.
using ColorRef = std::uint32_t;

constexpr ColorRef MakeColorRef(int red, int green, int blue) {
    return ColorRef(red & 0xFF) | (ColorRef(green & 0xFF) << 8) | (ColorRef(blue & 0xFF) << 16);
}
constexpr int RedOf(ColorRef color) { return int(color & 0xFF); }
constexpr int GreenOf(ColorRef color) { return int((color >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef color) { return int((color >> 16) & 0xFF); }

// The value of a point without value.
inline constexpr double kGapValue = std::numeric_limits<double>::max();

// Marker kinds.
inline constexpr int kMarkerNone = 0;
inline constexpr int kMarkerTriangle = 1;
// Series kinds; only lines are drawn.
inline constexpr int kKindLine = 1;

class CChartSeries {
public:
    void SetKind(int kind) { m_kind = kind; }
    int GetKind() const { return m_kind; }
    void SetColor(ColorRef color) { m_color = color; }
    ColorRef GetColor() const { return m_color; }
    // Kept within 1..10.
    void SetWidth(int width);
    int GetWidth() const { return m_width; }
    void SetMarker(int marker) { m_marker = marker; }
    int GetMarker() const { return m_marker; }

    // False, and nothing changes, when the index is outside 0..count-1.
    bool SetValue(int index, double value);
    void AddValue(double value) { m_values.push_back(value); }
    // False when the index is outside 0..count-1 (value untouched).
    bool GetValue(int index, double& value) const;
    int GetCount() const { return int(m_values.size()); }
    const std::vector<double>& values() const { return m_values; }

    // Smallest and largest value, gaps skipped. The pair starts from the first
    // value; a gap there starts it at the largest double and its negative, so
    // a series of gaps only gives min > max.
    void GetMinMax(double& minimum, double& maximum) const;
    // True when at least one value is not a gap.
    bool HasValue() const;

    // Empties the values; colour, width, kind and marker stay.
    void Clear() { m_values = {}; }

private:
    std::vector<double> m_values;
    ColorRef m_color = 0;
    int m_marker = kMarkerNone;
    int m_width = 2;
    int m_kind = kKindLine;
};

}  // namespace charts
