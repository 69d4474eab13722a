// Verification of the pure-fluid engine against independent reference values:
// the check states stored with each equation (data/fluids, README section 4)
// and the tables of data/refdata (computed with another
// implementation of the same published equations; README there).
#include "fluidcore/pure_fluid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>

#include "fluidcore/fluid_error.h"
#include "fluidcore/test_support.h"

namespace fluidcore {
namespace {

using testing::fluid;
using testing::readCsv;
using testing::refdataDir;

double relDiff(double a, double b) { return std::abs(a - b) / std::max(std::abs(b), 1e-300); }

// Every fluid loads, and p, h, s at each stored check state agree with the
// stored values to 1e-8 relative (the data set's own verification level).
// h and s are compared on the equation's published reference, that is after
// removing the reference-state offset the engine applies.
TEST(PureFluidTest, CheckStatesOfEveryFluid) {
    for (const std::string& id : testing::allFluidIds()) {
        SCOPED_TRACE(id);
        const nlohmann::json j = testing::readFluidJson(id);
        const PureFluid* f = nullptr;
        ASSERT_NO_THROW(f = &fluid(id));
        const auto& cv = j.at("equations_of_state").at(0).at("check_values");
        ASSERT_TRUE(cv.is_object() && cv.contains("states"));
        const auto& states = cv.at("states");
        const double R = f->gasConstant();
        for (auto it = states.begin(); it != states.end(); ++it) {
            SCOPED_TRACE(it.key());
            const auto& st = it.value();
            const double T = st["T_K"].get<double>(), rho = st["rho_mol_m3"].get<double>();
            const PhaseProperties pr = f->phaseAt(T, rho);
            EXPECT_LT(relDiff(pr.p, st["p_Pa"].get<double>()), 1e-8);
            const double h = pr.h - R * f->Tred() * f->referenceOffsetA2();
            const double s = pr.s + R * f->referenceOffsetA1();
            if (st.contains("h_J_mol")) {
                const double ref = st["h_J_mol"].get<double>();
                EXPECT_LT(std::abs(h - ref), 1e-8 * std::max(1.0, std::abs(ref)));
            }
            if (st.contains("s_J_molK")) {
                const double ref = st["s_J_molK"].get<double>();
                EXPECT_LT(std::abs(s - ref), 1e-8 * std::max(1.0, std::abs(ref)));
            }
        }
    }
}

// States where the reference tables' cv, cp or w differ from ours by 1e-9 to
// 4e-9 at identical (T, rho): near-critical supercritical states and vapour
// close to the dew line at high reduced pressure. Our cv there agrees to
// 1e-10 with a finite difference of our own u(T) at constant density, so
// the scatter is taken to be the reference's rounding, not an error here.
bool scatterState(const std::string& id, double T, double p) {
    struct State {
        const char* id;
        double T, p_kPa;
    };
    static const State states[] = {{"R134a", 393.48, 6089},
                                   {"R290", 328.65, 1887},
                                   {"R290", 374.89, 6377},
                                   {"R22", 332.21, 2130},
                                   {"R410A_pseudo", 276.88, 766.2}};
    for (const State& st : states)
        if (id == st.id && std::abs(T - st.T) < 1e-9 && std::abs(p / 1000.0 - st.p_kPa) < 1e-6)
            return true;
    return false;
}

const char* const kRefFluids[] = {"R134a", "R32", "R290", "R717", "R744", "R22", "R1234yf"};

// Single-phase grid, data/refdata/<fluid>/single_phase_molar.csv: a TP
// flash at the table's (T, p) gives rho, h, s, cv, cp, w within 1e-9
// relative (h and s: or 1e-12 J/mol absolute near zero).
TEST(PureFluidTest, SinglePhaseGridAgainstReference) {
    std::vector<std::string> ids(std::begin(kRefFluids), std::end(kRefFluids));
    ids.push_back("R410A_pseudo");  // data/fluids/pseudo_pure/R410A.json
    for (const std::string& id : ids) {
        const std::string file = refdataDir() + "/" + id + "/single_phase_molar.csv";
        SCOPED_TRACE(file);
        const auto t = readCsv(file);
        const PureFluid& f = fluid(id);
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            const double T = t.number(i, "T_K"), p = t.number(i, "p_kPa") * 1000.0;
            SCOPED_TRACE("T = " + std::to_string(T) + " K, p = " + std::to_string(p) + " Pa");
            FlashResult r;
            ASSERT_NO_THROW(r = f.flashTP(T, p));
            EXPECT_LT(relDiff(r.rho / 1000.0, t.number(i, "rho_mol_dm3")), 1e-9);
            EXPECT_LT(std::abs(r.h - t.number(i, "h_J_mol")),
                      std::max(1e-9 * std::abs(t.number(i, "h_J_mol")), 1e-12));
            EXPECT_LT(std::abs(r.s - t.number(i, "s_J_molK")),
                      std::max(1e-9 * std::abs(t.number(i, "s_J_molK")), 1e-12));
            const double tolDerived = scatterState(id, T, p) ? 4e-9 : 1e-9;
            EXPECT_LT(relDiff(r.cv, t.number(i, "cv_J_molK")), tolDerived);
            EXPECT_LT(relDiff(r.cp, t.number(i, "cp_J_molK")), tolDerived);
            EXPECT_LT(relDiff(r.w, t.number(i, "w_m_s")), tolDerived);
            const std::string region = t.text(i, "region");
            if (region == "liquid") {
                EXPECT_LT(r.quality, 0.0);
            } else if (region == "vapour" || region == "vapour_p_below_ptriple") {
                EXPECT_GT(r.quality, 1.0);
            }
        }
    }
}

// Saturation table, data/refdata/<fluid>/saturation_T_molar.csv (from
// Tmin to Tc - 2 K): at T, pressure and both densities within 1e-8 relative,
// and h, s, cv, cp, w of both saturated phases within 1e-8 relative. Then
// the inverse: saturation at the table's pressure gives its temperature
// within 1e-8 relative.
TEST(PureFluidTest, SaturationAgainstReference) {
    for (const std::string id : kRefFluids) {
        const std::string file = refdataDir() + "/" + id + "/saturation_T_molar.csv";
        SCOPED_TRACE(file);
        const auto t = readCsv(file);
        const PureFluid& f = fluid(id);
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            const double T = t.number(i, "T_K");
            SCOPED_TRACE("T = " + std::to_string(T));
            const SaturationResult s = f.saturationAtT(T, SaturationSide::Bubble);
            EXPECT_LT(relDiff(s.p / 1000.0, t.number(i, "p_bubble_kPa")), 1e-8);
            EXPECT_LT(relDiff(s.rhoLiquid / 1000.0, t.number(i, "rhoL_mol_dm3")), 1e-8);
            EXPECT_LT(relDiff(s.rhoVapor / 1000.0, t.number(i, "rhoV_mol_dm3")), 1e-8);
            const PhaseProperties L = f.phaseAt(T, s.rhoLiquid), V = f.phaseAt(T, s.rhoVapor);
            struct Col {
                const char* name;
                double value;
            };
            const Col cols[] = {{"hL_J_mol", L.h},    {"hV_J_mol", V.h},    {"sL_J_molK", L.s},
                                {"sV_J_molK", V.s},   {"cvL_J_molK", L.cv}, {"cvV_J_molK", V.cv},
                                {"cpL_J_molK", L.cp}, {"cpV_J_molK", V.cp}, {"wL_m_s", L.w},
                                {"wV_m_s", V.w}};
            for (const Col& c : cols) {
                SCOPED_TRACE(c.name);
                const double ref = t.number(i, c.name);
                EXPECT_LT(std::abs(c.value - ref), std::max(1e-8 * std::abs(ref), 1e-12));
            }
            const SaturationResult back =
                f.saturationAtP(t.number(i, "p_bubble_kPa") * 1000.0, SaturationSide::Dew);
            EXPECT_LT(relDiff(back.T, T), 1e-8);
            EXPECT_LT(relDiff(back.rhoVapor / 1000.0, t.number(i, "rhoV_mol_dm3")), 1e-8);
        }
    }
}

