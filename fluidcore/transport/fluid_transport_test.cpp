// Viscosity and thermal conductivity against the reference tables of
// data/refdata/<fluid>/ (computed with CoolProp 8.0.1dev
// at commit ea27c63 from the same published correlations; see
// data/refdata/README.md), plus a coarse sweep over every fluid file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "fluidcore/csv_test_support.h"
#include "fluidcore/fluid_error.h"
#include "fluidcore/pure_fluid.h"
#include "fluidcore/transport/fluid_transport.h"
#include "fluidcore/transport/helmholtz_eos_adapter.h"

namespace fluidcore::transport {
namespace {

namespace fs = std::filesystem;
using fluidcore::testing::CsvTable;
using fluidcore::testing::readCsv;
using nlohmann::json;

fs::path fluidsDir() { return fs::path(CALYX_FLUIDS_DIR); }

json loadFluidJson(const std::string& id) {
    for (const char* sub : {"pure", "pseudo_pure"}) {
        const fs::path p = fluidsDir() / sub / (id + ".json");
        if (fs::exists(p)) {
            std::ifstream in(p);
            return json::parse(in);
        }
    }
    throw std::runtime_error("no fluid file for " + id);
}

// Every fluid's transport, built once per test program; corresponding-states
// fluids find their reference fluid here.
class Library {
public:
    explicit Library(TransportOptions options = {}) : m_options(options) {}

