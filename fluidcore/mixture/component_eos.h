// Helmholtz-energy equation of state of one component of a blend, read from
// the fluid data format (one `equations_of_state` entry). The mixture model
// evaluates the residual part at the mixture's reduced temperature and
// density and the ideal-gas part at the component's own reduced variables.
#ifndef FLUIDCORE_MIXTURE_COMPONENT_EOS_H
#define FLUIDCORE_MIXTURE_COMPONENT_EOS_H

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace fluidcore::mixture {

// alpha and its scaled derivatives: d1 = delta*alpha_delta,
// d2 = delta^2*alpha_deltadelta, t1 = tau*alpha_tau, t2 = tau^2*alpha_tautau,
// dt = delta*tau*alpha_deltatau. Scaled forms stay finite at delta = 0.
struct HelmholtzDerivs {
    double a = 0, d1 = 0, d2 = 0, t1 = 0, t2 = 0, dt = 0;
    void add(const HelmholtzDerivs& o, double f) {
        a += f * o.a; d1 += f * o.d1; d2 += f * o.d2;
        t1 += f * o.t1; t2 += f * o.t2; dt += f * o.dt;
    }
};

// Generalised residual term n delta^d tau^t exp(-c delta^l - eta (delta-eps)^2
// - k tau^m - beta (tau-gamma)^2 - bd (delta-gd)): power, exponential, Lemmon-Jacobsen 2005
// and Gaussian terms are special cases, so one pass covers them all.
struct GeneralTerm {
    double n = 0, d = 0, t = 0;
    double c = 0, l = 0;              // -c delta^l, absent when c = 0
    double k = 0, m = 0;              // -k tau^m, absent when k = 0
    bool lInt = true, mInt = true;    // integer exponents take the multiplication path
    double eta = 0, eps = 0;          // -eta (delta - eps)^2
    double beta = 0, gamma = 0;       // -beta (tau - gamma)^2
    double bd = 0, gd = 0;            // -bd (delta - gd), the departure-function form
};

// Non-analytic critical-region term n Delta^b delta psi (CO2 form).
struct NonAnalyticTerm {
    double n = 0, a = 0, b = 0, beta = 0, A = 0, B = 0, C = 0, D = 0;
};

struct ResidualHelmholtz {
    std::vector<GeneralTerm> terms;
    std::vector<NonAnalyticTerm> nonAnalytic;
    HelmholtzDerivs evaluate(double tau, double delta) const;
};

// Ideal-gas part in tau only (the ln delta of the lead term is handled by the
// caller): a1 + a2 tau + a_log ln tau + sum n tau^t + sum n ln(c + d exp(theta tau))
// + the integrated cp0 polynomial terms.
struct IdealHelmholtz {
    double a1 = 0, a2 = 0, aLog = 0;
    std::vector<double> powN, powT;
    std::vector<double> peN, peTheta, peC, peD;   // n ln(c + d exp(theta tau))
    struct Cp0Poly { double c, t, Tc, T0; };
    std::vector<Cp0Poly> cp0;
    // value, tau*d/dtau, tau^2*d2/dtau2 (no delta part)
    void evaluate(double tau, double& a, double& t1, double& t2) const;
};

struct Ancillary {
    enum class Form { None, ExpSum, OnePlusSum } form = Form::None;
    double reducingValue = 0, Tr = 0, Tmin = 0, Tmax = 0;
    bool usingTauR = false;
    std::vector<double> n, t;
    double operator()(double T) const;
};

struct ComponentEos {
    std::string id;
    double molarMass_kg_mol = 0;
    double gasConstant = 0;           // J/(mol K), the one the EOS was fitted with
    double Tred_K = 0, rhored_mol_m3 = 0;
    double Tcrit_K = 0, pcrit_Pa = 0, rhocrit_mol_m3 = 0;
    double Tmin_K = 0, Tmax_K = 0, pmax_Pa = 0, Ttriple_K = 0;
    double acentric = 0;
    ResidualHelmholtz residual;
    IdealHelmholtz ideal;
    Ancillary psat, rhoLiquid, rhoVapour;

    // Builds from a pure-fluid file object (its default EOS). Throws
    // std::runtime_error naming the fluid and the field when data are missing.
    static ComponentEos fromFluidJson(const nlohmann::json& fluid);
};

}  // namespace fluidcore::mixture

#endif
