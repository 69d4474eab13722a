#include "numcore/numcore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

struct Fit {
    std::vector<double> breakpoints;
    std::vector<double> coefficients;
    int status = -1;
    int intervals() const { return static_cast<int>(breakpoints.size()) - 1; }
    double value(double x) const { return csplval(x, intervals(), breakpoints.data(), coefficients.data()); }
    double derivative(int order, double x) const {
        return csplder(order, x, intervals(), breakpoints.data(), coefficients.data());
    }
};

// As the dialogs call it: zeroed outputs, n and n-1 from the point count.
Fit fit(const std::vector<double>& x, const std::vector<double>& y) {
    Fit f;
    f.breakpoints.assign(x.size(), 0.0);
    f.coefficients.assign(4 * x.size(), 0.0);
    csplakm(static_cast<int>(x.size()), x.data(), y.data(), f.breakpoints.data(), f.coefficients.data(), &f.status);
    return f;
}

double maxAbs(const std::vector<double>& v) {
    double m = 0.0;
    for (double e : v)
        m = std::max(m, std::abs(e));
    return m;
}

// Sum of |terms| of a power-form cubic at offset d: scale of its rounding error.
double termScaleOf(const double* c, double d) {
    const double a = std::abs(d);
    return std::abs(c[0]) + a * (std::abs(c[1]) + a * (std::abs(c[2]) + a * std::abs(c[3])));
}

struct PointSet {
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
};

// Curves of the kinds the program fits: efficiency against pressure ratio,
// U against heat flux, plus data that make Akima's weights matter.
const std::vector<PointSet>& pointSets() {
    static const std::vector<PointSet> sets = {
        {"two points", {2.0, 5.0}, {60.0, 72.0}},
        {"efficiency, unsorted", {3.0, 8.0, 4.5, 6.0, 5.0}, {55.0, 61.0, 64.0, 66.5, 65.2}},
        {"U against flux, uneven",
         {100.0, 150.0, 400.0, 1800.0, 2500.0, 9000.0, 12000.0},
         {310.0, 335.0, 420.0, 900.0, 1010.0, 1500.0, 1580.0}},
        {"step (Akima 1970 test shape)",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 10},
         {10, 10, 10, 10, 10, 10, 10.5, 15, 50, 60}},
        {"oscillating, negative", {-4.0, -1.5, 0.0, 0.7, 2.0, 3.5}, {-1.0, 2.0, -0.5, 0.25, -3.0, 1e-3}},
        {"large x, small y", {1e6, 2.5e6, 4e6, 7e6}, {1e-6, 3e-6, 2e-6, 5e-6}},
    };
    return sets;
}

TEST(Csplakm, PassesThroughEveryPointWithContinuousSlope) {
    for (const PointSet& set : pointSets()) {
        SCOPED_TRACE(set.name);
        const Fit f = fit(set.x, set.y);
        ASSERT_EQ(f.status, 0);
        ASSERT_TRUE(std::is_sorted(f.breakpoints.begin(), f.breakpoints.end()));
        const double yScale = maxAbs(set.y);
        for (std::size_t i = 0; i < set.x.size(); ++i) {
            EXPECT_NEAR(f.value(set.x[i]), set.y[i], 1e-12 * yScale) << "x = " << set.x[i];
        }
        // The left piece reaches the right one's value and slope at every
        // inner breakpoint (layout of numcore.h: power form per breakpoint).
        for (int i = 1; i < f.intervals(); ++i) {
            const double* left = &f.coefficients[4 * (i - 1)];
            const double* right = &f.coefficients[4 * i];
            const double h = f.breakpoints[i] - f.breakpoints[i - 1];
            const double leftValue = left[0] + h * (left[1] + h * (left[2] + h * left[3]));
            const double leftSlope = left[1] + h * (2 * left[2] + 3 * h * left[3]);
            const double slopeScale = std::max(std::abs(right[1]), yScale / h);
            EXPECT_NEAR(leftValue, right[0], 1e-12 * yScale) << "breakpoint " << i;
            EXPECT_NEAR(leftSlope, right[1], 1e-12 * slopeScale) << "breakpoint " << i;
            EXPECT_EQ(f.derivative(1, f.breakpoints[i]), right[1]);
        }
        // Beyond the last breakpoint the last cubic goes on.
        const int last = f.intervals();
        const double* piece = &f.coefficients[4 * (last - 1)];
        const double h = f.breakpoints[last] - f.breakpoints[last - 1];
        const double d = 1.5 * h;
        const double continued = piece[0] + d * (piece[1] + d * (piece[2] + d * piece[3]));
        EXPECT_NEAR(f.value(f.breakpoints[last] + 0.5 * h), continued, 1e-12 * termScaleOf(piece, d));
    }
}

