#include "fluidcore/pure_fluid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "fluidcore/fluid_error.h"

namespace fluidcore {

namespace {

// Levels and degree of the saturation expansions: the last interval ends
// (Tc - Tmin) / 2^24 below the critical temperature (about 1e-5 K).
constexpr int kExpansionLevels = 24;
constexpr int kExpansionDegree = 12;
constexpr int kMaxIterations = 100;

// Numbers in messages, independent of the process locale.
std::string fmt(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 10);
    return std::string(buf, r.ptr);
}

}  // namespace

PureFluid::PureFluid(PureFluidData data) : m_data(std::move(data)) {
    try {
        locateCriticalPoint();
        const double Tlow = m_data.Tmin;
        if (!(Tlow < m_Tc))
            throw FluidError(ErrorCode::Setup, "minimum temperature above the critical point");
        m_expansion = SaturationExpansion(
            Tlow, m_Tc, kExpansionLevels, kExpansionDegree, [this](double T, const SaturationNode* prev) {
                // Far from Tc the ancillary equations are the better start; close
                // to it the previous node, scaled like the square root of the
                // distance to Tc. Each start is tried in turn.
                std::vector<SaturationState> guesses;
                if (prev != nullptr) {
                    const double r = std::sqrt((m_Tc - T) / (m_Tc - prev->T));
                    const SaturationState scaled{T, prev->p, m_rhoc + (prev->rhoL - m_rhoc) * r,
                                                 m_rhoc - (m_rhoc - prev->rhoV) * r};
                    const SaturationState plain{T, prev->p, prev->rhoL, prev->rhoV};
                    if (m_Tc - T < 0.05 * (m_Tc - m_data.Tmin))
                        guesses = {scaled, plain};
                    else
                        guesses = {plain};
                }
                std::optional<FluidError> firstError;
                for (int attempt = 0; attempt <= static_cast<int>(guesses.size()); ++attempt) {
                    const bool ancillary = attempt == static_cast<int>(guesses.size());
                    try {
                        const SaturationState s = saturationExact(T, ancillary ? nullptr : &guesses[attempt]);
                        return SaturationNode{s.T, s.p, s.rhoL, s.rhoV};
                    } catch (const FluidError& e) {
                        if (!firstError)
                            firstError = e;
                    }
                }
                throw *firstError;
            });
        const SaturationNode top = m_expansion.atT(m_expansion.Thigh());
        m_topNode = {top.T, top.p, top.rhoL, top.rhoV};
    } catch (const FluidError& e) {
        throw FluidError(ErrorCode::Setup, m_data.id + ": saturation curve: " + e.what());
    }

    m_limits.Tmax = m_data.Tmax;
    m_limits.TsatMin = m_data.Tmin;
    m_limits.pmax = m_data.pmax_Pa;
    m_limits.pmin = m_expansion.pLow();
    m_limits.TsatMax = m_Tc;
    m_limits.Tmin = m_data.Tmin;

    applyReferenceState();

    m_constants.name = m_data.id;
    m_constants.componentCount = 1;
    m_constants.molarMass_kg_mol = m_data.molarMass_kg_mol;
    m_constants.Ttriple = m_data.Ttriple;
    m_constants.Tnbp = m_data.Tnbp;
    m_constants.Tcrit = m_Tc;
    m_constants.pcrit = m_pc;
    m_constants.rhoCrit = m_rhoc;
    m_constants.Zcrit = m_pc / (m_rhoc * m_data.gasConstant * m_Tc);
    m_constants.acentricFactor = m_data.acentricFactor;
    m_constants.dipoleMoment_D = m_data.dipoleMoment_D;
    m_constants.gasConstant = m_data.gasConstant;

    m_transport = makeTransportModel(m_data);
}

