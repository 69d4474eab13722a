
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "components/heat_exchanger.h"
#include "components/heat_exchanger_test_data.h"
#include "framework/calyx_exception.h"
#include "framework/record_bytes.h"
#include "framework/testing/file_writes.h"
#include "platform/archive.h"
#include "testing/temp_folder.h"

namespace components {
namespace {

using framework::testing::RecordBytes;

// "%.20f" of a value, independent of the C locale.
std::string Fixed20(double v) {
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 20);
    return std::string(buffer, result.ptr);
}

std::string ArchivedExchanger(const CHeatExchanger& hx) {
    platform::ArchiveWriter writer;
    hx.SaveToArchive(writer);
    return writer.take();
}

// Everything a load may change shows in the saved record, except the version
// text (always written as "3.03").
std::string State(const CHeatExchanger& hx) { return hx.GetVersion() + "|" + ArchivedExchanger(hx); }

void Load(CHeatExchanger& hx, const std::string& bytes) {
    platform::ArchiveReader reader(bytes);
    hx.LoadFromArchive(reader);
}

// A list record: key, varied byte, unit kind, count and the values.
void AppendList(RecordBytes& bytes, const std::string& key, int unit, const std::vector<double>& values) {
    bytes.text(key).byte(0).int32(unit).int32(static_cast<int>(values.size()));
    for (double v : values)
        bytes.text(Fixed20(v));
}

// An exchanger whose variables and lists differ from a new one's.
void MoveAwayFromDefaults(CHeatExchanger& hx) {
    hx.SetName("Evaporator 2");
    hx.FindRealVariable("SecFluidInletTemperature")->SetValue(285.5);
    framework::CRealVariable* area = hx.FindRealVariable("TAHeatTransferArea");
    area->varied = true;
    area->SetCaseValues({2.0, 3.5, 4.25});
    hx.FindIntegerVariable("Type")->SetValue(1);
    hx.FindIntegerVariable("PlateNumberPlates")->SetValue(60);
    hx.FindStringVariable("ExchangerType")->SetValue(kTotArea);
    hx.FindStringVariable("SecondaryFluid")->SetValue("Glycerol/Water");
    hx.TAHeatFluxPoints->values = {1000.0, 5000.0, 20000.0};
    hx.TUAHeatFluxPoints->values = {400.0, 650.5, 900.0};
    hx.TAMassFlowPoints->values = {0.1, 0.2};
    hx.TUAMassFlowPoints->values = {300.0, 0.000123456789};
    hx.TAHeatFluxDegree->values = {1500.0, -2.5, 0.001};
    hx.TAMassFlowDegree->values = {};
    hx.TAConstantDegree->values = {2200.0};
}

TEST(HeatExchangerArchiveTest, NewExchangerRecordByteForByte) {
    using testing::IntegerRows;
    using testing::RealRows;
    using testing::TextRows;
    RecordBytes expected;
    expected.text("HX").text("3.03");

    auto byKey = [](const auto& rows) {
        auto sorted = rows;
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return std::string(a.key) < std::string(b.key); });
        return sorted;
    };
    expected.int32(static_cast<int>(RealRows().size()));
    for (const auto& row : byKey(RealRows()))
        expected.text(row.key).byte(0).int32(row.unit).text(Fixed20(row.init)).int32(0);
    expected.int32(static_cast<int>(IntegerRows().size()));
    for (const auto& row : byKey(IntegerRows()))
        expected.text(row.key).byte(0).int32(row.unit).text(std::to_string(row.init)).int32(0);
    expected.int32(static_cast<int>(TextRows().size()));
    for (const auto& row : byKey(TextRows()))
        expected.text(row.key).byte(0).int32(row.unit).text(row.init).int32(0);
    // The seven lists of the total-area exchanger, in their stored order.
    AppendList(expected, "TAHeatFluxPoints", 34, {});
    AppendList(expected, "TUAHeatFluxPoints", 29, {});
    AppendList(expected, "TAMassFlowPoints", 33, {});
    AppendList(expected, "TUAMassFlowPoints", 29, {});
    AppendList(expected, "TAHeatFluxDegree", 29, {1800});
    AppendList(expected, "TAMassFlowDegree", 29, {1800});
    AppendList(expected, "TAConstantDegree", 29, {1800});

    EXPECT_EQ(ArchivedExchanger(CHeatExchanger("HX")), expected.str());
}

