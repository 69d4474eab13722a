#include "components/compressor.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "auxiliary/shared/unit_kinds.h"
#include "components/rating_conditions.h"
#include "framework/named_variable.h"
#include "platform/archive.h"

namespace components {
namespace {

using framework::IntegerDefinition;
using framework::RealDefinition;
using framework::RealListDefinition;
using framework::TextDefinition;
using framework::VariableEntry;

constexpr double kNoLimit = std::numeric_limits<double>::max();

using auxiliary::kUnitDimensionlessFactor;

using auxiliary::kUnitFraction;
using auxiliary::kUnitHeatFlowRate;

using auxiliary::kUnitMapCoefficients;
using auxiliary::kUnitPower;

using auxiliary::kUnitRotationalSpeed;
using auxiliary::kUnitSmallVolume;

using auxiliary::kUnitSuperheat;
using auxiliary::kUnitTemperature;

using auxiliary::kUnitVolume;

// Real variables: every one limited (soft limits equal to the hard ones),
// decimals allowed.
RealDefinition limitedReal(const char* key, const char* label, int unit, double init, double hardMin,
                           double hardMax, bool minExclusive, bool maxExclusive, bool parametric, bool negative) {
    return RealDefinition{.key = key,
                          .label = label,
                          .unit = unit,
                          .init = init,
                          .limits = {.hardMin = hardMin,
                                     .hardMax = hardMax,
                                     .softMin = hardMin,
                                     .softMax = hardMax,
                                     .minExclusive = minExclusive,
                                     .maxExclusive = maxExclusive},
                          .flags = {.parametric = parametric, .decimals = true, .negative = negative}};
}

RealListDefinition list(const char* key, const char* label, int unit, std::vector<double> init, double hardMin,
                        double hardMax, bool negative) {
    return RealListDefinition{
        .key = key,
        .label = label,
        .unit = unit,
        .init = std::move(init),
        .limits = {.hardMin = hardMin, .hardMax = hardMax, .softMin = hardMin, .softMax = hardMax},
        .flags = {.decimals = true, .negative = negative}};
}

// The variables that a parametric study may vary in every mode.
constexpr const char* kAlwaysActive[] = {"CompDataDisp", "CompDataNomSp", "CompDataHeatLos", "CompScaleFactor"};
// ... and those of the constant mode with given efficiencies.
constexpr const char* kGivenEfficiencies[] = {"CECompEff", "CEVolumetEff"};

template <std::size_t N>
bool isOneOf(const std::string& key, const char* const (&keys)[N]) {
    return std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return key == k; });
}

void copyLimits(const framework::CLimitedRealArrayVariable& from, framework::CLimitedRealArrayVariable& to) {
    to.hardMin = from.hardMin;
    to.hardMax = from.hardMax;
    to.softMin = from.softMin;
    to.softMax = from.softMax;
    to.minExclusive = from.minExclusive;
    to.maxExclusive = from.maxExclusive;
}

}  // namespace

CCompressor::CCompressor(const std::string& name) : CComponent(name) {
    CCompressor::DefineRealVariables();
    CCompressor::DefineIntegerVariables();
    CCompressor::DefineStringVariables();
    CCompressor::DefineTables();
    RebuildIndex();
}

CCompressor::~CCompressor() = default;

