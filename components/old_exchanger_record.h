#pragma once

// The values of one heat exchanger as files of version 2.15 store them, in
// the old files' units (mm, degC, %, kPa). The old exchanger file and the old
// working-cycle file fill it, each from its own field sequence; the
// exchanger converts it into its current variables.

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class ArchiveReader;
}

namespace components {

// Points and coefficients the old U curve holds.
inline constexpr int kOldCurveSize = 20;

struct COldExchangerRecord {
    std::string name;
    std::int32_t model = 0;  // 1 total area, 2 plate exchanger, other: coil
    std::string secondaryFluid;
    double concentrationPercent = 0;
    std::int32_t freezingMode = 0;
    double freezingTemperatureC = 0;
    double inletTemperatureC = 0;
    std::int32_t outletFlowMode = 0;
    std::int32_t flowInputMode = 0;
    double inletFlow = 0;
    double outletTemperatureC = 0;
    double pressureKPa = 0;
    double areaPressureDrop = 0;
    double heatTransferArea = 0;
    double uRangeMin = 0, uRangeMax = 0;
    std::string uOption;
    std::string htcTwoPhaseName, htcSinglePhaseName, htcSecondaryName;
    std::string pdTwoPhaseName, pdSinglePhaseName, pdSecondaryName;
    std::int32_t uKind = 0;
    std::int32_t uPointCount = 0;
    std::array<double, kOldCurveSize> uPointX{}, uPointY{};
    std::int32_t uDegree = 0;
    std::array<double, kOldCurveSize> uCoefficients{};
    std::int32_t plateChannelCount = 0;
    std::int32_t flowArrangement = 0;
    double plateHPCD = 0, plateVPCD = 0, platePitchMm = 0;
    double ioPressureLossFactor = 0;
    double htcTwoPhaseConstant = 0, htcVapourConstant = 0, htcLiquidConstant = 0;
    double htcSecondaryConstant = 0, htcSecondaryWetConstant = 0;
    double pdTwoPhaseConstant = 0, pdVapourConstant = 0, pdLiquidConstant = 0, pdSecondaryConstant = 0;
    double tubeDiameterMm = 0;
    std::int32_t tubeDiameterIndex = 0;
    double tubeThicknessMm = 0;
    std::int32_t innerSurface = 0;
    double platePortDiameterMm = 0;
    std::int32_t plateChannelType = 0;
    std::int32_t circuitCount = 0;
    double transSpacingMm = 0, exchangerWidth = 0, longitSpacingMm = 0;
    std::int32_t rowCount = 0, tubesPerRow = 0;
    double finThicknessMm = 0, finPitchMm = 0, finConductivity = 0;
    double humidityPercent = 0;
    double refHtcFactor = 0, secHtcFactor = 0, refPdFactor = 0, secPdFactor = 0;
    std::string finTypeName;
    std::int32_t finSpacingMode = 0, finDensity = 0;
    std::string finMaterial, tubeMaterial;
    double tubeRugosityMm = 0, tubeConductivity = 0;
    std::int32_t refInletPort = 0, distributorA = 0, refOutletPort = 0, distributorB = 0;
    std::int32_t secInletPort = 0, secOutletPort = 0, capillaryA = 0, capillaryB = 0;
    double refInletPortDiameterMm = 0, refInletPortFactor = 0;
    double distributorDiameterMmA = 0, distributorFactorA = 0;
    double refOutletPortDiameterMm = 0, refOutletPortFactor = 0;
    double distributorDiameterMmB = 0, distributorFactorB = 0;
    double secInletPortDiameterMm = 0, secInletPortFactor = 0;
    double secOutletPortDiameterMm = 0, secOutletPortFactor = 0;
    double capillaryLengthA = 0, capillaryDiameterMmA = 0, capillaryFactorA = 0;
    double capillaryLengthB = 0, capillaryDiameterMmB = 0, capillaryFactorB = 0;
    std::int32_t type = 0;  // 0 condenser, otherwise evaporator
};

// Reads the fields of an old exchanger file that follow its "Version 2.15"
// marker, in their order; values nothing converts are read and dropped.
// platform::ArchiveError when the bytes end first.
void ReadOldExchangerFile(platform::ArchiveReader& ar, COldExchangerRecord& record);

// The outer diameter (m) of an old standard tube size; a negative index takes
// the record's own diameter in mm.
double OldStandardTubeDiameter(std::int32_t index, double tubeDiameterMm);

}  // namespace components
