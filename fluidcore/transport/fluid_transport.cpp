/*
 * Computes viscosity and thermal conductivity of pure fluids and mixtures from temperature, molar
 * density and a Helmholtz equation of state. Construction checks the model data and fills a
 * Models; the const entry points then dispatch on its two variants. Each evaluation wraps the
 * state in a Point, which evaluates the equation of state on first need, and takes viscosity
 * before conductivity because critical enhancements divide by it. Corresponding-states models map
 * the state onto a reference FluidTransport and scale its background. The search for that mapping
 * keeps per-thread memories keyed by the serial of the Models.
 */
#include "fluidcore/transport/fluid_transport.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <numbers>
#include <optional>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "fluidcore/transport/transport_forms.h"

namespace fluidcore::transport {

using nlohmann::json;
using namespace detail;

// ---------------------------------------------------------------------------
// Thermodynamic state from the Helmholtz energy
// ---------------------------------------------------------------------------

EosState evaluateState(const HelmholtzEos& eos, double T, double rho) {
    // The residual part supplies plain partial derivatives with respect to tau and delta, so the
    // powers of t and d are multiplied in here. The density may be zero: the residual terms with a
    // factor d then vanish and the ideal-gas relations remain.
    EosState s;
    s.temperature_K = T;
    s.density_molm3 = rho;
    s.tau = eos.reducingTemperature_K() / T;
    s.delta = rho / eos.reducingDensity_molm3();
    s.r = eos.residual(s.tau, s.delta);
    const double R = eos.gasConstant_JmolK();
    const double d = s.delta, t = s.tau;
    // Second tau derivative of the ideal part. It is the sole ideal-gas quantity needed, because
    // pressure depends on the residual part alone.
    const double i_tt = eos.idealTauTau(t);
    s.compressibility = 1.0 + d * s.r.a_d;
    s.pressure_Pa = rho * R * T * s.compressibility;
    // The pressure derivative with density divided by R T. It is 1 for the ideal gas, falls to 0
    // on the spinodal and is negative between the spinodals, where a homogeneous state is
    // unstable.
    const double dpdrhoReduced = 1.0 + 2.0 * d * s.r.a_d + d * d * s.r.a_dd;
    const double dpdTReduced = 1.0 + d * s.r.a_d - d * t * s.r.a_dt;
    s.dpdrho_T = R * T * dpdrhoReduced;
    s.dpdT_rho = rho * R * dpdTReduced;
    s.cv_JmolK = -R * t * t * (i_tt + s.r.a_tt);
    // The division makes cp grow without bound towards the spinodal and the critical point, which
    // the critical enhancements of the conductivity build on. At zero density both reduced
    // derivatives are 1 and the line reduces to cp = cv + R.
    s.cp_JmolK = s.cv_JmolK + R * dpdTReduced * dpdTReduced / dpdrhoReduced;
    // Ideal-gas cp at this temperature: cv0 is -R t^2 i_tt, and cp0 adds R. Callers that need cv0
    // subtract R again.
    s.cp0_JmolK = R * (1.0 - t * t * i_tt);
    // Taken relative to the ideal gas at the same temperature and density, not the same pressure;
    // entropy scaling relies on that definition.
    s.residualEntropy_JmolK = R * (t * s.r.a_t - s.r.a);
    return s;
}

// The same derivative as dpdrho_T of evaluateState, without the ideal part. It serves states other
// than the Point's own: reference temperatures of the critical terms and candidate states of a
// reference fluid. The two expressions must stay in step, since the critical terms subtract one
// from the other.
double dpdrhoAt(const HelmholtzEos& eos, double T, double rho) {
    const double tau = eos.reducingTemperature_K() / T;
    const double delta = rho / eos.reducingDensity_molm3();
    const ResidualHelmholtz r = eos.residual(tau, delta);
    return eos.gasConstant_JmolK() * T * (1.0 + 2.0 * delta * r.a_d + delta * delta * r.a_dd);
}

namespace detail {

// Counts from 1 because the per-thread memories use 0 for an empty entry. Relaxed order is enough:
// the number must be unique, but no other data is handed over through it.
std::uint64_t nextModelsSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Pairs a[i] with t[i], so t needs at least as many entries as a; the readers check this. An empty
// sum gives 0.
double PowerSum::eval(double x) const {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += a[i] * powReal(x, t[i]);
    return sum;
}

// Zero-density viscosity in Pa s, from the molar mass M in kg/mol and T in K.
double kineticTheoryViscosity(const LennardJones& lj, double M, double T) {
    // Chapman-Enskog with Neufeld, Janzen & Aziz (1972) Omega(2,2).
    const double tstar = T / lj.epsilonOverK_K;
    // The collision integral falls as the reduced temperature rises; at T* = 3 the three terms
    // give 0.986 + 0.052 + 0.001 = 1.039.
    const double omega = 1.16145 * std::pow(tstar, -0.14874) + 0.52487 * std::exp(-0.77320 * tstar) +
                         2.16178 * std::exp(-2.43787 * tstar);
    const double sigma_nm = lj.sigma_m * 1e9;
    // The constant expects g/mol and nm, hence the factors 1000 and 1e9. With sigma = 0.37 nm,
    // epsilon/k = 100 K, M = 0.028 kg/mol and T = 300 K this is 26.692e-9 * 91.65 / (0.1369 *
    // 1.039), about 1.72e-5 Pa s.
    return 26.692e-9 * std::sqrt(M * 1000.0 * T) / (sigma_nm * sigma_nm * omega);
}

// Takes mol/m3 and returns metres, so the published factor is rescaled: Vc^(1/3) in cm equals 10 /
// cbrt(rhored / 1000), and Angstrom to metre does the rest. For rhored = 8000 mol/m3 the cube root
// is 2 and sigma is 0.4045 nm; for Tred = 377.79 K epsilon/k is 300 K.
LennardJones chungLennardJones(double Tred, double rhored) {
    // Chung et al. (1988): sigma = 0.809 Vc^(1/3) [Angstrom, Vc in cm3/mol],
    // epsilon/k = Tc / 1.2593.
    return {0.809e-9 / std::cbrt(rhored / 1000.0), Tred / 1.2593};
}

// What a fluid's transport is made of, complete at construction.
struct Models {
    // Tells these models apart from every other set of the process, also
    // from one built later at the same address.
    std::uint64_t serial = nextModelsSerial();
    std::string id;
    std::shared_ptr<const HelmholtzEos> eos;
    double criticalTemperature_K = 0.0;  // published critical point: starting
    double criticalDensity_molm3 = 0.0;  // values of corresponding states
    // The alternative held here decides the branch taken in viscosityOf and diluteViscosityOf.
    ViscosityModel viscosity;
    ConductivityModel conductivity;
    // Set for corresponding-states models alone and null otherwise. Shared ownership keeps the
    // reference alive as long as these models, which also lets the memories compare it by pointer
    // once the serial agrees.
    std::shared_ptr<const FluidTransport> viscosityReference;
    std::shared_ptr<const FluidTransport> conductivityReference;
    std::string viscosityName;
    std::string conductivityName;
    // True when the fluid's data had no entry for the property and the estimate of create was put
    // in its place.
    bool viscosityPredictive = false;
    bool conductivityPredictive = false;
    // The Lennard-Jones parameters this fluid brings into corresponding states
    // (its own conductivity model's, or those a mixture uses for it).
    LennardJones mixingLj;
    // Mixtures: each component's own viscosity against its corresponding-states
    // estimate, at the state corresponding to the mixture's.
    struct ViscosityCalibration {
        // Mole fraction after normalisation, used as exponent in the geometric mean.
        double weight = 0.0;
        std::shared_ptr<const FluidTransport> own;
        std::shared_ptr<const FluidTransport> estimate;
        double temperatureRatio = 1.0;  // Tc_i / Tc_mixture
        double densityRatio = 1.0;      // rhoc_i / rhoc_mixture
    };
    // Empty for pure fluids and for the one-component estimates that a mixture builds of its
    // components; the calibration factor is then 1.
    std::vector<ViscosityCalibration> viscosityCalibration;
};

}  // namespace detail

namespace {

// ---------------------------------------------------------------------------
// Reading the model data
// ---------------------------------------------------------------------------

[[noreturn]] void badData(const std::string& fluid, const std::string& what) {
    // Being noreturn lets the readers end on this call without a return value. The badData kind
    // matters to evaluateEach, which turns outOfRange into a refused value but lets other kinds
    // through.
    throw TransportError(TransportError::Kind::badData, "fluid " + fluid + ": transport data: " + what);
}

// Typed access to the model data: a missing key or a wrong type ends in badData naming the fluid
// and the key, instead of an exception of the JSON library that names neither.
struct Reader {
    // A reference, so the string must outlive the Reader; create binds it to the id in Models
    // after setting that id.
    const std::string& fluid;

