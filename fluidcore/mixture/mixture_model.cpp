/*
 * Computes pressure, density, caloric properties and fugacities of a mixture from a Helmholtz
 * energy split into ideal-gas and residual parts. The constructor validates the pair table and
 * folds its parameters into constants that reducing() turns into a reducing temperature and volume
 * for a composition. Those give tau = Tr/T and delta = rho*vr, at which residual() sums component
 * and departure terms. pressure() and state() build their results from these scaled derivatives,
 * and density() inverts pressure() iteratively. No method changes the model after construction.
 */
#include "fluidcore/mixture/mixture_model.h"

#include "fluidcore/fluid_error.h"
#include "fluidcore/mixture/format_message.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace fluidcore::mixture {

// The arrays are filled only when residual() is called with perComponent; otherwise only total
// carries a result.
struct MixtureModel::Residual {
    HelmholtzDerivs total;
    // d alphar / d x_i at constant tau, delta (x independent), and its
    // delta- and tau-scaled derivatives.
    Composition dAdx{}, dAdx_d1{}, dAdx_t1{};
};

// m_n is declared before m_components, so the size is read before the vector is moved from.
MixtureModel::MixtureModel(std::vector<ComponentEos> components, std::vector<std::vector<BinaryParameters>> pairs,
                           std::vector<DepartureFunction> departures)
    : m_n(static_cast<int>(components.size())),
      m_components(std::move(components)),
      m_pairs(std::move(pairs)),
      m_departures(std::move(departures)) {
    if (m_n < 1 || m_n > kMaxComponents)
        throw FluidError(ErrorCode::Setup, "a blend needs 1 to " + std::to_string(kMaxComponents) + " components");
    if (static_cast<int>(m_pairs.size()) != m_n)
        throw FluidError(ErrorCode::Setup, "binary parameter table does not match the component count");
    // The table must be square, although only entries with i < j are read below.
    for (auto& row : m_pairs)
        if (static_cast<int>(row.size()) != m_n)
            throw FluidError(ErrorCode::Setup, "binary parameter table does not match the component count");
    m_cT.assign(m_n, std::vector<double>(m_n, 0));
    // All four tables get the same zeroed shape. Only the upper triangle is filled, so code
    // reading them must keep i < j.
    m_cV = m_bT2 = m_bV2 = m_cT;
    for (int i = 0; i < m_n; ++i)
        for (int j = i + 1; j < m_n; ++j) {
            const BinaryParameters& b = m_pairs[i][j];
            // Only the upper bound is checked, since a negative index means the pair has no
            // departure function and residual() skips it.
            if (b.departure >= static_cast<int>(m_departures.size()))
                throw FluidError(ErrorCode::Setup, "departure function index out of range");
            const ComponentEos& ci = m_components[i];
            const ComponentEos& cj = m_components[j];
            // The mean of the cube roots of the two reducing volumes, cubed; the 1/8 is that
            // mean's factor 1/2 cubed. Equal volumes v give (2 cbrt(v))^3 / 8 = v.
            const double vij = std::pow(std::cbrt(1 / ci.rhored_mol_m3) + std::cbrt(1 / cj.rhored_mol_m3), 3) / 8;
            // The factor 2 stands for the pair (j, i), which the loops over i < j leave out.
            m_cT[i][j] = 2 * b.betaT * b.gammaT * std::sqrt(ci.Tred_K * cj.Tred_K);
            m_cV[i][j] = 2 * b.betaV * b.gammaV * vij;
            m_bT2[i][j] = b.betaT * b.betaT;
            m_bV2[i][j] = b.betaV * b.betaV;
        }
    // One gas constant for the whole mixture (CODATA 2018), not each
    // component's fitting value: a mole-fraction average would make R depend
    // on the phase composition. The components' values differ from it by
    // less than 2e-6 relative; the blend reference tables use this value.
    m_R = 8.314462618;
}

double MixtureModel::molarMass(const Composition& x) const {
    double m = 0, s = 0;
    for (int i = 0; i < m_n; ++i) {
        m += x[i] * m_components[i].molarMass_kg_mol;
        s += x[i];
    }
    // Dividing by the sum lets x be unnormalised, but the sum must not be zero.
    return m / s;
}

