// Internal: the coefficient sets of every viscosity and thermal-conductivity
// form, one small value type per form, and the functions that evaluate them.
// Only fluid_transport.cpp and the tests of this folder include this header.
#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "fluidcore/transport/transport_eos.h"

namespace fluidcore::transport::detail {

// x^t for the exponents of the correlations: most are small integers, for
// which repeated multiplication is exact to the last bit of pow and several
// times faster.
inline double powReal(double x, double t) {
    const int n = static_cast<int>(t);
    if (static_cast<double>(n) != t || n > 16 || n < -16)
        return std::pow(x, t);
    double result = 1.0;
    double base = n < 0 ? 1.0 / x : x;
    for (unsigned k = static_cast<unsigned>(n < 0 ? -n : n); k != 0; k >>= 1) {
        if (k & 1u)
            result *= base;
        base *= base;
    }
    return result;
}

// sum a_i x^t_i
struct PowerSum {
    std::vector<double> a;
    std::vector<double> t;
    double eval(double x) const;
};

// ---- dilute-gas viscosity eta0(T) [Pa s] -----------------------------------
// C sqrt(M_g T) / (sigma_nm^2 S*), S* = exp(sum a_i (ln T*)^t_i)
struct CollisionIntegralDilute {
    double C = 0.0;
    double molarMass_kgmol = 0.0;  // the block's own molar mass
    PowerSum lnSum;
};
// Chapman-Enskog with Neufeld's collision integral and the fluid's sigma, eps/k.
struct KineticTheoryDilute {};
struct PowersOfTDilute {
    PowerSum sum;
};
struct PowersOfTrDilute {
    PowerSum sum;
    double reducingTemperature_K = 1.0;
};
// C sqrt(T) / sum a_i (T/T_red)^t_i
struct CollisionPowersOfTstarDilute {
    double C = 0.0;
    PowerSum sum;
    double reducingTemperature_K = 1.0;
};
// Carbon dioxide, Laesecke & Muzny, J. Phys. Chem. Ref. Data 46 (2017) 013107.
struct Co2LaeseckeDilute {};
// Ethane, Friend, Ingham & Ely, J. Phys. Chem. Ref. Data 20 (1991) 275.
struct EthaneFriendDilute {};
using ViscosityDilute =
    std::variant<CollisionIntegralDilute, KineticTheoryDilute, PowersOfTDilute, PowersOfTrDilute,
                 CollisionPowersOfTstarDilute, Co2LaeseckeDilute, EthaneFriendDilute>;

// ---- initial-density viscosity ---------------------------------------------
// eta1 = eta0 B_eta rho, B_eta = N_A sigma^3 sum b_i T*^t_i
struct RainwaterFriendInitial {
    PowerSum b;
};
// eta1 = sum n_i delta^d_i tau^t_i [Pa s]
struct EmpiricalInitial {
    std::vector<double> n, d, t;
    double reducingTemperature_K = 1.0;
    double reducingDensity_molm3 = 1.0;
};
using ViscosityInitial = std::variant<std::monostate, RainwaterFriendInitial, EmpiricalInitial>;

// ---- residual viscosity [Pa s] ----------------------------------------------
struct BatschinskiHildebrandResidual {
    double reducingTemperature_K = 1.0;
    double reducingDensity_molm3 = 1.0;
    std::vector<double> a, t1, d1, gamma, l;
    std::vector<double> f, t2, d2;
    std::vector<double> g, h;
    std::vector<double> p, q;
};
// Quinones-Cisneros friction theory; each triple is empty when absent.
struct FrictionTheoryResidual {
    double reducingTemperature_K = 1.0;
    double c1 = 0.0, c2 = 0.0;
    std::vector<double> Ai, Aa, Ar, Aaa, Arr, Adrdr, Aii, Arrr, Aaaa;
    double Na = 0.0, Nr = 0.0, Naa = 0.0, Nrr = 0.0, Nii = 0.0, Nrrr = 0.0, Naaa = 0.0;
};
struct Co2LaeseckeResidual {};
struct EthaneFriendResidual {};
// Normal hydrogen, Muzny, Huber & Kazakov, J. Chem. Eng. Data 58 (2013) 969.
struct HydrogenMuznyResidual {};
using ViscosityResidual = std::variant<std::monostate, BatschinskiHildebrandResidual, FrictionTheoryResidual,
                                       Co2LaeseckeResidual, EthaneFriendResidual, HydrogenMuznyResidual>;

struct LennardJones {
    double sigma_m = 0.0;
    double epsilonOverK_K = 0.0;
};

struct StructuredViscosity {
    LennardJones lj;
    ViscosityDilute dilute;
    ViscosityInitial initial;
    ViscosityResidual residual;
};

// The density correction psi of corresponding states: sum of weight *
// psi_k(rho / rho_red,k). One term for a fluid; the mole-fraction weighted
// terms of the components for a mixture.
struct ShapeCorrection {
    struct Term {
        double weight = 1.0;
        PowerSum sum;
        double reducingDensity_molm3 = 1.0;
    };
    std::vector<Term> terms;
    double eval(double rho) const {
        double psi = 0.0;
        for (const Term& t : terms)
            psi += t.weight * t.sum.eval(rho / t.reducingDensity_molm3);
        return psi;
    }
};

struct EcsViscosity {
    std::string referenceId;
    LennardJones lj;
    ShapeCorrection psi;
    double molarMass_kgmol = 0.0;  // of the dilute gas and the scaling factor
};

// Bell & Laesecke (2016) residual-entropy scaling.
struct EntropyScalingViscosity {
    LennardJones lj;
    double C = 0.0;
    std::array<double, 4> cLiq{};
    std::array<double, 4> cVap{};
    double rhosrCritical = -1.0;
    double xCrossover = 2.0;
};

// Chung, Ajlan, Lee & Starling, Ind. Eng. Chem. Res. 27 (1988) 671.
struct ChungViscosity {
    double criticalTemperature_K = 0.0;
    double criticalDensity_molm3 = 0.0;
    double molarMass_kgmol = 0.0;
    double acentric = 0.0;
    double dipole_D = 0.0;
    double kappa = 0.0;
};

// Water, IAPWS 2008 (Huber et al., J. Phys. Chem. Ref. Data 38 (2009) 101).
struct WaterViscosity {};
// Helium-4, Arp, McCarty & Friend, NIST TN 1334 (1998).
struct HeliumViscosity {};
// R23, Shan, Penoncello & Jacobsen, ASHRAE Trans. 106 (2000).
struct R23Viscosity {};

using ViscosityModel = std::variant<StructuredViscosity, EcsViscosity, EntropyScalingViscosity, ChungViscosity,
                                    WaterViscosity, HeliumViscosity, R23Viscosity>;

// ---- thermal conductivity [W/(m K)] -----------------------------------------
struct RatioOfPolynomialsDilute {
    PowerSum numerator;
    PowerSum denominator;
    double reducingTemperature_K = 1.0;
};
// A_0 eta0[uPa s] + sum_{i>=1} A_i tau^t_i (tau of the equation of state)
struct Eta0AndPolyDilute {
    std::vector<double> A, t;
};
// Carbon dioxide, Huber et al., J. Phys. Chem. Ref. Data 45 (2016) 013102.
struct Co2HuberDilute {};
// Ethane, Friend, Ingham & Ely (1991).
struct EthaneFriendConductivityDilute {};
using ConductivityDilute =
    std::variant<RatioOfPolynomialsDilute, Eta0AndPolyDilute, Co2HuberDilute, EthaneFriendConductivityDilute>;

// sum B_i tau^t_i delta^d_i, tau = T_red/T, delta = rho_mass / rho_red,mass
struct PolynomialResidual {
    std::vector<double> B, t, d;
    double reducingTemperature_K = 1.0;
    double reducingDensity_kgm3 = 1.0;
};
// sum A_i tau^t_i delta^d_i exp(-gamma_i delta^l_i) with the EOS tau, delta
struct PolynomialExponentialResidual {
    std::vector<double> A, t, d, gamma, l;
};
using ConductivityResidual = std::variant<std::monostate, PolynomialResidual, PolynomialExponentialResidual>;

struct OlchowySengers {
    double qD_per_m = 2e9;
    double xi0_m = 1.94e-10;
    double Gamma = 0.0496;
    double gamma = 1.239;
    double R_D = 1.03;
    double nu = 0.63;
    double referenceTemperature_K = 0.0;  // 0: 1.5 T_red
};
// Laesecke, Perkins & Howley, Int. J. Refrig. 19 (1996) 231 (R123).
struct R123LaeseckeCritical {};
// Tufeu, Ivanov, Garrabos & Le Neindre, Ber. Bunsenges. Phys. Chem. 88 (1984) 422.
struct AmmoniaTufeuCritical {};
using ConductivityCritical =
    std::variant<std::monostate, OlchowySengers, R123LaeseckeCritical, AmmoniaTufeuCritical>;

struct StructuredConductivity {
    ConductivityDilute dilute;
    ConductivityResidual residual;
    ConductivityCritical critical;
};

// The internal-energy part of the dilute-gas conductivity of one fluid:
// f_int eta0 (cp0 - 5/2 R/M), weighted by its mole fraction in a mixture.
struct InternalConductivityTerm {
    double weight = 1.0;
    PowerSum fInt;
    double fIntReducingTemperature_K = 1.0;
    LennardJones lj;
    double molarMass_kgmol = 0.0;
    std::shared_ptr<const HelmholtzEos> eos;  // for cp0
};

struct EcsConductivity {
    std::string referenceId;
    ShapeCorrection psi;
    std::vector<InternalConductivityTerm> internal;
    LennardJones lj;               // translational part
    double molarMass_kgmol = 0.0;  // translational part and scaling factor
    OlchowySengers critical;
};

// Water, IAPWS 2011 (Huber et al., J. Phys. Chem. Ref. Data 41 (2012) 033102).
struct WaterConductivity {};
// Helium-4, Hands & Arp, Cryogenics 21 (1981) 697.
struct HeliumConductivity {};
// R23, Shan, Penoncello & Jacobsen (2000).
struct R23Conductivity {};
// Methane, Friend, Ely & Ingham, J. Phys. Chem. Ref. Data 18 (1989) 583.
struct MethaneConductivity {
    // saturated-liquid density ancillary: rho_c (1 + sum n_i theta^t_i)
    PowerSum liquidAncillary;
    double ancillaryReducingTemperature_K = 1.0;
    double ancillaryReducingDensity_molm3 = 1.0;
};

using ConductivityModel = std::variant<StructuredConductivity, EcsConductivity, WaterConductivity,
                                       HeliumConductivity, R23Conductivity, MethaneConductivity>;

// ---- shared helpers ---------------------------------------------------------
constexpr double kAvogadro = 6.02214129e23;   // as used by the published fits
constexpr double kBoltzmann = 1.3806488e-23;  // J/K
// Internal-energy factor of the predictive corresponding-states estimate.
constexpr double kPredictiveFInt = 1.32e-3;

// Chapman-Enskog dilute viscosity with Neufeld's Omega(2,2) [Pa s].
double kineticTheoryViscosity(const LennardJones& lj, double molarMass_kgmol, double T);

// Lennard-Jones estimates of Chung et al. from the reducing state.
LennardJones chungLennardJones(double reducingTemperature_K, double reducingDensity_molm3);

// Hard-coded literature correlations (coefficients from the cited papers).
double co2LaeseckeDilute(double T);
double co2LaeseckeResidual(double T, double rho_kgm3, double R, double M);
double ethaneFriendDilute(double T);
double ethaneFriendResidual(double T, double rho_molm3);
double methaneFriendDilute_uPas(double T);
double methaneFriendResidual_uPas(double T, double rho_molm3);
double hydrogenMuznyResidual(double T, double rho_kgm3);
double co2HuberDiluteConductivity(double tau);
double r123Critical(double tau, double delta);
double ammoniaTufeuCritical(double T, double rho_kgm3);
double heliumViscosity(double T, double rho_kgm3);
double r23Viscosity(double T, double rho_molm3);
double r23Conductivity(double T, double rho_molm3);

}  // namespace fluidcore::transport::detail
