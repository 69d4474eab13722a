#include "fluidcore/mixture/component_eos.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fluidcore::mixture {

namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& fluid, const std::string& what) {
    throw std::runtime_error("fluid " + fluid + ": " + what);
}

std::vector<double> numbers(const json& group, const char* key, const std::string& fluid) {
    auto it = group.find(key);
    if (it == group.end() || !it->is_array())
        fail(fluid, std::string("term group lacks the array '") + key + "'");
    std::vector<double> v;
    for (const auto& e : *it) {
        if (!e.is_number()) fail(fluid, std::string("non-numeric entry in '") + key + "'");
        v.push_back(e.get<double>());
    }
    return v;
}

double number(const json& obj, const char* key, const std::string& fluid) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number())
        fail(fluid, std::string("missing number '") + key + "'");
    return it->get<double>();
}

bool isSmallInt(double v) { return v == std::floor(v) && std::abs(v) <= 64; }

// delta^l for a small integer l without pow's cost.
inline double ipow(double x, int l) {
    double r = 1;
    for (int i = 0; i < l; ++i) r *= x;
    return r;
}

void addResidualGroup(ResidualHelmholtz& r, const json& g, const std::string& fluid) {
    const std::string type = g.value("type", "");
    if (type == "nonanalytic") {
        auto n = numbers(g, "n", fluid), a = numbers(g, "a", fluid), b = numbers(g, "b", fluid),
             be = numbers(g, "beta", fluid), A = numbers(g, "A", fluid), B = numbers(g, "B", fluid),
             C = numbers(g, "C", fluid), D = numbers(g, "D", fluid);
        for (size_t k = 0; k < n.size(); ++k)
            r.nonAnalytic.push_back({n[k], a.at(k), b.at(k), be.at(k), A.at(k), B.at(k), C.at(k), D.at(k)});
        return;
    }
    auto n = numbers(g, "n", fluid), t = numbers(g, "t", fluid), d = numbers(g, "d", fluid);
    if (t.size() != n.size() || d.size() != n.size()) fail(fluid, "term arrays of unequal length");
    std::vector<double> l, m, gg, eta, eps, beta, gamma;
    if (type == "power" || type == "exponential" || type == "lemmon2005") l = numbers(g, "l", fluid);
    if (type == "exponential") gg = numbers(g, "g", fluid);
    if (type == "lemmon2005") m = numbers(g, "m", fluid);
    if (type == "gaussian") {
        eta = numbers(g, "eta", fluid); eps = numbers(g, "epsilon", fluid);
        beta = numbers(g, "beta", fluid); gamma = numbers(g, "gamma", fluid);
    }
    if (type != "power" && type != "exponential" && type != "lemmon2005" && type != "gaussian")
        fail(fluid, "residual term type '" + type + "' is not supported for blend components");
    for (size_t k = 0; k < n.size(); ++k) {
        GeneralTerm term;
        term.n = n[k]; term.t = t[k]; term.d = d[k];
        if (!l.empty()) {
            term.l = l.at(k);
            term.lInt = isSmallInt(term.l);
            term.c = term.l > 0 ? (gg.empty() ? 1.0 : gg.at(k)) : 0.0;
        }
        if (!m.empty()) {
            term.m = m.at(k);
            term.mInt = isSmallInt(term.m);
            term.k = term.m > 0 ? 1.0 : 0.0;
        }
        if (!eta.empty()) {
            term.eta = eta.at(k); term.eps = eps.at(k); term.beta = beta.at(k); term.gamma = gamma.at(k);
        }
        r.terms.push_back(term);
    }
}

