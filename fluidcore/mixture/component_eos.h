// One component of a blend as the mixture model uses it: the pure fluid's
// equation of state (the engine's own evaluation of the published terms),
// evaluated in its residual part at the mixture's reduced variables and in
// its ideal-gas part at its own (T_c/T, rho/rho_c from its published critical
// point, see ideal()). Also the generalised term form of the
// binary departure functions.
#pragma once

#include "fluidcore/fluid_data.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace fluidcore::mixture {

// alpha and its scaled derivatives: d1 = delta*alpha_delta,
// d2 = delta^2*alpha_deltadelta, t1 = tau*alpha_tau, t2 = tau^2*alpha_tautau,
// dt = delta*tau*alpha_deltatau. Scaled forms stay finite at delta = 0.
struct HelmholtzDerivs {
    double a = 0, d1 = 0, d2 = 0, t1 = 0, t2 = 0, dt = 0;
    void add(const HelmholtzDerivs& o, double f) {
        a += f * o.a;
        d1 += f * o.d1;
        d2 += f * o.d2;
        t1 += f * o.t1;
        t2 += f * o.t2;
        dt += f * o.dt;
    }
};

// Generalised departure-function term n delta^d tau^t exp(-c delta^l
// - eta (delta-eps)^2 - beta (tau-gamma)^2 - bd (delta-gd)): the exponential,
// GERG-2008 and Gaussian-exponential forms are special cases, so one pass
// covers them all.
struct GeneralTerm {
    double n = 0, d = 0, t = 0;
    double c = 0, l = 0;         // -c delta^l, absent when c = 0
    bool lInt = true;            // integer l takes the multiplication path
    double eta = 0, eps = 0;     // -eta (delta - eps)^2
    double beta = 0, gamma = 0;  // -beta (tau - gamma)^2
    double bd = 0, gd = 0;       // -bd (delta - gd), the GERG-2008 form
};

struct GeneralTerms {
    std::vector<GeneralTerm> terms;
    HelmholtzDerivs evaluate(double tau, double delta) const;
};

struct ComponentEos {
    std::shared_ptr<const PureFluidData> data;  // the parsed fluid description
    std::string id;
    double molarMass_kg_mol = 0;
    double gasConstant = 0;                                // J/(mol K), the one the EOS was fitted with
    double Tred_K = 0, rhored_mol_m3 = 0;                  // the EOS's tau and delta
    double Tcrit_K = 0, pcrit_Pa = 0, rhocrit_mol_m3 = 0;  // published critical point
    double Tmin_K = 0, Tmax_K = 0, pmax_Pa = 0;
    double acentric = 0;

    HelmholtzDerivs residual(double tau, double delta) const;
    // Ideal-gas part without its ln(delta): value, tau*d/dtau, tau^2*d2/dtau2.
    // In a mixture tau = Tcrit_K/T and delta = rho/rhocrit_mol_m3: the
    // published critical point, not the reducing state, which differs from it
    // for some fluids (R134a: 374.21 K against 374.18 K). The pure fluid's
    // cp0(T) shifts with that choice; the binary parameters were fitted, and
    // the blend reference tables computed, with the critical point.
    void ideal(double tau, double& a, double& t1, double& t2) const;
    // Saturated-liquid density estimate (ancillary, clamped to its range).
    double liquidDensityEstimate(double T) const;

    // From a pure-fluid description (its default EOS). Throws FluidDataError.
    static ComponentEos fromFluidJson(const nlohmann::json& fluid);
};

}  // namespace fluidcore::mixture