TEST(Csplakm, SortedAndShuffledInputGiveTheSameSpline) {
    const std::vector<double> x = {1.0, 1.5, 2.5, 4.0, 7.0, 9.0, 12.0};
    const std::vector<double> y = {40.0, 52.0, 63.0, 70.0, 68.0, 61.0, 50.0};
    const Fit sorted = fit(x, y);
    ASSERT_EQ(sorted.status, 0);
    const std::vector<std::vector<int>> orders = {
        {6, 5, 4, 3, 2, 1, 0}, {3, 0, 6, 1, 5, 2, 4}, {1, 0, 2, 3, 4, 6, 5}};
    for (const auto& order : orders) {
        std::vector<double> xs, ys;
        for (int i : order) {
            xs.push_back(x[i]);
            ys.push_back(y[i]);
        }
        SCOPED_TRACE(::testing::PrintToString(order));
        const Fit shuffled = fit(xs, ys);
        ASSERT_EQ(shuffled.status, 0);
        EXPECT_EQ(shuffled.breakpoints, sorted.breakpoints);
        EXPECT_EQ(shuffled.coefficients, sorted.coefficients);
    }
}

TEST(Csplakm, ReproducesStraightLinesInsideAndBeyondThePoints) {
    // y = 3 - 0.75 x on uneven, unsorted x; every chord and every Akima slope
    // is -0.75, so the spline is the line itself.
    const std::vector<double> x = {4.0, -2.0, 0.5, 9.0, 1.25, 6.0};
    std::vector<double> y;
    for (double xi : x)
        y.push_back(3.0 - 0.75 * xi);
    const Fit f = fit(x, y);
    ASSERT_EQ(f.status, 0);
    for (double X = -5.0; X <= 12.0; X += 0.37) {
        SCOPED_TRACE(X);
        EXPECT_NEAR(f.value(X), 3.0 - 0.75 * X, 1e-13 * 12.0);
        EXPECT_NEAR(f.derivative(1, X), -0.75, 1e-13);
        EXPECT_NEAR(f.derivative(2, X), 0.0, 1e-12);
    }
}

TEST(Csplakm, ThreeEquallySpacedPointsGiveTheirParabola) {
    // p(x) = 2 - 3x + 0.5x^2 at x = 1, 2, 3 (given unsorted). The end
    // extension continues the parabola, so both weights at every point are
    // equal and each slope is the mean of its chords: p' at the point.
    const auto p = [](double x) { return 2.0 - 3.0 * x + 0.5 * x * x; };
    const std::vector<double> x = {3.0, 1.0, 2.0};
    const Fit f = fit(x, {p(3.0), p(1.0), p(2.0)});
    ASSERT_EQ(f.status, 0);
    for (double X = 1.0; X <= 3.0; X += 0.125) {
        SCOPED_TRACE(X);
        EXPECT_NEAR(f.value(X), p(X), 1e-14 * 4);
        EXPECT_NEAR(f.derivative(1, X), -3.0 + X, 1e-14 * 4);
        EXPECT_NEAR(f.derivative(2, X), 1.0, 1e-13);
        EXPECT_NEAR(f.derivative(3, X), 0.0, 1e-13);
    }
}

