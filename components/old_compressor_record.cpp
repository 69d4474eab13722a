#include "components/old_compressor_record.h"

#include "framework/calyx_exception.h"
#include "platform/archive.h"

namespace components {
namespace {

[[noreturn]] void refuse() { throw framework::CCalyxException(kOldCompressorRefused, framework::kCodeLoadFailed); }

std::string readText(platform::ArchiveReader& ar, std::size_t width) {
    std::string text = ar.readText();
    if (text.size() > width - 1)
        refuse();
    return text;
}

// A count, then that many reals; nothing follows a count below 1.
std::vector<double> readArray(platform::ArchiveReader& ar) {
    const std::int32_t count = ar.readInt32();
    if (count < 1)
        return {};
    if (static_cast<std::size_t>(count) > ar.remaining() / sizeof(double))
        refuse();
    std::vector<double> values(static_cast<std::size_t>(count));
    for (double& value : values)
        value = ar.readDouble();
    return values;
}

}  // namespace

OldCompressorRecord ReadOldCompressorRecord(platform::ArchiveReader& ar) {
    OldCompressorRecord r;
    try {
        r.spareInt3 = ar.readInt32();
        r.spareReal3 = ar.readDouble();
        r.displacement = ar.readDouble();
        r.oilVolume = ar.readDouble();
        r.spareReal2 = ar.readDouble();
        r.spareInt1 = ar.readInt32();
        r.nominalSpeed = ar.readDouble();
        r.spareReal1 = ar.readDouble();
        r.heatLosses = ar.readDouble();
        r.spareText1 = readText(ar, OldCompressorRecord::kSpareText1Width);
        r.spareText2 = readText(ar, OldCompressorRecord::kSpareText2Width);
        r.volumetricMap = readArray(ar);
        r.compressorMap = readArray(ar);
        r.volumetricPoly = readArray(ar);
        r.compressorPoly = readArray(ar);
        r.efficiencyMode = ar.readInt32();
        r.compressorType = readText(ar, OldCompressorRecord::kTypeWidth);
        if (r.compressorType == "Rotative")
            r.compressorType = "Rotary";
        r.spareInt2 = ar.readInt32();
        r.catalogueCapacity = ar.readDouble();
        r.cataloguePower = ar.readDouble();
        r.compressorCorrelation = ar.readInt32();
        r.volumetricCorrelation = ar.readInt32();
        r.compressorPointCount = ar.readInt32();
        r.volumetricPointCount = ar.readInt32();
        for (int i = 0; i < OldCompressorRecord::kPointCapacity; ++i) {
            r.compressorRatios[i] = ar.readDouble();
            r.compressorEfficiencies[i] = ar.readDouble();
            r.volumetricRatios[i] = ar.readDouble();
            r.volumetricEfficiencies[i] = ar.readDouble();
        }
        r.singlePointKind = ar.readInt32();
        r.catalogueCondTemp = ar.readDouble();
        r.catalogueEvapTemp = ar.readDouble();
        r.catalogueSubcooling = ar.readDouble();
        r.catalogueSuperheat = ar.readDouble();
        r.conditionCode = ar.readInt32();
        r.refrigerantName = readText(ar, OldCompressorRecord::kRefrigerantWidth);
        r.oilCirculation = ar.readDouble();
    } catch (const platform::ArchiveError&) {
        refuse();
    }
    return r;
}

void CheckOldCompressorRecord(const OldCompressorRecord& r) {
    using R = OldCompressorRecord;
    const bool namesCondition = r.conditionCode >= 0 && r.conditionCode < R::kConditionCount;
    auto pointTableFits = [](std::int32_t count) { return count >= 0 && count <= R::kPointCapacity; };
    auto checkPage = [&](std::int32_t correlation, std::int32_t pointCount, const std::vector<double>& map) {
        if (correlation == R::kPointTable && !pointTableFits(pointCount))
            refuse();
        if (correlation == R::kMap && map.size() < R::kMapCoefficientCount)
            refuse();
    };
    switch (r.efficiencyMode) {
        case R::kDefaultMode:
            return;
        case R::kSinglePointMode:
            if (r.compressorMap.empty() || r.volumetricMap.empty() || !namesCondition)
                refuse();
            return;
        case R::kDetailedMode:
            checkPage(r.compressorCorrelation, r.compressorPointCount, r.compressorMap);
            checkPage(r.volumetricCorrelation, r.volumetricPointCount, r.volumetricMap);
            return;
        default:
            if (r.compressorPoly.empty() || r.volumetricPoly.empty() || !namesCondition)
                refuse();
            return;
    }
}

void FreeOldCompressorRecord(OldCompressorRecord& record) {
    for (std::vector<double>* array :
         {&record.volumetricPoly, &record.compressorPoly, &record.volumetricMap, &record.compressorMap})
        std::vector<double>().swap(*array);
}

}  // namespace components