    std::shared_ptr<const FluidTransport> get(const std::string& id) {
        if (auto it = m_cache.find(id); it != m_cache.end())
            return it->second;
        const json fluid = loadFluidJson(id);
        auto data = std::make_shared<PureFluidData>(parsePureFluid(fluid, id));
        auto eos = std::make_shared<DataHelmholtzEos>(data);
        auto t = FluidTransport::create(
            transportSource(*data), eos, [this](const std::string& ref) { return get(ref); }, m_options);
        m_cache[id] = t;
        return t;
    }
    std::shared_ptr<const PureFluidData> data(const std::string& id) {
        return std::make_shared<PureFluidData>(parsePureFluid(loadFluidJson(id), id));
    }

private:
    TransportOptions m_options;
    std::map<std::string, std::shared_ptr<const FluidTransport>> m_cache;
};

Library& library() {
    static Library lib;
    return lib;
}

// One state of a reference table with its viscosity and conductivity.
struct RefState {
    std::string where;
    double T, rho_molm3, eta_Pas, lambda_WmK;
};

std::vector<RefState> referenceStates(const std::string& folder) {
    const fs::path dir = fs::path(CALYX_REFDATA_DIR) / folder;
    std::vector<RefState> out;
    const CsvTable sat = readCsv((dir / "saturation_T_molar.csv").string());
    for (std::size_t i = 0; i < sat.rows.size(); ++i) {
        const double T = sat.number(i, "T_K");
        out.push_back({"saturated liquid", T, sat.number(i, "rhoL_mol_dm3") * 1e3,
                       sat.number(i, "etaL_uPa_s") * 1e-6, sat.number(i, "lambdaL_mW_mK") * 1e-3});
        out.push_back({"saturated vapour", T, sat.number(i, "rhoV_mol_dm3") * 1e3,
                       sat.number(i, "etaV_uPa_s") * 1e-6, sat.number(i, "lambdaV_mW_mK") * 1e-3});
    }
    const CsvTable sp = readCsv((dir / "single_phase_molar.csv").string());
    for (std::size_t i = 0; i < sp.rows.size(); ++i)
        out.push_back({"single phase p = " + std::to_string(sp.number(i, "p_kPa")) + " kPa", sp.number(i, "T_K"),
                       sp.number(i, "rho_mol_dm3") * 1e3, sp.number(i, "eta_uPa_s") * 1e-6,
                       sp.number(i, "lambda_mW_mK") * 1e-3});
    return out;
}

struct RefCase {
    const char* folder;      // data/refdata/<folder>/
    const char* fluid;       // fluid file id
    double etaTolerance;     // relative
    double lambdaTolerance;  // relative
    LennardJonesChoice lj;
};

// Where the reference library uses the same model, agreement is to 1e-6
// relative (the tables carry 12 digits). R22 and R32 conductivities are
// compared with the Lennard-Jones estimates that library uses (Chung), which
// reproduces its numbers; our default differs on purpose (see
// LennardJonesChoice) and is checked in EcsConductivityWithLiteratureParameters.
const RefCase kRefCases[] = {
    {"R134a", "R134a", 1e-6, 1e-6, LennardJonesChoice::literature},
    {"R290", "R290", 1e-6, 1e-6, LennardJonesChoice::literature},
    {"R717", "R717", 1e-6, 1e-6, LennardJonesChoice::literature},
    {"R744", "R744", 1e-6, 1e-6, LennardJonesChoice::literature},
    {"R1234yf", "R1234yf", 1e-6, 1e-6, LennardJonesChoice::literature},
    {"R22", "R22", 1e-6, 1e-6, LennardJonesChoice::chungEstimate},
    {"R32", "R32", 1e-6, 1e-6, LennardJonesChoice::chungEstimate},
    {"R410A_pseudo", "R410A", 1e-6, 1e-6, LennardJonesChoice::literature},
};

TEST(FluidTransport, MatchesReferenceTables) {
    Library chungLibrary(TransportOptions{LennardJonesChoice::chungEstimate});
    for (const RefCase& c : kRefCases) {
        SCOPED_TRACE(c.folder);
        Library& lib = c.lj == LennardJonesChoice::literature ? library() : chungLibrary;
        const auto fluid = lib.get(c.fluid);
        int blanks = 0;
        double worstEta = 0.0, worstLambda = 0.0;
        for (const RefState& s : referenceStates(c.folder)) {
            SCOPED_TRACE(s.where + " T = " + std::to_string(s.T) + " K rho = " + std::to_string(s.rho_molm3));
            TransportValues v;
            ASSERT_NO_THROW(v = fluid->evaluate(s.T, s.rho_molm3));
            if (std::isnan(s.eta_Pas)) {
                ++blanks;
                EXPECT_TRUE(std::isfinite(v.viscosity_Pas) && v.viscosity_Pas > 0.0);
            } else {
                EXPECT_NEAR(v.viscosity_Pas / s.eta_Pas - 1.0, 0.0, c.etaTolerance);
                worstEta = std::max(worstEta, std::abs(v.viscosity_Pas / s.eta_Pas - 1.0));
            }
            if (std::isnan(s.lambda_WmK)) {
                ++blanks;
                EXPECT_TRUE(std::isfinite(v.conductivity_WmK) && v.conductivity_WmK > 0.0);
            } else {
                EXPECT_NEAR(v.conductivity_WmK / s.lambda_WmK - 1.0, 0.0, c.lambdaTolerance);
                worstLambda = std::max(worstLambda, std::abs(v.conductivity_WmK / s.lambda_WmK - 1.0));
            }
        }
        RecordProperty(std::string(c.folder) + "_worst_relative_deviation",
                       std::to_string(worstEta) + " (viscosity), " + std::to_string(worstLambda) +
                           " (conductivity), " + std::to_string(blanks) + " blank reference cells");
        std::printf(
            "%-13s worst relative deviation: viscosity %.2e, conductivity %.2e; %d blank cells given a value\n",
            c.folder, worstEta, worstLambda, blanks);
    }
}

// Our default Lennard-Jones parameters for the R22 and R32 conductivity (those
// of the fluids' corresponding-states viscosity, with which the conductivity
// was fitted) change the translational and internal parts. The reference
// tables use the Chung estimates, whose dilute-gas viscosity is 9 % high for
// R22 at 300 K (12.7 uPa s with the literature parameters, about 12.7 measured);
// the bound below records the size of that choice (regression, not
// verification).
TEST(FluidTransport, EcsConductivityWithLiteratureParameters) {
    struct Row {
        const char* folder;
        double bound;
    };
    for (const Row& r : {Row{"R22", 0.1}, Row{"R32", 0.1}}) {
        SCOPED_TRACE(r.folder);
        const auto fluid = library().get(r.folder);
        double worst = 0.0;
        for (const RefState& s : referenceStates(r.folder)) {
            if (std::isnan(s.lambda_WmK))
                continue;
            worst = std::max(worst, std::abs(fluid->conductivity(s.T, s.rho_molm3) / s.lambda_WmK - 1.0));
        }
        std::printf("%s conductivity with literature Lennard-Jones parameters: worst deviation %.2e\n", r.folder,
                    worst);
        EXPECT_GT(worst, 1e-6);  // the choice matters
        EXPECT_LT(worst, r.bound);
    }
}

// R143a vapour below its critical temperature (corresponding states with
// R134a as reference, Klein et al. 1997): the conformal state of dilute
// vapour lies far above the critical-point ratio's temperature (about 408 K
// instead of 256 K at 237 K), where the reference's initial-density term is
// positive, and the viscosity rises with density from the dilute gas to the
// saturated vapour. Expected value: an independent implementation of the same
// model with exact conformal states gives 8.889 uPa s at 237.17 K and
// 81.6 mol/m3 (2.4 % above the value this engine gave with the critical-point
// ratios there); tolerance 0.1 %.
TEST(FluidTransport, DiluteVapourFollowsItsConformalState) {
    const auto r143a = library().get("R143a");
    EXPECT_NEAR(r143a->viscosity(237.17, 81.6) * 1e6, 8.889, 0.1e-2 * 8.889);
    // Isotherms up to about the saturated vapour (29, 54 and 91 mol/m3).
    struct Isotherm {
        double T, rhoMax;
    };
    for (const Isotherm& iso : {Isotherm{212.0, 29.0}, Isotherm{225.0, 54.0}, Isotherm{237.17, 81.6}}) {
        SCOPED_TRACE(iso.T);
        double last = r143a->viscosity(iso.T, 0.01);
        for (double f : {0.02, 0.05, 0.1, 0.2, 0.4, 0.6, 0.8, 1.0}) {
            const double eta = r143a->viscosity(iso.T, f * iso.rhoMax);
            EXPECT_GT(eta, last) << "rho = " << f * iso.rhoMax << " mol/m3";
            last = eta;
        }
    }
}

// Corresponding-states models (R134a as reference: R32 conductivity, R14
// both properties) in dilute vapour at about 0.5 to 0.6 Tc, where some
// states have a conformal state and their neighbours have none. A call takes
// from the calls before it no more than where its search starts, and a dense
// state (above the critical density) leaves nothing to start from; so after
// one, a sequence of calls gives the same values bit for bit, whatever the
// thread computed before it.
TEST(FluidTransport, DiluteVapourSequenceGivesTheSameValuesAgain) {
    using State = std::pair<double, double>;  // K, mol/m3
    struct Case {
        const char* fluid;
        State dense;
        double T, dT;
        int temperatures;
        std::vector<double> densities;
        double densityStep;  // relative, per temperature
    };
    for (const Case& c : {Case{"R32", {400.0, 10000.0}, 210.75, 0.3, 24, {9.0, 17.0, 26.0}, 0.01},
                          Case{"R14", {300.0, 8000.0}, 113.7, 0.2, 64, {1.0}, 0.0}}) {
        SCOPED_TRACE(c.fluid);
        const auto transport = library().get(c.fluid);
        std::vector<State> states;
        for (int i = 0; i < c.temperatures; ++i)
            for (double rho : c.densities)
                states.emplace_back(c.T + c.dT * i, rho * (1.0 + c.densityStep * i));
        auto valuesAfter = [&](const std::vector<State>& before) {
            std::vector<TransportValues> values;
            std::thread([&] {
                for (const auto& [T, rho] : before)
                    transport->evaluate(T, rho);
                transport->evaluate(c.dense.first, c.dense.second);
                for (const auto& [T, rho] : states)
                    values.push_back(transport->evaluate(T, rho));
            }).join();
            return values;
        };
        const std::vector<TransportValues> fresh = valuesAfter({});
        std::vector<State> shuffled = states;
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
        std::vector<State> reversed(states.rbegin(), states.rend());
        std::vector<State> mixed = shuffled;
        mixed.insert(mixed.end(), reversed.begin(), reversed.end());
        for (const std::vector<State>& before : {states, shuffled, reversed, mixed}) {
            const std::vector<TransportValues> again = valuesAfter(before);
            for (std::size_t i = 0; i < states.size(); ++i) {
                SCOPED_TRACE(::testing::Message() << "T = " << states[i].first << " K, rho = " << states[i].second
                                                << " mol/m3");
                EXPECT_EQ(again[i].viscosity_Pas, fresh[i].viscosity_Pas);
                EXPECT_EQ(again[i].conductivity_WmK, fresh[i].conductivity_WmK);
            }
        }
    }
}

// Corresponding-states models along isobars of dilute vapour: from the dew
// point up, the conformal state first does not exist (vapour near saturation
// at low reduced temperature), then appears where the root of the matching
// conditions meets the closest approach that stands in for it. The values
// must not step anywhere on the way. The model's own smooth change over a
// step is that of its dilute gas, the same property at zero density (in this
// vapour the density-dependent part is a few percent of the value). A step
// of 0.5 K that changes more than twice as much is halved 14 times (to
// 0.03 mK), following the larger change: a continuous value shrinks under
// halving (the conformal branch appears with a square-root onset: 1e-4 at
// most after the halvings, measured), a jump keeps its size. Bound 3e-4
// relative; the critical-point ratios that stood in before made jumps of
// 6e-4 to 1e-1 (3e-3 typical) between such neighbours.
// Fluids: every fluid file whose conductivity is a corresponding-states model
// (data README section 9.1), with the viscosity where it is one too.
TEST(FluidTransport, DiluteVapourIsobarsHaveNoSteps) {
    struct Row {
        const char* fluid;
        bool viscosityToo;
    };
    const Row rows[] = {{"R11", true},    {"R1132a", true},  {"R116", true}, {"R12", true},    {"R124", false},
                        {"R1270", true},  {"R13", true},     {"R14", true},  {"R141b", true},  {"R142b", true},
                        {"R143a", true},  {"R218", true},    {"R22", false}, {"R227ea", true}, {"R236ea", true},
                        {"R236fa", true}, {"R245fa", false}, {"R32", false}, {"RC318", true}};
    constexpr double kStep = 0.5, kRange = 30.0, kBound = 3e-4;
    double worst = 0.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fluid);
        const auto transport = library().get(row.fluid);
        const PureFluid fluid(*library().data(row.fluid));
        for (double reducedDewTemperature : {0.55, 0.65, 0.75}) {
            const double Tdew = reducedDewTemperature * fluid.constants().Tcrit;
            if (Tdew < fluid.limits().TsatMin)
                continue;  // R116, R13, R14 at 0.55 Tc
            const double p = fluid.saturationAtT(Tdew, SaturationSide::Dew).p;
            for (bool viscosity : {false, true}) {
                if (viscosity && !row.viscosityToo)
                    continue;
                SCOPED_TRACE(::testing::Message()
                             << (viscosity ? "viscosity" : "conductivity") << " at p = " << p << " Pa");
                auto value = [&](double T, double rho) {
                    return viscosity ? transport->viscosity(T, rho) : transport->conductivity(T, rho);
                };
                auto atPressure = [&](double T) { return value(T, fluid.flashTP(T, p).rho); };
                double T = Tdew + 0.2, last = atPressure(T), lastDilute = value(T, 0.0);
                for (int i = 0; i < kRange / kStep; ++i) {
                    const double next = T + kStep, now = atPressure(next), dilute = value(next, 0.0);
                    if (std::abs(std::log(now / last)) > 2.0 * std::abs(std::log(dilute / lastDilute))) {
                        double a = T, b = next, va = last, vb = now;
                        for (int k = 0; k < 14; ++k) {
                            const double m = 0.5 * (a + b), vm = atPressure(m);
                            if (std::abs(std::log(vm / va)) > std::abs(std::log(vb / vm))) {
                                b = m;
                                vb = vm;
                            } else {
                                a = m;
                                va = vm;
                            }
                        }
                        const double remaining = std::abs(std::log(vb / va));
                        worst = std::max(worst, remaining);
                        EXPECT_LT(remaining, kBound)
                            << "between " << a << " and " << b << " K: " << va << " and " << vb;
                    }
                    T = next;
                    last = now;
                    lastDilute = dilute;
                }
            }
        }
    }
    std::printf("dilute-vapour isobars: largest change left after halving a steep step %.2e\n", worst);
}