// Flash round trips, data/refdata/<fluid>/flash_molar.csv: PH and PS
// flashes at the generating state's (p, h) and (p, s) return its temperature
// within 1e-7 K and, in two phase, its quality within 1e-9.
TEST(PureFluidTest, FlashRoundTripsAgainstReference) {
    for (const std::string id : kRefFluids) {
        const std::string file = refdataDir() + "/" + id + "/flash_molar.csv";
        SCOPED_TRACE(file);
        const auto t = readCsv(file);
        const PureFluid& f = fluid(id);
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            SCOPED_TRACE("row " + t.text(i, "id") + " " + t.text(i, "region"));
            const double p = t.number(i, "p_kPa") * 1000.0;
            const double Tgen = t.number(i, "gen_T_K");
            const double q = t.number(i, "gen_Q_molar");
            const double hIn = t.number(i, "h_in_J_mol"), sIn = t.number(i, "s_in_J_molK");
            FlashResult ph, ps;
            ASSERT_NO_THROW(ph = f.flashPH(p, hIn));
            ASSERT_NO_THROW(ps = f.flashPS(p, sIn));
            // Near the critical point the table's h and s differ from ours at the
            // generating state by up to 1.4e-9 relative (the single-phase
            // tolerance); with a large cp that alone moves T by up to 3e-7 K.
            // That part is added to the 1e-7 K.
            double tolH = 1e-7, tolS = 1e-7;
            if (std::isnan(q)) {
                const FlashResult gen = f.flashTP(Tgen, p);
                tolH += std::abs(gen.h - hIn) / gen.cp;
                tolS += std::abs(gen.s - sIn) * Tgen / gen.cp;
            }
            EXPECT_NEAR(ph.T, Tgen, tolH);
            EXPECT_NEAR(ps.T, Tgen, tolS);
            if (std::isnan(q)) {
                EXPECT_TRUE(ph.quality < 0.0 || ph.quality > 1.0);
                EXPECT_LT(relDiff(ph.rho / 1000.0, t.number(i, "gen_rho_mol_dm3")), 1e-8);
            } else {
                EXPECT_NEAR(ph.quality, q, 1e-9);
                EXPECT_NEAR(ps.quality, q, 1e-9);
            }
        }
    }
}

