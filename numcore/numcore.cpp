/*
 * Exposes the spline fit and its evaluation as C functions. Pointers and signed counts are checked
 * here before the C++ core gets them as spans and sizes. The fit builds its result in local
 * vectors and copies it out only on success, while value and derivative share one helper.
 */
#include "numcore/numcore.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>

#include "numcore/akima_spline.h"

namespace {

double evaluate(int order, double x, int intervals, const double* breakpoints, const double* coefficients) {
    // A negative count must stop here, since the cast below would make -5 a huge size. Zero
    // intervals pass, as one breakpoint.
    if (intervals < 0 || breakpoints == nullptr || coefficients == nullptr) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return numcore::evaluatePiecewiseCubic(order, x, breakpoints, coefficients,
                                           static_cast<std::size_t>(intervals) + 1);
}

}  // namespace

extern "C" {

void csplakm(int n, const double* x, const double* y, double* breakpoints, double* coefficients, int* status) {
    if (status == nullptr) {
        return;
    }
    if (n < 2 || x == nullptr || y == nullptr || breakpoints == nullptr || coefficients == nullptr) {
        *status = static_cast<int>(numcore::FitStatus::unusable);
        return;
    }
    try {
        const auto count = static_cast<std::size_t>(n);
        numcore::PiecewiseCubic spline;
        const numcore::FitStatus result =
            numcore::fitAkima(std::span<const double>(x, count), std::span<const double>(y, count), spline);
        if (result == numcore::FitStatus::ok) {
            // The fit has finished reading x and y by now, so the outputs may overlap them. For n
            // = 3 this writes 3 breakpoints and 12 coefficients.
            std::copy(spline.breakpoints.begin(), spline.breakpoints.end(), breakpoints);
            std::copy(spline.coefficients.begin(), spline.coefficients.end(), coefficients);
        }
        *status = static_cast<int>(result);
    } catch (...) {
        // Nothing may leave a C export. The fit throws only when its work
        // arrays cannot be allocated: no spline, outputs untouched.
        *status = static_cast<int>(numcore::FitStatus::unusable);
    }
}

double csplval(double x, int intervals, const double* breakpoints, const double* coefficients) {
    return evaluate(0, x, intervals, breakpoints, coefficients);
}

double csplder(int order, double x, int intervals, const double* breakpoints, const double* coefficients) {
    return evaluate(order, x, intervals, breakpoints, coefficients);
}

}  // extern "C"
