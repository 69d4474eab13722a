/*
 * Sums the reduced Helmholtz energy a(tau, delta) and its first and second derivatives, separately
 * for a residual part and an ideal-gas part. The constructors check the coefficient arrays once,
 * so the evaluation loops can index them without further tests. A residual evaluation fixes tau
 * and delta in a TermAccumulator, visits the stored families in order, and lets them add into one
 * shared result. The two-density overloads serve states at the same tau and share the work that
 * depends on tau alone. Sums start from a default-constructed HelmholtzDerivatives, whose members
 * must therefore begin at zero.
 */
#include "fluidcore/helmholtz.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "fluidcore/fluid_error.h"

namespace fluidcore {
namespace {

// Below this density the terms are evaluated at it: every term carries at
// least delta^1, so the result equals the zero-density limit in double
// precision while 1/delta stays finite.
constexpr double kTinyDelta = 1e-30;

// x^e for a real exponent, exact repeated products when e is a small integer.
inline double powReal(double x, double e) {
    // The comparisons are exact: 2.0 takes the product, while 2.5 or -1.0 goes on to std::pow. A
    // fractional exponent needs a positive x.
    if (e == 1.0)
        return x;
    if (e == 2.0)
        return x * x;
    if (e == 3.0)
        return x * x * x;
    if (e == 4.0) {
        const double x2 = x * x;
        return x2 * x2;
    }
    if (e == 0.0)
        return 1.0;
    return std::pow(x, e);
}

// One separable term u = n tau^t delta^d exp(phi(delta) + psi(tau)), given
// phi', phi'', psi', psi''. Adds u and its derivatives.
struct TermAccumulator {
    // The logarithms and reciprocals are computed once per state and must belong to the same tau
    // and delta. The struct is filled by position, so a reordered field would silently change the
    // meaning of the initialisers in evaluate.
    double tau, delta, lnTau, lnDelta, invTau, invDelta;
    HelmholtzDerivatives& out;

    // The whole term goes through one exponential, with n kept outside so that a negative
    // coefficient needs no logarithm. phi and psi enter just this value; the derivatives come from
    // their primes in addValue.
    void add(double n, double t, double d, double phi, double phi1, double phi2, double psi, double psi1,
             double psi2) const {
        addValue(n * std::exp(t * lnTau + d * lnDelta + phi + psi), t, d, phi1, phi2, psi1, psi2);
    }

