// Piecewise Chebyshev expansions of the saturation curve of a pure fluid,
// fitted at set-up to exact phase-equilibrium solutions. The intervals halve
// towards the critical point, where the densities behave like a power of
// (Tc - T), so that each interval stays smooth.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace fluidcore {

struct SaturationNode {
    double T = 0.0, p = 0.0, rhoL = 0.0, rhoV = 0.0;
};

class SaturationExpansion {
public:
    // Exact saturation at T, given a starting guess (the previous node, or none).
    using Solver = std::function<SaturationNode(double T, const SaturationNode* previous)>;

    SaturationExpansion() = default;
    // Covers [Tlow, Thigh]; Thigh is just below the critical temperature Tc.
    // Throws what `solve` throws.
    SaturationExpansion(double Tlow, double Tc, int levels, int degree, const Solver& solve);

    bool empty() const { return m_intervals.empty(); }
    double Tlow() const { return m_Tlow; }
    double Thigh() const { return m_Thigh; }
    double pLow() const { return m_pLow; }
    double pHigh() const { return m_pHigh; }

    // Saturation at T in [Tlow, Thigh] from the expansions.
    SaturationNode atT(double T) const;
    // Saturation at pressure p in [pLow, pHigh]: the temperature whose
    // saturation pressure is p, and the densities there.
    SaturationNode atP(double p) const;

private:
    struct Interval {
        double Ta = 0.0, Tb = 0.0;              // Ta < Tb
        double lnPa = 0.0, lnPb = 0.0;          // ln p at the ends
        std::vector<double> lnP, rhoL, lnRhoV;  // coefficients
        std::vector<double> dlnP;               // d(ln p)/dx
        std::vector<double> xOfLnP;             // x as a series in ln p (mapped to -1..1)
    };
    // The inverse series of an interval's ln p, fitted at `nodes` points.
    static std::vector<double> inverseFit(const Interval& iv, int nodes);
    const Interval& intervalOf(double T) const;
    // The interval holding pressure p and the position x in [-1, 1] there.
    const Interval& locateP(double p, double& x) const;

    std::vector<Interval> m_intervals;  // ordered by increasing T
    double m_Tlow = 0.0, m_Thigh = 0.0, m_Tc = 0.0, m_dmax = 0.0;
    int m_levels = 0;
    std::vector<int> m_levelStart;     // index of each level's first interval
    std::vector<double> m_levelWidth;  // d_max 2^-k, the distance below Tc where level k starts
    double m_pLow = 0.0, m_pHigh = 0.0;
};

}  // namespace fluidcore