// Both results are of second degree in x, so doubling every fraction quadruples them; pressure()
// and state() therefore normalise first. Without derivs, dTr and dvr are left untouched and must
// not be read.
void MixtureModel::reducing(const Composition& x, bool derivs, double& Tr, double& vr, Composition& dTr,
                            Composition& dvr) const {
    Tr = 0;
    vr = 0;
    if (derivs) {
        dTr.fill(0);
        dvr.fill(0);
    }
    for (int i = 0; i < m_n; ++i) {
        const double Tc = m_components[i].Tred_K, vc = 1 / m_components[i].rhored_mol_m3;
        Tr += x[i] * x[i] * Tc;
        vr += x[i] * x[i] * vc;
        if (derivs) {
            dTr[i] += 2 * x[i] * Tc;
            dvr[i] += 2 * x[i] * vc;
        }
    }
    for (int i = 0; i < m_n; ++i)
        for (int j = i + 1; j < m_n; ++j) {
            const double xi = x[i], xj = x[j];
            for (int which = 0; which < 2; ++which) {
                const double c = which == 0 ? m_cT[i][j] : m_cV[i][j];
                const double b2 = which == 0 ? m_bT2[i][j] : m_bV2[i][j];
                // The formula is not symmetric in i and j: b2 multiplies the fraction of the lower
                // index. Swapping two components therefore means inverting their beta values.
                const double D = b2 * xi + xj;
                // With non-negative fractions and a nonzero beta this happens only when both
                // components are absent. Their contribution is then zero, and skipping it avoids
                // 0/0.
                if (D == 0)
                    continue;
                const double f = xi * xj * (xi + xj) / D;
                (which == 0 ? Tr : vr) += c * f;
                if (derivs) {
                    // Product and quotient rule on f with xi and xj taken as independent. With b2
                    // = 1, f reduces to xi*xj and this to xj.
                    const double dfi = xj * (xi + xj) / D + xi * xj / D - xi * xj * (xi + xj) * b2 / (D * D);
                    const double dfj = xi * (xi + xj) / D + xi * xj / D - xi * xj * (xi + xj) / (D * D);
                    Composition& d = which == 0 ? dTr : dvr;
                    d[i] += c * dfi;
                    d[j] += c * dfj;
                }
            }
        }
}

HelmholtzDerivs MixtureModel::residualAt(double tau, double delta, const Composition& x) const {
    Residual r;
    residual(tau, delta, x, false, r);
    return r.total;
}

double MixtureModel::idealScaledTauTau(double T, const Composition& x) const {
    double t2sum = 0;
    for (int i = 0; i < m_n; ++i) {
        const ComponentEos& c = m_components[i];
        double a, t1, t2;
        c.ideal(c.Tcrit_K / T, a, t1, t2);
        // The weight gasConstant / m_R is the same as in state(), so for a normalised x this
        // equals the a0tt used there.
        t2sum += x[i] * c.gasConstant / m_R * t2;
    }
    return t2sum;
}

double MixtureModel::reducingTemperature(const Composition& x) const {
    double Tr, vr;
    Composition a, b;
    reducing(x, false, Tr, vr, a, b);
    return Tr;
}

double MixtureModel::reducingDensity(const Composition& x) const {
    double Tr, vr;
    Composition a, b;
    reducing(x, false, Tr, vr, a, b);
    return 1 / vr;
}

void MixtureModel::residual(double tau, double delta, const Composition& x, bool perComponent,
                            Residual& out) const {
    out.total = HelmholtzDerivs{};
    if (perComponent) {
        out.dAdx.fill(0);
        out.dAdx_d1.fill(0);
        out.dAdx_t1.fill(0);
    }
    for (int i = 0; i < m_n; ++i) {
        const HelmholtzDerivs a = m_components[i].residual(tau, delta);
        out.total.add(a, x[i]);
        if (perComponent) {
            out.dAdx[i] += a.a;
            out.dAdx_d1[i] += a.d1;
            out.dAdx_t1[i] += a.t1;
        }
    }
    for (int i = 0; i < m_n; ++i)
        for (int j = i + 1; j < m_n; ++j) {
            const BinaryParameters& b = m_pairs[i][j];
            // An F of zero would add nothing, so the evaluation of the departure terms is saved.
            if (b.departure < 0 || b.F == 0)
                continue;
            const HelmholtzDerivs a = m_departures[b.departure].terms.evaluate(tau, delta);
            out.total.add(a, x[i] * x[j] * b.F);
            if (perComponent) {
                // The pair term is x[i]*x[j]*F*a, so its derivative with respect to one fraction
                // keeps the other fraction as a factor.
                out.dAdx[i] += x[j] * b.F * a.a;
                out.dAdx[j] += x[i] * b.F * a.a;
                out.dAdx_d1[i] += x[j] * b.F * a.d1;
                out.dAdx_d1[j] += x[i] * b.F * a.d1;
                out.dAdx_t1[i] += x[j] * b.F * a.t1;
                out.dAdx_t1[j] += x[i] * b.F * a.t1;
            }
        }
}

