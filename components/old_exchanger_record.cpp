#include "components/old_exchanger_record.h"

#include "platform/archive.h"

namespace components {
namespace {

// Reads the old file's fields one after the other.
class Fields {
public:
    explicit Fields(platform::ArchiveReader& ar) : m_ar(ar) {}

    void get(std::int32_t& v) { v = m_ar.readInt32(); }
    void get(double& v) { v = m_ar.readDouble(); }
    void get(std::string& v) { v = m_ar.readText(); }
    void skipInts(int n) {
        for (int i = 0; i < n; ++i)
            m_ar.readInt32();
    }
    void skipDoubles(int n) {
        for (int i = 0; i < n; ++i)
            m_ar.readDouble();
    }
    void skipText() { m_ar.readText(); }

private:
    platform::ArchiveReader& m_ar;
};

}  // namespace

void ReadOldExchangerFile(platform::ArchiveReader& ar, COldExchangerRecord& r) {
    Fields f(ar);
    f.skipInts(1);                  // 1
    f.skipDoubles(1);               // 2
    f.get(r.model);                 // 3
    f.get(r.concentrationPercent);  // 4
    f.get(r.freezingMode);          // 5
    f.get(r.freezingTemperatureC);  // 6
    f.get(r.areaPressureDrop);      // 7
    f.skipDoubles(1);               // 8
    f.get(r.heatTransferArea);      // 9
    f.skipInts(2);                  // 10-11
    f.get(r.uRangeMin);             // 12
    f.get(r.uRangeMax);             // 13
    f.get(r.uOption);               // 14
    f.get(r.htcTwoPhaseName);       // 15
    f.get(r.htcSinglePhaseName);    // 16
    f.skipText();                   // 17
    f.get(r.htcSecondaryName);      // 18
    f.get(r.pdTwoPhaseName);        // 19
    f.get(r.pdSinglePhaseName);     // 20
    f.skipText();                   // 21
    f.get(r.pdSecondaryName);       // 22
    f.get(r.uKind);                 // 23
    f.skipInts(8);                  // 24-31
    f.get(r.uPointCount);           // 32
    f.get(r.uDegree);               // 33
    f.get(r.plateChannelCount);     // 34
    f.skipInts(1);                  // 35
    f.get(r.ioPressureLossFactor);  // 36
    f.get(r.flowArrangement);       // 37
    f.get(r.plateHPCD);             // 38
    f.get(r.plateVPCD);             // 39
    f.get(r.platePitchMm);          // 40
    f.skipDoubles(1);               // 41
    f.skipInts(1);                  // 42
    f.skipDoubles(4);               // 43-46
    f.skipInts(2);                  // 47-48
    f.skipDoubles(1);               // 49
    f.get(r.htcTwoPhaseConstant);   // 50
    f.get(r.htcVapourConstant);     // 51
    f.get(r.htcLiquidConstant);     // 52
    f.get(r.htcSecondaryConstant);  // 53, both secondary constants
    r.htcSecondaryWetConstant = r.htcSecondaryConstant;
    f.skipDoubles(1);                          // 54
    f.get(r.pdTwoPhaseConstant);               // 55
    f.get(r.pdVapourConstant);                 // 56
    f.get(r.pdLiquidConstant);                 // 57
    f.get(r.pdSecondaryConstant);              // 58
    f.skipInts(1);                             // 59
    f.skipDoubles(2);                          // 60-61
    f.get(r.tubeDiameterMm);                   // 62
    f.get(r.circuitCount);                     // 63
    f.get(r.transSpacingMm);                   // 64
    f.get(r.exchangerWidth);                   // 65
    f.get(r.longitSpacingMm);                  // 66
    f.get(r.rowCount);                         // 67
    f.get(r.tubesPerRow);                      // 68
    f.skipDoubles(2);                          // 69-70
    f.get(r.finThicknessMm);                   // 71
    f.get(r.finPitchMm);                       // 72
    f.get(r.finConductivity);                  // 73
    f.skipDoubles(7);                          // 74-80
    f.skipInts(1);                             // 81
    f.skipDoubles(2);                          // 82-83
    f.skipInts(2);                             // 84-85
    for (int k = 0; k < kOldCurveSize; ++k) {  // 86
        f.get(r.uPointX[k]);
        f.get(r.uPointY[k]);
        f.get(r.uCoefficients[k]);
    }
    f.get(r.refHtcFactor);             // 87
    f.get(r.secHtcFactor);             // 88
    f.get(r.refPdFactor);              // 89
    f.get(r.secPdFactor);              // 90
    f.get(r.finTypeName);              // 91
    f.skipInts(1);                     // 92
    f.get(r.finSpacingMode);           // 93
    f.get(r.finDensity);               // 94
    f.skipInts(1);                     // 95
    f.get(r.tubeDiameterIndex);        // 96
    f.get(r.tubeThicknessMm);          // 97
    f.get(r.innerSurface);             // 98
    f.skipInts(1);                     // 99
    f.get(r.platePortDiameterMm);      // 100
    f.get(r.plateChannelType);         // 101
    f.get(r.finMaterial);              // 102
    f.get(r.tubeMaterial);             // 103
    f.get(r.tubeRugosityMm);           // 104
    f.get(r.tubeConductivity);         // 105
    f.skipDoubles(1);                  // 106
    f.skipInts(3);                     // 107-109
    f.get(r.refInletPort);             // 110
    f.get(r.distributorA);             // 111
    f.get(r.refOutletPort);            // 112
    f.get(r.distributorB);             // 113
    f.get(r.secInletPort);             // 114
    f.get(r.secOutletPort);            // 115
    f.get(r.capillaryA);               // 116
    f.get(r.capillaryB);               // 117
    f.skipDoubles(1);                  // 118
    f.get(r.refInletPortDiameterMm);   // 119
    f.get(r.refInletPortFactor);       // 120
    f.get(r.distributorDiameterMmA);   // 121
    f.get(r.distributorFactorA);       // 122
    f.skipDoubles(1);                  // 123
    f.get(r.refOutletPortDiameterMm);  // 124
    f.get(r.refOutletPortFactor);      // 125
    f.get(r.distributorDiameterMmB);   // 126
    f.get(r.distributorFactorB);       // 127
    f.skipDoubles(1);                  // 128
    f.get(r.secInletPortDiameterMm);   // 129
    f.get(r.secInletPortFactor);       // 130
    f.skipDoubles(1);                  // 131
    f.get(r.secOutletPortDiameterMm);  // 132
    f.get(r.secOutletPortFactor);      // 133
    f.get(r.capillaryLengthA);         // 134
    f.get(r.capillaryDiameterMmA);     // 135
    f.get(r.capillaryFactorA);         // 136
    f.get(r.capillaryLengthB);         // 137
    f.get(r.capillaryDiameterMmB);     // 138
    f.get(r.capillaryFactorB);         // 139
    f.get(r.type);                     // 140
    f.skipInts(3);                     // 141-143
}

double OldStandardTubeDiameter(std::int32_t index, double tubeDiameterMm) {
    static constexpr std::array<double, 16> kDiameters = {0.00475, 0.00635, 0.00792, 0.00952, 0.0127, 0.0159,
                                                          0.0191,  0.0222,  0.0286,  0.0349,  0.0413, 0.054,
                                                          0.0667,  0.0794,  0.0921,  0.105};
    if (index < 0)
        return tubeDiameterMm * 0.001;
    if (index >= static_cast<std::int32_t>(kDiameters.size()))
        return 0.00318;
    return kDiameters[index];
}

}  // namespace components