// The critical point of the equation itself (dp/drho = d2p/drho2 = 0), which
// can differ slightly from the published one; the saturation curve ends
// there. Falls back to the published critical point when the search fails.
void PureFluid::locateCriticalPoint() {
    auto X = [this](double tau, double delta) {
        const auto a = alphar(tau, delta);
        return 1.0 + 2.0 * delta * a.a_d + delta * delta * a.a_dd;
    };
    auto Xd = [&X](double tau, double delta) {
        const double h = 1e-5 * delta;
        return (X(tau, delta + h) - X(tau, delta - h)) / (2.0 * h);
    };
    double tau = m_data.Tred / m_data.Tcrit;
    double delta = m_data.rhoCrit / m_data.rhoRed;
    bool ok = false;
    for (int iter = 0; iter < 50; ++iter) {
        const double f1 = X(tau, delta), f2 = Xd(tau, delta);
        const double ht = 1e-6 * tau, hd = 1e-6 * delta;
        const double j11 = (X(tau + ht, delta) - f1) / ht, j12 = (X(tau, delta + hd) - f1) / hd;
        const double j21 = (Xd(tau + ht, delta) - f2) / ht, j22 = (Xd(tau, delta + hd) - f2) / hd;
        const double det = j11 * j22 - j12 * j21;
        if (!(std::abs(det) > 0.0) || !std::isfinite(det))
            break;
        const double dt = (f1 * j22 - j12 * f2) / det;
        const double dd = (j11 * f2 - j21 * f1) / det;
        tau -= dt;
        delta -= dd;
        if (!(tau > 0.5 && tau < 2.0 && delta > 0.5 && delta < 2.0))
            break;
        // The second derivative is a finite difference: delta settles to ~1e-9.
        if (std::abs(dt) < 1e-12 && std::abs(dd) < 1e-8) {
            ok = true;
            break;
        }
    }
    if (ok && std::abs(m_data.Tred / tau - m_data.Tcrit) < 0.01 * m_data.Tcrit) {
        m_Tc = m_data.Tred / tau;
        m_rhoc = delta * m_data.rhoRed;
    } else {
        m_Tc = m_data.Tcrit;
        m_rhoc = m_data.rhoCrit;
    }
    m_pc = pressure(m_Tc, m_rhoc);
}

void PureFluid::applyReferenceState() {
    const double M = m_data.molarMass_kg_mol;
    // Some equations end at 0 C itself, stored a rounding above 273.15 K.
    const bool zeroCelsiusInRange = m_data.Tmin <= 273.15 + 1e-9 && 273.15 < m_Tc;
    double T = 0.0, rhoL = 0.0, hTarget = 0.0, sTarget = 0.0;
    if (m_data.pseudoPure && zeroCelsiusInRange) {
        // A pseudo-pure blend's bubble line is its ancillary equation, not a
        // phase equilibrium of the equation: the liquid at that pressure.
        T = 273.15;
        rhoL = densityTP(T, m_data.pSat.evaluate(T), DensityRoot::Supercritical, saturationT(T).rhoL);
        hTarget = 200000.0 * M;
        sTarget = 1000.0 * M;
    } else if (zeroCelsiusInRange) {
        const SaturationState s = saturationExact(273.15);
        T = s.T;
        rhoL = s.rhoL;
        hTarget = 200000.0 * M;
        sTarget = 1000.0 * M;
    } else if (m_limits.pmin <= 101325.0 && 101325.0 < m_pc) {
        const SaturationState s0 = saturationP(101325.0);
        const SaturationState s = saturationExact(s0.T, &s0);
        T = s.T;
        rhoL = s.rhoL;
    } else {
        return;  // no saturated liquid at either reference: keep the published constants
    }
    const PhaseProperties liq = stateAt(T, rhoL).props;
    const double R = m_data.gasConstant;
    m_offsetA1 = -(sTarget - liq.s) / R;
    m_offsetA2 = (hTarget - liq.h) / (R * m_data.Tred);
    m_data.ideal.addOffset(m_offsetA1, m_offsetA2);
}

double PureFluid::pressure(double T, double rho) const {
    const double delta = rho / m_data.rhoRed;
    const auto a = alphar(m_data.Tred / T, delta);
    return rho * m_data.gasConstant * T * (1.0 + delta * a.a_d);
}

StateDerivatives PureFluid::stateAt(double T, double rho) const {
    const double tau = m_data.Tred / T;
    const double delta = rho / m_data.rhoRed;
    return stateFrom(T, rho, alphar(tau, delta), alpha0(tau, delta));
}