void MixtureModel::pressure(double T, double rho, const Composition& xIn, double& p, double& dpdrho) const {
    Composition x{};
    double sum = 0;
    for (int i = 0; i < m_n; ++i)
        sum += xIn[i];
    for (int i = 0; i < m_n; ++i)
        x[i] = xIn[i] / sum;
    double Tr, vr;
    Composition a, b;
    reducing(x, false, Tr, vr, a, b);
    Residual r;
    residual(Tr / T, rho * vr, x, false, r);
    // d1 and d2 are already multiplied by delta and delta squared, so no division by density is
    // needed. With d1 = -0.2 and d2 = 0.1, p is 0.8 rho R T and dpdrho is 0.7 R T.
    p = rho * m_R * T * (1 + r.total.d1);
    dpdrho = m_R * T * (1 + 2 * r.total.d1 + r.total.d2);
}

PhaseState MixtureModel::state(double T, double rho, const Composition& xIn, bool withFugacities,
                               bool withCaloric) const {
    Composition x{};
    double sum = 0;
    for (int i = 0; i < m_n; ++i)
        sum += xIn[i];
    for (int i = 0; i < m_n; ++i)
        x[i] = xIn[i] / sum;
    double Tr, vr;
    Composition dTr, dvr;
    // Composition derivatives are needed only for fugacities; dTr and dvr stay unset otherwise.
    reducing(x, withFugacities, Tr, vr, dTr, dvr);
    const double tau = Tr / T, delta = rho * vr;
    Residual r;
    residual(tau, delta, x, withFugacities, r);
    const HelmholtzDerivs& ar = r.total;

    PhaseState s;
    s.T = T;
    s.rho = rho;
    const double RT = m_R * T;
    s.p = rho * RT * (1 + ar.d1);
    s.dpdrho = RT * (1 + 2 * ar.d1 + ar.d2);
    // The mixed term enters with a minus sign because tau = Tr/T falls as T rises.
    s.dpdT = rho * m_R * (1 + ar.d1 - ar.dt);
    if (withCaloric) {
        // Ideal-gas part: each component at its own reduced variables (its
        // critical point, see ComponentEos::ideal), with its own gas
        // constant, so that its cp0 in J/(mol K) is the fitted one.
        double a0 = 0, a0t = 0, a0tt = 0;
        for (int i = 0; i < m_n; ++i) {
            const ComponentEos& c = m_components[i];
            double a, t1, t2;
            c.ideal(c.Tcrit_K / T, a, t1, t2);
            const double w = x[i] * c.gasConstant / m_R;
            // The guard gives x ln x its limit of 0 for an absent component. ideal() receives only
            // the temperature variable, so the density term is added here.
            a0 += x[i] * (x[i] > 0 ? std::log(x[i]) : 0) + w * (a + std::log(rho / c.rhocrit_mol_m3));
            a0t += w * t1;
            a0tt += w * t2;
        }
        // This is u + p/rho, where p/rho is RT (1 + d1).
        s.h = RT * (1 + a0t + ar.t1 + ar.d1);
        s.u = RT * (a0t + ar.t1);
        s.s = m_R * (a0t + ar.t1 - a0 - ar.a);
        s.cv = -m_R * (a0tt + ar.t2);
        const double num = 1 + ar.d1 - ar.dt;
        const double den = 1 + 2 * ar.d1 + ar.d2;
        s.cp = s.cv + m_R * num * num / den;
        const double M = molarMass(x);
        // a0tt + t2 equals -cv/R, so with a positive cv the subtraction raises w2.
        const double w2 = RT / M * (den - num * num / (a0tt + ar.t2));
        // A negative square can occur in the mechanically unstable region; the speed is then
        // reported as 0.
        s.w = w2 > 0 ? std::sqrt(w2) : 0;
    }

    if (withFugacities) {
        double sx_dAdx = 0, sx_dTr = 0, sx_dvr = 0, sx_d1 = 0, sx_t1 = 0;
        // These x-weighted sums turn derivatives with independent fractions into derivatives with
        // respect to mole numbers, since adding one component dilutes all the others.
        for (int k = 0; k < m_n; ++k) {
            sx_dAdx += x[k] * r.dAdx[k];
            sx_d1 += x[k] * r.dAdx_d1[k];
            sx_t1 += x[k] * r.dAdx_t1[k];
            sx_dTr += x[k] * dTr[k];
            sx_dvr += x[k] * dvr[k];
        }
        for (int i = 0; i < m_n; ++i) {
            const double nTr = dTr[i] - sx_dTr;  // n (dTr/dn_i)
            const double nvr = dvr[i] - sx_dvr;  // n (dvr/dn_i)
            // This is d(n alphar)/dn_i at constant T and total volume. The 1 beside nvr/vr comes
            // from rho itself rising as moles are added. For a single component the differences
            // cancel, leaving a + d1.
            const double ndA = ar.a + ar.d1 * (1 + nvr / vr) + ar.t1 * nTr / Tr + r.dAdx[i] - sx_dAdx;
            // The floor keeps the logarithm finite for an absent component: ln(1e-300) is about
            // -691.
            s.lnf[i] = std::log(std::max(x[i], 1e-300) * rho * RT) + ndA;
            // delta d/d delta and -tau d/d tau of each term of ndA.
            s.dlnf_dlnrho[i] =
                1 + ar.d1 + (ar.d1 + ar.d2) * (1 + nvr / vr) + ar.dt * nTr / Tr + r.dAdx_d1[i] - sx_d1;
            // The signs are opposite to those of the density derivative because d/d ln T is -tau
            // d/d tau. nTr and nvr depend on composition alone, so they are constants here.
            s.dlnf_dlnT[i] = 1 - ar.t1 - ar.dt * (1 + nvr / vr) - (ar.t1 + ar.t2) * nTr / Tr - r.dAdx_t1[i] + sx_t1;
        }
    }
    return s;
}

