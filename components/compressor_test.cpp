#include "components/compressor.h"

#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "components/component_test_support.h"
#include "components/rating_conditions.h"
#include "framework/record_bytes.h"
#include "framework/testing/file_writes.h"
#include "framework/unit_systems_fixture.h"
#include "platform/archive.h"
#include "testing/temp_folder.h"

namespace components {
namespace {

using framework::CLimitedIntegerVariable;
using framework::CLimitedRealArrayVariable;
using framework::CLimitedRealVariable;
using framework::CRealArrayVariable;
using framework::KeyLabelPair;
using framework::VariableEntry;
using framework::testing::RecordBytes;

constexpr double kMax = std::numeric_limits<double>::max();

std::string SavedCompressor(const CCompressor& c) {
    platform::ArchiveWriter writer;
    c.SaveToArchive(writer);
    return writer.take();
}

// The eight list members, named, in the order in which the files hold them.
std::vector<std::pair<std::string, CRealArrayVariable*>> Lists(const CCompressor& c) {
    return {{"CompPressureRatio1", c.CompPressureRatio1.get()}, {"CompPressureRatio2", c.CompPressureRatio2.get()},
            {"VolPressureRatio1", c.VolPressureRatio1.get()},   {"VolPressureRatio2", c.VolPressureRatio2.get()},
            {"CompressorPoly", c.CompressorPoly.get()},         {"VolumetricPoly", c.VolumetricPoly.get()},
            {"CompressorARI", c.CompressorARI.get()},           {"VolumetricARI", c.VolumetricARI.get()}};
}

// A compressor whose every list and several variables differ from a new one.
void Fill(CCompressor& c) {
    c.SetName("Scroll 12");
    c.FindRealVariable("CompDataDisp")->SetValue(0.000042);
    c.FindRealVariable("CECatEvapTemp")->SetValue(265.15);
    c.FindIntegerVariable("CETipoCompresor")->SetValue(3);
    c.FindIntegerVariable("DENumbPoint1")->SetValue(4);
    c.FindStringVariable("DEType")->SetValue("Screw");
    c.CompPressureRatio1->SetValues({1.5, 2.25, 3.0, 4.75});
    c.CompPressureRatio2->SetValues({0.55, 0.625, 0.7, 0.65});
    c.VolPressureRatio1->SetValues({2.0, 6.5});
    c.VolPressureRatio2->SetValues({0.9, 0.8});
    c.CompressorPoly->SetValues({0.5, 0.125, -0.015625});
    c.VolumetricPoly->SetValues({1.0, -0.03125});
    c.CompressorARI->SetValues({-1234.5, 12.75, -8.5, 0.25, -0.125, 0.0625, 1e-3, -2e-3, 3e-4, -4e-5});
    c.VolumetricARI->SetValues({0.5, 1e-3, -2e-3, 3e-5, 4e-5, -5e-5, 6e-7, 7e-7, -8e-7, 9e-7});
}

// Values of the compressor's real-variable table.
TEST(CompressorTest, RealVariablesAsTabled) {
    struct Row {
        const char* key;
        const char* label;
        int unit;
        double init, hardMin, softMin, softMax, hardMax;
        bool minExclusive, maxExclusive, parametric, negative;
    };
    const Row rows[] = {
        {"CompDataDisp", "Compressor Displacement", 17, 0.000015, 0, 0, 1, 1, true, true, true, false},
        {"CompDataNomSp", "Nominal Speed", 15, 48.333333, 0, 0, 250, 250, true, true, true, false},
        {"CompDataOilVol", "Oil Volume", 18, 0, 0, 0, kMax, kMax, false, true, false, false},
        {"CompDataHeatLos", "Heat Losses", 16, 0.05, -0.2, -0.2, 0.2, 0.2, false, false, true, false},
        {"CompDataOilCirc", "Oil Circulation Rate", 16, 0, 0, 0, 0.15, 0.15, false, true, false, false},
        {"CompScaleFactor", "Scale Factor", 36, 1, 0, 0, 100, 100, true, false, true, false},
        {"CECompEff", "Compressor Efficiency", 16, 0.8, 0, 0, 1, 1, true, false, true, false},
        {"CEVolumetEff", "Volumetric Efficiency", 16, 0.9, 0, 0, 1.5, 1.5, false, false, true, false},
        {"CECatEvapTemp", "Evaporation Temprature", 1, 280.37, 174.28, 174.28, 512.5, 512.5, true, true, false,
         true},
        {"CECatCondenTemp", "Condensation Temperature", 1, 327.5944, 174.28, 174.28, 512.5, 512.5, true, true,
         false, true},
        {"CECatSubcooling", "Subcooling", 48, 8.333333, 0, 0, 40, 40, false, false, false, false},
        {"CECatCompSuperheat", "Superheat", 48, 11.11111, 0, 0, 40, 40, false, false, false, false},
        {"CECatCompRefCapacity", "Refrigeration Capacity", 13, 2500, 0, 0, 1000000, 1000000, false, false, false,
         false},
        {"CECatPowerInput", "Power Input", 50, 800, 0, 0, 154000, 154000, false, false, false, false},
        {"SPPresCompEff", "Compressor Efficiency", 16, 0.8, 0, 0, 1, 1, true, false, false, false},
        {"SPPresVolEff", "Volumetric Efficiency", 16, 0.9, 0.3, 0.3, 1.5, 1.5, false, false, false, false},
        {"SPPresPressRat", "Pressure Ratio", 36, 4, 0, 0, kMax, kMax, true, false, false, false},
        {"SPCatEvapTemp", "Evaporation Temperature", 1, 280.37, 174.28, 174.28, 512.5, 512.5, false, false, false,
         true},
        {"SPCatCondTemp", "Condensation Temperature", 1, 327.5944, 174.28, 174.28, 512.5, 512.5, false, false,
         false, true},
        {"SPCatSubCooling", "Subcooling", 48, 8.333333, 0, 0, 40, 40, false, false, false, false},
        {"SPCatDataSuperHeat", "Superheat", 48, 11.11111, 0, 0, 40, 40, false, false, false, false},
        {"SPCatRefCapacity", "Refrigeration Capacity", 13, 2500, 0, 0, 1000000, 1000000, false, false, false,
         false},
        {"SPCatPowerInput", "Power Input", 50, 800, 0, 0, 154000, 154000, false, false, false, false},
    };
    CCompressor c("C");
    EXPECT_EQ(c.realVariables.size(), std::size(rows));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const auto* v = dynamic_cast<const CLimitedRealVariable*>(c.FindRealVariable(row.key));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->label, row.label);
        EXPECT_EQ(v->unitKind, row.unit);
        EXPECT_EQ(v->value, row.init);
        EXPECT_EQ(v->defaultValue, row.init);
        EXPECT_EQ(v->hardMin, row.hardMin);
        EXPECT_EQ(v->softMin, row.softMin);
        EXPECT_EQ(v->softMax, row.softMax);
        EXPECT_EQ(v->hardMax, row.hardMax);
        EXPECT_EQ(v->minExclusive, row.minExclusive);
        EXPECT_EQ(v->maxExclusive, row.maxExclusive);
        EXPECT_EQ(v->parametric, row.parametric);
        EXPECT_EQ(v->allowNegative, row.negative);
        EXPECT_TRUE(v->allowDecimals);
        EXPECT_FALSE(v->varied);
        EXPECT_FALSE(v->hiddenFromStudies);
        EXPECT_FALSE(v->freeText);
    }
}