std::array<PhaseProperties, 2> PureFluid::saturatedPhases(const SaturationState& sat) const {
    const double tau = m_data.Tred / sat.T;
    const double deltaL = sat.rhoL / m_data.rhoRed, deltaV = sat.rhoV / m_data.rhoRed;
    const auto ideal = m_data.ideal.evaluate(tau, deltaL, deltaV);
    const auto residual = m_data.residual.evaluate(tau, deltaL, deltaV);
    return {stateFrom(sat.T, sat.rhoL, residual[0], ideal[0]).props,
            stateFrom(sat.T, sat.rhoV, residual[1], ideal[1]).props};
}

StateDerivatives PureFluid::stateFrom(double T, double rho, const HelmholtzDerivatives& r,
                                      const HelmholtzDerivatives& o) const {
    const double R = m_data.gasConstant;
    const double tau = m_data.Tred / T;
    const double delta = rho / m_data.rhoRed;
    StateDerivatives d;
    PhaseProperties& p = d.props;
    p.T = T;
    p.rho = rho;
    const double X = 1.0 + 2.0 * delta * r.a_d + delta * delta * r.a_dd;
    const double Y = 1.0 + delta * r.a_d - delta * tau * r.a_dt;
    p.p = rho * R * T * (1.0 + delta * r.a_d);
    p.u = R * T * tau * (o.a_t + r.a_t);
    p.h = R * T * (1.0 + tau * (o.a_t + r.a_t) + delta * r.a_d);
    p.s = R * (tau * (o.a_t + r.a_t) - o.a - r.a);
    p.cv = -R * tau * tau * (o.a_tt + r.a_tt);
    // At the critical point X = 0: cp and w are then given as large finite values.
    const double Xs = std::max(X, 1e-12);
    p.cp = p.cv + R * Y * Y / Xs;
    const double w2 = R * T / m_data.molarMass_kg_mol * (X + Y * Y * R / p.cv);
    p.w = std::sqrt(std::max(w2, 0.0));
    d.dpdrho_T = R * T * X;
    d.dpdT_rho = rho * R * Y;
    d.dhdT_rho = p.cv + R * Y;
    d.dhdrho_T = R * T / rho * (tau * delta * r.a_dt + delta * r.a_d + delta * delta * r.a_dd);
    d.dsdT_rho = p.cv / T;
    d.dsdrho_T = -R * Y / rho;
    return d;
}

double PureFluid::densityTP(double T, double p, DensityRoot root, double guess,
                            const SaturationState* knownSat) const {
    const double R = m_data.gasConstant;
    double lo = 0.0;
    double hi = (m_data.rhoMax > 0.0 ? 1.2 * m_data.rhoMax : 5.0 * m_data.rhoRed);
    if (root != DensityRoot::Supercritical) {
        const SaturationState sat = knownSat != nullptr ? *knownSat : saturationT(T);
        if (root == DensityRoot::Vapor)
            hi = sat.rhoV * (1.0 + 1e-9);
        else
            lo = sat.rhoL * (1.0 - 1e-9);
        if (!(guess > 0.0))
            guess = (root == DensityRoot::Vapor) ? p / (R * T) : sat.rhoL;
    }
    if (!(guess > 0.0))
        guess = p / (R * T);
    double x = std::clamp(guess, lo + 0.001 * (hi - lo), hi);
    if (root == DensityRoot::Vapor && x >= hi)
        x = 0.5 * hi;
    bool hiChecked = false;
    double widthTwoAgo = hi - lo, widthOneAgo = hi - lo;
    for (int iter = 0; iter < kMaxIterations; ++iter) {
        const double delta = x / m_data.rhoRed;
        const auto a = alphar(m_data.Tred / T, delta);
        const double f = x * R * T * (1.0 + delta * a.a_d) - p;
        const double df = R * T * (1.0 + 2.0 * delta * a.a_d + delta * delta * a.a_dd);
        if (f > 0.0)
            hi = x;
        else
            lo = x;
        double next = x - f / df;
        // Liquid pressures carry rounding noise of about 1e-14 of rho dp/drho.
        if (df > 0.0 && std::abs(next - x) <= 1e-13 * x)
            return next;
        if (hi - lo <= 1e-13 * x) {
            if (std::abs(f) <= 1e-9 * p + 1e-10 * x * R * T)
                return 0.5 * (lo + hi);
            break;  // the root lies outside the assumed bracket
        }
        // Bisect when Newton leaves the bracket or stops halving it.
        if (!(df > 0.0) || !(next > lo && next < hi) || (iter > 2 && hi - lo > 0.5 * widthTwoAgo))
            next = 0.5 * (lo + hi);
        widthTwoAgo = widthOneAgo;
        widthOneAgo = hi - lo;
        if (!hiChecked && root != DensityRoot::Vapor && next >= hi * 0.999999) {
            // The upper bound was assumed, not tested: widen it once if needed.
            hiChecked = true;
            if (pressure(T, hi) < p) {
                lo = hi;
                hi *= 2.0;
                next = 0.5 * (lo + hi);
            }
        }
        x = next;
    }
    if (root != DensityRoot::Supercritical) {
        // Within micro-kelvins of Tc the saturation densities that bound the
        // branches are approximate: search again without them.
        return densityTP(T, p, DensityRoot::Supercritical, guess > 0.0 ? guess : x);
    }
    throw FluidError(ErrorCode::NoConvergence, "density at T = " + fmt(T) + " K, p = " + fmt(p / 1000.0) +
                                                   " kPa: no convergence in " + std::to_string(kMaxIterations) +
                                                   " iterations (last " + fmt(x / 1000.0) + " mol/dm3)");
}

