#include "cycle/legacy_cycle_archive.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "framework/calyx_exception.h"
#include "platform/archive.h"

namespace cycle {
namespace {

using components::COldExchangerRecord;
using components::OldCompressorRecord;

[[noreturn]] void refuse() { throw framework::CCalyxException(kLegacyCycleRefused, framework::kCodeLoadFailed); }

// A record's layout: one letter per field, i int32, d double, t text, l a
// fixed list of doubles (its length in `lists`, field by field), c an int32
// count followed by that many doubles.
struct RecordLayout {
    std::string_view kinds;
    std::vector<std::pair<int, int>> lists;

    int listLength(int field) const {
        for (const auto& [f, length] : lists)
            if (f == field)
                return length;
        return 0;
    }

    // The fewest bytes a record of this layout takes.
    std::size_t minimumSize() const {
        std::size_t size = 0;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            switch (kinds[i]) {
                case 'i':
                case 'c':
                    size += 4;
                    break;
                case 'd':
                    size += 8;
                    break;
                case 't':
                    size += 1;
                    break;
                default:
                    size += 8 * static_cast<std::size_t>(listLength(static_cast<int>(i) + 1));
            }
        }
        return size;
    }
};

// Exchanger record: the old exchanger file's fields with 3, 5, 9 to 14 and
// 61 added and 103/104 swapped; field 95 is 20 x 3 doubles.
const RecordLayout kExchangerLayout{
    "idtitdiddi"  //   1- 10
    "iddddddiid"  //  11- 20
    "dttttttttt"  //  21- 30
    "iiiiiiiiii"  //  31- 40
    "iiididdddi"  //  41- 50
    "ddddiidddd"  //  51- 60
    "dddddddidd"  //  61- 70
    "didddiiddd"  //  71- 80
    "dddddddddi"  //  81- 90
    "ddiilddddt"  //  91-100
    "iiiiidiidi"  // 101-110
    "ttdddiiiii"  // 111-120
    "iiiiiidddd"  // 121-130
    "dddddddddd"  // 131-140
    "ddddddddii"  // 141-150
    "ii",         // 151-152
    {{95, 60}}};

// The 40 items of a copy's compressor-and-inlet part.
const RecordLayout kCompressorPartLayout{
    "iiddidddd"    //  1- 9
    "iddit"        // 10-14
    "ililltiilll"  // 15-25
    "ddiiddddddd"  // 26-36
    "titd",        // 37-40
    {{16, 40}, {18, 20}, {19, 10}, {23, 4}, {24, 20}, {25, 10}}};

const RecordLayout kPipeLayout{
    "ittddddttddiddddd"  //  1-17
    "iiiiiidddd",        // 18-27
    {}};

// The old compressor file's record with the name (2) and 17 to 19 added.
const RecordLayout kCompressorLayout{
    "itddddiddd"  //  1-10
    "ttcccciddi"  // 11-20
    "tiddiiiili"  // 21-30
    "ddddit"      // 31-36
    "d",          // 37
    {{29, 40}}};

// The final block; fields 3 to 14 are present by field 1 (see below).
const RecordLayout kFinalLayout{
    "iididdddii"  //  1-10
    "dddiiiiddd"  // 11-20
    "tdddddiiid"  // 21-30
    "diddddidtd"  // 31-40
    "ddii",       // 41-44
    {}};

bool finalFieldPresent(int field, std::int32_t device) {
    if (field == 3)
        return device == 0;
    if (field >= 4 && field <= 11)
        return device == 1;
    if (field >= 12 && field <= 14)
        return device == 2;
    return true;
}

// Reads the fields of a layout; `present` says which are in the file (the
// others hold the zero of their kind).
template <typename Present>
LegacyFields readFields(platform::ArchiveReader& ar, const RecordLayout& layout, Present present) {
    LegacyFields out;
    out.values.reserve(layout.kinds.size());
    for (std::size_t i = 0; i < layout.kinds.size(); ++i) {
        const int field = static_cast<int>(i) + 1;
        const bool read = present(field, out);
        switch (layout.kinds[i]) {
            case 'i':
                out.values.emplace_back(read ? ar.readInt32() : std::int32_t{0});
                break;
            case 'd':
                out.values.emplace_back(read ? ar.readDouble() : 0.0);
                break;
            case 't':
                out.values.emplace_back(read ? ar.readText() : std::string());
                break;
            case 'c': {
                const std::int32_t count = ar.readInt32();
                if (count < 0 || static_cast<std::size_t>(count) > ar.remaining() / 8)
                    refuse();
                std::vector<double> list(static_cast<std::size_t>(count));
                for (double& v : list)
                    v = ar.readDouble();
                out.values.emplace_back(std::move(list));
                break;
            }
            default: {
                std::vector<double> list(static_cast<std::size_t>(layout.listLength(field)));
                for (double& v : list)
                    v = ar.readDouble();
                out.values.emplace_back(std::move(list));
            }
        }
    }
    return out;
}

LegacyFields readFields(platform::ArchiveReader& ar, const RecordLayout& layout) {
    return readFields(ar, layout, [](int, const LegacyFields&) { return true; });
}

std::string& textField(LegacyFields& fields, int field) {
    return std::get<std::string>(fields.values[static_cast<std::size_t>(field - 1)]);
}

// Exact replacements, each applied to what the ones before it left.
void rename(std::string& text, std::initializer_list<std::pair<std::string_view, std::string_view>> renames) {
    for (const auto& [from, to] : renames)
        if (text == from)
            text = to;
}

LegacyFields readExchanger(platform::ArchiveReader& ar) {
    LegacyFields fields = readFields(ar, kExchangerLayout);
    if (fields.Int(4) == 2) {
        rename(textField(fields, 23), {{"Thonon Correlation", "Default Correlation"},
                                       {"Shah Correlation", "Adapted Shah Correlation"},
                                       {"Chen Correlation", "Adapted Chen Correlation"}});
        rename(textField(fields, 27), {{"Chisholm Correlation", "Adapted Chisholm Correlation"},
                                       {"Friedel Correlation", "Adapted Friedel Correlation"}});
    }
    return fields;
}

void cut(std::string& text, std::size_t length) {
    if (text.size() > length)
        text.resize(length);
}

LegacyFields readCompressor(platform::ArchiveReader& ar) {
    LegacyFields fields = readFields(ar, kCompressorLayout);
    cut(textField(fields, 2), 30);
    cut(textField(fields, 11), 49);
    cut(textField(fields, 12), 49);
    cut(textField(fields, 21), 31);
    rename(textField(fields, 21), {{"Rotative", "Rotary"}});
    cut(textField(fields, 36), 30);
    return fields;
}

LegacyCycleCopy readCopy(platform::ArchiveReader& ar) {
    LegacyCycleCopy copy;
    copy.refrigerant = ar.readText();
    copy.condenser = readExchanger(ar);
    copy.evaporator = readExchanger(ar);
    copy.compressorPart = readFields(ar, kCompressorPartLayout);
    rename(textField(copy.compressorPart, 37), {{"Rotative", "Rotary"}});
    copy.suctionPipe = readFields(ar, kPipeLayout);
    copy.dischargePipe = readFields(ar, kPipeLayout);
    copy.liquidPipe = readFields(ar, kPipeLayout);
    copy.valveInletOption = ar.readInt32();
    copy.valveInletTemperatureC = ar.readDouble();
    copy.valveInletSubcoolingK = ar.readDouble();
    return copy;
}

// A count of records of at least `recordSize` bytes each, checked against
// the bytes left.
std::int32_t readCount(platform::ArchiveReader& ar, std::size_t recordSize) {
    const std::int32_t count = ar.readInt32();
    if (count < 0 || static_cast<std::size_t>(count) > ar.remaining() / recordSize)
        refuse();
    return count;
}

template <std::size_t N>
void readInts(platform::ArchiveReader& ar, std::array<std::int32_t, N>& out) {
    for (std::int32_t& v : out)
        v = ar.readInt32();
}

void skipInts(platform::ArchiveReader& ar, int count) {
    for (int i = 0; i < count; ++i)
        ar.readInt32();
}

}  // namespace