// The bounds the exclusive flags decide: a zero displacement, one of 1 m3
// or a speed of exactly 250 rev/s is refused, heat-loss ratios of exactly
// ±0.2 are not.
TEST(CompressorTest, RangeEdges) {
    struct Row {
        const char* key;
        double value;
        int code;
    };
    const Row rows[] = {
        {"CompDataDisp", 0.0, -2},         {"CompDataDisp", 1e-9, 0},    {"CompDataNomSp", 250.0, 2},
        {"CompDataNomSp", 249.999, 0},     {"CompDataHeatLos", -0.2, 0}, {"CompDataHeatLos", 0.2, 0},
        {"CompDataHeatLos", 0.2000001, 2}, {"CompDataOilCirc", 0.15, 2}, {"CompScaleFactor", 100.0, 0},
        {"CECatEvapTemp", 174.28, -2},     {"SPCatEvapTemp", 174.28, 0}, {"SPCatCondTemp", 512.5, 0},
        {"CECatCondenTemp", 512.5, 2},     {"SPPresVolEff", 0.29, -2},   {"SPPresPressRat", 0.0, -2},
        {"CompDataDisp", 1.0, 2},          {"CompDataDisp", 0.99999, 0},
    };
    const framework::CUnitSystems units = framework::testing::MakeTestUnits();
    CCompressor c("C");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " " + std::to_string(row.value));
        std::string message;
        EXPECT_EQ(c.FindRealVariable(row.key)->CheckValue(row.value, units, message), row.code);
    }
}