// R32 vapour on the isobar of the reference tables' lowest pressure,
// 81.15 kPa, either side of where its conformal state (R290 reference)
// appears, between 224.6 and 224.8 K. At 224.8 K the exact conformal state
// gives the value (regression: as this engine gave it before the stand-in
// existed; the reference tables have the same kind of state at 232.24 K on
// this isobar, matched to 1e-6 above). At 224.6 K, with no conformal state,
// the value joins it: the change over the 0.2 K is positive, like the dilute
// gas's (+0.13 %), and within three times that (the conformal branch appears
// with a square-root onset). The critical-point ratios gave 1.0 % more at
// 224.6 K.
TEST(FluidTransport, R32DiluteVapourEitherSideOfItsConformalState) {
    const auto r32 = library().get("R32");
    const PureFluid fluid(*library().data("R32"));
    constexpr double p = 81.15e3, below = 224.6, above = 224.8;
    const double rhoBelow = fluid.flashTP(below, p).rho, rhoAbove = fluid.flashTP(above, p).rho;
    EXPECT_NEAR(r32->conductivity(above, rhoAbove), 0.00813938832, 1e-10);
    const double change = std::log(r32->conductivity(above, rhoAbove) / r32->conductivity(below, rhoBelow));
    const double diluteChange = std::log(r32->conductivity(above, 0.0) / r32->conductivity(below, 0.0));
    EXPECT_GT(change, 0.0);
    EXPECT_LT(change, 3.0 * diluteChange);
}

