/*
 * Tests the component base through TestComponent, which has variables in the three sets, and
 * NarrowComponent, which lets two of them apply. Records are checked both ways: saved bytes are
 * compared with bytes built by hand in RecordBytes, and bytes built by hand are loaded. Saved also
 * serves as a snapshot that shows a refused load changed nothing. Some keys and labels collide on
 * purpose, so changing one shifts the expected lists and bytes of several tests. The file tests
 * work in a temporary folder.
 */
#include "framework/component.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "framework/calyx_exception.h"
#include "framework/record_bytes.h"
#include "framework/testing/file_writes.h"
#include "platform/archive.h"
#include "testing/temp_folder.h"

namespace framework {
namespace {

using testing::RecordBytes;

// A component with a variable of every kind, limited forms included.
class TestComponent : public CComponent {
public:
    // The base constructor has already built an index, but of empty sets. By now the Define calls
    // reach the overrides below, and the closing RebuildIndex brings their variables into the
    // lists.
    explicit TestComponent(const std::string& name) : CComponent(name) {
        DefineRealVariables();
        DefineIntegerVariables();
        DefineStringVariables();
        DefineTables();
        RebuildIndex();
    }

    // The labels exercise the sort: "area" starts with a lower-case letter and must come last, and
    // "Fixed" is labelled "Same" to tie with an integer and a text. Area is parametric but hidden
    // and Fixed is not parametric, so both stay out of the parametric list, for different reasons.
    void DefineRealVariables() override {
        CComponent::DefineRealVariables();
        AddVariable(std::make_unique<CLimitedRealVariable>(RealDefinition{
            .key = "EvapTemp",
            .label = "Evaporation Temperature",
            .unit = 1,
            .init = 273.15,
            .limits =
                {.hardMin = 200.0, .hardMax = 330.0, .softMin = 230.0, .softMax = 300.0, .maxExclusive = true},
            .flags = {.parametric = true, .decimals = true, .negative = true}}));
        AddVariable(std::make_unique<CRealVariable>(
            RealDefinition{.key = "Area",
                           .label = "area",
                           .unit = 32,
                           .init = 2.5,
                           .flags = {.parametric = true, .hidden = true, .decimals = true}}));
        AddVariable(std::make_unique<CRealVariable>(RealDefinition{
            .key = "Fixed", .label = "Same", .init = 1.0, .flags = {.decimals = true, .negative = true}}));
    }
    // The key "Same" is used here and among the texts, as keys need be unique only within one set.
    // This one is parametric and the text is not, so tests can tell which of the two was touched.
    void DefineIntegerVariables() override {
        CComponent::DefineIntegerVariables();
        AddVariable(std::make_unique<CLimitedIntegerVariable>(
            IntegerDefinition{.key = "Passes",
                              .label = "Passes",
                              .unit = 21,
                              .init = 2,
                              .limits = {.hardMin = 1, .hardMax = 20, .softMin = 1, .softMax = 10},
                              .flags = {.parametric = true}}));
        AddVariable(std::make_unique<CIntegerVariable>(
            IntegerDefinition{.key = "Same", .label = "Same", .init = 0, .flags = {.parametric = true}}));
    }
    void DefineStringVariables() override {
        CComponent::DefineStringVariables();
        AddVariable(std::make_unique<CStringVariable>(TextDefinition{
            .key = "Ref", .label = "Refrigerant", .init = "R22", .flags = {.parametric = true, .freeText = true}}));
        AddVariable(std::make_unique<CStringVariable>(
            TextDefinition{.key = "Same", .label = "Same", .init = "s", .flags = {.freeText = true}}));
    }

