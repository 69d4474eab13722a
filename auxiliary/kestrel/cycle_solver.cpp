#include "cycle_solver.h"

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
        return stop.code;
    }
    // A property call that failed inside a case leaves that case stored with
    // the values the engine returned; the run is then reported as an error
    // so that the user does not take those values for a clean result.
    return m_propertyFailure ? kCalculationsFailed : kFinished;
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

void TheoreticalCycleSolver::track(const FluidLibrary::Status& status) {
    m_current = status;
    if (status.error != 0)
        m_propertyFailure = true;
}

void TheoreticalCycleSolver::setError(int code, const char* text) {
    m_current = {code, text};
    m_propertyFailure = true;
}

void TheoreticalCycleSolver::report() { m_library.reportError(m_current); }

double TheoreticalCycleSolver::divide(double numerator, double denominator) {
    if (denominator == 0.0)
        throw Stop{kCalculationsFailed};
    return numerator / denominator;
}

void TheoreticalCycleSolver::computeCase(int caseNumber) {
    m_input.parametric->ApplyCase(caseNumber);
    const CycleInputs& in = *m_input.inputs;
    CaseResult result;
    auto& pt = result.points;

    if (caseNumber >= 2 && in.refrigerant != m_currentRefrigerant)
        setup(in.refrigerant);

    m_molarMass = m_library.molarMass_gmol();
    if (m_current.error != 0)
        throw Stop{kCalculationsFailed};

    FluidLibrary::SaturationState sat;
    FluidLibrary::SaturationAtPressure satp;
    FluidLibrary::FlashState flash;

    // Point 8: dew point at the evaporating temperature.
    track(m_library.saturationAtTemperature(in.evaporatingTemperature_K, 2, sat));
    report();
    const double evaporatingPressure = fromEnginePressure(sat.pressure_kPa);
    pt[8].pressure_Pa = evaporatingPressure;
    pt[8].temperature_K = in.evaporatingTemperature_K;
    pt[8].density_kgm3 = fromEngineDensity(sat.vapourDensity_molL);
    pt[8].quality = 1.0;
    track(m_library.saturationProperties(toEnginePressure(evaporatingPressure), satp));
    report();
    pt[8].enthalpy_Jkg = fromEngineEnergy(satp.vapourEnthalpy_Jmol);
    pt[8].entropy_JkgK = fromEngineEnergy(satp.vapourEntropy_JmolK);

    // Point 4: bubble point at the condensing temperature.
    track(m_library.saturationAtTemperature(in.condensingTemperature_K, 1, sat));
    report();
    const double condensingPressure = fromEnginePressure(sat.pressure_kPa);
    pt[4].pressure_Pa = condensingPressure;
    pt[4].temperature_K = in.condensingTemperature_K;
    pt[4].density_kgm3 = fromEngineDensity(sat.liquidDensity_molL);
    pt[4].quality = 0.0;
    track(m_library.saturationProperties(toEnginePressure(condensingPressure), satp));
    report();
    pt[4].enthalpy_Jkg = fromEngineEnergy(satp.liquidEnthalpy_Jmol);
    pt[4].entropy_JkgK = fromEngineEnergy(satp.liquidEntropy_JmolK);

    // Point 3: dew point at the condenser inlet, the drop given in kelvin
    // above the dew temperature at the condensing pressure.
    track(m_library.saturationAtPressure(toEnginePressure(pt[4].pressure_Pa), 2, sat));
    report();
    pt[3].temperature_K = sat.temperature_K + in.condenserPressureDrop_K;
    track(m_library.saturationAtTemperature(pt[3].temperature_K, 2, sat));
    report();
    pt[3].pressure_Pa = fromEnginePressure(sat.pressure_kPa);
    pt[3].density_kgm3 = fromEngineDensity(sat.vapourDensity_molL);
    track(m_library.saturationProperties(toEnginePressure(pt[3].pressure_Pa), satp));
    report();
    pt[3].enthalpy_Jkg = fromEngineEnergy(satp.vapourEnthalpy_Jmol);
    pt[3].entropy_JkgK = fromEngineEnergy(satp.vapourEntropy_JmolK);
    pt[3].quality = 1.0;

    // Point 10: compressor inlet.
    const double evaporatorOutletTemperature = in.evaporatorOutletOption == 1
                                                   ? in.evaporatingTemperature_K + in.evaporatorOutletValue
                                                   : in.evaporatorOutletValue;
    pt[10].pressure_Pa = evaporatingPressure;
    pt[10].temperature_K = in.compressorInletOption == 1 ? evaporatorOutletTemperature + in.compressorInletValue
                                                         : in.compressorInletValue;
    if (pt[10].temperature_K <= in.evaporatingTemperature_K) {
        pt[10].density_kgm3 = pt[8].density_kgm3;
        pt[10].enthalpy_Jkg = pt[8].enthalpy_Jkg;
        pt[10].entropy_JkgK = pt[8].entropy_JkgK;
        pt[10].quality = pt[8].quality;
    } else {
        track(m_library.flashTP(pt[10].temperature_K, toEnginePressure(pt[10].pressure_Pa), flash));
        pt[10].density_kgm3 = fromEngineDensity(flash.vapourDensity_molL);
        pt[10].enthalpy_Jkg = fromEngineEnergy(flash.enthalpy_Jmol);
        pt[10].entropy_JkgK = fromEngineEnergy(flash.entropy_JmolK);
        pt[10].quality = flash.quality;
        if (m_current.error != 0) {
            setError(1, kInletTooHigh);
            report();
        }
    }

    // Point 11: isentropic discharge to the condenser-inlet pressure.
    pt[11].pressure_Pa = pt[3].pressure_Pa;
    pt[11].entropy_JkgK = pt[10].entropy_JkgK;
    track(m_library.flashPS(toEnginePressure(pt[11].pressure_Pa), toEngineEnergy(pt[11].entropy_JkgK), flash));
    pt[11].temperature_K = flash.temperature_K;
    pt[11].density_kgm3 = fromEngineDensity(flash.density_molL);
    pt[11].enthalpy_Jkg = fromEngineEnergy(flash.enthalpy_Jmol);
    pt[11].quality = flash.quality;
    if (m_current.error > 0)
        setError(1, kOutletTooHigh);
    report();

    compressorEfficiencies(result);
    discharge(result);

    // Point 5: the condenser outlet is the saturated liquid of point 4.
    pt[5] = pt[4];
    pt[5].pressure_Pa = condensingPressure;

    // Point 6: expansion valve inlet.
    pt[6].pressure_Pa = condensingPressure;
    pt[6].temperature_K =
        in.expansionValveOption == 1 ? in.condensingTemperature_K - in.expansionValveValue : in.expansionValveValue;
    track(m_library.flashTP(pt[6].temperature_K, toEnginePressure(pt[6].pressure_Pa), flash));
    report();
    pt[6].density_kgm3 = fromEngineDensity(flash.density_molL);
    pt[6].enthalpy_Jkg = fromEngineEnergy(flash.enthalpy_Jmol);
    pt[6].entropy_JkgK = fromEngineEnergy(flash.entropy_JmolK);
    pt[6].quality = flash.quality;

    // Point 7: throttled to the evaporator inlet, whose pressure is the
    // bubble pressure at the bubble temperature of the evaporating pressure
    // plus the evaporator drop (in kelvin).
    pt[7].enthalpy_Jkg = pt[6].enthalpy_Jkg;
    track(m_library.saturationAtPressure(toEnginePressure(pt[8].pressure_Pa), 1, sat));
    report();
    pt[7].temperature_K = sat.temperature_K + in.evaporatorPressureDrop_K;
    track(m_library.saturationAtTemperature(pt[7].temperature_K, 1, sat));
    pt[7].pressure_Pa = fromEnginePressure(sat.pressure_kPa);
    track(m_library.flashPH(toEnginePressure(pt[7].pressure_Pa), toEngineEnergy(pt[7].enthalpy_Jkg), flash));
    report();
    // The two-phase mixture's own density, not that of its liquid part.
    pt[7].density_kgm3 = fromEngineDensity(flash.density_molL);
    pt[7].entropy_JkgK = fromEngineEnergy(flash.entropy_JmolK);
    pt[7].quality = flash.quality;

    // Point 9: evaporator outlet.
    pt[9].pressure_Pa = evaporatingPressure;
    pt[9].temperature_K = evaporatorOutletTemperature;
    if (pt[9].temperature_K <= pt[8].temperature_K) {
        pt[9].density_kgm3 = pt[8].density_kgm3;
        pt[9].enthalpy_Jkg = pt[8].enthalpy_Jkg;
        pt[9].entropy_JkgK = pt[8].entropy_JkgK;
        pt[9].quality = pt[8].quality;
    } else {
        track(m_library.flashTP(pt[9].temperature_K, toEnginePressure(pt[9].pressure_Pa), flash));
        report();
        pt[9].density_kgm3 = fromEngineDensity(flash.density_molL);
        pt[9].enthalpy_Jkg = fromEngineEnergy(flash.enthalpy_Jmol);
        pt[9].entropy_JkgK = fromEngineEnergy(flash.entropy_JmolK);
        pt[9].quality = flash.quality;
    }

    pt[2] = pt[1];
    flows(result);

    track(m_library.saturationAtPressure(toEnginePressure(condensingPressure), 2, sat));
    report();
    track(m_library.saturationAtPressure(toEnginePressure(evaporatingPressure), 2, sat));
    report();
    result.condenserGlide_K = pt[4].temperature_K - pt[3].temperature_K;
    result.evaporatorGlide_K = pt[8].temperature_K - pt[7].temperature_K;

    derivedResults(result);

    if (m_onCase)
        m_onCase(caseNumber, in, result);
    m_solvedCases = caseNumber;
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
    const std::string cycleRefrigerant = m_currentRefrigerant;
    const bool otherRefrigerant = in.ratingRefrigerant != cycleRefrigerant;
    if (otherRefrigerant)
        setup(in.ratingRefrigerant);

    FluidLibrary::SaturationState sat;
    FluidLibrary::SaturationAtPressure satp;
    FluidLibrary::FlashState flash;

    const double suctionTemperature = in.ratingEvaporatingTemperature_K + in.ratingSuperheat_K;
    track(m_library.saturationAtTemperature(in.ratingEvaporatingTemperature_K, 2, sat));
    const double ratingEvaporatingPressure = fromEnginePressure(sat.pressure_kPa);
    report();

    double suctionDensity = 0.0, suctionEnthalpy = 0.0, suctionEntropy = 0.0;
    if (in.ratingSuperheat_K <= 0.0) {
        // No superheat: the suction is the dew-point vapour, as at the
        // compressor inlet of the cycle.
        suctionDensity = fromEngineDensity(sat.vapourDensity_molL);
        track(m_library.saturationProperties(toEnginePressure(ratingEvaporatingPressure), satp));
        report();
        suctionEnthalpy = fromEngineEnergy(satp.vapourEnthalpy_Jmol);
        suctionEntropy = fromEngineEnergy(satp.vapourEntropy_JmolK);
    } else {
        track(m_library.flashTP(suctionTemperature, toEnginePressure(ratingEvaporatingPressure), flash));
        report();
        suctionDensity = fromEngineDensity(flash.density_molL);
        suctionEnthalpy = fromEngineEnergy(flash.enthalpy_Jmol);
        suctionEntropy = fromEngineEnergy(flash.entropy_JmolK);
    }

    track(m_library.saturationAtTemperature(in.ratingCondensingTemperature_K, 2, sat));
    const double ratingCondensingPressure = fromEnginePressure(sat.pressure_kPa);
    report();

    // The subcooling counts from the bubble temperature at the rating
    // condensing pressure; for a pure fluid that is the rating condensing
    // temperature itself, which is used unchanged so that zero subcooling
    // gives the saturated liquid exactly.
    track(m_library.saturationAtPressure(toEnginePressure(ratingCondensingPressure), 1, sat));
    report();
    double bubbleTemperature = sat.temperature_K;
    if (std::abs(bubbleTemperature - in.ratingCondensingTemperature_K) < 1e-6)
        bubbleTemperature = in.ratingCondensingTemperature_K;
    const double liquidTemperature = bubbleTemperature - in.ratingSubcooling_K;
    track(m_library.flashTP(liquidTemperature, toEnginePressure(ratingCondensingPressure), flash));
    report();
    const double liquidEnthalpy = fromEngineEnergy(flash.enthalpy_Jmol);

    const double ratingMassFlow = divide(in.ratingCapacity_W, suctionEnthalpy - liquidEnthalpy);
    track(m_library.flashPS(toEnginePressure(ratingCondensingPressure), toEngineEnergy(suctionEntropy), flash));
    report();
    const double isentropicEnthalpy = fromEngineEnergy(flash.enthalpy_Jmol);

    result.volumetricEfficiency += divide(ratingMassFlow, suctionDensity * in.catalogueSweptVolume_m3s);
    result.compressorEfficiency +=
        divide((isentropicEnthalpy - suctionEnthalpy) * ratingMassFlow, in.ratingPowerInput_W);

    if (otherRefrigerant)
        setup(cycleRefrigerant);
}