// Water: the check values of the IAPWS formulations, R12-08 (viscosity,
// Tables 4 and 5) and R15-11 (thermal conductivity, Tables 4 and 5, the
// latter with the critical enhancement); tolerance: their printed precision. Density in
// kg/m3; 0 stands for the zero-density limit.
// The critical enhancement takes its temperature, density and pressure from
// one state, the equation's reducing state (data/fluids/pure/R1234ze(E).json:
// 382.513 K, 4290 mol/m3, 3634870.33 Pa); the published critical pressure
// (3635376.35 Pa) belongs to another state. Near the critical point the
// conductivity therefore differs from what the critical pressure would give
// (the data without a reducing pressure take it); away from it, where there
// is no enhancement, it is the same.
TEST(FluidTransport, CriticalEnhancementTakesOneState) {
    const json fluid = loadFluidJson("R1234ze(E)");
    json withoutPressure = fluid;
    withoutPressure["equations_of_state"][0]["reducing_state"].erase("p_Pa");
    const auto oneState = makeFluidTransport(parsePureFluid(fluid, "R1234ze(E)"));
    const auto criticalPressure = makeFluidTransport(parsePureFluid(withoutPressure, "R1234ze(E)"));
    EXPECT_EQ(oneState->eos().reducingPressure_Pa(), 3634870.332779655);
    EXPECT_EQ(criticalPressure->eos().reducingPressure_Pa(), 3635376.3491348797);
    // Relative differences measured: 2.5e-5 at 384 K and the critical
    // density, about 1e-8 in the liquid at 250 K and the vapour at 300 K.
    auto change = [&](double T, double rho) {
        return std::abs(oneState->conductivity(T, rho) / criticalPressure->conductivity(T, rho) - 1);
    };
    EXPECT_GT(change(384.0, 4290.0), 1e-5);
    EXPECT_LT(change(250.0, 12000.0), 1e-7);
    EXPECT_LT(change(300.0, 20.0), 1e-7);
}

TEST(FluidTransport, WaterMatchesIapwsCheckValues) {
    struct Row {
        double T, rho_kgm3, value;
    };
    const Row viscosity_uPas[] = {
        {298.15, 998, 889.735100}, {298.15, 1200, 1437.649467}, {373.15, 1000, 307.883622},
        {433.15, 1, 14.538324},    {433.15, 1000, 217.685358},  {873.15, 1, 32.619287},
        {873.15, 100, 35.802262},  {873.15, 600, 77.430195},    {1173.15, 1, 44.217245},
        {1173.15, 100, 47.640433}, {1173.15, 400, 64.154608},   {647.35, 122, 25.520677},
        {647.35, 222, 31.337589},  {647.35, 272, 36.228143},    {647.35, 322, 42.961579},
        {647.35, 372, 45.688204},  {647.35, 422, 49.436256}};
    const Row conductivity_mWmK[] = {
        {298.15, 0, 18.4341883},   {298.15, 998, 607.712868}, {298.15, 1200, 799.038144},
        {873.15, 0, 79.1034659},   {647.35, 1, 51.9298924},   {647.35, 122, 130.922885},
        {647.35, 222, 367.787459}, {647.35, 272, 757.959776}, {647.35, 322, 1443.75556},
        {647.35, 372, 650.319402}, {647.35, 422, 448.883487}, {647.35, 750, 600.961346}};
    const auto water = library().get("R718");
    const double M = water->eos().molarMass_kgmol();
    for (const Row& r : viscosity_uPas) {
        SCOPED_TRACE("viscosity T = " + std::to_string(r.T) + " rho = " + std::to_string(r.rho_kgm3));
        EXPECT_NEAR(water->viscosity(r.T, r.rho_kgm3 / M) * 1e6 / r.value - 1.0, 0.0, 5e-8);
    }
    for (const Row& r : conductivity_mWmK) {
        SCOPED_TRACE("conductivity T = " + std::to_string(r.T) + " rho = " + std::to_string(r.rho_kgm3));
        EXPECT_NEAR(water->conductivity(r.T, r.rho_kgm3 / M) * 1e3 / r.value - 1.0, 0.0, 5e-8);
    }
}

