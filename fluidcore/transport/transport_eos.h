// What the transport models need from a fluid's equation of state.
//
// The transport correlations are functions of temperature and molar density;
// a few of their terms (critical enhancement, friction theory, residual
// entropy scaling, corresponding states) also need thermodynamic derivatives.
// They all follow from the reduced Helmholtz energy, so a fluid's equation of
// state enters only through this small interface: the residual part with its
// derivatives at any (tau, delta) and the second tau-derivative of the ideal
// part. Everything else (pressure, cp, cv, compressibility, residual entropy)
// is derived here once, in SI units on a molar basis.
#pragma once

namespace fluidcore::transport {

// Residual reduced Helmholtz energy alphar(tau, delta) and its plain partial
// derivatives (a_d = d alphar / d delta at constant tau, and so on).
struct ResidualHelmholtz {
    double a = 0.0;
    double a_d = 0.0;
    double a_t = 0.0;
    double a_dd = 0.0;
    double a_dt = 0.0;
    double a_tt = 0.0;
};

// A pure or pseudo-pure fluid's Helmholtz equation of state with
// tau = T_red / T and delta = rho / rho_red. Implementations must be
// reentrant: the transport code calls them from const methods.
class HelmholtzEos {
public:
    virtual ~HelmholtzEos() = default;
    virtual double reducingTemperature_K() const = 0;
    virtual double reducingDensity_molm3() const = 0;
    // The pressure of the reducing state [Pa], as the equation's data give
    // it: with its temperature and density, the one state a critical
    // enhancement takes its three values from.
    virtual double reducingPressure_Pa() const = 0;
    virtual double gasConstant_JmolK() const = 0;
    virtual double molarMass_kgmol() const = 0;
    virtual ResidualHelmholtz residual(double tau, double delta) const = 0;
    // d2 alpha0 / d tau2 of the ideal-gas part (independent of delta).
    virtual double idealTauTau(double tau) const = 0;
};

// Thermodynamic quantities at one (T, rho), in SI units, molar basis.
struct EosState {
    double temperature_K = 0.0;
    double density_molm3 = 0.0;
    double tau = 0.0;
    double delta = 0.0;
    ResidualHelmholtz r;
    double pressure_Pa = 0.0;
    double compressibility = 0.0;  // Z = p / (rho R T)
    double dpdrho_T = 0.0;         // (dp/drho)_T [Pa m3/mol]
    double dpdT_rho = 0.0;         // (dp/dT)_rho [Pa/K]
    double cv_JmolK = 0.0;
    double cp_JmolK = 0.0;
    double cp0_JmolK = 0.0;              // ideal-gas isobaric heat capacity
    double residualEntropy_JmolK = 0.0;  // s_r = R (tau alphar_tau - alphar), negative
};

EosState evaluateState(const HelmholtzEos& eos, double temperature_K, double density_molm3);

// (dp/drho)_T at temperature T and the molar density rho [Pa m3/mol].
double dpdrhoAt(const HelmholtzEos& eos, double temperature_K, double density_molm3);

}  // namespace fluidcore::transport