// Values of the integer- and text-variable tables.
TEST(CompressorTest, IntegerAndTextVariablesAsTabled) {
    struct IntegerRow {
        const char* key;
        const char* label;
        int init;
        bool limited;
        int min, max;
    };
    const IntegerRow integers[] = {
        {"CETipoCompresor", "", -1, false, 0, 0},
        {"CEConstantCompressor", "", 0, false, 0, 0},
        {"SPEffComp", "", 1, false, 0, 0},
        {"DECoeff1", "", 0, false, 0, 0},
        {"DECoeff2", "", 0, false, 0, 0},
        {"DEPointsCorr1", "", 1, false, 0, 0},
        {"DEPointsCorr2", "", 1, false, 0, 0},
        {"DENumbPoint1", "Number of points", 3, true, 3, 10},
        {"DENumbPoint2", "Number of points", 3, true, 3, 10},
        {"DEPolyDegree1", "Polynomial degree", 0, true, 0, 9},
        {"DEPolyDegree2", "Polynomial degree", 0, true, 0, 9},
    };
    CCompressor c("C");
    EXPECT_EQ(c.integerVariables.size(), std::size(integers));
    for (const IntegerRow& row : integers) {
        SCOPED_TRACE(row.key);
        const framework::CIntegerVariable* v = c.FindIntegerVariable(row.key);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->label, row.label);
        EXPECT_EQ(v->value, row.init);
        EXPECT_EQ(v->defaultValue, row.init);
        EXPECT_EQ(v->unitKind, 0);
        EXPECT_FALSE(v->parametric || v->varied || v->hiddenFromStudies || v->allowDecimals || v->allowNegative ||
                     v->freeText);
        const auto* limited = dynamic_cast<const CLimitedIntegerVariable*>(v);
        ASSERT_EQ(limited != nullptr, row.limited);
        if (limited != nullptr) {
            EXPECT_EQ(limited->hardMin, row.min);
            EXPECT_EQ(limited->softMin, row.min);
            EXPECT_EQ(limited->softMax, row.max);
            EXPECT_EQ(limited->hardMax, row.max);
            EXPECT_FALSE(limited->minExclusive || limited->maxExclusive);
        }
    }

    struct TextRow {
        const char* key;
        const char* label;
        const char* init;
    };
    const TextRow texts[] = {
        {"CERefrigerant", "Refrigerant", "R22"},
        {"CECondition", "Conditions", "ARI HT"},
        {"SPRefrigerant", "Refrigerants", "R22"},
        {"SPCondition", "Conditions", "ARI HT"},
        {"SPType", "Select Compressor's Type", "ScrollHerm"},
        {"DERefrigerant1", "Refrigerant", "R22"},
        {"DERefrigerant2", "Refrigerant", "R22"},
        {"DECorrelation1", "Choose a correlation", "CompEffvsPress"},
        {"DECorrelation2", "Choose a correlation", "VolEffvsPress"},
        {"DEType", "Select Compressor's Type", ""},
    };
    EXPECT_EQ(c.stringVariables.size(), std::size(texts));
    for (const TextRow& row : texts) {
        SCOPED_TRACE(row.key);
        const framework::CStringVariable* v = c.FindStringVariable(row.key);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(typeid(*v), typeid(framework::CStringVariable));
        EXPECT_EQ(v->label, row.label);
        EXPECT_EQ(v->value, row.init);
        EXPECT_EQ(v->unitKind, 0);
        EXPECT_FALSE(v->parametric || v->varied || v->hiddenFromStudies || v->allowDecimals || v->allowNegative ||
                     v->freeText);
    }
}