// Nitrogen, argon, oxygen and air: check values of Lemmon & Jacobsen, Int. J.
// Thermophys. 25 (2004) 21, Table V (six digits; rows near the critical point
// also depend on the equation of state, hence the looser tolerance there).
// Covers the collision-integral and eta0-based dilute forms, the exponential
// residual forms and the critical enhancement. Density in mol/dm3; NaN: the
// value is not checked.
TEST(FluidTransport, CryogensMatchPublishedCheckValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* fluid;
        double T, rho, eta_uPas, lambda_mWmK, tolerance;
    };
    const Row rows[] = {{"R728", 100, 0, 6.90349, 9.27749, 1e-5},  {"R728", 300, 0, 17.8771, 25.9361, 1e-5},
                        {"R728", 100, 25, 79.7418, 103.834, 1e-5}, {"R728", 200, 10, 21.0810, 36.0099, 1e-5},
                        {"R728", 300, 5, 20.7430, 32.7694, 1e-5},  {"R728", 126.195, 11.18, 18.2978, 675.800, 1e-4},
                        {"R740", 100, 0, 8.18940, 6.36587, 1e-5},  {"R740", 300, 0, 22.7241, 17.8042, 1e-5},
                        {"R740", 100, 33, 184.232, 111.266, 1e-5}, {"R740", 200, 10, 25.5662, 26.1377, 1e-5},
                        {"R732", 100, 0, 7.70243, 8.94334, 1e-5},  {"R732", 300, 0, 20.6307, 26.4403, 1e-5},
                        {"R732", 100, 35, 172.136, 146.044, 1e-5}, {"R732", 200, 10, 22.4445, 34.6124, 1e-5},
                        {"R732", 154.6, 13.6, nan, 377.476, 1e-4}, {"R729", 100, 0, 7.09559, 9.35902, 1e-5},
                        {"R729", 300, 0, 18.5230, 26.3529, 1e-5},  {"R729", 100, 28, 107.923, 119.221, 1e-5},
                        {"R729", 200, 10, 21.1392, 35.3185, 1e-5}, {"R729", 132.64, 10.4, 17.7623, 75.6231, 1e-4}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.fluid) + " T = " + std::to_string(r.T) + " rho = " + std::to_string(r.rho));
        const TransportValues v = library().get(r.fluid)->evaluate(r.T, r.rho * 1e3);
        if (!std::isnan(r.eta_uPas)) {
            EXPECT_NEAR(v.viscosity_Pas * 1e6 / r.eta_uPas - 1.0, 0.0, r.tolerance);
        }
        EXPECT_NEAR(v.conductivity_WmK * 1e3 / r.lambda_mWmK - 1.0, 0.0, r.tolerance);
    }
}