SaturationState PureFluid::saturationExact(double T, const SaturationState* guess) const {
    const double tau = m_data.Tred / T;
    double dL, dV;
    if (guess != nullptr && guess->rhoL > guess->rhoV && guess->rhoV > 0.0) {
        dL = guess->rhoL / m_data.rhoRed;
        dV = guess->rhoV / m_data.rhoRed;
    } else {
        dL = m_data.rhoSatLiquid.evaluate(T) / m_data.rhoRed;
        dV = m_data.rhoSatVapor.evaluate(T) / m_data.rhoRed;
    }
    auto JK = [&](double d, double& J, double& K, double& Jd, double& Kd) {
        const auto a = alphar(tau, d);
        J = d * (1.0 + d * a.a_d);
        K = d * a.a_d + a.a + std::log(d);
        Jd = 1.0 + 2.0 * d * a.a_d + d * d * a.a_dd;
        Kd = 2.0 * a.a_d + d * a.a_dd + 1.0 / d;
    };
    double previousResidual = std::numeric_limits<double>::infinity();
    for (int iter = 0; iter < kMaxIterations; ++iter) {
        if (!(dL > dV && dV > 0.0) || !std::isfinite(dL))
            break;
        double JL, KL, JdL, KdL, JV, KV, JdV, KdV;
        JK(dL, JL, KL, JdL, KdL);
        JK(dV, JV, KV, JdV, KdV);
        const double det = JdV * KdL - JdL * KdV;
        if (!(std::abs(det) > 0.0))
            break;
        const double stepL = ((KV - KL) * JdV - (JV - JL) * KdV) / det;
        const double stepV = ((KV - KL) * JdL - (JV - JL) * KdL) / det;
        const double residual = std::abs(JV - JL) + std::abs(KV - KL);
        const double relStep = std::max(std::abs(stepL) / dL, std::abs(stepV) / dV);
        // Close to Tc the system is ill-conditioned and the steps end in
        // rounding noise: stop when the residual no longer falls.
        if (relStep <= 1e-13 || (relStep <= 1e-8 && residual >= 0.5 * previousResidual)) {
            if (dL - dV < 1e-7 * dL)
                break;  // collapsed onto one phase
            const double rhoV = dV * m_data.rhoRed;
            return SaturationState{T, pressure(T, rhoV), dL * m_data.rhoRed, rhoV};
        }
        previousResidual = residual;
        double lambda = 1.0;
        for (int h = 0; h < 40; ++h) {
            const double nL = dL + lambda * stepL, nV = dV + lambda * stepV;
            if (nL > nV && nV > 0.0)
                break;
            lambda *= 0.5;
        }
        dL += lambda * stepL;
        dV += lambda * stepV;
    }
    throw FluidError(ErrorCode::NoConvergence, "saturation at T = " + fmt(T) +
                                                   " K: phase equilibrium not found (liquid " +
                                                   fmt(dL * m_data.rhoRed / 1000.0) + ", vapour " +
                                                   fmt(dV * m_data.rhoRed / 1000.0) + " mol/dm3)");
}

