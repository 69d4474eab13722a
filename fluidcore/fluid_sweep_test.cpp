// Every fluid of the data set over its whole range, on a coarse grid: no
// failure, no NaN, and the saturation expansions agree with the exact phase
// equilibrium. (Identities and our own exact solver are the oracles here;
// the reference-value tests are in pure_fluid_test.cpp.)
#include <gtest/gtest.h>

#include <cmath>

#include "fluidcore/fluid_error.h"
#include "fluidcore/test_support.h"

namespace fluidcore {
namespace {

bool finite(const FlashResult& r) {
    return std::isfinite(r.T) && std::isfinite(r.rho) && std::isfinite(r.h) && std::isfinite(r.s) &&
           std::isfinite(r.cv) && std::isfinite(r.cp) && std::isfinite(r.w) && std::isfinite(r.quality);
}

std::vector<std::string> sweepIds() {
    std::vector<std::string> ids = testing::allFluidIds();
    return ids;
}

// Saturation from the minimum temperature to the critical point at T and at
// p; the expansions within 1e-10 relative of the exact solution between
// their nodes (up to 1 mK below Tc); p(T, rho') = p(T, rho'') and
// g' = g'' (the Maxwell condition) within 1e-9 relative.
TEST(FluidSweepTest, SaturationOverTheWholeRange) {
    for (const std::string& id : sweepIds()) {
        SCOPED_TRACE(id);
        const PureFluid& f = testing::fluid(id);
        const double Tmin = f.limits().TsatMin, Tc = f.constants().Tcrit;
        for (double frac : {0.0, 0.013, 0.21, 0.47, 0.73, 0.91, 0.987, 0.9993, 1.0}) {
            const double T = Tmin + frac * (Tc - Tmin);
            SCOPED_TRACE("T = " + std::to_string(T));
            SaturationResult s;
            ASSERT_NO_THROW(s = f.saturationAtT(T, SaturationSide::Bubble));
            ASSERT_TRUE(std::isfinite(s.p) && std::isfinite(s.rhoLiquid) && std::isfinite(s.rhoVapor));
            EXPECT_GE(s.rhoLiquid, s.rhoVapor);
            SaturationResult back;
            ASSERT_NO_THROW(back = f.saturationAtP(s.p, SaturationSide::Dew));
            EXPECT_NEAR(back.T, T, 1e-6);
            if (Tc - T > 1e-3) {
                const SaturationState start{T, s.p, s.rhoLiquid, s.rhoVapor};
                const SaturationState exact = f.saturationExact(T, &start);
                EXPECT_LT(std::abs(s.p / exact.p - 1.0), 1e-10);
                EXPECT_LT(std::abs(s.rhoLiquid / exact.rhoL - 1.0), 1e-10);
                EXPECT_LT(std::abs(s.rhoVapor / exact.rhoV - 1.0), 1e-10);
                // The liquid pressure is a small difference of large terms: its
                // rounding noise reaches 1e-11 rho R T at low temperatures.
                const PhaseProperties L = f.phaseAt(T, exact.rhoL), V = f.phaseAt(T, exact.rhoV);
                EXPECT_LT(std::abs(L.p - V.p), 1e-9 * V.p + 1e-10 * exact.rhoL * f.gasConstant() * T);
                const double gL = L.h - T * L.s, gV = V.h - T * V.s;
                EXPECT_LT(std::abs(gL - gV), 1e-9 * std::max(std::abs(L.h), f.gasConstant() * T));
            }
        }
        EXPECT_THROW(f.saturationAtT(Tc * 1.001, SaturationSide::Bubble), FluidError);
    }
}

// Single-phase grid from the minimum to the maximum temperature and up to
// the maximum pressure: TP, PH and PS flashes succeed, give finite values
// and agree with each other (T within 1e-6 K).
TEST(FluidSweepTest, FlashesOverTheWholeRange) {
    for (const std::string& id : sweepIds()) {
        SCOPED_TRACE(id);
        const PureFluid& f = testing::fluid(id);
        const FluidLimits& lim = f.limits();
        const double pc = f.constants().pcrit;
        for (double pf : {0.0, 0.3, 0.95, 1.5, 20.0}) {
            const double p = std::min(pf == 0.0 ? lim.pmin * 0.5 : pf * pc, lim.pmax);
            for (double tf : {0.02, 0.3, 0.6, 0.999}) {
                const double T = lim.Tmin + tf * (lim.Tmax - lim.Tmin);
                SCOPED_TRACE("T = " + std::to_string(T) + " K, p = " + std::to_string(p) + " Pa");
                FlashResult tp, ph, ps;
                ASSERT_NO_THROW(tp = f.flashTP(T, p));
                ASSERT_TRUE(finite(tp));
                ASSERT_NO_THROW(ph = f.flashPH(p, tp.h));
                ASSERT_NO_THROW(ps = f.flashPS(p, tp.s));
                EXPECT_TRUE(finite(ph) && finite(ps));
                EXPECT_NEAR(ph.T, T, 1e-6);
                EXPECT_NEAR(ps.T, T, 1e-6);
            }
        }
    }
}

// cv, cp and w of every fluid against their definitions, from the state's
// own u and p by central differences (steps 1e-4 relative; tolerance 1e-5
// relative, the differences' truncation and rounding being below 1e-7):
// cv = (du/dT)_rho; cp - cv = T (dp/dT)_rho^2 / (rho^2 (dp/drho)_T);
// w^2 = (cp / cv) (dp/drho)_T / M. On a grid of single-phase states
// (liquid, vapour, supercritical) over each fluid's range.
TEST(FluidSweepTest, HeatCapacitiesAndSpeedOfSoundFollowTheirDefinitions) {
    for (const std::string& id : sweepIds()) {
        SCOPED_TRACE(id);
        const PureFluid& f = testing::fluid(id);
        const FluidLimits& lim = f.limits();
        const double M = f.constants().molarMass_kg_mol, pc = f.constants().pcrit;
        for (double pf : {0.3, 1.5, 20.0}) {
            const double p = std::min(pf * pc, lim.pmax);
            for (double tf : {0.05, 0.4, 0.8}) {
                const double T = lim.Tmin + tf * (lim.Tmax - lim.Tmin);
                SCOPED_TRACE("T = " + std::to_string(T) + " K, p = " + std::to_string(p) + " Pa");
                FlashResult tp;
                ASSERT_NO_THROW(tp = f.flashTP(T, p));
                const double rho = tp.rho;
                const double dT = 1e-4 * T, dr = 1e-4 * rho;
                const PhaseProperties at = f.phaseAt(T, rho);
                const PhaseProperties hotter = f.phaseAt(T + dT, rho), colder = f.phaseAt(T - dT, rho);
                const PhaseProperties denser = f.phaseAt(T, rho + dr), thinner = f.phaseAt(T, rho - dr);
                const double cv = (hotter.u - colder.u) / (2 * dT);
                const double dpdT = (hotter.p - colder.p) / (2 * dT), dpdrho = (denser.p - thinner.p) / (2 * dr);
                ASSERT_GT(dpdrho, 0.0);
                EXPECT_NEAR(at.cv, cv, 1e-5 * cv);
                const double cpMinusCv = T * dpdT * dpdT / (rho * rho * dpdrho);
                EXPECT_NEAR(at.cp - at.cv, cpMinusCv, 1e-5 * at.cp);
                const double w = std::sqrt(at.cp / at.cv * dpdrho / M);
                EXPECT_NEAR(at.w, w, 1e-5 * w);
            }
        }
    }
}

// Around the critical point, where dp/drho nearly vanishes: TP flashes
// succeed and PH / PS flashes return their temperature within 1e-6 K.
TEST(FluidSweepTest, NearCriticalStates) {
    for (const char* id : {"R134a", "R744", "R718", "R32", "R717"}) {
        SCOPED_TRACE(id);
        const PureFluid& f = testing::fluid(id);
        const double Tc = f.constants().Tcrit, pc = f.constants().pcrit;
        for (double dT : {-1.0, -0.1, -0.01, 0.01, 0.1, 1.0}) {
            for (double pr : {0.99, 0.999, 1.0, 1.001, 1.01}) {
                const double T = Tc + dT, p = pr * pc;
                SCOPED_TRACE("T = Tc + " + std::to_string(dT) + " K, p = " + std::to_string(pr) + " pc");
                FlashResult tp, ph, ps;
                ASSERT_NO_THROW(tp = f.flashTP(T, p));
                ASSERT_NO_THROW(ph = f.flashPH(p, tp.h));
                ASSERT_NO_THROW(ps = f.flashPS(p, tp.s));
                EXPECT_NEAR(ph.T, T, 1e-6);
                EXPECT_NEAR(ps.T, T, 1e-6);
            }
        }
    }
}

// Two-phase states at three pressures of every fluid: PH and PS flashes at
// a quality of 0.3 give the saturation temperature and that quality (the
// lever rule on h and on s is the oracle), within 1e-9.
TEST(FluidSweepTest, TwoPhaseFlashes) {
    for (const std::string& id : sweepIds()) {
        SCOPED_TRACE(id);
        const PureFluid& f = testing::fluid(id);
        const double pmin = f.limits().pmin, pc = f.constants().pcrit;
        for (double frac : {0.001, 0.3, 0.97}) {
            const double p = pmin + frac * (pc - pmin);
            SCOPED_TRACE("p = " + std::to_string(p));
            const SaturationResult s = f.saturationAtP(p, SaturationSide::Bubble);
            const PhaseProperties L = f.phaseAt(s.T, s.rhoLiquid), V = f.phaseAt(s.T, s.rhoVapor);
            FlashResult ph, ps;
            ASSERT_NO_THROW(ph = f.flashPH(p, L.h + 0.3 * (V.h - L.h)));
            ASSERT_NO_THROW(ps = f.flashPS(p, L.s + 0.3 * (V.s - L.s)));
            EXPECT_NEAR(ph.quality, 0.3, 1e-9);
            EXPECT_NEAR(ps.quality, 0.3, 1e-9);
            EXPECT_EQ(ph.T, s.T);
            EXPECT_NEAR(1.0 / ph.rho, 0.7 / s.rhoLiquid + 0.3 / s.rhoVapor, 1e-12 / ph.rho);
        }
    }
}

}  // namespace
}  // namespace fluidcore
