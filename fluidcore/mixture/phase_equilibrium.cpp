#include "fluidcore/mixture/phase_equilibrium.h"

#include "fluidcore/fluid_error.h"
#include "fluidcore/mixture/format_message.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace fluidcore::mixture {

namespace {

constexpr int kMaxUnknowns = kMaxComponents + 4;

// Outputs of one phase that the equations use: ln f_i, p, h/(R T), s/R.
// (p itself, not ln p: a liquid iterate may have a negative pressure.)
struct PhaseOut {
    double v[kMaxComponents + 3];
};

struct Phase {
    PhaseState st;
    PhaseOut out;
};

void fill(const MixtureModel& m, double T, double rho, const Composition& n, Phase& ph, bool caloric = true) {
    ph.st = m.state(T, rho, n, true, caloric);
    const int N = m.size();
    const double R = m.gasConstant();
    for (int i = 0; i < N; ++i)
        ph.out.v[i] = ph.st.lnf[i];
    ph.out.v[N] = ph.st.p;
    ph.out.v[N + 1] = ph.st.h / (R * T);
    ph.out.v[N + 2] = ph.st.s / R;
}

// Gaussian elimination with partial pivoting; false when singular.
bool solveLinear(int n, double A[kMaxUnknowns][kMaxUnknowns], double b[kMaxUnknowns]) {
    for (int c = 0; c < n; ++c) {
        int piv = c;
        for (int r = c + 1; r < n; ++r)
            if (std::abs(A[r][c]) > std::abs(A[piv][c]))
                piv = r;
        if (!(std::abs(A[piv][c]) > 1e-300))
            return false;
        if (piv != c) {
            for (int k = 0; k < n; ++k)
                std::swap(A[c][k], A[piv][k]);
            std::swap(b[c], b[piv]);
        }
        for (int r = c + 1; r < n; ++r) {
            const double f = A[r][c] / A[c][c];
            if (f == 0)
                continue;
            for (int k = c; k < n; ++k)
                A[r][k] -= f * A[c][k];
            b[r] -= f * b[c];
        }
    }
    for (int c = n - 1; c >= 0; --c) {
        double s = b[c];
        for (int k = c + 1; k < n; ++k)
            s -= A[c][k] * b[k];
        b[c] = s / A[c][c];
    }
    return true;
}

const char* givenName(Given s) {
    switch (s) {
        case Given::T:
            return "T";
        case Given::P:
            return "p";
        case Given::Beta:
            return "vapour fraction";
        case Given::H:
            return "h";
        case Given::S:
            return "s";
    }
    return "?";
}

}  // namespace

VleGuess substituteTP(const MixtureModel& model, const Composition& z, double T, double p, VleGuess g,
                      int iterations) {
    const int N = model.size();
    double rhoL = std::exp(g.lnRhoL), rhoV = std::exp(g.lnRhoV);
    for (int it = 0; it < iterations; ++it) {
        // Rachford-Rice by bisection on the interval where all x_i stay positive.
        double Kmax = 0, Kmin = 1e300;
        for (int i = 0; i < N; ++i) {
            Kmax = std::max(Kmax, std::exp(g.lnK[i]));
            Kmin = std::min(Kmin, std::exp(g.lnK[i]));
        }
        auto rr = [&](double b) {
            double s = 0;
            for (int i = 0; i < N; ++i) {
                const double K = std::exp(g.lnK[i]);
                s += z[i] * (K - 1) / (1 + b * (K - 1));
            }
            return s;
        };
        double lo = Kmax > 1 ? 1 / (1 - Kmax) + 1e-12 : -1e3, hi = Kmin < 1 ? 1 / (1 - Kmin) - 1e-12 : 1e3;
        lo = std::max(lo, -1.0);
        hi = std::min(hi, 2.0);
        double beta = std::clamp(g.beta, lo, hi);
        if (rr(lo) * rr(hi) < 0)
            for (int k = 0; k < 100; ++k) {
                beta = 0.5 * (lo + hi);
                if (rr(beta) > 0)
                    lo = beta;
                else
                    hi = beta;
            }
        g.beta = beta;
        Composition x{}, y{};
        for (int i = 0; i < N; ++i) {
            const double K = std::exp(g.lnK[i]);
            x[i] = z[i] / (1 + beta * (K - 1));
            y[i] = K * x[i];
        }
        rhoL = model.density(T, p, x, rhoL);
        rhoV = model.density(T, p, y, rhoV);
        const PhaseState L = model.state(T, rhoL, x, true), V = model.state(T, rhoV, y, true);
        double change = 0;
        double sx = 0, sy = 0;
        for (int i = 0; i < N; ++i) {
            sx += x[i];
            sy += y[i];
        }
        for (int i = 0; i < N; ++i) {
            // ln K_new = ln phi'_i - ln phi''_i = (ln f'_i - ln x_i) - (ln f''_i - ln y_i)
            const double lk = (L.lnf[i] - std::log(x[i] / sx)) - (V.lnf[i] - std::log(y[i] / sy));
            change = std::max(change, std::abs(lk - g.lnK[i]));
            g.lnK[i] = lk;
        }
        g.lnRhoL = std::log(rhoL);
        g.lnRhoV = std::log(rhoV);
        if (change < 1e-10)
            break;
    }
    g.lnT = std::log(T);
    return g;
}