    // Returns a reference into the document, valid as long as the document is.
    const json& obj(const json& j, const char* key) const {
        if (!j.is_object() || !j.contains(key) || !j.at(key).is_object())
            badData(fluid, std::string("missing object '") + key + "'");
        return j.at(key);
    }
    double num(const json& j, const char* key) const {
        if (!j.is_object() || !j.contains(key) || !j.at(key).is_number())
            badData(fluid, std::string("missing number '") + key + "'");
        return j.at(key).get<double>();
    }
    // The fallback covers a key that is absent or null. A value that is present with a wrong type
    // is still an error, through the strict overload.
    double num(const json& j, const char* key, double fallback) const {
        if (!j.is_object() || !j.contains(key) || j.at(key).is_null())
            return fallback;
        return num(j, key);
    }
    std::string str(const json& j, const char* key) const {
        if (!j.is_object() || !j.contains(key) || !j.at(key).is_string())
            badData(fluid, std::string("missing text '") + key + "'");
        return j.at(key).get<std::string>();
    }
    // An empty array is accepted here; forms that cannot work with one check for it themselves.
    std::vector<double> vec(const json& j, const char* key) const {
        if (!j.is_object() || !j.contains(key) || !j.at(key).is_array())
            badData(fluid, std::string("missing array '") + key + "'");
        std::vector<double> v;
        for (const json& x : j.at(key)) {
            if (!x.is_number())
                badData(fluid, std::string("non-number in '") + key + "'");
            v.push_back(x.get<double>());
        }
        return v;
    }
    // Optional array: absent and null both read as empty, which the evaluation treats as a term
    // that contributes nothing.
    std::vector<double> vecOr(const json& j, const char* key) const {
        if (!j.is_object() || !j.contains(key) || j.at(key).is_null())
            return {};
        return vec(j, key);
    }
    // Arrays that must have the same length as `n`.
    void sameLength(const std::vector<double>& n, std::initializer_list<const std::vector<double>*> others,
                    const char* what) const {
        for (const auto* o : others)
            if (o->size() != n.size())
                badData(fluid, std::string("arrays of different length in ") + what);
    }
    // Empty passes, because several of these arrays are optional; the caller checks that the
    // required ones are there.
    void triple(const std::vector<double>& v, const char* what) const {
        if (!v.empty() && v.size() != 3)
            badData(fluid, std::string("'") + what + "' is not a triple");
    }
    // The key names are parameters because the forms name their coefficients differently, such as
    // a, b or n. The length check here is what lets PowerSum::eval index both arrays by one
    // counter.
    PowerSum sum(const json& j, const char* aKey, const char* tKey, const char* what) const {
        PowerSum s{vec(j, aKey), vec(j, tKey)};
        sameLength(s.a, {&s.t}, what);
        return s;
    }
};

// Correlations whose coefficients are compiled in are named by this key; the data holds no numbers
// for them.
std::string hardcodedId(const Reader& rd, const json& j) { return rd.str(j, "coolprop_hardcoded_id"); }

LennardJones readLennardJones(const Reader& rd, const json& m) {
    LennardJones lj{rd.num(m, "sigma_LJ_m"), rd.num(m, "epsilon_over_k_K")};
    // Written as negated comparisons so that NaN fails too. An implausibly large sigma passes:
    // create takes a value above 1 m as the sign that the fluid has no Lennard-Jones parameters.
    if (!(lj.sigma_m > 0.0) || !(lj.epsilonOverK_K > 0.0))
        badData(rd.fluid, "Lennard-Jones parameters not positive");
    return lj;
}

// Turns the text of form into an alternative of the variant. The text is compared once, at
// construction; evaluation then selects by type. A new form needs a branch here and one in
// diluteViscosityOf, whose last else takes whatever alternative remains.
ViscosityDilute readViscosityDilute(const Reader& rd, const json& j) {
    const std::string form = rd.str(j, "form");
    if (form == "collision_integral")
        return CollisionIntegralDilute{rd.num(j, "C"), rd.num(j, "molar_mass_kg_mol"),
                                       rd.sum(j, "a", "t", form.c_str())};
    if (form == "kinetic_theory_neufeld")
        return KineticTheoryDilute{};
    if (form == "powers_of_T")
        return PowersOfTDilute{rd.sum(j, "a", "t", form.c_str())};
    if (form == "powers_of_Tr")
        return PowersOfTrDilute{rd.sum(j, "a", "t", form.c_str()), rd.num(j, "T_reducing_K")};
    if (form == "collision_integral_powers_of_Tstar")
        return CollisionPowersOfTstarDilute{rd.num(j, "C"), rd.sum(j, "a", "t", form.c_str()),
                                            rd.num(j, "T_reducing_K")};
    if (form == "coefficients_not_in_data_files") {
        const std::string id = hardcodedId(rd, j);
        if (id == "CarbonDioxideLaeseckeJPCRD2017")
            return Co2LaeseckeDilute{};
        if (id == "Ethane")
            return EthaneFriendDilute{};
        badData(rd.fluid, "unknown dilute viscosity correlation '" + id + "'");
    }
    badData(rd.fluid, "unknown dilute viscosity form '" + form + "'");
}

// Absent or null means the correlation has no such term, and the evaluation adds 0. Anything else
// that is not an object is rejected by obj.
ViscosityInitial readViscosityInitial(const Reader& rd, const json& m) {
    if (!m.contains("initial_density") || m.at("initial_density").is_null())
        return std::monostate{};
    const json& j = rd.obj(m, "initial_density");
    const std::string form = rd.str(j, "form");
    if (form == "rainwater_friend")
        return RainwaterFriendInitial{rd.sum(j, "b", "t", form.c_str())};
    if (form == "empirical") {
        // Sum of n delta^d tau^t, added as a viscosity in its own right, while the other form is a
        // factor on the dilute-gas value.
        EmpiricalInitial e{rd.vec(j, "n"), rd.vec(j, "d"), rd.vec(j, "t"), rd.num(j, "T_reducing_K"),
                           rd.num(j, "rho_reducing_mol_m3")};
        rd.sameLength(e.n, {&e.d, &e.t}, "empirical initial density");
        return e;
    }
    badData(rd.fluid, "unknown initial-density form '" + form + "'");
}

// As with the initial density, absent or null selects monostate and contributes 0.
ViscosityResidual readViscosityResidual(const Reader& rd, const json& m) {
    if (!m.contains("residual") || m.at("residual").is_null())
        return std::monostate{};
    const json& j = rd.obj(m, "residual");
    const std::string form = rd.str(j, "form");
    if (form == "modified_batschinski_hildebrand") {
        BatschinskiHildebrandResidual r;
        r.reducingTemperature_K = rd.num(j, "T_reducing_K");
        r.reducingDensity_molm3 = rd.num(j, "rho_reducing_mol_m3");
        r.a = rd.vec(j, "a");
        r.t1 = rd.vec(j, "t1");
        r.d1 = rd.vec(j, "d1");
        r.gamma = rd.vec(j, "gamma");
        r.l = rd.vec(j, "l");
        r.f = rd.vec(j, "f");
        r.t2 = rd.vec(j, "t2");
        r.d2 = rd.vec(j, "d2");
        r.g = rd.vec(j, "g");
        r.h = rd.vec(j, "h");
        r.p = rd.vec(j, "p");
        r.q = rd.vec(j, "q");
        // The arrays fall into four groups that feed four sums of structuredBackground: S, F, and
        // the numerator and denominator of the close-packed density. Lengths must agree within a
        // group; different groups may differ.
        rd.sameLength(r.a, {&r.t1, &r.d1, &r.gamma, &r.l}, form.c_str());
        rd.sameLength(r.f, {&r.t2, &r.d2}, form.c_str());
        rd.sameLength(r.g, {&r.h}, form.c_str());
        rd.sameLength(r.p, {&r.q}, form.c_str());
        return r;
    }
    if (form == "friction_theory") {
        FrictionTheoryResidual r;
        r.reducingTemperature_K = rd.num(j, "T_reducing_K");
        r.c1 = rd.num(j, "c1");
        r.c2 = rd.num(j, "c2");
        r.Ai = rd.vec(j, "Ai");
        r.Aa = rd.vec(j, "Aa");
        r.Ar = rd.vec(j, "Ar");
        r.Aaa = rd.vec(j, "Aaa");
        // The second- and third-order terms below are optional; an empty array switches its term
        // off.
        r.Arr = rd.vecOr(j, "Arr");
        r.Adrdr = rd.vecOr(j, "Adrdr");
        r.Aii = rd.vecOr(j, "Aii");
        r.Arrr = rd.vecOr(j, "Arrr");
        r.Aaaa = rd.vecOr(j, "Aaaa");
        // An array holds the constant, the psi1 factor and the psi2 factor, which the evaluation
        // reads by index without a further check; hence three entries or none.
        for (auto [v, name] : {std::pair{&r.Ai, "Ai"},
                               {&r.Aa, "Aa"},
                               {&r.Ar, "Ar"},
                               {&r.Aaa, "Aaa"},
                               {&r.Arr, "Arr"},
                               {&r.Adrdr, "Adrdr"},
                               {&r.Aii, "Aii"},
                               {&r.Arrr, "Arrr"},
                               {&r.Aaaa, "Aaaa"}})
            rd.triple(*v, name);
        // Comparing the two empty() results demands exactly one of Arr and Adrdr: both or neither
        // makes them equal and fails. They are two ways of writing the quadratic repulsive term,
        // in the full repulsive pressure or in its part above the ideal gas, and share the
        // exponent Nrr.
        if (r.Ai.empty() || r.Aa.empty() || r.Ar.empty() || r.Aaa.empty() || (r.Arr.empty() == r.Adrdr.empty()))
            badData(rd.fluid, "incomplete friction-theory coefficients");
        r.Na = rd.num(j, "Na");
        r.Nr = rd.num(j, "Nr");
        r.Naa = rd.num(j, "Naa");
        r.Nrr = rd.num(j, "Nrr");
        // Exponents of optional terms. The default 0 has no effect when the matching array is
        // empty, since the term is then 0 whatever the exponent.
        r.Nii = rd.num(j, "Nii", 0.0);
        r.Nrrr = rd.num(j, "Nrrr", 0.0);
        r.Naaa = rd.num(j, "Naaa", 0.0);
        return r;
    }
    if (form == "coefficients_not_in_data_files") {
        const std::string id = hardcodedId(rd, j);
        if (id == "CarbonDioxideLaeseckeJPCRD2017")
            return Co2LaeseckeResidual{};
        if (id == "Ethane")
            return EthaneFriendResidual{};
        if (id == "Hydrogen")
            return HydrogenMuznyResidual{};
        badData(rd.fluid, "unknown residual viscosity correlation '" + id + "'");
    }
    badData(rd.fluid, "unknown residual viscosity form '" + form + "'");
}

// A fitted factor on the reference fluid's density, as a power sum in this fluid's reduced
// density. A pure fluid has one term of weight 1; a mixture joins its components' terms with
// weights scaled by mole fraction.
ShapeCorrection readShapeCorrection(const Reader& rd, const json& m) {
    const json& psi = rd.obj(m, "psi");
    return ShapeCorrection{{{1.0, rd.sum(psi, "a", "t", "psi"), rd.num(psi, "rho_reducing_mol_m3")}}};
}

// Coefficient 1 with exponent 0, a constant factor of 1; the reducing density of 1 then has no
// influence.
ShapeCorrection noShapeCorrection() { return ShapeCorrection{{{1.0, PowerSum{{1.0}, {0.0}}, 1.0}}}; }

// M is the mass used in the dilute-gas part and in the scaling of the background; for a pure fluid
// it is that of the equation of state.
EcsViscosity readEcsViscosity(const Reader& rd, const json& m, double M) {
    return EcsViscosity{rd.str(m, "reference_fluid"), readLennardJones(rd, m), readShapeCorrection(rd, m), M};
}

// Each parameter missing from the data keeps the default the struct starts with, so a file may
// override just one, commonly the cutoff qD.
OlchowySengers readOlchowySengers(const Reader& rd, const json& j, double Tred) {
    OlchowySengers c;
    c.qD_per_m = rd.num(j, "qD_1_per_m", c.qD_per_m);
    c.xi0_m = rd.num(j, "xi0_m", c.xi0_m);
    c.Gamma = rd.num(j, "Gamma", c.Gamma);
    c.gamma = rd.num(j, "gamma", c.gamma);
    c.R_D = rd.num(j, "R_D", c.R_D);
    c.nu = rd.num(j, "nu", c.nu);
    // The temperature at which the critical fluctuations are taken to have died out. Without a
    // value in the data it is 1.5 times the reducing temperature, for example 600 K for Tred = 400
    // K.
    c.referenceTemperature_K = rd.num(j, "T_ref_K", 1.5 * Tred);
    return c;
}

// For corresponding-states conductivities, where the data gives no critical parameters.
OlchowySengers defaultOlchowySengers(double Tred) {
    OlchowySengers c;
    c.referenceTemperature_K = 1.5 * Tred;
    return c;
}

// Reference fluid of the predictive corresponding-states estimate: nitrogen
// for cryogens, propane for hydrocarbons, R134a otherwise.
std::string predictiveReference(const json& fluid, double Tc) {
    // Tested before the category, so a hydrocarbon with a critical temperature of 190 K gets
    // nitrogen and not propane.
    if (Tc < 200.0)
        return "R728";
    if (fluid.value("category", std::string()) == "hydrocarbon")
        return "R290";
    return "R134a";
}

// An entry without a reference object or key gives an empty text and no error, as the result goes
// into the model's name and not into a calculation.
std::string citation(const json& m) {
    if (!m.contains("reference") || !m.at("reference").is_object())
        return {};
    const json& r = m.at("reference");
    std::string s = r.value("bibtex_key", std::string());
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------
// Evaluation
// ---------------------------------------------------------------------------

namespace {

// One state: the EOS is evaluated only when a term needs it, once.
struct Point {
    // Held by reference: a Point lives for one evaluation and must not outlast the models that own
    // the equation.
    const HelmholtzEos& eos;
    double T;
    double rho;  // mol/m3
    // Filled through a const Point, without a lock. A Point therefore belongs to one thread; the
    // entry points each build their own on the stack.
    mutable std::optional<EosState> cached;
    const EosState& state() const {
        // Correlations in temperature and density alone do not reach this, and so cost no
        // evaluation of the equation of state. Viscosity and conductivity of one evaluate call
        // share the result.
        if (!cached)
            cached = evaluateState(eos, T, rho);
        return *cached;
    }
    // In kg/m3. Some correlations are fitted in mass density and others in molar density, so the
    // choice between rhoMass and rho at a call matters.
    double rhoMass() const { return rho * eos.molarMass_kgmol(); }
};

// Six significant digits for messages: 12345.678 reads 12345.7. The classic locale keeps digit
// grouping and decimal commas out.
std::string densityText(double rho) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os.precision(6);
    os << rho;
    return os.str();
}

std::string describeState(const Models& m, double T, double rho) {
    std::ostringstream os;
    os.imbue(std::locale::classic());  // messages read the same in every locale
    // Ten digits, so that a state copied from a message leads back to nearly the same point.
    os.precision(10);
    os << "fluid " << m.id << " at T = " << T << " K, rho = " << rho << " mol/m3";
    return os.str();
}

// The zero-density limit, in Pa s. It works from temperature alone and needs no Point. Besides
// being the first part of viscosityOf, it feeds the Rainwater-Friend term and the eta0_and_poly
// conductivity.
double diluteViscosityOf(const Models& m, double T) {
    const double M = m.eos->molarMass_kgmol();
    return std::visit(
        [&](const auto& model) -> double {
            using V = std::decay_t<decltype(model)>;
            if constexpr (std::is_same_v<V, StructuredViscosity>) {
                return std::visit(
                    [&](const auto& d) -> double {
                        using D = std::decay_t<decltype(d)>;
                        if constexpr (std::is_same_v<D, CollisionIntegralDilute>) {
                            // The sum is a polynomial in ln T* for the logarithm of the collision
                            // integral, hence the exponential. Below T = epsilon/k the argument ln
                            // T* is negative.
                            const double S = std::exp(d.lnSum.eval(std::log(T / model.lj.epsilonOverK_K)));
                            const double sigma_nm = model.lj.sigma_m * 1e9;
                            // Molar mass in g/mol and sigma in nm, the units C is given for.
                            return d.C * std::sqrt(d.molarMass_kgmol * 1000.0 * T) / (sigma_nm * sigma_nm * S);
                        } else if constexpr (std::is_same_v<D, KineticTheoryDilute>) {
                            return kineticTheoryViscosity(model.lj, M, T);
                        } else if constexpr (std::is_same_v<D, PowersOfTDilute>) {
                            return d.sum.eval(T);
                        } else if constexpr (std::is_same_v<D, PowersOfTrDilute>) {
                            return d.sum.eval(T / d.reducingTemperature_K);
                        } else if constexpr (std::is_same_v<D, CollisionPowersOfTstarDilute>) {
                            // The power sum stands in the place of the collision integral, so it
                            // divides.
                            return d.C * std::sqrt(T) / d.sum.eval(T / d.reducingTemperature_K);
                        } else if constexpr (std::is_same_v<D, Co2LaeseckeDilute>) {
                            return co2LaeseckeDilute(T);
                        } else {
                            return ethaneFriendDilute(T);
                        }
                    },
                    model.dilute);
            } else if constexpr (std::is_same_v<V, EcsViscosity>) {
                // Uses the model's own molar mass and not M of the equation of state: for a
                // mixture it comes from the mixing rule and differs from the mole-fraction
                // average.
                return kineticTheoryViscosity(model.lj, model.molarMass_kgmol, T);
            } else if constexpr (std::is_same_v<V, EntropyScalingViscosity>) {
                return kineticTheoryViscosity(model.lj, M, T);
            } else {
                // The remaining models give one total value. create refuses the eta0_and_poly
                // conductivity for them, so that evaluation does not end here; a direct call of
                // diluteViscosity can.
                throw TransportError(TransportError::Kind::badData,
                                     "fluid " + m.id + ": the viscosity model has no separate dilute-gas part");
            }
        },
        m.viscosity);
}

// Viscosity above the dilute gas: initial-density term plus residual, without eta0 itself. eta0
// comes in because the Rainwater-Friend term is proportional to it. Corresponding states uses this
// part of a reference fluid, while the fluid itself supplies its own dilute part.
double structuredBackground(const Models& m, const StructuredViscosity& v, const Point& pt, double eta0) {
    double initial = 0.0;
    if (const auto* rf = std::get_if<RainwaterFriendInitial>(&v.initial)) {
        const double sigma = v.lj.sigma_m;
        // The second viscosity virial coefficient in m3/mol, the reduced one times N_A sigma^3.
        // For sigma = 0.4 nm the prefactor is 3.85e-5 m3/mol; with a reduced value of 1 and rho =
        // 100 mol/m3 the term adds 0.39 % of eta0.
        const double Beta = kAvogadro * sigma * sigma * sigma * rf->b.eval(pt.T / v.lj.epsilonOverK_K);
        initial = eta0 * Beta * pt.rho;
    } else if (const auto* e = std::get_if<EmpiricalInitial>(&v.initial)) {
        // With neither form present, initial stays 0.
        const double tau = e->reducingTemperature_K / pt.T, delta = pt.rho / e->reducingDensity_molm3;
        for (std::size_t i = 0; i < e->n.size(); ++i)
            initial += e->n[i] * powReal(delta, e->d[i]) * powReal(tau, e->t[i]);
    }
    const double residual = std::visit(
        [&](const auto& r) -> double {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, std::monostate>) {
                return 0.0;
            } else if constexpr (std::is_same_v<R, BatschinskiHildebrandResidual>) {
                const double delta = pt.rho / r.reducingDensity_molm3, tau = r.reducingTemperature_K / pt.T;
                double S = 0.0;
                // gamma enters with its own sign here, unlike in the exponential residual of the
                // conductivity, where the code negates it.
                for (std::size_t i = 0; i < r.a.size(); ++i)
                    S += r.a[i] * powReal(delta, r.d1[i]) * powReal(tau, r.t1[i]) *
                         std::exp(r.gamma[i] * powReal(delta, r.l[i]));
                double F = 0.0;
                for (std::size_t i = 0; i < r.f.size(); ++i)
                    F += r.f[i] * powReal(delta, r.d2[i]) * powReal(tau, r.t2[i]);
                double num = 0.0, den = 0.0;
                for (std::size_t i = 0; i < r.g.size(); ++i)
                    num += r.g[i] * powReal(tau, r.h[i]);
                for (std::size_t i = 0; i < r.p.size(); ++i)
                    den += r.p[i] * powReal(tau, r.q[i]);
                // The reduced close-packed density, a function of temperature, at which the
                // free-volume term F has its pole.
                const double delta0 = num / den;
                // A correlation without an F term has no pole and is not limited. The comparison
                // is negated so that a delta0 of NaN is refused as well. The exception carries the
                // limit as a density of this fluid; ecsBackground reads it to express the limit
                // for a fluid that uses this one as reference.
                if (F != 0.0 && !(delta < delta0))
                    throw TransportError(
                        TransportError::Kind::outOfRange,
                        describeState(m, pt.T, pt.rho) +
                            ": density beyond the close-packed limit of the viscosity "
                            "correlation (" +
                            densityText(delta0 * r.reducingDensity_molm3) + " mol/m3 at this temperature)",
                        delta0 * r.reducingDensity_molm3,
                        "beyond close packing (" + densityText(delta0 * r.reducingDensity_molm3) + " mol/m3)");
                // Subtracting 1/delta0 makes the term vanish at zero density. With delta0 = 3 the
                // bracket is 0.667 at delta = 2 and 9.67 at delta = 2.9, so viscosity climbs
                // steeply close to the limit.
                return S + F * (1.0 / (delta0 - delta) - 1.0 / delta0);
            } else if constexpr (std::is_same_v<R, FrictionTheoryResidual>) {
                const double tau = r.reducingTemperature_K / pt.T;
                const double psi1 = std::exp(tau) - r.c1;
                const double psi2 = std::exp(tau * tau) - r.c2;
                // One friction coefficient: a constant and two temperature functions, times a
                // power of tau. An empty array gives 0, which is how optional terms drop out.
                auto k = [&](const std::vector<double>& A, double N) {
                    return A.empty() ? 0.0 : (A[0] + A[1] * psi1 + A[2] * psi2) * powReal(tau, N);
                };
                const EosState& s = pt.state();
                const double R = m.eos->gasConstant_JmolK();
                const double p = s.pressure_Pa / 1e5;  // bar
                // Splits the pressure into a repulsive part, T times the slope of pressure with
                // temperature, and an attractive rest pa, which is negative where attraction
                // prevails. pid is the ideal-gas pressure and dpr the repulsion beyond it. All are
                // in bar, to match the coefficients.
                const double pr = pt.T * s.dpdT_rho / 1e5;
                const double pa = p - pr;
                const double pid = pt.rho * R * pt.T / 1e5;
                const double dpr = pr - pid;
                // The reader allows just one of Adrdr and Arr, so one of the two quadratic
                // repulsive terms is always 0.
                return k(r.Aa, r.Na) * pa + k(r.Ar, r.Nr) * dpr + k(r.Ai, 1.0) * pid + k(r.Aaa, r.Naa) * pa * pa +
                       k(r.Adrdr, r.Nrr) * dpr * dpr + k(r.Arr, r.Nrr) * pr * pr + k(r.Aii, r.Nii) * pid * pid +
                       k(r.Arrr, r.Nrrr) * pr * pr * pr + k(r.Aaaa, r.Naaa) * pa * pa * pa;
            } else if constexpr (std::is_same_v<R, Co2LaeseckeResidual>) {
                // Takes mass density, as does the hydrogen form; the ethane form takes molar
                // density.
                return co2LaeseckeResidual(pt.T, pt.rhoMass(), m.eos->gasConstant_JmolK(),
                                           m.eos->molarMass_kgmol());
            } else if constexpr (std::is_same_v<R, EthaneFriendResidual>) {
                return ethaneFriendResidual(pt.T, pt.rho);
            } else {
                return hydrogenMuznyResidual(pt.T, pt.rhoMass());
            }
        },
        v.residual);
    return initial + residual;
}

// Conformal state (T0, rho0) of the reference fluid: same residual Helmholtz
// energy and compressibility factor as the fluid at (T, rho). Newton in the
// reference's (tau, delta) with step halving. Returns false when no such state
// is found; that happens in dilute or strongly non-ideal vapour, where the
// reference has no matching gas state (its saturation line is in the way).
bool conformalState(const HelmholtzEos& ref, const Point& pt, double& T0, double& rho0) {
    // T0 and rho0 carry the starting point in and the solution out. On failure they keep the
    // starting values. The two equations are solved in the reference's reduced variables, and the
    // result is converted back at the end.
    const EosState& s = pt.state();
    const double targetA = s.r.a;
    const double targetZ1 = s.delta * s.r.a_d;  // Z - 1
    const double Tr = ref.reducingTemperature_K(), Dr = ref.reducingDensity_molm3();
    double tau = Tr / T0;
    double delta = rho0 / Dr;
    auto residuals = [&](double t, double d, ResidualHelmholtz& r) {
        r = ref.residual(t, d);
        return std::pair{r.a - targetA, d * r.a_d - targetZ1};
    };
    ResidualHelmholtz r;
    auto [f0, f1] = residuals(tau, delta, r);
    // Convergence is judged relative to the larger target. In dilute gas both targets are tiny,
    // and an absolute tolerance would accept the starting point. The floor keeps the scale above
    // zero.
    const double scale = std::max({std::abs(targetA), std::abs(targetZ1), 1e-300});
    double lastCheck = std::hypot(f0, f1);
    for (int iter = 0; iter < 100; ++iter) {
        const double norm = std::hypot(f0, f1);
        if (norm <= 1e-13 * scale || norm < 1e-300) {
            T0 = Tr / tau;
            rho0 = delta * Dr;
            return true;
        }
        // From the twentieth step on, the error must have dropped by a tenth or more between
        // checks ten steps apart. A search going from 1.0e-3 to 9.5e-4 stops. The first check
        // compares with the error at the start.
        if (iter >= 20 && iter % 10 == 0) {
            // Crawling along a valley without a root.
            if (norm > 0.9 * lastCheck)
                break;
            lastCheck = norm;
        }
        // Derivatives of the two mismatches with tau and delta. The second mismatch is delta a_d -
        // (Z - 1), so its delta derivative has two terms by the product rule.
        const double J00 = r.a_t, J01 = r.a_d;
        const double J10 = delta * r.a_dt, J11 = r.a_d + delta * r.a_dd;
        const double det = J00 * J11 - J01 * J10;
        // A zero or non-finite determinant gives no direction to step in.
        if (!std::isfinite(det) || det == 0.0)
            break;
        // Both components by Cramer's rule. They are taken together and shortened by a common
        // fraction below, which keeps the Newton direction.
        const double dt = (-f0 * J11 + f1 * J01) / det;
        const double dd = (-J00 * f1 + J10 * f0) / det;
        bool improved = false;
        // Tries the full step, then halves it, down to 2^-13 of it. A trial must keep tau and
        // delta positive and lower the error strictly, so the accepted errors form a falling
        // sequence.
        for (double frac = 1.0; frac > 1e-4; frac *= 0.5) {
            const double tn = tau + frac * dt, dn = delta + frac * dd;
            if (!(tn > 0.0) || !(dn > 0.0))
                continue;
            ResidualHelmholtz rn;
            auto [g0, g1] = residuals(tn, dn, rn);
            if (std::isfinite(g0) && std::isfinite(g1) && std::hypot(g0, g1) < norm) {
                tau = tn;
                delta = dn;
                // Keeps the derivatives of the accepted trial, so the next Jacobian needs no new
                // evaluation.
                r = rn;
                f0 = g0;
                f1 = g1;
                improved = true;
                break;
            }
        }
        // When round-off stops the error from falling, a looser 1e-9 is accepted, since the strict
        // 1e-13 may be out of reach of the equation's own precision.
        if (!improved) {
            // Converged as far as the arithmetic allows.
            if (norm <= 1e-9 * scale) {
                T0 = Tr / tau;
                rho0 = delta * Dr;
                return true;
            }
            break;
        }
    }
    return false;
}

double viscosityOf(const Models& m, const Point& pt);

bool isConformalBranch(const HelmholtzEos& ref, double refCriticalDensity, const Point& pt, double criticalDensity,
                       double T0, double rho0) {
    // A root is taken when it lies on the same side of the reference's critical density as the
    // state does of its own, and when pressure there rises with density. This keeps a liquid-like
    // state from being matched to a reference vapour, and the other way round.
    const bool dense = pt.rho > criticalDensity;
    return dense == (rho0 > refCriticalDensity) && dpdrhoAt(ref, T0, rho0) > 0.0;
}

// Dilute vapour below about 0.7 Tc. The two matching conditions nearly
// coincide there (alphar and Z - 1 both tend to B rho), so the conformal
// state is decided by small differences: it often lies far from the
// critical-point ratios, or does not exist. The search runs along the
// reference states that have the fluid's compressibility factor. On that
// curve the mismatch g(T0) = alphar_ref - alphar rises from negative at high
// T0 to one maximum and falls again (at zero density the maximum is where
// the reference's C/B^2 is least). The conformal state is the root on the
// high-temperature side of the maximum: the branch that reaches the
// zero-density limit (B0 rho0 = B rho, C0/B0^2 = C/B^2), and the root a
// Newton search from the critical-point ratios finds where it converges.
// The root on the other side is spurious.
//
// Where the maximum is negative there is no conformal state. The published
// models (Huber, Laesecke & Perkins, Ind. Eng. Chem. Res. 42 (2003) 3163;
// McLinden, Klein & Perkins, Int. J. Refrig. 23 (2000) 43) define the shape
// factors by the exact matching only and give no rule for this case. Here the
// state of the maximum stands in: the closest the reference comes, with Z
// matched and alphar as near as it gets. As the root vanishes it merges
// with the maximum, so the transport values pass from one case to the other
// without a step. The critical-point ratios would not: they lie far from
// where the root vanishes (R32 vapour at 81 kPa and 225 K: T0 236 K against
// 155 K), and the vapour conductivity would step there by 1 to 2 %.

// A reference state at tau with the compressibility factor Z = 1 + z of the
// fluid's vapour (z < 0), on the branch that starts at zero density (where
// Z falls with density): Newton in delta from the second-virial estimate,
// kept inside a bracket (bisection where a step leaves it). False where Z
// turns up again before it reaches 1 + z.
bool vapourOfCompressibility(const HelmholtzEos& ref, double tau, double z, double& delta, ResidualHelmholtz& r) {
    // Near zero density a_d is the reduced second virial coefficient. Where it is not negative, Z
    // does not fall below 1 from the zero-density end, and there is no branch to follow.
    const double slope0 = ref.residual(tau, 1e-9).a_d;  // B0 rho_red
    if (!(slope0 < 0.0))
        return false;
    // The bracket starts open above; until hi is set, a rejected step doubles the density.
    double lo = 0.0, hi = std::numeric_limits<double>::infinity();
    bool crossed = false;  // hi lies past the state on the falling branch
    // From Z - 1 = B rho. For z = -0.1 and slope0 = -2 the first guess is delta = 0.05.
    double d = z / slope0;
    for (int iter = 0; iter < 200; ++iter) {
        r = ref.residual(tau, d);
        // F is how far Z still lies above the target, J its slope with delta. On the wanted branch
        // J is negative.
        const double F = d * r.a_d - z, J = r.a_d + d * r.a_dd;
        if (!std::isfinite(F) || !std::isfinite(J))
            return false;
        const bool falling = J < 0.0;
        // Either the error or the Newton step must be down to round-off, and the slope must still
        // be falling: a density past the minimum of Z with the same value belongs to the other
        // branch.
        if (falling && (std::abs(F) <= 1e-13 * std::abs(z) || std::abs(F / J) <= 1e-14 * d)) {
            delta = d;
            return true;
        }
        // Still falling with Z above the target: the state lies at a higher density.
        if (falling && F > 0.0) {
            lo = d;
        } else {
            hi = d;  // past the state, or past the minimum of Z
            // Records that the target itself was passed on the falling branch. Without that, the
            // upper bound came from the rising side alone.
            crossed = crossed || falling;
        }
        if (std::isfinite(hi) && hi - lo <= 1e-15 * hi) {
            // The bracket has closed on the minimum of Z without the target having been reached:
            // the reference has no vapour this non-ideal at this temperature.
            if (!crossed)
                return false;
            r = ref.residual(tau, hi);
            delta = hi;
            return true;
        }
        // Past the minimum a Newton step would lead the wrong way. Setting next to lo fails the
        // strict test that follows and so forces bisection.
        double next = falling ? d - F / J : lo;
        if (!(next > lo && next < hi))
            next = std::isfinite(hi) ? 0.5 * (lo + hi) : 2.0 * d;
        d = next;
    }
    return false;
}

// One point of the search curve: the reference at T0 with the fluid's Z.
struct MatchedPoint {
    double T0 = 0.0, delta = 0.0;
    // Starts at minus infinity so that the first valid point of a scan becomes its best.
    double g = -std::numeric_limits<double>::infinity();  // alphar_ref - alphar
    // dg/dtau along the curve; positive on the conformal side
    double slope = 0.0;
    bool valid = false;
};

// dg/dtau along the curve of constant Z, at a reference state with residual
// `r` at `delta`: the Jacobian of the matching conditions over dZ/ddelta.
double curveSlope(const ResidualHelmholtz& r, double delta) {
    // At constant Z, delta changes with tau by -delta a_dt / J11. Putting that into a_t + a_d
    // ddelta/dtau gives the expression below.
    const double J11 = r.a_d + delta * r.a_dd;
    return (r.a_t * J11 - r.a_d * delta * r.a_dt) / J11;
}

MatchedPoint matchedPoint(const HelmholtzEos& ref, double T0, double z, double alphar) {
    MatchedPoint p;
    // T0 is set before the search, so a point that fails still tells where it was tried; its valid
    // flag stays false.
    p.T0 = T0;
    ResidualHelmholtz r;
    if (!vapourOfCompressibility(ref, ref.reducingTemperature_K() / T0, z, p.delta, r))
        return p;
    p.g = r.a - alphar;
    p.slope = curveSlope(r, p.delta);
    p.valid = std::isfinite(p.g) && std::isfinite(p.slope);
    return p;
}

// Whether a root (T0, rho0) of the matching conditions for vapour `pt` lies
// on the conformal side of the search curve's maximum (see above); the root
// on the other side is spurious.
bool onConformalSide(const HelmholtzEos& ref, const Point& pt, double T0, double rho0) {
    // Where Z is not below 1 the equal-compressibility curve described above does not apply, and
    // the root is accepted as it is.
    if (!(pt.state().r.a_d < 0.0))
        return true;
    const double delta = rho0 / ref.reducingDensity_molm3();
    // A positive slope in tau means that g falls as T0 rises, which is the high-temperature side
    // of the maximum.
    return curveSlope(ref.residual(ref.reducingTemperature_K() / T0, delta), delta) > 0.0;
}

// The root of `value` between T0 values a and b where it changes sign
// (Illinois false position in ln T0), to the last digits.
template <class Value>
double rootBetween(double a, double va, double b, double vb, Value value) {
    // Remembers which end moved last: -1 for b, 1 for a. The values at a and b must have opposite
    // signs on entry.
    double side = 0.0;
    for (int iter = 0; iter < 100 && std::abs(std::log(b / a)) > 1e-14; ++iter) {
        const double la = std::log(a), lb = std::log(b);
        // Where the straight line through the two end values crosses zero, in ln T0. With value 1
        // at 200 K and -1 at 300 K that is sqrt(200 * 300) = 244.9 K.
        const double c = std::exp((la * vb - lb * va) / (vb - va));
        const double vc = value(c);
        if (vc == 0.0)
            return c;
        // The new point replaces the end of the same sign, so the root stays enclosed. If the same
        // end moves twice running, the value at the other end is halved; this pulls the next point
        // across and avoids the slow one-sided approach of plain false position.
        if ((vc > 0.0) == (vb > 0.0)) {
            b = c;
            vb = vc;
            if (side == -1.0)
                va *= 0.5;
            side = -1.0;
        } else {
            a = c;
            va = vc;
            if (side == 1.0)
                vb *= 0.5;
            side = 1.0;
        }
    }
    return 0.5 * (a + b);
}

// The conformal state of dilute vapour `pt` (T0, rho0 out), true; or the
// closest approach where there is none, false with `found` set; `found`
// false where the reference has no vapour of that compressibility at all.
// T0 is sought from six times the critical-point ratio's temperature
// `tRatio` down to a quarter of it.
bool diluteConformalOrClosest(const HelmholtzEos& ref, const Point& pt, double tRatio, double& T0, double& rho0,
                              bool& found) {
    found = false;
    const EosState& s = pt.state();
    const double z = s.delta * s.r.a_d, alphar = s.r.a;
    // The search is built on vapour with Z below 1. Otherwise there is nothing to follow and found
    // stays false.
    if (!(z < 0.0))
        return false;
    auto at = [&](double t) { return matchedPoint(ref, t, z, alphar); };
    // Writes the outputs. Until it runs, T0 and rho0 keep the caller's values.
    auto finish = [&](const MatchedPoint& p) {
        T0 = p.T0;
        rho0 = p.delta * ref.reducingDensity_molm3();
        found = true;
    };
    // Here below and above refer to T0, not to g: the lower-temperature point has g at or above 0,
    // the higher one g below 0. That orientation singles out the root on the conformal side.
    auto rootAbove = [&](const MatchedPoint& below, const MatchedPoint& above) {
        if (!(below.g >= 0.0 && above.g < 0.0))
            return false;
        const double t = rootBetween(below.T0, below.g, above.T0, above.g, [&](double c) {
            const MatchedPoint p = at(c);
            return p.valid ? p.g : 1.0;  // past the curve's end: the root's low side
        });
        const MatchedPoint p = at(t);
        if (!p.valid)
            return false;
        finish(p);
        return true;
    };
    // The scan goes down in steps of 8 %, at most 42 points from 6 to a quarter of tRatio.
    constexpr double kStep = 1.08;
    MatchedPoint above, best, belowBest, aboveBest;
    for (double t = 6.0 * tRatio; t > 0.25 * tRatio; t /= kStep) {
        const MatchedPoint p = at(t);
        // At high T0 the reference may be too close to ideal to reach the fluid's Z, so leading
        // failures are skipped. A failure after a valid point marks the low end of the curve.
        if (!p.valid) {
            if (above.valid)
                break;  // the curve ends below here
            continue;   // no vapour this non-ideal at such high T0 yet
        }
        // Coming down from high T0, the first change from negative to positive g is the conformal
        // root, so the scan ends before it could meet the spurious one.
        if (above.valid && above.g < 0.0 && p.g >= 0.0)
            return rootAbove(p, above);
        // A new maximum takes the previous point as its upper neighbour and clears the lower one,
        // which the next valid point fills. The pair then encloses the true maximum.
        if (p.g > best.g) {
            aboveBest = above;
            best = p;
            belowBest = MatchedPoint{};
        } else if (best.valid && !belowBest.valid) {
            belowBest = p;
        }
        above = p;
    }
    // No sign change on the grid: the maximum, between its neighbours.
    if (!best.valid || !aboveBest.valid || !belowBest.valid || !(belowBest.slope < 0.0 && aboveBest.slope > 0.0))
        return false;  // at an end of the range: leave it
    // The maximum is where the slope crosses zero. A point beyond the curve's end counts as lying
    // on the low side, with slope -1, which keeps the search inside the curve.
    const double tMax = rootBetween(belowBest.T0, belowBest.slope, aboveBest.T0, aboveBest.slope, [&](double c) {
        const MatchedPoint p = at(c);
        return p.valid ? p.slope : -1.0;
    });
    const MatchedPoint peak = at(tMax);
    if (!peak.valid)
        return false;
    if (peak.g >= 0.0)  // a root the grid stepped over
        return rootAbove(peak, aboveBest);
    finish(peak);
    return false;
}

// The last conformal state found on this thread. A transport call asks for
// the same state twice (viscosity, then conductivity), and a cycle or a table
// for nearby states one after another; in dilute vapour a state's search
// along the curve of equal compressibility costs a few hundred evaluations
// of the reference's equation, where the last state's answer is a start that
// converges in a few. A fluid's models are told apart by their serial, never
// by address (a freed model's address can come back).
struct ConformalMemory {
    // 0 matches no models, as serials start at 1, so a fresh memory misses on first use.
    std::uint64_t fluid = 0;
    // Compared but not dereferenced. It is part of the key because viscosity and conductivity of
    // one fluid may use different references.
    const FluidTransport* reference = nullptr;
    double T = 0.0, rho = 0.0;
    double T0 = 0.0, rho0 = 0.0;
    bool dilute = false;  // found by the dilute-vapour search
};
// One per thread, so no lock is needed; threads do not profit from each other's results.
thread_local ConformalMemory t_lastConformal;

// The outcome of each dilute-vapour search on this thread, by exact state.
// Where there is no conformal state the Newton search and the search along
// the curve cost several hundred evaluations of the reference's equation,
// and nothing nearby shortens that; a table or a cycle that comes back to
// a state gets the same outcome at once, and skips a start from the last
// state that already failed to reach it (`failedStart`: that state's T,
// rho, T0, rho0).
using ConformalStart = std::array<double, 4>;
// NaN compares unequal to everything, itself included, so the initial failedStart matches no real
// start.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
struct DiluteOutcome {
    std::uint64_t fluid = 0;  // 0: empty (serials start at 1)
    const FluidTransport* reference = nullptr;
    double T = 0.0, rho = 0.0;
    double T0 = 0.0, rho0 = 0.0;
    bool solved = false;
    ConformalStart failedStart{kNaN, kNaN, kNaN, kNaN};  // equal to none
};
// Four ways to a set, replaced in turn; 512 states in all.
constexpr int kDiluteOutcomeSetBits = 7;
// Each set holds four states, and 2^7 = 128 sets make the 512.
constexpr std::size_t kDiluteOutcomeWays = 4;
struct DiluteOutcomeSet {
    std::array<DiluteOutcome, kDiluteOutcomeWays> ways;
    // The way to replace next, advancing round by round and not by last use.
    std::size_t next = 0;
};
thread_local std::array<DiluteOutcomeSet, std::size_t{1} << kDiluteOutcomeSetBits> t_diluteOutcomes;

// The state's entry if it is kept, else the entry it is to replace.
DiluteOutcome& diluteOutcomeSlot(std::uint64_t fluid, const FluidTransport* reference, double T, double rho,
                                 bool& found) {
    // Works on the exact bits of T and rho: states that differ in the last digit are different
    // entries, and no rounding tolerance is applied.
    const std::uint64_t key = (std::bit_cast<std::uint64_t>(T) * 0xBF58476D1CE4E5B9ull) ^
                              std::rotl(std::bit_cast<std::uint64_t>(rho), 29) ^ fluid;
    // The multiplication carries differences into the high bits, and the shift keeps the top
    // seven, giving an index from 0 to 127.
    DiluteOutcomeSet& set = t_diluteOutcomes[(key * 0x9E3779B97F4A7C15ull) >> (64 - kDiluteOutcomeSetBits)];
    for (DiluteOutcome& o : set.ways) {
        // Different states can share a set, so the full key is compared and the hash is not relied
        // on.
        if (o.fluid == fluid && o.reference == reference && o.T == T && o.rho == rho) {
            found = true;
            return o;
        }
    }
    found = false;
    // Handed out as it is, old content included. findConformalState overwrites it only after a
    // dilute-vapour search, so a call that ends earlier leaves the older entry intact.
    DiluteOutcome& victim = set.ways[set.next];
    set.next = (set.next + 1) % kDiluteOutcomeWays;
    return victim;
}

// The conformal state (T0, rho0) of `pt` in the reference fluid; T0 and rho0
// come in as the critical-point ratios' mapping. Where no exact conformal
// state exists they become the closest approach in dilute vapour (see
// diluteConformalOrClosest) and stay the ratios' mapping elsewhere.
void findConformalState(const Models& m, const FluidTransport& reference, const Point& pt, double& T0,
                        double& rho0) {
    const HelmholtzEos& ref = reference.eos();
    ConformalMemory& last = t_lastConformal;
    const bool sameModels = last.fluid == m.serial && last.reference == &reference;
    // Exact comparison: this catches the conductivity asking for the state the viscosity has just
    // solved, not neighbouring states.
    if (sameModels && last.T == pt.T && last.rho == pt.rho) {
        T0 = last.T0;
        rho0 = last.rho0;
        return;
    }
    // A root with shape factors near the critical-point ratios (within
    // 1/3..3) is the conformal state; one farther away only where it lies
    // on the same side of the critical density as the state itself and
    // the reference is mechanically stable there (else it is a spurious
    // solution of the matching conditions, in the reference's two-phase
    // region or on its other branch). In vapour it must also lie on the
    // conformal side of the equal-compressibility curve's maximum.
    auto solve = [&](const Point& at, double& t, double& r) {
        // t and r carry the start in and the root out. They may already hold a rejected root when
        // false comes back, so callers must not go on using them without a reset.
        if (!conformalState(ref, at, t, r))
            return false;
        if (at.rho < m.criticalDensity_molm3 && !onConformalSide(ref, at, t, r))
            return false;
        const double tRatio = at.T * reference.criticalTemperature() / m.criticalTemperature_K;
        const double rRatio = at.rho * reference.criticalDensity() / m.criticalDensity_molm3;
        // The test in logarithms is symmetric: a factor of 3 and a factor of 1/3 are equally far.
        if (std::abs(std::log(t / tRatio)) < std::log(3.0) && std::abs(std::log(r / rRatio)) < std::log(3.0))
            return true;
        return isConformalBranch(ref, reference.criticalDensity(), at, m.criticalDensity_molm3, t, r);
    };
    // Reads T0 and rho0 by reference when called, so it must come after they have their final
    // values.
    auto remember = [&](bool dilute) { last = {m.serial, &reference, pt.T, pt.rho, T0, rho0, dilute}; };
    // Only a state that reached the dilute-vapour search below is kept; the
    // steps before that search depend on the state alone.
    bool isKnown = false;
    // The reference stays good through this function: the searches below evaluate the reference's
    // equation of state alone and do not touch the table.
    DiluteOutcome& known = diluteOutcomeSlot(m.serial, &reference, pt.T, pt.rho, isKnown);
    // Copied now, because remember overwrites the memory this start was read from.
    const ConformalStart from{last.T, last.rho, last.T0, last.rho0};
    bool startFailed = false;
    double t = T0, r = rho0;
    // Dilute vapour next to the last state, which the dilute-vapour search
    // found: that root, with its shape factors f = T/T0 and
    // h = rho0/rho, starts the search. The root found must keep them
    // closely (the same branch), else the search below decides.
    if (sameModels && last.dilute && pt.rho < m.criticalDensity_molm3 && std::abs(std::log(pt.T / last.T)) < 0.05 &&
        std::abs(std::log(pt.rho / last.rho)) < 0.7) {
        // The same start has already failed for this very state; trying it again would give the
        // same failure at the cost of a full Newton search.
        if (!(isKnown && known.failedStart == from)) {
            // Keeps the last shape factors: with T = 250 K mapped to 300 K, a new T of 255 K
            // starts at 306 K.
            t = last.T0 * pt.T / last.T;
            r = last.rho0 * pt.rho / last.rho;
            if (solve(pt, t, r) && std::abs(std::log((t / pt.T) / (last.T0 / last.T))) < 0.05 &&
                std::abs(std::log((r / pt.rho) / (last.rho0 / last.rho))) < 0.3) {
                T0 = t;
                rho0 = r;
                remember(true);
                return;
            }
            // A failed or rejected attempt has changed t and r, so the critical-point ratios'
            // mapping is restored for the general search.
            t = T0;
            r = rho0;
        }
        // Also set when the attempt was skipped as known to fail, so the same start stays
        // recorded.
        startFailed = true;
    }
    if (isKnown) {
        if (startFailed)
            known.failedStart = from;
        T0 = known.T0;
        rho0 = known.rho0;
        remember(known.solved);
        return;
    }
    // The general search, from the critical-point ratios. Its roots are not marked dilute, so they
    // serve a repeat of the same state but not as a start for its neighbours.
    if (solve(pt, t, r)) {
        T0 = t;
        rho0 = r;
        remember(false);
        return;
    }
    if (!(pt.rho < m.criticalDensity_molm3)) {
        remember(false);
        return;
    }
    // Dilute vapour: the conformal state where it exists, else the closest
    // approach (see diluteConformalOrClosest).
    const double tRatio = pt.T * reference.criticalTemperature() / m.criticalTemperature_K;
    bool found = false;
    const bool solved = diluteConformalOrClosest(ref, pt, tRatio, t, r, found);
    // Without a find, the ratios' mapping in T0 and rho0 stands, even though t and r may hold a
    // rejected root.
    if (found) {
        T0 = t;
        rho0 = r;
    }
    // Replaces the whole entry and resets its failedStart, so the failed start has to be recorded
    // afterwards.
    known = {m.serial, &reference, pt.T, pt.rho, T0, rho0, solved};
    if (startFailed)
        known.failedStart = from;
    remember(solved);
}

// The reference fluid's background at the conformal state, and the shape
// factors f = T/T0, h = rho0/rho. Where no exact conformal state exists,
// the stand-in of findConformalState: there the density is low and the
// background a small part of the result.
double ecsBackground(const Models& m, const FluidTransport& reference, const ShapeCorrection& shape,
                     const Point& pt, bool conductivity, double& f, double& h) {
    // Equal reduced temperature and density. For critical temperatures of 400 K and 370 K, a state
    // at 300 K maps to 277.5 K. The values serve as start of the search and as its fallback.
    double T0 = pt.T * reference.criticalTemperature() / m.criticalTemperature_K;
    double rho0 = pt.rho * reference.criticalDensity() / m.criticalDensity_molm3;
    // At zero density the matching conditions hold trivially and fix nothing, so the ratios are
    // kept.
    if (pt.rho > 0.0)
        findConformalState(m, reference, pt, T0, rho0);
    // Corrects the density passed to the reference's correlation. f and h below are taken from the
    // uncorrected conformal state.
    const double psi = shape.eval(pt.rho);
    f = pt.T / T0;
    // The ratio of critical densities is what rho0/rho equals under the starting map, and it
    // avoids 0/0 at zero density.
    h = pt.rho > 0.0 ? rho0 / pt.rho : reference.criticalDensity() / m.criticalDensity_molm3;
    try {
        return conductivity ? reference.backgroundConductivity(T0, rho0 * psi)
                            : reference.backgroundViscosity(T0, rho0 * psi);
    } catch (const TransportError& e) {
        // Passed on unchanged when there is no limit to translate: another kind of error, a
        // refusal without a limit density, or a zero density.
        if (e.kind() != TransportError::Kind::outOfRange || !(e.limitDensity() > 0.0) || !(rho0 * psi > 0.0))
            throw;
        // The reference's limit as a density of this fluid: at one
        // temperature the mapping is close to proportional in density.
        const double limit = pt.rho * e.limitDensity() / (rho0 * psi);
        throw TransportError(TransportError::Kind::outOfRange,
                             describeState(m, pt.T, pt.rho) + ": its corresponding state of " +
                                 reference.fluidId() + " lies beyond the close-packed limit of that fluid's " +
                                 (conductivity ? "conductivity" : "viscosity") + " correlation (about " +
                                 densityText(limit) + " mol/m3 at this temperature)",
                             limit,
                             reference.fluidId() + " corresponding state beyond close packing (about " +
                                 densityText(limit) + " mol/m3)");
    }
}

// Covers the whole density range by itself, from critical constants, acentric factor, dipole
// moment and kappa; it uses neither the equation of state nor a reference fluid. Internally it
// works in cm3/mol, g/mol and poise.
double chungViscosity(const ChungViscosity& c, double T, double rho) {
    static constexpr double a0[] = {6.32402,  0.12102e-2, 5.28346, 6.62263,  19.74540,
                                    -1.89992, 24.27450,   0.79716, -0.23816, 0.68629e-1};
    static constexpr double a1[] = {50.41190,  -0.11536e-2, 254.20900, 38.09570,   7.63034,
                                    -12.53670, 3.44945,     1.11764,   0.67695e-1, 0.34793};
    static constexpr double a2[] = {-51.68010, -0.62571e-2, -168.48100, -8.46414, -14.35440,
                                    4.98529,   -11.29130,   0.12348e-1, -0.81630, 0.59256};
    static constexpr double a3[] = {1189.02000, 0.37283e-1, 3898.27000, 31.41780, 31.52670,
                                    -18.15070,  69.34660,   -4.11661,   4.02528,  -0.72663};
    const double Vc = 1.0 / (c.criticalDensity_molm3 / 1e6);  // cm3/mol
    const double Mg = c.molarMass_kgmol * 1000.0;
    const double Tc = c.criticalTemperature_K;
    // Reduced dipole moment, from debye, cm3/mol and K. It enters by its fourth power, so weakly
    // polar fluids are hardly affected.
    const double mur = 131.3 * c.dipole_D / std::sqrt(Vc * Tc);
    const double mur4 = mur * mur * mur * mur;
    double A[10];
    for (int i = 0; i < 10; ++i)
        A[i] = a0[i] + a1[i] * c.acentric + a2[i] * mur4 + a3[i] * c.kappa;
    const double Fc = 1.0 - 0.2756 * c.acentric + 0.059035 * mur4 + c.kappa;
    const double tstar = T / (Tc / 1.2593);
    // Unlike kineticTheoryViscosity, this collision integral includes the small sine term.
    const double omega =
        1.16145 * std::pow(tstar, -0.14874) + 0.52487 * std::exp(-0.77320 * tstar) +
        2.16178 * std::exp(-2.43787 * tstar) -
        6.435e-4 * std::pow(tstar, 0.14874) * std::sin(18.0323 * std::pow(tstar, -0.76830) - 7.27371);
    const double eta0 = 4.0785e-5 * std::sqrt(Mg * T) / (std::pow(Vc, 2.0 / 3.0) * omega) * Fc;  // poise
    // Y = Vc rho / 6, which is 1/6 at the critical density. For Vc = 200 cm3/mol and 15000 mol/m3
    // it is 0.5, and G1 below is 0.75 / 0.125 = 6. G1 has a pole at Y = 1, six times the critical
    // density.
    const double Y = rho / 1e6 * Vc / 6.0;
    const double G1 = (1.0 - 0.5 * Y) / std::pow(1.0 - Y, 3);
    // The limit of (1 - exp(-A3 Y)) / Y for Y towards 0 is A3. expm1 keeps the digits that 1 - exp
    // would lose at small Y.
    const double firstTerm = Y > 1e-12 ? -std::expm1(-A[3] * Y) / Y : A[3];
    // Normalised so that G2 is 1 at Y = 0; etaK then equals eta0, etaP vanishes with Y squared,
    // and the dilute gas is recovered.
    const double G2 = (A[0] * firstTerm + A[1] * G1 * std::exp(A[4] * Y) + A[2] * G1) / (A[0] * A[3] + A[1] + A[2]);
    const double etaK = eta0 * (1.0 / G2 + A[5] * Y);
    const double etaP = 36.344e-6 * std::sqrt(Mg * Tc) / std::pow(Vc, 2.0 / 3.0) * A[6] * Y * Y * G2 *
                        std::exp(A[7] + A[8] / tstar + A[9] / (tstar * tstar));
    // Poise to Pa s.
    return (etaK + etaP) / 10.0;
}

// IAPWS (2008, 2011): the correlation length of the critical enhancement of
// water [nm], from the reduced susceptibility difference.
double waterCorrelationLength(const Point& pt) {
    constexpr double Tstar = 647.096, rhostar = 322.0, pstar = 22.064e6;
    const double M = pt.eos.molarMass_kgmol();
    const double rhobar = pt.rhoMass() / rhostar;
    // Reduced susceptibility: M over the molar pressure derivative is the derivative of mass
    // density with pressure, made dimensionless with pstar and rhostar.
    const double zeta = pstar / rhostar * M / pt.state().dpdrho_T;
    // The same quantity at 1.5 Tstar and the same density, which needs a second evaluation of the
    // equation. It stands for the background without critical fluctuations and is subtracted after
    // scaling with temperature.
    const double zetaR = pstar / rhostar * M / dpdrhoAt(pt.eos, 1.5 * Tstar, pt.rho);
    const double dchi = rhobar * (zeta - zetaR * 1.5 * Tstar / pt.T);
    // No positive excess means no critical contribution. The test also keeps a negative base out
    // of the fractional power.
    if (!(dchi > 0.0))
        return 0.0;
    return 0.13 * std::pow(dchi / 0.06, 0.630 / 1.239);
}

double waterViscosity(const Point& pt) {
    static constexpr double H0[] = {1.67752, 2.20462, 0.6366564, -0.241605};
    static constexpr double H[6][7] = {{5.20094e-1, 2.22531e-1, -2.81378e-1, 1.61913e-1, -3.25372e-2, 0, 0},
                                       {8.50895e-2, 9.99115e-1, -9.06851e-1, 2.57399e-1, 0, 0, 0},
                                       {-1.08374, 1.88797, -7.72479e-1, 0, 0, 0, 0},
                                       {-2.89555e-1, 1.26613, -4.89837e-1, 0, 6.98452e-2, 0, -4.35673e-3},
                                       {0, 0, -2.57040e-1, 0, 0, 8.72102e-3, 0},
                                       {0, 1.20573e-1, 0, 0, 0, 0, -5.93264e-4}};
    // Reduced by fixed constants of the formulation and not by values of the fluid's data, since
    // the coefficients belong to them.
    const double Tbar = pt.T / 647.096, rhobar = pt.rhoMass() / 322.0;
    double den = 0.0;
    for (int i = 0; i < 4; ++i)
        den += H0[i] / std::pow(Tbar, i);
    const double mu0 = 100.0 * std::sqrt(Tbar) / den;
    double sum = 0.0;
    // The powers of the two differences are integers, so negative bases, below the critical
    // density or above the critical temperature, are valid.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 7; ++j)
            sum += H[i][j] * std::pow(1.0 / Tbar - 1.0, i) * std::pow(rhobar - 1.0, j);
    const double mu1 = std::exp(rhobar * sum);
    const double xi = waterCorrelationLength(pt);
    constexpr double qC = 1.0 / 1.9, qD = 1.0 / 1.1;
    double Y = 0.0;
    // For short correlation lengths a series takes over: the closed form divides by the cube of
    // qcx and is undefined at xi = 0. The series gives Y = 0 there, so mu2 is 1.
    if (xi <= 0.3817016416) {
        const double qcx = qC * xi, qdx = qD * xi;
        Y = 0.2 * qcx * std::pow(qdx, 5) * (1.0 - qcx + qcx * qcx - 765.0 / 504.0 * qdx * qdx);
    } else {
        const double qcx = qC * xi, qdx = qD * xi;
        const double psiD = std::acos(1.0 / std::sqrt(1.0 + qdx * qdx));
        const double w = std::sqrt(std::abs((qcx - 1.0) / (qcx + 1.0))) * std::tan(psiD / 2.0);
        // The two forms belong to qcx above and below 1, that is xi above and below 1.9 nm. The
        // logarithm would be undefined on the wrong side.
        const double L = qcx > 1.0 ? std::log((1.0 + w) / (1.0 - w)) : 2.0 * std::atan(std::abs(w));
        Y = std::sin(3.0 * psiD) / 12.0 - std::sin(2.0 * psiD) / (4.0 * qcx) +
            (1.0 - 1.25 * qcx * qcx) * std::sin(psiD) / (qcx * qcx) -
            ((1.0 - 1.5 * qcx * qcx) * psiD - std::pow(std::abs(qcx * qcx - 1.0), 1.5) * L) / (qcx * qcx * qcx);
    }
    const double mu2 = std::exp(0.068 * Y);
    // The factors give uPa s; the result is in Pa s.
    return mu0 * mu1 * mu2 * 1e-6;
}

// eta is the viscosity in Pa s at this same state. It enters the critical part, as the momentum
// transport that damps the fluctuations.
double waterConductivity(const Point& pt, double eta) {
    static constexpr double L0[] = {2.443221e-3, 1.323095e-2, 6.770357e-3, -3.454586e-3, 4.096266e-4};
    static constexpr double L[5][6] = {
        {1.60397357, -0.646013523, 0.111443906, 0.102997357, -0.0504123634, 0.00609859258},
        {2.33771842, -2.78843778, 1.53616167, -0.463045512, 0.0832827019, -0.00719201245},
        {2.19650529, -4.54580785, 3.55777244, -1.40944978, 0.275418278, -0.0205938816},
        {-1.21051378, 1.60812989, -0.621178141, 0.0716373224, 0, 0},
        {-2.7203370, 4.57586331, -3.18369245, 1.1168348, -0.19268305, 0.012913842}};
    const double Tbar = pt.T / 647.096, rhobar = pt.rhoMass() / 322.0;
    double den = 0.0;
    for (int k = 0; k < 5; ++k)
        den += L0[k] / std::pow(Tbar, k);
    const double lambda0 = std::sqrt(Tbar) / den;
    double sum = 0.0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j)
            sum += L[i][j] * std::pow(1.0 / Tbar - 1.0, i) * std::pow(rhobar - 1.0, j);
    const double lambda1 = std::exp(rhobar * sum);
    const EosState& s = pt.state();
    const double M = pt.eos.molarMass_kgmol();
    // Mass-specific cp in J/(kg K), reduced by the specific gas constant of water.
    const double cpbar = s.cp_JmolK / M / 461.51805;
    const double kappa = s.cp_JmolK / s.cv_JmolK;
    const double y = waterCorrelationLength(pt) / 0.40;
    double Z = 0.0;
    // Below this y the enhancement is set to 0, which avoids dividing by a vanishing y.
    if (y >= 1.2e-7)
        Z = 2.0 / (std::numbers::pi * y) *
            (((1.0 - 1.0 / kappa) * std::atan(y) + y / kappa) -
             (1.0 - std::exp(-1.0 / (1.0 / y + y * y / (3.0 * rhobar * rhobar)))));
    // eta is brought to uPa s first. The sum below is in mW/(m K) and is converted on return.
    const double lambda2 = 177.8514 * rhobar * cpbar * Tbar / (eta * 1e6) * Z;
    return (lambda0 * lambda1 + lambda2) * 1e-3;
}

// Dense mixtures: the corresponding-states estimate without fitted density
// corrections overestimates liquid viscosity by tens of percent. Each
// component's own correlation, compared with its estimate at the state that
// corresponds to the mixture's (same reduced temperature and density), gives
// the correction; the mixture takes their mole-fraction weighted geometric
// mean. Applied from 1.5 to full weight at 2 times the critical density (the
// gas needs none, and near the critical density a component's corresponding
// state may lie in its two-phase region); factors outside 1/2..2 and
// components that give no value there are left out.
double mixtureViscosityCalibration(const Models& m, const Point& pt) {
    // Pure fluids come this way, and so do the uncalibrated estimates, whose own evaluation would
    // otherwise call for a calibration again.
    if (m.viscosityCalibration.empty())
        return 1.0;
    // Rises linearly with density: 0 up to 1.5 times the critical density, 0.5 at 1.75 times, 1
    // from 2 times on. The correction therefore fades in without a step.
    const double w = std::clamp((pt.rho / m.criticalDensity_molm3 - 1.5) / 0.5, 0.0, 1.0);
    // Returns before evaluating the components, so gas states do not pay for two viscosities per
    // component.
    if (w == 0.0)
        return 1.0;
    double lnC = 0.0;
    for (const Models::ViscosityCalibration& c : m.viscosityCalibration) {
        // The component at the mixture's reduced temperature and density, by the ratios prepared
        // at construction.
        const double T = pt.T * c.temperatureRatio, rho = pt.rho * c.densityRatio;
        try {
            // Either call may refuse the state, for instance beyond close packing; the component
            // then contributes a factor of 1. The weights of the others are not rescaled.
            const double ratio = c.own->viscosity(T, rho) / c.estimate->viscosity(T, rho);
            if (ratio > 0.5 && ratio < 2.0)
                lnC += w * c.weight * std::log(ratio);
        } catch (const TransportError&) {
            // no correction from this component
        }
    }
    // Weighted geometric mean. Two equal parts with ratios 0.8 and 0.9 at full weight give
    // sqrt(0.72) = 0.849.
    return std::exp(lnC);
}

double viscosityOf(const Models& m, const Point& pt) {
    return std::visit(
        [&](const auto& model) -> double {
            using V = std::decay_t<decltype(model)>;
            if constexpr (std::is_same_v<V, StructuredViscosity>) {
                // Evaluated once and handed on, because the background may scale with it.
                const double eta0 = diluteViscosityOf(m, pt.T);
                return eta0 + structuredBackground(m, model, pt, eta0);
            } else if constexpr (std::is_same_v<V, EcsViscosity>) {
                // The dilute part comes from the fluid's own Lennard-Jones parameters; the
                // reference contributes just the dense part, so the low-density limit does not
                // depend on the mapping.
                const double eta0 = diluteViscosityOf(m, pt.T);
                double f = 1.0, h = 1.0;
                const double background = ecsBackground(m, *m.viscosityReference, model.psi, pt, false, f, h);
                const double M = model.molarMass_kgmol, M0 = m.viscosityReference->eos().molarMass_kgmol();
                // Scales the reference background by temperature, volume and mass. For f = 1.1, h
                // = 1.2 and equal masses the factor is 1.049 * 0.886 = 0.929.
                const double eta = eta0 + background * std::sqrt(f) * std::pow(h, -2.0 / 3.0) * std::sqrt(M / M0);
                return eta * mixtureViscosityCalibration(m, pt);
            } else if constexpr (std::is_same_v<V, EntropyScalingViscosity>) {
                const double eta0 = diluteViscosityOf(m, pt.T);
                // rhosr_critical is negative, as checked in create, so x is positive where the
                // residual entropy is negative and reaches 1 where the product equals its critical
                // value.
                const double x = pt.rho * pt.state().residualEntropy_JmolK / model.rhosrCritical;
                // A steep switch from the vapour to the liquid polynomial around xCrossover: 0.05
                // above it the liquid weight is already 0.993. The blend is made in the exponent,
                // so the result stays positive.
                const double psi = 1.0 / (1.0 + std::exp(-100.0 * (x - model.xCrossover)));
                const auto& L = model.cLiq;
                const auto& V2 = model.cVap;
                const double fLiq = L[0] + x * (L[1] + x * (L[2] + x * L[3]));
                const double fVap = V2[0] + x * (V2[1] + x * (V2[2] + x * V2[3]));
                const double etaStarRef = std::exp(psi * fLiq + (1.0 - psi) * fVap);
                return eta0 * (1.0 + model.C * (etaStarRef - 1.0));
            } else if constexpr (std::is_same_v<V, ChungViscosity>) {
                return chungViscosity(model, pt.T, pt.rho);
            } else if constexpr (std::is_same_v<V, WaterViscosity>) {
                return waterViscosity(pt);
            } else if constexpr (std::is_same_v<V, HeliumViscosity>) {
                // Helium is correlated in mass density, R23 in molar density.
                return heliumViscosity(pt.T, pt.rhoMass());
            } else {
                return r23Viscosity(pt.T, pt.rho);
            }
        },
        m.viscosity);
}

// Critical enhancement of the conductivity in W/(m K). It needs the viscosity in Pa s, since
// fluctuations decay more slowly in a viscous fluid. The scaling uses the reducing values of the
// equation of state, not the critical point kept in Models.
double olchowySengers(const Models& m, const OlchowySengers& c, const Point& pt, double eta) {
    const HelmholtzEos& eos = *m.eos;
    const double rhoc = eos.reducingDensity_molm3(), pc = eos.reducingPressure_Pa();
    const EosState& s = pt.state();
    // Reduced susceptibility; it grows without bound as the pressure derivative goes to 0 at the
    // critical point.
    const double X = pc / (rhoc * rhoc) * pt.rho / s.dpdrho_T;
    const double Tref = c.referenceTemperature_K;
    // The susceptibility at the reference temperature and the same density, scaled by Tref/T. The
    // difference is the critical part alone.
    const double Xref = pc / (rhoc * rhoc) * pt.rho / dpdrhoAt(eos, Tref, pt.rho) * Tref / pt.T;
    const double num = X - Xref;
    // No enhancement where the susceptibility difference is not positive
    // (beyond round-off): far from the critical point.
    if (num < 10.0 * std::numeric_limits<double>::epsilon())
        return 0.0;
    // Correlation length in metres; the product with the cutoff qD is dimensionless.
    const double zeta = c.xi0_m * std::pow(num / c.Gamma, c.nu / c.gamma);
    const double cp = s.cp_JmolK, cv = s.cv_JmolK;
    const double qz = c.qD_per_m * zeta;
    constexpr double pi = std::numbers::pi;
    const double omega = 2.0 / pi * ((cp - cv) / cp * std::atan(qz) + cv / cp * qz);
    const double omega0 = 2.0 / pi * (1.0 - std::exp(-1.0 / (1.0 / qz + qz * qz / 3.0 / (s.delta * s.delta))));
    // omega holds the full contribution and omega0 the part already counted in the background.
    // Their difference goes to zero as the correlation length shrinks.
    return pt.rho * cp * c.R_D * kBoltzmann * pt.T / (6.0 * pi * eta * zeta) * (omega - omega0);
}

// Conductivity above the dilute gas without the critical part. It serves the fluid itself and,
// through backgroundConductivity, fluids that use it as reference; those add their own dilute and
// critical parts.
double structuredConductivityBackground(const StructuredConductivity& c, const Point& pt) {
    return std::visit(
        [&](const auto& r) -> double {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, std::monostate>) {
                return 0.0;
            } else if constexpr (std::is_same_v<R, PolynomialResidual>) {
                // This form carries its own reducing values and works in mass density.
                const double tau = r.reducingTemperature_K / pt.T, delta = pt.rhoMass() / r.reducingDensity_kgm3;
                double sum = 0.0;
                for (std::size_t i = 0; i < r.B.size(); ++i)
                    sum += r.B[i] * powReal(tau, r.t[i]) * powReal(delta, r.d[i]);
                return sum;
            } else {
                // This form has no reducing values of its own and takes those of the equation of
                // state, in molar density.
                const double tau = pt.eos.reducingTemperature_K() / pt.T,
                             delta = pt.rho / pt.eos.reducingDensity_molm3();
                double sum = 0.0;
                // A gamma of 0 makes the exponential 1 and leaves a plain polynomial term.
                for (std::size_t i = 0; i < r.A.size(); ++i)
                    sum += r.A[i] * powReal(tau, r.t[i]) * powReal(delta, r.d[i]) *
                           std::exp(-r.gamma[i] * powReal(delta, r.l[i]));
                return sum;
            }
        },
        c.residual);
}

