/*
 * Turns the JSON description of one fluid into a PureFluidData, and evaluates the saturation
 * equations it contains. The parser goes through the description in order: identity, constants and
 * limits, the residual and ideal-gas term lists, then the ancillaries. Each lookup goes through a
 * small accessor that knows the file's origin and is told the path of the object it reads, so an
 * error names both. Required fields throw when absent, while optional ones take a fallback without
 * a message. The term lists are collected in full before the Helmholtz objects are built from
 * them.
 */
#include "fluidcore/fluid_data.h"

#include <cmath>

namespace fluidcore {
namespace {

using nlohmann::json;

// Field access for one description. The `where` argument is the path of the object being read, and
// the methods append the key to it when the value itself is at fault.
class Reader {
public:
    explicit Reader(std::string origin) : m_origin(std::move(origin)) {}

    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw FluidDataError(m_origin + ": " + where + ": " + what);
    }

    // Returns a reference into `obj`, not a copy, so the document must outlive the result. The
    // object test comes first, so a list or null in place of an object is reported as such and not
    // as a missing field.
    const json& member(const json& obj, const char* key, const std::string& where) const {
        if (!obj.is_object())
            fail(where, "not an object");
        auto it = obj.find(key);
        if (it == obj.end())
            fail(where, std::string("missing field '") + key + "'");
        return *it;
    }

    double number(const json& obj, const char* key, const std::string& where) const {
        const json& v = member(obj, key, where);
        if (!v.is_number())
            fail(where + "." + key, "not a number");
        const double d = v.get<double>();
        // JSON text has no notation for NaN or infinity, but a json value built in memory can hold
        // them.
        if (!std::isfinite(d))
            fail(where + "." + key, "not finite");
        return d;
    }

    // Anything but a number counts as absent: with "T_K": null or "T_K": "200" the fallback is
    // returned. That is why no path is needed here.
    double numberOr(const json& obj, const char* key, double fallback) const {
        if (!obj.is_object())
            return fallback;
        auto it = obj.find(key);
        if (it == obj.end() || !it->is_number())
            return fallback;
        return it->get<double>();
    }

    // Integers are accepted and converted to double. An empty list is valid and gives an empty
    // vector; one element that is not a number rejects the whole field.
    std::vector<double> array(const json& obj, const char* key, const std::string& where) const {
        const json& v = member(obj, key, where);
        if (!v.is_array())
            fail(where + "." + key, "not an array");
        std::vector<double> out;
        out.reserve(v.size());
        for (const auto& e : v) {
            if (!e.is_number())
                fail(where + "." + key, "element not a number");
            out.push_back(e.get<double>());
        }
        return out;
    }

