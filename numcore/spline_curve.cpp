/*
 * Turns measured points into plot values in two stages. The fitting stage gathers the end points,
 * the library's two arrays and both end slopes into one SplineFit; the evaluation stage reads that
 * record for each X and picks the spline or an end line. The library is reached through the
 * routines passed in, so they must stay loaded across both stages.
 */
#include "numcore/spline_curve.h"

#include "framework/linear_extrapolate.h"

#include <algorithm>
#include <cstddef>

namespace numcore {

CurveEnds FindCurveEnds(std::span<const double> x, std::span<const double> y) {
    CurveEnds ends;
    if (x.empty() || y.empty())
        return ends;
    // Seeding from the first point rather than from zeros keeps x values that are all positive or
    // all negative from yielding an end at 0.
    ends = {x[0], y[0], x[0], y[0]};
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t k = 1; k < n; ++k) {
        if (x[k] < ends.minX)
            ends.minX = x[k], ends.yAtMinX = y[k];
        if (x[k] > ends.maxX)
            ends.maxX = x[k], ends.yAtMaxX = y[k];
    }
    return ends;
}

SplineFitStatus ClassifyFitStatus(int status) {
    switch (status) {
    case 1:
        return SplineFitStatus::failed;
    case 2:
        return SplineFitStatus::sameX;
    default:
        return SplineFitStatus::fitted;
    }
}

SplineFit FitSplineCurve(const SplineRoutines& routines, std::span<const double> x, std::span<const double> y) {
    SplineFit fit;
    const std::size_t n = std::min(x.size(), y.size());
    fit.ends = FindCurveEnds(x.first(n), y.first(n));
    // n points bound n - 1 cubics.
    fit.intervals = static_cast<int>(n) - 1;
    fit.breakpoints.assign(n, 0.0);
    // Four power-form coefficients go with each breakpoint, so 3 points take 12 numbers.
    fit.coefficients.assign(4 * n, 0.0);
    // Starts at the failure code, so a routine that never writes its status counts as failed.
    int status = 1;
    routines.fit(static_cast<int>(n), x.data(), y.data(), fit.breakpoints.data(), fit.coefficients.data(), &status);
    fit.status = ClassifyFitStatus(status);
    if (fit.status == SplineFitStatus::fitted) {
        fit.slopeAtMinX =
            routines.derivative(1, fit.ends.minX, fit.intervals, fit.breakpoints.data(), fit.coefficients.data());
        fit.slopeAtMaxX =
            routines.derivative(1, fit.ends.maxX, fit.intervals, fit.breakpoints.data(), fit.coefficients.data());
    }
    return fit;
}

std::vector<double> EvaluateSplineCurve(const SplineRoutines& routines, const SplineFit& fit,
                                        std::span<const double> X, double low, double high) {
    std::vector<double> Y;
    Y.reserve(X.size());
    for (const double at : X) {
        double value = 0.0;
        // Strict comparisons send both end points to the spline. A NaN X fails both tests and goes
        // to the spline too.
        if (at < fit.ends.minX)
            value = framework::LinearExtrapolate(fit.ends.minX, fit.ends.yAtMinX, fit.slopeAtMinX, at);
        else if (at > fit.ends.maxX)
            value = framework::LinearExtrapolate(fit.ends.maxX, fit.ends.yAtMaxX, fit.slopeAtMaxX, at);
        else
            value = routines.value(at, fit.intervals, fit.breakpoints.data(), fit.coefficients.data());
        // A NaN value fails both comparisons and is stored as it is.
        if (value > high)
            value = high;
        else if (value < low)
            value = low;
        Y.push_back(value);
    }
    return Y;
}

std::vector<double> EvenlySpaced(double start, double end, int count) {
    std::vector<double> values;
    if (count <= 0)
        return values;
    values.reserve(static_cast<std::size_t>(count));
    // Handled apart because the formula below would divide by count - 1 = 0.
    if (count == 1)
        return {start};
    // The product is a double before the division, so no step is truncated: 2 to 8 in 4 values
    // gives 2 + 1 * 6 / 3 = 4 at i = 1.
    for (int i = 0; i < count; ++i)
        values.push_back(start + i * (end - start) / (count - 1));
    return values;
}

}  // namespace numcore