TEST(Csplakm, SlopesFollowAkimasRuleWithEndExtension) {
    struct Row {
        std::string name;
        std::vector<double> x, y;
        std::vector<double> slopes;  // worked out by hand from the rule in numcore.h
    };
    const std::vector<Row> rows = {
        // Chords 1, -1, 2, -1; extended 5, 3 | -4, -7. Points 0, 3 and 4 have
        // equal non-zero weights, points 1 and 2 weights 3 : 2.
        {"general", {0, 1, 2, 3, 4}, {0, 1, 0, 2, 1}, {2.0, 0.2, 0.2, 0.5, -2.5}},
        // Chords 0, 0, 1, 1, 1: at x = 2 both weights vanish and the slope is
        // the mean of the chords beside it; the flat part and the line stay exact.
        {"equal weights, both zero", {0, 1, 2, 3, 4, 5}, {0, 0, 0, 1, 2, 3}, {0.0, 0.0, 0.5, 1.0, 1.0, 1.0}},
        {"two points", {1.0, 3.0}, {5.0, 4.0}, {-0.5, -0.5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Fit f = fit(row.x, row.y);
        ASSERT_EQ(f.status, 0);
        for (std::size_t i = 0; i < row.x.size(); ++i) {
            EXPECT_NEAR(f.derivative(1, row.x[i]), row.slopes[i], 1e-15) << "x = " << row.x[i];
        }
    }
    const Fit flat = fit({0, 1, 2, 3, 4, 5}, {0, 0, 0, 1, 2, 3});
    EXPECT_EQ(flat.value(0.5), 0.0);
    EXPECT_NEAR(flat.value(4.5), 2.5, 1e-15);
}

TEST(Csplakm, RefusedFitsLeaveTheOutputsUntouched) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        std::string name;
        int n;
        std::vector<double> x, y;
        int status;
    };
    const std::vector<Row> rows = {
        {"no point", 0, {}, {}, 1},
        {"negative count", -3, {1, 2, 3}, {1, 2, 3}, 1},
        {"one point", 1, {1}, {1}, 1},
        {"NaN x", 3, {1, nan, 3}, {1, 2, 3}, 1},
        {"infinite y", 3, {1, 2, 3}, {1, -inf, 3}, 1},
        {"NaN beside equal x", 3, {1, 1, 2}, {nan, 1, 2}, 1},
        {"chord overflows", 3, {0, 1e-300, 1}, {0, 1e300, 0}, 1},
        {"interval wider than the largest double", 2, {-1.5e308, 1.5e308}, {0, 1}, 1},
        {"breakpoints near the largest double", 3, {-1.7e308, 0, 1.7e308}, {1, 2, 1}, 1},
        {"interval whose square overflows", 3, {0, 1e160, 2e160}, {0, 1, 0}, 1},
        {"equal x, typed 1 and 1.0, found after sorting", 4, {3, 1, 2, 1.0}, {1, 2, 3, 4}, 2},
        {"zero and minus zero", 3, {0.0, 5.0, -0.0}, {1, 2, 3}, 2},
        {"equal last pair", 10, {1, 2, 3, 4, 5, 6, 7, 8, 10, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, 2},
    };
    constexpr double kSentinel = -12345.678;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<double> breakpoints(10, kSentinel), coefficients(40, kSentinel);
        int status = -1;
        csplakm(row.n, row.x.data(), row.y.data(), breakpoints.data(), coefficients.data(), &status);
        EXPECT_EQ(status, row.status);
        EXPECT_EQ(breakpoints, std::vector<double>(10, kSentinel));
        EXPECT_EQ(coefficients, std::vector<double>(40, kSentinel));
    }

    std::vector<double> breakpoints(3, kSentinel), coefficients(12, kSentinel);
    const std::vector<double> x = {1, 2, 3};
    int status = -1;
    csplakm(3, nullptr, x.data(), breakpoints.data(), coefficients.data(), &status);
    EXPECT_EQ(status, 1);
    csplakm(3, x.data(), x.data(), breakpoints.data(), coefficients.data(), nullptr);
    EXPECT_EQ(breakpoints, std::vector<double>(3, kSentinel));
}

TEST(Csplder, OrdersAreTheDerivativesOfTheValue) {
    const PointSet& set = pointSets()[2];
    const Fit f = fit(set.x, set.y);
    ASSERT_EQ(f.status, 0);
    // Inside a piece the cubic is smooth: central differences of order k
    // match order k + 1 (step 1e-3 of a piece of width >= 50: truncation
    // error of order h^2 times the next derivative, far below the tolerance).
    const double step = 1e-3;
    for (double X : {120.0, 390.0, 1000.0, 2400.0, 5000.0, 11000.0}) {
        SCOPED_TRACE(X);
        EXPECT_EQ(f.derivative(0, X), f.value(X));
        for (int order = 0; order < 3; ++order) {
            const double difference = (f.derivative(order, X + step) - f.derivative(order, X - step)) / (2 * step);
            const double exact = f.derivative(order + 1, X);
            EXPECT_NEAR(difference, exact,
                        1e-6 * std::max(1.0, std::abs(exact)) + 1e-9 * std::abs(f.derivative(order, X)))
                << "order " << order + 1;
        }
        EXPECT_EQ(f.derivative(4, X), 0.0);
        EXPECT_TRUE(std::isnan(f.derivative(-1, X)));
    }
}

TEST(Csplval, IsSafeOnArraysOfARefusedFitAndOnBadArguments) {
    // The total-area dialog evaluates without looking at the status.
    const std::vector<double> breakpoints(5, 0.0), coefficients(20, 0.0);
    for (double X : {-1.0, 0.0, 3.0}) {
        EXPECT_EQ(csplval(X, 4, breakpoints.data(), coefficients.data()), 0.0);
        EXPECT_EQ(csplder(1, X, 4, breakpoints.data(), coefficients.data()), 0.0);
    }
    EXPECT_TRUE(std::isnan(csplval(1.0, -1, breakpoints.data(), coefficients.data())));
    EXPECT_TRUE(std::isnan(csplval(1.0, 4, nullptr, coefficients.data())));
    EXPECT_TRUE(std::isnan(csplder(1, 1.0, 4, breakpoints.data(), nullptr)));
}

}  // namespace
