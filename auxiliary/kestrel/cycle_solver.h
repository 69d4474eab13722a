#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "auxiliary/kestrel/failed_cases.h"
#include "auxiliary/kestrel/fluid_library.h"
#include "auxiliary/kestrel/kestrel_input.h"

namespace auxiliary {

// One state point, SI per kilogram: Pa, K, kg/m3, J/kg, J/(kg K); quality as
// the property engine reports it (below 0 liquid, above 1 vapour).
struct StatePoint {
    double pressure_Pa = 0.0;
    double temperature_K = 0.0;
    double density_kgm3 = 0.0;
    double enthalpy_Jkg = 0.0;
    double entropy_JkgK = 0.0;
    double quality = 0.0;
};

// Everything one case produces. Points are numbered 1..11 (index 0 unused):
// 1 compressor outlet, 2 condenser inlet, 3 condenser saturated vapour,
// 4 condenser saturated liquid, 5 condenser outlet, 6 expansion valve inlet,
// 7 expansion valve outlet, 8 evaporator saturated vapour, 9 evaporator
// outlet, 10 compressor inlet, 11 isentropic discharge.
struct CaseResult {
    std::array<StatePoint, 12> points{};
    double condenserGlide_K = 0.0;
    double evaporatorGlide_K = 0.0;
    double volumetricEfficiency = 0.0;
    double compressorEfficiency = 0.0;
    double isentropicEfficiency = 0.0;
    double massFlow_kgs = 0.0;
    double inletFlow_m3s = 0.0;
    double sweptVolume_m3s = 0.0;
    double coolingCapacity_W = 0.0;
    double heatingCapacity_W = 0.0;
    double powerInput_W = 0.0;
    double cop = 0.0;
    double copHeating = 0.0;
    double carnotEfficiency = 0.0;
    double carnotEfficiencyHeating = 0.0;
};

// The theoretical single-stage cycle with pressure drops in both exchangers,
// case after case. The property calls come in a fixed order; the current
// error of the engine is carried from call to call as the engine's own
// routines do.
class TheoreticalCycleSolver {
public:
    // Message codes the run ends with (the execution log's codes).
    static constexpr int kFinished = 1;
    // "Calculations can't be performed. Check input values."
    static constexpr int kCalculationsFailed = 2;

    // Called after each computed case with its number (1-based), the inputs
    // as applied for the case, and its results.
    using CaseSink = std::function<void(int, const CycleInputs&, const CaseResult&)>;

    TheoreticalCycleSolver(FluidLibrary& library, KestrelInputFile& input, CaseSink onCase);

    // Sets up the refrigerant and computes every case. Returns the message
    // code for the execution log: 1 when every case was computed without a
    // property failure; otherwise the code of the error that ended the run
    // (the set-up's error number, 2 for a failed property call or a
    // denominator of zero). Cases handed to the sink before an error stay
    // valid results.
    int Run();

    // Number of cases handed to the sink.
    int solvedCases() const { return m_solvedCases; }
    // The cases in which a property call failed, with the first failed call
    // of each, in case order. A case the run ended in before storing it is
    // the last one when a call had failed in it.
    const std::vector<FailedCase>& failedCases() const { return m_failedCases; }
    // The text of the input check that ended the run (names the input and
    // its value), empty when the run ended otherwise.
    const std::string& errorText() const { return m_errorText; }

private:
    struct Stop {
        int code;
    };

    void computeCase(int caseNumber);
    void setup(const std::string& name80);
    // The state points, one function each, named after where they lie
    // (numbers as in CaseResult).
    // Bubble (phase 1, point 4) or dew (phase 2, point 8) point.
    StatePoint saturatedPoint(double temperature_K, int phase);
    StatePoint condenserInletDewPoint(const StatePoint& bubble, double pressureDrop_K);       // 3
    StatePoint compressorInlet(const StatePoint& dew, double evaporatorOutletTemperature_K);  // 10
    StatePoint isentropicDischarge(double pressure_Pa, double entropy_JkgK);                  // 11
    StatePoint compressorOutlet(double pressure_Pa, const StatePoint& inlet, const StatePoint& isentropic,
                                double isentropicEfficiency);                        // 1
    StatePoint expansionValveInlet(double condensingPressure_Pa);                    // 6
    StatePoint evaporatorInlet(double enthalpy_Jkg, double evaporatingPressure_Pa);  // 7
    StatePoint evaporatorOutlet(const StatePoint& dew, double temperature_K);        // 9
    // Density (the one given), enthalpy, entropy and quality of a flash.
    void takeFlash(StatePoint& point, const FluidLibrary::FlashState& flash, double density_molL) const;

    void compressorEfficiencies(CaseResult& result);
    void flows(CaseResult& result);
    void glides(CaseResult& result);
    void derivedResults(CaseResult& result);

    // The engine's routines in SI per kilogram (pressure Pa, enthalpy J/kg,
    // entropy J/(kg K)); each one tracks its outcome.
    void satT(double temperature_K, int phase, FluidLibrary::SaturationState& out);
    void satP(double pressure_Pa, int phase, FluidLibrary::SaturationState& out);
    void satProperties(double pressure_Pa, FluidLibrary::SaturationAtPressure& out);
    void flashTP(double temperature_K, double pressure_Pa, FluidLibrary::FlashState& out);
    void flashPS(double pressure_Pa, double entropy_JkgK, FluidLibrary::FlashState& out);
    void flashPH(double pressure_Pa, double enthalpy_Jkg, FluidLibrary::FlashState& out);

    // Records the outcome of a property call as the current error; the
    // first failed call of a case is kept with its routine, its inputs (SI)
    // and the point being computed (m_where), and with the solver's own text
    // when setError follows at once.
    void track(const FluidLibrary::Status& status, const char* routine,
               std::initializer_list<FailedCallInput> inputs);
    void setError(int code, const char* text);
    void report();
    static double divide(double numerator, double denominator);

    // Unit conversions between SI per kilogram and the engine's per-mole
    // units, with the molar mass of the current fluid.
    double toEnginePressure(double pressure_Pa) const { return pressure_Pa / 1000.0; }
    double fromEnginePressure(double pressure_kPa) const { return pressure_kPa * 1000.0; }
    double fromEngineDensity(double density_molL) const { return density_molL * m_molarMass; }
    double toEngineEnergy(double value) const { return value / 1000.0 * m_molarMass; }
    double fromEngineEnergy(double value) const { return value * 1000.0 / m_molarMass; }

    FluidLibrary& m_library;
    KestrelInputFile& m_input;
    CaseSink m_onCase;
    std::string m_currentRefrigerant;
    double m_molarMass = 0.0;
    FluidLibrary::Status m_current;
    int m_caseNumber = 0;
    const char* m_where = "";
    std::optional<FailedCase> m_caseFailure;
    bool m_failureIsLastCall = false;  // the last call made m_caseFailure
    std::vector<FailedCase> m_failedCases;
    double m_massFlow = 0.0;  // kept across cases for a mode outside 0..3
    int m_solvedCases = 0;
    std::string m_errorText;
};

}  // namespace auxiliary