TEST(HeatExchangerArchiveTest, ChangedExchangerRoundTrips) {
    CHeatExchanger source("E");
    MoveAwayFromDefaults(source);
    const std::string bytes = ArchivedExchanger(source);

    CHeatExchanger loaded("Other");
    Load(loaded, bytes);
    EXPECT_EQ(ArchivedExchanger(loaded), bytes);
    EXPECT_EQ(loaded.GetName(), "Evaporator 2");
    EXPECT_EQ(loaded.GetVersion(), "3.03");
    EXPECT_TRUE(loaded.FindRealVariable("TAHeatTransferArea")->varied);
    EXPECT_EQ(loaded.TUAMassFlowPoints->values, (std::vector<double>{300.0, 0.000123456789}));
    EXPECT_TRUE(loaded.TAMassFlowDegree->values.empty());

    // The same through an exchanger file.
    const calyx::testing::TempFolder folder("exchanger");
    const std::string path = folder.file("evaporator.exc");
    ASSERT_EQ(framework::testing::SaveFileOf(source, path), 0);
    CHeatExchanger fromFile("F");
    ASSERT_EQ(fromFile.LoadFromFile(path), 0);
    EXPECT_EQ(ArchivedExchanger(fromFile), bytes);
}

// A file may hold values the dialogs refuse at Ok (another program wrote
// them, or an older one): they load as written, neither clamped nor refused.
TEST(HeatExchangerArchiveTest, ValuesBeyondTheDialogsLimitsLoadAsWritten) {
    CHeatExchanger source("Wide");
    const std::pair<const char*, double> beyond[] = {{"CoilOuterDiameter", 2.0},
                                                     {"PlatePD", 1.016},
                                                     {"SecFluidInletVelocity", 152.4},
                                                     {"CoilThickness", 0.0},
                                                     {"PlateRefInPortDiameter", 5.0},
                                                     {"PlateHPCD", 20.0},
                                                     {"PlatePP", 0.05}};
    for (const auto& [key, value] : beyond)
        source.FindRealVariable(key)->SetValue(value);
    source.FindIntegerVariable("CoilNumberCirc")->SetValue(500);
    source.FindIntegerVariable("PlateNumberPlates")->SetValue(100000);
    CHeatExchanger loaded("Other");
    Load(loaded, ArchivedExchanger(source));
    for (const auto& [key, value] : beyond)
        EXPECT_EQ(loaded.FindRealVariable(key)->value, value) << key;
    EXPECT_EQ(loaded.FindIntegerVariable("CoilNumberCirc")->value, 500);
    EXPECT_EQ(loaded.FindIntegerVariable("PlateNumberPlates")->value, 100000);
}

// A component record with one real variable, then, when given, the seven
// list records with their own keys.
std::string ExchangerRecordBytes(const std::string& version, bool withLists,
                                 const std::string& firstListKey = "TAHeatFluxPoints",
                                 const std::vector<double>& coefficients = {}) {
    RecordBytes bytes;
    bytes.text("Stored").text(version);
    bytes.int32(1).text("CTTemperature").byte(0).int32(1).text("300.5").int32(0);
    bytes.int32(0).int32(0);
    if (withLists) {
        AppendList(bytes, firstListKey, 34, {10.0, 20.0});
        AppendList(bytes, "TUAHeatFluxPoints", 29, {100.0, 200.0});
        AppendList(bytes, "TAMassFlowPoints", 33, {1.0});
        AppendList(bytes, "TUAMassFlowPoints", 29, {50.0});
        AppendList(bytes, "TAHeatFluxDegree", 29, coefficients);
        AppendList(bytes, "TAMassFlowDegree", 29, {7.0});
        AppendList(bytes, "TAConstantDegree", 29, {8.0, 9.0});
    }
    return bytes.str();
}