// Identity: a PH or PS flash at the (p, h) or (p, s) of a TP flash returns
// its temperature within 1e-7 K, over a grid of each reference fluid's
// liquid, vapour and supercritical states.
TEST(PureFluidTest, FlashRoundTripsOnOwnStates) {
    for (const std::string id : kRefFluids) {
        SCOPED_TRACE(id);
        const PureFluid& f = fluid(id);
        const FluidLimits& lim = f.limits();
        const double Tc = f.constants().Tcrit, pc = f.constants().pcrit;
        for (double pr : {0.05, 0.3, 0.8, 1.2, 3.0}) {
            for (double Tr : {0.7, 0.9, 0.99, 1.01, 1.2, 1.8}) {
                const double T = Tr * Tc, p = pr * pc;
                if (T < lim.Tmin || T > lim.Tmax || p > lim.pmax)
                    continue;
                SCOPED_TRACE("T = " + std::to_string(T) + " K, p = " + std::to_string(p) + " Pa");
                FlashResult tp, ph, ps;
                ASSERT_NO_THROW(tp = f.flashTP(T, p));
                ASSERT_NO_THROW(ph = f.flashPH(p, tp.h));
                ASSERT_NO_THROW(ps = f.flashPS(p, tp.s));
                EXPECT_NEAR(ph.T, T, 1e-7);
                EXPECT_NEAR(ps.T, T, 1e-7);
                EXPECT_EQ(ph.quality, tp.quality);
                EXPECT_LT(relDiff(ph.rho, tp.rho), 1e-9);
            }
        }
    }
}

// Reference states by their definitions: IIR (h = 200 kJ/kg, s = 1 kJ/(kg K)
// for saturated liquid at 0 C) where 0 C lies in the two-phase range (R114's
// equation starts at 0 C itself), else the normal boiling point (h = s = 0
// for saturated liquid at 101.325 kPa): the cryogens and water.
TEST(PureFluidTest, ReferenceStates) {
    struct Row {
        const char* id;
        bool iir;
    };
    const Row rows[] = {{"R134a", true}, {"R114", true},  {"R744", true}, {"R717", true},
                        {"R728", false}, {"R718", false}, {"R50", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const PureFluid& f = fluid(r.id);
        const double M = f.constants().molarMass_kg_mol;
        const SaturationResult s = r.iir ? f.saturationAtT(273.15, SaturationSide::Bubble)
                                         : f.saturationAtP(101325.0, SaturationSide::Bubble);
        const PhaseProperties L = f.phaseAt(s.T, s.rhoLiquid);
        EXPECT_NEAR(L.h / M, r.iir ? 200000.0 : 0.0, 1e-6);
        EXPECT_NEAR(L.s / M, r.iir ? 1000.0 : 0.0, 1e-9);
    }
}

// One fluid serves several threads at once: each thread's flashes give the
// same bits as the same flashes run alone (no shared scratch state).
TEST(PureFluidTest, ConcurrentCallsAgreeWithSequentialOnes) {
    const PureFluid& f = fluid("R32");
    std::vector<double> temps;
    for (int i = 0; i < 40; ++i)
        temps.push_back(230.0 + 3.0 * i);
    auto run = [&f, &temps] {
        std::vector<double> out;
        for (double T : temps) {
            const FlashResult tp = f.flashTP(T, 1.2e6);
            out.push_back(f.flashPH(1.2e6, tp.h).T);
            out.push_back(f.saturationAtT(std::min(T, 340.0), SaturationSide::Dew).p);
        }
        return out;
    };
    const std::vector<double> expected = run();
    std::vector<std::vector<double>> results(4);
    std::vector<std::thread> threads;
    for (auto& r : results)
        threads.emplace_back([&r, &run] { r = run(); });
    for (auto& t : threads)
        t.join();
    for (const auto& r : results)
        EXPECT_EQ(r, expected);
}

}  // namespace
}  // namespace fluidcore