// Values of the list-variable and option-list tables.
TEST(CompressorTest, ListsOptionListsAndConditions) {
    struct Row {
        const char* key;
        bool limited;
        const char* label;
        int unit;
        std::vector<double> init;
        double min, max;
        bool negative;
    };
    const std::vector<double> tenZeros(10, 0.0);
    const Row rows[] = {
        {"CompPressureRatio1", true, "Pressure Ratio", 36, {}, 1, 20, false},
        {"CompPressureRatio2", true, "Compressor Effic. (%)", 16, {}, 0.3, 1, false},
        {"VolPressureRatio1", true, "Pressure Ratio", 36, {}, 1, 20, false},
        {"VolPressureRatio2", true, "Volumetric Effic. (%)", 16, {}, 0.3, 1, false},
        {"CompressorPoly", false, "Coefficients", 16, {0.8}, 0, 0, true},
        {"VolumetricPoly", false, "Coefficients", 16, {0.9}, 0, 0, true},
        {"CompressorARI", true, "Coefficients", 49, tenZeros, -kMax, kMax, true},
        {"VolumetricARI", true, "Coefficients", 49, tenZeros, -kMax, kMax, true},
    };
    CCompressor c("C");
    const auto lists = Lists(c);
    ASSERT_EQ(lists.size(), std::size(rows));
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.key);
        const CRealArrayVariable* v = lists[i].second;
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(lists[i].first, row.key);
        EXPECT_EQ(v->key, row.key);
        EXPECT_EQ(v->label, row.label);
        EXPECT_EQ(v->unitKind, row.unit);
        EXPECT_EQ(v->values, row.init);
        EXPECT_TRUE(v->allowDecimals);
        EXPECT_EQ(v->allowNegative, row.negative);
        EXPECT_FALSE(v->freeText || v->parametric || v->varied);
        const auto* limited = dynamic_cast<const CLimitedRealArrayVariable*>(v);
        ASSERT_EQ(limited != nullptr, row.limited);
        if (limited != nullptr) {
            EXPECT_EQ(limited->hardMin, row.min);
            EXPECT_EQ(limited->softMin, row.min);
            EXPECT_EQ(limited->softMax, row.max);
            EXPECT_EQ(limited->hardMax, row.max);
            EXPECT_FALSE(limited->minExclusive || limited->maxExclusive);
        }
    }
    // Lists are not variables of the sets: no lookup finds them.
    EXPECT_EQ(c.FindRealVariable("CompressorPoly"), nullptr);

    EXPECT_EQ(c.compressorTypes, (std::vector<KeyLabelPair>{{"RecipHerm", "Reciprocating-Hermetic"},
                                                            {"RecipSemiHerm", "Reciprocating-Semihermetic"},
                                                            {"Rotary", "Rotary"},
                                                            {"Screw", "Screw"},
                                                            {"ScrollHerm", "Scroll-Hermetic"}}));
    EXPECT_EQ(c.compEfficiencyCorrelations,
              (std::vector<KeyLabelPair>{{"CompEffvsPress", "Compressor Efficiency.vs.Pressure Ratio"}}));
    EXPECT_EQ(c.volEfficiencyCorrelations,
              (std::vector<KeyLabelPair>{{"VolEffvsPress", "Volumetric Efficiency.vs.Pressure Ratio"}}));

    ASSERT_NE(c.ratingConditions, nullptr);
    for (const char* name : {"ARI HT", "ARI MT", "ARI LT", "ASERCOM HT", "ASERCOM MT", "ASERCOM LT"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(c.ratingConditions->Find(name), nullptr);
    }
}