double heliumConductivity(const Point& pt, double eta) {
    // Hands & Arp (1981) as tabulated by Arp, McCarty & Friend (1998) [W/(m K)].
    const double T = pt.T, rho = pt.rhoMass();
    // The reducing density of the logarithm. The critical part below uses its own value of 69.158;
    // the two belong to different fits and are not interchangeable.
    constexpr double rhoc = 68.0;
    const double expo =
        3.739232544 / T - 2.620316969e1 / (T * T) + 5.982252246e1 / (T * T * T) - 4.926397634e1 / (T * T * T * T);
    const double lambda0 = 2.7870034e-3 * std::pow(T, 7.034007057e-1) * std::exp(expo);
    static constexpr double c[] = {1.862970530e-4,  -7.275964435e-7, -1.427549651e-4, 3.290833592e-5,
                                   -5.213335363e-8, 4.492659933e-8,  -5.924416513e-9, 7.087321137e-6,
                                   -6.013335678e-6, 8.067145814e-7,  3.995125013e-7};
    const double t13 = std::cbrt(T), t23 = t13 * t13;
    double excess =
        (c[0] + c[1] * T + c[2] * t13 + c[3] * t23) * rho + (c[4] + c[5] * t13 + c[6] * t23) * rho * rho * rho;
    // The logarithm needs a positive density. Its product with rho squared goes to 0, so leaving
    // the term out at zero density is the right limit.
    if (rho > 0.0)
        excess += (c[7] + c[8] * t13 + c[9] * t23 + c[10] / T) * rho * rho * std::log(rho / rhoc);
    double critical = 0.0;
    // The critical part is worked out inside this temperature window; elsewhere it stays 0 and eta
    // is not used.
    if (T > 3.5 && T < 12.0 && rho > 0.0) {
        constexpr double x0 = 0.392, E1 = 2.8461, E2 = 0.27156, beta = 0.3554, gamma = 1.1743, delta = 4.304,
                         rhocCrit = 69.158, TcCrit = 5.18992, pc = 2.2746e5;
        const double dT = std::abs(1.0 - T / TcCrit), dRho = std::abs(1.0 - rho / rhocCrit);
        const EosState& s = pt.state();
        // Isothermal compressibility in 1/Pa from the equation of state.
        const double KT = 1.0 / (pt.rho * s.dpdrho_T);
        double KTbar = KT;
        // Squared distance from the critical point, in units of 20 % in temperature and 25 % in
        // density. For dT = 0.1 and dRho = 0.125 it is 0.25 + 0.25 = 0.5.
        const double W = std::pow(dT / 0.2, 2) + std::pow(dRho / 0.25, 2);
        // Inside that ellipse the scaled compressibility is blended in: it counts alone at W = 0
        // and not at all at W = 1, so the two join without a step. dRho = 0 is excluded because x
        // divides by it.
        if (W <= 1.0 && dRho > 0.0) {
            const double x = std::pow(dT / dRho, 1.0 / beta);
            const double u = (x + x0) / x0;
            const double E = E2 * std::pow(u, 2.0 / beta) + 1.0;
            const double hx = E1 * u * std::pow(E, (gamma - 1.0) / (2.0 * beta));
            const double dhdx =
                E1 *
                (E2 * std::pow(u, 2.0 / beta) * (gamma - 1.0) * std::pow(E, 0.5 * (gamma - 1.0) / beta) +
                 beta * beta * std::pow(E, 0.5 * (2.0 * beta + gamma - 1.0) / beta)) /
                (beta * beta * x0 * E);
            const double rhs = std::pow(dRho, delta - 1.0) * (delta * hx - x / beta * dhdx);
            const double KTprime = 1.0 / (rhs * std::pow(rho / rhocCrit, 2) * pc);
            KTbar = W * KT + (1.0 - W) * KTprime;
            // The scaled compressibility has no meaning where it turns negative.
            if (!(KTbar > 0.0))
                KTbar = KT;
        }
        critical = 3.4685233e-17 * 3.726229668 * std::sqrt(KTbar) * T * T / rho / eta * s.dpdT_rho * s.dpdT_rho *
                   std::exp(-18.66 * dT * dT - 4.25 * std::pow(dRho, 4));
    }
    return lambda0 + excess + critical;
}