// Bad states and damaged model data give a TransportError that names the
// fluid and the cause, never a NaN.
TEST(FluidTransport, RejectsBadStatesAndDamagedData) {
    const auto r134a = library().get("R134a");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto [T, rho] : {std::pair{0.0, 100.0},
                          {-5.0, 100.0},
                          {300.0, -1.0},
                          {nan, 100.0},
                          {300.0, nan},
                          {300.0, std::numeric_limits<double>::infinity()}}) {
        SCOPED_TRACE(std::to_string(T) + " " + std::to_string(rho));
        EXPECT_THROW(r134a->evaluate(T, rho), TransportError);
    }
    // Beyond the close-packed density of the residual viscosity.
    try {
        r134a->evaluate(300.0, 30000.0);
        ADD_FAILURE() << "no error";
    } catch (const TransportError& e) {
        EXPECT_NE(std::string(e.what()).find("fluid R134a at T = 300 K"), std::string::npos) << e.what();
    }

    const json good = loadFluidJson("R134a");
    auto data = std::make_shared<PureFluidData>(parsePureFluid(good, "R134a"));
    auto eos = std::make_shared<DataHelmholtzEos>(data);
    const auto resolver = [](const std::string& id) { return library().get(id); };
    struct Damage {
        const char* what;
        std::function<void(json&)> apply;
        const char* message;
    };
    const Damage damages[] = {
        {"unknown model", [](json& t) { t["viscosity"][0]["model"] = "magic"; }, "unknown viscosity model 'magic'"},
        {"missing dilute part", [](json& t) { t["viscosity"][0].erase("dilute"); }, "missing object 'dilute'"},
        {"short exponent array", [](json& t) { t["viscosity"][0]["residual"]["t1"].erase(0); },
         "arrays of different length"},
        {"text for a number", [](json& t) { t["thermal_conductivity"][0]["residual"]["B"][1] = "x"; },
         "non-number in 'B'"},
        {"unknown critical form", [](json& t) { t["thermal_conductivity"][0]["critical"]["form"] = "x"; },
         "unknown critical conductivity form 'x'"},
        {"no Lennard-Jones", [](json& t) { t["viscosity"][0].erase("sigma_LJ_m"); }, "missing number 'sigma_LJ_m'"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        json source = transportSource(*data);
        d.apply(source["transport"]);
        try {
            FluidTransport::create(source, eos, resolver);
            ADD_FAILURE() << "accepted";
        } catch (const TransportError& e) {
            EXPECT_NE(std::string(e.what()).find(d.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("R134a"), std::string::npos) << e.what();
        }
    }
}

// Fluids without data get the predictive estimate against a reference fluid
// suited to them, and say so.
TEST(FluidTransport, PredictiveEstimateForFluidsWithoutData) {
    struct Row {
        const char* fluid;
        bool viscosity, conductivity;
        const char* reference;
    };
    const Row rows[] = {{"R1234ze(Z)", true, true, "R134a"}, {"R1150", true, true, "R290"},
                        {"R720", true, true, "R728"},        {"RE170", false, true, "R134a"},
                        {"R134a", false, false, ""},         {"R23", false, false, ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fluid);
        const auto f = library().get(r.fluid);
        EXPECT_EQ(f->viscosityIsPredictive(), r.viscosity);
        EXPECT_EQ(f->conductivityIsPredictive(), r.conductivity);
        const std::string& model = r.conductivity ? f->conductivityModel() : f->viscosityModel();
        if (r.conductivity) {
            EXPECT_NE(model.find("predictive"), std::string::npos) << model;
            EXPECT_NE(model.find(std::string("(") + r.reference + " reference"), std::string::npos) << model;
        }
    }
}

// Through the engine: every PureFluid carries its transport model, with the
// corresponding-states reference fluids compiled into the library. The values
// are those of the reference tables (R134a; R11 as a regression against the
// same model built from the data files here).
TEST(FluidTransport, EngineFluidsCarryTheirTransport) {
    const PureFluid r134a(parsePureFluid(loadFluidJson("R134a"), "R134a"));
    const RefState s = referenceStates("R134a").front();
    const TransportProperties t = r134a.transportAt(s.T, s.rho_molm3);
    EXPECT_NEAR(t.viscosity / s.eta_Pas - 1.0, 0.0, 1e-6);
    EXPECT_NEAR(t.conductivity / s.lambda_WmK - 1.0, 0.0, 1e-6);

    const PureFluid r11(parsePureFluid(loadFluidJson("R11"), "R11"));
    const auto sat = r11.saturationT(280.0);
    const TransportProperties l = r11.transportAt(280.0, sat.rhoL);
    const TransportValues expected = library().get("R11")->evaluate(280.0, sat.rhoL);
    EXPECT_DOUBLE_EQ(l.viscosity, expected.viscosity_Pas);
    EXPECT_DOUBLE_EQ(l.conductivity, expected.conductivity_WmK);

    try {
        r134a.transportAt(300.0, -1.0);
        ADD_FAILURE() << "no error";
    } catch (const FluidError& e) {
        EXPECT_EQ(e.code(), ErrorCode::BadInput);
    }
}

// The predictive estimate, applied to fluids that have correlations (their
// transport data removed), stays within the uncertainty stated in
// fluid_transport.h against the reference tables (saturated states).
TEST(FluidTransport, PredictiveEstimateStaysWithinItsStatedUncertainty) {
    struct Row {
        const char* fluid;
        double gasViscosity, liquidViscosityHigh, conductivity;
    };
    for (const Row& r :
         {Row{"R22", 0.11, 0.45, 0.30}, Row{"R32", 0.11, 0.45, 0.30}, Row{"R1234yf", 0.11, 0.45, 0.30},
          Row{"R744", 0.11, 0.45, 0.30}, Row{"R717", 0.11, 0.80, 0.30}}) {
        SCOPED_TRACE(r.fluid);
        auto data = std::make_shared<PureFluidData>(parsePureFluid(loadFluidJson(r.fluid), r.fluid));
        json source = transportSource(*data);
        source["transport"] = json::object();
        const auto predictive = FluidTransport::create(source, std::make_shared<DataHelmholtzEos>(data),
                                                       [](const std::string& id) { return library().get(id); });
        ASSERT_TRUE(predictive->viscosityIsPredictive() && predictive->conductivityIsPredictive());
        for (const RefState& s : referenceStates(r.fluid)) {
            if (s.where.rfind("saturated", 0) != 0)
                continue;
            SCOPED_TRACE(s.where + " T = " + std::to_string(s.T));
            const TransportValues v = predictive->evaluate(s.T, s.rho_molm3);
            const double eta = v.viscosity_Pas / s.eta_Pas - 1.0;
            if (s.where == "saturated vapour") {
                EXPECT_LT(std::abs(eta), r.gasViscosity);
            } else {
                EXPECT_GT(eta, -0.05);
                EXPECT_LT(eta, r.liquidViscosityHigh);
            }
            if (!std::isnan(s.lambda_WmK)) {
                EXPECT_LT(std::abs(v.conductivity_WmK / s.lambda_WmK - 1.0), r.conductivity);
            }
        }
    }
}

// A one-component "mixture" is the fluid itself: R12 has corresponding-states
// viscosity and conductivity against R134a, which the mixture model takes over.
TEST(FluidTransport, MixtureOfOneFluidIsThatFluid) {
    const auto r12 = library().get("R12");
    auto data = std::make_shared<PureFluidData>(parsePureFluid(loadFluidJson("R12"), "R12"));
    auto eos = std::make_shared<DataHelmholtzEos>(data);
    const auto resolver = [](const std::string& id) { return library().get(id); };
    const auto one = FluidTransport::createMixture("R12 alone", {{r12, 1.0}}, eos, r12->criticalTemperature(),
                                                   r12->criticalDensity(), resolver);
    const auto split = FluidTransport::createMixture("R12 twice", {{r12, 0.3}, {r12, 0.7}}, eos,
                                                     r12->criticalTemperature(), r12->criticalDensity(), resolver);
    for (auto [T, rho] : {std::pair{250.0, 11800.0}, {300.0, 40.0}, {390.0, 4700.0}, {500.0, 2000.0}}) {
        SCOPED_TRACE(std::to_string(T) + " " + std::to_string(rho));
        const TransportValues expected = r12->evaluate(T, rho);
        for (const auto& mixture : {one, split}) {
            const TransportValues v = mixture->evaluate(T, rho);
            EXPECT_NEAR(v.viscosity_Pas / expected.viscosity_Pas - 1.0, 0.0, 1e-12);
            EXPECT_NEAR(v.conductivity_WmK / expected.conductivity_WmK - 1.0, 0.0, 1e-12);
        }
    }
    EXPECT_THROW(FluidTransport::createMixture("empty", {}, eos, 300.0, 5000.0, resolver), TransportError);
    EXPECT_THROW(FluidTransport::createMixture("negative", {{r12, -0.5}}, eos, 300.0, 5000.0, resolver),
                 TransportError);
}

// R32/R125 at the R410A composition (Lemmon & Jacobsen 2004 mixture model:
// linear reducing functions with xi and zeta, one departure function), a
// test-only equation of state built from the data files.
class BinaryMixtureEos final : public HelmholtzEos {
public:
    BinaryMixtureEos(std::shared_ptr<const DataHelmholtzEos> a, std::shared_ptr<const DataHelmholtzEos> b,
                     double x1)
        : m_a(std::move(a)), m_b(std::move(b)), m_x{x1, 1.0 - x1} {
        const json pairs = readJson(fluidsDir() / "mixtures" / "binary_pairs.json");
        for (const json& p : pairs.at("pairs"))
            if (p.at("component_1") == m_a->data().id && p.at("component_2") == m_b->data().id) {
                m_xi = p.at("reducing_function").at("xi_K").get<double>();
                m_zeta = p.at("reducing_function").at("zeta_m3_mol").get<double>();
                m_F = p.at("F").get<double>();
                const json deps = readJson(fluidsDir() / "mixtures" / "departure_functions.json");
                for (const json& d : deps.at("departure_functions"))
                    if (d.at("name") == p.at("departure_function")) {
                        m_n = d.at("n").get<std::vector<double>>();
                        m_t = d.at("t").get<std::vector<double>>();
                        m_d = d.at("d").get<std::vector<double>>();
                        m_l = d.at("l").get<std::vector<double>>();
                    }
            }
        if (m_n.empty())
            throw std::runtime_error("no pair data");
    }
    double reducingTemperature_K() const override {
        return m_x[0] * m_a->reducingTemperature_K() + m_x[1] * m_b->reducingTemperature_K() +
               m_x[0] * m_x[1] * m_xi;
    }
    double reducingDensity_molm3() const override {
        return 1.0 / (m_x[0] / m_a->reducingDensity_molm3() + m_x[1] / m_b->reducingDensity_molm3() +
                      m_x[0] * m_x[1] * m_zeta);
    }
    double reducingPressure_Pa() const override { return 4.90123e6; }  // R410A_mix critical point, refdata
    double gasConstant_JmolK() const override { return m_a->gasConstant_JmolK(); }
    double molarMass_kgmol() const override {
        return m_x[0] * m_a->molarMass_kgmol() + m_x[1] * m_b->molarMass_kgmol();
    }
    ResidualHelmholtz residual(double tau, double delta) const override {
        ResidualHelmholtz r;
        for (int i = 0; i < 2; ++i) {
            const ResidualHelmholtz c = (i == 0 ? *m_a : *m_b).residual(tau, delta);
            r.a += m_x[i] * c.a;
            r.a_d += m_x[i] * c.a_d;
            r.a_t += m_x[i] * c.a_t;
            r.a_dd += m_x[i] * c.a_dd;
            r.a_dt += m_x[i] * c.a_dt;
            r.a_tt += m_x[i] * c.a_tt;
        }
        const double w = m_x[0] * m_x[1] * m_F;
        for (std::size_t k = 0; k < m_n.size(); ++k) {
            const double dl = std::pow(delta, m_l[k]);
            const double term = w * m_n[k] * std::pow(delta, m_d[k]) * std::pow(tau, m_t[k]) * std::exp(-dl);
            const double g = m_d[k] - m_l[k] * dl;  // delta * d ln(term) / d delta
            r.a += term;
            r.a_d += term * g / delta;
            r.a_dd += term * (g * (g - 1.0) - m_l[k] * m_l[k] * dl) / (delta * delta);
            r.a_t += term * m_t[k] / tau;
            r.a_tt += term * m_t[k] * (m_t[k] - 1.0) / (tau * tau);
            r.a_dt += term * g * m_t[k] / (delta * tau);
        }
        return r;
    }
    double idealTauTau(double tau) const override {
        const double Tr = reducingTemperature_K();
        double sum = 0.0;
        for (int i = 0; i < 2; ++i) {
            const DataHelmholtzEos& c = i == 0 ? *m_a : *m_b;
            const double ratio = c.reducingTemperature_K() / Tr;
            sum += m_x[i] * ratio * ratio * c.idealTauTau(tau * ratio);
        }
        return sum;
    }

private:
    static json readJson(const fs::path& p) {
        std::ifstream in(p);
        return json::parse(in);
    }
    std::shared_ptr<const DataHelmholtzEos> m_a, m_b;
    double m_x[2];
    double m_xi = 0.0, m_zeta = 0.0, m_F = 0.0;
    std::vector<double> m_n, m_t, m_d, m_l;
};

// The mixture model for R410A against the pseudo-pure blend's own
// correlations (Geller et al.) at the states of the true-mixture reference
// table (data/refdata/R410A_mix) from 195 K up (its 177 K liquid
// lies below the blend correlations' range): both describe the same fluid, so
// they must agree within their uncertainties. The bounds are the uncertainty
// stated for the mixture model in fluid_transport.h (regression, not
// verification).
TEST(FluidTransport, MixtureModelAgreesWithPseudoPureR410A) {
    auto d32 = std::make_shared<PureFluidData>(parsePureFluid(loadFluidJson("R32"), "R32"));
    auto d125 = std::make_shared<PureFluidData>(parsePureFluid(loadFluidJson("R125"), "R125"));
    auto eos = std::make_shared<BinaryMixtureEos>(std::make_shared<DataHelmholtzEos>(d32),
                                                  std::make_shared<DataHelmholtzEos>(d125), 0.6976146993758624);
    const auto mixture = FluidTransport::createMixture(
        "R410A", {{library().get("R32"), 0.6976146993758624}, {library().get("R125"), 0.3023853006241375}}, eos,
        344.494, 6324.0, [](const std::string& id) { return library().get(id); });
    const auto pseudo = library().get("R410A");
    double worstEta = 0.0, worstLambda = 0.0;
    const fs::path table = fs::path(CALYX_REFDATA_DIR) / "R410A_mix" / "single_phase_molar.csv";
    const CsvTable t = readCsv(table.string());
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const double T = t.number(i, "T_K"), rho = t.number(i, "rho_mol_dm3") * 1e3;
        if (T < 195.0)
            continue;
        SCOPED_TRACE("T = " + std::to_string(T) + " rho = " + std::to_string(rho));
        const TransportValues a = mixture->evaluate(T, rho), b = pseudo->evaluate(T, rho);
        worstEta = std::max(worstEta, std::abs(a.viscosity_Pas / b.viscosity_Pas - 1.0));
        worstLambda = std::max(worstLambda, std::abs(a.conductivity_WmK / b.conductivity_WmK - 1.0));
    }
    std::printf("R410A mixture model vs pseudo-pure correlations: worst viscosity %.3f, conductivity %.3f\n",
                worstEta, worstLambda);
    EXPECT_LT(worstEta, 0.09);
    EXPECT_LT(worstLambda, 0.22);
}