void addIdealGroup(IdealHelmholtz& id, const json& g, const std::string& fluid) {
    const std::string type = g.value("type", "");
    if (type == "lead" || type == "enthalpy_entropy_offset") {
        id.a1 += number(g, "a1", fluid);
        id.a2 += number(g, "a2", fluid);
    } else if (type == "log_tau") {
        id.aLog += number(g, "a", fluid);
    } else if (type == "power") {
        auto n = numbers(g, "n", fluid), t = numbers(g, "t", fluid);
        id.powN.insert(id.powN.end(), n.begin(), n.end());
        id.powT.insert(id.powT.end(), t.begin(), t.end());
    } else if (type == "planck_einstein") {
        auto n = numbers(g, "n", fluid), th = numbers(g, "theta", fluid);
        for (size_t k = 0; k < n.size(); ++k) {
            id.peN.push_back(n[k]); id.peTheta.push_back(-th.at(k));
            id.peC.push_back(1.0); id.peD.push_back(-1.0);
        }
    } else if (type == "planck_einstein_T") {
        auto n = numbers(g, "n", fluid), v = numbers(g, "v_K", fluid);
        double tc = number(g, "Tcrit_K", fluid);
        for (size_t k = 0; k < n.size(); ++k) {
            id.peN.push_back(n[k]); id.peTheta.push_back(-v.at(k) / tc);
            id.peC.push_back(1.0); id.peD.push_back(-1.0);
        }
    } else if (type == "planck_einstein_generalized") {
        auto n = numbers(g, "n", fluid), th = numbers(g, "theta", fluid),
             c = numbers(g, "c", fluid), d = numbers(g, "d", fluid);
        for (size_t k = 0; k < n.size(); ++k) {
            id.peN.push_back(n[k]); id.peTheta.push_back(th.at(k));
            id.peC.push_back(c.at(k)); id.peD.push_back(d.at(k));
        }
    } else if (type == "cp0_constant") {
        double c = number(g, "cp_over_R", fluid), tc = number(g, "Tc_K", fluid), t0 = number(g, "T0_K", fluid);
        id.cp0.push_back({c, 0.0, tc, t0});
    } else if (type == "cp0_poly_T") {
        auto c = numbers(g, "c", fluid), t = numbers(g, "t", fluid);
        double tc = number(g, "Tc_K", fluid), t0 = number(g, "T0_K", fluid);
        for (size_t k = 0; k < c.size(); ++k) id.cp0.push_back({c[k], t.at(k), tc, t0});
    } else {
        fail(fluid, "ideal-gas term type '" + type + "' is not supported for blend components");
    }
}

Ancillary readAncillary(const json& a, const std::string& fluid) {
    Ancillary r;
    if (a.is_null()) return r;
    const std::string form = a.value("form", "");
    if (form == "exp_sum") r.form = Ancillary::Form::ExpSum;
    else if (form == "one_plus_sum") r.form = Ancillary::Form::OnePlusSum;
    else fail(fluid, "unknown ancillary form '" + form + "'");
    r.reducingValue = number(a, "reducing_value", fluid);
    r.Tr = number(a, "T_r_K", fluid);
    r.Tmin = number(a, "Tmin_K", fluid);
    r.Tmax = number(a, "Tmax_K", fluid);
    r.usingTauR = a.value("using_tau_r", false);
    r.n = numbers(a, "n", fluid);
    r.t = numbers(a, "t", fluid);
    return r;
}

}  // namespace