    // Only an absent key gives zeros. A key that is present but is not a list of numbers still
    // fails in array().
    std::vector<double> arrayOrZeros(const json& obj, const char* key, std::size_t size,
                                     const std::string& where) const {
        if (obj.find(key) == obj.end())
            return std::vector<double>(size, 0.0);
        return array(obj, key, where);
    }

private:
    std::string m_origin;
};

// Chooses the term family by "type". The braces fill the fields by position and nearly all of them
// are plain lists of doubles, so two swapped keys would compile and silently give a wrong
// equation.
ResidualFamily parseResidual(const Reader& r, const json& g, const std::string& where) {
    const std::string type = r.member(g, "type", where).get<std::string>();
    if (type == "power") {
        // `l` is filled in a second step because its default needs the length of `n`: three
        // coefficients and no "l" give {0, 0, 0}.
        PowerTerms f{r.array(g, "n", where), r.array(g, "t", where), r.array(g, "d", where), {}};
        f.l = r.arrayOrZeros(g, "l", f.n.size(), where);
        return f;
    }
    if (type == "exponential")
        return ExponentialTerms{r.array(g, "n", where), r.array(g, "t", where), r.array(g, "d", where),
                                r.array(g, "l", where), r.array(g, "g", where)};
    if (type == "gaussian")
        return GaussianTerms{r.array(g, "n", where),    r.array(g, "t", where),       r.array(g, "d", where),
                             r.array(g, "eta", where),  r.array(g, "epsilon", where), r.array(g, "beta", where),
                             r.array(g, "gamma", where)};
    if (type == "lemmon2005")
        return Lemmon2005Terms{r.array(g, "n", where), r.array(g, "t", where), r.array(g, "d", where),
                               r.array(g, "l", where), r.array(g, "m", where)};
    if (type == "gao_b")
        return GaoBTerms{r.array(g, "n", where),       r.array(g, "t", where),    r.array(g, "d", where),
                         r.array(g, "eta", where),     r.array(g, "beta", where), r.array(g, "gamma", where),
                         r.array(g, "epsilon", where), r.array(g, "b", where)};
    if (type == "nonanalytic")
        return NonAnalyticTerms{r.array(g, "n", where),    r.array(g, "a", where), r.array(g, "b", where),
                                r.array(g, "beta", where), r.array(g, "A", where), r.array(g, "B", where),
                                r.array(g, "C", where),    r.array(g, "D", where)};
    r.fail(where, "unknown residual term type '" + type + "'");
}

// Appends to `out` instead of returning a family, because one JSON entry can produce several:
// "cp0_aly_lee" adds three.
void parseIdeal(const Reader& r, const json& g, const std::string& where, std::vector<IdealFamily>& out) {
    const std::string type = r.member(g, "type", where).get<std::string>();
    if (type == "lead") {
        out.push_back(LeadTerm{r.number(g, "a1", where), r.number(g, "a2", where)});
    } else if (type == "enthalpy_entropy_offset") {
        out.push_back(OffsetTerm{r.number(g, "a1", where), r.number(g, "a2", where)});
    } else if (type == "log_tau") {
        out.push_back(LogTauTerm{r.number(g, "a", where)});
    } else if (type == "power") {
        out.push_back(IdealPowerTerms{r.array(g, "n", where), r.array(g, "t", where)});
    } else if (type == "planck_einstein") {
        out.push_back(PlanckEinsteinTerms{r.array(g, "n", where), r.array(g, "theta", where)});
    } else if (type == "planck_einstein_T") {
        // The file gives these temperatures in kelvin, while the term takes them divided by the
        // critical temperature: 1500 K with Tcrit_K = 300 becomes 5.
        PlanckEinsteinTerms f{r.array(g, "n", where), r.array(g, "v_K", where)};
        const double tc = r.number(g, "Tcrit_K", where);
        for (double& th : f.theta)
            th /= tc;
        out.push_back(std::move(f));
    } else if (type == "planck_einstein_generalized") {
        out.push_back(PlanckEinsteinGeneralizedTerms{r.array(g, "n", where), r.array(g, "theta", where),
                                                     r.array(g, "c", where), r.array(g, "d", where)});
    } else if (type == "cp0_constant") {
        // A constant heat capacity is the polynomial with a single coefficient and the exponent 0.
        out.push_back(Cp0PolyTerms{
            {r.number(g, "cp_over_R", where)}, {0.0}, r.number(g, "Tc_K", where), r.number(g, "T0_K", where)});
    } else if (type == "cp0_poly_T") {
        out.push_back(Cp0PolyTerms{r.array(g, "c", where), r.array(g, "t", where), r.number(g, "Tc_K", where),
                                   r.number(g, "T0_K", where)});
    } else if (type == "cp0_aly_lee") {
        // The five coefficients are a constant, then two pairs of amplitude and temperature, one
        // for the sinh part and one for the cosh part. The count is checked before the fixed
        // indices below are used.
        const auto c = r.array(g, "c", where);
        if (c.size() != 5)
            r.fail(where, "cp0_aly_lee needs five coefficients");
        const double tc = r.number(g, "Tc_K", where);
        out.push_back(Cp0PolyTerms{{c[0]}, {0.0}, tc, r.number(g, "T0_K", where)});
        // With x = C/T, (x / sinh x)^2 equals the Planck-Einstein heat capacity for a
        // characteristic temperature of 2C, hence the factor 2. For c[2] = 900 K and Tc = 300 K
        // the reduced value is 6.
        out.push_back(PlanckEinsteinTerms{{c[1]}, {2.0 * c[2] / tc}});
        out.push_back(CoshTerms{{c[3]}, {2.0 * c[4] / tc}});
    } else {
        r.fail(where, "unknown ideal-gas term type '" + type + "'");
    }
}

Ancillary parseAncillary(const Reader& r, const json& a, const std::string& where) {
    Ancillary out;
    const std::string form = r.member(a, "form", where).get<std::string>();
    if (form == "exp_sum")
        out.form = Ancillary::Form::ExpSum;
    else if (form == "one_plus_sum")
        out.form = Ancillary::Form::OnePlusSum;
    else
        r.fail(where, "unknown ancillary form '" + form + "'");
    out.Tr = r.number(a, "T_r_K", where);
    out.reducingValue = r.number(a, "reducing_value", where);
    out.usingTauR = a.value("using_tau_r", false);
    out.n = r.array(a, "n", where);
    out.t = r.array(a, "t", where);
    // evaluate() runs over `n` and indexes `t` with the same counter, so unequal lengths would
    // read past the end of `t`.
    if (out.n.size() != out.t.size())
        r.fail(where, "n and t differ in length");
    out.Tmin = r.numberOr(a, "Tmin_K", 0.0);
    // Without an upper limit of its own the equation is taken to hold up to its reducing
    // temperature, so Tr must be read before this line.
    out.Tmax = r.numberOr(a, "Tmax_K", out.Tr);
    return out;
}

}  // namespace