SaturationState PureFluid::saturationT(double T) const {
    if (T <= m_expansion.Thigh()) {
        const SaturationNode n = m_expansion.atT(T);
        return SaturationState{T, n.p, n.rhoL, n.rhoV};
    }
    // The last micro-kelvins below Tc: square-root approach to the critical point.
    const double d0 = m_Tc - m_topNode.T;
    const double d = std::max(m_Tc - T, 0.0);
    const double r = std::sqrt(d / d0);
    return SaturationState{T, m_pc + (m_topNode.p - m_pc) * d / d0, m_rhoc + (m_topNode.rhoL - m_rhoc) * r,
                           m_rhoc - (m_rhoc - m_topNode.rhoV) * r};
}

SaturationState PureFluid::saturationP(double p) const {
    if (p <= m_expansion.pHigh()) {
        const SaturationNode n = m_expansion.atP(p);
        return SaturationState{n.T, p, n.rhoL, n.rhoV};
    }
    const double d0 = m_Tc - m_topNode.T;
    const double f = std::max((m_pc - p) / (m_pc - m_topNode.p), 0.0);
    const double r = std::sqrt(f);
    return SaturationState{m_Tc - d0 * f, p, m_rhoc + (m_topNode.rhoL - m_rhoc) * r,
                           m_rhoc - (m_rhoc - m_topNode.rhoV) * r};
}

void PureFluid::checkTemperature(double T, const char* where) const {
    if (!std::isfinite(T) || !(T > 0.0))
        throw FluidError(ErrorCode::BadInput, std::string(where) + ": temperature " + fmt(T) + " K is not valid");
    if (T < m_limits.Tmin * (1.0 - 1e-12))
        throw FluidError(ErrorCode::BelowTmin, std::string(where) + ": temperature " + fmt(T) +
                                                   " K is below the minimum " + fmt(m_limits.Tmin) + " K of " +
                                                   m_data.id);
    if (T > m_limits.Tmax)
        throw FluidError(ErrorCode::AboveTmax, std::string(where) + ": temperature " + fmt(T) +
                                                   " K is above the maximum " + fmt(m_limits.Tmax) + " K of " +
                                                   m_data.id);
}

void PureFluid::checkPressure(double p, const char* where) const {
    if (!std::isfinite(p) || !(p > 0.0))
        throw FluidError(ErrorCode::BadInput,
                         std::string(where) + ": pressure " + fmt(p / 1000.0) + " kPa is not valid");
    if (p > m_limits.pmax)
        throw FluidError(ErrorCode::AbovePmax, std::string(where) + ": pressure " + fmt(p / 1000.0) +
                                                   " kPa is above the maximum " + fmt(m_limits.pmax / 1000.0) +
                                                   " kPa of " + m_data.id);
}

SaturationResult PureFluid::saturationAtT(double T, SaturationSide) const {
    if (!std::isfinite(T) || !(T > 0.0))
        throw FluidError(ErrorCode::BadInput, "saturation: temperature " + fmt(T) + " K is not valid");
    if (T < m_limits.TsatMin * (1.0 - 1e-12))
        throw FluidError(ErrorCode::BelowTmin, "saturation: temperature " + fmt(T) + " K is below the minimum " +
                                                   fmt(m_limits.TsatMin) + " K of " + m_data.id);
    if (T > m_Tc * (1.0 + 1e-12))
        throw FluidError(ErrorCode::AboveCritical, "saturation: temperature " + fmt(T) +
                                                       " K is above the critical temperature " + fmt(m_Tc) +
                                                       " K of " + m_data.id);
    const SaturationState s = saturationT(std::clamp(T, m_limits.TsatMin, m_Tc));
    SaturationResult r{T, s.p, s.rhoL, s.rhoV, pureComposition(), pureComposition()};
    return r;
}