// Takes no viscosity from the caller: it computes its own from the same authors' correlation, so a
// refused viscosity of the fluid's model does not affect methane's conductivity.
double methaneConductivity(const Models& m, const MethaneConductivity& c, const Point& pt) {
    // Friend, Ely & Ingham (1989) [mW/(m K)] -> W/(m K).
    const double tau = 190.55 / pt.T, delta = pt.rho / 10139.0;
    const double t = pt.T / 174.0;
    const double etaDilute = methaneFriendDilute_uPas(pt.T);
    const double eta = etaDilute + methaneFriendResidual_uPas(pt.T, pt.rho);
    const EosState& s = pt.state();
    const double R = m.eos->gasConstant_JmolK();
    const double fint = 1.458850 - 0.4377162 / t;
    // cp0 - R over R is the ideal-gas cv in units of R; 1.5 of it is translation, and the rest is
    // the internal motion that fint weights.
    const double dilute = 0.51828 * etaDilute * (3.75 - fint * (1.5 - (s.cp0_JmolK - R) / R));
    static constexpr double rl[] = {1, 3, 4, 4, 5, 5};
    static constexpr double sl[] = {0, 0, 0, 1, 0, 1};
    static constexpr double jl[] = {2.4149207, 0.55166331, -0.52837734, 0.073809553, 0.24465507, -0.047613626};
    double sum = 0.0;
    for (int i = 0; i < 6; ++i)
        sum += jl[i] * std::pow(delta, rl[i]) * std::pow(tau, sl[i]);
    // Stays 1 outside the subcritical vapour. For vapour below the critical temperature it is the
    // saturated-liquid density from the ancillary equation over the critical density.
    double deltaSigma = 1.0;
    if (pt.T < m.criticalTemperature_K && pt.rho < m.criticalDensity_molm3) {
        const double theta = 1.0 - pt.T / c.ancillaryReducingTemperature_K;
        deltaSigma =
            c.ancillaryReducingDensity_molm3 * (1.0 + c.liquidAncillary.eval(theta)) / m.criticalDensity_molm3;
    }
    const double residual = 6.29638 * (sum + 1.5554612 * delta * delta / deltaSigma);
    const double Tstar = 1.0 - 1.0 / tau, rhostar = 1.0 - delta;
    const double F = std::exp(-2.646 * std::sqrt(std::abs(Tstar)) - 2.678 * rhostar * rhostar + 0.637 * rhostar);
    const double dpdrhoReduced = 1.0 + 2.0 * s.delta * s.r.a_d + s.delta * s.delta * s.r.a_dd;
    // Susceptibility from the equation of state, the default when the state is not close to the
    // critical point.
    double chi = 0.28631 * delta * tau / dpdrhoReduced;
    if (std::abs(Tstar) < 0.03) {
        // On the critical isochore the scaled variable below would divide by zero, so a power law
        // in temperature alone replaces it. The wider branch covers densities within 3 %.
        if (std::abs(rhostar) < 1e-16) {
            chi = 0.0801 * std::pow(std::abs(Tstar), -1.190);
        } else if (std::abs(rhostar) < 0.03) {
            constexpr double beta = 0.355, W = -1.401, S = -6.098, E = 0.287, a = 3.352, b = 0.732, Rr = 0.535,
                             Q = 0.1133;
            const double scaled = std::pow(std::abs(rhostar), -1.0 / beta);
            const double omega = W * Tstar * scaled;
            double theta = 1.0;
            if (Tstar < -scaled / S)
                theta = 1.0 + E * std::pow(1.0 + S * Tstar * scaled, 2.0 * beta);
            chi = Q * std::pow(std::abs(rhostar), -a) * std::pow(theta, b) / (theta + omega * (theta + Rr));
        }
    }
    const double dpdT = 1.0 + s.delta * s.r.a_d - s.delta * s.tau * s.r.a_dt;
    // A fractional power of a negative chi would be NaN, which the positive test avoids; the
    // critical part is then 0.
    const double critical = chi > 0.0 ? 91.855 / (eta * tau * tau) * dpdT * dpdT * std::pow(chi, 0.4681) * F : 0.0;
    return (dilute + residual + critical) * 1e-3;
}