// Sums n * theta^t with theta = 1 - T/Tr, then applies the form. For Tr = 300 and T = 270, theta
// is 0.1.
double Ancillary::evaluate(double T) const {
    // Above Tr theta would be negative, and pow of a negative base with a fractional exponent is
    // NaN. Clamped to 0, positive exponents make the sum 0 and the result is reducingValue.
    const double theta = std::max(0.0, 1.0 - T / Tr);
    double sum = 0.0;
    for (std::size_t i = 0; i < n.size(); ++i)
        sum += n[i] * std::pow(theta, t[i]);
    if (form == Form::OnePlusSum)
        return reducingValue * (1.0 + sum);
    // The factor Tr/T belongs to the exponential form alone; at T = 270 and Tr = 300 it is 1.111.
    const double f = usingTauR ? Tr / T : 1.0;
    return reducingValue * std::exp(f * sum);
}

// Works on a copy and keeps entry 0, the same one parsePureFluid reads. A description whose list
// is missing, empty or not an array comes back unchanged, so that the parser can report it.
nlohmann::json withDefaultEosOnly(const nlohmann::json& fluid) {
    json out = fluid;
    if (out.contains("equations_of_state") && out["equations_of_state"].is_array() &&
        !out["equations_of_state"].empty()) {
        json first = out["equations_of_state"][0];
        out["equations_of_state"] = json::array({first});
    }
    return out;
}