Stability testStability(const MixtureModel& model, const Composition& z, double T, double p, double& rho,
                        VleGuess& split, double& tpd) {
    const int N = model.size();
    const PhaseState Z = model.state(T, rho, z, true, false);
    const double R = model.gasConstant();
    for (int trial = 0; trial < 2; ++trial) {
        const bool vapourLike = trial == 0;
        Composition lnW{}, w{};
        for (int i = 0; i < N; ++i) {
            const double lk = wilsonLnK(model.component(i), T, p);
            lnW[i] = std::log(std::max(z[i], 1e-300)) + (vapourLike ? lk : -lk);
        }
        double rhoW = vapourLike ? p / (R * T) : 2 * model.reducingDensity(z);
        double sumW = 0;
        bool converged = false;
        try {
            for (int it = 0; it < 100; ++it) {
                sumW = 0;
                for (int i = 0; i < N; ++i)
                    sumW += std::exp(lnW[i]);
                for (int i = 0; i < N; ++i)
                    w[i] = std::exp(lnW[i]) / sumW;
                rhoW = model.density(T, p, w, rhoW);
                const PhaseState S = model.state(T, rhoW, w, true, false);
                double change = 0;
                for (int i = 0; i < N; ++i) {
                    // ln W_i = ln z_i + ln phi_i(z) - ln phi_i(w)
                    const double next = Z.lnf[i] - S.lnf[i] + std::log(w[i]);
                    change = std::max(change, std::abs(next - lnW[i]));
                    lnW[i] = next;
                }
                if (change < 1e-10) {
                    converged = true;
                    break;
                }
                // Heading for the trivial solution (the blend itself at its
                // own density): this trial finds nothing.
                double dist = 0;
                for (int i = 0; i < N; ++i)
                    dist += (w[i] - z[i]) * (w[i] - z[i]);
                if (dist < 1e-10 && std::abs(std::log(rhoW / rho)) < 1e-3)
                    break;
            }
        } catch (const FluidError&) {
            continue;
        }
        sumW = 0;
        for (int i = 0; i < N; ++i)
            sumW += std::exp(lnW[i]);
        if (!converged || !(sumW > 1 + 1e-9))
            continue;
        double dist = 0;
        for (int i = 0; i < N; ++i)
            dist += (w[i] - z[i]) * (w[i] - z[i]);
        if (dist < 1e-12) {
            // The blend's own composition at another density: a single phase.
            if (std::abs(std::log(rhoW / rho)) > 1e-6) {
                rho = rhoW;
                return Stability::OtherRoot;
            }
            continue;
        }
        // The trial phase is the incipient one; the other keeps about z.
        VleGuess g;
        double lnRhoW = std::log(rhoW), lnRhoZ = std::log(rho);
        for (int i = 0; i < N; ++i)
            g.lnK[i] =
                vapourLike ? std::log(w[i] / std::max(z[i], 1e-300)) : std::log(std::max(z[i], 1e-300) / w[i]);
        g.lnRhoV = vapourLike ? lnRhoW : lnRhoZ;
        g.lnRhoL = vapourLike ? lnRhoZ : lnRhoW;
        g.beta = vapourLike ? 0.1 : 0.9;
        g.lnT = std::log(T);
        split = g;
        tpd = 1 - sumW;
        return Stability::Split;
    }
    return Stability::Stable;
}