LegacyCycleArchive ReadLegacyCycleArchive(platform::ArchiveReader& ar) {
    LegacyCycleArchive file;
    try {
        file.parametric = ar.readInt32();
        file.lastCopy = ar.readInt32();
        if (file.lastCopy < 0 || file.lastCopy > kLegacyMaxLastCopy)
            refuse();
        skipInts(ar, 160);
        for (std::size_t i = 0; i < file.c.size(); ++i) {
            file.c[i] = ar.readInt32();
            file.e[i] = ar.readInt32();
        }
        readInts(ar, file.p);
        readInts(ar, file.q);
        readInts(ar, file.r);
        skipInts(ar, 12 + 19);
        file.evaporatorName = ar.readText();
        file.condenserName = ar.readText();
        file.compressorName = ar.readText();
        file.copies.reserve(static_cast<std::size_t>(file.lastCopy) + 1);
        for (std::int32_t k = 0; k <= file.lastCopy; ++k)
            file.copies.push_back(readCopy(ar));

        const std::int32_t exchangers = readCount(ar, 1 + kExchangerLayout.minimumSize());
        file.exchangers.reserve(static_cast<std::size_t>(exchangers));
        for (std::int32_t i = 0; i < exchangers; ++i) {
            LegacyNamedExchanger& named = file.exchangers.emplace_back();
            named.name = ar.readText();
            named.record = readExchanger(ar);
        }
        const std::int32_t compressors = readCount(ar, kCompressorLayout.minimumSize());
        file.compressors.reserve(static_cast<std::size_t>(compressors));
        for (std::int32_t i = 0; i < compressors; ++i)
            file.compressors.push_back(readCompressor(ar));

        file.finalBlock = readFields(ar, kFinalLayout, [](int field, const LegacyFields& read) {
            return field <= 2 || finalFieldPresent(field, read.Int(1));
        });
    } catch (const platform::ArchiveError&) {
        refuse();
    }
    return file;
}

