#include "fluidcore/chebyshev.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "fluidcore/fluid_error.h"

namespace fluidcore {
namespace {

// Levels that must succeed: they reach to 1/16 of the range below Tc.
constexpr int kMinimumLevels = 4;

int subdivisionsOf(int level) { return level == 0 ? 12 : level == 1 ? 6 : level < 4 ? 3 : 2; }

double clenshaw(const std::vector<double>& c, double x) {
    double b1 = 0.0, b2 = 0.0;
    const double x2 = 2.0 * x;
    for (std::size_t k = c.size(); k-- > 1;) {
        const double b0 = c[k] + x2 * b1 - b2;
        b2 = b1;
        b1 = b0;
    }
    return c[0] + x * b1 - b2;
}

// Several series of the same length at one x, their recurrences side by
// side; each result equals clenshaw()'s.
template <std::size_t N>
std::array<double, N> clenshawAll(const std::array<const std::vector<double>*, N>& c, double x) {
    std::array<double, N> b1{}, b2{};
    const double x2 = 2.0 * x;
    for (std::size_t k = c[0]->size(); k-- > 1;) {
        for (std::size_t i = 0; i < N; ++i) {
            const double b0 = (*c[i])[k] + x2 * b1[i] - b2[i];
            b2[i] = b1[i];
            b1[i] = b0;
        }
    }
    std::array<double, N> out;
    for (std::size_t i = 0; i < N; ++i)
        out[i] = (*c[i])[0] + x * b1[i] - b2[i];
    return out;
}

// Coefficients of the derivative d/dx of a Chebyshev series.
std::vector<double> derivative(const std::vector<double>& c) {
    const std::size_t n = c.size();
    std::vector<double> d(n, 0.0);
    if (n < 2)
        return d;
    d[n - 2] = 2.0 * static_cast<double>(n - 1) * c[n - 1];
    for (std::size_t k = n - 2; k >= 1; --k) {
        d[k - 1] = (k + 1 < n ? d[k + 1] : 0.0) + 2.0 * static_cast<double>(k) * c[k];
    }
    d[0] *= 0.5;
    return d;
}

std::vector<double> fit(const std::vector<double>& values) {
    const std::size_t n = values.size();
    std::vector<double> c(n, 0.0);
    for (std::size_t j = 0; j < n; ++j) {
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            sum += values[i] * std::cos(std::numbers::pi * static_cast<double>(j) * (static_cast<double>(i) + 0.5) /
                                        static_cast<double>(n));
        c[j] = 2.0 * sum / static_cast<double>(n);
    }
    c[0] *= 0.5;
    return c;
}

}  // namespace

SaturationExpansion::SaturationExpansion(double Tlow, double Tc, int levels, int degree, const Solver& solve)
    : m_Tlow(Tlow), m_Tc(Tc), m_dmax(Tc - Tlow), m_levels(levels) {
    if (!(m_dmax > 0.0) || levels < 1 || degree < 2)
        throw FluidError(ErrorCode::Setup, "saturation expansion: empty range");
    const int nodes = degree + 1;
    SaturationNode previous;
    bool havePrevious = false;
    // The lowest temperature first, so that every solve starts from its neighbour.
    for (int k = 0; k < levels; ++k) {
        const double dHi = m_dmax * std::ldexp(1.0, -k);
        const double dLo = 0.5 * dHi;
        // The widest levels, far from Tc, span the steep low-pressure end of
        // the curve and are cut into more intervals.
        const int subdivisions = subdivisionsOf(k);
        std::vector<Interval> level;
        const SaturationNode levelStart = previous;
        const bool levelHadPrevious = havePrevious;
        try {
            for (int j = 0; j < subdivisions; ++j) {
                Interval iv;
                const double dA = dHi - (dHi - dLo) * j / subdivisions;
                const double dB = dHi - (dHi - dLo) * (j + 1) / subdivisions;
                iv.Ta = (k == 0 && j == 0) ? Tlow : Tc - dA;
                iv.Tb = Tc - dB;
                std::vector<double> lnP(nodes), rhoL(nodes), lnRhoV(nodes);
                // Nodes ordered by increasing T: i = nodes-1 ... 0 in cosine order.
                for (int i = nodes - 1; i >= 0; --i) {
                    const double x = std::cos(std::numbers::pi * (i + 0.5) / nodes);
                    const double T = iv.Ta + 0.5 * (x + 1.0) * (iv.Tb - iv.Ta);
                    const SaturationNode s = solve(T, havePrevious ? &previous : nullptr);
                    previous = s;
                    havePrevious = true;
                    lnP[i] = std::log(s.p);
                    rhoL[i] = s.rhoL;
                    lnRhoV[i] = std::log(s.rhoV);
                }
                iv.lnP = fit(lnP);
                iv.rhoL = fit(rhoL);
                iv.lnRhoV = fit(lnRhoV);
                iv.dlnP = derivative(iv.lnP);
                iv.lnPa = clenshaw(iv.lnP, -1.0);
                iv.lnPb = clenshaw(iv.lnP, 1.0);
                iv.xOfLnP = inverseFit(iv, nodes);
                level.push_back(std::move(iv));
            }
        } catch (...) {
            // Very close to the critical point the exact solution can fail (the
            // equation's critical point is known only to rounding); the curve
            // then ends at the last complete level.
            if (k < kMinimumLevels)
                throw;
            previous = levelStart;
            havePrevious = levelHadPrevious;
            m_levels = k;
            break;
        }
        m_levelStart.push_back(static_cast<int>(m_intervals.size()));
        for (auto& iv : level)
            m_intervals.push_back(std::move(iv));
    }
    for (int k = 0; k < m_levels; ++k)
        m_levelWidth.push_back(m_dmax * std::ldexp(1.0, -k));
    m_Thigh = Tc - m_dmax * std::ldexp(1.0, -m_levels);
    m_pLow = std::exp(m_intervals.front().lnPa);
    m_pHigh = std::exp(m_intervals.back().lnPb);
}

std::vector<double> SaturationExpansion::inverseFit(const Interval& iv, int nodes) {
    std::vector<double> x(static_cast<std::size_t>(nodes));
    for (int i = 0; i < nodes; ++i) {
        const double y = std::cos(std::numbers::pi * (i + 0.5) / nodes);
        const double lnp = iv.lnPa + 0.5 * (y + 1.0) * (iv.lnPb - iv.lnPa);
        double xi = y;
        for (int iter = 0; iter < 50; ++iter) {
            const double df = clenshaw(iv.dlnP, xi);
            if (!(df > 0.0))
                break;
            const double step = (clenshaw(iv.lnP, xi) - lnp) / df;
            xi = std::clamp(xi - step, -1.0, 1.0);
            if (std::abs(step) < 1e-15)
                break;
        }
        x[static_cast<std::size_t>(i)] = xi;
    }
    return fit(x);
}

const SaturationExpansion::Interval& SaturationExpansion::intervalOf(double T) const {
    const double d = m_Tc - T;
    // The level whose widths (d_max 2^-k down to half that) hold d.
    std::size_t k = 0;
    while (k + 1 < m_levelWidth.size() && d <= m_levelWidth[k + 1])
        ++k;
    const double dHi = m_levelWidth[k];
    const int n = subdivisionsOf(static_cast<int>(k));
    const double frac = (dHi - d) / (0.5 * dHi);
    const int j = std::clamp(static_cast<int>(frac * n), 0, n - 1);
    return m_intervals[static_cast<std::size_t>(m_levelStart[k] + j)];
}

SaturationNode SaturationExpansion::atT(double T) const {
    const Interval& iv = intervalOf(T);
    const double x = std::clamp((2.0 * T - iv.Ta - iv.Tb) / (iv.Tb - iv.Ta), -1.0, 1.0);
    const auto [lnP, rhoL, lnRhoV] = clenshawAll<3>({&iv.lnP, &iv.rhoL, &iv.lnRhoV}, x);
    return SaturationNode{T, std::exp(lnP), rhoL, std::exp(lnRhoV)};
}

const SaturationExpansion::Interval& SaturationExpansion::locateP(double p, double& x) const {
    const double lnp = std::log(p);
    auto it = std::lower_bound(m_intervals.begin(), m_intervals.end(), lnp,
                               [](const Interval& iv, double v) { return iv.lnPb < v; });
    if (it == m_intervals.end())
        it = std::prev(m_intervals.end());
    const Interval& iv = *it;
    // The interval's inverse series starts Newton within rounding of the
    // root, where one step then ends it.
    const double y = (iv.lnPb > iv.lnPa) ? -1.0 + 2.0 * (lnp - iv.lnPa) / (iv.lnPb - iv.lnPa) : 0.0;
    x = std::clamp(clenshaw(iv.xOfLnP, std::clamp(y, -1.0, 1.0)), -1.0, 1.0);
    for (int iter = 0; iter < 30; ++iter) {
        const auto [lnPx, df] = clenshawAll<2>({&iv.lnP, &iv.dlnP}, x);
        const double f = lnPx - lnp;
        if (!(df > 0.0))
            break;
        const double step = f / df;
        x = std::clamp(x - step, -1.0, 1.0);
        // Newton converges quadratically: after a step this small the next
        // one would be below the rounding of x.
        if (std::abs(step) < 1e-9)
            break;
    }
    return iv;
}

SaturationNode SaturationExpansion::atP(double p) const {
    double x = 0.0;
    const Interval& iv = locateP(p, x);
    const double T = 0.5 * (iv.Ta + iv.Tb) + 0.5 * x * (iv.Tb - iv.Ta);
    const auto [rhoL, lnRhoV] = clenshawAll<2>({&iv.rhoL, &iv.lnRhoV}, x);
    return SaturationNode{T, p, rhoL, std::exp(lnRhoV)};
}

}  // namespace fluidcore