// Sum of dilute, dense and critical parts in W/(m K). eta is the viscosity at the same state in Pa
// s and may be NaN when the viscosity was refused; it matters to the branches with a critical part
// that divides by it.
double conductivityOf(const Models& m, const Point& pt, double eta) {
    return std::visit(
        [&](const auto& model) -> double {
            using C = std::decay_t<decltype(model)>;
            if constexpr (std::is_same_v<C, StructuredConductivity>) {
                const double dilute = std::visit(
                    [&](const auto& d) -> double {
                        using D = std::decay_t<decltype(d)>;
                        if constexpr (std::is_same_v<D, RatioOfPolynomialsDilute>) {
                            const double Tr = pt.T / d.reducingTemperature_K;
                            // The coefficients may list terms in any order; both sums use the same
                            // reduced temperature.
                            return d.numerator.eval(Tr) / d.denominator.eval(Tr);
                        } else if constexpr (std::is_same_v<D, Eta0AndPolyDilute>) {
                            // The coefficients expect uPa s. create has made sure that the
                            // viscosity model has a separate dilute part.
                            const double eta0 = diluteViscosityOf(m, pt.T) * 1e6;
                            const double tau = m.eos->reducingTemperature_K() / pt.T;
                            // The first coefficient multiplies the viscosity and its exponent is
                            // not read; t still has an entry there, because create requires equal
                            // lengths. create also refuses an empty A, so index 0 exists.
                            double sum = d.A[0] * eta0;
                            for (std::size_t i = 1; i < d.A.size(); ++i)
                                sum += d.A[i] * powReal(tau, d.t[i]);
                            return sum;
                        } else if constexpr (std::is_same_v<D, Co2HuberDilute>) {
                            return co2HuberDiluteConductivity(m.eos->reducingTemperature_K() / pt.T);
                        } else {
                            const double eta0 = ethaneFriendDilute(pt.T) * 1e6;
                            const double fint = 1.7104147 - 0.6936482 / (pt.T / 245.0);
                            const double R = m.eos->gasConstant_JmolK();
                            const double cv0R = (pt.state().cp0_JmolK - R) / R;
                            // Same structure as methane's dilute part, with the prefactor set to
                            // give W/(m K) from uPa s.
                            return 0.276505e-3 * eta0 * (3.75 - fint * (1.5 - cv0R));
                        }
                    },
                    model.dilute);
                const double background = structuredConductivityBackground(model, pt);
                const double critical = std::visit(
                    [&](const auto& c) -> double {
                        using K = std::decay_t<decltype(c)>;
                        if constexpr (std::is_same_v<K, std::monostate>) {
                            return 0.0;
                        } else if constexpr (std::is_same_v<K, OlchowySengers>) {
                            return olchowySengers(m, c, pt, eta);
                        } else if constexpr (std::is_same_v<K, R123LaeseckeCritical>) {
                            return r123Critical(m.eos->reducingTemperature_K() / pt.T,
                                                pt.rho / m.eos->reducingDensity_molm3());
                        } else {
                            return ammoniaTufeuCritical(pt.T, pt.rhoMass());
                        }
                    },
                    model.critical);
                return dilute + background + critical;
            } else if constexpr (std::is_same_v<C, EcsConductivity>) {
                const double M = model.molarMass_kgmol;
                const double R = m.eos->gasConstant_JmolK();
                // Internal motion of the molecules. A mixture adds its components' terms linearly
                // in mole fraction, each with the component's own Lennard-Jones parameters, mass
                // and ideal-gas heat capacity; a pure fluid has one term.
                double internal = 0.0;
                for (const InternalConductivityTerm& t : model.internal) {
                    const double eta0 = kineticTheoryViscosity(t.lj, t.molarMass_kgmol, pt.T) * 1e6;  // uPa s
                    const double fint = t.fInt.eval(pt.T / t.fIntReducingTemperature_K);
                    const double Ri = t.eos->gasConstant_JmolK();
                    // cp0 from the component's own equation of state, at the mixture's temperature
                    // and that component's reducing temperature.
                    const double cp0 = Ri * (1.0 - std::pow(t.eos->reducingTemperature_K() / pt.T, 2) *
                                                       t.eos->idealTauTau(t.eos->reducingTemperature_K() / pt.T));
                    // The part of cp0 above the 2.5 R of a monatomic gas, per kilogram. With fint
                    // = 1.32e-3, eta0 = 12 uPa s and 500 J/(kg K) the term is 7.92e-3 W/(m K).
                    internal +=
                        t.weight * fint * eta0 * (cp0 / t.molarMass_kgmol - 2.5 * Ri / t.molarMass_kgmol) / 1e3;
                }
                const double eta0 = kineticTheoryViscosity(model.lj, M, pt.T) * 1e6;  // uPa s
                // Translation: 15/4 R/M eta0. With M = 0.1 kg/mol, R = 8.314 J/(mol K) and eta0 =
                // 12 uPa s this is about 3.74e-3 W/(m K).
                const double translational = 15.0e-3 / 4.0 * R / (M * 1000.0) * eta0;
                double f = 1.0, h = 1.0;
                const double background = ecsBackground(m, *m.conductivityReference, model.psi, pt, true, f, h);
                const double M0 = m.conductivityReference->eos().molarMass_kgmol();
                // The mass ratio is the inverse of the one for viscosity: heavier molecules carry
                // momentum better and heat worse.
                const double Flambda = std::sqrt(f) * std::pow(h, -2.0 / 3.0) * std::sqrt(M0 / M);
                // The enhancement is taken at the fluid's own state, not from the reference, as
                // its critical point need not fall together with the mapped one.
                return internal + translational + background * Flambda + olchowySengers(m, model.critical, pt, eta);
            } else if constexpr (std::is_same_v<C, WaterConductivity>) {
                return waterConductivity(pt, eta);
            } else if constexpr (std::is_same_v<C, HeliumConductivity>) {
                return heliumConductivity(pt, eta);
            } else if constexpr (std::is_same_v<C, R23Conductivity>) {
                return r23Conductivity(pt.T, pt.rho);
            } else {
                return methaneConductivity(m, model, pt);
            }
        },
        m.conductivity);
}