HelmholtzDerivs ResidualHelmholtz::evaluate(double tau, double delta) const {
    HelmholtzDerivs r;
    // Some terms have d = 0 (R13); a vanishing but positive delta gives their
    // zero-density limit without a special branch.
    delta = std::max(delta, 1e-200);
    const double lnd = std::log(delta), lnt = std::log(tau);
    for (const GeneralTerm& k : terms) {
        double u = 0, du = 0, ddu = 0;   // exponent part in delta and its scaled derivatives
        if (k.c != 0) {
            const double dl = k.c * (k.lInt ? ipow(delta, static_cast<int>(k.l)) : std::exp(k.l * lnd));
            u -= dl; du -= k.l * dl; ddu -= k.l * (k.l - 1) * dl;
        }
        if (k.eta != 0) {
            const double x = delta - k.eps;
            u -= k.eta * x * x; du -= 2 * k.eta * delta * x; ddu -= 2 * k.eta * delta * delta;
        }
        if (k.bd != 0) {
            u -= k.bd * (delta - k.gd); du -= k.bd * delta;
        }
        double v = 0, dv = 0, ddv = 0;
        if (k.k != 0) {
            const double tm = k.k * (k.mInt ? ipow(tau, static_cast<int>(k.m)) : std::exp(k.m * lnt));
            v -= tm; dv -= k.m * tm; ddv -= k.m * (k.m - 1) * tm;
        }
        if (k.beta != 0) {
            const double y = tau - k.gamma;
            v -= k.beta * y * y; dv -= 2 * k.beta * tau * y; ddv -= 2 * k.beta * tau * tau;
        }
        const double e = k.n * std::exp(k.d * lnd + k.t * lnt + u + v);
        const double D1 = k.d + du, T1 = k.t + dv;
        r.a += e;
        r.d1 += e * D1;
        r.d2 += e * (D1 * D1 - k.d + ddu);
        r.t1 += e * T1;
        r.t2 += e * (T1 * T1 - k.t + ddv);
        r.dt += e * D1 * T1;
    }
    for (const NonAnalyticTerm& k : nonAnalytic) {
        // The term is singular in its derivatives at delta = 1 exactly; a
        // shift far below the solvers' tolerances keeps every value finite.
        double del = delta;
        if (std::abs(del - 1) < 1e-12) del = 1 + 1e-12;
        const double dm1 = del - 1, dm12 = dm1 * dm1;
        const double psi = std::exp(-k.C * dm12 - k.D * (tau - 1) * (tau - 1));
        const double psi_d = -2 * k.C * dm1 * psi;
        const double psi_dd = (2 * k.C * dm12 - 1) * 2 * k.C * psi;
        const double psi_t = -2 * k.D * (tau - 1) * psi;
        const double psi_tt = (2 * k.D * (tau - 1) * (tau - 1) - 1) * 2 * k.D * psi;
        const double psi_dt = 4 * k.C * k.D * dm1 * (tau - 1) * psi;
        const double theta = (1 - tau) + k.A * std::pow(dm12, 1 / (2 * k.beta));
        const double Delta = theta * theta + k.B * std::pow(dm12, k.a);
        const double pw1 = std::pow(dm12, 1 / (2 * k.beta) - 1);
        const double Delta_d = dm1 * (k.A * theta * 2 / k.beta * pw1 + 2 * k.B * k.a * std::pow(dm12, k.a - 1));
        const double Delta_dd = Delta_d / dm1 + dm12 * (4 * k.B * k.a * (k.a - 1) * std::pow(dm12, k.a - 2)
                                + 2 * k.A * k.A / (k.beta * k.beta) * pw1 * pw1
                                + k.A * theta * 4 / k.beta * (1 / (2 * k.beta) - 1) * std::pow(dm12, 1 / (2 * k.beta) - 2));
        const double Db = std::pow(Delta, k.b);
        const double Db1 = std::pow(Delta, k.b - 1), Db2 = std::pow(Delta, k.b - 2);
        const double Db_d = k.b * Db1 * Delta_d;
        const double Db_dd = k.b * (Db1 * Delta_dd + (k.b - 1) * Db2 * Delta_d * Delta_d);
        const double Db_t = -2 * theta * k.b * Db1;
        const double Db_tt = 2 * k.b * Db1 + 4 * theta * theta * k.b * (k.b - 1) * Db2;
        const double Db_dt = -k.A * k.b * 2 / k.beta * Db1 * dm1 * pw1 - 2 * theta * k.b * (k.b - 1) * Db2 * Delta_d;
        const double a = k.n * Db * del * psi;
        const double a_d = k.n * (Db * (psi + del * psi_d) + Db_d * del * psi);
        const double a_dd = k.n * (Db * (2 * psi_d + del * psi_dd) + 2 * Db_d * (psi + del * psi_d) + Db_dd * del * psi);
        const double a_t = k.n * del * (Db_t * psi + Db * psi_t);
        const double a_tt = k.n * del * (Db_tt * psi + 2 * Db_t * psi_t + Db * psi_tt);
        const double a_dt = k.n * (Db * (psi_t + del * psi_dt) + del * Db_d * psi_t + Db_t * (psi + del * psi_d)
                                   + Db_dt * del * psi);
        r.a += a;
        r.d1 += del * a_d;
        r.d2 += del * del * a_dd;
        r.t1 += tau * a_t;
        r.t2 += tau * tau * a_tt;
        r.dt += del * tau * a_dt;
    }
    return r;
}