std::vector<std::string> allFluidIds() {
    std::vector<std::string> ids;
    for (const char* sub : {"pure", "pseudo_pure"})
        for (const auto& e : fs::directory_iterator(fluidsDir() / sub))
            if (e.path().extension() == ".json")
                ids.push_back(e.path().stem().string());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Every fluid gives finite, positive values over its saturation range (the
// ancillary densities of both phases) and a coarse single-phase grid: gas and
// supercritical states up to the upper temperature limit, compressed liquid.
// The range starts where the reference tables start, max(T_triple + 5 K,
// 213.15 K): well below it several fitted correlations leave the range they
// were fitted in (their results there are errors, not values).
TEST(FluidTransport, EveryFluidGivesValuesOverItsRange) {
    const auto ids = allFluidIds();
    ASSERT_EQ(ids.size(), 75u);
    int predictive = 0;
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        std::shared_ptr<const FluidTransport> fluid;
        ASSERT_NO_THROW(fluid = library().get(id));
        if (fluid->viscosityIsPredictive() || fluid->conductivityIsPredictive())
            ++predictive;
        const auto data = library().data(id);
        const double Tlow =
            std::max({data->Tmin + 5.0, data->rhoSatLiquid.Tmin + 5.0, std::min(213.15, 0.6 * data->Tcrit)});
        const double Tc = data->Tcrit, rhoc = data->rhoCrit;
        std::vector<std::pair<double, double>> states;
        for (int i = 0; i < 5; ++i) {
            const double T = Tlow + (0.98 * Tc - Tlow) * i / 4.0;
            const double rhoL = data->rhoSatLiquid.evaluate(T), rhoV = data->rhoSatVapor.evaluate(T);
            states.insert(states.end(), {{T, rhoL}, {T, rhoV}, {T, 1.02 * rhoL}, {T, 0.5 * rhoV}});
        }
        for (int i = 0; i < 4; ++i) {
            const double T = 1.05 * Tc + (data->Tmax - 1.05 * Tc) * i / 3.0;
            for (double f : {1e-3, 0.1, 0.7, 1.6})
                states.emplace_back(T, f * rhoc);
        }
        for (const auto& [T, rho] : states) {
            SCOPED_TRACE("T = " + std::to_string(T) + " K, rho = " + std::to_string(rho) + " mol/m3");
            TransportValues v;
            try {
                v = fluid->evaluate(T, rho);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            EXPECT_TRUE(std::isfinite(v.viscosity_Pas) && v.viscosity_Pas > 0.0 && v.viscosity_Pas < 1.0);
            EXPECT_TRUE(std::isfinite(v.conductivity_WmK) && v.conductivity_WmK > 0.0 && v.conductivity_WmK < 10.0);
        }
    }
    // The data README's gap list: 26 fluids without any transport data, and
    // RE170 without conductivity.
    EXPECT_EQ(predictive, 27);
}

}  // namespace
}  // namespace fluidcore::transport