TEST(CompressorTest, ActiveVariablesByMode) {
    const std::vector<std::string> four = {"CompDataDisp", "CompDataHeatLos", "CompDataNomSp", "CompScaleFactor"};
    const std::vector<std::string> six = {"CompDataDisp",  "CECompEff",       "CompDataHeatLos",
                                          "CompDataNomSp", "CompScaleFactor", "CEVolumetEff"};
    struct Row {
        int mode;
        int constantKind;
        const std::vector<std::string>& keys;
    };
    const Row rows[] = {{-1, 0, four}, {0, 0, six}, {0, 1, four}, {1, 0, four}, {2, 0, four}, {3, 0, four}};
    for (const Row& row : rows) {
        SCOPED_TRACE("mode " + std::to_string(row.mode) + ", constant kind " + std::to_string(row.constantKind));
        CCompressor c("C");
        c.FindIntegerVariable("CETipoCompresor")->SetValue(row.mode);
        c.FindIntegerVariable("CEConstantCompressor")->SetValue(row.constantKind);
        std::vector<VariableEntry> active = {{nullptr, 0}};
        c.GetActiveVariables(active);
        std::vector<std::string> keys;
        for (const VariableEntry& entry : active) {
            keys.push_back(entry.variable->key);
            EXPECT_EQ(entry.kind, framework::kRealKind);
        }
        EXPECT_EQ(keys, row.keys);
    }
}

TEST(CompressorTest, FullCopyAndComponentCopy) {
    CCompressor source("Source");
    Fill(source);
    source.CompPressureRatio1->hardMax = 30;
    source.CompPressureRatio1->softMax = 25;
    source.CompPressureRatio1->minExclusive = true;
    source.VolumetricARI->softMin = -5;
    source.VolumetricARI->maxExclusive = true;

    CCompressor viaComponent("Target");
    static_cast<framework::CComponent&>(viaComponent).CopyFrom(source);
    EXPECT_EQ(viaComponent.GetName(), "Scroll 12");
    EXPECT_EQ(viaComponent.FindRealVariable("CompDataDisp")->value, 0.000042);
    const CCompressor fresh("Fresh");
    for (std::size_t i = 0; i < Lists(fresh).size(); ++i) {
        SCOPED_TRACE(Lists(fresh)[i].first);
        EXPECT_EQ(Lists(viaComponent)[i].second->values, Lists(fresh)[i].second->values);
    }
    EXPECT_EQ(viaComponent.CompPressureRatio1->hardMax, 20);

    CCompressor full("Target");
    full.CopyFrom(source);
    EXPECT_EQ(SavedCompressor(full), SavedCompressor(source));
    for (std::size_t i = 0; i < Lists(full).size(); ++i) {
        SCOPED_TRACE(Lists(full)[i].first);
        const auto* to = dynamic_cast<const CLimitedRealArrayVariable*>(Lists(full)[i].second);
        const auto* from = dynamic_cast<const CLimitedRealArrayVariable*>(Lists(source)[i].second);
        ASSERT_EQ(to == nullptr, from == nullptr);
        if (to == nullptr)
            continue;
        EXPECT_EQ(to->hardMin, from->hardMin);
        EXPECT_EQ(to->softMin, from->softMin);
        EXPECT_EQ(to->softMax, from->softMax);
        EXPECT_EQ(to->hardMax, from->hardMax);
        EXPECT_EQ(to->minExclusive, from->minExclusive);
        EXPECT_EQ(to->maxExclusive, from->maxExclusive);
    }
    EXPECT_EQ(full.CompPressureRatio1->hardMax, 30);
    EXPECT_TRUE(full.VolumetricARI->maxExclusive);
}