namespace {

// Where each field of a cycle file's exchanger record goes in the old
// exchanger record; fields not listed are not used. Field 62 fills both
// secondary-fluid constants, as in the old exchanger file.
using ExchangerMember = std::variant<std::int32_t COldExchangerRecord::*, double COldExchangerRecord::*,
                                     std::string COldExchangerRecord::*>;
struct ExchangerField {
    int field;
    ExchangerMember member;
};
using X = COldExchangerRecord;
const ExchangerField kExchangerFields[] = {
    {4, &X::model},
    {5, &X::secondaryFluid},
    {6, &X::concentrationPercent},
    {7, &X::freezingMode},
    {8, &X::freezingTemperatureC},
    {9, &X::inletTemperatureC},
    {10, &X::outletFlowMode},
    {11, &X::flowInputMode},
    {12, &X::inletFlow},
    {13, &X::outletTemperatureC},
    {14, &X::pressureKPa},
    {15, &X::areaPressureDrop},
    {17, &X::heatTransferArea},
    {20, &X::uRangeMin},
    {21, &X::uRangeMax},
    {22, &X::uOption},
    {23, &X::htcTwoPhaseName},
    {24, &X::htcSinglePhaseName},
    {26, &X::htcSecondaryName},
    {27, &X::pdTwoPhaseName},
    {28, &X::pdSinglePhaseName},
    {30, &X::pdSecondaryName},
    {31, &X::uKind},
    {40, &X::uPointCount},
    {41, &X::uDegree},
    {42, &X::plateChannelCount},
    {44, &X::ioPressureLossFactor},
    {45, &X::flowArrangement},
    {46, &X::plateHPCD},
    {47, &X::plateVPCD},
    {48, &X::platePitchMm},
    {58, &X::htcTwoPhaseConstant},
    {59, &X::htcVapourConstant},
    {60, &X::htcLiquidConstant},
    {61, &X::humidityPercent},
    {62, &X::htcSecondaryConstant},
    {62, &X::htcSecondaryWetConstant},
    {64, &X::pdTwoPhaseConstant},
    {65, &X::pdVapourConstant},
    {66, &X::pdLiquidConstant},
    {67, &X::pdSecondaryConstant},
    {71, &X::tubeDiameterMm},
    {72, &X::circuitCount},
    {73, &X::transSpacingMm},
    {74, &X::exchangerWidth},
    {75, &X::longitSpacingMm},
    {76, &X::rowCount},
    {77, &X::tubesPerRow},
    {80, &X::finThicknessMm},
    {81, &X::finPitchMm},
    {82, &X::finConductivity},
    {96, &X::refHtcFactor},
    {97, &X::secHtcFactor},
    {98, &X::refPdFactor},
    {99, &X::secPdFactor},
    {100, &X::finTypeName},
    {102, &X::finSpacingMode},
    {104, &X::finDensity},
    {105, &X::tubeDiameterIndex},
    {106, &X::tubeThicknessMm},
    {107, &X::innerSurface},
    {109, &X::platePortDiameterMm},
    {110, &X::plateChannelType},
    {111, &X::finMaterial},
    {112, &X::tubeMaterial},
    {113, &X::tubeRugosityMm},
    {114, &X::tubeConductivity},
    {119, &X::refInletPort},
    {120, &X::distributorA},
    {121, &X::refOutletPort},
    {122, &X::distributorB},
    {123, &X::secInletPort},
    {124, &X::secOutletPort},
    {125, &X::capillaryA},
    {126, &X::capillaryB},
    {128, &X::refInletPortDiameterMm},
    {129, &X::refInletPortFactor},
    {130, &X::distributorDiameterMmA},
    {131, &X::distributorFactorA},
    {133, &X::refOutletPortDiameterMm},
    {134, &X::refOutletPortFactor},
    {135, &X::distributorDiameterMmB},
    {136, &X::distributorFactorB},
    {138, &X::secInletPortDiameterMm},
    {139, &X::secInletPortFactor},
    {141, &X::secOutletPortDiameterMm},
    {142, &X::secOutletPortFactor},
    {143, &X::capillaryLengthA},
    {144, &X::capillaryDiameterMmA},
    {145, &X::capillaryFactorA},
    {146, &X::capillaryLengthB},
    {147, &X::capillaryDiameterMmB},
    {148, &X::capillaryFactorB},
    {149, &X::type},
};
// Field 95: for each of the 20 points, abscissa, value and coefficient.
constexpr int kExchangerCurveField = 95;

// Where each field of a cycle file's compressor record goes; 17 to 19 are
// not used, 29 is the interleaved point table.
using CompressorMember =
    std::variant<std::int32_t OldCompressorRecord::*, double OldCompressorRecord::*,
                 std::string OldCompressorRecord::*, std::vector<double> OldCompressorRecord::*>;
struct CompressorField {
    int field;
    CompressorMember member;
};
using K = OldCompressorRecord;
const CompressorField kCompressorFields[] = {
    {1, &K::spareInt3},
    {2, &K::compressorName},
    {3, &K::spareReal3},
    {4, &K::displacement},
    {5, &K::oilVolume},
    {6, &K::spareReal2},
    {7, &K::spareInt1},
    {8, &K::nominalSpeed},
    {9, &K::spareReal1},
    {10, &K::heatLosses},
    {11, &K::spareText1},
    {12, &K::spareText2},
    {13, &K::volumetricMap},
    {14, &K::compressorMap},
    {15, &K::volumetricPoly},
    {16, &K::compressorPoly},
    {20, &K::efficiencyMode},
    {21, &K::compressorType},
    {22, &K::spareInt2},
    {23, &K::catalogueCapacity},
    {24, &K::cataloguePower},
    {25, &K::compressorCorrelation},
    {26, &K::volumetricCorrelation},
    {27, &K::compressorPointCount},
    {28, &K::volumetricPointCount},
    {30, &K::singlePointKind},
    {31, &K::catalogueCondTemp},
    {32, &K::catalogueEvapTemp},
    {33, &K::catalogueSubcooling},
    {34, &K::catalogueSuperheat},
    {35, &K::conditionCode},
    {36, &K::refrigerantName},
    {37, &K::oilCirculation},
};
constexpr int kCompressorPointsField = 29;

template <typename Record, typename Row>
void fill(Record& record, const LegacyFields& fields, const Row& row) {
    std::visit(
        [&](auto member) {
            using Value = std::remove_reference_t<decltype(record.*member)>;
            record.*member = std::get<Value>(fields.values.at(static_cast<std::size_t>(row.field - 1)));
        },
        row.member);
}

}  // namespace

COldExchangerRecord ToOldExchangerRecord(const LegacyFields& fields) {
    COldExchangerRecord record;
    for (const ExchangerField& row : kExchangerFields)
        fill(record, fields, row);
    const std::vector<double>& curve = fields.Reals(kExchangerCurveField);
    for (int k = 0; k < components::kOldCurveSize; ++k) {
        record.uPointX[k] = curve.at(3 * k);
        record.uPointY[k] = curve.at(3 * k + 1);
        record.uCoefficients[k] = curve.at(3 * k + 2);
    }
    return record;
}

OldCompressorRecord ToOldCompressorRecord(const LegacyFields& fields) {
    OldCompressorRecord record;
    for (const CompressorField& row : kCompressorFields)
        fill(record, fields, row);
    const std::vector<double>& points = fields.Reals(kCompressorPointsField);
    for (int i = 0; i < OldCompressorRecord::kPointCapacity; ++i) {
        record.compressorRatios[i] = points.at(4 * i);
        record.compressorEfficiencies[i] = points.at(4 * i + 1);
        record.volumetricRatios[i] = points.at(4 * i + 2);
        record.volumetricEfficiencies[i] = points.at(4 * i + 3);
    }
    return record;
}

}  // namespace cycle