    // The same for a term whose value u is known.
    void addValue(double u, double t, double d, double phi1, double phi2, double psi1, double psi2) const {
        // Derivatives follow from those of ln u: u_d = u dd and u_dd = u (dd^2 + ddd), and
        // likewise in tau. With d = 2, no phi and delta = 0.5, dd = 4 and ddd = -8, so the factor
        // is 16 - 8 = 8, which is d (d - 1) / delta^2. The mixed derivative is simply u dd tt
        // because phi depends on delta alone and psi on tau alone.
        const double dd = d * invDelta + phi1;
        const double ddd = -d * invDelta * invDelta + phi2;
        const double tt = t * invTau + psi1;
        const double ttt = -t * invTau * invTau + psi2;
        out.a += u;
        out.a_d += u * dd;
        out.a_dd += u * (dd * dd + ddd);
        out.a_t += u * tt;
        out.a_tt += u * (tt * tt + ttt);
        out.a_dt += u * dd * tt;
    }
};

template <typename... V>
void requireSameLength(const char* family, const std::vector<double>& first, const V&... rest) {
    // The loops run to the length of the first array and index the others with the same k, so a
    // shorter one would be read past its end.
    const bool same = ((rest.size() == first.size()) && ...);
    if (!same)
        throw FluidError(ErrorCode::Setup,
                         std::string("term arrays of different length in a ") + family + " group");
}

void accumulate(const PowerTerms& f, const TermAccumulator& acc) {
    for (std::size_t k = 0; k < f.n.size(); ++k) {
        // A positive l adds the factor exp(-delta^l); otherwise the term has no damping. Sending l
        // = 0 through the first branch would wrongly scale the term by exp(-1). For l = 2 and
        // delta = 0.5, dl = 0.25, phi' = -2 * 0.25 * 2 = -1 and phi'' = -2 * 1 * 0.25 * 4 = -2.
        const double l = f.l[k];
        if (l > 0.0) {
            const double dl = powReal(acc.delta, l);
            acc.add(f.n[k], f.t[k], f.d[k], -dl, -l * dl * acc.invDelta,
                    -l * (l - 1.0) * dl * acc.invDelta * acc.invDelta, 0.0, 0.0, 0.0);
        } else {
            acc.add(f.n[k], f.t[k], f.d[k], 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        }
    }
}

void accumulate(const ExponentialTerms& f, const TermAccumulator& acc) {
    for (std::size_t k = 0; k < f.n.size(); ++k) {
        const double l = f.l[k];
        const double g = f.g[k];
        // The factor is exp(-g delta^l). A zero in either l or g means no damping, so l = 0 with a
        // nonzero g does not scale the term by exp(-g). Unlike the power terms, a negative l is
        // accepted as damping here.
        if (l != 0.0 && g != 0.0) {
            const double gdl = g * powReal(acc.delta, l);
            acc.add(f.n[k], f.t[k], f.d[k], -gdl, -l * gdl * acc.invDelta,
                    -l * (l - 1.0) * gdl * acc.invDelta * acc.invDelta, 0.0, 0.0, 0.0);
        } else {
            acc.add(f.n[k], f.t[k], f.d[k], 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        }
    }
}

void accumulate(const GaussianTerms& f, const TermAccumulator& acc) {
    for (std::size_t k = 0; k < f.n.size(); ++k) {
        const double de = acc.delta - f.epsilon[k];
        const double tg = acc.tau - f.gamma[k];
        const double eta = f.eta[k];
        const double beta = f.beta[k];
        // The factor is exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2), so positive eta and
        // beta make a bump that fades away from (epsilon, gamma). The second derivatives of both
        // exponents are constants.
        acc.add(f.n[k], f.t[k], f.d[k], -eta * de * de, -2.0 * eta * de, -2.0 * eta, -beta * tg * tg,
                -2.0 * beta * tg, -2.0 * beta);
    }
}

void accumulate(const Lemmon2005Terms& f, const TermAccumulator& acc) {
    for (std::size_t k = 0; k < f.n.size(); ++k) {
        const double l = f.l[k];
        const double m = f.m[k];
        // The factor is exp(-delta^l - tau^m). Each half stays at zero when its exponent is zero,
        // which leaves that factor at 1 instead of exp(-1).
        double phi = 0.0, phi1 = 0.0, phi2 = 0.0, psi = 0.0, psi1 = 0.0, psi2 = 0.0;
        if (l != 0.0) {
            const double dl = powReal(acc.delta, l);
            phi = -dl;
            phi1 = -l * dl * acc.invDelta;
            phi2 = -l * (l - 1.0) * dl * acc.invDelta * acc.invDelta;
        }
        if (m != 0.0) {
            const double tm = powReal(acc.tau, m);
            psi = -tm;
            psi1 = -m * tm * acc.invTau;
            psi2 = -m * (m - 1.0) * tm * acc.invTau * acc.invTau;
        }
        acc.add(f.n[k], f.t[k], f.d[k], phi, phi1, phi2, psi, psi1, psi2);
    }
}

void accumulate(const GaoBTerms& f, const TermAccumulator& acc) {
    for (std::size_t k = 0; k < f.n.size(); ++k) {
        const double de = acc.delta - f.epsilon[k];
        const double tg = acc.tau - f.gamma[k];
        const double eta = f.eta[k];
        const double beta = f.beta[k];
        // The tau part of the exponent is 1 / (beta (tau - gamma)^2 + b), so den must not vanish;
        // at tau = gamma it is b alone. With beta = b = 1 and tg = 1, den = 2, psi = 0.5, psi1 =
        // -0.5 and psi2 = -0.5 + 1 = 0.5.
        const double den = beta * tg * tg + f.b[k];
        const double psi = 1.0 / den;
        const double psi1 = -2.0 * beta * tg / (den * den);
        const double psi2 = -2.0 * beta / (den * den) + 8.0 * beta * beta * tg * tg / (den * den * den);
        // eta enters with a plus sign, the opposite of the Gaussian terms, so the density factor
        // decays for a negative eta.
        acc.add(f.n[k], f.t[k], f.d[k], eta * de * de, 2.0 * eta * de, 2.0 * eta, psi, psi1, psi2);
    }
}

void accumulate(const NonAnalyticTerms& f, const TermAccumulator& acc) {
    const double tau = acc.tau;
    double delta = acc.delta;
    // The terms are singular in their derivatives exactly at delta = 1; the
    // shift changes the result by far less than the equation's own precision.
    if (std::abs(delta - 1.0) < 1e-10)
        delta = 1.0 + 1e-10;
    // The shift above keeps dm1 away from zero, which the division by dm1 and the negative powers
    // of dm1sq below depend on.
    const double dm1 = delta - 1.0;
    const double dm1sq = dm1 * dm1;
    // Each term is n Delta^b delta psi. Delta mixes tau and delta, so the term does not separate
    // and cannot go through TermAccumulator::add; its derivatives are built here and written
    // straight to acc.out.
    for (std::size_t k = 0; k < f.n.size(); ++k) {
        const double n = f.n[k], a = f.a[k], b = f.b[k], beta = f.beta[k];
        const double A = f.A[k], B = f.B[k], C = f.C[k], D = f.D[k];
        // Powers are taken of the squared distance, which is non-negative on both sides of delta =
        // 1, where a negative dm1 with a fractional exponent would give NaN. With beta = 0.3, dm1
        // = -0.1 and dm1 = 0.1 both give 0.01^(1/0.6), about 4.6e-4.
        const double theta = (1.0 - tau) + A * std::pow(dm1sq, 1.0 / (2.0 * beta));
        const double Delta = theta * theta + B * std::pow(dm1sq, a);
        // Here psi is the full exponential factor in both variables, not an exponent as in the
        // families above, so its derivatives carry psi itself.
        const double psi = std::exp(-C * dm1sq - D * (tau - 1.0) * (tau - 1.0));
        const double psi_d = -2.0 * C * dm1 * psi;
        const double psi_dd = (2.0 * C * dm1sq - 1.0) * 2.0 * C * psi;
        const double psi_t = -2.0 * D * (tau - 1.0) * psi;
        const double psi_tt = (2.0 * D * (tau - 1.0) * (tau - 1.0) - 1.0) * 2.0 * D * psi;
        const double psi_dt = 4.0 * C * D * dm1 * (tau - 1.0) * psi;

        const double pw = std::pow(dm1sq, 1.0 / (2.0 * beta) - 1.0);
        // The chain rule through dm1sq leaves a common factor dm1. Delta_dd then applies the
        // product rule to it: the bracket is recovered as Delta_d / dm1, and the rest is dm1 times
        // the bracket's own derivative.
        const double Delta_d = dm1 * (A * theta * (2.0 / beta) * pw + 2.0 * B * a * std::pow(dm1sq, a - 1.0));
        const double Delta_dd = Delta_d / dm1 + dm1sq * (4.0 * B * a * (a - 1.0) * std::pow(dm1sq, a - 2.0) +
                                                         2.0 * A * A * (1.0 / beta) * (1.0 / beta) * pw * pw +
                                                         A * theta * (4.0 / beta) * (1.0 / (2.0 * beta) - 1.0) *
                                                             std::pow(dm1sq, 1.0 / (2.0 * beta) - 2.0));

        // These are Delta^b and its derivatives. For Delta <= 0 they stay zero and the term adds
        // nothing, because a fractional power of a negative number is NaN and the divisions by
        // Delta would fail at zero.
        double Db = 0.0, Db_d = 0.0, Db_dd = 0.0, Db_t = 0.0, Db_tt = 0.0, Db_dt = 0.0;
        if (Delta > 0.0) {
            Db = std::pow(Delta, b);
            const double Db1 = Db / Delta;   // Delta^(b-1)
            const double Db2 = Db1 / Delta;  // Delta^(b-2)
            Db_d = b * Db1 * Delta_d;
            Db_dd = b * (Db1 * Delta_dd + (b - 1.0) * Db2 * Delta_d * Delta_d);
            // Since theta falls by one per unit of tau, dDelta/dtau = -2 theta and its second
            // derivative is 2; the tau and mixed derivatives follow from these.
            Db_t = -2.0 * theta * b * Db1;
            Db_tt = 2.0 * b * Db1 + 4.0 * theta * theta * b * (b - 1.0) * Db2;
            Db_dt = -A * b * (2.0 / beta) * Db1 * dm1 * pw - 2.0 * theta * b * (b - 1.0) * Db2 * Delta_d;
        }
        HelmholtzDerivatives& o = acc.out;
        // Product rule over Delta^b, delta and psi. The local delta is used, so value and
        // derivatives all refer to the same shifted point.
        o.a += n * Db * delta * psi;
        o.a_d += n * (Db * (psi + delta * psi_d) + Db_d * delta * psi);
        o.a_dd +=
            n * (Db * (2.0 * psi_d + delta * psi_dd) + 2.0 * Db_d * (psi + delta * psi_d) + Db_dd * delta * psi);
        o.a_t += n * delta * (Db_t * psi + Db * psi_t);
        o.a_tt += n * delta * (Db_tt * psi + 2.0 * Db_t * psi_t + Db * psi_tt);
        o.a_dt += n * (Db * (psi_t + delta * psi_dt) + delta * Db_d * psi_t + Db_t * (psi + delta * psi_d) +
                       Db_dt * delta * psi);
    }
}

void check(const ResidualFamily& family) {
    // A family type without a branch here passes unchecked. When adding one, add its length check
    // as well as its accumulate overload.
    std::visit(
        [](const auto& f) {
            using T = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<T, PowerTerms>)
                requireSameLength("power", f.n, f.t, f.d, f.l);
            if constexpr (std::is_same_v<T, ExponentialTerms>)
                requireSameLength("exponential", f.n, f.t, f.d, f.l, f.g);
            if constexpr (std::is_same_v<T, GaussianTerms>)
                requireSameLength("gaussian", f.n, f.t, f.d, f.eta, f.epsilon, f.beta, f.gamma);
            if constexpr (std::is_same_v<T, Lemmon2005Terms>)
                requireSameLength("lemmon2005", f.n, f.t, f.d, f.l, f.m);
            if constexpr (std::is_same_v<T, GaoBTerms>)
                requireSameLength("gao_b", f.n, f.t, f.d, f.eta, f.beta, f.gamma, f.epsilon, f.b);
            if constexpr (std::is_same_v<T, NonAnalyticTerms>)
                requireSameLength("nonanalytic", f.n, f.a, f.b, f.beta, f.A, f.B, f.C, f.D);
        },
        family);
}

}  // namespace

// The power terms of two states at one tau (see ResidualHelmholtz::evaluate):
// tau^t once per term; delta^d and delta^l from products where the exponents
// are small whole numbers, as they are in the equations, and exp(-delta^l)
// once per exponent.
void accumulatePair(const PowerTerms& f, const TermAccumulator& acc1, const TermAccumulator& acc2) {
    constexpr int kMaxPower = 16;
    // powers[i][e] holds delta^e of state i. damping[i][l] caches exp(-delta^l), with -1 for not
    // yet computed; an exponential is never negative, so even one that underflows to 0 counts as
    // computed.
    double powers[2][kMaxPower + 1];
    double damping[2][kMaxPower + 1];
    const TermAccumulator* acc[2] = {&acc1, &acc2};
    for (int i = 0; i < 2; ++i) {
        powers[i][0] = 1.0;
        for (int e = 1; e <= kMaxPower; ++e)
            powers[i][e] = powers[i][e - 1] * acc[i]->delta;
        for (double& v : damping[i])
            v = -1.0;
    }
    for (std::size_t k = 0; k < f.n.size(); ++k) {
        const double t = f.t[k], d = f.d[k], l = f.l[k];
        const int di = static_cast<int>(d), li = static_cast<int>(l);
        // The casts truncate, so comparing back detects fractions: 2.0 passes, 1.5 becomes 1 and
        // fails. Terms with fractional, negative or larger exponents than the tables hold take the
        // general route, with the same formulas as the single-state accumulate.
        if (!(di == d && li == l && di >= 0 && di <= kMaxPower && li >= 0 && li <= kMaxPower)) {
            for (const TermAccumulator* a : acc) {
                if (l > 0.0) {
                    const double dl = powReal(a->delta, l);
                    a->add(f.n[k], t, d, -dl, -l * dl * a->invDelta,
                           -l * (l - 1.0) * dl * a->invDelta * a->invDelta, 0.0, 0.0, 0.0);
                } else {
                    a->add(f.n[k], t, d, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
                }
            }
            continue;
        }
        // tau^t is taken from acc1 and used for both states, so the two accumulators must have the
        // same tau. Forming the term from products instead of one exponential can change its last
        // digits relative to the single-state evaluate.
        const double nTauT = f.n[k] * std::exp(t * acc1.lnTau);
        for (int i = 0; i < 2; ++i) {
            const TermAccumulator& a = *acc[i];
            if (li > 0) {
                const double dl = powers[i][li];
                double& e = damping[i][li];
                if (e < 0.0)
                    e = std::exp(-dl);
                a.addValue(nTauT * powers[i][di] * e, t, d, -l * dl * a.invDelta,
                           -l * (l - 1.0) * dl * a.invDelta * a.invDelta, 0.0, 0.0);
            } else {
                a.addValue(nTauT * powers[i][di], t, d, 0.0, 0.0, 0.0, 0.0);
            }
        }
    }
}

ResidualHelmholtz::ResidualHelmholtz(std::vector<ResidualFamily> families) : m_families(std::move(families)) {
    // A mismatch throws from the constructor, so no object with unequal arrays comes into being.
    for (const auto& f : m_families)
        check(f);
}

// tau must be positive, as its logarithm and reciprocal are taken unguarded. A delta that is zero
// or negative is raised to kTinyDelta.
HelmholtzDerivatives ResidualHelmholtz::evaluate(double tau, double delta) const {
    HelmholtzDerivatives out;
    if (delta < kTinyDelta)
        delta = kTinyDelta;
    const TermAccumulator acc{tau, delta, std::log(tau), std::log(delta), 1.0 / tau, 1.0 / delta, out};
    for (const auto& family : m_families)
        std::visit([&acc](const auto& f) { accumulate(f, acc); }, family);
    return out;
}

std::array<HelmholtzDerivatives, 2> ResidualHelmholtz::evaluate(double tau, double delta1, double delta2) const {
    std::array<HelmholtzDerivatives, 2> out;
    delta1 = std::max(delta1, kTinyDelta);
    delta2 = std::max(delta2, kTinyDelta);
    const double lnTau = std::log(tau);
    // Each accumulator keeps a reference to its own element of out, so result 0 belongs to delta1
    // and result 1 to delta2.
    const TermAccumulator acc1{tau, delta1, lnTau, std::log(delta1), 1.0 / tau, 1.0 / delta1, out[0]};
    const TermAccumulator acc2{tau, delta2, lnTau, std::log(delta2), 1.0 / tau, 1.0 / delta2, out[1]};
    for (const auto& family : m_families) {
        // Power terms have a shared two-state routine; the other families are run once per state
        // below.
        if (const auto* power = std::get_if<PowerTerms>(&family)) {
            accumulatePair(*power, acc1, acc2);
            continue;
        }
        std::visit(
            [&](const auto& f) {
                accumulate(f, acc1);
                accumulate(f, acc2);
            },
            family);
    }
    return out;
}

IdealHelmholtz::IdealHelmholtz(std::vector<IdealFamily> families) : m_families(std::move(families)) {
    for (const auto& family : m_families) {
        // The lead, offset and log-tau terms hold single coefficients and have no lengths to
        // compare.
        std::visit(
            [](const auto& f) {
                using T = std::decay_t<decltype(f)>;
                if constexpr (std::is_same_v<T, IdealPowerTerms>)
                    requireSameLength("power", f.n, f.t);
                if constexpr (std::is_same_v<T, PlanckEinsteinTerms>)
                    requireSameLength("planck_einstein", f.n, f.theta);
                if constexpr (std::is_same_v<T, PlanckEinsteinGeneralizedTerms>)
                    requireSameLength("planck_einstein_generalized", f.n, f.theta, f.c, f.d);
                if constexpr (std::is_same_v<T, Cp0PolyTerms>)
                    requireSameLength("cp0", f.c, f.t);
                if constexpr (std::is_same_v<T, CoshTerms>)
                    requireSameLength("cp0_aly_lee", f.n, f.theta);
            },
            family);
    }
}

// Offsets add up over repeated calls. They change a and a_t but no second or density derivative,
// so they move the zero points of enthalpy and entropy and leave heat capacities and pressure
// alone.
void IdealHelmholtz::addOffset(double a1, double a2) {
    m_extra.a1 += a1;
    m_extra.a2 += a2;
}

HelmholtzDerivatives IdealHelmholtz::evaluate(double tau, double delta) const {
    // Unlike the residual part, delta is not raised to a minimum here; the lead term takes its
    // logarithm and reciprocal, so delta must be positive, and so must tau.
    return evaluateAt<1>(tau, {delta})[0];
}

std::array<HelmholtzDerivatives, 2> IdealHelmholtz::evaluate(double tau, double delta1, double delta2) const {
    return evaluateAt<2>(tau, {delta1, delta2});
}

// Each term's value is computed once and added to every result in the same
// order, so that every result is that of a single evaluation.
template <std::size_t N>
std::array<HelmholtzDerivatives, N> IdealHelmholtz::evaluateAt(double tau,
                                                               const std::array<double, N>& delta) const {
    std::array<HelmholtzDerivatives, N> out;
    // For terms that depend on tau alone: the density derivatives are left untouched. a_dt
    // receives nothing in this function, since ln(delta) and the tau terms are added, not
    // multiplied.
    auto add = [&out](double a, double a_t, double a_tt) {
        for (HelmholtzDerivatives& o : out) {
            o.a += a;
            o.a_t += a_t;
            o.a_tt += a_tt;
        }
    };
    for (HelmholtzDerivatives& o : out) {
        // This assigns instead of adding, so it has to come before the families; run later, it
        // would discard their sums.
        o.a = m_extra.a1 + m_extra.a2 * tau;
        o.a_t = m_extra.a2;
    }
    for (const auto& family : m_families) {
        std::visit(
            [&](const auto& f) {
                using T = std::decay_t<decltype(f)>;
                if constexpr (std::is_same_v<T, LeadTerm>) {
                    // The ideal gas depends on density through ln(delta) alone, so this branch
                    // loops over the states itself instead of using add.
                    for (std::size_t i = 0; i < N; ++i) {
                        HelmholtzDerivatives& o = out[i];
                        o.a += std::log(delta[i]) + f.a1 + f.a2 * tau;
                        o.a_t += f.a2;
                        o.a_d += 1.0 / delta[i];
                        o.a_dd += -1.0 / (delta[i] * delta[i]);
                    }
                } else if constexpr (std::is_same_v<T, OffsetTerm>) {
                    add(f.a1 + f.a2 * tau, f.a2, 0.0);
                } else if constexpr (std::is_same_v<T, LogTauTerm>) {
                    add(f.a * std::log(tau), f.a / tau, -f.a / (tau * tau));
                } else if constexpr (std::is_same_v<T, IdealPowerTerms>) {
                    for (std::size_t k = 0; k < f.n.size(); ++k) {
                        const double t = f.t[k];
                        const double v = f.n[k] * powReal(tau, t);
                        add(v, v * t / tau, v * t * (t - 1.0) / (tau * tau));
                    }
                } else if constexpr (std::is_same_v<T, PlanckEinsteinTerms>) {
                    for (std::size_t k = 0; k < f.n.size(); ++k) {
                        const double th = f.theta[k];
                        const double e = std::exp(-th * tau);
                        // For a small th * tau, 1 - e loses its digits: at 1e-17, e rounds to 1
                        // and the logarithm would be -inf, while expm1 keeps 1e-17. The product th
                        // * tau must be positive for the logarithm to exist.
                        const double em1 = -std::expm1(-th * tau);  // 1 - e
                        add(f.n[k] * std::log(em1), f.n[k] * th * e / em1, -f.n[k] * th * th * e / (em1 * em1));
                    }
                } else if constexpr (std::is_same_v<T, PlanckEinsteinGeneralizedTerms>) {
                    for (std::size_t k = 0; k < f.n.size(); ++k) {
                        const double th = f.theta[k];
                        const double ex = f.d[k] * std::exp(th * tau);
                        // The term is n ln(c + d exp(theta tau)), so den must be positive. With c
                        // = 1, d = -1 and a negative theta it becomes the plain Planck-Einstein
                        // term.
                        const double den = f.c[k] + ex;
                        add(f.n[k] * std::log(den), f.n[k] * th * ex / den,
                            f.n[k] * th * th * f.c[k] * ex / (den * den));
                    }
                } else if constexpr (std::is_same_v<T, CoshTerms>) {
                    for (std::size_t k = 0; k < f.n.size(); ++k) {
                        const double th = f.theta[k];
                        const double e = std::exp(-th * tau);
                        // -n ln(1 + exp(-th tau)) equals -n ln cosh(th tau / 2) up to a constant
                        // and a part linear in tau, which affect just the reference of enthalpy
                        // and entropy. This form does not overflow at a large positive th * tau,
                        // as cosh would.
                        add(-f.n[k] * std::log1p(e), f.n[k] * th * e / (1.0 + e),
                            -f.n[k] * th * th * e / ((1.0 + e) * (1.0 + e)));
                    }
                } else if constexpr (std::is_same_v<T, Cp0PolyTerms>) {
                    // Each c T^t of the heat capacity is integrated twice from T0, with T = f.Tc /
                    // tau, so tau must be reduced with this same Tc. Value and first tau
                    // derivative are zero at tau0, and -tau^2 a_tt gives back c T^t.
                    const double tau0 = f.Tc / f.T0;
                    for (std::size_t k = 0; k < f.c.size(); ++k) {
                        const double c = f.c[k];
                        const double t = f.t[k];
                        // The general form divides by t (t + 1), so t = 0 and t = -1 need their
                        // own integrals, which contain a logarithm.
                        if (t == 0.0) {
                            add(c - c * tau / tau0 + c * std::log(tau / tau0), -c / tau0 + c / tau,
                                -c / (tau * tau));
                        } else if (t == -1.0) {
                            add((c * tau / f.Tc) * std::log(tau0 / tau) + (c / f.Tc) * (tau - tau0),
                                (c / f.Tc) * std::log(tau0 / tau), -(c / f.Tc) / tau);
                        } else {
                            // With Tc = 400, tau = 2, t = 1 and c = 0.01, a_tt = -0.01 * 400 / 8 =
                            // -0.5, and -tau^2 a_tt = 2, which is c T at T = 200.
                            const double tcT = std::pow(f.Tc, t);
                            add(-c * tcT * std::pow(tau, -t) / (t * (t + 1.0)) -
                                    c * std::pow(f.T0, t + 1.0) * tau / (f.Tc * (t + 1.0)) +
                                    c * std::pow(f.T0, t) / t,
                                c * tcT * std::pow(tau, -t - 1.0) / (t + 1.0) -
                                    c * std::pow(f.T0, t + 1.0) / (f.Tc * (t + 1.0)),
                                -c * tcT * std::pow(tau, -t - 2.0));
                        }
                    }
                }
            },
            family);
    }
    return out;
}

}  // namespace fluidcore