// A compressor file is the component record followed by the eight list
// records: key, varied byte, unit kind, count, one "%.20f" text per value.
TEST(CompressorTest, FileIsComponentRecordThenEightLists) {
    CCompressor c("New");
    platform::ArchiveWriter component;
    c.CComponent::SaveToArchive(component);
    RecordBytes lists;
    auto empty = [&](const char* key, int unit) { lists.text(key).byte(0).int32(unit).int32(0); };
    empty("CompPressureRatio1", 36);
    empty("CompPressureRatio2", 16);
    empty("VolPressureRatio1", 36);
    empty("VolPressureRatio2", 16);
    lists.text("CompressorPoly").byte(0).int32(16).int32(1).text("0.80000000000000004441");
    lists.text("VolumetricPoly").byte(0).int32(16).int32(1).text("0.90000000000000002220");
    for (const char* key : {"CompressorARI", "VolumetricARI"}) {
        lists.text(key).byte(0).int32(49).int32(10);
        for (int i = 0; i < 10; ++i)
            lists.text("0.00000000000000000000");
    }
    EXPECT_EQ(SavedCompressor(c), component.take() + lists.str());
}

TEST(CompressorTest, RoundTripInMemoryAndAsFile) {
    CCompressor source("ignored");
    Fill(source);
    source.VolPressureRatio1->SetValues({});  // a table never filled
    const std::string bytes = SavedCompressor(source);

    CCompressor loaded("Other");
    platform::ArchiveReader reader(bytes);
    loaded.LoadFromArchive(reader);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(loaded.GetName(), "Scroll 12");
    EXPECT_EQ(loaded.GetVersion(), "3.03");
    for (std::size_t i = 0; i < Lists(source).size(); ++i) {
        SCOPED_TRACE(Lists(source)[i].first);
        EXPECT_EQ(Lists(loaded)[i].second->values, Lists(source)[i].second->values);
    }
    EXPECT_EQ(SavedCompressor(loaded), bytes);

    const calyx::testing::TempFolder folder("compressor");
    const std::string path = folder.file("compressor.cmp");
    ASSERT_EQ(framework::testing::SaveFileOf(source, path), 0);
    CCompressor fromFile("Other");
    EXPECT_EQ(fromFile.LoadFromFile(path), 0);
    EXPECT_EQ(SavedCompressor(fromFile), bytes);
}

// A file may hold a displacement the dialog refuses at Ok (1e9 cm3): it
// loads as written, neither clamped nor refused.
TEST(CompressorTest, ADisplacementBeyondTheDialogsLimitLoadsAsWritten) {
    CCompressor source("Wide");
    source.FindRealVariable("CompDataDisp")->SetValue(1000.0);
    CCompressor loaded("Other");
    testing::LoadSaved(loaded, source);
    EXPECT_EQ(loaded.FindRealVariable("CompDataDisp")->value, 1000.0);
}

// Only a record whose version is exactly "2.15" is read without list records.
TEST(CompressorTest, VersionTwoFifteenReadsNoLists) {
    struct Row {
        const char* version;
        bool listsRead;
    };
    const Row rows[] = {{"2.15", false}, {"3.03", true}, {"2.150", true}, {"2.1", true}};
    CCompressor filled("F");
    Fill(filled);
    std::string listBytes = SavedCompressor(filled);
    platform::ArchiveWriter componentPart;
    filled.CComponent::SaveToArchive(componentPart);
    listBytes.erase(0, componentPart.size());

    for (const Row& row : rows) {
        SCOPED_TRACE(row.version);
        const std::string record = RecordBytes().text("Old").text(row.version).int32(0).int32(0).int32(0).str();
        CCompressor c("C");
        if (row.listsRead) {
            platform::ArchiveReader cut(record);
            EXPECT_THROW(c.LoadFromArchive(cut), platform::ArchiveError);
            const std::string whole = record + listBytes;
            platform::ArchiveReader reader(whole);
            c.LoadFromArchive(reader);
            EXPECT_TRUE(reader.atEnd());
            EXPECT_EQ(c.CompressorPoly->values, filled.CompressorPoly->values);
        } else {
            platform::ArchiveReader reader(record);
            c.LoadFromArchive(reader);
            EXPECT_TRUE(reader.atEnd());
            EXPECT_EQ(c.GetVersion(), "2.15");
            EXPECT_EQ(c.CompressorPoly->values, std::vector<double>{0.8});
            EXPECT_EQ(c.VolumetricPoly->values, std::vector<double>{0.9});
        }
    }
}

