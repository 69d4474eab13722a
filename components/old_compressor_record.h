#pragma once

// The fixed record of one compressor in the older file format: compressor
// files that begin with "Version 2.15" hold one, older working-cycle files one
// per compressor. Values are in catalogue units (cm³, litres, rev/min, per
// cent, °C, kW); CCompressor::ConvertOldRecord turns them into SI variables.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class ArchiveReader;
}  // namespace platform

namespace components {

// Each text holds at most its field width minus one characters (the format's
// terminating zero); each array as many values as the file gave.
struct OldCompressorRecord {
    static constexpr std::size_t kNameWidth = 36;
    static constexpr std::size_t kSpareText1Width = 50;
    static constexpr std::size_t kSpareText2Width = 70;
    static constexpr std::size_t kTypeWidth = 32;
    static constexpr std::size_t kRefrigerantWidth = 32;
    static constexpr int kPointCapacity = 10;
    static constexpr std::size_t kMapCoefficientCount = 10;
    static constexpr int kConditionCount = 7;
    // Values of efficiencyMode besides the constant efficiencies.
    static constexpr int kDefaultMode = 2;
    static constexpr int kSinglePointMode = 3;
    static constexpr int kDetailedMode = 4;
    // Correlation codes of the detailed mode.
    static constexpr int kPointTable = 1;
    static constexpr int kPolynomial = 2;
    static constexpr int kMap = 4;

    std::string compressorName;  // set by the working-cycle reader only
    // Per cent; the first value is also the constant efficiency.
    std::vector<double> volumetricPoly;
    std::vector<double> compressorPoly;
    // Map coefficients for °C (mass flow per hour, power input in kW); in the
    // single-point mode the first value is the catalogue power input
    // (volumetric) and refrigeration capacity (compressor), kW.
    std::vector<double> volumetricMap;
    std::vector<double> compressorMap;
    double spareReal1 = 0.0;
    double spareReal2 = 0.0;
    double displacement = 0.0;  // cm³
    double oilVolume = 0.0;     // litres
    std::int32_t spareInt1 = 0;
    double nominalSpeed = 0.0;  // rev/min
    double spareReal3 = 0.0;
    double heatLosses = 0.0;  // per cent
    std::string spareText1;
    std::string spareText2;
    // 2 default efficiencies, 3 single-point adjustment, 4 detailed, any
    // other value constant efficiencies.
    std::int32_t efficiencyMode = 0;
    std::string compressorType;  // a type label ("Scroll-Hermetic", ...)
    std::int32_t spareInt2 = 0;
    double catalogueCapacity = 0.0;  // kW
    double cataloguePower = 0.0;     // kW
    // Detailed mode: 1 point table, 2 polynomial, 4 map. In the constant
    // mode a compressorCorrelation of 2 means the efficiencies are given.
    std::int32_t compressorCorrelation = 0;
    std::int32_t volumetricCorrelation = 0;
    std::int32_t compressorPointCount = 0;
    std::int32_t volumetricPointCount = 0;
    double compressorRatios[kPointCapacity] = {};
    double compressorEfficiencies[kPointCapacity] = {};  // per cent
    double volumetricRatios[kPointCapacity] = {};
    double volumetricEfficiencies[kPointCapacity] = {};  // per cent
    std::int32_t singlePointKind = 0;                    // 1 efficiencies at a pressure ratio, else catalogue point
    double catalogueCondTemp = 0.0;                      // °C
    double catalogueEvapTemp = 0.0;                      // °C
    double catalogueSubcooling = 0.0;                    // K
    double catalogueSuperheat = 0.0;                     // K
    std::string refrigerantName;                         // as the older format names it
    // 0 "User Defined", 1 "ARI HT", 2 "ARI MT", 3 "ARI LT", 4 "ASERCOM HT",
    // 5 "ASERCOM MT", 6 "ASERCOM LT".
    std::int32_t conditionCode = 0;
    double oilCirculation = 0.0;  // per cent
    std::int32_t spareInt3 = 0;
};

// The text with which every refusal of an old compressor record is reported
// (CCalyxException, code 1).
inline constexpr const char* kOldCompressorRefused = "The old versions of Compressors files cannot be loaded.";

// Reads the record as the older compressor files lay it out (after their
// "Version 2.15"). A record cut short, an array count beyond the bytes left
// or a text wider than its field throws the CCalyxException above.
OldCompressorRecord ReadOldCompressorRecord(platform::ArchiveReader& ar);

// Throws the CCalyxException above when the conversion cannot take the
// record: an array shorter than its mode reads (the first value of both
// polynomials in the constant mode and of both maps in the single-point mode,
// ten coefficients of a map in the detailed mode), a point count outside
// 0..10 where a point table is converted, a condition code outside 0..6 in a
// mode that names the condition.
void CheckOldCompressorRecord(const OldCompressorRecord& record);

// Releases the record's four arrays.
void FreeOldCompressorRecord(OldCompressorRecord& record);

}  // namespace components
