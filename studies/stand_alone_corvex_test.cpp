// The stand-alone micro-channel exchanger study: its active variables by
// working mode and choices, its case count and groups, and its ".shf"
// document with and without results, damaged, cut short and of another
// exchanger type.
#include "studies/stand_alone_corvex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/calyx_exception.h"
#include "framework/named_variable.h"
#include "framework/record_bytes.h"
#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/testing/file_writes.h"
#include "platform/archive.h"

namespace studies {
namespace {

namespace fs = std::filesystem;
using framework::testing::RecordBytes;

// DamagedDocuments compares these two texts with the exception's message, so they must match the
// program's wording to the letter.
constexpr const char* kStandAloneCorrupted = "This file is corrupted. The data shown may be incorrect.";
constexpr const char* kStandAloneResultsDiscarded =
    "An error has occurred while loading the results saved with the file. The program will discard these results.";

// Keeps the order in which GetActiveVariables gives the entries. The tests compare whole vectors,
// so that order, alphabetical in the expected rows, is checked as well as the content.
std::vector<std::string> ActiveLabels(const CStandAloneCorvex& study) {
    std::vector<framework::VariableEntry> active;
    study.GetActiveVariables(active);
    std::vector<std::string> labels;
    for (const auto& entry : active)
        labels.push_back(entry.variable->GetLabel());
    return labels;
}

// Writes to memory, without a file. The call is virtual: given a study it yields the whole
// document, with exchanger and results flag, not just the component's own record.
std::string SavedComponent(const framework::CComponent& component) {
    platform::ArchiveWriter writer;
    component.SaveToArchive(writer);
    return writer.take();
}

// A small but complete set: one node, one table, one column with a value for each of two cases.
// The name "Stored" differs from the one a load gives, so the round trip can tell that the load
// renames the set.
std::unique_ptr<framework::CResultsSet> SomeStandAloneResults() {
    auto results = std::make_unique<framework::CResultsSet>();
    results->SetName("Stored");
    auto node = std::make_unique<framework::CResultsNode>();
    node->SetName("Results");
    auto table = std::make_unique<framework::CDetailedResultTable>();
    table->SetName("Summary");
    table->AddColumn(std::make_unique<framework::CRealResultVariable>(
        "Capacity", "", "Capacity", true, framework::CRealResultVariable::Cases{{3.25}, {2.5}}, 13));
    node->GetTables().push_back(std::move(table));
    results->GetNodes().push_back(std::move(node));
    return results;
}

// Exceptions from the load pass through to the caller, which the damaged and cut documents rely
// on.
void Load(CStandAloneCorvex& study, const std::string& bytes) {
    platform::ArchiveReader reader(bytes);
    study.LoadFromArchive(reader);
}

void SetType(CStandAloneCorvex& study, int type) { study.GetExchanger()->FindIntegerVariable("Type")->value = type; }

TEST(StandAloneCorvexTest, ActiveVariablesFollowTheChoices) {
    struct Row {
        int type;
        std::vector<std::pair<const char*, int>> choices;
        std::vector<std::string> labels;
    };
    // Choices not listed keep a new study's values. Two rows go beyond the known numbers: outlet 5
    // counts as the mass flow rate, and type 7 works as an evaporator. The condenser's saturation
    // variable at the outlet joins only with EvapCheckCondSubcooling at 1, and EvapOutletCondSat
    // then picks temperature or pressure.
    const Row rows[] = {
        {0, {}, {"Inlet Sat. Temp", "Inlet Temp.", "Refrigerant", "Subcooling"}},
        {0, {{"CondInlet", 1}, {"CondInletSat", 1}, {"CondOutlet", 1}},
         {"Inlet Sat. Press.", "Inlet Superheat", "Outlet Temp.", "Refrigerant"}},
        {0, {{"CondOutlet", 5}}, {"Inlet Sat. Temp", "Inlet Temp.", "Mass Flow Rate", "Refrigerant"}},
        {1, {}, {"Mass Flow Rate", "Outlet Sat. Temp", "Refrigerant", "Superheat"}},
        {1, {{"EvapOutletSat", 1}}, {"Mass Flow Rate", "Outlet Sat. Press.", "Refrigerant", "Superheat"}},
        {1, {{"EvapCheckCondSubcooling", 1}},
         {"Mass Flow Rate", "Outlet Cond. Sat. Temp", "Outlet Sat. Temp", "Refrigerant", "Superheat"}},
        {7, {{"EvapCheckCondSubcooling", 1}, {"EvapOutletCondSat", 1}},
         {"Mass Flow Rate", "Outlet Cond. Sat. Press.", "Outlet Sat. Temp", "Refrigerant", "Superheat"}},
    };
    for (const Row& row : rows) {
        // A new study for each row, so that no choice of an earlier row carries over.
        CStandAloneCorvex study;
        SetType(study, row.type);
        for (const auto& [key, value] : row.choices)
            study.FindIntegerVariable(key)->value = value;
        EXPECT_EQ(ActiveLabels(study), row.labels) << row.type;
    }
}

TEST(StandAloneCorvexTest, NewStudyAndItsExchanger) {
    CStandAloneCorvex study;
    const components::CHeatExchanger& exchanger = *study.GetExchanger();
    // The name ends in the single byte B2, not in a UTF-8 sequence.
    EXPECT_EQ(exchanger.GetName(), "MX\xB2");
    EXPECT_EQ(exchanger.FindStringVariable("ExchangerType")->value, "Corvex");
    EXPECT_EQ(exchanger.FindStringVariable("SecondaryFluid")->value, "Air");
    EXPECT_EQ(exchanger.FindIntegerVariable("OutletFlow")->value, 1);
    EXPECT_DOUBLE_EQ(exchanger.FindRealVariable("SecFluidInletFlow")->value, 0.2777778);
    EXPECT_TRUE(study.IsCondenser());
    EXPECT_EQ(study.FindRealVariable("CondInletSatPress")->unitKind, 61);
    EXPECT_EQ(study.FindStringVariable("Refrigerant")->value, "R22");

    // Parametric studies on without a varied variable: one case.
    study.FindIntegerVariable("Parametrics")->value = 1;
    EXPECT_EQ(study.GetCaseCount(), 1);
    study.SetCaseCount(3);
    // Subcooling is in use in a new study, a condenser with outlet choice 0, so varying it makes
    // the count of 3 take effect.
    study.FindRealVariable("CondSubcooling")->varied = true;
    EXPECT_EQ(study.GetCaseCount(), 3);

    std::vector<framework::ParameterGroup> groups;
    study.AppendVariablesToGroup(groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].caption, "Heat Exchanger");
    EXPECT_EQ(groups[1].caption, "Internal Fluid");
    // The fluid's group must offer the very labels in use, in the same order.
    EXPECT_EQ(groups[1].labels, ActiveLabels(study));
    EXPECT_FALSE(groups[0].variables.empty());
}

// Only a variable that is both varied and out of use is reported. The study stays in its initial
// condenser mode, so of the two varied here the superheat alone qualifies.
TEST(StandAloneCorvexTest, InactiveVariedVariables) {
    CStandAloneCorvex study;
    study.FindRealVariable("EvapSuperheat")->varied = true;  // an evaporator's, in condenser mode
    study.FindRealVariable("CondSubcooling")->varied = true;  // in use
    std::vector<framework::VariableEntry> inactive;
    study.GetInactiveVariedVariables(inactive);
    ASSERT_EQ(inactive.size(), 1u);
    EXPECT_EQ(inactive[0].variable->key, "EvapSuperheat");
}

TEST(StandAloneCorvexTest, DocumentRoundTrips) {
    // Run without and with results, as the document's tail differs: a flag alone, or a flag
    // followed by the set.
    for (const bool withResults : {false, true}) {
        CStandAloneCorvex study;
        SetType(study, 1);
        study.FindRealVariable("EvapSuperheat")->value = 7.5;
        study.GetExchanger()->FindRealVariable("SecFluidInletFlow")->value = 0.5;
        if (withResults)
            study.SetResults(SomeStandAloneResults());
        const std::string bytes = SavedComponent(study);
        CStandAloneCorvex loaded;
        Load(loaded, bytes);
        // SavedComponent again, the same bytes but for the results' name, "Stored"
        // before and "StandAlone" once read.
        EXPECT_EQ(SavedComponent(loaded).size(), bytes.size() + (withResults ? 4u : 0u));
        // Exact comparison is meant: 7.5 and 0.5 have exact binary forms, and the document must
        // return the same numbers.
        EXPECT_EQ(loaded.FindRealVariable("EvapSuperheat")->value, 7.5);
        EXPECT_FALSE(loaded.IsCondenser());
        EXPECT_EQ(loaded.GetExchanger()->FindRealVariable("SecFluidInletFlow")->value, 0.5);
        ASSERT_EQ(loaded.GetResults() != nullptr, withResults);
        if (withResults) {
            EXPECT_EQ(loaded.GetResults()->GetName(), "StandAlone");
        }
    }
    // A new study's document: its own record, the exchanger's, the flag 0.
    const CStandAloneCorvex fresh;
    platform::ArchiveWriter record;
    // The qualified call bypasses the study's override and writes the base record alone, so the
    // expected document can be put together from its three parts.
    fresh.CComponent::SaveToArchive(record);
    EXPECT_EQ(SavedComponent(fresh),
              record.take() + SavedComponent(*fresh.GetExchanger()) + RecordBytes().int32(0).str());
    // 16 bytes hold both texts, each with a length byte before it: 1 + 10 for "StandAlone" and 1 +
    // 4 for "3.03".
    EXPECT_EQ(SavedComponent(fresh).substr(0, 16), RecordBytes().text("StandAlone").text("3.03").str());
}

TEST(StandAloneCorvexTest, DamagedDocuments) {
    const CStandAloneCorvex fresh;
    const std::string whole = SavedComponent(fresh);
    // Drops the closing flag, a four-byte integer, so that each row can append its own ending.
    const std::string items = whole.substr(0, whole.size() - 4);
    platform::ArchiveWriter resultsWriter;
    SomeStandAloneResults()->Store(resultsWriter);
    const std::string results = resultsWriter.take();
    struct Row {
        const char* what;
        std::string bytes;
        const char* text;  // null: no exception
        int code;
        bool results;
    };
    // What follows the items decides the outcome. A flag other than 1, such as 3, means no
    // results. A stray byte after flag 0 refuses the whole document with code 1, while one after
    // the results costs only the results: the study is taken and the exception carries code 0.
    const Row rows[] = {
        {"flag 0 at the end", items + RecordBytes().int32(0).str(), nullptr, 0, false},
        {"flag 0 and a byte", items + RecordBytes().int32(0).byte(1).str(), kStandAloneCorrupted, 1, false},
        {"flag 3 at the end", items + RecordBytes().int32(3).str(), nullptr, 0, false},
        {"results", items + RecordBytes().int32(1).str() + results, nullptr, 0, true},
        {"results and a byte", items + RecordBytes().int32(1).str() + results + "x", kStandAloneResultsDiscarded, 0,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CStandAloneCorvex study;
        // Results and a subcooling of 9.0, where a new study has 5.0, mark the study as it was
        // before the load, so that a replaced one can be told from an untouched one.
        study.SetResults(SomeStandAloneResults());
        study.FindRealVariable("CondSubcooling")->value = 9.0;
        try {
            Load(study, row.bytes);
            EXPECT_EQ(row.text, nullptr);
        } catch (const framework::CCalyxException& failure) {
            // Must stop the test here, because the next check would compare the message with a
            // null text.
            ASSERT_NE(row.text, nullptr);
            EXPECT_EQ(failure.GetMessage(), row.text);
            EXPECT_EQ(failure.GetCode(), row.code);
        }
        // Code 1 takes nothing; otherwise the file's study, with or without
        // its results.
        const bool taken = row.code == 0;
        // 5.0 comes from the saved new study, 9.0 is the value set above.
        EXPECT_EQ(study.FindRealVariable("CondSubcooling")->value, taken ? 5.0 : 9.0);
        if (taken) {
            // The study held results before the load, so a false here also proves that the old
            // ones are gone.
            EXPECT_EQ(study.GetResults() != nullptr, row.results);
        }
    }
}

// Cut at every length: an archive error or a refusal, the study as it was.
// The lengths are cut into blocks, one row each, so that the rows run in
// parallel shards. One study serves every cut of a block: a load that
// changed it shows at that cut.
constexpr std::size_t kCutBlocks = 16;

// The parameter is the block's index, from 0 to kCutBlocks - 1.
class StandAloneCorvexCuts : public ::testing::TestWithParam<std::size_t> {};

TEST_P(StandAloneCorvexCuts, EveryCutIsRefused) {
    const std::string whole = SavedComponent(CStandAloneCorvex());
    const std::size_t block = GetParam();
    CStandAloneCorvex study;
    study.FindRealVariable("CondSubcooling")->value = 9.0;
    const std::string before = SavedComponent(study);
    // Multiplying before dividing lets each block end where the next begins, with no length lost
    // or repeated. For 100 bytes block 0 covers 0 to 5, block 1 covers 6 to 11, and the last ends
    // at 99, one byte short of the whole, which would load.
    for (std::size_t length = block * whole.size() / kCutBlocks; length < (block + 1) * whole.size() / kCutBlocks;
         ++length) {
        try {
            Load(study, whole.substr(0, length));
            ADD_FAILURE() << "a document cut at " << length << " loaded";
        } catch (const platform::ArchiveError&) {
        } catch (const framework::CCalyxException& failure) {
            // Code 0 would mean that the study had been taken without its results; a cut document
            // must be refused outright.
            EXPECT_EQ(failure.GetCode(), 1) << length;
        }
        // Comparing the saved bytes covers everything the document holds, so a load that fails
        // halfway may not leave even one field changed.
        EXPECT_EQ(SavedComponent(study), before) << length;
    }
}

// The range leaves out its end, giving blocks 0 to 15.
INSTANTIATE_TEST_SUITE_P(StandAloneCorvexTest, StandAloneCorvexCuts, ::testing::Range<std::size_t>(0, kCutBlocks),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // Counted from 1, as in "Block1Of16". A test name may hold only
                             // letters, digits and underscores.
                             return "Block" + std::to_string(info.param + 1) + "Of" + std::to_string(kCutBlocks);
                         });

TEST(StandAloneCorvexTest, AnotherExchangerLoadsAsCorvexWithAir) {
    CStandAloneCorvex study;
    components::CHeatExchanger* exchanger = study.GetExchanger();
    // Three values that a new study does not have; the load must replace each of them with the
    // stand-alone study's own.
    exchanger->FindStringVariable("ExchangerType")->value = "Coil";
    exchanger->FindStringVariable("SecondaryFluid")->value = "Water";
    exchanger->FindIntegerVariable("OutletFlow")->value = 0;
    CStandAloneCorvex loaded;
    Load(loaded, SavedComponent(study));
    EXPECT_EQ(loaded.GetExchanger()->FindStringVariable("ExchangerType")->value, "Corvex");
    EXPECT_EQ(loaded.GetExchanger()->FindStringVariable("SecondaryFluid")->value, "Air");
    EXPECT_EQ(loaded.GetExchanger()->FindIntegerVariable("OutletFlow")->value, 1);
}

TEST(StandAloneCorvexTest, CopyAllAndFailedSave) {
    CStandAloneCorvex target;
    target.SetResults(SomeStandAloneResults());
    CStandAloneCorvex source;
    source.FindStringVariable("Refrigerant")->value = "R134a";
    // The source has no results yet, so the copy must also clear those the target held.
    target.CopyAll(source);
    EXPECT_EQ(target.GetResults(), nullptr);
    EXPECT_EQ(target.FindStringVariable("Refrigerant")->value, "R134a");
    source.SetResults(SomeStandAloneResults());
    target.CopyAll(source);
    ASSERT_NE(target.GetResults(), nullptr);
    // Equal pointers would mean one set with two owners; the copy needs a set of its own.
    EXPECT_NE(target.GetResults(), source.GetResults());

    const fs::path path = fs::current_path() / "study.shf";
    ASSERT_EQ(framework::testing::SaveFileOf(source, path.string()), 0);
    std::ifstream in(path, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(in), {}};
    // The folder "missing" is not created here, so the save cannot open its file and must report
    // -1. The study saved before it must stay the same byte for byte.
    EXPECT_EQ(framework::testing::SaveFileOf(target, (fs::current_path() / "missing" / "study.shf").string()), -1);
    std::ifstream again(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), before);
}

}  // namespace
}  // namespace studies