void checkInput(const Models& m, double T, double rho) {
    // The negated comparisons refuse NaN along with out-of-range values. Zero density is allowed
    // and gives the dilute-gas limit.
    if (!(T > 0.0) || !std::isfinite(T) || !(rho >= 0.0) || !std::isfinite(rho))
        throw TransportError(TransportError::Kind::badInput,
                             describeState(m, T, rho) + ": temperature must be positive and density not negative");
}

double checked(const Models& m, double T, double rho, double value, const char* what) {
    // The last gate for results: NaN, infinity, zero and negative values become an outOfRange
    // refusal. The limit density of 0 says that none is known, and ecsBackground does not try to
    // translate it.
    if (!std::isfinite(value) || !(value > 0.0))
        throw TransportError(TransportError::Kind::outOfRange,
                             describeState(m, T, rho) + ": the " + what + " correlation gives no valid value here",
                             0.0, "no valid value");
    return value;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

FluidTransport::FluidTransport() : m_models(std::make_unique<Models>()) {}
// Defined here, where Models is a complete type, as the owning pointer needs that to delete it.
FluidTransport::~FluidTransport() = default;

namespace {

// The first entry of a list is the one in use. A missing key, a non-array or an empty list gives
// null, upon which create falls back to the predictive estimate. The pointer refers into the
// document and must not outlive it.
const json* defaultEntry(const json& transport, const char* key) {
    if (!transport.contains(key))
        return nullptr;
    const json& list = transport.at(key);
    if (!list.is_array() || list.empty())
        return nullptr;
    return &list.at(0);
}

// Looks through the whole list and not just the default entry: a fluid that defaults to entropy
// scaling may still list a corresponding-states model with fitted Lennard-Jones parameters.
const json* ecsViscosityEntry(const json& transport) {
    if (!transport.contains("viscosity") || !transport.at("viscosity").is_array())
        return nullptr;
    for (const json& m : transport.at("viscosity"))
        if (m.is_object() && m.value("model", std::string()) == "ECS")
            return &m;
    return nullptr;
}

}  // namespace

// Order matters inside: the equation of state and the critical point first, then viscosity, then
// conductivity, which looks at the chosen viscosity for its Lennard-Jones parameters and for a
// dilute part. Bad data throws before the object is handed out, so callers do not see a half-built
// one.
std::shared_ptr<const FluidTransport> FluidTransport::create(const json& fluid,
                                                             std::shared_ptr<const HelmholtzEos> eos,
                                                             const Resolver& resolve,
                                                             const TransportOptions& options) {
    if (!eos)
        throw TransportError(TransportError::Kind::badData, "transport: no equation of state given");
    std::shared_ptr<FluidTransport> self(new FluidTransport());
    Models& m = *self->m_models;
    m.id = fluid.is_object() ? fluid.value("id", std::string("?")) : std::string("?");
    m.eos = std::move(eos);
    const Reader rd{m.id};
    const double Tred = m.eos->reducingTemperature_K(), rhored = m.eos->reducingDensity_molm3();
    // Without a published critical point, the reducing point of the equation of state takes its
    // place.
    if (fluid.is_object() && fluid.contains("critical_point") && fluid.at("critical_point").is_object()) {
        m.criticalTemperature_K = rd.num(fluid.at("critical_point"), "T_K");
        m.criticalDensity_molm3 = rd.num(fluid.at("critical_point"), "rho_mol_m3");
    } else {
        m.criticalTemperature_K = Tred;
        m.criticalDensity_molm3 = rhored;
    }
    // A named object, so that the reference below has something to bind to that lives as long as
    // the function.
    const json empty = json::object();
    const json& transport = fluid.is_object() && fluid.contains("transport") && fluid.at("transport").is_object()
                                ? fluid.at("transport")
                                : empty;
    // The resolver is needed by corresponding-states models alone; a fluid with its own
    // correlations can be created without one.
    auto reference = [&](const std::string& id) {
        if (!resolve)
            badData(m.id, "no reference fluid available for corresponding states");
        auto r = resolve(id);
        if (!r)
            badData(m.id, "reference fluid " + id + " not available");
        return r;
    };

    // Viscosity
    std::optional<LennardJones> fluidLj;
    if (const json* v = defaultEntry(transport, "viscosity")) {
        const std::string model = rd.str(*v, "model");
        const std::string cite = citation(*v);
        if (model == "dilute+initial_density+residual") {
            StructuredViscosity s;
            s.lj = readLennardJones(rd, *v);
            s.dilute = readViscosityDilute(rd, rd.obj(*v, "dilute"));
            s.initial = readViscosityInitial(rd, *v);
            s.residual = readViscosityResidual(rd, *v);
            // A sigma above 1 m stands for absent parameters. The Rainwater-Friend term cannot do
            // without them, since it scales with sigma cubed.
            if (std::holds_alternative<RainwaterFriendInitial>(s.initial) && s.lj.sigma_m > 1.0)
                badData(m.id, "initial-density term without Lennard-Jones parameters");
            // Plausible parameters are kept for the conductivity and for mixtures; otherwise the
            // Chung estimate is used there.
            if (s.lj.sigma_m < 1.0)
                fluidLj = s.lj;
            m.viscosity = std::move(s);
            m.viscosityName = "dilute gas + initial density + residual, " + cite;
        } else if (model == "ECS") {
            EcsViscosity e = readEcsViscosity(rd, *v, m.eos->molarMass_kgmol());
            fluidLj = e.lj;
            // referenceId is read here and in the name before the model is moved into place below.
            m.viscosityReference = reference(e.referenceId);
            m.viscosityName = "corresponding states (" + e.referenceId + " reference), " + cite;
            m.viscosity = std::move(e);
        } else if (model == "residual_entropy_scaling_rhosr") {
            EntropyScalingViscosity e;
            // The dilute part of this model rests on the estimated parameters, even if another
            // entry of the file lists fitted ones.
            e.lj = chungLennardJones(Tred, rhored);
            e.C = rd.num(*v, "C");
            const auto cl = rd.vec(*v, "c_liq"), cv = rd.vec(*v, "c_vap");
            // The targets of the copies are four-element arrays, so a different length has to be
            // refused before copying.
            if (cl.size() != 4 || cv.size() != 4)
                badData(m.id, "entropy-scaling polynomials need 4 coefficients");
            std::copy(cl.begin(), cl.end(), e.cLiq.begin());
            std::copy(cv.begin(), cv.end(), e.cVap.begin());
            e.rhosrCritical = rd.num(*v, "rhosr_critical");
            e.xCrossover = rd.num(*v, "x_crossover", 2.0);
            // Negative like the residual entropy it is built from; this makes the scaled variable
            // x positive, and the test also keeps a division by zero out.
            if (!(e.rhosrCritical < 0.0))
                badData(m.id, "rhosr_critical must be negative");
            m.viscosity = e;
            m.viscosityName = "residual-entropy scaling, " + cite;
        } else if (model == "Chung") {
            // The critical constants are those of the entry, which the generalized correlation was
            // set up with, not the ones in Models.
            ChungViscosity c{rd.num(*v, "T_critical_K"),         rd.num(*v, "rho_critical_mol_m3"),
                             rd.num(*v, "molar_mass_kg_mol"),    rd.num(*v, "acentric"),
                             rd.num(*v, "dipole_moment_D", 0.0), rd.num(*v, "kappa", 0.0)};
            m.viscosity = c;
            m.viscosityName = "Chung et al. 1988 (generalized), " + cite;
        } else if (model == "coefficients_not_in_data_files") {
            const std::string id = hardcodedId(rd, *v);
            if (id == "Water")
                m.viscosity = WaterViscosity{};
            else if (id == "Helium")
                m.viscosity = HeliumViscosity{};
            else if (id == "R23")
                m.viscosity = R23Viscosity{};
            else
                badData(m.id, "unknown viscosity correlation '" + id + "'");
            m.viscosityName = "published correlation, " + cite;
        } else {
            badData(m.id, "unknown viscosity model '" + model + "'");
        }
    } else {
        // No viscosity data: estimate from a chosen reference, with Lennard-Jones parameters from
        // the reducing point and no density correction.
        const std::string ref = predictiveReference(fluid, m.criticalTemperature_K);
        EcsViscosity e{ref, chungLennardJones(Tred, rhored), noShapeCorrection(), m.eos->molarMass_kgmol()};
        fluidLj = e.lj;
        m.viscosityReference = reference(ref);
        m.viscosity = std::move(e);
        m.viscosityPredictive = true;
        m.viscosityName = "predictive corresponding states (" + ref + " reference, Chung Lennard-Jones estimates)";
    }

    // Thermal conductivity
    auto ecsLennardJones = [&]() -> LennardJones {
        // Entropy scaling leaves fluidLj unset, so this case is decided by the option: fitted
        // parameters from a listed corresponding-states entry if asked for and present, the Chung
        // estimate otherwise.
        if (std::holds_alternative<EntropyScalingViscosity>(m.viscosity)) {
            if (options.ecsConductivityLennardJones == LennardJonesChoice::literature)
                if (const json* e = ecsViscosityEntry(transport))
                    return readLennardJones(rd, *e);
            return chungLennardJones(Tred, rhored);
        }
        // The parameters the viscosity model uses, so that both properties share one dilute gas.
        if (fluidLj)
            return *fluidLj;
        return chungLennardJones(Tred, rhored);
    };
    if (const json* c = defaultEntry(transport, "thermal_conductivity")) {
        const std::string model = rd.str(*c, "model");
        const std::string cite = citation(*c);
        if (model == "dilute+residual+critical") {
            StructuredConductivity s;
            const json& d = rd.obj(*c, "dilute");
            const std::string dform = rd.str(d, "form");
            if (dform == "ratio_of_polynomials") {
                // Some pseudo-pure files list one exponent more than coefficients;
                // the surplus exponent belongs to no term.
                auto lenient = [&](const char* aKey, const char* tKey) {
                    PowerSum p{rd.vec(d, aKey), rd.vec(d, tKey)};
                    if (p.t.size() < p.a.size())
                        badData(m.id, "too few exponents in the dilute conductivity");
                    // Cuts the surplus: three coefficients with four exponents lose the last
                    // exponent. Too few exponents have been refused above.
                    p.t.resize(p.a.size());
                    return p;
                };
                s.dilute =
                    RatioOfPolynomialsDilute{lenient("A", "n"), lenient("B", "m"), rd.num(d, "T_reducing_K")};
            } else if (dform == "eta0_and_poly") {
                Eta0AndPolyDilute e{rd.vec(d, "A"), rd.vec(d, "t")};
                rd.sameLength(e.A, {&e.t}, "eta0_and_poly");
                // The evaluation reads the first coefficient without a test.
                if (e.A.empty())
                    badData(m.id, "empty eta0_and_poly");
                // diluteViscosityOf is called for this form at evaluation. Checking now reports
                // the mismatch at construction instead of at the first state.
                if (!std::holds_alternative<StructuredViscosity>(m.viscosity))
                    badData(m.id, "eta0_and_poly needs a dilute-gas viscosity");
                s.dilute = e;
            } else if (dform == "coefficients_not_in_data_files") {
                const std::string id = hardcodedId(rd, d);
                if (id == "CarbonDioxideHuberJPCRD2016")
                    s.dilute = Co2HuberDilute{};
                else if (id == "Ethane")
                    s.dilute = EthaneFriendConductivityDilute{};
                else
                    badData(m.id, "unknown dilute conductivity correlation '" + id + "'");
            } else {
                badData(m.id, "unknown dilute conductivity form '" + dform + "'");
            }
            const json& r = rd.obj(*c, "residual");
            const std::string rform = rd.str(r, "form");
            if (rform == "polynomial") {
                PolynomialResidual p{rd.vec(r, "B"), rd.vec(r, "t"), rd.vec(r, "d"), rd.num(r, "T_reducing_K"),
                                     rd.num(r, "rho_reducing_kg_m3")};
                rd.sameLength(p.B, {&p.t, &p.d}, "polynomial");
                s.residual = p;
            } else if (rform == "polynomial_and_exponential") {
                PolynomialExponentialResidual p{rd.vec(r, "A"), rd.vec(r, "t"), rd.vec(r, "d"), rd.vec(r, "gamma"),
                                                rd.vec(r, "l")};
                rd.sameLength(p.A, {&p.t, &p.d, &p.gamma, &p.l}, "polynomial_and_exponential");
                s.residual = p;
            } else {
                badData(m.id, "unknown residual conductivity form '" + rform + "'");
            }
            // The object is required even for a fluid without an enhancement; such a file says so
            // with the form none or none_given.
            const json& k = rd.obj(*c, "critical");
            const std::string kform = rd.str(k, "form");
            if (kform == "simplified_olchowy_sengers")
                s.critical = readOlchowySengers(rd, k, Tred);
            else if (kform == "none" || kform == "none_given")
                s.critical = std::monostate{};
            else if (kform == "coefficients_not_in_data_files") {
                const std::string id = hardcodedId(rd, k);
                if (id == "R123")
                    s.critical = R123LaeseckeCritical{};
                else if (id == "Ammonia")
                    s.critical = AmmoniaTufeuCritical{};
                else
                    badData(m.id, "unknown critical conductivity correlation '" + id + "'");
            } else {
                badData(m.id, "unknown critical conductivity form '" + kform + "'");
            }
            m.conductivity = std::move(s);
            m.conductivityName = "dilute gas + residual + critical enhancement, " + cite;
        } else if (model == "ECS") {
            EcsConductivity e;
            e.referenceId = rd.str(*c, "reference_fluid");
            e.psi = readShapeCorrection(rd, *c);
            const json& fi = rd.obj(*c, "f_int");
            e.lj = ecsLennardJones();
            e.molarMass_kgmol = m.eos->molarMass_kgmol();
            // One term of weight 1 for the pure fluid. It holds its own share of the equation of
            // state, so a mixture can take the term over as it is.
            e.internal = {
                {1.0, rd.sum(fi, "a", "t", "f_int"), rd.num(fi, "T_reducing_K"), e.lj, e.molarMass_kgmol, m.eos}};
            // The entry's critical parameters are not read; the general ones are used with this
            // fluid's reducing temperature.
            e.critical = defaultOlchowySengers(Tred);
            m.conductivityReference = reference(e.referenceId);
            m.conductivityName = "corresponding states (" + e.referenceId + " reference), " + cite;
            m.conductivity = std::move(e);
        } else if (model == "coefficients_not_in_data_files") {
            const std::string id = hardcodedId(rd, *c);
            if (id == "Water")
                m.conductivity = WaterConductivity{};
            else if (id == "Helium")
                m.conductivity = HeliumConductivity{};
            else if (id == "R23")
                m.conductivity = R23Conductivity{};
            else if (id == "Methane") {
                MethaneConductivity mc;
                // Methane's residual part needs the saturated-liquid density, so the ancillary
                // equation of the fluid file is a required input here.
                const json& anc = rd.obj(rd.obj(fluid, "ancillaries"), "rho_sat_liquid");
                mc.liquidAncillary = rd.sum(anc, "n", "t", "rho_sat_liquid");
                mc.ancillaryReducingTemperature_K = rd.num(anc, "T_r_K");
                mc.ancillaryReducingDensity_molm3 = rd.num(anc, "reducing_value");
                m.conductivity = mc;
            } else {
                badData(m.id, "unknown conductivity correlation '" + id + "'");
            }
            m.conductivityName = "published correlation, " + cite;
        } else {
            badData(m.id, "unknown conductivity model '" + model + "'");
        }
    } else {
        const std::string ref = predictiveReference(fluid, m.criticalTemperature_K);
        EcsConductivity e;
        e.referenceId = ref;
        e.psi = noShapeCorrection();
        e.lj = ecsLennardJones();
        e.molarMass_kgmol = m.eos->molarMass_kgmol();
        // A constant: with exponent 0 the reducing temperature of 1 has no influence.
        e.internal = {{1.0, PowerSum{{kPredictiveFInt}, {0.0}}, 1.0, e.lj, e.molarMass_kgmol, m.eos}};
        e.critical = defaultOlchowySengers(Tred);
        m.conductivityReference = reference(ref);
        m.conductivity = std::move(e);
        m.conductivityPredictive = true;
        m.conductivityName = "predictive corresponding states (" + ref + " reference, f_int = 1.32e-3)";
    }
    // Set last, once the viscosity model is known. createMixtureModel reads it from each
    // component.
    m.mixingLj = ecsLennardJones();
    return self;
}

std::shared_ptr<const FluidTransport> FluidTransport::createMixture(const std::string& name,
                                                                    const std::vector<MixtureComponent>& components,
                                                                    std::shared_ptr<const HelmholtzEos> eos,
                                                                    double Tc, double rhoc,
                                                                    const Resolver& resolve) {
    // The public way in always calibrates; the flag exists for the inner estimates.
    return createMixtureModel(name, components, std::move(eos), Tc, rhoc, resolve, true);
}

std::shared_ptr<const FluidTransport> FluidTransport::createMixtureModel(
    const std::string& name, const std::vector<MixtureComponent>& components,
    std::shared_ptr<const HelmholtzEos> eos, double Tc, double rhoc, const Resolver& resolve,
    bool calibrateViscosity) {
    if (!eos)
        throw TransportError(TransportError::Kind::badData, "mixture " + name + ": no equation of state given");
    // Fractions are normalised by their sum, so 2 and 6 act as 0.25 and 0.75. A single zero is
    // allowed, a sum of zero is not.
    double total = 0.0;
    for (const MixtureComponent& c : components) {
        if (!c.transport || !(c.moleFraction >= 0.0) || !std::isfinite(c.moleFraction))
            throw TransportError(TransportError::Kind::badData,
                                 "mixture " + name + ": bad component or mole fraction");
        total += c.moleFraction;
    }
    if (components.empty() || !(total > 0.0))
        throw TransportError(TransportError::Kind::badData, "mixture " + name + ": no components");
    if (!(Tc > 0.0) || !(rhoc > 0.0))
        throw TransportError(TransportError::Kind::badData, "mixture " + name + ": critical point not positive");
    const std::string referenceId = "R134a";
    std::shared_ptr<const FluidTransport> reference = resolve ? resolve(referenceId) : nullptr;
    if (!reference)
        throw TransportError(TransportError::Kind::badData, "mixture " + name + ": no reference fluid R134a");

    std::shared_ptr<FluidTransport> self(new FluidTransport());
    Models& m = *self->m_models;
    m.id = name;
    m.eos = std::move(eos);
    m.criticalTemperature_K = Tc;
    m.criticalDensity_molm3 = rhoc;
    // Both properties use one reference, so a conformal state found for the viscosity also answers
    // the conductivity's request.
    m.viscosityReference = reference;
    m.conductivityReference = reference;

    // van der Waals one-fluid mixing rules of Klein et al. (1997).
    const std::size_t n = components.size();
    std::vector<double> x(n), M(n);
    std::vector<LennardJones> lj(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Reads the component's models directly, for data the public interface does not give out.
        const Models& c = *components[i].transport->m_models;
        x[i] = components[i].moleFraction / total;
        M[i] = c.eos->molarMass_kgmol();
        lj[i] = c.mixingLj;
    }
    double sigma3 = 0.0, epsSigma3 = 0.0, massSum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        // Runs over ordered pairs, so an unlike pair counts twice and a like pair once, as the
        // quadratic mixing rule requires.
        for (std::size_t j = 0; j < n; ++j) {
            // Sizes combine by the arithmetic mean, energies by the geometric and masses by the
            // harmonic one. For epsilon/k of 200 K and 288 K the pair gets 240 K; for 0.05 and 0.1
            // kg/mol it gets 0.0667.
            const double sij = 0.5 * (lj[i].sigma_m + lj[j].sigma_m);
            const double eij = std::sqrt(lj[i].epsilonOverK_K * lj[j].epsilonOverK_K);
            const double Mij = 2.0 * M[i] * M[j] / (M[i] + M[j]);
            sigma3 += x[i] * x[j] * sij * sij * sij;
            epsSigma3 += x[i] * x[j] * eij * sij * sij * sij;
            massSum += x[i] * x[j] * std::sqrt(eij) * sij * sij * std::sqrt(Mij);
        }
    }
    // The energy is an average weighted by sigma cubed, which has to be divided out again.
    LennardJones mix{std::cbrt(sigma3), epsSigma3 / sigma3};
    // Solves massSum = sqrt(epsilon M) sigma^2 for M. For a single component this returns its own
    // molar mass, which the inner estimates rely on.
    const double Mmix = massSum * massSum / (mix.epsilonOverK_K * std::pow(mix.sigma_m, 4));
    m.mixingLj = mix;

    EcsViscosity v;
    v.referenceId = referenceId;
    v.lj = mix;
    v.molarMass_kgmol = Mmix;
    EcsConductivity k;
    k.referenceId = referenceId;
    k.lj = mix;
    k.molarMass_kgmol = Mmix;
    k.critical = defaultOlchowySengers(m.eos->reducingTemperature_K());
    for (std::size_t i = 0; i < n; ++i) {
        const Models& c = *components[i].transport->m_models;
        const ShapeCorrection none = noShapeCorrection();
        const auto* ev = std::get_if<EcsViscosity>(&c.viscosity);
        // A density correction is tied to the reference it was fitted against. One made for
        // another reference is not carried over, and the component counts with a factor of 1.
        const ShapeCorrection& pv = ev && ev->referenceId == referenceId ? ev->psi : none;
        // The weighted terms are collected in one list, so the mixture's correction is the
        // mole-fraction average of its components'.
        for (const auto& t : pv.terms)
            v.psi.terms.push_back({x[i] * t.weight, t.sum, t.reducingDensity_molm3});
        const auto* ec = std::get_if<EcsConductivity>(&c.conductivity);
        const bool fitted = ec && ec->referenceId == referenceId;
        const ShapeCorrection& pc = fitted ? ec->psi : none;
        for (const auto& t : pc.terms)
            k.psi.terms.push_back({x[i] * t.weight, t.sum, t.reducingDensity_molm3});
        // Tests for the model type and not for fitted: the internal term describes the component's
        // own molecules and holds whatever its reference is.
        if (ec) {
            for (const auto& t : ec->internal)
                k.internal.push_back(
                    {x[i] * t.weight, t.fInt, t.fIntReducingTemperature_K, t.lj, t.molarMass_kgmol, t.eos});
        } else {
            // A component with another kind of conductivity model brings no f_int, so it gets the
            // predictive constant.
            k.internal.push_back({x[i], PowerSum{{kPredictiveFInt}, {0.0}}, 1.0, c.mixingLj, M[i], c.eos});
        }
    }
    m.viscosity = std::move(v);
    m.conductivity = std::move(k);
    if (calibrateViscosity) {
        for (std::size_t i = 0; i < n; ++i) {
            const auto& own = components[i].transport;
            // The component's corresponding-states estimate: itself as a
            // one-component mixture, without calibration.
            auto estimate = createMixtureModel(own->fluidId(), {{own, 1.0}}, own->m_models->eos,
                                               own->criticalTemperature(), own->criticalDensity(), resolve, false);
            // The ratios turn a mixture state into the component's state of equal reduced
            // temperature and density.
            m.viscosityCalibration.push_back(
                {x[i], own, estimate, own->criticalTemperature() / Tc, own->criticalDensity() / rhoc});
        }
    }
    m.viscosityName = "corresponding states for mixtures (R134a reference), Klein et al. 1997";
    m.conductivityName = "corresponding states for mixtures (R134a reference), McLinden et al. 2000";
    return self;
}