TEST(HeatExchangerArchiveTest, VersionsDecideWhetherTheListsAreRead) {
    struct Case {
        const char* version;
        bool withLists;
        bool listsRead;
    };
    // Version texts compare byte by byte with "3.02".
    const Case cases[] = {
        {"3.01", false, false}, {"2.15", false, false}, {"10.0", false, false}, {"", false, false},
        {"3.02", true, true},   {"3.03", true, true},   {"3.1", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CHeatExchanger hx("E");
        hx.TAMassFlowPoints->values = {0.5};
        const std::string record = ExchangerRecordBytes(c.version, c.withLists);
        platform::ArchiveReader reader(record);
        hx.LoadFromArchive(reader);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(hx.GetName(), "Stored");
        EXPECT_EQ(hx.GetVersion(), c.version);
        EXPECT_EQ(hx.FindRealVariable("CTTemperature")->value, 300.5);
        if (c.listsRead) {
            EXPECT_EQ(hx.TAHeatFluxPoints->values, (std::vector<double>{10.0, 20.0}));
            EXPECT_EQ(hx.TAMassFlowPoints->values, (std::vector<double>{1.0}));
            EXPECT_TRUE(hx.TAHeatFluxDegree->values.empty()) << "a count of 0 empties the list";
            EXPECT_EQ(hx.TAConstantDegree->values, (std::vector<double>{8.0, 9.0}));
        } else {
            EXPECT_EQ(hx.TAMassFlowPoints->values, (std::vector<double>{0.5}));
            EXPECT_EQ(hx.TAHeatFluxDegree->values, (std::vector<double>{1800.0}));
        }
    }
}

// The seven lists are matched by position and each must carry its own key: a
// record with another key there (another kind's list, lists out of order) is
// damaged, and the exchanger keeps its lists and their keys.
TEST(HeatExchangerArchiveTest, ListRecordsMustCarryTheirOwnKeys) {
    CHeatExchanger hx("E");
    hx.TAHeatFluxPoints->values = {5.0};
    const std::string before = State(hx);
    for (const char* key : {"Renamed", "TUAHeatFluxPoints", "CompPressureRatio1", "taheatfluxpoints", ""}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(Load(hx, ExchangerRecordBytes("3.03", true, key, {3.0})), platform::ArchiveError);
        EXPECT_EQ(State(hx), before);
        EXPECT_EQ(hx.TAHeatFluxPoints->key, "TAHeatFluxPoints");
    }
    Load(hx, ExchangerRecordBytes("3.03", true, "TAHeatFluxPoints", {3.0}));
    EXPECT_EQ(hx.TAHeatFluxPoints->values, (std::vector<double>{10.0, 20.0}));
    EXPECT_EQ(hx.TAHeatFluxDegree->values, (std::vector<double>{3.0}));
}

TEST(HeatExchangerArchiveTest, FailedLoadsChangeNothing) {
    CHeatExchanger source("E");
    MoveAwayFromDefaults(source);
    const std::string full = ArchivedExchanger(source);

    CHeatExchanger hx("Target");
    hx.TAConstantDegree->values = {42.0};
    hx.FindRealVariable("CTTemperature")->SetValue(250.0);
    const std::string before = State(hx);

    // Every cut within the seven list records and the end of the component
    // record before them; within the component record, whose reader the
    // framework tests at every length, a cut every 61 bytes keeps this fast.
    platform::ArchiveWriter componentPart;
    source.framework::CComponent::SaveToArchive(componentPart);
    const std::size_t listsStart = componentPart.size();
    ASSERT_LT(listsStart, full.size());
    for (std::size_t length = 0; length < full.size(); length += (length + 64 < listsStart ? 61 : 1)) {
        EXPECT_THROW(Load(hx, full.substr(0, length)), platform::ArchiveError) << "cut at " << length;
        if (State(hx) != before) {
            ADD_FAILURE() << "a record cut at " << length << " of " << full.size() << " changed the exchanger";
            break;
        }
    }
    // A current record whose lists are missing.
    EXPECT_THROW(Load(hx, ExchangerRecordBytes("3.03", false)), platform::ArchiveError);
    EXPECT_EQ(State(hx), before);
    // A record of the old format goes to the old-format reader, which the
    // exchanger does not have yet: the base refuses it.
    try {
        Load(hx, RecordBytes().text("Version 2.15").int32(0).str());
        ADD_FAILURE() << "an old-format record loaded";
    } catch (const framework::CCalyxException& e) {
        EXPECT_EQ(e.GetCode(), 1);
    }
    EXPECT_EQ(ArchivedExchanger(hx), before.substr(before.find('|') + 1));
}

TEST(HeatExchangerArchiveTest, FullCopyIsIndependentAndCarriesThePointLimits) {
    CHeatExchanger source("Source");
    MoveAwayFromDefaults(source);
    source.TAHeatFluxPoints->hardMax = 50000.0;
    source.TAHeatFluxPoints->softMax = 40000.0;
    source.TUAMassFlowPoints->hardMin = 5.0;
    source.TUAMassFlowPoints->softMin = 5.0;
    source.TUAMassFlowPoints->minExclusive = true;
    const std::string sourceBytes = ArchivedExchanger(source);

    CHeatExchanger copy("Copy");
    copy.CopyFrom(source);
    EXPECT_EQ(ArchivedExchanger(copy), sourceBytes);
    EXPECT_EQ(copy.TAHeatFluxPoints->hardMax, 50000.0);
    EXPECT_EQ(copy.TAHeatFluxPoints->softMax, 40000.0);
    EXPECT_EQ(copy.TUAMassFlowPoints->hardMin, 5.0);
    EXPECT_TRUE(copy.TUAMassFlowPoints->minExclusive);

    copy.TAHeatFluxPoints->values.push_back(90000.0);
    copy.TAHeatFluxDegree->values[0] = 1.0;
    copy.FindRealVariable("TAHeatTransferArea")->caseValues[0] = 9.0;
    EXPECT_EQ(ArchivedExchanger(source), sourceBytes);

    // The base copy carries the variables and leaves the lists as they were.
    CHeatExchanger base("Base");
    static_cast<framework::CComponent&>(base).CopyFrom(source);
    EXPECT_EQ(base.GetName(), "Evaporator 2");
    EXPECT_EQ(base.FindStringVariable("ExchangerType")->value, kTotArea);
    EXPECT_TRUE(base.TAHeatFluxPoints->values.empty());
    EXPECT_TRUE(base.TUAMassFlowPoints->values.empty());
    EXPECT_EQ(base.TAHeatFluxDegree->values, (std::vector<double>{1800.0}));
    EXPECT_EQ(base.TAMassFlowDegree->values, (std::vector<double>{1800.0}));
    EXPECT_EQ(base.TAHeatFluxPoints->hardMax, 100000.0);
    EXPECT_FALSE(base.TUAMassFlowPoints->minExclusive);
}

// Construction, copies and destruction run clean under the sanitizers.
TEST(HeatExchangerArchiveTest, BuildCopyAndDestroyInALoop) {
    auto keep = std::make_unique<CHeatExchanger>("Kept");
    for (int i = 0; i < 10; ++i) {
        auto hx = std::make_unique<CHeatExchanger>("E" + std::to_string(i));
        MoveAwayFromDefaults(*hx);
        keep->CopyFrom(*hx);
        hx->CopyFrom(*hx);
    }
    EXPECT_EQ(keep->GetName(), "Evaporator 2");
}

}  // namespace
}  // namespace components
