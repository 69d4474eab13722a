#pragma once

// The straight line through (x0, y0) with the given slope, at x: how the
// efficiency and U plots continue a fitted curve beyond its points.

namespace framework {

inline double LinearExtrapolate(double x0, double y0, double slope, double x) { return y0 + (x - x0) * slope; }

}  // namespace framework
