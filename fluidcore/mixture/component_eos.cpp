/*
 * Evaluates reduced Helmholtz energies and their scaled derivatives for the mixture model. General
 * terms are summed directly in scaled form, while a component's own equation of state gives plain
 * derivatives that are multiplied by powers of tau and delta afterwards. Both paths therefore
 * return the same kind of record, which can be added with weights. A component is filled once from
 * its parsed description and shares that data when copied.
 */
#include "fluidcore/mixture/component_eos.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace fluidcore::mixture {

namespace {

// x^l for a small integer l without pow's cost.
inline double ipow(double x, int l) {
    // An exponent of 0 gives 1, and so would a negative one, so `lInt` may be set only for whole l
    // >= 0.
    double r = 1;
    for (int i = 0; i < l; ++i)
        r *= x;
    return r;
}

}  // namespace

HelmholtzDerivs GeneralTerms::evaluate(double tau, double delta) const {
    HelmholtzDerivs r;
    // A vanishing but positive delta gives the zero-density limit of terms
    // with d = 0 without a special branch.
    delta = std::max(delta, 1e-200);
    // Needs tau > 0; only delta is guarded.
    const double lnd = std::log(delta), lnt = std::log(tau);
    for (const GeneralTerm& k : terms) {
        double u = 0, du = 0, ddu = 0;  // exponent part in delta and its scaled derivatives
        if (k.c != 0) {
            // `dl` is c delta^l, and scaling by delta keeps the power: with c = 1, l = 2, delta =
            // 0.5 it is 0.25, so u = -0.25, du = -0.5 and ddu = -0.5.
            const double dl = k.c * (k.lInt ? ipow(delta, static_cast<int>(k.l)) : std::exp(k.l * lnd));
            u -= dl;
            du -= k.l * dl;
            ddu -= k.l * (k.l - 1) * dl;
        }
        if (k.eta != 0) {
            const double x = delta - k.eps;
            u -= k.eta * x * x;
            du -= 2 * k.eta * delta * x;
            ddu -= 2 * k.eta * delta * delta;
        }
        // Linear in delta, so it adds nothing to `ddu`.
        if (k.bd != 0) {
            u -= k.bd * (delta - k.gd);
            du -= k.bd * delta;
        }
        double v = 0, dv = 0, ddv = 0;
        if (k.beta != 0) {
            const double y = tau - k.gamma;
            v -= k.beta * y * y;
            dv -= 2 * k.beta * tau * y;
            ddv -= 2 * k.beta * tau * tau;
        }
        // Powers and exponential share one exp call. At delta = 1e-200 a term with d = 0 keeps its
        // limit, while one with d = 2 underflows to 0.
        const double e = k.n * std::exp(k.d * lnd + k.t * lnt + u + v);
        const double D1 = k.d + du, T1 = k.t + dv;
        r.a += e;
        r.d1 += e * D1;
        // Subtracting d turns the squared slope into the second derivative: a bare delta^3 gives 9
        // - 3 = 6 = 3 * 2.
        r.d2 += e * (D1 * D1 - k.d + ddu);
        r.t1 += e * T1;
        r.t2 += e * (T1 * T1 - k.t + ddv);
        // Each term is a delta factor times a tau factor, so the mixed derivative is the product
        // of the slopes.
        r.dt += e * D1 * T1;
    }
    return r;
}

HelmholtzDerivs ComponentEos::residual(double tau, double delta) const {
    const HelmholtzDerivatives d = data->residual.evaluate(tau, delta);
    HelmholtzDerivs r;
    r.a = d.a;
    r.d1 = delta * d.a_d;
    r.d2 = delta * delta * d.a_dd;
    r.t1 = tau * d.a_t;
    r.t2 = tau * tau * d.a_tt;
    r.dt = delta * tau * d.a_dt;
    return r;
}

void ComponentEos::ideal(double tau, double& a, double& t1, double& t2) const {
    const HelmholtzDerivatives d = data->ideal.evaluate(tau, 1.0);  // ln(1) = 0: no delta part
    a = d.a;
    t1 = tau * d.a_t;
    t2 = tau * tau * d.a_tt;
}

double ComponentEos::liquidDensityEstimate(double T) const {
    const Ancillary& a = data->rhoSatLiquid;
    if (a.n.empty())
        return 2.5 * rhored_mol_m3;
    // Stops at 97 % of the range: from 200 to 300 K, any T above 297 K gets the value at 297 K.
    return a.evaluate(std::clamp(T, a.Tmin, a.Tmin + 0.97 * (a.Tmax - a.Tmin)));
}

ComponentEos ComponentEos::fromFluidJson(const nlohmann::json& fluid) {
    ComponentEos c;
    auto d = std::make_shared<PureFluidData>(
        parsePureFluid(fluid, "blend component " + fluid.value("id", std::string("?"))));
    c.id = d->id;
    c.molarMass_kg_mol = d->molarMass_kg_mol;
    c.gasConstant = d->gasConstant;
    c.Tred_K = d->Tred;
    c.rhored_mol_m3 = d->rhoRed;
    c.Tcrit_K = d->Tcrit;
    c.pcrit_Pa = d->pcrit_Pa;
    c.rhocrit_mol_m3 = d->rhoCrit;
    c.Tmin_K = d->Tmin;
    c.Tmax_K = d->Tmax;
    c.pmax_Pa = d->pmax_Pa;
    c.acentric = d->acentricFactor;
    // Must follow the copies above, since the move leaves `d` empty.
    c.data = std::move(d);
    return c;
}

}  // namespace fluidcore::mixture