SaturationResult PureFluid::saturationAtP(double p, SaturationSide) const {
    if (!std::isfinite(p) || !(p > 0.0))
        throw FluidError(ErrorCode::BadInput, "saturation: pressure " + fmt(p / 1000.0) + " kPa is not valid");
    if (p < m_limits.pmin * (1.0 - 1e-12))
        throw FluidError(ErrorCode::BelowPmin, "saturation: pressure " + fmt(p / 1000.0) +
                                                   " kPa is below the minimum " + fmt(m_limits.pmin / 1000.0) +
                                                   " kPa of " + m_data.id);
    if (p > m_pc * (1.0 + 1e-12))
        throw FluidError(ErrorCode::AboveCritical, "saturation: pressure " + fmt(p / 1000.0) +
                                                       " kPa is above the critical pressure " + fmt(m_pc / 1000.0) +
                                                       " kPa of " + m_data.id);
    const SaturationState s = saturationP(std::clamp(p, m_limits.pmin, m_pc));
    return SaturationResult{s.T, p, s.rhoL, s.rhoV, pureComposition(), pureComposition()};
}

PhaseProperties PureFluid::phaseAt(double T, double rho) const {
    if (!std::isfinite(T) || !(T > 0.0) || !std::isfinite(rho) || !(rho > 0.0))
        throw FluidError(ErrorCode::BadInput, "state at T = " + fmt(T) + " K, rho = " + fmt(rho / 1000.0) +
                                                  " mol/dm3: not a valid state");
    return stateAt(T, rho).props;
}

FlashResult PureFluid::singlePhaseResult(const PhaseProperties& st, bool liquid) const {
    FlashResult r;
    r.T = st.T;
    r.p = st.p;
    r.rho = r.rhoLiquid = r.rhoVapor = st.rho;
    r.x = r.y = pureComposition();
    r.quality = liquid ? kLiquidQuality : kVaporQuality;
    r.u = st.u;
    r.h = st.h;
    r.s = st.s;
    r.cv = st.cv;
    r.cp = st.cp;
    r.w = st.w;
    return r;
}

FlashResult PureFluid::twoPhaseResult(const SaturationState& sat, double q) const {
    if (!(q > 0.0)) {
        const PhaseProperties L = stateAt(sat.T, sat.rhoL).props;
        return twoPhaseResult(sat, q, L, L);
    }
    const auto [L, V] = saturatedPhases(sat);
    return twoPhaseResult(sat, q, L, V);
}

FlashResult PureFluid::twoPhaseResult(const SaturationState& sat, double q, const PhaseProperties& L,
                                      const PhaseProperties& V) const {
    FlashResult r;
    r.T = sat.T;
    r.p = sat.p;
    r.rhoLiquid = sat.rhoL;
    r.rhoVapor = sat.rhoV;
    r.rho = 1.0 / ((1.0 - q) / sat.rhoL + q / sat.rhoV);
    r.x = r.y = pureComposition();
    r.quality = q;
    auto mix = [q](double l, double v) { return l + q * (v - l); };
    r.u = mix(L.u, V.u);
    r.h = mix(L.h, V.h);
    r.s = mix(L.s, V.s);
    r.cv = mix(L.cv, V.cv);
    r.cp = mix(L.cp, V.cp);
    r.w = mix(L.w, V.w);
    return r;
}

FlashResult PureFluid::flashTP(double T, double p) const {
    checkTemperature(T, "TP flash");
    checkPressure(p, "TP flash");
    if (T < m_Tc) {
        const SaturationState sat = saturationT(T);
        if (p == sat.p)
            return twoPhaseResult(sat, 0.0);
        if (p > sat.p) {
            const double rho = densityTP(T, p, DensityRoot::Liquid, sat.rhoL, &sat);
            return singlePhaseResult(stateAt(T, rho).props, true);
        }
        const double rho = densityTP(T, p, DensityRoot::Vapor, 0.0, &sat);
        return singlePhaseResult(stateAt(T, rho).props, false);
    }
    const double rho = densityTP(T, p, DensityRoot::Supercritical);
    return singlePhaseResult(stateAt(T, rho).props, rho > m_rhoc);
}

FlashResult PureFluid::flashPH(double p, double h) const {
    if (!std::isfinite(h))
        throw FluidError(ErrorCode::BadInput, "PH flash: enthalpy is not a number");
    return flashPX(p, h, Target::Enthalpy);
}

FlashResult PureFluid::flashPS(double p, double s) const {
    if (!std::isfinite(s))
        throw FluidError(ErrorCode::BadInput, "PS flash: entropy is not a number");
    return flashPX(p, s, Target::Entropy);
}