void CCompressor::DefineRealVariables() {
    CComponent::DefineRealVariables();
    const RealDefinition definitions[] = {
        // Large refrigerant compressors sweep 300 to 7000 m3/h (Lundberg,
        // Development of Large Refrigerant Compressors, International
        // Compressor Engineering Conference at Purdue, 1976, paper 161): at
        // 1500 rpm at most about 0.08 m3 a revolution. Below 1 m3 leaves
        // room for the larger machines built since.
        limitedReal("CompDataDisp", "Compressor Displacement", kUnitSmallVolume, 0.000015, 0, 1.0, true, true, true,
                    false),
        limitedReal("CompDataNomSp", "Nominal Speed", kUnitRotationalSpeed, 48.333333, 0, 250, true, true, true,
                    false),
        limitedReal("CompDataOilVol", "Oil Volume", kUnitVolume, 0, 0, kNoLimit, false, true, false, false),
        limitedReal("CompDataHeatLos", "Heat Losses", kUnitFraction, 0.05, -0.2, 0.2, false, false, true, false),
        limitedReal("CompDataOilCirc", "Oil Circulation Rate", kUnitFraction, 0, 0, 0.15, false, true, false,
                    false),
        limitedReal("CompScaleFactor", "Scale Factor", kUnitDimensionlessFactor, 1, 0, 100, true, false, true,
                    false),
        // No compressor runs at an efficiency of 0: the lower limit is
        // excluded (a file may still hold it).
        limitedReal("CECompEff", "Compressor Efficiency", kUnitFraction, 0.8, 0, 1, true, false, true, false),
        limitedReal("CEVolumetEff", "Volumetric Efficiency", kUnitFraction, 0.9, 0, 1.5, false, false, true, false),
        limitedReal("CECatEvapTemp", "Evaporation Temprature", kUnitTemperature, 280.37, 174.28, 512.5, true, true,
                    false, true),
        limitedReal("CECatCondenTemp", "Condensation Temperature", kUnitTemperature, 327.5944, 174.28, 512.5, true,
                    true, false, true),
        limitedReal("CECatSubcooling", "Subcooling", kUnitSuperheat, 8.333333, 0, 40, false, false, false, false),
        limitedReal("CECatCompSuperheat", "Superheat", kUnitSuperheat, 11.11111, 0, 40, false, false, false, false),
        limitedReal("CECatCompRefCapacity", "Refrigeration Capacity", kUnitHeatFlowRate, 2500, 0, 1000000, false,
                    false, false, false),
        limitedReal("CECatPowerInput", "Power Input", kUnitPower, 800, 0, 154000, false, false, false, false),
        limitedReal("SPPresCompEff", "Compressor Efficiency", kUnitFraction, 0.8, 0, 1, true, false, false, false),
        limitedReal("SPPresVolEff", "Volumetric Efficiency", kUnitFraction, 0.9, 0.3, 1.5, false, false, false,
                    false),
        limitedReal("SPPresPressRat", "Pressure Ratio", kUnitDimensionlessFactor, 4, 0, kNoLimit, true, false,
                    false, false),
        limitedReal("SPCatEvapTemp", "Evaporation Temperature", kUnitTemperature, 280.37, 174.28, 512.5, false,
                    false, false, true),
        limitedReal("SPCatCondTemp", "Condensation Temperature", kUnitTemperature, 327.5944, 174.28, 512.5, false,
                    false, false, true),
        limitedReal("SPCatSubCooling", "Subcooling", kUnitSuperheat, 8.333333, 0, 40, false, false, false, false),
        limitedReal("SPCatDataSuperHeat", "Superheat", kUnitSuperheat, 11.11111, 0, 40, false, false, false, false),
        limitedReal("SPCatRefCapacity", "Refrigeration Capacity", kUnitHeatFlowRate, 2500, 0, 1000000, false, false,
                    false, false),
        limitedReal("SPCatPowerInput", "Power Input", kUnitPower, 800, 0, 154000, false, false, false, false),
    };
    for (const RealDefinition& definition : definitions)
        DefineLimitedReal(definition);
}

void CCompressor::DefineIntegerVariables() {
    CComponent::DefineIntegerVariables();
    const IntegerDefinition plain[] = {
        {.key = "CETipoCompresor", .label = "", .init = kNoEfficiencyMode},
        {.key = "CEConstantCompressor", .label = "", .init = 0},
        {.key = "SPEffComp", .label = "", .init = 1},
        {.key = "DECoeff1", .label = "", .init = 0},
        {.key = "DECoeff2", .label = "", .init = 0},
        {.key = "DEPointsCorr1", .label = "", .init = 1},
        {.key = "DEPointsCorr2", .label = "", .init = 1},
    };
    for (const IntegerDefinition& definition : plain)
        DefineInteger(definition);
    // Limits inclusive, soft equal to hard.
    auto limited = [](const char* key, const char* label, int init, int min, int max) {
        return IntegerDefinition{.key = key,
                                 .label = label,
                                 .init = init,
                                 .limits = {.hardMin = min, .hardMax = max, .softMin = min, .softMax = max}};
    };
    const IntegerDefinition limitedDefinitions[] = {
        limited("DENumbPoint1", "Number of points", 3, 3, 10),
        limited("DENumbPoint2", "Number of points", 3, 3, 10),
        limited("DEPolyDegree1", "Polynomial degree", 0, 0, 9),
        limited("DEPolyDegree2", "Polynomial degree", 0, 0, 9),
    };
    for (const IntegerDefinition& definition : limitedDefinitions)
        DefineLimitedInteger(definition);
}