double MixtureModel::density(double T, double p, const Composition& x, double rhoStart) const {
    double rho = rhoStart;
    // The negated comparisons also reject NaN, and the finiteness of the sum rejects infinities in
    // a single test.
    if (!(rho > 0) || !(T > 0) || !(p > 0) || !std::isfinite(T + p + rho))
        throw FluidError(ErrorCode::BadInput, "density solve needs positive T, p and a positive start");
    for (int it = 0; it < 60; ++it) {
        double pc, dp;
        pressure(T, rho, x, pc, dp);
        if (!(dp > 0) || !std::isfinite(pc))
            break;                            // inside the spinodal: bracket instead
        double step = (pc - p) / (rho * dp);  // Newton in ln rho
        // Limits one iteration to a factor of exp(0.25), about 1.28, so that a poor start does not
        // jump to another branch. For an ideal gas started at twice the right density the raw step
        // is 0.5 and is cut to 0.25.
        if (step > 0.25)
            step = 0.25;
        if (step < -0.25)
            step = -0.25;
        rho *= std::exp(-step);
        // A dense liquid's pressure carries rounding of order 1e-15 rho R T,
        // far above 1e-15 p at low pressure.
        if (std::abs(step) < 1e-13 || std::abs(pc - p) <= 1e-15 * std::max(p, rho * m_R * T))
            return rho;
    }
    // Fallback near the critical point and the spinodals: find the sign
    // changes of p(rho) - p on a logarithmic grid from the ideal-gas density
    // to the densest liquid, take the root on the side of the start, bisect.
    const double rhoLo = 0.5 * p / (m_R * T), rhoHi = 4.0 * reducingDensity(x);
    // The first test compares the start with the middle of the logarithmic grid. With rhoLo = 20
    // and rhoHi = 40000 that middle is about 894, so a start of 1000 counts as liquid.
    const bool liquidSide = rhoStart > std::sqrt(rhoLo * rhoHi) || rhoStart > reducingDensity(x);
    const int n = 400;
    double best = -1, bestLo = 0, bestHi = 0;
    double prevRho = rhoLo, prevF;
    {
        double pc, dp;
        pressure(T, prevRho, x, pc, dp);
        prevF = pc - p;
    }
    // An empty range skips the scan, leaves best negative and ends in the exception below.
    for (int k = 1; k <= n && rhoLo < rhoHi; ++k) {
        // Equal ratios resolve the dilute end as finely as the dense end. A span of 2000 over 400
        // steps grows by about 1.9 % per step.
        const double r = rhoLo * std::pow(rhoHi / rhoLo, double(k) / n);
        double pc, dp;
        pressure(T, r, x, pc, dp);
        const double f = pc - p;
        if (std::isfinite(f) && std::isfinite(prevF) && prevF < 0 && f >= 0) {
            // A root with p rising through the target: a stable branch.
            best = r;
            bestLo = prevRho;
            bestHi = r;
            // The vapour side stops at the first rising root, while the liquid side scans on so
            // that the densest one overwrites the earlier ones.
            if (!liquidSide)
                break;
        }
        prevRho = r;
        prevF = f;
    }
    if (best > 0) {
        double lo = bestLo, hi = bestHi;
        // The lower end stays below the target pressure. From a cell 2 % wide, about 45 halvings
        // reach the tolerance; the cap of 200 guarantees an end.
        for (int it = 0; it < 200 && hi - lo > 1e-15 * hi; ++it) {
            const double mid = 0.5 * (lo + hi);
            double pc, dp;
            pressure(T, mid, x, pc, dp);
            if (pc < p)
                lo = mid;
            else
                hi = mid;
        }
        return 0.5 * (lo + hi);
    }
    // The reported rho is where the Newton iteration stopped, not a point of the grid scan.
    throw FluidError(
        ErrorCode::NoConvergence,
        formatMessage("density solve did not converge at T = %.6g K, p = %.6g Pa (start %.6g mol/m3, reached %.6g)",
                      {T, p, rhoStart, rho}));
}

}  // namespace fluidcore::mixture
