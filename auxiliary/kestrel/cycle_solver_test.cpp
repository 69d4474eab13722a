#include "auxiliary/kestrel/cycle_solver.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "auxiliary/kestrel/testdata/analytic_fluid.h"
#include "auxiliary/kestrel/testdata/scripted_reader.h"

namespace auxiliary {
namespace {

using testing::AnalyticFluid;
using testing::ScriptedReader;

// -10 C evaporating, 40 C condensing, 5 K superheat at the evaporator outlet,
// compressor inlet = evaporator outlet, 3 K subcooling, no pressure drops.
CycleInputs standardInputs(int mode) {
    CycleInputs in;
    in.refrigerant = padText("R134a", 80);
    in.condensingTemperature_K = 313.15;
    in.evaporatingTemperature_K = 263.15;
    in.compressorInletOption = 1;
    in.compressorInletValue = 0.0;
    in.evaporatorOutletOption = 1;
    in.evaporatorOutletValue = 5.0;
    in.expansionValveOption = 1;
    in.expansionValveValue = 3.0;
    in.compressorMode = mode;
    in.capacity_W = 10000.0;
    in.sweptVolume_m3s = 0.004;
    in.volumetricEfficiency[0] = 0.8;
    in.compressorEfficiency[0] = 0.7;
    return in;
}

struct Outcome {
    int code = 0;
    std::vector<CaseResult> cases;
    std::vector<CycleInputs> inputs;
    std::vector<FailedCase> failed;
};

Outcome solve(AnalyticFluid& fluid, const CycleInputs& in, int caseCount = 1) {
    static ScriptedReader noRecords({});
    KestrelInputFile file;
    file.caseCount = caseCount;
    *file.inputs = in;
    file.parametric = std::make_unique<ParametricInput>(noRecords, caseCount, 0);
    Outcome run;
    TheoreticalCycleSolver solver(fluid, file, [&](int, const CycleInputs& i, const CaseResult& r) {
        run.inputs.push_back(i);
        run.cases.push_back(r);
    });
    run.code = solver.Run();
    run.failed = solver.failedCases();
    return run;
}

void expectNear(double actual, double expected, double relative, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * relative) << what;
}

// The analytic fluid has closed forms for every state, so each point can be
// checked independently of the solver's chaining.
TEST(CycleSolverTest, StatePointsFollowTheCycleDefinitions) {
    AnalyticFluid fluid;
    const Outcome run = solve(fluid, standardInputs(0));
    ASSERT_EQ(run.code, TheoreticalCycleSolver::kFinished);
    ASSERT_EQ(run.cases.size(), 1u);
    const auto& p = run.cases[0].points;
    const double wm = fluid.fluid().molarMass_gmol;
    const auto perKg = [&](double molar) { return molar * 1000.0 / wm; };

    const double pe = fluid.psat(263.15), pc = fluid.psat(313.15);
    expectNear(p[8].pressure_Pa, pe * 1000, 1e-12, "Pe");
    expectNear(p[4].pressure_Pa, pc * 1000, 1e-12, "Pc");
    expectNear(p[8].enthalpy_Jkg, perKg(fluid.hVapour(263.15)), 1e-12, "h8");
    expectNear(p[4].enthalpy_Jkg, perKg(fluid.hLiquid(313.15)), 1e-12, "h4");
    expectNear(p[10].temperature_K, 268.15, 1e-12, "T10");
    expectNear(p[10].enthalpy_Jkg, perKg(fluid.hVapour(268.15)), 1e-12, "h10");
    expectNear(p[10].density_kgm3, pe / (AnalyticFluid::kGas * 268.15) * wm, 1e-12, "D10");
    expectNear(p[6].enthalpy_Jkg, perKg(fluid.hLiquid(310.15)), 1e-12, "h6");
    EXPECT_EQ(p[7].enthalpy_Jkg, p[6].enthalpy_Jkg);
    expectNear(p[7].quality, (fluid.hLiquid(310.15) - fluid.hLiquid(263.15)) / fluid.fluid().latentHeat_Jmol, 1e-9,
               "q7");
    EXPECT_EQ(p[9].enthalpy_Jkg, p[10].enthalpy_Jkg);
    EXPECT_EQ(p[11].entropy_JkgK, p[10].entropy_JkgK);
    EXPECT_EQ(p[11].pressure_Pa, p[4].pressure_Pa);
    // Discharge: h1 = h10 + (h11 - h10) / eta_is.
    expectNear(p[1].enthalpy_Jkg, p[10].enthalpy_Jkg + (p[11].enthalpy_Jkg - p[10].enthalpy_Jkg) / 0.7, 1e-12,
               "h1");
    EXPECT_EQ(p[2].enthalpy_Jkg, p[1].enthalpy_Jkg);
    EXPECT_EQ(p[5].enthalpy_Jkg, p[4].enthalpy_Jkg);

    // COP with the compressor efficiency as isentropic efficiency (f = 0).
    const double cop = (p[9].enthalpy_Jkg - p[7].enthalpy_Jkg) / (p[1].enthalpy_Jkg - p[10].enthalpy_Jkg);
    expectNear(run.cases[0].cop, cop, 1e-12, "COP");
    EXPECT_EQ(run.cases[0].condenserGlide_K, 0.0);
    EXPECT_EQ(run.cases[0].evaporatorGlide_K, 0.0);
    EXPECT_TRUE(fluid.reportedErrors.size() > 10u);
    for (int error : fluid.reportedErrors)
        EXPECT_EQ(error, 0);
}

// Non-zero pressure drops in both exchangers (given as the rise of the dew
// temperature at the condenser inlet and of the bubble temperature at the
// evaporator inlet), each state point and the Carnot efficiencies against
// the closed forms of the analytic fluid (pure: dew = bubble temperature).
// Tolerance 1e-12 relative: the closed forms and the solver's chaining
// differ only by rounding.
TEST(CycleSolverTest, PressureDropsAndCarnotEfficiency) {
    struct Row {
        double condenserDrop, evaporatorDrop;
    };
    for (const Row& row : {Row{2.0, 0.0}, Row{0.0, 1.5}, Row{3.0, 2.0}}) {
        SCOPED_TRACE(::testing::Message() << "drops " << row.condenserDrop << " K, " << row.evaporatorDrop << " K");
        AnalyticFluid fluid;
        CycleInputs in = standardInputs(0);
        in.condenserPressureDrop_K = row.condenserDrop;
        in.evaporatorPressureDrop_K = row.evaporatorDrop;
        const Outcome run = solve(fluid, in);
        ASSERT_EQ(run.code, TheoreticalCycleSolver::kFinished);
        const CaseResult& r = run.cases.at(0);
        const auto& p = r.points;
        const double wm = fluid.fluid().molarMass_gmol;
        const auto perKg = [&](double molar) { return molar * 1000.0 / wm; };
        const double L = fluid.fluid().latentHeat_Jmol, c = fluid.fluid().heatCapacity_JmolK;
        const double p0 = fluid.psat(AnalyticFluid::T0);

        const double T8 = 263.15, T4 = 313.15, T10 = 268.15, T6 = 310.15;
        const double T3 = T4 + row.condenserDrop, T7 = T8 + row.evaporatorDrop;
        const double P3 = fluid.psat(T3), P7 = fluid.psat(T7), Pe = fluid.psat(T8);
        expectNear(p[3].temperature_K, T3, 1e-12, "T3");
        expectNear(p[3].pressure_Pa, P3 * 1000, 1e-12, "P3");
        expectNear(p[3].enthalpy_Jkg, perKg(fluid.hVapour(T3)), 1e-12, "h3");
        expectNear(p[3].entropy_JkgK, perKg(fluid.sVapour(T3, P3)), 1e-12, "s3");
        expectNear(p[1].pressure_Pa, P3 * 1000, 1e-12, "P1");
        expectNear(p[11].pressure_Pa, P3 * 1000, 1e-12, "P11");
        // Isentropic from the compressor inlet: superheated (ideal-gas
        // vapour) when s10 reaches the dew entropy at P3, else wet at T3.
        const double s10 = fluid.sVapour(T10, Pe), sDew = fluid.sVapour(T3, P3), sBubble = fluid.sLiquid(T3);
        const double T11 =
            s10 >= sDew ? AnalyticFluid::T0 *
                              std::exp((s10 - L / AnalyticFluid::T0 + AnalyticFluid::kGas * std::log(P3 / p0)) / c)
                        : T3;
        const double h11 =
            s10 >= sDew ? fluid.hVapour(T11) : fluid.hLiquid(T3) + (s10 - sBubble) / (sDew - sBubble) * L;
        expectNear(p[11].temperature_K, T11, 1e-12, "T11");
        expectNear(p[11].enthalpy_Jkg, perKg(h11), 1e-12, "h11");
        expectNear(p[7].temperature_K, T7, 1e-12, "T7");
        expectNear(p[7].pressure_Pa, P7 * 1000, 1e-12, "P7");
        expectNear(p[7].enthalpy_Jkg, perKg(fluid.hLiquid(T6)), 1e-12, "h7");
        expectNear(p[7].quality, (fluid.hLiquid(T6) - fluid.hLiquid(T7)) / L, 1e-12, "q7");
        expectNear(p[8].pressure_Pa, Pe * 1000, 1e-12, "P8");
        expectNear(p[10].pressure_Pa, Pe * 1000, 1e-12, "P10");
        EXPECT_NEAR(r.condenserGlide_K, -row.condenserDrop, 1e-9);
        EXPECT_NEAR(r.evaporatorGlide_K, -row.evaporatorDrop, 1e-9);

        // COP from the closed forms: power = m (h11 - h10) / compressor
        // efficiency (no heat losses); Carnot efficiency = COP / (T8 / (T4 - T8))
        // and heating COP / (T4 / (T4 - T8)).
        const double work = (h11 - fluid.hVapour(T10)) / 0.7;
        const double h1 = fluid.hVapour(T10) + work;
        const double cop = (fluid.hVapour(T10) - fluid.hLiquid(T6)) / work;
        const double copHeating = (h1 - fluid.hLiquid(T4)) / work;
        expectNear(r.cop, cop, 1e-12, "COP");
        expectNear(r.copHeating, copHeating, 1e-12, "COP heating");
        expectNear(r.carnotEfficiency, cop * (T4 - T8) / T8, 1e-12, "Carnot efficiency");
        expectNear(r.carnotEfficiencyHeating, copHeating * (T4 - T8) / T4, 1e-12, "Carnot efficiency, heating");
    }
}

// The invariants of every compressor mode, and mode 3 rebuilt from the
// mode 0 run: a rating point at the cycle's own conditions, with that run's
// capacity, power and swept volume, gives back its efficiencies and flows.
TEST(CycleSolverTest, CompressorModes) {
    AnalyticFluid fluid;
    CycleInputs base = standardInputs(0);
    base.heatLosses = 0.1;
    const Outcome reference = solve(fluid, base);
    ASSERT_EQ(reference.code, TheoreticalCycleSolver::kFinished);
    const CaseResult& r0 = reference.cases[0];

    CycleInputs heating = standardInputs(1);
    heating.heatLosses = 0.1;
    CycleInputs swept = standardInputs(2);
    swept.heatLosses = 0.1;
    CycleInputs catalogue = standardInputs(3);
    catalogue.heatLosses = 0.1;
    catalogue.ratingRefrigerant = base.refrigerant;
    catalogue.ratingEvaporatingTemperature_K = 263.15;
    catalogue.ratingCondensingTemperature_K = 313.15;
    catalogue.ratingSuperheat_K = 5.0;
    catalogue.ratingSubcooling_K = 3.0;
    catalogue.ratingCapacity_W = r0.coolingCapacity_W;
    catalogue.ratingPowerInput_W = r0.powerInput_W;
    catalogue.catalogueSweptVolume_m3s = r0.sweptVolume_m3s;

    struct Row {
        const char* name;
        CycleInputs inputs;
    };
    for (const Row& row :
         {Row{"cooling", base}, Row{"heating", heating}, Row{"swept", swept}, Row{"catalogue", catalogue}}) {
        SCOPED_TRACE(row.name);
        const Outcome run = solve(fluid, row.inputs);
        ASSERT_EQ(run.code, TheoreticalCycleSolver::kFinished);
        const CaseResult& r = run.cases[0];
        expectNear(r.isentropicEfficiency, r.compressorEfficiency / 0.9, 1e-14, "eta_is");
        expectNear(r.sweptVolume_m3s * r.volumetricEfficiency, r.inletFlow_m3s, 1e-12, "Vsw * eta_v");
        expectNear(r.inletFlow_m3s, r.massFlow_kgs / r.points[10].density_kgm3, 1e-12, "Vin");
        expectNear(r.cop, r.coolingCapacity_W / r.powerInput_W, 1e-14, "COP");
        switch (row.inputs.compressorMode) {
            case 0:
                expectNear(r.coolingCapacity_W, 10000.0, 1e-12, "Qe");
                break;
            case 1:
                expectNear(r.heatingCapacity_W, 10000.0, 1e-12, "Qc");
                break;
            case 2:
                expectNear(r.massFlow_kgs, 0.004 * 0.8 * r.points[10].density_kgm3, 1e-12, "m");
                EXPECT_EQ(r.sweptVolume_m3s, 0.004);
                break;
            case 3:
                expectNear(r.compressorEfficiency, 0.7, 1e-9, "eta_c from the rating");
                expectNear(r.volumetricEfficiency, 0.8, 1e-9, "eta_v from the rating");
                expectNear(r.massFlow_kgs, r0.massFlow_kgs, 1e-9, "m");
                break;
        }
    }
}

// A rating point of another refrigerant sets it up for the efficiencies and
// the cycle refrigerant up again before the discharge.
TEST(CycleSolverTest, CatalogueOfAnotherRefrigerantSetsUpTwice) {
    AnalyticFluid fluid;
    CycleInputs in = standardInputs(3);
    in.ratingRefrigerant = padText("R22", 80);
    in.ratingEvaporatingTemperature_K = 263.15;
    in.ratingCondensingTemperature_K = 313.15;
    in.ratingSuperheat_K = 0.0;  // the dew-point vapour
    in.ratingCapacity_W = 5000;
    in.ratingPowerInput_W = 2000;
    in.catalogueSweptVolume_m3s = 0.003;
    const Outcome run = solve(fluid, in, 2);
    ASSERT_EQ(run.code, TheoreticalCycleSolver::kFinished);
    EXPECT_EQ(std::count(fluid.calls.begin(), fluid.calls.end(), "setup"), 5);
    EXPECT_EQ(fluid.fluid().name, "R134a");
    EXPECT_EQ(run.cases[0].points[8].pressure_Pa, run.cases[1].points[8].pressure_Pa);
    EXPECT_GT(run.cases[0].compressorEfficiency, 0.0);
}

TEST(CycleSolverTest, FailuresEndTheRunWithTheirCode) {
    struct Row {
        const char* name;
        void (*change)(CycleInputs&);
        int code;
        std::size_t storedCases;
        int reportedSolverError;  // 0: none expected
    };
    const Row rows[] = {
        {"unknown refrigerant", [](CycleInputs& in) { in.refrigerant = padText("R999", 80); }, 100, 0, 0},
        {"set-up error number 1 is logged as 2", nullptr, 2, 0, 0},
        {"unknown compressor mode",
         [](CycleInputs& in) {
             // Nothing is read for the compressor of an unknown mode.
             in.compressorMode = 7;
             in.volumetricEfficiency[0] = 0.0;
             in.compressorEfficiency[0] = 0.0;
         },
         2, 0, 0},
        {"heat losses of 1", [](CycleInputs& in) { in.heatLosses = 1.0; }, 2, 0, 0},
        {"volumetric efficiency 0", [](CycleInputs& in) { in.volumetricEfficiency[0] = 0.0; }, 2, 0, 0},
        // The failed flash leaves a zero suction density, a denominator of
        // the flows: the run ends before the case is stored.
        {"compressor inlet above the fluid's range",
         [](CycleInputs& in) {
             in.compressorInletOption = 0;
             in.compressorInletValue = 460.0;
         },
         2, 0, 1},
        {"discharge flash fails, low efficiency", [](CycleInputs& in) { in.compressorEfficiency[0] = 0.15; }, 2, 1,
         3},
        {"discharge flash fails, low efficiency, catalogue", nullptr, 2, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AnalyticFluid fluid;
        CycleInputs in = standardInputs(0);
        in.condensingTemperature_K = 340.0;
        in.evaporatingTemperature_K = 230.0;
        if (row.change)
            row.change(in);
        if (std::string(row.name).starts_with("set-up")) {
            // The analytic fluid reports error number 1 for this name.
            in.refrigerant = padText("FAIL1", 80);
        }
        if (std::string(row.name).ends_with("catalogue")) {
            in.compressorMode = 3;
            in.ratingRefrigerant = in.refrigerant;
            in.ratingEvaporatingTemperature_K = 263.15;
            in.ratingCondensingTemperature_K = 313.15;
            in.ratingSuperheat_K = 5;
            in.ratingCapacity_W = 1000;
            in.ratingPowerInput_W = 10000;  // a compressor efficiency far below 0.2
            in.catalogueSweptVolume_m3s = 0.001;
        }
        const Outcome run = solve(fluid, in);
        EXPECT_EQ(run.code, row.code);
        EXPECT_EQ(run.cases.size(), row.storedCases);
        if (row.reportedSolverError != 0) {
            EXPECT_NE(std::find(fluid.reportedErrors.begin(), fluid.reportedErrors.end(), row.reportedSolverError),
                      fluid.reportedErrors.end());
        }
    }
}

// A failed property call stores its case and marks the run as failed; when it
// was the last call of a case, the next case is not computed. The failed
// case is named with the call: where in the cycle, the routine, its input
// (SI) and the engine's error.
TEST(CycleSolverTest, PropertyFailureInsideACase) {
    struct Row {
        const char* name;
        int failingCall;
        std::size_t storedCases;
        int failedCase;
        const char* point;
        bool atEvaporatingPressure;
    };
    // Each case asks for saturation at a pressure four times: the condenser's
    // dew point, the valve outlet's bubble point, then the two glides; the
    // fourth is the case's last property call.
    const Row rows[] = {
        {"first call of case 1", 1, 3, 1, "Condenser saturated vapour", false},
        {"second call of case 2", 6, 3, 2, "Expansion valve outlet", true},
        {"last call of case 1", 4, 1, 1, "Evaporator glide", true},
        {"last call of case 3", 12, 3, 3, "Evaporator glide", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AnalyticFluid fluid;
        fluid.failingSaturationAtPressureCall = row.failingCall;
        const CycleInputs in = standardInputs(0);
        const Outcome run = solve(fluid, in, 3);
        EXPECT_EQ(run.code, TheoreticalCycleSolver::kCalculationsFailed);
        EXPECT_EQ(run.cases.size(), row.storedCases);
        EXPECT_NE(std::find(fluid.reportedErrors.begin(), fluid.reportedErrors.end(), 7),
                  fluid.reportedErrors.end());
        ASSERT_EQ(run.failed.size(), 1u);
        const FailedCase& failed = run.failed[0];
        EXPECT_EQ(failed.caseNumber, row.failedCase);
        EXPECT_EQ(failed.refrigerant.substr(0, 6), "R134a ");
        EXPECT_EQ(failed.point, row.point);
        EXPECT_EQ(failed.routine, "SATP_INT");
        ASSERT_EQ(failed.inputs.size(), 1u);
        EXPECT_EQ(failed.inputs[0].unitKind, 3);
        const double temperature = row.atEvaporatingPressure ? in.evaporatingTemperature_K : in.condensingTemperature_K;
        EXPECT_NEAR(failed.inputs[0].value, fluid.psat(temperature) * 1000.0, 1e-6 * fluid.psat(temperature) * 1000.0);
        EXPECT_EQ(failed.engineError, 7);
        EXPECT_EQ(failed.engineText, "no convergence");
        EXPECT_EQ(failed.solverText, "");
    }
}

// The solver's own reading of a failed call goes with it; a case the run
// ended in after a failed call is named although it was not stored.
TEST(CycleSolverTest, FailedCallsKeepTheSolversText) {
    struct Row {
        const char* name;
        void (*change)(CycleInputs&);
        std::size_t storedCases;
        const char* point;
        const char* routine;
        std::vector<int> inputKinds;
        const char* solverText;
    };
    const Row rows[] = {
        {"discharge flash, low efficiency", [](CycleInputs& in) { in.compressorEfficiency[0] = 0.15; }, 1,
         "Compressor outlet", "PHFLSH_INT", {3, 7}, "Global Isentropic Efficiency is too low, introduce a higher value"},
        {"compressor inlet above the fluid's range",
         [](CycleInputs& in) {
             in.compressorInletOption = 0;
             in.compressorInletValue = 460.0;
         },
         0, "Compressor inlet", "TPFLSH_INT", {1, 3},
         "Compressor Inlet Temperature is too high, calculations can\xB4t be performed. Check input values."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AnalyticFluid fluid;
        CycleInputs in = standardInputs(0);
        in.condensingTemperature_K = 340.0;
        in.evaporatingTemperature_K = 230.0;
        row.change(in);
        const Outcome run = solve(fluid, in);
        EXPECT_EQ(run.code, TheoreticalCycleSolver::kCalculationsFailed);
        EXPECT_EQ(run.cases.size(), row.storedCases);
        ASSERT_EQ(run.failed.size(), 1u);
        EXPECT_EQ(run.failed[0].caseNumber, 1);
        EXPECT_EQ(run.failed[0].point, row.point);
        EXPECT_EQ(run.failed[0].routine, row.routine);
        std::vector<int> kinds;
        for (const FailedCallInput& input : run.failed[0].inputs)
            kinds.push_back(input.unitKind);
        EXPECT_EQ(kinds, row.inputKinds);
        EXPECT_EQ(run.failed[0].solverText, row.solverText);
    }
}

TEST(CycleSolverTest, NoCasesFinishesWithoutComputing) {
    AnalyticFluid fluid;
    const Outcome run = solve(fluid, standardInputs(0), 0);
    EXPECT_EQ(run.code, TheoreticalCycleSolver::kFinished);
    EXPECT_TRUE(run.cases.empty());
    EXPECT_EQ(fluid.calls, std::vector<std::string>{"setup"});
}

// Options at their limits: no superheat takes the saturated vapour of point 8
// for points 9 and 10; no subcooling puts point 6 on the bubble line.
TEST(CycleSolverTest, SaturatedLimits) {
    AnalyticFluid fluid;
    CycleInputs in = standardInputs(0);
    in.evaporatorOutletValue = 0.0;
    in.expansionValveValue = 0.0;
    const Outcome run = solve(fluid, in);
    ASSERT_EQ(run.code, TheoreticalCycleSolver::kFinished);
    const auto& p = run.cases[0].points;
    EXPECT_EQ(p[9].enthalpy_Jkg, p[8].enthalpy_Jkg);
    EXPECT_EQ(p[10].enthalpy_Jkg, p[8].enthalpy_Jkg);
    EXPECT_EQ(p[10].temperature_K, 263.15);
    EXPECT_EQ(p[6].temperature_K, 313.15);
    EXPECT_EQ(p[6].quality, 0.0);
    expectNear(p[6].enthalpy_Jkg, p[4].enthalpy_Jkg, 1e-12, "h6");

    // A fixed compressor inlet temperature equal to the evaporating
    // temperature: the saturated vapour of point 8 at that temperature.
    in = standardInputs(0);
    in.compressorInletOption = 0;
    in.compressorInletValue = 263.15;
    const Outcome fixed = solve(fluid, in);
    ASSERT_EQ(fixed.code, TheoreticalCycleSolver::kFinished);
    const auto& q = fixed.cases[0].points;
    EXPECT_EQ(q[10].temperature_K, 263.15);
    EXPECT_EQ(q[10].enthalpy_Jkg, q[8].enthalpy_Jkg);
    EXPECT_EQ(q[10].density_kgm3, q[8].density_kgm3);
    EXPECT_EQ(q[10].quality, 1.0);
    EXPECT_GT(q[9].enthalpy_Jkg, q[10].enthalpy_Jkg);
}

}  // namespace
}  // namespace auxiliary