bool liquidSeparates(const MixtureModel& model, const Composition& x, double T, double p, double rhoStart) {
    const int N = model.size();
    double rhoX;
    try {
        rhoX = model.density(T, p, x, rhoStart);
    } catch (const FluidError&) {
        return false;
    }
    const PhaseState X = model.state(T, rhoX, x, true, false);
    if (!(X.dpdrho > 0))
        return false;
    for (int trial = 0; trial < N; ++trial) {
        Composition lnW{}, w{};
        for (int i = 0; i < N; ++i)
            lnW[i] = std::log(i == trial ? 1.0 : 1e-3);
        double rhoW = 0;
        for (int it = 0; it < 60; ++it) {
            double sumW = 0;
            for (int i = 0; i < N; ++i)
                sumW += std::exp(lnW[i]);
            for (int i = 0; i < N; ++i)
                w[i] = std::exp(lnW[i]) / sumW;
            // The first density comes from the components' liquid densities:
            // a start between the roots can end on a spurious one.
            if (it == 0) {
                double v = 0;
                for (int i = 0; i < N; ++i)
                    v += w[i] / model.component(i).liquidDensityEstimate(T);
                rhoW = 1 / v;
            }
            PhaseState S;
            try {
                rhoW = model.density(T, p, w, rhoW);
                S = model.state(T, rhoW, w, true, false);
            } catch (const FluidError&) {
                break;
            }
            if (!(S.dpdrho > 0) || !(rhoW > model.reducingDensity(w)))
                break;
            // Modified tangent-plane distance of the amounts W (negative:
            // the liquid x is unstable), and the substitution step
            // ln W_i = ln x_i + ln phi_i(x) - ln phi_i(w).
            double tm = 1, change = 0, dist = 0;
            for (int i = 0; i < N; ++i) {
                const double d = S.lnf[i] - X.lnf[i] - std::log(w[i]);
                tm += std::exp(lnW[i]) * (lnW[i] + d - 1);
                change = std::max(change, std::abs(-d - lnW[i]));
                lnW[i] = -d;
                dist += (w[i] - x[i]) * (w[i] - x[i]);
            }
            if (tm < -1e-8 && dist > 1e-8) {
                // A liquid only where its vapour root is not the lower in
                // Gibbs energy.
                try {
                    const double rv = model.density(T, p, w, p / (model.gasConstant() * T));
                    if (rv < 0.5 * rhoW) {
                        const PhaseState V = model.state(T, rv, w, true, false);
                        double gL = 0, gV = 0;
                        for (int i = 0; i < N; ++i) {
                            gL += w[i] * S.lnf[i];
                            gV += w[i] * V.lnf[i];
                        }
                        if (gV < gL)
                            break;
                    }
                } catch (const FluidError&) {
                    // no vapour root: the trial is a liquid
                }
                return true;
            }
            if (change < 1e-9 || (dist < 1e-8 && std::abs(std::log(rhoW / rhoX)) < 1e-4))
                break;
        }
    }
    return false;
}

double wilsonLnK(const ComponentEos& c, double T, double p) {
    return std::log(c.pcrit_Pa / p) + 5.373 * (1 + c.acentric) * (1 - c.Tcrit_K / T);
}