    const std::vector<VariableEntry>& Parametric() const { return parametricVariables; }
    CRealVariable* Real(const char* key) const { return FindRealVariable(key); }
    CIntegerVariable* Integer(const char* key) const { return FindIntegerVariable(key); }
    CStringVariable* Text(const char* key) const { return FindStringVariable(key); }
};

// Only the evaporation temperature and the refrigerant apply.
class NarrowComponent : public TestComponent {
public:
    using TestComponent::TestComponent;
    // Clears `out` first, since the base replaces its contents too, and filters the index so that
    // the label order is kept.
    void GetActiveVariables(std::vector<VariableEntry>& out) const override {
        out.clear();
        for (const VariableEntry& e : GetIndex()) {
            if (e.variable->key == "EvapTemp" || e.variable->key == "Ref")
                out.push_back(e);
        }
    }
};

std::vector<std::string> Describe(const std::vector<VariableEntry>& entries) {
    std::vector<std::string> out;
    for (const VariableEntry& e : entries)
        out.push_back(e.variable->key + "/" + std::to_string(e.kind));
    return out;
}

// The bytes carry "3.03" whatever GetVersion says, so a test that cares about the version in
// memory has to check it separately.
std::string Saved(const CComponent& c) {
    platform::ArchiveWriter writer;
    c.SaveToArchive(writer);
    return writer.take();
}

TEST(ComponentTest, EmptyComponent) {
    CComponent empty("Nothing");
    EXPECT_EQ(empty.GetName(), "Nothing");
    EXPECT_EQ(empty.GetVersion(), "3.03");
    EXPECT_TRUE(empty.GetIndex().empty());
    // With no active variable the count falls back to 1; a component whose first active variable
    // has no case values gives 0 instead.
    EXPECT_EQ(empty.GetCaseCount(), 1);
    EXPECT_EQ(empty.GetParametricVariableCount(), 0);
    EXPECT_EQ(Saved(empty), RecordBytes().text("Nothing").text("3.03").int32(0).int32(0).int32(0).str());
    EXPECT_EQ(empty.GetNameVariable()->key, "name");
    EXPECT_EQ(empty.GetNameVariable()->label, "Name");
    EXPECT_TRUE(empty.GetNameVariable()->freeText);
}

TEST(ComponentTest, IndexSortedByLabelBytesThenKind) {
    TestComponent c("A");
    // In bytes, "Same" (S is 0x53) precedes "area" (a is 0x61). The three variables labelled
    // "Same" stay in the order the sets were collected: Fixed/0, Same/1, Same/2.
    EXPECT_EQ(Describe(c.GetIndex()), (std::vector<std::string>{"EvapTemp/0", "Passes/1", "Ref/2", "Fixed/0",
                                                                "Same/1", "Same/2", "Area/0"}))
        << "upper case before lower case; equal labels real, integer, text";
    EXPECT_EQ(Describe(c.Parametric()), (std::vector<std::string>{"EvapTemp/0", "Passes/1", "Ref/2", "Same/1"}))
        << "by key, hidden and non-parametric variables left out";
    EXPECT_EQ(c.Real("Area")->GetKey(), "Area");
    EXPECT_EQ(c.Real("area"), nullptr) << "keys are case-sensitive";
    EXPECT_EQ(c.Real("Passes"), nullptr) << "each kind has its own set";
}

TEST(ComponentTest, CaseCountsAndParametricLists) {
    TestComponent c("A");
    EXPECT_EQ(c.GetCaseCount(), 0) << "the first active variable has no case values";
    c.SetCaseCount(3);
    EXPECT_EQ(c.GetCaseCount(), 3);
    // SetCaseCount reaches this variable through the index, yet a non-parametric variable gets no
    // case values from it.
    EXPECT_EQ(c.Real("Fixed")->caseValues.size(), 0u) << "not parametric";
    EXPECT_EQ(c.Text("Ref")->caseValues, (std::vector<std::string>{"R22", "R22", "R22"}));

    c.Real("EvapTemp")->varied = true;
    c.Text("Ref")->varied = true;
    std::vector<VariableEntry> varied;
    c.GetParametricVariables(varied);
    // The second call on the same list shows that results are appended, not replaced.
    c.GetParametricVariables(varied);
    EXPECT_EQ(Describe(varied), (std::vector<std::string>{"EvapTemp/0", "Ref/2", "EvapTemp/0", "Ref/2"}));
    EXPECT_EQ(c.GetParametricVariableCount(), 2);

    // EvapTemp is varied as well but applies in NarrowComponent, so it must be missing from the
    // inactive list. Passes precedes Area because the list follows the labels, "Passes" before
    // "area".
    NarrowComponent narrow("N");
    narrow.Real("Area")->varied = true;
    narrow.Integer("Passes")->varied = true;
    narrow.Real("EvapTemp")->varied = true;
    std::vector<VariableEntry> inactive;
    narrow.GetInactiveParametricVariables(inactive);
    EXPECT_EQ(Describe(inactive), (std::vector<std::string>{"Passes/1", "Area/0"}));

    std::vector<ParameterGroup> groups;
    narrow.AppendVariablesToGroup(groups);
    EXPECT_TRUE(groups.empty()) << "no group to fill";
    groups.push_back({{}, "Evaporator", {}});
    narrow.AppendVariablesToGroup(groups);
    EXPECT_EQ(Describe(groups[0].variables), (std::vector<std::string>{"EvapTemp/0", "Ref/2"}));
    EXPECT_EQ(groups[0].labels, (std::vector<std::string>{"Evaporation Temperature", "Refrigerant"}));
    EXPECT_EQ(groups[0].caption, "Evaporator");
}

TEST(ComponentTest, CopyFromCopiesEveryVariableWithLimits) {
    TestComponent source("Source");
    auto* evap = static_cast<CLimitedRealVariable*>(source.Real("EvapTemp"));
    // Both steps of copySet are covered: copyLimits has to bring over hardMin and maxExclusive,
    // and the variable's own CopyFrom the value, label, varied flag and case values.
    evap->value = 250.0;
    evap->hardMin = 150.0;
    evap->maxExclusive = false;
    evap->label = "Relabelled";
    evap->varied = true;
    evap->caseValues = {1, 2};
    auto* passes = static_cast<CLimitedIntegerVariable*>(source.Integer("Passes"));
    passes->softMax = 5;
    source.Text("Ref")->value = "R410A";

    TestComponent target("Target");
    // The source's Area has no case values, so these two must survive the copy.
    target.Real("Area")->caseValues = {7, 7};
    target.CopyFrom(source);
    EXPECT_EQ(target.GetName(), "Source");
    auto* copied = static_cast<CLimitedRealVariable*>(target.Real("EvapTemp"));
    EXPECT_EQ(copied->value, 250.0);
    EXPECT_EQ(copied->hardMin, 150.0);
    EXPECT_FALSE(copied->maxExclusive);
    EXPECT_EQ(copied->label, "Relabelled");
    EXPECT_TRUE(copied->varied);
    EXPECT_EQ(copied->caseValues, (std::vector<double>{1, 2}));
    EXPECT_EQ(static_cast<CLimitedIntegerVariable*>(target.Integer("Passes"))->softMax, 5);
    EXPECT_EQ(target.Text("Ref")->value, "R410A");
    EXPECT_EQ(target.Real("Area")->caseValues, (std::vector<double>{7, 7})) << "source without case values";
}

TEST(ComponentTest, TransferParametricValues) {
    TestComponent previous("Old");
    previous.SetCaseCount(2);
    previous.Real("EvapTemp")->varied = true;
    previous.Real("EvapTemp")->caseValues = {260, 270};
    previous.Real("Fixed")->varied = true;  // varied although not parametric
    previous.Real("Fixed")->caseValues = {5, 6};

    TestComponent same("Old");
    same.TransferParametricValues(previous);
    EXPECT_FALSE(same.Real("EvapTemp")->varied) << "same name: nothing changes";

    // EvapTemp has the first label, so it is transferred first and its two case values set this
    // component's case count. Passes, not varied in the old component, is then cleared and
    // refilled to that count: {9, 9, 9} becomes {2, 2}, its value repeated twice.
    TestComponent next("New");
    next.Integer("Passes")->varied = true;
    next.Integer("Passes")->caseValues = {9, 9, 9};
    next.TransferParametricValues(previous);
    EXPECT_TRUE(next.Real("EvapTemp")->varied);
    EXPECT_EQ(next.Real("EvapTemp")->caseValues, (std::vector<double>{260, 270}));
    EXPECT_FALSE(next.Real("Fixed")->varied) << "only a parametric variable becomes varied";
    EXPECT_EQ(next.Real("Fixed")->caseValues, (std::vector<double>{5, 6}));
    EXPECT_FALSE(next.Integer("Passes")->varied);
    EXPECT_EQ(next.Integer("Passes")->caseValues, (std::vector<int>{2, 2})) << "refilled with the case count";
}

// The series given reach the variables of their key and kind, whatever the
// components' names, and nothing else changes.
TEST(ComponentTest, TransferSeriesCarriesOnlyTheSeriesGiven) {
    // Both components are named "Old", a case in which TransferParametricValues would do nothing;
    // TransferSeries does not look at names.
    TestComponent previous("Old");
    const auto vary = [](CVariable* variable) {
        variable->varied = true;
        return variable;
    };
    vary(previous.Real("EvapTemp"));
    previous.Real("EvapTemp")->caseValues = {260, 270};
    vary(previous.Integer("Same"));
    previous.Integer("Same")->caseValues = {3, 4};
    vary(previous.Real("Fixed"));  // varied although not parametric
    previous.Real("Fixed")->caseValues = {5, 6};
    vary(previous.Integer("Passes"));  // without case values
    vary(previous.Real("Area"));       // not among the series given
    previous.Real("Area")->caseValues = {1, 2};

    TestComponent next("Old");
    // These values must last: Passes arrives as varied but with an empty series, and the text
    // "Same" shares its key with an integer series that must not reach it.
    next.Integer("Passes")->caseValues = {7, 7};
    next.Text("Same")->caseValues = {"a", "b"};
    next.TransferSeries({{previous.Real("EvapTemp"), kRealKind},
                         {previous.Integer("Same"), kIntegerKind},
                         {previous.Real("Fixed"), kRealKind},
                         {previous.Integer("Passes"), kIntegerKind}});
    EXPECT_TRUE(next.Real("EvapTemp")->varied);
    EXPECT_EQ(next.Real("EvapTemp")->caseValues, (std::vector<double>{260, 270}));
    EXPECT_TRUE(next.Integer("Same")->varied);
    EXPECT_EQ(next.Integer("Same")->caseValues, (std::vector<int>{3, 4}));
    EXPECT_FALSE(next.Text("Same")->varied) << "the same key of another kind";
    EXPECT_EQ(next.Text("Same")->caseValues, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(next.Real("Fixed")->varied) << "only a parametric variable becomes varied";
    EXPECT_EQ(next.Real("Fixed")->caseValues, (std::vector<double>{5, 6}));
    EXPECT_TRUE(next.Integer("Passes")->varied);
    EXPECT_EQ(next.Integer("Passes")->caseValues, (std::vector<int>{7, 7}))
        << "a series without values keeps its own";
    // Area is varied in the previous component but was left out of the list, which alone decides
    // what is carried.
    EXPECT_FALSE(next.Real("Area")->varied);
    EXPECT_TRUE(next.Real("Area")->caseValues.empty());
}

TEST(ComponentTest, RecordByteForByte) {
    TestComponent c("Coil \xE9");
    c.Real("EvapTemp")->varied = true;
    c.Real("EvapTemp")->caseValues = {1.0};
    RecordBytes expected;
    expected.text("Coil \xE9").text("3.03").int32(3);
    // Records come in key order, Area, EvapTemp, Fixed, not in the label order of the index. Reals
    // are written with 20 decimals, which shows that 273.15 is held as the nearest double,
    // 273.14999999999997726263. Limits, labels and defaults have no place in the record.
    expected.text("Area").byte(0).int32(32).text("2.50000000000000000000").int32(0);
    expected.text("EvapTemp")
        .byte(1)
        .int32(1)
        .text("273.14999999999997726263")
        .int32(1)
        .text("1.00000000000000000000");
    expected.text("Fixed").byte(0).int32(0).text("1.00000000000000000000").int32(0);
    expected.int32(2);
    expected.text("Passes").byte(0).int32(21).text("2").int32(0);
    expected.text("Same").byte(0).int32(0).text("0").int32(0);
    expected.int32(2);
    expected.text("Ref").byte(0).int32(0).text("R22").int32(0);
    expected.text("Same").byte(0).int32(0).text("s").int32(0);
    EXPECT_EQ(Saved(c), expected.str());
}

TEST(ComponentTest, LoadByKey) {
    RecordBytes record;
    record.text("Loaded").text("3.02").int32(3);
    // This component lacks the key: the record must still be read to its end to reach the next
    // one, and is then dropped.
    record.text("Unknown").byte(0).int32(0).text("5").int32(0);
    // The varied flag is set, but Fixed is not parametric, so the flag must be ignored while the
    // value and the two cases are taken.
    record.text("Fixed").byte(1).int32(0).text("8").int32(2).text("1").text("2");
    // Unit kind 99 differs from the 1 in the definition, to show that the stored one is not
    // applied.
    record.text("EvapTemp").byte(1).int32(99).text("250").int32(1).text("255");
    record.int32(1).text("Nope").byte(0).int32(0).text("1").int32(0);
    record.int32(2)
        .text("Ref")
        .byte(0)
        .int32(0)
        .text("R134a")
        .int32(0)
        .text("Other")
        .byte(0)
        .int32(0)
        .text("x")
        .int32(0);
    TestComponent c("Before");
    c.Integer("Passes")->value = 4;
    platform::ArchiveReader reader(record.str());
    c.LoadFromArchive(reader);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(c.GetName(), "Loaded");
    EXPECT_EQ(c.GetVersion(), "3.02");
    EXPECT_EQ(c.Real("Fixed")->value, 8.0);
    EXPECT_FALSE(c.Real("Fixed")->varied) << "not parametric: never varied";
    EXPECT_EQ(c.Real("Fixed")->caseValues, (std::vector<double>{1, 2}));
    EXPECT_TRUE(c.Real("EvapTemp")->varied);
    EXPECT_EQ(c.Real("EvapTemp")->value, 250.0);
    EXPECT_EQ(c.Real("EvapTemp")->unitKind, 1);
    EXPECT_EQ(c.Real("EvapTemp")->defaultValue, 273.15);
    EXPECT_EQ(c.Real("Area")->value, 2.5) << "absent keys keep their values";
    EXPECT_EQ(c.Integer("Passes")->value, 4);
    EXPECT_EQ(c.Text("Ref")->value, "R134a");
    // A short text is one length byte and its characters: "Loaded" fills bytes 0 to 6, so the
    // version starts at 7 and takes 1 + 4 = 5 bytes.
    EXPECT_EQ(Saved(c).substr(7, 5), RecordBytes().text("3.03").str()) << "saving writes the current version";
}

TEST(ComponentTest, EveryCutOfARecordFailsAndChangesNothing) {
    TestComponent source("Source");
    // Gives the source's texts case values, which a fresh component lacks, so a partly applied
    // record would leave a trace.
    source.SetCaseCount(2);
    const std::string bytes = Saved(source);
    // Tries the prefixes from 0 bytes to one byte short of the whole, so the cuts fall inside
    // fields as well as between them. A new component per round keeps the rounds independent.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        TestComponent c("Mine");
        c.Real("Area")->value = 9.0;
        platform::ArchiveReader reader(std::string_view(bytes).substr(0, cut));
        EXPECT_THROW(c.LoadFromArchive(reader), platform::ArchiveError);
        EXPECT_EQ(c.GetName(), "Mine");
        EXPECT_EQ(c.Real("Area")->value, 9.0);
        EXPECT_TRUE(c.Text("Ref")->caseValues.empty());
    }
}

TEST(ComponentTest, CountsBeyondTheRecordAreRefusedBeforeReading) {
    // The count is 2147483647 with 64 bytes left, which could hold at most 64 / 11 = 5 records, so
    // loadRecords refuses it before building one.
    const std::string record = RecordBytes().text("N").text("3.03").int32(0x7FFFFFFF).str() + std::string(64, '\0');
    TestComponent c("Mine");
    platform::ArchiveReader reader(record);
    EXPECT_THROW(c.LoadFromArchive(reader), platform::ArchiveError);
    EXPECT_EQ(c.GetName(), "Mine");
}

TEST(ComponentTest, OldRecordsAreRefusedByTheBase) {
    const std::string record = RecordBytes().text("Version 2.15").int32(7).str();
    TestComponent c("A");
    platform::ArchiveReader reader(record);
    // A try block instead of EXPECT_THROW, because the message and the code of the exception are
    // checked too.
    try {
        c.LoadFromArchive(reader);
        ADD_FAILURE() << "no exception";
    } catch (const CCalyxException& e) {
        EXPECT_EQ(e.GetMessage(), "The old version of this component cannot be loaded.");
        EXPECT_EQ(e.GetCode(), 1);
    }
    // The version was "2.15" while LoadLegacyArchive ran; LoadLegacyRecord has put "3.03" back.
    EXPECT_EQ(c.GetVersion(), "3.03") << "a refused record leaves the component as it was";
    EXPECT_EQ(c.GetName(), "A");
}

class ComponentFileTest : public ::testing::Test {
protected:
    // Must be declared before m_dir, which is initialised from it: members are built in the order
    // of declaration.
    calyx::testing::TempFolder m_temp{"component"};
    const std::filesystem::path m_dir = m_temp.path();
};

TEST_F(ComponentFileTest, SaveAndLoadFiles) {
    TestComponent c("Compressor A");
    c.Real("Area")->value = 3.25;
    const std::string path = (m_dir / "a.cmp").string();
    EXPECT_EQ(framework::testing::SaveFileOf(c, path), 0);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), Saved(c));

