#pragma once

// Compressor and exchanger files of version 2.15 for the tests and the fuzz
// seeds, written field by field from their own transcription of the two
// layouts, independently of the readers: "Version 2.15", then the fields,
// all little-endian.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/record_bytes.h"

namespace components::testing {

inline void AppendDouble(framework::testing::RecordBytes& b, double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i)
        b.byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// The field types of an old exchanger file by field number ('i' int32, 'd'
// double, 't' counted text), as its layout table gives them; field 86 is the
// 20 x 3 doubles of the U curve.
inline char OldExchangerFieldType(int n) {
    static const std::map<std::pair<int, int>, char> ranges = {
        {{1, 1}, 'i'},     {{2, 2}, 'd'},     {{3, 3}, 'i'},     {{4, 4}, 'd'},     {{5, 5}, 'i'},
        {{6, 9}, 'd'},     {{10, 11}, 'i'},   {{12, 13}, 'd'},   {{14, 22}, 't'},   {{23, 35}, 'i'},
        {{36, 36}, 'd'},   {{37, 37}, 'i'},   {{38, 41}, 'd'},   {{42, 42}, 'i'},   {{43, 46}, 'd'},
        {{47, 48}, 'i'},   {{49, 58}, 'd'},   {{59, 59}, 'i'},   {{60, 62}, 'd'},   {{63, 63}, 'i'},
        {{64, 66}, 'd'},   {{67, 68}, 'i'},   {{69, 80}, 'd'},   {{81, 81}, 'i'},   {{82, 83}, 'd'},
        {{84, 85}, 'i'},   {{87, 90}, 'd'},   {{91, 91}, 't'},   {{92, 96}, 'i'},   {{97, 97}, 'd'},
        {{98, 99}, 'i'},   {{100, 100}, 'd'}, {{101, 101}, 'i'}, {{102, 103}, 't'}, {{104, 106}, 'd'},
        {{107, 117}, 'i'}, {{118, 139}, 'd'}, {{140, 143}, 'i'},
    };
    for (const auto& [range, type] : ranges)
        if (n >= range.first && n <= range.second)
            return type;
    std::abort();  // a field number outside the layout is a fault of the test
}

// An old exchanger file: fields 1 to 143, each 0 or empty unless given (a
// given value must have its field's type).
struct OldExchangerFile {
    using Value = std::variant<std::int32_t, double, std::string>;

    std::map<int, Value> fields;
    std::array<std::array<double, 3>, 20> curve{};  // field 86: x, y, coefficient

    std::string Bytes() const {
        framework::testing::RecordBytes b;
        b.text("Version 2.15");
        for (int n = 1; n <= 143; ++n) {
            if (n == 86) {
                for (const auto& point : curve)
                    for (double v : point)
                        AppendDouble(b, v);
                continue;
            }
            const auto given = fields.find(n);
            switch (OldExchangerFieldType(n)) {
                case 'i':
                    b.int32(given == fields.end() ? 0 : std::get<std::int32_t>(given->second));
                    break;
                case 'd':
                    AppendDouble(b, given == fields.end() ? 0.0 : std::get<double>(given->second));
                    break;
                default:
                    b.text(given == fields.end() ? "" : std::get<std::string>(given->second));
            }
        }
        return b.str();
    }
};

// The fields of an old compressor file, in the order of its layout; the
// defaults make a record of constant efficiencies that converts.
struct OldCompressorFile {
    std::int32_t spareInt3 = 0;
    double spareReal3 = 0, displacement = 15, oilVolume = 1.5, spareReal2 = 0;
    std::int32_t spareInt1 = 0;
    double nominalSpeed = 2900, spareReal1 = 0, heatLosses = 5;
    std::string spareText1 = "spare", spareText2;
    std::vector<double> volumetricMap, compressorMap, volumetricPoly = {90}, compressorPoly = {75};
    std::int32_t efficiencyMode = 0;
    std::string compressorType = "Screw";
    std::int32_t spareInt2 = 0;
    double catalogueCapacity = 3.5, cataloguePower = 1.25;
    std::int32_t compressorCorrelation = 2, volumetricCorrelation = 2, compressorPointCount = 0,
                 volumetricPointCount = 0;
    double compressorRatios[10] = {}, compressorEfficiencies[10] = {}, volumetricRatios[10] = {},
           volumetricEfficiencies[10] = {};
    std::int32_t singlePointKind = 0;
    double catalogueCondTemp = 45, catalogueEvapTemp = -10, catalogueSubcooling = 5, catalogueSuperheat = 10;
    std::int32_t conditionCode = 4;
    std::string refrigerantName = "R404A";
    double oilCirculation = 2;
    // When set, the volumetric map's count as the file gives it, whatever follows.
    std::int32_t volumetricMapCount = -1;

    std::string Bytes() const {
        framework::testing::RecordBytes b;
        auto array = [&b](const std::vector<double>& values) {
            b.int32(static_cast<std::int32_t>(values.size()));
            for (double v : values)
                AppendDouble(b, v);
        };
        b.text("Version 2.15").int32(spareInt3);
        for (double v : {spareReal3, displacement, oilVolume, spareReal2})
            AppendDouble(b, v);
        b.int32(spareInt1);
        for (double v : {nominalSpeed, spareReal1, heatLosses})
            AppendDouble(b, v);
        b.text(spareText1).text(spareText2);
        if (volumetricMapCount >= 0) {
            b.int32(volumetricMapCount);
            for (double v : volumetricMap)
                AppendDouble(b, v);
        } else {
            array(volumetricMap);
        }
        array(compressorMap);
        array(volumetricPoly);
        array(compressorPoly);
        b.int32(efficiencyMode).text(compressorType).int32(spareInt2);
        AppendDouble(b, catalogueCapacity);
        AppendDouble(b, cataloguePower);
        b.int32(compressorCorrelation)
            .int32(volumetricCorrelation)
            .int32(compressorPointCount)
            .int32(volumetricPointCount);
        for (int i = 0; i < 10; ++i)
            for (double v :
                 {compressorRatios[i], compressorEfficiencies[i], volumetricRatios[i], volumetricEfficiencies[i]})
                AppendDouble(b, v);
        b.int32(singlePointKind);
        for (double v : {catalogueCondTemp, catalogueEvapTemp, catalogueSubcooling, catalogueSuperheat})
            AppendDouble(b, v);
        b.int32(conditionCode).text(refrigerantName);
        AppendDouble(b, oilCirculation);
        return b.str();
    }
};

}  // namespace components::testing
