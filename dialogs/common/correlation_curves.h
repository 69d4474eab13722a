#pragma once

// What the dialogs' points-or-polynomial correlations plot: the curve of a
// polynomial, and the spline through the points with the messages its
// library and its fit give. Values are those the grids show (display units).

#include <optional>
#include <span>
#include <vector>

#include "numcore/spline_curve.h"

namespace numcore {
class SplineLibrary;
}

namespace dialogs {

inline constexpr int kSplineLibraryNotLoaded = 1008;
inline constexpr int kSplineFitFailed = 2027;
inline constexpr int kSplineFitSameX = 2028;

// a0 + a1 x + a2 x^2 + ... at each x, held within [lowest, highest] (lowest
// without coefficients).
std::vector<double> PolynomialCurve(std::span<const double> coefficients, std::span<const double> x, double lowest,
                                    double highest);

// True while the library is loaded; else its message is shown.
bool SplineLibraryReady(const numcore::SplineLibrary& library);

// The spline through the points, or nothing once the message has said why:
// kSplineFitSameX for two points with one x, kSplineFitFailed otherwise.
std::optional<numcore::SplineFit> FitPointsOrTell(const numcore::SplineRoutines& routines,
                                                  std::span<const double> x, std::span<const double> y);

}  // namespace dialogs