// ---------------------------------------------------------------------------
// Evaluation entry points
// ---------------------------------------------------------------------------

TransportValues FluidTransport::evaluate(double T, double rho) const {
    const Models& m = *m_models;
    checkInput(m, T, rho);
    // One Point for both properties, so the equation of state is evaluated at this state at most
    // once here.
    const Point pt{*m.eos, T, rho, std::nullopt};
    TransportValues v;
    // Viscosity first, as the conductivity call takes it. A refusal throws and no conductivity is
    // computed; evaluateEach is the variant that goes on.
    v.viscosity_Pas = checked(m, T, rho, viscosityOf(m, pt), "viscosity");
    v.conductivity_WmK = checked(m, T, rho, conductivityOf(m, pt, v.viscosity_Pas), "thermal conductivity");
    return v;
}

// Like evaluate, but a property refused as out of range becomes NaN with a reason while the other
// is still given. Bad input and bad data throw as before.
TransportOutcome FluidTransport::evaluateEach(double T, double rho) const {
    const Models& m = *m_models;
    checkInput(m, T, rho);
    const Point pt{*m.eos, T, rho, std::nullopt};
    TransportOutcome out;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::string viscosityBrief, conductivityBrief;
    try {
        out.values.viscosity_Pas = checked(m, T, rho, viscosityOf(m, pt), "viscosity");
    } catch (const TransportError& e) {
        // A refusal belongs to the state; other kinds concern the model itself and must not be
        // hidden in a NaN.
        if (e.kind() != TransportError::Kind::outOfRange)
            throw;
        out.values.viscosity_Pas = nan;
        out.viscosityRefused = std::string("viscosity: ") + e.what();
        viscosityBrief = e.brief();
    }
    // The conductivity needs the viscosity only for its critical
    // enhancement, which is zero away from the critical point; where it is
    // not, a missing viscosity makes the conductivity refuse as well.
    try {
        // Hands on NaN if the viscosity was refused. A branch that uses it yields NaN, which
        // checked turns into an outOfRange refusal.
        out.values.conductivity_WmK =
            checked(m, T, rho, conductivityOf(m, pt, out.values.viscosity_Pas), "thermal conductivity");
    } catch (const TransportError& e) {
        if (e.kind() != TransportError::Kind::outOfRange)
            throw;
        out.values.conductivity_WmK = nan;
        out.conductivityRefused = std::string("thermal conductivity: ") + e.what();
        conductivityBrief = e.brief();
    }
    // Combines the reasons. With one refusal its text is used as it is; with two, the brief forms
    // are joined so that the state is named once. If a brief form is missing, the two full texts
    // are joined.
    if (out.conductivityRefused.empty())
        out.refused = out.viscosityRefused;
    else if (out.viscosityRefused.empty())
        out.refused = out.conductivityRefused;
    else if (!viscosityBrief.empty() && !conductivityBrief.empty())
        out.refused = describeState(m, T, rho) + ": viscosity: " + viscosityBrief +
                      "; thermal conductivity: " + conductivityBrief;
    else
        out.refused = out.viscosityRefused + "; " + out.conductivityRefused;
    return out;
}