PureFluidData parsePureFluid(const json& fluid, const std::string& origin) {
    const Reader r(origin);
    PureFluidData d;
    d.id = r.member(fluid, "id", "fluid").get<std::string>();
    // Aliases are optional: a value that is not a list is ignored, and entries that are not
    // strings are skipped.
    if (auto it = fluid.find("aliases"); it != fluid.end() && it->is_array())
        for (const auto& a : *it)
            if (a.is_string())
                d.aliases.push_back(a.get<std::string>());
    d.pseudoPure = fluid.value("pseudo_pure", false);

    const json& eosList = r.member(fluid, "equations_of_state", "fluid");
    if (!eosList.is_array() || eosList.empty())
        r.fail("equations_of_state", "no equation of state");
    const json& eos = eosList[0];
    const std::string w = "equations_of_state[0]";
    d.molarMass_kg_mol = r.number(eos, "molar_mass_kg_mol", w);
    d.gasConstant = r.number(eos, "gas_constant_J_molK", w);
    const json& red = r.member(eos, "reducing_state", w);
    d.Tred = r.number(red, "T_K", w + ".reducing_state");
    d.rhoRed = r.number(red, "rho_mol_m3", w + ".reducing_state");
    const json& val = r.member(eos, "validity", w);
    d.Tmin = r.number(val, "Tmin_K", w + ".validity");
    d.Tmax = r.number(val, "Tmax_K", w + ".validity");
    d.pmax_Pa = r.number(val, "pmax_Pa", w + ".validity");
    d.rhoMax = r.numberOr(val, "rhomax_mol_m3", 0.0);

    const json& crit = r.member(fluid, "critical_point", "fluid");
    d.Tcrit = r.number(crit, "T_K", "critical_point");
    d.pcrit_Pa = r.number(crit, "p_Pa", "critical_point");
    // Has to follow the reading of pcrit_Pa, which is the fallback.
    d.pRed_Pa = r.numberOr(red, "p_Pa", d.pcrit_Pa);
    d.rhoCrit = r.number(crit, "rho_mol_m3", "critical_point");
    // The triple_point object itself is required; only its temperature may be absent, and then the
    // lower limit of the equation stands in.
    d.Ttriple = r.numberOr(r.member(fluid, "triple_point", "fluid"), "T_K", d.Tmin);
    d.Tnbp = r.numberOr(fluid, "normal_boiling_point_K", 0.0);
    d.acentricFactor = r.numberOr(fluid, "acentric_factor", 0.0);
    d.dipoleMoment_D = r.numberOr(fluid, "dipole_moment_D", 0.0);
    // Covers the required numbers only. Optional ones such as rhoMax or Tnbp may stay 0, which
    // here means that the file gives no value.
    if (!(d.molarMass_kg_mol > 0 && d.gasConstant > 0 && d.Tred > 0 && d.rhoRed > 0 && d.Tcrit > 0 &&
          d.pcrit_Pa > 0 && d.rhoCrit > 0 && d.Tmin > 0 && d.Tmax > d.Tmin && d.pmax_Pa > 0))
        r.fail(w, "constants and limits must be positive, Tmax above Tmin");

    std::vector<ResidualFamily> residual;
    const json& res = r.member(eos, "residual", w);
    if (!res.is_array())
        r.fail(w + ".residual", "not a list");
    // The index becomes part of the path, so a bad third entry is reported under
    // equations_of_state[0].residual[2].
    for (std::size_t i = 0; i < res.size(); ++i)
        residual.push_back(parseResidual(r, res[i], w + ".residual[" + std::to_string(i) + "]"));
    std::vector<IdealFamily> ideal;
    const json& ig = r.member(eos, "ideal_gas", w);
    if (!ig.is_array())
        r.fail(w + ".ideal_gas", "not a list");
    for (std::size_t i = 0; i < ig.size(); ++i)
        parseIdeal(r, ig[i], w + ".ideal_gas[" + std::to_string(i) + "]", ideal);
    // Errors from the constructor do not know the file, so they are thrown again with origin and
    // path. The entries were parsed outside the try block, which keeps their messages from being
    // prefixed twice.
    try {
        d.residual = ResidualHelmholtz(std::move(residual));
    } catch (const FluidError& e) {
        r.fail(w + ".residual", e.what());
    }
    try {
        d.ideal = IdealHelmholtz(std::move(ideal));
    } catch (const FluidError& e) {
        r.fail(w + ".ideal_gas", e.what());
    }

    const json& anc = r.member(fluid, "ancillaries", "fluid");
    // A fluid with one saturation curve uses it for both bubble and dew pressure. Without "p_sat"
    // both separate curves are required. If `anc` is not an object, contains() is false and
    // member() reports it.
    if (anc.contains("p_sat")) {
        d.pSat = parseAncillary(r, anc["p_sat"], "ancillaries.p_sat");
        d.pDew = d.pSat;
    } else {
        d.pSat = parseAncillary(r, r.member(anc, "p_bubble", "ancillaries"), "ancillaries.p_bubble");
        d.pDew = parseAncillary(r, r.member(anc, "p_dew", "ancillaries"), "ancillaries.p_dew");
    }
    d.rhoSatLiquid =
        parseAncillary(r, r.member(anc, "rho_sat_liquid", "ancillaries"), "ancillaries.rho_sat_liquid");
    d.rhoSatVapor = parseAncillary(r, r.member(anc, "rho_sat_vapor", "ancillaries"), "ancillaries.rho_sat_vapor");
    // Kept as raw JSON without any check here; it stays null when the description has none.
    if (auto it = fluid.find("transport"); it != fluid.end())
        d.transport = *it;
    if (auto it = fluid.find("reference_state"); it != fluid.end() && it->is_object())
        d.recommendedReference = it->value("recommended", std::string());
    return d;
}

}  // namespace fluidcore