bool PureFluid::singlePhaseNewton(double p, double value, Target target, double& T, double& rho) const {
    for (int iter = 0; iter < 30; ++iter) {
        const StateDerivatives d = stateAt(T, rho);
        const double f1 = d.props.p - p;
        const double f2 = (target == Target::Enthalpy ? d.props.h : d.props.s) - value;
        const double j11 = d.dpdT_rho, j12 = d.dpdrho_T;
        const double j21 = target == Target::Enthalpy ? d.dhdT_rho : d.dsdT_rho;
        const double j22 = target == Target::Enthalpy ? d.dhdrho_T : d.dsdrho_T;
        const double det = j11 * j22 - j12 * j21;
        if (!(std::abs(det) > 0.0) || !std::isfinite(det))
            return false;
        double dT = (f1 * j22 - j12 * f2) / det;
        double dr = (j11 * f2 - j21 * f1) / det;
        if (std::abs(dT) <= 1e-13 * T && std::abs(dr) <= 1e-12 * rho)
            return true;
        double lambda = 1.0;
        while ((std::abs(lambda * dT) > 0.2 * T || std::abs(lambda * dr) > 0.5 * rho) && lambda > 1e-4)
            lambda *= 0.5;
        T -= lambda * dT;
        rho -= lambda * dr;
        if (!(T > 0.0 && rho > 0.0))
            return false;
    }
    return false;
}

void PureFluid::singlePhaseBracketed(double p, double value, Target target, double Tlo, double Thi, double& T,
                                     double& rho) const {
    auto densityAt = [this, p](double t, double guess) {
        if (t < m_Tc) {
            const double ps = saturationT(t).p;
            return densityTP(t, p, p > ps ? DensityRoot::Liquid : DensityRoot::Vapor, p > ps ? 0.0 : guess);
        }
        return densityTP(t, p, DensityRoot::Supercritical, guess);
    };
    auto valueOf = [target](const PhaseProperties& s) { return target == Target::Enthalpy ? s.h : s.s; };
    auto slopeOf = [target](const PhaseProperties& s) { return target == Target::Enthalpy ? s.cp : s.cp / s.T; };
    double rlo = densityAt(Tlo, 0.0), rhi = densityAt(Thi, 0.0);
    const PhaseProperties slo = stateAt(Tlo, rlo).props, shi = stateAt(Thi, rhi).props;
    const char* name = target == Target::Enthalpy ? "enthalpy" : "entropy";
    double a = Tlo, b = Thi, va = valueOf(slo), vb = valueOf(shi);
    if (value < va || value > vb) {
        // At extreme pressures some equations misbehave near their lowest
        // temperature; look for a bracket inside the range before giving up.
        bool found = false;
        double Tprev = Tlo, vprev = va;
        for (int k = 1; k < 16 && !found; ++k) {
            const double Tk = Tlo * std::pow(Thi / Tlo, k / 16.0);
            const double vk = valueOf(stateAt(Tk, densityAt(Tk, 0.0)).props);
            if (vprev <= value && value <= vk) {
                a = Tprev, va = vprev, b = Tk, vb = vk;
                found = true;
            }
            Tprev = Tk;
            vprev = vk;
        }
        if (!found && vprev <= value && value <= valueOf(shi)) {
            a = Tprev, va = vprev, b = Thi, vb = valueOf(shi);
            found = true;
        }
        if (!found && value > valueOf(shi)) {
            if (Thi >= m_limits.Tmax)
                throw FluidError(ErrorCode::AboveTmax, std::string("flash at p = ") + fmt(p / 1000.0) +
                                                           " kPa: the " + name +
                                                           " lies above the maximum temperature " +
                                                           fmt(m_limits.Tmax) + " K of " + m_data.id);
            throw FluidError(ErrorCode::OutOfRange, std::string("flash at p = ") + fmt(p / 1000.0) + " kPa: the " +
                                                        name + " lies outside the single-phase range");
        }
        if (!found) {
            if (Tlo <= m_limits.Tmin)
                throw FluidError(ErrorCode::BelowTmin, std::string("flash at p = ") + fmt(p / 1000.0) +
                                                           " kPa: the " + name +
                                                           " lies below the minimum temperature " +
                                                           fmt(m_limits.Tmin) + " K of " + m_data.id);
            throw FluidError(ErrorCode::OutOfRange, std::string("flash at p = ") + fmt(p / 1000.0) + " kPa: the " +
                                                        name + " lies outside the single-phase range");
        }
    }
    double t = (value - va) / (vb - va) * (b - a) + a;
    double r = 0.5 * (rlo + rhi);
    // Newton on T, kept inside the bracket; where h(T) bends sharply (near the
    // critical point) Newton can swing from side to side, so a bracket that
    // has not halved within two steps is bisected.
    double widthTwoAgo = b - a, widthOneAgo = b - a;
    for (int iter = 0; iter < kMaxIterations; ++iter) {
        r = densityAt(t, r);
        const PhaseProperties st = stateAt(t, r).props;
        const double f = valueOf(st) - value;
        if (f > 0.0)
            b = t;
        else
            a = t;
        double next = t - f / slopeOf(st);
        if (std::abs(next - t) <= 1e-12 * t || b - a <= 1e-12 * t) {
            T = t;
            rho = r;
            return;
        }
        if (!(next > a && next < b) || b - a > 0.5 * widthTwoAgo)
            next = 0.5 * (a + b);
        widthTwoAgo = widthOneAgo;
        widthOneAgo = b - a;
        t = next;
    }
    throw FluidError(ErrorCode::NoConvergence, std::string("flash at p = ") + fmt(p / 1000.0) + " kPa, " + name +
                                                   " " + fmt(value) + ": temperature not found in " +
                                                   std::to_string(kMaxIterations) + " iterations (between " +
                                                   fmt(a) + " and " + fmt(b) + " K)");
}