double FluidTransport::viscosity(double T, double rho) const {
    const Models& m = *m_models;
    checkInput(m, T, rho);
    const Point pt{*m.eos, T, rho, std::nullopt};
    return checked(m, T, rho, viscosityOf(m, pt), "viscosity");
}

// Goes through evaluate because the critical enhancement needs the viscosity. It therefore throws
// where the viscosity is refused, even if the conductivity alone could be given.
double FluidTransport::conductivity(double T, double rho) const { return evaluate(T, rho).conductivity_WmK; }

const std::string& FluidTransport::fluidId() const { return m_models->id; }
const std::string& FluidTransport::viscosityModel() const { return m_models->viscosityName; }
const std::string& FluidTransport::conductivityModel() const { return m_models->conductivityName; }
bool FluidTransport::viscosityIsPredictive() const { return m_models->viscosityPredictive; }
bool FluidTransport::conductivityIsPredictive() const { return m_models->conductivityPredictive; }
const HelmholtzEos& FluidTransport::eos() const { return *m_models->eos; }
double FluidTransport::criticalTemperature() const { return m_models->criticalTemperature_K; }
double FluidTransport::criticalDensity() const { return m_models->criticalDensity_molm3; }

// Does not check the temperature, and throws badData for models without a separate dilute part.
double FluidTransport::diluteViscosity(double T) const { return diluteViscosityOf(*m_models, T); }

// Called for a reference fluid at the conformal state, without the input and result checks of the
// public evaluations: a background may rightly be zero or negative. Only the structured model can
// serve, so a corresponding-states fluid cannot itself be the reference of another.
double FluidTransport::backgroundViscosity(double T, double rho) const {
    const Models& m = *m_models;
    const Point pt{*m.eos, T, rho, std::nullopt};
    if (const auto* s = std::get_if<StructuredViscosity>(&m.viscosity))
        return structuredBackground(m, *s, pt, diluteViscosityOf(m, T));
    throw TransportError(TransportError::Kind::badData,
                         "fluid " + m.id + " cannot serve as a corresponding-states reference for viscosity");
}

// The counterpart for conductivity, with the same restriction. The reference's critical
// enhancement stays out, because the fluid being computed adds its own.
double FluidTransport::backgroundConductivity(double T, double rho) const {
    const Models& m = *m_models;
    const Point pt{*m.eos, T, rho, std::nullopt};
    if (const auto* s = std::get_if<StructuredConductivity>(&m.conductivity))
        return structuredConductivityBackground(*s, pt);
    throw TransportError(TransportError::Kind::badData,
                         "fluid " + m.id + " cannot serve as a corresponding-states reference for conductivity");
}

}  // namespace fluidcore::transport