void IdealHelmholtz::evaluate(double tau, double& a, double& t1, double& t2) const {
    const double lnt = std::log(tau);
    a = a1 + a2 * tau + aLog * lnt;
    t1 = a2 * tau + aLog;
    t2 = -aLog;
    for (size_t k = 0; k < powN.size(); ++k) {
        const double v = powN[k] * std::exp(powT[k] * lnt);
        a += v; t1 += powT[k] * v; t2 += powT[k] * (powT[k] - 1) * v;
    }
    for (size_t k = 0; k < peN.size(); ++k) {
        const double e = peD[k] * std::exp(peTheta[k] * tau);
        const double s = peC[k] + e;
        a += peN[k] * std::log(s);
        t1 += peN[k] * peTheta[k] * tau * e / s;
        t2 += peN[k] * peTheta[k] * peTheta[k] * tau * tau * e * peC[k] / (s * s);
    }
    for (const Cp0Poly& p : cp0) {
        const double tau0 = p.Tc / p.T0;
        if (p.t == 0) {
            a += p.c - p.c * tau / tau0 + p.c * std::log(tau / tau0);
            t1 += -p.c * tau / tau0 + p.c;
            t2 += -p.c;
        } else if (p.t == -1) {
            a += p.c * tau / p.Tc * std::log(tau0 / tau) + p.c / p.Tc * (tau - tau0);
            t1 += p.c * tau / p.Tc * std::log(tau0 / tau);
            t2 += -p.c * tau / p.Tc;
        } else {
            const double A = -p.c * std::pow(p.Tc, p.t) / (p.t * (p.t + 1));
            const double B = -p.c * std::pow(p.T0, p.t + 1) / (p.Tc * (p.t + 1));
            const double tmt = std::exp(-p.t * lnt);
            a += A * tmt + B * tau + p.c * std::pow(p.T0, p.t) / p.t;
            t1 += -p.t * A * tmt + B * tau;
            t2 += p.t * (p.t + 1) * A * tmt;
        }
    }
}

double Ancillary::operator()(double T) const {
    if (form == Form::None) return 0;
    const double theta = 1 - T / Tr;
    double s = 0;
    for (size_t k = 0; k < n.size(); ++k) s += n[k] * std::pow(std::abs(theta), t[k]) * (theta < 0 ? -1 : 1);
    if (form == Form::ExpSum) return reducingValue * std::exp((usingTauR ? Tr / T : 1.0) * s);
    return reducingValue * (1 + s);
}

ComponentEos ComponentEos::fromFluidJson(const nlohmann::json& fluid) {
    ComponentEos c;
    c.id = fluid.value("id", std::string("?"));
    auto eosList = fluid.find("equations_of_state");
    if (eosList == fluid.end() || !eosList->is_array() || eosList->empty()) fail(c.id, "no equation of state");
    const json& e = (*eosList)[0];
    c.molarMass_kg_mol = number(e, "molar_mass_kg_mol", c.id);
    c.gasConstant = number(e, "gas_constant_J_molK", c.id);
    const json& red = e.at("reducing_state");
    c.Tred_K = number(red, "T_K", c.id);
    c.rhored_mol_m3 = number(red, "rho_mol_m3", c.id);
    const json& val = e.at("validity");
    c.Tmin_K = number(val, "Tmin_K", c.id);
    c.Tmax_K = number(val, "Tmax_K", c.id);
    c.pmax_Pa = number(val, "pmax_Pa", c.id);
    c.Ttriple_K = e.value("Ttriple_K", c.Tmin_K);
    c.acentric = e.value("acentric_factor", fluid.value("acentric_factor", 0.0));
    const json& cp = fluid.at("critical_point");
    c.Tcrit_K = number(cp, "T_K", c.id);
    c.pcrit_Pa = number(cp, "p_Pa", c.id);
    c.rhocrit_mol_m3 = number(cp, "rho_mol_m3", c.id);
    for (const auto& g : e.at("residual")) addResidualGroup(c.residual, g, c.id);
    for (const auto& g : e.at("ideal_gas")) addIdealGroup(c.ideal, g, c.id);
    if (auto a = fluid.find("ancillaries"); a != fluid.end()) {
        if (a->contains("p_sat")) c.psat = readAncillary((*a)["p_sat"], c.id);
        if (a->contains("rho_sat_liquid")) c.rhoLiquid = readAncillary((*a)["rho_sat_liquid"], c.id);
        if (a->contains("rho_sat_vapor")) c.rhoVapour = readAncillary((*a)["rho_sat_vapor"], c.id);
    }
    return c;
}

}  // namespace fluidcore::mixture