void CCompressor::DefineStringVariables() {
    CComponent::DefineStringVariables();
    const TextDefinition definitions[] = {
        {.key = "CERefrigerant", .label = "Refrigerant", .init = "R22"},
        {.key = "CECondition", .label = "Conditions", .init = "ARI HT"},
        {.key = "SPRefrigerant", .label = "Refrigerants", .init = "R22"},
        {.key = "SPCondition", .label = "Conditions", .init = "ARI HT"},
        {.key = "SPType", .label = "Select Compressor's Type", .init = "ScrollHerm"},
        {.key = "DERefrigerant1", .label = "Refrigerant", .init = "R22"},
        {.key = "DERefrigerant2", .label = "Refrigerant", .init = "R22"},
        {.key = "DECorrelation1", .label = "Choose a correlation", .init = "CompEffvsPress"},
        {.key = "DECorrelation2", .label = "Choose a correlation", .init = "VolEffvsPress"},
        {.key = "DEType", .label = "Select Compressor's Type", .init = ""},
    };
    for (const TextDefinition& definition : definitions)
        DefineText(definition);
}

void CCompressor::DefineTables() {
    CComponent::DefineTables();
    // A list that fails half-way keeps the conditions it holds; the lists
    // below do not depend on it.
    BuildRatingConditionsList(ratingConditions);

    using framework::CLimitedRealArrayVariable;
    using framework::CRealArrayVariable;
    CompPressureRatio1 = std::make_unique<CLimitedRealArrayVariable>(
        list("CompPressureRatio1", "Pressure Ratio", kUnitDimensionlessFactor, {}, 1, 20, false));
    CompPressureRatio2 = std::make_unique<CLimitedRealArrayVariable>(
        list("CompPressureRatio2", "Compressor Effic. (%)", kUnitFraction, {}, 0.3, 1, false));
    VolPressureRatio1 = std::make_unique<CLimitedRealArrayVariable>(
        list("VolPressureRatio1", "Pressure Ratio", kUnitDimensionlessFactor, {}, 1, 20, false));
    VolPressureRatio2 = std::make_unique<CLimitedRealArrayVariable>(
        list("VolPressureRatio2", "Volumetric Effic. (%)", kUnitFraction, {}, 0.3, 1, false));
    CompressorPoly = std::make_unique<CRealArrayVariable>(
        list("CompressorPoly", "Coefficients", kUnitFraction, {0.8}, -kNoLimit, kNoLimit, true));
    VolumetricPoly = std::make_unique<CRealArrayVariable>(
        list("VolumetricPoly", "Coefficients", kUnitFraction, {0.9}, -kNoLimit, kNoLimit, true));
    const std::vector<double> tenZeros(10, 0.0);
    CompressorARI = std::make_unique<CLimitedRealArrayVariable>(
        list("CompressorARI", "Coefficients", kUnitMapCoefficients, tenZeros, -kNoLimit, kNoLimit, true));
    VolumetricARI = std::make_unique<CLimitedRealArrayVariable>(
        list("VolumetricARI", "Coefficients", kUnitMapCoefficients, tenZeros, -kNoLimit, kNoLimit, true));

    compressorTypes = {{"ScrollHerm", "Scroll-Hermetic"},
                       {"RecipSemiHerm", "Reciprocating-Semihermetic"},
                       {"RecipHerm", "Reciprocating-Hermetic"},
                       {"Screw", "Screw"},
                       {"Rotary", "Rotary"}};
    compEfficiencyCorrelations = {{"CompEffvsPress", "Compressor Efficiency.vs.Pressure Ratio"}};
    volEfficiencyCorrelations = {{"VolEffvsPress", "Volumetric Efficiency.vs.Pressure Ratio"}};
    for (auto* options : {&compressorTypes, &compEfficiencyCorrelations, &volEfficiencyCorrelations})
        std::stable_sort(options->begin(), options->end(), framework::KeyLabelPairSecondLess);
}

