#include "fluidcore/mixture/mixture_fluid.h"

#include "fluidcore/fluid_error.h"
#include "fluidcore/mixture/format_message.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace fluidcore::mixture {

namespace {

// How far below the blend's lower limit the bubble curve may be traced to
// reach the dew pressure at the limit (the widest glides there need ~10 K).
constexpr double kBelowLimit = 40.0;

// PH and PS flashes classify a state by the traced curves, and take the
// exact bubble and dew points at its pressure only where the curves cannot
// tell: an h or s within this part of the latent change of either end (the
// values are interpolated linearly between nodes), a temperature within this
// part of a boundary temperature (interpolated by cubics, whose error is far
// smaller), or a pressure within this much in ln p of the curves' top.
constexpr double kBoundaryMargin = 0.02;
constexpr double kInterpolatedT = 1e-5;
constexpr double kNearCriticalLnp = 0.2;

std::string fmt(const char* f, double a, double b = 0, double c = 0) { return formatMessage(f, {a, b, c}); }

// Unknowns of a guess as a flat vector, for interpolation along a curve.
constexpr int kFlat = kMaxComponents + 3;
void flatten(const VleGuess& g, double v[kFlat]) {
    for (int i = 0; i < kMaxComponents; ++i)
        v[i] = g.lnK[i];
    v[kMaxComponents] = g.lnRhoL;
    v[kMaxComponents + 1] = g.lnRhoV;
    v[kMaxComponents + 2] = g.beta;
}
VleGuess unflatten(const double v[kFlat], double T) {
    VleGuess g;
    for (int i = 0; i < kMaxComponents; ++i)
        g.lnK[i] = v[i];
    g.lnRhoL = v[kMaxComponents];
    g.lnRhoV = v[kMaxComponents + 1];
    g.beta = v[kMaxComponents + 2];
    g.lnT = std::log(T);
    return g;
}

// Smallest eigenvalue and its eigenvector of a symmetric matrix (cyclic Jacobi).
double smallestEigen(int n, double A[kMaxComponents][kMaxComponents], double vec[kMaxComponents]) {
    double V[kMaxComponents][kMaxComponents] = {};
    for (int i = 0; i < n; ++i)
        V[i][i] = 1;
    for (int sweep = 0; sweep < 60; ++sweep) {
        double off = 0;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                off += A[i][j] * A[i][j];
        if (off < 1e-30)
            break;
        for (int p = 0; p < n; ++p)
            for (int q = p + 1; q < n; ++q) {
                if (std::abs(A[p][q]) < 1e-300)
                    continue;
                const double theta = (A[q][q] - A[p][p]) / (2 * A[p][q]);
                const double t = (theta >= 0 ? 1 : -1) / (std::abs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (int k = 0; k < n; ++k) {
                    const double akp = A[k][p], akq = A[k][q];
                    A[k][p] = c * akp - s * akq;
                    A[k][q] = s * akp + c * akq;
                }
                for (int k = 0; k < n; ++k) {
                    const double apk = A[p][k], aqk = A[q][k];
                    A[p][k] = c * apk - s * aqk;
                    A[q][k] = s * apk + c * aqk;
                }
                for (int k = 0; k < n; ++k) {
                    const double vkp = V[k][p], vkq = V[k][q];
                    V[k][p] = c * vkp - s * vkq;
                    V[k][q] = s * vkp + c * vkq;
                }
            }
    }
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (A[i][i] < A[best][best])
            best = i;
    for (int i = 0; i < n; ++i)
        vec[i] = V[i][best];
    return A[best][best];
}

}  // namespace

MixtureFluid::MixtureFluid(const nlohmann::json& doc)
    : m_desc(descriptionFromDocument(doc)), m_model(modelFromDocument(doc)) {
    setUpFrom(nullptr);
}

MixtureFluid::MixtureFluid(const nlohmann::json& doc, const BlendSetUp& found)
    : m_desc(descriptionFromDocument(doc)), m_model(modelFromDocument(doc)) {
    setUpFrom(&found);
}

BlendSetUp MixtureFluid::setUp() const {
    return BlendSetUp{m_curvesFrom, m_constants.Tcrit_K, m_constants.pcrit_Pa, m_constants.rhocrit_mol_m3,
                      m_constants.criticalPointConverged};
}

void MixtureFluid::setUpFrom(const BlendSetUp* found) {
    const int N = m_model.size();
    const Composition& z = m_desc.moleFractions;
    m_constants.molarMass_kg_mol = m_model.molarMass(z);
    m_constants.gasConstant = m_model.gasConstant();
    // Upper limits: mole-fraction averages of the components' EOS limits;
    // the lower limit is the highest component limit.
    for (int i = 0; i < N; ++i) {
        const ComponentEos& c = m_model.component(i);
        m_constants.Ttriple_K = std::max(m_constants.Ttriple_K, c.Tmin_K);
        m_constants.acentric += z[i] * c.acentric;
        m_limits.Tmax_K += z[i] * c.Tmax_K;
        m_limits.pmax_Pa += z[i] * c.pmax_Pa;
    }
    m_limits.Tmin_K = m_constants.Ttriple_K;
    if (found != nullptr) {
        // The curves traced as the searching set-up traced them last; they
        // depend on nothing else that it found.
        m_limits.Tmin_K = found->curvesFrom_K;
        traceCurves();
        m_constants.Tcrit_K = found->Tcrit_K;
        m_constants.pcrit_Pa = found->pcrit_Pa;
        m_constants.rhocrit_mol_m3 = found->rhocrit_mol_m3;
        m_constants.criticalPointConverged = found->criticalPointConverged;
    } else {
        traceCurves();
        findCriticalPoint();
        raiseLimitAboveLiquidSeparation();
    }

    // Reference state of the blend: bubble-point liquid at 0 C.
    const double M = m_constants.molarMass_kg_mol;
    try {
        SaturationPoint ref;
        double hTarget, sTarget;
        if (273.15 >= m_limits.Tmin_K - 1e-6 && 273.15 <= m_limits.TmaxSaturation_K) {
            ref = saturationAtT(std::max(273.15, m_limits.Tmin_K), SaturationSide::Bubble);
            hTarget = 200e3 * M;
            sTarget = 1e3 * M;
        } else {
            ref = saturationAtP(101325.0, SaturationSide::Bubble);
            hTarget = 0;
            sTarget = 0;
        }
        m_dh = hTarget - ref.liquid.h;
        m_ds = sTarget - ref.liquid.s;
    } catch (const FluidError& e) {
        throw FluidError(ErrorCode::Setup, "blend " + m_desc.name + ": reference state: " + e.what());
    }
}

VleGuess MixtureFluid::startingGuess(double T, SaturationSide side) const {
    const int N = m_model.size();
    const Composition& z = m_desc.moleFractions;
    // Wilson K-factors and Raoult-type pressure estimates.
    double pw[kMaxComponents];
    for (int i = 0; i < N; ++i) {
        const ComponentEos& c = m_model.component(i);
        pw[i] = c.pcrit_Pa * std::exp(5.373 * (1 + c.acentric) * (1 - c.Tcrit_K / T));
    }
    double p = 0;
    if (side == SaturationSide::Bubble) {
        for (int i = 0; i < N; ++i)
            p += z[i] * pw[i];
    } else {
        double s = 0;
        for (int i = 0; i < N; ++i)
            s += z[i] / pw[i];
        p = 1 / s;
    }
    VleGuess g;
    g.lnT = std::log(T);
    g.beta = side == SaturationSide::Bubble ? 0 : 1;
    Composition x{}, y{};
    for (int i = 0; i < N; ++i) {
        g.lnK[i] = std::log(pw[i] / p);
        x[i] = side == SaturationSide::Bubble ? z[i] : z[i] / std::exp(g.lnK[i]);
        y[i] = side == SaturationSide::Bubble ? z[i] * std::exp(g.lnK[i]) : z[i];
    }
    double vL = 0, sx = 0;
    for (int i = 0; i < N; ++i)
        sx += x[i];
    for (int i = 0; i < N; ++i) {
        const ComponentEos& c = m_model.component(i);
        const double rl = c.liquidDensityEstimate(T);
        vL += x[i] / sx / rl;
    }
    // The estimated pressure may have no liquid root; the ancillary density
    // is then a start good enough for the equilibrium iteration.
    try {
        g.lnRhoL = std::log(m_model.density(T, p, x, 1 / vL));
    } catch (const FluidError&) {
        g.lnRhoL = std::log(1 / vL);
    }
    try {
        g.lnRhoV = std::log(m_model.density(T, p, y, p / (m_model.gasConstant() * T)));
    } catch (const FluidError&) {
        g.lnRhoV = std::log(p / (m_model.gasConstant() * T));
    }
    return g;
}

MixtureFluid::Curve MixtureFluid::trace(SaturationSide side, const VleGuess& start, double lnpFloor) const {
    const Composition& z = m_desc.moleFractions;
    const double beta = side == SaturationSide::Bubble ? 0 : 1;
    const double T0 = std::exp(start.lnT);
    VleResult r;
    try {
        r = solveEquilibrium(m_model, z, Given::T, T0, Given::Beta, beta, start);
    } catch (const FluidError& e) {
        throw FluidError(ErrorCode::Setup, "blend " + m_desc.name + ": no saturation state at " +
                                               fmt("%.6g K", T0) + ": " + e.what());
    }
    auto makeNode = [&](const VleResult& res) {
        Node n;
        n.T = res.T;
        n.lnp = std::log(res.p);
        n.sol = res.solution;
        n.hL = res.liquid.h;
        n.sL = res.liquid.s;
        n.hV = res.vapour.h;
        n.sV = res.vapour.s;
        return n;
    };
    double Tcap = 0;
    for (int i = 0; i < m_model.size(); ++i)
        Tcap = std::max(Tcap, m_model.component(i).Tred_K);
    // Continuation in T from the start, upwards towards the critical point and
    // downwards to the lower limit; each solve starts from the extrapolation
    // of the last two nodes.
    std::vector<Node> path[2];
    for (int pass = 0; pass < 2; ++pass) {
        const int dir = pass == 0 ? 1 : -1;
        std::vector<Node>& c = path[pass];
        c.push_back(makeNode(r));
        double step = 2.0;
        while (c.size() < 300 && step > 0.01) {
            const Node& last = c.back();
            double Tn = last.T + dir * step;
            if (dir > 0 && Tn > Tcap)
                break;
            if (dir < 0 && Tn < m_limits.Tmin_K) {
                // A node at the lower limit itself; below it the curve goes
                // on only down to the floor pressure (the bubble curve down
                // to the dew pressure at the limit, so that both saturation
                // points exist at every pressure from the lowest one up).
                if (last.T - m_limits.Tmin_K > 1e-9)
                    Tn = m_limits.Tmin_K;
                else if (!(last.lnp > lnpFloor) || Tn < m_limits.Tmin_K - kBelowLimit)
                    break;
            }
            double v1[kFlat], v[kFlat];
            flatten(last.sol, v1);
            if (c.size() >= 2) {
                const Node& prev = c[c.size() - 2];
                double v0[kFlat];
                flatten(prev.sol, v0);
                const double f = (Tn - last.T) / (last.T - prev.T);
                for (int k = 0; k < kFlat; ++k)
                    v[k] = v1[k] + f * (v1[k] - v0[k]);
            } else {
                for (int k = 0; k < kFlat; ++k)
                    v[k] = v1[k];
            }
            VleGuess g = unflatten(v, Tn);
            try {
                VleResult res = solveEquilibrium(m_model, z, Given::T, Tn, Given::Beta, beta, g, 25);
                // Stop short of the critical point, where the two phases merge;
                // a pressure that does not move with T means another branch.
                // The gap is signed: a long step can jump past the critical
                // point onto the other curve, where the phase of the blend's
                // composition is the denser one (a dew point taken for a
                // bubble point).
                const double gap = res.solution.lnRhoL - res.solution.lnRhoV;
                if (gap < 0.12 || dir * (std::log(res.p) - last.lnp) <= 0) {
                    step /= 2;
                    continue;
                }
                // Towards the critical point the curve bends fast: a step that
                // closes much of the gap at once would leave an interval the
                // interpolation cannot follow (starts that collapse onto one
                // phase), so it is halved.
                if (dir > 0 && (last.sol.lnRhoL - last.sol.lnRhoV) - gap > 0.15 && step > 0.02) {
                    step /= 2;
                    continue;
                }
                c.push_back(makeNode(res));
                if (gap < 0.3)
                    step = std::min(step, 0.5);
            } catch (const FluidError&) {
                step /= 2;
            }
        }
    }
    endAtPressureMaximum(path[0], beta);
    Curve out;
    out.nodes.assign(path[1].rbegin(), path[1].rend() - 1);
    out.nodes.insert(out.nodes.end(), path[0].begin(), path[0].end());
    return out;
}

void MixtureFluid::endAtPressureMaximum(std::vector<Node>& c, double beta) const {
    // Where the critical point lies beyond the cricondenbar, the pressure of
    // a curve rises to a maximum and falls again towards the critical point.
    // The continuation accepts only rising pressures, but one step can cross
    // the maximum and land beyond it, higher than the node before: the curve
    // would then miss the pressures between its last node and the maximum,
    // and saturation at those pressures would fail. Such a curve ends at its
    // maximum instead. (Beyond it each pressure has two saturation
    // temperatures; by pressure the lower one is meant.)
    if (c.size() < 3)
        return;
    const Composition& z = m_desc.moleFractions;
    const Node a = c[c.size() - 2], b = c.back();
    auto solveAt = [&](double T, VleResult& res) {
        double va[kFlat], vb[kFlat], v[kFlat];
        flatten(a.sol, va);
        flatten(b.sol, vb);
        const double f = (T - a.T) / (b.T - a.T);
        for (int k = 0; k < kFlat; ++k)
            v[k] = va[k] + f * (vb[k] - va[k]);
        try {
            res = solveEquilibrium(m_model, z, Given::T, T, Given::Beta, beta, unflatten(v, T), 25);
            return res.solution.lnRhoL > res.solution.lnRhoV;
        } catch (const FluidError&) {
            return false;
        }
    };
    VleResult probe;
    const double h = std::min(0.01, 0.25 * (b.T - a.T));
    if (!solveAt(b.T - h, probe) || !(std::log(probe.p) > b.lnp))
        return;
    // Golden-section search for the maximum of p(T) between the last two nodes.
    const double g = 0.5 * (std::sqrt(5.0) - 1);
    double lo = a.T, hi = b.T;
    double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    VleResult r1, r2;
    if (!solveAt(x1, r1) || !solveAt(x2, r2))
        return;
    for (int it = 0; it < 60 && hi - lo > 1e-6; ++it) {
        if (r1.p > r2.p) {
            hi = x2;
            x2 = x1;
            r2 = r1;
            x1 = hi - g * (hi - lo);
            if (!solveAt(x1, r1))
                return;
        } else {
            lo = x1;
            x1 = x2;
            r1 = r2;
            x2 = lo + g * (hi - lo);
            if (!solveAt(x2, r2))
                return;
        }
    }
    const VleResult& top = r1.p > r2.p ? r1 : r2;
    if (!(std::log(top.p) > b.lnp))
        return;
    Node n;
    n.T = top.T;
    n.lnp = std::log(top.p);
    n.sol = top.solution;
    n.hL = top.liquid.h;
    n.sL = top.liquid.s;
    n.hV = top.vapour.h;
    n.sV = top.vapour.s;
    c.back() = n;
}

void MixtureFluid::traceCurves() {
    m_curvesFrom = m_limits.Tmin_K;
    // Start where both curves are comfortably subcritical and the Wilson
    // estimates are good; the lowest temperatures are reached by continuation.
    const double T0 = std::clamp(0.7 * m_model.reducingTemperature(m_desc.moleFractions), m_limits.Tmin_K, 273.15);
    const double Tlimit = m_limits.Tmin_K;
    try {
        m_dew = trace(SaturationSide::Dew, startingGuess(std::max(T0, Tlimit), SaturationSide::Dew),
                      std::numeric_limits<double>::infinity());
        m_bubble = trace(SaturationSide::Bubble, startingGuess(std::max(T0, Tlimit), SaturationSide::Bubble),
                         m_dew.nodes.front().lnp);
    } catch (const FluidError& e) {
        if (e.code() == ErrorCode::Setup)
            throw;
        throw FluidError(ErrorCode::Setup, "blend " + m_desc.name + ": " + e.what());
    }
    // Where the model gives no saturation state at the lowest temperatures,
    // the blend's lower limit rises to the lowest traced state.
    // (The bubble curve reaches below the limit where the dew curve's lowest
    // pressure asks for it.)
    m_limits.Tmin_K = std::max({m_bubble.nodes.front().T, m_dew.nodes.front().T, Tlimit});
    m_limits.TmaxSaturation_K = std::min(m_bubble.nodes.back().T, m_dew.nodes.back().T);
    m_limits.pmin_Pa = std::exp(m_dew.nodes.front().lnp);
}

bool MixtureFluid::liquidSeparatesAt(double T) const {
    // The liquids this engine gives at T: the blend's own at its bubble
    // point, those of the two-phase states (between the blend's composition
    // and the incipient liquid of the dew point), and the compressed liquid.
    // Each at a pressure just above the bubble pressure, where none of them
    // can boil, so that only a second liquid can undercut it.
    const int N = m_model.size();
    const Composition& z = m_desc.moleFractions;
    const SaturationPoint b = saturationAtT(T, SaturationSide::Bubble);
    const SaturationPoint d = saturationAtT(T, SaturationSide::Dew);
    for (double f : {0.0, 0.5, 1.0}) {
        Composition x{};
        for (int i = 0; i < N; ++i)
            x[i] = z[i] + f * (d.x[i] - z[i]);
        if (liquidSeparates(m_model, x, T, 1.001 * b.p, b.rhoL + f * (d.rhoL - b.rhoL)))
            return true;
    }
    const double pHigh = std::min(2 * m_constants.pcrit_Pa, m_limits.pmax_Pa);
    return pHigh > b.p && liquidSeparates(m_model, z, T, pHigh, b.rhoL);
}

void MixtureFluid::raiseLimitAboveLiquidSeparation() {
    // Some blends' models separate the liquid into two liquids at their
    // lowest temperatures (a hydrocarbon or a perfluorinated component with
    // a polar one). This engine has no three-phase states: a liquid inside
    // that gap, its bubble point and the flashes through it would be states
    // of a phase that does not exist, with qualities that disagree with the
    // bubble and dew points. The lower limit rises to where the gap closes
    // (an upper critical solution temperature): the first temperature where
    // no liquid separates, found on the traced curve and refined to 0.02 K,
    // plus 1 K for the test's resolution near the closing point. The limit is
    // the dew temperature at that temperature's bubble pressure, so that at
    // the lowest pressure the bubble point, below the limit, is outside the
    // gap too.
    auto separates = [&](double T) {
        try {
            return liquidSeparatesAt(T);
        } catch (const FluidError&) {
            return true;
        }
    };
    if (!separates(m_limits.Tmin_K))
        return;
    double lo = m_limits.Tmin_K, hi = 0;
    for (const Node& n : m_bubble.nodes) {
        if (n.T < lo + 1.0)
            continue;
        if (n.T > m_limits.TmaxSaturation_K - 5.0)
            break;
        if (!separates(n.T)) {
            hi = n.T;
            break;
        }
        lo = n.T;
    }
    if (!(hi > 0))
        throw FluidError(ErrorCode::Setup, "blend " + m_desc.name +
                                               ": the model's liquid separates into two liquids up to the "
                                               "critical region");
    while (hi - lo > 0.02) {
        const double mid = 0.5 * (lo + hi);
        (separates(mid) ? lo : hi) = mid;
    }
    try {
        const double p = saturationAtT(hi + 1.0, SaturationSide::Bubble).p;
        m_limits.Tmin_K = std::max(hi + 1.0, saturationAtP(p, SaturationSide::Dew).T);
        traceCurves();
    } catch (const FluidError& e) {
        throw FluidError(ErrorCode::Setup, "blend " + m_desc.name +
                                               ": lower limit above the liquids' "
                                               "separation: " +
                                               e.what());
    }
}

void MixtureFluid::findCriticalPoint() {
    const int N = m_model.size();
    const Composition& z = m_desc.moleFractions;
    // Stability matrix B_ij = sqrt(z_i z_j) d ln f_i / d n_j at constant T, V,
    // from differences of ln f.
    auto lnf = [&](double T, double V, const Composition& n, Composition& out) {
        double sum = 0;
        for (int i = 0; i < N; ++i)
            sum += n[i];
        out = m_model.state(T, sum / V, n, true).lnf;
    };
    auto conditions = [&](double T, double V, double& lambda, double& cubic) {
        double B[kMaxComponents][kMaxComponents];
        for (int j = 0; j < N; ++j) {
            const double h = 1e-5 * z[j];
            Composition np = z, nm = z, fp, fm;
            np[j] += h;
            nm[j] -= h;
            lnf(T, V, np, fp);
            lnf(T, V, nm, fm);
            for (int i = 0; i < N; ++i)
                B[i][j] = std::sqrt(z[i] * z[j]) * (fp[i] - fm[i]) / (2 * h);
        }
        for (int i = 0; i < N; ++i)
            for (int j = i + 1; j < N; ++j)
                B[i][j] = B[j][i] = 0.5 * (B[i][j] + B[j][i]);
        double u[kMaxComponents];
        lambda = smallestEigen(N, B, u);
        Composition dn{};
        for (int i = 0; i < N; ++i)
            dn[i] = u[i] * std::sqrt(z[i]);
        const double s = 1e-3;
        auto g = [&](double t) {
            Composition n = z, f;
            for (int i = 0; i < N; ++i)
                n[i] += t * dn[i];
            lnf(T, V, n, f);
            double r = 0;
            for (int i = 0; i < N; ++i)
                r += dn[i] * f[i];
            return r;
        };
        cubic = (g(s) - 2 * g(0) + g(-s)) / (s * s);
    };
    double T = m_model.reducingTemperature(z), V = 1 / m_model.reducingDensity(z);
    bool ok = false;
    for (int it = 0; it < 60; ++it) {
        double l0, c0, l1, c1, l2, c2;
        conditions(T, V, l0, c0);
        if (std::abs(l0) < 1e-9 && std::abs(c0) < 1e-7) {
            ok = true;
            break;
        }
        const double hT = 1e-5 * T, hV = 1e-5 * V;
        conditions(T + hT, V, l1, c1);
        conditions(T, V + hV, l2, c2);
        const double a = (l1 - l0) / hT, b = (l2 - l0) / hV, c = (c1 - c0) / hT, d = (c2 - c0) / hV;
        const double det = a * d - b * c;
        if (!(std::abs(det) > 0))
            break;
        double dT = (-l0 * d + b * c0) / det;
        double dV = (-a * c0 + c * l0) / det;
        const double lam = std::min({1.0, 0.05 * T / std::abs(dT), 0.1 * V / std::abs(dV)});
        T += lam * dT;
        V += lam * dV;
        if (!(T > 0 && V > 0) || !std::isfinite(T + V))
            break;
        // The conditions come from differences of ln f and carry noise of
        // about 1e-8 (more for some blends, R509A), which a tighter test never
        // meets: steps at the noise level (1e-7 relative in T, 1e-5 in the
        // critical volume, which is flat there) end the iteration.
        if (std::abs(dT) < 1e-7 * T && std::abs(dV) < 1e-5 * V) {
            ok = true;
            break;
        }
    }
    if (ok && T > m_limits.Tmin_K) {
        m_constants.Tcrit_K = T;
        m_constants.rhocrit_mol_m3 = 1 / V;
        double p, dp;
        m_model.pressure(T, 1 / V, z, p, dp);
        m_constants.pcrit_Pa = p;
        m_constants.criticalPointConverged = true;
    } else {
        // The end of the bubble curve, just below the critical point.
        const Node& e = m_bubble.nodes.back();
        m_constants.Tcrit_K = e.T;
        m_constants.pcrit_Pa = std::exp(e.lnp);
        m_constants.rhocrit_mol_m3 = std::exp(0.5 * (e.sol.lnRhoL + e.sol.lnRhoV));
        m_constants.criticalPointConverged = false;
    }
}

VleGuess MixtureFluid::interpolate(const Curve& c, double key, bool byPressure, double* Tout,
                                   double* lnpOut) const {
    const auto& nd = c.nodes;
    const int n = static_cast<int>(nd.size());
    auto abscissa = [&](int k) { return byPressure ? nd[k].lnp : nd[k].T; };
    if (n == 1) {
        if (Tout)
            *Tout = nd[0].T;
        if (lnpOut)
            *lnpOut = nd[0].lnp;
        return nd[0].sol;
    }
    int k =
        static_cast<int>(std::upper_bound(nd.begin(), nd.end(), key,
                                          [&](double v, const Node& a) { return v < (byPressure ? a.lnp : a.T); }) -
                         nd.begin()) -
        1;
    k = std::clamp(k, 0, n - 2);
    // Cubic through four neighbours inside the table, a line outside it.
    int lo, cnt;
    if (key < abscissa(0) || key > abscissa(n - 1) || n < 4) {
        lo = key < abscissa(0) ? 0 : (key > abscissa(n - 1) ? n - 2 : k);
        cnt = 2;
    } else {
        lo = std::clamp(k - 1, 0, n - 4);
        cnt = 4;
    }
    double w[4];
    for (int a = 0; a < cnt; ++a) {
        w[a] = 1;
        for (int b = 0; b < cnt; ++b)
            if (b != a)
                w[a] *= (key - abscissa(lo + b)) / (abscissa(lo + a) - abscissa(lo + b));
    }
    double v[kFlat] = {}, T = 0, lnp = 0;
    for (int a = 0; a < cnt; ++a) {
        double f[kFlat];
        flatten(nd[lo + a].sol, f);
        for (int q = 0; q < kFlat; ++q)
            v[q] += w[a] * f[q];
        T += w[a] * nd[lo + a].T;
        lnp += w[a] * nd[lo + a].lnp;
    }
    if (!byPressure)
        T = key;
    else
        lnp = key;
    if (Tout)
        *Tout = T;
    if (lnpOut)
        *lnpOut = lnp;
    return unflatten(v, T);
}

PhaseProperties MixtureFluid::props(const PhaseState& s) const {
    PhaseProperties p;
    p.T = s.T;
    p.rho = s.rho;
    p.p = s.p;
    p.h = s.h + m_dh;
    p.s = s.s + m_ds;
    p.u = s.u + m_dh;
    p.cv = s.cv;
    p.cp = s.cp;
    p.w = s.w;
    return p;
}

SaturationPoint MixtureFluid::toPoint(const VleResult& r) const {
    // Below the critical point the liquid is the denser phase on both curves;
    // the other order is a solution of the opposite curve (a dew point
    // reached from a bubble-point start, or the reverse), not a state to return.
    if (!(r.liquid.rho > r.vapour.rho))
        throw FluidError(ErrorCode::NoConvergence,
                         formatMessage("saturation at T = %.8g K, p = %.8g Pa converged onto the other "
                                       "saturation curve (liquid %.6g mol/m3, vapour %.6g mol/m3)",
                                       {r.T, r.p, r.liquid.rho, r.vapour.rho}));
    SaturationPoint s;
    s.T = r.T;
    s.p = r.p;
    s.rhoL = r.liquid.rho;
    s.rhoV = r.vapour.rho;
    s.x = r.x;
    s.y = r.y;
    s.liquid = props(r.liquid);
    s.vapour = props(r.vapour);
    return s;
}

SaturationPoint MixtureFluid::saturationAtT(double T, SaturationSide side) const {
    if (!(T >= m_limits.Tmin_K - 1e-9))
        throw FluidError(ErrorCode::BelowTmin,
                         fmt("saturation temperature %.6g K is below the minimum %.6g K", T, m_limits.Tmin_K));
    if (T > m_constants.Tcrit_K && T > m_limits.TmaxSaturation_K)
        throw FluidError(
            ErrorCode::AboveCritical,
            fmt("saturation temperature %.6g K is above the critical temperature %.6g K", T, m_constants.Tcrit_K));
    // At the critical point the two phases are one and the equilibrium
    // equations are singular: the state is the critical point itself.
    if (m_constants.criticalPointConverged && std::abs(T - m_constants.Tcrit_K) <= 1e-7 * m_constants.Tcrit_K)
        return criticalState();
    const Curve& c = side == SaturationSide::Bubble ? m_bubble : m_dew;
    VleGuess g = interpolate(c, T, false, nullptr, nullptr);
    return toPoint(solveEquilibrium(m_model, m_desc.moleFractions, Given::T, T, Given::Beta,
                                    side == SaturationSide::Bubble ? 0 : 1, g, 30));
}

SaturationPoint MixtureFluid::criticalState() const {
    SaturationPoint s;
    s.T = m_constants.Tcrit_K;
    s.p = m_constants.pcrit_Pa;
    s.rhoL = s.rhoV = m_constants.rhocrit_mol_m3;
    s.x = s.y = m_desc.moleFractions;
    s.liquid = s.vapour = stateAt(s.T, s.rhoL);
    return s;
}

SaturationPoint MixtureFluid::saturationAtP(double p, SaturationSide side) const {
    if (!(p > 0) || !std::isfinite(p))
        throw FluidError(ErrorCode::BadInput, fmt("saturation pressure %.6g Pa is not positive", p));
    const Curve& c = side == SaturationSide::Bubble ? m_bubble : m_dew;
    // Both points exist from the lowest pressure up: the dew pressure at the
    // lower limit, whose bubble point lies below the limit.
    const double lnpLowest = std::max(std::log(m_limits.pmin_Pa), c.nodes.front().lnp);
    if (std::log(p) < lnpLowest - 1e-7)
        throw FluidError(ErrorCode::BelowPmin,
                         fmt("saturation pressure %.6g Pa is below the pressure %.6g Pa at the minimum temperature",
                             p, std::exp(lnpLowest)));
    if (m_constants.criticalPointConverged && std::abs(p - m_constants.pcrit_Pa) <= 1e-7 * m_constants.pcrit_Pa)
        return criticalState();
    double T;
    VleGuess g = interpolate(c, std::log(p), true, &T, nullptr);
    try {
        return toPoint(solveEquilibrium(m_model, m_desc.moleFractions, Given::P, p, Given::Beta,
                                        side == SaturationSide::Bubble ? 0 : 1, g, 30));
    } catch (const FluidError& e) {
        // Beyond the traced curve the state may not exist: near the critical
        // point the bubble and dew curves end at the cricondenbar.
        if (std::log(p) > c.nodes.back().lnp)
            throw FluidError(ErrorCode::AboveCritical,
                             fmt("no saturation state at %.6g Pa: the traced curve ends at %.6g Pa "
                                 "(critical pressure %.6g Pa)",
                                 p, std::exp(c.nodes.back().lnp), m_constants.pcrit_Pa));
        throw;
    }
}

PhaseProperties MixtureFluid::stateAt(double T, double rho) const {
    return props(m_model.state(T, rho, m_desc.moleFractions, false));
}

double MixtureFluid::singlePhaseDensity(double T, double p, bool liquidSide) const {
    const Composition& z = m_desc.moleFractions;
    double start;
    if (T <= m_limits.TmaxSaturation_K) {
        const Curve& c = liquidSide ? m_bubble : m_dew;
        VleGuess g = interpolate(c, T, false, nullptr, nullptr);
        start = liquidSide ? std::exp(g.lnRhoL) : std::min(std::exp(g.lnRhoV), p / (m_model.gasConstant() * T));
    } else {
        start = liquidSide ? 2.5 * m_constants.rhocrit_mol_m3 : p / (m_model.gasConstant() * T);
    }
    return m_model.density(T, p, z, start);
}

FlashResult MixtureFluid::singlePhase(double T, double rho, double p, bool liquid) const {
    const PhaseState st = m_model.state(T, rho, m_desc.moleFractions, false);
    FlashResult r;
    r.T = T;
    r.p = p;
    r.rho = r.rhoL = r.rhoV = rho;
    r.x = r.y = m_desc.moleFractions;
    r.quality = liquid ? kLiquidQuality : kVapourQuality;
    r.h = st.h + m_dh;
    r.s = st.s + m_ds;
    r.u = st.u + m_dh;
    r.cv = st.cv;
    r.cp = st.cp;
    r.w = st.w;
    return r;
}

FlashResult MixtureFluid::twoPhase(const VleResult& v) const {
    FlashResult r;
    const double b = v.beta;
    r.T = v.T;
    r.p = v.p;
    r.rhoL = v.liquid.rho;
    r.rhoV = v.vapour.rho;
    r.rho = 1 / ((1 - b) / r.rhoL + b / r.rhoV);
    r.x = v.x;
    r.y = v.y;
    r.quality = b;
    r.h = (1 - b) * v.liquid.h + b * v.vapour.h + m_dh;
    r.s = (1 - b) * v.liquid.s + b * v.vapour.s + m_ds;
    r.u = r.h - r.p / r.rho;
    r.cv = (1 - b) * v.liquid.cv + b * v.vapour.cv;
    r.cp = (1 - b) * v.liquid.cp + b * v.vapour.cp;
    r.w = (1 - b) * v.liquid.w + b * v.vapour.w;
    return r;
}

FlashResult MixtureFluid::flashTP(double T, double p) const {
    if (!(T > 0) || !(p > 0))
        throw FluidError(ErrorCode::BadInput, fmt("flash needs positive T and p (T = %.6g K, p = %.6g Pa)", T, p));
    if (T < m_limits.Tmin_K - 1e-9)
        throw FluidError(ErrorCode::BelowTmin,
                         fmt("temperature %.6g K is below the minimum %.6g K", T, m_limits.Tmin_K));
    if (T > m_limits.Tmax_K)
        throw FluidError(ErrorCode::AboveTmax,
                         fmt("temperature %.6g K is above the maximum %.6g K", T, m_limits.Tmax_K));
    if (p > m_limits.pmax_Pa)
        throw FluidError(ErrorCode::AbovePmax,
                         fmt("pressure %.6g Pa is above the maximum %.6g Pa", p, m_limits.pmax_Pa));
    if (T <= m_limits.TmaxSaturation_K) {
        double lnpb, lnpd;
        VleGuess gb = interpolate(m_bubble, T, false, nullptr, &lnpb);
        VleGuess gd = interpolate(m_dew, T, false, nullptr, &lnpd);
        const double lnp = std::log(p);
        // Close to a curve (and for near-azeotropes, whose two curves lie
        // within the interpolation's error of each other) the exact bubble
        // and dew pressures decide.
        // Near the critical point the interpolation is rougher: a wider window.
        const double lnpTop = std::max(m_bubble.nodes.back().lnp, m_dew.nodes.back().lnp);
        const double window = lnp > lnpTop - 0.2 ? 1e-2 : 1e-6;
        if (std::abs(lnp - lnpb) < window || std::abs(lnp - lnpd) < window || lnpb - lnpd < 1e-5) {
            try {
                const VleResult b =
                    solveEquilibrium(m_model, m_desc.moleFractions, Given::T, T, Given::Beta, 0, gb, 30);
                const VleResult d =
                    solveEquilibrium(m_model, m_desc.moleFractions, Given::T, T, Given::Beta, 1, gd, 30);
                gb = b.solution;
                gd = d.solution;
                lnpb = std::log(b.p);
                lnpd = std::log(d.p);
                if (lnp >= lnpb)
                    return singlePhase(T, singlePhaseDensity(T, p, true), p, true);
                if (lnp <= lnpd)
                    return singlePhase(T, singlePhaseDensity(T, p, false), p, false);
            } catch (const FluidError&) {
                // Keep the interpolated values.
            }
        } else {
            if (lnp >= lnpb)
                return singlePhase(T, singlePhaseDensity(T, p, true), p, true);
            if (lnp <= lnpd)
                return singlePhase(T, singlePhaseDensity(T, p, false), p, false);
        }
        // Two-phase (or within the interpolation's uncertainty of a boundary).
        const double beta = std::clamp((lnpb - lnp) / (lnpb - lnpd), 0.0, 1.0);
        VleGuess g;
        const int N = m_model.size();
        for (int i = 0; i < N; ++i)
            g.lnK[i] = (1 - beta) * gb.lnK[i] + beta * gd.lnK[i];
        g.lnRhoL = (1 - beta) * gb.lnRhoL + beta * gd.lnRhoL;
        g.lnRhoV = (1 - beta) * gb.lnRhoV + beta * gd.lnRhoV;
        g.beta = beta;
        g.lnT = std::log(T);
        // Clearly between the curves: the state is two-phase, and a Newton
        // result outside 0..1 is a wrong root, not a single phase.
        const bool inside = lnp < lnpb && lnp > lnpd;
        double betaFound = beta;
        try {
            const VleResult v = solveEquilibrium(m_model, m_desc.moleFractions, Given::T, T, Given::P, p, g, 30);
            if (v.beta >= 0 && v.beta <= 1)
                return twoPhase(v);
            betaFound = v.beta;
        } catch (const FluidError&) {
            if (!inside && (beta == 0 || beta == 1))
                betaFound = beta == 0 ? -1 : 2;
        }
        if (inside || (betaFound >= 0 && betaFound <= 1)) {
            // A wide glide or a near-azeotrope can defeat the interpolated
            // start; substitution gives a start Newton's method accepts.
            g = substituteTP(m_model, m_desc.moleFractions, T, p, g, 300);
            if (g.beta >= 0 && g.beta <= 1) {
                const VleResult v =
                    solveEquilibrium(m_model, m_desc.moleFractions, Given::T, T, Given::P, p, g, 30);
                if (v.beta >= 0 && v.beta <= 1)
                    return twoPhase(v);
                betaFound = v.beta;
            } else {
                betaFound = g.beta;
            }
        }
        // Between the bubble and dew pressures the state is two-phase; a
        // single phase picked from the failed iteration would be wrong.
        if (inside)
            throw FluidError(ErrorCode::NoConvergence,
                             fmt("two-phase flash at T = %.8g K, p = %.8g Pa did not converge", T, p));
        const bool liquid = betaFound < 0.5;
        return singlePhase(T, singlePhaseDensity(T, p, liquid), p, liquid);
    }
    const bool dense = p > m_constants.pcrit_Pa;
    double rho = singlePhaseDensity(T, p, dense);
    // Between the end of the traced curves and the cricondentherm the state
    // can still be two-phase (the retrograde region next to the critical
    // point): the stability test decides there instead of the density root.
    // Above the highest pressure of the curves and of the critical point
    // (the cricondenbar, with a margin) no two-phase state exists.
    const double lnpTop =
        std::max({m_bubble.nodes.back().lnp, m_dew.nodes.back().lnp, std::log(m_constants.pcrit_Pa)});
    if (T < 1.02 * m_constants.Tcrit_K && std::log(p) < lnpTop + 0.005 && std::log(p) > lnpTop - 1.5) {
        VleGuess g;
        double tpd = 0;
        const Stability st = testStability(m_model, m_desc.moleFractions, T, p, rho, g, tpd);
        if (st == Stability::Split) {
            try {
                g = substituteTP(m_model, m_desc.moleFractions, T, p, g, 300);
                if (g.beta >= 0 && g.beta <= 1) {
                    const VleResult v =
                        solveEquilibrium(m_model, m_desc.moleFractions, Given::T, T, Given::P, p, g, 30);
                    if (v.beta >= 0 && v.beta <= 1 && v.liquid.rho > v.vapour.rho)
                        return twoPhase(v);
                }
            } catch (const FluidError&) {
                // Tried again below from the curves.
            }
        }
        // Close to the critical point the trial phases can fall onto the
        // trivial solution and miss a split, or give a start the flash cannot
        // use: a split from the curves' extrapolation counts when it lowers
        // the Gibbs energy.
        if (st != Stability::OtherRoot) {
            try {
                VleGuess gb = interpolate(m_bubble, T, false, nullptr, nullptr);
                VleGuess gd = interpolate(m_dew, T, false, nullptr, nullptr);
                VleGuess s0;
                for (int i = 0; i < m_model.size(); ++i)
                    s0.lnK[i] = 0.5 * (gb.lnK[i] + gd.lnK[i]);
                s0.lnRhoL = 0.5 * (gb.lnRhoL + gd.lnRhoL);
                s0.lnRhoV = 0.5 * (gb.lnRhoV + gd.lnRhoV);
                s0.beta = 0.5;
                s0.lnT = std::log(T);
                s0 = substituteTP(m_model, m_desc.moleFractions, T, p, s0, 300);
                if (s0.beta > 0 && s0.beta < 1) {
                    const VleResult v =
                        solveEquilibrium(m_model, m_desc.moleFractions, Given::T, T, Given::P, p, s0, 30);
                    const PhaseState one = m_model.state(T, rho, m_desc.moleFractions, false);
                    const double gTwo =
                        (1 - v.beta) * (v.liquid.h - T * v.liquid.s) + v.beta * (v.vapour.h - T * v.vapour.s);
                    const double gOne = one.h - T * one.s;
                    if (v.beta > 0 && v.beta < 1 && v.liquid.rho > v.vapour.rho * (1 + 1e-6) &&
                        gTwo < gOne - 1e-9 * std::abs(gOne))
                        return twoPhase(v);
                }
            } catch (const FluidError&) {
                // No split found from there either.
            }
        }
        if (st == Stability::Split) {
            // At the critical point itself the trial phase is the blend's own
            // composition up to rounding, and the test's margin is rounding
            // noise: the state is the single critical phase.
            if (tpd > -1e-7 && std::abs(T / m_constants.Tcrit_K - 1) < 1e-3)
                return singlePhase(T, rho, p, rho > m_constants.rhocrit_mol_m3);
            throw FluidError(ErrorCode::NoConvergence,
                             fmt("flash at T = %.8g K, p = %.8g Pa: the single phase is unstable and "
                                 "the two-phase split did not converge",
                                 T, p));
        }
    }
    return singlePhase(T, rho, p, rho > m_constants.rhocrit_mol_m3);
}

FlashResult MixtureFluid::flashPH(double p, double h) const { return flashPX(p, h, Given::H); }
FlashResult MixtureFluid::flashPS(double p, double s) const { return flashPX(p, s, Given::S); }

FlashResult MixtureFluid::flashPX(double p, double value, Given given) const {
    const bool isH = given == Given::H;
    if (!(p > 0) || !std::isfinite(value))
        throw FluidError(ErrorCode::BadInput, fmt(isH ? "flash needs a positive p and a finite h (p = %.6g Pa)"
                                                      : "flash needs a positive p and a finite s (p = %.6g Pa)",
                                                  p));
    if (p > m_limits.pmax_Pa)
        throw FluidError(ErrorCode::AbovePmax,
                         fmt("pressure %.6g Pa is above the maximum %.6g Pa", p, m_limits.pmax_Pa));
    const Composition& z = m_desc.moleFractions;
    const double target = value - (isH ? m_dh : m_ds);  // model units
    const double R = m_model.gasConstant();
    const double lnp = std::log(p);

    double Tstart = 0, rhoStart = 0;
    int side = 0;  // single phase found below the curves: 1 liquid, 2 vapour, 0 by density
    bool bracketOnly = false;
    bool splitOutside = false;  // the two-phase iteration left [Tb, Td]: bracket there
    bool exactBounds = false;   // Tb, Td are the solved bubble and dew temperatures at p
    double Tb = 0, Td = 0;
    // Two-phase states exist up to the higher end of the two curves; the
    // other curve is extrapolated from its last nodes there.
    const bool subcritical =
        lnp <= std::max(m_bubble.nodes.back().lnp, m_dew.nodes.back().lnp) && lnp >= m_dew.nodes.front().lnp;
    VleGuess gb, gd;
    double qb = 0, qd = 0;  // bubble-liquid and dew-vapour h (or s) at p
    // The exact bubble and dew points at p classify the state and bound the
    // temperature of a two-phase state where the curves' values may not:
    // near the boundaries and near the critical point (where h and s change
    // fast along the curves). A two-phase solution outside the two
    // temperatures is no equilibrium state (see below), nor a single phase
    // beyond its boundary; the curves decide these too, with a margin for
    // their interpolation, and the exact points only inside it: two solves
    // of the equilibrium at p cost more than the flash itself.
    auto solveBounds = [&] {
        if (exactBounds || bracketOnly)
            return;
        try {
            const VleResult b = solveEquilibrium(m_model, z, Given::P, p, Given::Beta, 0, gb, 30);
            const VleResult d = solveEquilibrium(m_model, z, Given::P, p, Given::Beta, 1, gd, 30);
            gb = b.solution;
            gd = d.solution;
            Tb = b.T;
            Td = d.T;
            qb = isH ? b.liquid.h : b.liquid.s;
            qd = isH ? d.vapour.h : d.vapour.s;
            exactBounds = true;
        } catch (const FluidError&) {
            bracketOnly = true;
        }
    };
    if (subcritical) {
        gb = interpolate(m_bubble, lnp, true, &Tb, nullptr);
        gd = interpolate(m_dew, lnp, true, &Td, nullptr);
        // Bubble-liquid and dew-vapour values at p, interpolated along the curves.
        auto nodeValue = [&](const Curve& c, bool liquidPhase) {
            const auto& nd = c.nodes;
            int k = static_cast<int>(std::upper_bound(nd.begin(), nd.end(), lnp,
                                                      [](double v, const Node& a) { return v < a.lnp; }) -
                                     nd.begin()) -
                    1;
            k = std::clamp(k, 0, static_cast<int>(nd.size()) - 2);
            const double f = nd.size() > 1 ? (lnp - nd[k].lnp) / (nd[k + 1].lnp - nd[k].lnp) : 0;
            auto val = [&](const Node& n) { return liquidPhase ? (isH ? n.hL : n.sL) : (isH ? n.hV : n.sV); };
            return nd.size() > 1 ? val(nd[k]) + f * (val(nd[k + 1]) - val(nd[k])) : val(nd[0]);
        };
        qb = nodeValue(m_bubble, true);
        qd = nodeValue(m_dew, false);
        const double lnpTop = std::max(m_bubble.nodes.back().lnp, m_dew.nodes.back().lnp);
        const double nearBoundary = kBoundaryMargin * std::abs(qd - qb);
        if (lnp > lnpTop - kNearCriticalLnp || std::abs(target - qb) < nearBoundary ||
            std::abs(target - qd) < nearBoundary)
            solveBounds();
        // Clearly between the interpolated temperatures, or between the exact ones.
        auto betweenBounds = [&](double T) {
            if (!exactBounds && T > Tb * (1 + kInterpolatedT) && T < Td * (1 - kInterpolatedT))
                return true;
            solveBounds();
            return exactBounds && T >= Tb * (1 - 1e-9) && T <= Td * (1 + 1e-9);
        };
        if (!bracketOnly && target >= qb && target <= qd) {
            const double beta = std::clamp((target - qb) / (qd - qb), 0.0, 1.0);
            VleGuess g;
            for (int i = 0; i < m_model.size(); ++i)
                g.lnK[i] = (1 - beta) * gb.lnK[i] + beta * gd.lnK[i];
            g.lnRhoL = (1 - beta) * gb.lnRhoL + beta * gd.lnRhoL;
            g.lnRhoV = (1 - beta) * gb.lnRhoV + beta * gd.lnRhoV;
            g.lnT = std::log((1 - beta) * Tb + beta * Td);
            g.beta = beta;
            try {
                VleResult v = solveEquilibrium(m_model, z, Given::P, p, given, target, g, 40);
                // Below the lowest pressure of the bubble curve's range the
                // two-phase states of low vapour fraction lie below the lower
                // limit, where no state is given (as for the TP flash).
                if (v.beta >= 0 && v.beta <= 1 && v.T < m_limits.Tmin_K - 1e-9)
                    throw FluidError(ErrorCode::BelowTmin,
                                     fmt(isH ? "enthalpy %.6g J/mol at %.6g Pa lies below the minimum temperature"
                                             : "entropy %.6g J/(mol K) at %.6g Pa lies below the minimum "
                                               "temperature",
                                         value, p));
                // At the lowest temperatures some blends' liquids have a
                // miscibility gap, and the equations also hold at splits
                // whose liquid lies inside it (a saddle of the Gibbs energy,
                // not a minimum); such a split lies outside the bubble and
                // dew temperatures. The bracketing on TP flashes between the
                // two finds the state instead.
                const bool within = betweenBounds(v.T);
                if (v.beta >= 0 && v.beta <= 1 && within)
                    return twoPhase(v);
                if (!within && exactBounds)
                    splitOutside = true;
            } catch (const FluidError& e) {
                if (e.code() == ErrorCode::BelowTmin)
                    throw;
                // Near the critical point the start can be too poor; the
                // bracketing below, on TP flashes, finds the state either way.
                bracketOnly = true;
            }
        }
        if (splitOutside)
            bracketOnly = true;
        if (!bracketOnly) {
            if (target <= qb) {
                Tstart = Tb;
                rhoStart = std::exp(gb.lnRhoL);
                side = 1;
            } else {
                Tstart = Td;
                rhoStart = std::exp(gd.lnRhoV);
                side = 2;
            }
        }
    }
    // Single phase: Newton on (T, ln rho) for p and h (or s).
    if (Tstart > 0) {
        double T = Tstart, rho = rhoStart;
        for (int it = 0; it < 50; ++it) {
            const PhaseState st = m_model.state(T, rho, z, false);
            const double e1 = st.p / p - 1;
            const double e2 = isH ? (st.h - target) / (R * T) : (st.s - target) / R;
            // Derivatives at constant rho and T.
            const double dpdT = st.dpdT, dpdr = st.dpdrho;
            const double dqdT = isH ? st.cv + dpdT / rho : st.cv / T;
            const double dqdr = isH ? dpdr / rho - T * dpdT / (rho * rho) : -dpdT / (rho * rho);
            const double a = dpdT * T / p, b = dpdr * rho / p;  // d e1 / d lnT, d lnrho
            const double c = isH ? dqdT * T / (R * T) - (st.h - target) / (R * T) : dqdT * T / R;
            const double d = isH ? dqdr * rho / (R * T) : dqdr * rho / R;
            const double det = a * d - b * c;
            if (!(std::abs(det) > 0) || !(dpdr > 0))
                break;
            double dlnT = (-e1 * d + b * e2) / det;
            double dlnr = (-a * e2 + c * e1) / det;
            const double lam = std::min({1.0, 0.1 / std::abs(dlnT), 0.3 / std::abs(dlnr)});
            T *= std::exp(lam * dlnT);
            rho *= std::exp(lam * dlnr);
            if (std::abs(dlnT) < 1e-12 && std::abs(dlnr) < 1e-12 && lam == 1) {
                if (T < m_limits.Tmin_K - 1e-6 || T > m_limits.Tmax_K)
                    break;
                // A liquid above its bubble point or a vapour below its dew
                // point is a metastable root: the bracketing decides. Close
                // to the boundary only the exact point can tell.
                const bool clear =
                    (side == 1 && T < Tb * (1 - kInterpolatedT)) || (side == 2 && T > Td * (1 + kInterpolatedT));
                if (side != 0 && !exactBounds && !clear) {
                    solveBounds();
                    if (!exactBounds)
                        break;
                }
                if (exactBounds && ((side == 1 && T > Tb * (1 + 1e-12)) || (side == 2 && T < Td * (1 - 1e-12))))
                    break;
                return singlePhase(T, rho, p, side == 1 || (side == 0 && rho > m_constants.rhocrit_mol_m3));
            }
        }
    }
    // Robust fallback: h and s rise with T at fixed p; bracket and bisect
    // with a secant step, solving the density at each T.
    double lo = m_limits.Tmin_K, hi = m_limits.Tmax_K;
    if (splitOutside) {
        lo = std::max(lo, Tb);
        hi = Td;
    }
    auto f = [&](double T) {
        FlashResult r = flashTP(T, p);
        return (isH ? r.h : r.s) - value;
    };
    double flo = f(lo), fhi = f(hi);
    if (splitOutside && (flo > 0 || fhi < 0))
        throw FluidError(ErrorCode::NoConvergence,
                         fmt("flash at p = %.8g Pa: no two-phase state between the bubble and dew temperatures "
                             "%.8g and %.8g K (the liquid separates at these temperatures)",
                             p, Tb, Td));
    // A state at the limit itself (a two-phase state at the lowest
    // temperature) may miss it by rounding.
    const double tol = 1e-9 * (std::abs(value) + (isH ? R * lo : R));
    if (flo > 0 && flo <= tol)
        return flashTP(lo, p);
    if (fhi < 0 && fhi >= -tol)
        return flashTP(hi, p);
    if (flo > 0)
        throw FluidError(ErrorCode::BelowTmin,
                         fmt(isH ? "enthalpy %.6g J/mol at %.6g Pa lies below the minimum temperature"
                                 : "entropy %.6g J/(mol K) at %.6g Pa lies below the minimum temperature",
                             value, p));
    if (fhi < 0)
        throw FluidError(ErrorCode::AboveTmax,
                         fmt(isH ? "enthalpy %.6g J/mol at %.6g Pa lies above the maximum temperature"
                                 : "entropy %.6g J/(mol K) at %.6g Pa lies above the maximum temperature",
                             value, p));
    for (int it = 0; it < 200; ++it) {
        double T = lo - flo * (hi - lo) / (fhi - flo);
        if (!(T > lo && T < hi) || it % 3 == 2)
            T = 0.5 * (lo + hi);
        const double fT = f(T);
        if (fT < 0) {
            lo = T;
            flo = fT;
        } else {
            hi = T;
            fhi = fT;
        }
        if (fT == 0)
            return flashTP(T, p);
        if (hi - lo < 1e-10 * hi)
            return flashTP(0.5 * (lo + hi), p);
    }
    throw FluidError(ErrorCode::NoConvergence,
                     fmt("flash at p = %.8g Pa did not converge between %.8g and %.8g K", p, lo, hi));
}

}  // namespace fluidcore::mixture