FlashResult PureFluid::flashPX(double p, double value, Target target) const {
    checkPressure(p, target == Target::Enthalpy ? "PH flash" : "PS flash");
    auto valueOf = [target](const PhaseProperties& s) { return target == Target::Enthalpy ? s.h : s.s; };
    double T = 0.0, rho = 0.0;
    if (p >= m_limits.pmin && p < m_pc) {
        const SaturationState sat = saturationP(p);
        const auto [L, V] = saturatedPhases(sat);
        const double xL = valueOf(L), xV = valueOf(V);
        if (value >= xL && value <= xV)
            return twoPhaseResult(sat, (value - xL) / (xV - xL), L, V);
        const bool vapor = value > xV;
        const PhaseProperties& edge = vapor ? V : L;
        const double slope = target == Target::Enthalpy ? edge.cp : edge.cp / edge.T;
        T = sat.T + (value - valueOf(edge)) / slope;
        rho = edge.rho;
        if (vapor) {
            T = std::min(std::max(T, sat.T * (1.0 + 1e-6)), m_limits.Tmax * 1.5);
            rho = sat.rhoV * sat.T / T;
        } else {
            T = std::max(std::min(T, sat.T * (1.0 - 1e-9)), 0.5 * m_limits.Tmin);
        }
        // Newton can end on a metastable or unstable root of the equation; the
        // state must lie on the stable branch of its own temperature.
        bool ok = singlePhaseNewton(p, value, target, T, rho);
        if (ok && vapor) {
            ok = T > sat.T && (T >= m_Tc || rho <= saturationT(T).rhoV * (1.0 + 1e-9));
        } else if (ok) {
            ok = T < sat.T && T >= m_limits.Tmin && rho >= saturationT(T).rhoL * (1.0 - 1e-9);
        }
        if (!ok) {
            if (vapor)
                singlePhaseBracketed(p, value, target, sat.T, m_limits.Tmax, T, rho);
            else
                singlePhaseBracketed(p, value, target, m_limits.Tmin, sat.T, T, rho);
        }
        checkTemperature(T, target == Target::Enthalpy ? "PH flash" : "PS flash");
        return singlePhaseResult(stateAt(T, rho).props, !vapor);
    }
    singlePhaseBracketed(p, value, target, m_limits.Tmin, m_limits.Tmax, T, rho);
    const bool liquid = p >= m_pc ? rho > m_rhoc : false;
    return singlePhaseResult(stateAt(T, rho).props, liquid);
}

TransportProperties PureFluid::transportAt(double T, double rho) const {
    if (!m_transport)
        throw FluidError(ErrorCode::NotAvailable, "no transport model for " + m_data.id);
    return m_transport->evaluate(*this, T, rho);
}

}  // namespace fluidcore