    TestComponent back("Empty");
    EXPECT_EQ(back.LoadFromFile(path), 0);
    EXPECT_EQ(back.GetName(), "Compressor A");
    EXPECT_EQ(back.Real("Area")->value, 3.25);

    // A file that cannot be read is reported by -1, not by an exception, and what was loaded
    // before stays.
    EXPECT_EQ(back.LoadFromFile((m_dir / "missing.cmp").string()), -1);
    EXPECT_EQ(back.GetName(), "Compressor A");
    EXPECT_EQ(framework::testing::SaveFileOf(c, (m_dir / "no" / "folder.cmp").string()), -1);
    EXPECT_EQ(framework::testing::SaveFileOf(c, m_dir.string()), -1) << "a folder cannot be replaced";
    EXPECT_TRUE(std::filesystem::is_directory(m_dir));

    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read.
    std::ofstream((m_dir / "old.cmp"), std::ios::binary) << RecordBytes().text("Version 2.15").str();
    EXPECT_THROW(back.LoadFromFile((m_dir / "old.cmp").string()), CCalyxException);
    // Twenty bytes end inside the first count: the name takes 1 + 12, the version 1 + 4, which
    // leaves 2 of the count's 4 bytes.
    std::ofstream((m_dir / "short.cmp"), std::ios::binary) << Saved(c).substr(0, 20);
    EXPECT_THROW(back.LoadFromFile((m_dir / "short.cmp").string()), platform::ArchiveError);
}

