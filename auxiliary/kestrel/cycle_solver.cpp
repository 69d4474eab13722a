#include "auxiliary/kestrel/cycle_solver.h"

#include "auxiliary/kestrel/case_input_check.h"
#include "auxiliary/shared/unit_kinds.h"

#include <cmath>
#include <utility>

namespace auxiliary {

namespace {

// Texts of the solver's own errors; the byte 0xB4 is the acute accent of the
// single-byte code page the main program reads.
constexpr const char* kInletTooHigh =
    "Compressor Inlet Temperature is too high, calculations can\xB4t be performed. Check input values.";
constexpr const char* kOutletTooHigh =
    "Compressor Outlet Temperature is too high, calculations can\xB4t be performed. Check input values.";
constexpr const char* kRatingPointSuspect =
    "Check ARI standard point conditions, maybe there is an incorrect value";
constexpr const char* kEfficiencyTooLow = "Global Isentropic Efficiency is too low, introduce a higher value";

// The isentropic-efficiency threshold is compared against the single-precision
// value of 0.2, so an efficiency of exactly 0.2 counts as too low.
constexpr double kLowestIsentropicEfficiency = static_cast<double>(0.2f);

}  // namespace

TheoreticalCycleSolver::TheoreticalCycleSolver(FluidLibrary& library, KestrelInputFile& input, CaseSink onCase)
    : m_library(library), m_input(input), m_onCase(std::move(onCase)) {}

int TheoreticalCycleSolver::Run() {
    try {
        setup(m_input.inputs->refrigerant);
        for (int i = 1; i <= m_input.caseCount; ++i)
            computeCase(i);
    } catch (const Stop& stop) {
        if (m_caseFailure)
            m_failedCases.push_back(std::move(*m_caseFailure));
        return stop.code;
    }
    // A property call that failed inside a case leaves that case stored with
    // the values the engine returned; the run is then reported as an error,
    // and the failed cases are named, so that nobody takes those values for
    // a result.
    return m_failedCases.empty() ? kFinished : kCalculationsFailed;
}

void TheoreticalCycleSolver::setup(const std::string& name80) {
    const FluidLibrary::Status status = m_library.setupRefrigerant(name80);
    m_current = status;
    if (status.error != 0) {
        // Code 1 means "finished" to the log writer: a set-up failure with
        // that number is logged under the general calculation error.
        throw Stop{status.error == kFinished ? kCalculationsFailed : status.error};
    }
    m_currentRefrigerant = name80;
    m_molarMass = m_library.molarMass_gmol();
}

void TheoreticalCycleSolver::satT(double temperature_K, int phase, FluidLibrary::SaturationState& out) {
    track(m_library.saturationAtTemperature(temperature_K, phase, out), "SATT_INT",
          {{kUnitTemperature, temperature_K}});
}

void TheoreticalCycleSolver::satP(double pressure_Pa, int phase, FluidLibrary::SaturationState& out) {
    track(m_library.saturationAtPressure(toEnginePressure(pressure_Pa), phase, out), "SATP_INT",
          {{kUnitPressure, pressure_Pa}});
}

void TheoreticalCycleSolver::satProperties(double pressure_Pa, FluidLibrary::SaturationAtPressure& out) {
    track(m_library.saturationProperties(toEnginePressure(pressure_Pa), out), "SATPALL",
          {{kUnitPressure, pressure_Pa}});
}

void TheoreticalCycleSolver::flashTP(double temperature_K, double pressure_Pa, FluidLibrary::FlashState& out) {
    track(m_library.flashTP(temperature_K, toEnginePressure(pressure_Pa), out), "TPFLSH_INT",
          {{kUnitTemperature, temperature_K}, {kUnitPressure, pressure_Pa}});
}

void TheoreticalCycleSolver::flashPS(double pressure_Pa, double entropy_JkgK, FluidLibrary::FlashState& out) {
    track(m_library.flashPS(toEnginePressure(pressure_Pa), toEngineEnergy(entropy_JkgK), out), "PSFLSH_INT",
          {{kUnitPressure, pressure_Pa}, {kUnitSpecificEntropy, entropy_JkgK}});
}

void TheoreticalCycleSolver::flashPH(double pressure_Pa, double enthalpy_Jkg, FluidLibrary::FlashState& out) {
    track(m_library.flashPH(toEnginePressure(pressure_Pa), toEngineEnergy(enthalpy_Jkg), out), "PHFLSH_INT",
          {{kUnitPressure, pressure_Pa}, {kUnitSpecificEnthalpy, enthalpy_Jkg}});
}

void TheoreticalCycleSolver::track(const FluidLibrary::Status& status, const char* routine,
                                   std::initializer_list<FailedCallInput> inputs) {
    m_current = status;
    m_failureIsLastCall = false;
    // Later failures of the case follow from the first one's values.
    if (status.error == 0 || m_caseFailure)
        return;
    FailedCase failed;
    failed.caseNumber = m_caseNumber;
    failed.refrigerant = m_currentRefrigerant;
    failed.point = m_where;
    failed.routine = routine;
    failed.inputs = inputs;
    failed.engineError = status.error;
    failed.engineText = status.errorText;
    m_caseFailure = std::move(failed);
    m_failureIsLastCall = true;
}

void TheoreticalCycleSolver::setError(int code, const char* text) {
    m_current = {code, text};
    // Only ever right after a failed call: the solver's reading of that
    // failure, kept when it is the case's first.
    if (m_failureIsLastCall)
        m_caseFailure->solverText = text;
}

void TheoreticalCycleSolver::report() { m_library.reportError(m_current); }

double TheoreticalCycleSolver::divide(double numerator, double denominator) {
    if (denominator == 0.0)
        throw Stop{kCalculationsFailed};
    return numerator / denominator;
}

void TheoreticalCycleSolver::computeCase(int caseNumber) {
    m_caseNumber = caseNumber;
    m_caseFailure.reset();
    m_failureIsLastCall = false;
    m_input.parametric->ApplyCase(caseNumber);
    const CycleInputs& in = *m_input.inputs;
    CaseResult result;
    auto& pt = result.points;

    if (caseNumber >= 2 && in.refrigerant != m_currentRefrigerant)
        setup(in.refrigerant);

    m_molarMass = m_library.molarMass_gmol();
    if (m_current.error != 0)
        throw Stop{kCalculationsFailed};
    // Inputs that cannot make a physical cycle end the run before the case,
    // with a text that names them, instead of results that look finished.
    if (const auto impossible = ImpossibleCaseInput(in)) {
        m_errorText = *impossible;
        throw Stop{kCalculationsFailed};
    }

    // The points in the order of their property calls, which stays fixed:
    // the engine's current error is carried from call to call.
    pt[8] = saturatedPoint(in.evaporatingTemperature_K, 2);  // evaporator dew point
    pt[4] = saturatedPoint(in.condensingTemperature_K, 1);   // condenser bubble point
    pt[3] = condenserInletDewPoint(pt[4], in.condenserPressureDrop_K);
    const double evaporatorOutletTemperature = in.evaporatorOutletOption == 1
                                                   ? in.evaporatingTemperature_K + in.evaporatorOutletValue
                                                   : in.evaporatorOutletValue;
    pt[10] = compressorInlet(pt[8], evaporatorOutletTemperature);
    pt[11] = isentropicDischarge(pt[3].pressure_Pa, pt[10].entropy_JkgK);

    compressorEfficiencies(result);
    if (in.compressorMode == 3) {
        if (const auto impossible = ImpossibleEfficiencies(result.volumetricEfficiency, result.compressorEfficiency,
                                                           in.heatLosses, true)) {
            m_errorText = *impossible;
            throw Stop{kCalculationsFailed};
        }
    }
    result.isentropicEfficiency = divide(result.compressorEfficiency, 1.0 - in.heatLosses);
    pt[1] = compressorOutlet(pt[3].pressure_Pa, pt[10], pt[11], result.isentropicEfficiency);

    // The condenser outlet is the saturated liquid of point 4.
    pt[5] = pt[4];
    pt[6] = expansionValveInlet(pt[4].pressure_Pa);
    pt[7] = evaporatorInlet(pt[6].enthalpy_Jkg, pt[8].pressure_Pa);
    pt[9] = evaporatorOutlet(pt[8], evaporatorOutletTemperature);
    pt[2] = pt[1];

    flows(result);
    glides(result);
    derivedResults(result);

    if (m_onCase)
        m_onCase(caseNumber, in, result);
    m_solvedCases = caseNumber;
    if (m_caseFailure) {
        m_failedCases.push_back(std::move(*m_caseFailure));
        m_caseFailure.reset();
    }
}

void TheoreticalCycleSolver::takeFlash(StatePoint& point, const FluidLibrary::FlashState& flash,
                                       double density_molL) const {
    point.density_kgm3 = fromEngineDensity(density_molL);
    point.enthalpy_Jkg = fromEngineEnergy(flash.enthalpy_Jmol);
    point.entropy_JkgK = fromEngineEnergy(flash.entropy_JmolK);
    point.quality = flash.quality;
}

StatePoint TheoreticalCycleSolver::saturatedPoint(double temperature_K, int phase) {
    m_where = phase == 2 ? "Evaporator saturated vapour" : "Condenser saturated liquid";
    const bool dew = phase == 2;
    FluidLibrary::SaturationState sat;
    FluidLibrary::SaturationAtPressure satp;
    StatePoint point;
    satT(temperature_K, phase, sat);
    report();
    point.pressure_Pa = fromEnginePressure(sat.pressure_kPa);
    point.temperature_K = temperature_K;
    point.density_kgm3 = fromEngineDensity(dew ? sat.vapourDensity_molL : sat.liquidDensity_molL);
    point.quality = dew ? 1.0 : 0.0;
    satProperties(point.pressure_Pa, satp);
    report();
    point.enthalpy_Jkg = fromEngineEnergy(dew ? satp.vapourEnthalpy_Jmol : satp.liquidEnthalpy_Jmol);
    point.entropy_JkgK = fromEngineEnergy(dew ? satp.vapourEntropy_JmolK : satp.liquidEntropy_JmolK);
    return point;
}

StatePoint TheoreticalCycleSolver::condenserInletDewPoint(const StatePoint& bubble, double pressureDrop_K) {
    m_where = "Condenser saturated vapour";
    FluidLibrary::SaturationState sat;
    FluidLibrary::SaturationAtPressure satp;
    StatePoint point;
    // The drop is given in kelvin above the dew temperature at the
    // condensing pressure.
    satP(bubble.pressure_Pa, 2, sat);
    report();
    point.temperature_K = sat.temperature_K + pressureDrop_K;
    satT(point.temperature_K, 2, sat);
    report();
    point.pressure_Pa = fromEnginePressure(sat.pressure_kPa);
    point.density_kgm3 = fromEngineDensity(sat.vapourDensity_molL);
    satProperties(point.pressure_Pa, satp);
    report();
    point.enthalpy_Jkg = fromEngineEnergy(satp.vapourEnthalpy_Jmol);
    point.entropy_JkgK = fromEngineEnergy(satp.vapourEntropy_JmolK);
    point.quality = 1.0;
    return point;
}

StatePoint TheoreticalCycleSolver::compressorInlet(const StatePoint& dew, double evaporatorOutletTemperature_K) {
    m_where = "Compressor inlet";
    const CycleInputs& in = *m_input.inputs;
    StatePoint point = dew;
    point.temperature_K = in.compressorInletOption == 1 ? evaporatorOutletTemperature_K + in.compressorInletValue
                                                        : in.compressorInletValue;
    if (point.temperature_K <= in.evaporatingTemperature_K)
        return point;
    FluidLibrary::FlashState flash;
    flashTP(point.temperature_K, point.pressure_Pa, flash);
    takeFlash(point, flash, flash.vapourDensity_molL);
    if (m_current.error != 0) {
        setError(1, kInletTooHigh);
        report();
    }
    return point;
}

StatePoint TheoreticalCycleSolver::isentropicDischarge(double pressure_Pa, double entropy_JkgK) {
    m_where = "Isentropic discharge";
    FluidLibrary::FlashState flash;
    StatePoint point;
    point.pressure_Pa = pressure_Pa;
    point.entropy_JkgK = entropy_JkgK;
    flashPS(pressure_Pa, entropy_JkgK, flash);
    point.temperature_K = flash.temperature_K;
    point.density_kgm3 = fromEngineDensity(flash.density_molL);
    point.enthalpy_Jkg = fromEngineEnergy(flash.enthalpy_Jmol);
    point.quality = flash.quality;
    if (m_current.error > 0)
        setError(1, kOutletTooHigh);
    report();
    return point;
}

StatePoint TheoreticalCycleSolver::compressorOutlet(double pressure_Pa, const StatePoint& inlet,
                                                    const StatePoint& isentropic, double isentropicEfficiency) {
    m_where = "Compressor outlet";
    const CycleInputs& in = *m_input.inputs;
    FluidLibrary::FlashState flash;
    StatePoint point;
    point.pressure_Pa = pressure_Pa;
    point.enthalpy_Jkg =
        inlet.enthalpy_Jkg + divide(isentropic.enthalpy_Jkg - inlet.enthalpy_Jkg, isentropicEfficiency);
    flashPH(pressure_Pa, point.enthalpy_Jkg, flash);
    point.temperature_K = flash.temperature_K;
    point.density_kgm3 = fromEngineDensity(flash.density_molL);
    point.entropy_JkgK = fromEngineEnergy(flash.entropy_JmolK);
    point.quality = flash.quality;
    if (m_current.error > 0) {
        const bool tooLow = isentropicEfficiency < kLowestIsentropicEfficiency;
        if (in.compressorMode == 3)
            tooLow ? setError(2, kRatingPointSuspect) : setError(1, kOutletTooHigh);
        else
            tooLow ? setError(3, kEfficiencyTooLow) : setError(1, kOutletTooHigh);
    }
    report();
    return point;
}

StatePoint TheoreticalCycleSolver::expansionValveInlet(double condensingPressure_Pa) {
    m_where = "Expansion valve inlet";
    const CycleInputs& in = *m_input.inputs;
    FluidLibrary::FlashState flash;
    StatePoint point;
    point.pressure_Pa = condensingPressure_Pa;
    point.temperature_K =
        in.expansionValveOption == 1 ? in.condensingTemperature_K - in.expansionValveValue : in.expansionValveValue;
    flashTP(point.temperature_K, point.pressure_Pa, flash);
    report();
    takeFlash(point, flash, flash.density_molL);
    return point;
}

StatePoint TheoreticalCycleSolver::evaporatorInlet(double enthalpy_Jkg, double evaporatingPressure_Pa) {
    m_where = "Expansion valve outlet";
    const CycleInputs& in = *m_input.inputs;
    FluidLibrary::SaturationState sat;
    FluidLibrary::FlashState flash;
    StatePoint point;
    // Throttled to the evaporator inlet, whose pressure is the bubble
    // pressure at the bubble temperature of the evaporating pressure plus the
    // evaporator drop (in kelvin).
    point.enthalpy_Jkg = enthalpy_Jkg;
    satP(evaporatingPressure_Pa, 1, sat);
    report();
    point.temperature_K = sat.temperature_K + in.evaporatorPressureDrop_K;
    satT(point.temperature_K, 1, sat);
    point.pressure_Pa = fromEnginePressure(sat.pressure_kPa);
    flashPH(point.pressure_Pa, point.enthalpy_Jkg, flash);
    report();
    // The two-phase mixture's own density, not that of its liquid part.
    point.density_kgm3 = fromEngineDensity(flash.density_molL);
    point.entropy_JkgK = fromEngineEnergy(flash.entropy_JmolK);
    point.quality = flash.quality;
    return point;
}

StatePoint TheoreticalCycleSolver::evaporatorOutlet(const StatePoint& dew, double temperature_K) {
    m_where = "Evaporator outlet";
    StatePoint point = dew;
    point.temperature_K = temperature_K;
    if (point.temperature_K <= dew.temperature_K)
        return point;
    FluidLibrary::FlashState flash;
    flashTP(point.temperature_K, point.pressure_Pa, flash);
    report();
    takeFlash(point, flash, flash.density_molL);
    return point;
}

void TheoreticalCycleSolver::glides(CaseResult& result) {
    const auto& pt = result.points;
    // The two dew points are asked for only to keep the property calls in
    // their established order (a failure in either still marks the run); the
    // glides come from points already computed.
    FluidLibrary::SaturationState sat;
    m_where = "Condenser glide";
    satP(pt[4].pressure_Pa, 2, sat);
    report();
    m_where = "Evaporator glide";
    satP(pt[8].pressure_Pa, 2, sat);
    report();
    result.condenserGlide_K = pt[4].temperature_K - pt[3].temperature_K;
    result.evaporatorGlide_K = pt[8].temperature_K - pt[7].temperature_K;
}

void TheoreticalCycleSolver::compressorEfficiencies(CaseResult& result) {
    const CycleInputs& in = *m_input.inputs;
    result.volumetricEfficiency = 0.0;
    result.compressorEfficiency = 0.0;

    if (in.compressorMode != 3) {
        // Polynomials in the pressure ratio of degree 0: the first
        // coefficients are the efficiencies.
        result.volumetricEfficiency += in.volumetricEfficiency[0];
        result.compressorEfficiency += in.compressorEfficiency[0];
        return;
    }

    // A catalogue rating point, possibly for another refrigerant: its
    // conversions use that refrigerant's molar mass while it is current.
    m_where = "Compressor rating point";
    const std::string cycleRefrigerant = m_currentRefrigerant;
    const bool otherRefrigerant = in.ratingRefrigerant != cycleRefrigerant;
    if (otherRefrigerant)
        setup(in.ratingRefrigerant);

    FluidLibrary::SaturationState sat;
    FluidLibrary::SaturationAtPressure satp;
    FluidLibrary::FlashState flash;

    const double suctionTemperature = in.ratingEvaporatingTemperature_K + in.ratingSuperheat_K;
    satT(in.ratingEvaporatingTemperature_K, 2, sat);
    const double ratingEvaporatingPressure = fromEnginePressure(sat.pressure_kPa);
    report();

    double suctionDensity = 0.0, suctionEnthalpy = 0.0, suctionEntropy = 0.0;
    if (in.ratingSuperheat_K <= 0.0) {
        // No superheat: the suction is the dew-point vapour, as at the
        // compressor inlet of the cycle.
        suctionDensity = fromEngineDensity(sat.vapourDensity_molL);
        satProperties(ratingEvaporatingPressure, satp);
        report();
        suctionEnthalpy = fromEngineEnergy(satp.vapourEnthalpy_Jmol);
        suctionEntropy = fromEngineEnergy(satp.vapourEntropy_JmolK);
    } else {
        flashTP(suctionTemperature, ratingEvaporatingPressure, flash);
        report();
        suctionDensity = fromEngineDensity(flash.density_molL);
        suctionEnthalpy = fromEngineEnergy(flash.enthalpy_Jmol);
        suctionEntropy = fromEngineEnergy(flash.entropy_JmolK);
    }

    satT(in.ratingCondensingTemperature_K, 2, sat);
    const double ratingCondensingPressure = fromEnginePressure(sat.pressure_kPa);
    report();

    // The subcooling counts from the bubble temperature at the rating
    // condensing pressure; for a pure fluid that is the rating condensing
    // temperature itself, which is used unchanged so that zero subcooling
    // gives the saturated liquid exactly.
    satP(ratingCondensingPressure, 1, sat);
    report();
    double bubbleTemperature = sat.temperature_K;
    if (std::abs(bubbleTemperature - in.ratingCondensingTemperature_K) < 1e-6)
        bubbleTemperature = in.ratingCondensingTemperature_K;
    const double liquidTemperature = bubbleTemperature - in.ratingSubcooling_K;
    flashTP(liquidTemperature, ratingCondensingPressure, flash);
    report();
    const double liquidEnthalpy = fromEngineEnergy(flash.enthalpy_Jmol);

    const double ratingMassFlow = divide(in.ratingCapacity_W, suctionEnthalpy - liquidEnthalpy);
    flashPS(ratingCondensingPressure, suctionEntropy, flash);
    report();
    const double isentropicEnthalpy = fromEngineEnergy(flash.enthalpy_Jmol);

    result.volumetricEfficiency += divide(ratingMassFlow, suctionDensity * in.catalogueSweptVolume_m3s);
    result.compressorEfficiency +=
        divide((isentropicEnthalpy - suctionEnthalpy) * ratingMassFlow, in.ratingPowerInput_W);

    if (otherRefrigerant)
        setup(cycleRefrigerant);
}

void TheoreticalCycleSolver::flows(CaseResult& result) {
    const CycleInputs& in = *m_input.inputs;
    const auto& pt = result.points;
    const double suctionDensity = pt[10].density_kgm3;
    switch (in.compressorMode) {
        case 0:
            m_massFlow = divide(in.capacity_W, pt[9].enthalpy_Jkg - pt[7].enthalpy_Jkg);
            break;
        case 1:
            m_massFlow = divide(in.capacity_W, pt[2].enthalpy_Jkg - pt[5].enthalpy_Jkg);
            break;
        case 2:
            m_massFlow = in.sweptVolume_m3s * result.volumetricEfficiency * suctionDensity;
            break;
        case 3:
            m_massFlow = in.catalogueSweptVolume_m3s * result.volumetricEfficiency * suctionDensity;
            break;
        default:
            break;  // keeps the previous case's mass flow
    }
    result.massFlow_kgs = m_massFlow;
    // The flow that really enters the compressor; with a given swept volume
    // that volume is the swept volume itself.
    result.inletFlow_m3s = divide(m_massFlow, suctionDensity);
    switch (in.compressorMode) {
        case 2:
            result.sweptVolume_m3s = in.sweptVolume_m3s;
            break;
        case 3:
            result.sweptVolume_m3s = in.catalogueSweptVolume_m3s;
            break;
        default:
            result.sweptVolume_m3s = divide(result.inletFlow_m3s, result.volumetricEfficiency);
            break;
    }
}

void TheoreticalCycleSolver::derivedResults(CaseResult& result) {
    const auto& pt = result.points;
    const double m = result.massFlow_kgs;
    result.coolingCapacity_W = m * (pt[9].enthalpy_Jkg - pt[7].enthalpy_Jkg);
    result.heatingCapacity_W = m * (pt[2].enthalpy_Jkg - pt[5].enthalpy_Jkg);
    result.powerInput_W = divide(m * (pt[11].enthalpy_Jkg - pt[10].enthalpy_Jkg), result.compressorEfficiency);
    result.cop = divide(result.coolingCapacity_W, result.powerInput_W);
    result.copHeating = divide(result.heatingCapacity_W, result.powerInput_W);
    const double lift = pt[4].temperature_K - pt[8].temperature_K;
    result.carnotEfficiency = divide(result.cop, divide(pt[8].temperature_K, lift));
    result.carnotEfficiencyHeating = divide(result.copHeating, divide(pt[4].temperature_K, lift));
}

}  // namespace auxiliary