// The eight lists are matched by position and each must carry its own key: a
// record with another key there is damaged and changes nothing.
TEST(CompressorTest, ListRecordsMustCarryTheirOwnKeys) {
    const std::vector<std::string> keys = {"CompPressureRatio1", "CompPressureRatio2", "VolPressureRatio1",
                                           "VolPressureRatio2",  "CompressorPoly",     "VolumetricPoly",
                                           "CompressorARI",      "VolumetricARI"};
    auto record = [&](std::size_t at, const std::string& key) {
        RecordBytes bytes;
        bytes.text("Stored").text("3.03").int32(0).int32(0).int32(0);
        for (std::size_t i = 0; i < keys.size(); ++i)
            bytes.text(i == at ? key : keys[i]).byte(0).int32(16).int32(1).text("0.5");
        return bytes.str();
    };
    CCompressor c("C");
    Fill(c);
    const std::string before = c.GetName() + c.GetVersion() + SavedCompressor(c);
    struct Row {
        std::size_t at;
        const char* key;
    };
    for (const Row& row :
         {Row{0, "VolPressureRatio1"}, Row{4, "TAHeatFluxDegree"}, Row{7, "volumetricARI"}, Row{2, ""}}) {
        SCOPED_TRACE(row.key);
        const std::string bytes = record(row.at, row.key);
        platform::ArchiveReader reader(bytes);
        EXPECT_THROW(c.LoadFromArchive(reader), platform::ArchiveError);
        EXPECT_EQ(c.GetName() + c.GetVersion() + SavedCompressor(c), before);
    }
    const std::string own = record(0, keys[0]);
    platform::ArchiveReader reader(own);
    c.LoadFromArchive(reader);
    EXPECT_EQ(c.VolumetricARI->values, std::vector<double>{0.5});
    EXPECT_EQ(c.VolumetricARI->key, "VolumetricARI");
}

TEST(CompressorTest, RecordCutAnywhereChangesNothing) {
    CCompressor source("S");
    Fill(source);
    const std::string bytes = SavedCompressor(source);
    CCompressor target("Target");
    target.FindRealVariable("CompDataNomSp")->SetValue(40.0);
    target.VolumetricPoly->SetValues({0.7, 0.01});
    const std::string before = SavedCompressor(target);
    const CCompressor fresh("Fresh");
    const auto freshLists = Lists(fresh);
    const auto targetLists = Lists(target);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        platform::ArchiveReader reader(std::string_view(bytes).substr(0, length));
        EXPECT_THROW(target.LoadFromArchive(reader), platform::ArchiveError);
        ASSERT_EQ(target.GetName(), "Target");
        ASSERT_EQ(target.GetVersion(), "3.03");
        ASSERT_EQ(target.FindRealVariable("CompDataNomSp")->value, 40.0);
        ASSERT_EQ(target.VolumetricPoly->values, (std::vector<double>{0.7, 0.01}));
        for (std::size_t i = 0; i < freshLists.size(); ++i) {
            if (freshLists[i].first != "VolumetricPoly") {
                ASSERT_EQ(targetLists[i].second->values, freshLists[i].second->values) << freshLists[i].first;
            }
        }
    }
    // A change by any cut would still show here.
    EXPECT_EQ(SavedCompressor(target), before);
}

}  // namespace
}  // namespace components
