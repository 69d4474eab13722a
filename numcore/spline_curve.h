// A curve through measured points for the plots: the spline library's fit
// inside the points' range, straight lines with the end slopes outside it,
// the result clamped to the plot's bounds. Pure apart from the calls into
// the library, whose routines the caller holds loaded.
#pragma once

#include "numcore/spline_library.h"

#include <span>
#include <vector>

namespace numcore {

// The point of smallest x and the point of largest x, each the first met
// among equal x values in the given order (the first point starts as both).
struct CurveEnds {
    double minX = 0.0;
    double yAtMinX = 0.0;
    double maxX = 0.0;
    double yAtMaxX = 0.0;
};

// Empty lists give all zeros. x and y have the same length.
CurveEnds FindCurveEnds(std::span<const double> x, std::span<const double> y);

enum class SplineFitStatus {
    fitted,
    failed,  // the library's status 1
    sameX,   // the library's status 2: two points with equal x
};

// The library's status word: 1 and 2 are the failures, anything else fits.
SplineFitStatus ClassifyFitStatus(int status);

struct SplineFit {
    SplineFitStatus status = SplineFitStatus::failed;
    CurveEnds ends;
    int intervals = 0;  // points - 1, as the library's evaluations want it
    std::vector<double> breakpoints;
    std::vector<double> coefficients;
    double slopeAtMinX = 0.0;
    double slopeAtMaxX = 0.0;
};

// Fits the points in the order given (unsorted; the library sorts) into
// zeroed arrays. The end slopes are taken only when the fit succeeded.
SplineFit FitSplineCurve(const SplineRoutines& routines, std::span<const double> x, std::span<const double> y);

// The curve at each X of a successful fit: the spline between the smallest
// and the largest x of the points, both included, the end point's straight
// line beyond them; every value then clamped to [low, high].
std::vector<double> EvaluateSplineCurve(const SplineRoutines& routines, const SplineFit& fit,
                                        std::span<const double> X, double low, double high);

// count values from start to end: start + i (end - start) / (count - 1).
// A count of 1 gives start; 0 or less gives none.
std::vector<double> EvenlySpaced(double start, double end, int count);

}  // namespace numcore
