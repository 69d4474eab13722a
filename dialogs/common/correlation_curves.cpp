/*
 * Computes the polynomial curves that the correlations plot and wraps the spline library, turning
 * an unloaded library or a failed fit into an error box and a result the caller can test.
 */
#include "dialogs/common/correlation_curves.h"

#include <algorithm>

#include "framework/messages.h"
#include "numcore/spline_library.h"

namespace dialogs {

std::vector<double> PolynomialCurve(std::span<const double> coefficients, std::span<const double> x, double lowest,
                                    double highest) {
    std::vector<double> curve;
    curve.reserve(x.size());
    for (const double at : x) {
        double value = 0.0;
        double power = 1.0;
        // Keeps a running power, lowest degree first: coefficients 1, 2, 3 at x = 2 give 1 + 4 +
        // 12 = 17.
        for (const double coefficient : coefficients) {
            value += coefficient * power;
            power *= at;
        }
        // With bounds 0 and 10 that 17 becomes 10. The lowest bound must not exceed the highest.
        curve.push_back(std::clamp(value, lowest, highest));
    }
    return curve;
}

bool SplineLibraryReady(const numcore::SplineLibrary& library) {
    if (library.IsLoaded())
        return true;
    framework::ShowErrorMessage(kSplineLibraryNotLoaded);
    return false;
}

std::optional<numcore::SplineFit> FitPointsOrTell(const numcore::SplineRoutines& routines,
                                                  std::span<const double> x, std::span<const double> y) {
    numcore::SplineFit fit = numcore::FitSplineCurve(routines, x, y);
    if (fit.status == numcore::SplineFitStatus::fitted)
        return fit;
    framework::ShowErrorMessage(fit.status == numcore::SplineFitStatus::sameX ? kSplineFitSameX : kSplineFitFailed);
    return std::nullopt;
}

}  // namespace dialogs
