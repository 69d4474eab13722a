// The C++ core behind the exports of numcore.h: Akima fit and evaluation of
// the piecewise cubic. The layout of breakpoints and coefficients is the one
// documented in numcore.h.
#pragma once

#include <span>
#include <vector>

namespace numcore {

enum class FitStatus : int {
    ok = 0,
    unusable = 1,  // too few points, non-finite data, overflow
    equalAbscissae = 2,
};

struct PiecewiseCubic {
    std::vector<double> breakpoints;   // n, ascending
    std::vector<double> coefficients;  // 4n, power form about each breakpoint
};

// Fits the Akima spline through the points (any order). On failure `out` is
// left as it was. Throws std::bad_alloc only.
FitStatus fitAkima(std::span<const double> x, std::span<const double> y, PiecewiseCubic& out);

// Derivative of the given order (0 = value) at x of the piecewise cubic with
// breakpointCount breakpoints. Returns NaN for a negative order or an empty
// set; 0 for orders above 3.
double evaluatePiecewiseCubic(int order, double x, const double* breakpoints, const double* coefficients,
                              std::size_t breakpointCount);

}  // namespace numcore
