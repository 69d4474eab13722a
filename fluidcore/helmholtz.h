// Reduced Helmholtz energy of a pure fluid: the residual part alphar(tau, delta)
// and the ideal-gas part alpha0(tau, delta) with their analytic derivatives.
// Every term family is a value type holding its coefficient arrays; a fluid
// holds a list of families and visits each once per evaluation. Evaluation is
// const and keeps no scratch state, so one fluid can serve many threads.
#pragma once

#include <array>
#include <variant>
#include <vector>

namespace fluidcore {

// alpha and its partial derivatives; subscripts d = delta, t = tau.
struct HelmholtzDerivatives {
    double a = 0.0;
    double a_d = 0.0;
    double a_dd = 0.0;
    double a_t = 0.0;
    double a_tt = 0.0;
    double a_dt = 0.0;
};

// n delta^d tau^t exp(-delta^l), the exponential only when l > 0.
struct PowerTerms {
    std::vector<double> n, t, d, l;
};
// n delta^d tau^t exp(-g delta^l), the exponential only when l != 0 and g != 0.
struct ExponentialTerms {
    std::vector<double> n, t, d, l, g;
};
// n delta^d tau^t exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2).
struct GaussianTerms {
    std::vector<double> n, t, d, eta, epsilon, beta, gamma;
};
// n delta^d tau^t exp(-delta^l - tau^m), each factor absent when its exponent is 0.
struct Lemmon2005Terms {
    std::vector<double> n, t, d, l, m;
};
// n delta^d tau^t exp(eta (delta - epsilon)^2 + 1 / (beta (tau - gamma)^2 + b)).
struct GaoBTerms {
    std::vector<double> n, t, d, eta, beta, gamma, epsilon, b;
};
// n Delta^b delta psi, the non-analytic critical terms.
struct NonAnalyticTerms {
    std::vector<double> n, a, b, beta, A, B, C, D;
};

using ResidualFamily =
    std::variant<PowerTerms, ExponentialTerms, GaussianTerms, Lemmon2005Terms, GaoBTerms, NonAnalyticTerms>;

class ResidualHelmholtz {
public:
    ResidualHelmholtz() = default;
    // Throws FluidError (Setup) when the arrays of a family differ in length.
    explicit ResidualHelmholtz(std::vector<ResidualFamily> families);

    // alphar and its derivatives. delta = 0 gives the zero-density limit.
    HelmholtzDerivatives evaluate(double tau, double delta) const;
    // The same at one tau and two densities (the phases of a saturated
    // state), for less work: each power term's tau^t is evaluated once and
    // its density factors from integer powers and one exponential per
    // exponent l. The results agree with evaluate()'s to rounding.
    std::array<HelmholtzDerivatives, 2> evaluate(double tau, double delta1, double delta2) const;

    const std::vector<ResidualFamily>& families() const { return m_families; }

private:
    std::vector<ResidualFamily> m_families;
};

// Ideal-gas families. Each gives alpha0 and its tau derivatives; the delta
// dependence is ln(delta) from the lead term.
struct LeadTerm {
    double a1 = 0.0, a2 = 0.0;
};  // ln(delta) + a1 + a2 tau
struct LogTauTerm {
    double a = 0.0;
};  // a ln(tau)
struct IdealPowerTerms {
    std::vector<double> n, t;
};  // n tau^t
struct PlanckEinsteinTerms {
    std::vector<double> n, theta;
};  // n ln(1 - exp(-theta tau))
// n ln(c + d exp(theta tau))
struct PlanckEinsteinGeneralizedTerms {
    std::vector<double> n, theta, c, d;
};
// Integrated cp0/R = sum c T^t between T0 and T (t = 0 is a constant cp0).
struct Cp0PolyTerms {
    std::vector<double> c, t;
    double Tc = 0.0, T0 = 0.0;
};
// -n ln(1 + exp(-theta tau)) (the cosh part of an Aly-Lee cp0).
struct CoshTerms {
    std::vector<double> n, theta;
};
struct OffsetTerm {
    double a1 = 0.0, a2 = 0.0;
};  // a1 + a2 tau

using IdealFamily = std::variant<LeadTerm, LogTauTerm, IdealPowerTerms, PlanckEinsteinTerms,
                                 PlanckEinsteinGeneralizedTerms, Cp0PolyTerms, CoshTerms, OffsetTerm>;

class IdealHelmholtz {
public:
    IdealHelmholtz() = default;
    explicit IdealHelmholtz(std::vector<IdealFamily> families);

    // alpha0 and its derivatives; delta must be > 0.
    HelmholtzDerivatives evaluate(double tau, double delta) const;
    // The same at one tau and two densities (the phases of a saturated
    // state): the terms of tau alone are evaluated once, and each result
    // equals evaluate()'s bit for bit.
    std::array<HelmholtzDerivatives, 2> evaluate(double tau, double delta1, double delta2) const;

    // Adds a1 + a2 tau (moves the reference state of h and s).
    void addOffset(double a1, double a2);

    const std::vector<IdealFamily>& families() const { return m_families; }

private:
    template <std::size_t N>
    std::array<HelmholtzDerivatives, N> evaluateAt(double tau, const std::array<double, N>& delta) const;

    std::vector<IdealFamily> m_families;
    OffsetTerm m_extra;
};

}  // namespace fluidcore