// A file is this kind's when its record ends the file and names at least one
// variable of the kind (in the set of the same kind); records of other keys
// beside it are still skipped, and an older record that ends at the end of
// the file still loads. Anything else is another kind's file or a damaged
// one: code 1 with the damaged-file text, and the component keeps its name,
// version and values.
TEST_F(ComponentFileTest, OnlyTheKindsOwnRecordEndingTheFileLoads) {
    // Builds one real record, no integer records and one text record, so a row can place a key in
    // a fitting or an unfitting set.
    auto record = [](const char* version, const char* realKey, const char* textKey) {
        return RecordBytes()
            .text("From file")
            .text(version)
            .int32(1)
            .text(realKey)
            .byte(0)
            .int32(0)
            .text("7.5")
            .int32(0)
            .int32(0)
            .int32(1)
            .text(textKey)
            .byte(0)
            .int32(0)
            .text("R407C")
            .int32(0)
            .str();
    };
    struct Row {
        const char* what;
        std::string bytes;
        bool loads;
    };
    // A row loads when at least one key fits its set and the record ends the file. The "3.00" row
    // shows that the version text is not checked. "Ref" as a real and "Area" as a text fail, since
    // HoldsOwnKey looks a key up in the set of its record's kind. With no records there is no key
    // to find, so even a well-formed empty record is refused.
    const Row rows[] = {
        {"own keys", record("3.03", "Area", "Ref"), true},
        {"an own key beside another kind's", record("3.03", "Area", "Refrigerant"), true},
        {"an older record", record("3.00", "Fixed", "Ref"), true},
        {"one byte after the record", record("3.03", "Area", "Ref") + "x", false},
        {"a list record after it",
         record("3.03", "Area", "Ref") + RecordBytes().text("Area").byte(0).int32(0).int32(0).str(), false},
        {"no key of this kind", record("3.03", "PipeLength", "Refrigerant"), false},
        {"an own key in another kind's set", record("3.03", "Ref", "Area"), false},
        {"no records at all", RecordBytes().text("From file").text("3.03").int32(0).int32(0).int32(0).str(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string path = (m_dir / "c.cmp").string();
        // Truncation matters as the rows share one path: a shorter record must not keep the tail
        // of a longer one.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << row.bytes;
        TestComponent c("Mine");
        c.Real("Area")->value = 9.0;
        // Taken after Area is set to 9, so the snapshot differs from a newly built component and a
        // reset would be noticed.
        const std::string before = Saved(c);
        if (row.loads) {
            EXPECT_EQ(c.LoadFromFile(path), 0);
            EXPECT_EQ(c.GetName(), "From file");
            continue;
        }
        try {
            c.LoadFromFile(path);
            // Records a failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "loaded";
        } catch (const CCalyxException& e) {
            EXPECT_EQ(e.GetMessage(), "This file is corrupted. The data shown may be incorrect.");
            EXPECT_EQ(e.GetCode(), 1);
        }
        EXPECT_EQ(Saved(c), before);
        EXPECT_EQ(c.GetVersion(), "3.03");
    }
}

}  // namespace
}  // namespace framework
