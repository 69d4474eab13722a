// Multi-fluid Helmholtz model of a mixture: reducing functions with binary
// parameters, the corresponding-states sum of the components' residual parts
// at the mixture's reduced variables, and binary departure functions.
// Everything is molar SI: K, Pa, mol/m3, J/mol, J/(mol K).
#pragma once

#include "fluidcore/mixture/component_eos.h"

#include <array>
#include <string>
#include <vector>

namespace fluidcore::mixture {

constexpr int kMaxComponents = 8;
using Composition = std::array<double, kMaxComponents>;

struct DepartureFunction {
    std::string name;
    GeneralTerms terms;
};

// Parameters of the pair (i, j) with i < j in the model's component order.
struct BinaryParameters {
    double betaT = 1, gammaT = 1, betaV = 1, gammaV = 1;
    double F = 0;
    int departure = -1;  // index into MixtureModel::departures, -1 for none
};

// Thermodynamic state of one phase at (T, rho, x).
struct PhaseState {
    double T = 0, rho = 0;
    double p = 0;
    double dpdrho = 0;  // (dp/drho)_T,x
    double dpdT = 0;    // (dp/dT)_rho,x
    double h = 0, s = 0, u = 0, cv = 0, cp = 0, w = 0;
    Composition lnf{};          // ln of the fugacities in Pa
    Composition dlnf_dlnrho{};  // at constant T and composition
    Composition dlnf_dlnT{};    // at constant rho and composition
};

class MixtureModel {
public:
    // pairs[i][j] for i < j; components must be 2..kMaxComponents.
    MixtureModel(std::vector<ComponentEos> components, std::vector<std::vector<BinaryParameters>> pairs,
                 std::vector<DepartureFunction> departures);

    int size() const { return m_n; }
    const ComponentEos& component(int i) const { return m_components[i]; }
    const BinaryParameters& pair(int i, int j) const { return m_pairs[i][j]; }
    const std::vector<DepartureFunction>& departures() const { return m_departures; }
    double gasConstant() const { return m_R; }
    double molarMass(const Composition& x) const;

    // Residual reduced Helmholtz energy at (tau, delta) in the reduced
    // variables of composition x, with scaled derivatives.
    HelmholtzDerivs residualAt(double tau, double delta, const Composition& x) const;
    // T^2 d2(alpha0)/dT2 of the ideal-gas part at composition x (the scaled
    // tau-tau derivative, the same in any reduced temperature).
    double idealScaledTauTau(double T, const Composition& x) const;

    double reducingTemperature(const Composition& x) const;
    double reducingDensity(const Composition& x) const;

    // Pressure and (dp/drho)_T only: what a density solve needs.
    void pressure(double T, double rho, const Composition& x, double& p, double& dpdrho) const;
    // Everything, with ln fugacities when wanted. Compositions need not be
    // normalised; they are scaled to a sum of 1 first.
    // Without `withCaloric` only p, its derivatives and the fugacities are
    // set (h, s, u, cv, cp, w stay 0): what an equilibrium Jacobian needs.
    PhaseState state(double T, double rho, const Composition& x, bool withFugacities,
                     bool withCaloric = true) const;

    // Density at (T, p, x) from a starting density: Newton in ln rho, which
    // keeps to the root on the side of the start. Throws SolverError.
    double density(double T, double p, const Composition& x, double rhoStart) const;

private:
    struct Residual;
    void residual(double tau, double delta, const Composition& x, bool perComponent, Residual& out) const;
    void reducing(const Composition& x, bool derivs, double& Tr, double& vr, Composition& dTr,
                  Composition& dvr) const;

    int m_n = 0;
    double m_R = 0;
    std::vector<ComponentEos> m_components;
    std::vector<std::vector<BinaryParameters>> m_pairs;
    std::vector<DepartureFunction> m_departures;
    // Pair constants of the reducing functions, precomputed.
    std::vector<std::vector<double>> m_cT, m_cV, m_bT2, m_bV2;
};

}  // namespace fluidcore::mixture
