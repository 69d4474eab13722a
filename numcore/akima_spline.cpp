#include "numcore/akima_spline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

namespace numcore {
namespace {

// Slope at a point from the four chords around it: left2, left, right, right2.
double akimaSlope(double left2, double left, double right, double right2) {
    const double wLeft = std::abs(right2 - right);
    const double wRight = std::abs(left - left2);
    const double sum = wLeft + wRight;
    // Both weights zero: the chords are pairwise collinear on either side and
    // the formula is 0/0; Akima takes the mean of the two chords then.
    if (sum == 0.0) {
        return 0.5 * (left + right);
    }
    return (wLeft * left + wRight * right) / sum;
}

}  // namespace

FitStatus fitAkima(std::span<const double> x, std::span<const double> y, PiecewiseCubic& out) {
    const std::size_t n = x.size();
    if (n < 2 || y.size() != n) {
        return FitStatus::unusable;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
            return FitStatus::unusable;
        }
    }

    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return x[a] < x[b]; });
    std::vector<double> xs(n), ys(n);
    for (std::size_t i = 0; i < n; ++i) {
        xs[i] = x[order[i]];
        ys[i] = y[order[i]];
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (xs[i + 1] == xs[i]) {
            return FitStatus::equalAbscissae;
        }
    }

    // Chords m[k + 2] = slope of interval k, k = 0 .. n-2, with two extended
    // chords on either side.
    const std::size_t intervals = n - 1;
    std::vector<double> m(intervals + 4);
    for (std::size_t k = 0; k < intervals; ++k) {
        m[k + 2] = (ys[k + 1] - ys[k]) / (xs[k + 1] - xs[k]);
    }

    std::vector<double> t(n);
    if (intervals == 1) {
        t[0] = t[1] = m[2];
    } else {
        m[1] = 2.0 * m[2] - m[3];
        m[0] = 2.0 * m[1] - m[2];
        m[intervals + 2] = 2.0 * m[intervals + 1] - m[intervals];
        m[intervals + 3] = 2.0 * m[intervals + 2] - m[intervals + 1];
        // Point i lies between chords m[i + 1] (left) and m[i + 2] (right).
        for (std::size_t i = 0; i < n; ++i) {
            t[i] = akimaSlope(m[i], m[i + 1], m[i + 2], m[i + 3]);
        }
    }

    std::vector<double> c(4 * n);
    double lastC2 = 0.0;
    double lastC3 = 0.0;
    for (std::size_t i = 0; i < intervals; ++i) {
        const double h = xs[i + 1] - xs[i];
        const double chord = m[i + 2];
        c[4 * i + 0] = ys[i];
        c[4 * i + 1] = t[i];
        c[4 * i + 2] = (3.0 * chord - 2.0 * t[i] - t[i + 1]) / h;
        c[4 * i + 3] = (t[i] + t[i + 1] - 2.0 * chord) / (h * h);
        lastC2 = c[4 * i + 2] + 3.0 * c[4 * i + 3] * h;
        lastC3 = c[4 * i + 3];
    }
    c[4 * intervals + 0] = ys[intervals];
    c[4 * intervals + 1] = t[intervals];
    c[4 * intervals + 2] = lastC2;
    c[4 * intervals + 3] = lastC3;

    // Points close together with large steps can overflow a chord or a
    // coefficient; such a spline is useless to the caller.
    if (!std::all_of(c.begin(), c.end(), [](double v) { return std::isfinite(v); })) {
        return FitStatus::unusable;
    }
    // Breakpoints far apart overflow the other way: an interval wider than
    // the largest double, or one whose square does not fit, flushes the
    // cubic coefficients to 0 and the evaluation gives NaN or infinities.
    // The cubic must be representable across each whole interval.
    for (std::size_t i = 0; i < intervals; ++i) {
        const double h = xs[i + 1] - xs[i];
        const double* k = &c[4 * i];
        const double end = k[0] + h * (k[1] + h * (k[2] + h * k[3]));
        if (!std::isfinite(h) || !std::isfinite(h * h) || !std::isfinite(end)) {
            return FitStatus::unusable;
        }
    }

    out.breakpoints = std::move(xs);
    out.coefficients = std::move(c);
    return FitStatus::ok;
}

double evaluatePiecewiseCubic(int order, double x, const double* breakpoints, const double* coefficients,
                              std::size_t breakpointCount) {
    if (order < 0 || breakpointCount == 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (order > 3) {
        return 0.0;
    }
    // The last breakpoint i with breakpoints[i] <= x; 0 below the first (and
    // for NaN). Bisection stays in range whatever the array holds, so zeroed
    // arrays of a failed fit are harmless.
    std::size_t lo = 0;
    std::size_t hi = breakpointCount;  // breakpoints[lo] <= x < breakpoints[hi], loosely
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (breakpoints[mid] <= x) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    const double* c = coefficients + 4 * lo;
    const double d = x - breakpoints[lo];
    switch (order) {
        case 0:
            return c[0] + d * (c[1] + d * (c[2] + d * c[3]));
        case 1:
            return c[1] + d * (2.0 * c[2] + d * 3.0 * c[3]);
        case 2:
            return 2.0 * c[2] + 6.0 * c[3] * d;
        default:
            return 6.0 * c[3];
    }
}

}  // namespace numcore