void TheoreticalCycleSolver::discharge(CaseResult& result) {
    const CycleInputs& in = *m_input.inputs;
    auto& pt = result.points;
    result.isentropicEfficiency = divide(result.compressorEfficiency, 1.0 - in.heatLosses);
    const double etaIs = result.isentropicEfficiency;

    FluidLibrary::FlashState flash;
    pt[1].pressure_Pa = pt[3].pressure_Pa;
    pt[1].enthalpy_Jkg = pt[10].enthalpy_Jkg + divide(pt[11].enthalpy_Jkg - pt[10].enthalpy_Jkg, etaIs);
    track(m_library.flashPH(toEnginePressure(pt[1].pressure_Pa), toEngineEnergy(pt[1].enthalpy_Jkg), flash));
    pt[1].temperature_K = flash.temperature_K;
    pt[1].density_kgm3 = fromEngineDensity(flash.density_molL);
    pt[1].entropy_JkgK = fromEngineEnergy(flash.entropy_JmolK);
    pt[1].quality = flash.quality;
    if (m_current.error > 0) {
        const bool tooLow = etaIs < kLowestIsentropicEfficiency;
        if (in.compressorMode == 3)
            tooLow ? setError(2, kRatingPointSuspect) : setError(1, kOutletTooHigh);
        else
            tooLow ? setError(3, kEfficiencyTooLow) : setError(1, kOutletTooHigh);
    }
    report();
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