VleResult solveEquilibrium(const MixtureModel& model, const Composition& z, Given given1, double value1,
                           Given given2, double value2, VleGuess g, int maxIterations) {
    const int N = model.size();
    const double R = model.gasConstant();
    bool fixT = false, fixBeta = false;
    Given free[2];
    double freeValue[2];
    int nFree = 0;
    for (int k = 0; k < 2; ++k) {
        const Given s = k == 0 ? given1 : given2;
        const double v = k == 0 ? value1 : value2;
        if (s == Given::T) {
            fixT = true;
            g.lnT = std::log(v);
        } else if (s == Given::Beta) {
            fixBeta = true;
            g.beta = v;
        } else {
            free[nFree] = s;
            freeValue[nFree] = v;
            ++nFree;
        }
    }
    // Unknown layout: lnK (N), ln rhoL, ln rhoV, [ln T], [beta].
    const int iRL = N, iRV = N + 1;
    const int iT = fixT ? -1 : N + 2;
    const int iB = fixBeta ? -1 : N + 2 + (fixT ? 0 : 1);
    const int nu = N + 2 + (fixT ? 0 : 1) + (fixBeta ? 0 : 1);
    const bool liquidFixed = fixBeta && g.beta == 0;  // x = z: no composition derivatives
    const bool vapourFixed = fixBeta && g.beta == 1;

    bool needCaloric = false;  // h or s specified: the Jacobian needs their derivatives
    for (int k = 0; k < nFree; ++k)
        if (free[k] == Given::H || free[k] == Given::S)
            needCaloric = true;
    double pScale = 0;  // fixed for the whole solve so the equations keep their meaning
    // The pressure equality is measured against the liquid's stiffness
    // rho dp/drho: a dense liquid's pressure resolves only to ~1e-15 of it,
    // far above 1e-11 of a low saturation pressure, while its fugacities
    // hardly depend on that pressure. The vapour carries the pressure.
    double eqScale = 1;
    for (int k = 0; k < nFree; ++k)
        if (free[k] == Given::P)
            pScale = freeValue[k];

    auto compositions = [&](const VleGuess& u, Composition& x, Composition& y, Composition dx[], Composition dy[],
                            Composition& dxb, Composition& dyb) {
        for (int i = 0; i < N; ++i) {
            const double K = std::exp(u.lnK[i]);
            const double D = 1 + u.beta * (K - 1);
            x[i] = z[i] / D;
            y[i] = K * x[i];
            if (dx) {
                dx[i].fill(0);
                dy[i].fill(0);
                const double dxi = -z[i] * u.beta * K / (D * D);  // d x_i / d lnK_i
                dx[i][i] = dxi;
                dy[i][i] = K * x[i] + K * dxi;
                dxb[i] = -z[i] * (K - 1) / (D * D);
                dyb[i] = K * dxb[i];
            }
        }
    };

    auto residuals = [&](const VleGuess& u, const Phase& L, const Phase& V, const Composition& x,
                         const Composition& y, double E[]) {
        int e = 0;
        for (int i = 0; i < N; ++i)
            E[e++] = V.out.v[i] - L.out.v[i];
        E[e++] = (V.out.v[N] - L.out.v[N]) / eqScale;
        double rr = 0;
        for (int i = 0; i < N; ++i)
            rr += y[i] - x[i];
        E[e++] = rr;
        for (int k = 0; k < nFree; ++k) {
            const double T = std::exp(u.lnT);
            switch (free[k]) {
                case Given::P:
                    E[e++] = (V.out.v[N] - freeValue[k]) / pScale;
                    break;
                case Given::H:
                    E[e++] = (1 - u.beta) * L.out.v[N + 1] + u.beta * V.out.v[N + 1] - freeValue[k] / (R * T);
                    break;
                case Given::S:
                    E[e++] = (1 - u.beta) * L.out.v[N + 2] + u.beta * V.out.v[N + 2] - freeValue[k] / R;
                    break;
                default:
                    break;
            }
        }
    };

    // d(equations)/d(phase outputs) is linear; collect phase-output derivatives
    // per unknown, then assemble.
    VleGuess u = g;
    Phase L, V;
    Composition x, y, dx[kMaxComponents], dy[kMaxComponents], dxb, dyb;
    double E[kMaxUnknowns];
    double lastStep = 1e300;
    std::string lastProblem;
    for (int it = 0; it < maxIterations; ++it) {
        const double T = std::exp(u.lnT);
        compositions(u, x, y, dx, dy, dxb, dyb);
        fill(model, T, std::exp(u.lnRhoL), x, L);
        fill(model, T, std::exp(u.lnRhoV), y, V);
        if (pScale == 0)
            pScale = V.st.p > 0 ? V.st.p : 1e5;
        eqScale = std::max(pScale, L.st.rho * L.st.dpdrho);
        residuals(u, L, V, x, y, E);
        double emax = 0;
        for (int k = 0; k < nu; ++k)
            emax = std::max(emax, std::abs(E[k]));
        if (!std::isfinite(emax)) {
            lastProblem = "non-finite residual";
            break;
        }
        // Converged: a Newton step that small leaves errors near 1e-16, and a
        // residual of 1e-11 means relative errors of 1e-11 in p, T, h.
        if (lastStep < 1e-10 || emax < 1e-13 || (it > 0 && emax < 1e-11)) {
            if (std::abs(u.lnRhoL - u.lnRhoV) < 1e-4) {
                lastProblem = "the two phases became identical";
                break;
            }
            // At low temperatures the equation of state has further density
            // roots of the right pressure between the vapour and the liquid,
            // where the pressure falls with density. A phase there is no
            // state at all, though its fugacities can balance the other
            // phase's: the equilibrium it gives lies outside the bubble and
            // dew temperatures.
            if (!(L.st.dpdrho > 0) || !(V.st.dpdrho > 0)) {
                lastProblem = "a phase converged onto a mechanically unstable density";
                break;
            }
            VleResult r;
            r.T = T;
            r.p = V.st.p;
            r.beta = u.beta;
            double sx = 0, sy = 0;
            for (int i = 0; i < N; ++i) {
                sx += x[i];
                sy += y[i];
            }
            for (int i = 0; i < N; ++i) {
                r.x[i] = x[i] / sx;
                r.y[i] = y[i] / sy;
            }
            r.liquid = L.st;
            r.vapour = V.st;
            r.solution = u;
            r.iterations = it;
            return r;
        }
        // Phase-output derivatives by forward differences on each phase's own inputs.
        const int NO = N + 3;
        double dLdn[kMaxComponents][kMaxComponents + 3], dVdn[kMaxComponents][kMaxComponents + 3];
        double dLdr[kMaxComponents + 3], dVdr[kMaxComponents + 3], dLdT[kMaxComponents + 3],
            dVdT[kMaxComponents + 3];
        Phase tmp;
        // ln rho and ln T derivatives are analytic.
        auto analytic = [&](const Phase& ph, double dOdr[], double dOdT[]) {
            const PhaseState& st = ph.st;
            for (int i = 0; i < N; ++i) {
                dOdr[i] = st.dlnf_dlnrho[i];
                dOdT[i] = st.dlnf_dlnT[i];
            }
            dOdr[N] = st.rho * st.dpdrho;
            dOdT[N] = T * st.dpdT;
            const double RT = R * T;
            dOdr[N + 1] = (st.dpdrho - T * st.dpdT / st.rho) / RT;
            dOdT[N + 1] = (T * (st.cv + st.dpdT / st.rho)) / RT - st.h / RT;
            dOdr[N + 2] = -st.dpdT / (st.rho * R);
            dOdT[N + 2] = st.cv / R;
        };
        analytic(L, dLdr, dLdT);
        analytic(V, dVdr, dVdT);
        for (int j = 0; j < N; ++j) {
            if (!liquidFixed) {
                Composition xp = x;
                const double h = 1e-7 * std::max(x[j], 1e-12);
                xp[j] += h;
                fill(model, T, std::exp(u.lnRhoL), xp, tmp, needCaloric);
                for (int o = 0; o < NO; ++o)
                    dLdn[j][o] = (tmp.out.v[o] - L.out.v[o]) / h;
            }
            if (!vapourFixed) {
                Composition yp = y;
                const double h = 1e-7 * std::max(y[j], 1e-12);
                yp[j] += h;
                fill(model, T, std::exp(u.lnRhoV), yp, tmp, needCaloric);
                for (int o = 0; o < NO; ++o)
                    dVdn[j][o] = (tmp.out.v[o] - V.out.v[o]) / h;
            }
        }
        // dO/du for each unknown column, then the equations' Jacobian.
        double J[kMaxUnknowns][kMaxUnknowns] = {};
        for (int c = 0; c < nu; ++c) {
            double dOL[kMaxComponents + 3] = {}, dOV[kMaxComponents + 3] = {};
            Composition dxc{}, dyc{};
            double dlnT = 0, dbeta = 0;
            if (c < N) {
                dxc = dx[c];
                dyc = dy[c];
            } else if (c == iRL) {
                for (int o = 0; o < NO; ++o)
                    dOL[o] = dLdr[o];
            } else if (c == iRV) {
                for (int o = 0; o < NO; ++o)
                    dOV[o] = dVdr[o];
            } else if (c == iT) {
                dlnT = 1;
                for (int o = 0; o < NO; ++o) {
                    dOL[o] = dLdT[o];
                    dOV[o] = dVdT[o];
                }
            } else if (c == iB) {
                dxc = dxb;
                dyc = dyb;
                dbeta = 1;
            }
            for (int j = 0; j < N; ++j) {
                if (dxc[j] != 0 && !liquidFixed)
                    for (int o = 0; o < NO; ++o)
                        dOL[o] += dLdn[j][o] * dxc[j];
                if (dyc[j] != 0 && !vapourFixed)
                    for (int o = 0; o < NO; ++o)
                        dOV[o] += dVdn[j][o] * dyc[j];
            }
            int e = 0;
            for (int i = 0; i < N; ++i)
                J[e++][c] = dOV[i] - dOL[i];
            J[e++][c] = (dOV[N] - dOL[N]) / eqScale;
            double drr = 0;
            for (int i = 0; i < N; ++i)
                drr += dyc[i] - dxc[i];
            J[e++][c] = drr;
            const double beta = u.beta;
            for (int k = 0; k < nFree; ++k) {
                switch (free[k]) {
                    case Given::P:
                        J[e++][c] = dOV[N] / pScale;
                        break;
                    case Given::H:
                        J[e++][c] = (1 - beta) * dOL[N + 1] + beta * dOV[N + 1] +
                                    dbeta * (V.out.v[N + 1] - L.out.v[N + 1]) + dlnT * freeValue[k] / (R * T);
                        break;
                    case Given::S:
                        J[e++][c] =
                            (1 - beta) * dOL[N + 2] + beta * dOV[N + 2] + dbeta * (V.out.v[N + 2] - L.out.v[N + 2]);
                        break;
                    default:
                        break;
                }
            }
        }
        double b[kMaxUnknowns];
        for (int k = 0; k < nu; ++k)
            b[k] = -E[k];
        if (!solveLinear(nu, J, b)) {
            lastProblem = "singular Jacobian";
            break;
        }
        // Damp large steps: ln K and ln rho by at most 1, ln T by 0.1, beta by 0.5.
        double lam = 1;
        for (int k = 0; k < nu; ++k) {
            const double lim = k == iT ? 0.1 : (k == iB ? 0.5 : 1.0);
            if (std::abs(b[k]) * lam > lim)
                lam = lim / std::abs(b[k]);
        }
        double step = 0;
        for (int k = 0; k < nu; ++k) {
            const double d = lam * b[k];
            step = std::max(step, std::abs(d));
            if (k < N)
                u.lnK[k] += d;
            else if (k == iRL)
                u.lnRhoL += d;
            else if (k == iRV)
                u.lnRhoV += d;
            else if (k == iT)
                u.lnT += d;
            else if (k == iB)
                u.beta += d;
        }
        lastStep = lam < 1 ? 1e300 : step;
    }
    std::string text = "phase equilibrium (" + std::string(givenName(given1)) +
                       formatMessage(" = %.8g, ", {value1}) + givenName(given2) +
                       formatMessage(" = %.8g) did not converge", {value2});
    if (!lastProblem.empty())
        text += ": " + lastProblem;
    text += formatMessage(": reached T = %.8g K, rho' = %.8g, rho'' = %.8g mol/m3, vapour fraction %.6g",
                          {std::exp(u.lnT), std::exp(u.lnRhoL), std::exp(u.lnRhoV), u.beta});
    throw FluidError(ErrorCode::NoConvergence, text);
}

}  // namespace fluidcore::mixture