void CCompressor::GetActiveVariables(std::vector<VariableEntry>& out) const {
    out.clear();
    const bool givenEfficiencies =
        integer("CETipoCompresor") == kConstantEfficiencies && integer("CEConstantCompressor") == 0;
    for (const VariableEntry& entry : GetIndex()) {
        const std::string& key = entry.variable->key;
        if (isOneOf(key, kAlwaysActive) || (givenEfficiencies && isOneOf(key, kGivenEfficiencies)))
            out.push_back(entry);
    }
    std::stable_sort(out.begin(), out.end(), framework::EntryLabelLess);
}

void CCompressor::CopyFrom(const CCompressor& other) {
    CComponent::CopyFrom(other);
    auto copyLimited = [](const framework::CLimitedRealArrayVariable& from,
                          framework::CLimitedRealArrayVariable& to) {
        copyLimits(from, to);
        to.CopyFrom(from);
    };
    copyLimited(*other.CompPressureRatio1, *CompPressureRatio1);
    copyLimited(*other.CompPressureRatio2, *CompPressureRatio2);
    copyLimited(*other.VolPressureRatio1, *VolPressureRatio1);
    copyLimited(*other.VolPressureRatio2, *VolPressureRatio2);
    CompressorPoly->CopyFrom(*other.CompressorPoly);
    VolumetricPoly->CopyFrom(*other.VolumetricPoly);
    copyLimited(*other.CompressorARI, *CompressorARI);
    copyLimited(*other.VolumetricARI, *VolumetricARI);
}

std::vector<framework::CRealArrayVariable*> CCompressor::listsInArchiveOrder() const {
    return {CompPressureRatio1.get(), CompPressureRatio2.get(), VolPressureRatio1.get(), VolPressureRatio2.get(),
            CompressorPoly.get(),     VolumetricPoly.get(),     CompressorARI.get(),     VolumetricARI.get()};
}

void CCompressor::SaveToArchive(platform::ArchiveWriter& ar) const {
    CComponent::SaveToArchive(ar);
    for (const framework::CRealArrayVariable* variable : listsInArchiveOrder())
        variable->Store(ar);
}

void CCompressor::LoadFromArchive(platform::ArchiveReader& ar) {
    ArchiveRecord record;
    if (!ReadArchiveRecord(ar, record)) {
        // The older format's reader reads its whole record before it converts.
        LoadLegacyRecord(ar);
        return;
    }
    // Each list record is read into a copy of its member; nothing changes
    // until the component record and all eight lists have been read.
    const std::vector<framework::CRealArrayVariable*> members = listsInArchiveOrder();
    std::vector<std::unique_ptr<framework::CRealArrayVariable>> loaded;
    if (record.version != "2.15") {
        for (const framework::CRealArrayVariable* member : members) {
            auto copy = std::make_unique<framework::CRealArrayVariable>(framework::RealListDefinition{});
            copy->CopyFrom(*member);
            copy->Load(ar);
            // Matched by position, so a list of another key there is another
            // kind's or out of order.
            if (copy->key != member->key)
                RefuseRecord(ar, "compressor list record");
            loaded.push_back(std::move(copy));
        }
    }
    CheckFileRecord(ar, record);
    ApplyArchiveRecord(record);
    for (std::size_t i = 0; i < loaded.size(); ++i)
        members[i]->CopyFrom(*loaded[i]);
}

int CCompressor::integer(const char* key) const {
    const framework::CIntegerVariable* variable = FindIntegerVariable(key);
    assert(variable != nullptr && "a compressor defines every key it reads");
    return variable->value;
}

const std::string& CCompressor::text(const char* key) const {
    const framework::CStringVariable* variable = FindStringVariable(key);
    assert(variable != nullptr && "a compressor defines every key it reads");
    return variable->value;
}

}  // namespace components
