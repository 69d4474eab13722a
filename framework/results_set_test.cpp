/*
 * Builds small results sets and checks how they are stored, loaded, copied, cleared and linked to
 * their inputs table. Fill assembles a set from the tables and nodes that InputsTable and
 * ResultsNode make. Two views of a set are then compared: Stored turns it into its record, whose
 * bytes stand for the content, and ExpectLinkedTo walks the link pointers, which the bytes do not
 * show. Sets that receive a load are filled beforehand where the test is about what a load, good
 * or failed, does to results already held.
 */
#include "framework/results_set.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/record_bytes.h"
#include "framework/results_test_support.h"
#include "platform/archive.h"

namespace framework {
namespace {

using testing::RecordBytes;

// Two sets count as equal when these bytes are equal, which compares names, tables, values and
// nested nodes in one step.
std::string Stored(const CResultsSet& set) {
    platform::ArchiveWriter writer;
    set.Store(writer);
    return writer.take();
}

// One varied input with two cases, firstValue and firstValue + 5: 300.0 gives 300 and 305. Tests
// pass different first values to tell a new table from the one it replaces.
std::unique_ptr<CDetailedResultTable> InputsTable(double firstValue) {
    auto table = std::make_unique<CDetailedResultTable>();
    table->SetName("Inputs");
    table->SetTitle("Inputs");
    table->AddColumn(
        std::make_unique<CRealResultVariable>("CondTemp", "", "Condensing Temperature", false,
                                              CRealResultVariable::Cases{{firstValue}, {firstValue + 5}}, 1));
    return table;
}

// A group node with a detailed table of two cases and a cycle summary child.
std::unique_ptr<CResultsNode> ResultsNode(const std::string& name) {
    // The tree is built from the inside out, because each unique_ptr is moved into its parent and
    // is null afterwards.
    auto summary = std::make_unique<CResultsNode>();
    summary->SetName("Cycle");
    summary->SetKind(kCycleSummaryNode);
    auto point = std::make_unique<CResultTable>();
    point->SetKind(kCycleSummaryNode);
    point->SetName("1");
    point->AddColumn(std::make_unique<CRealResultVariable>("P", "", "Pressure", true,
                                                           CRealResultVariable::Cases{{1e5}, {2e5}}, 3));
    summary->GetTables().push_back(std::move(point));

    auto node = std::make_unique<CResultsNode>();
    node->SetName(name);
    node->SetCaption(name);
    auto table = std::make_unique<CDetailedResultTable>();
    table->SetName(name);
    table->AddColumn(std::make_unique<CRealResultVariable>("COP", "", "COP", true,
                                                           CRealResultVariable::Cases{{3.25}, {2.75}}, 0));
    // The child node hangs on the table, not on the outer node, so links and values below it are
    // reached only by going through the detailed table.
    table->GetChildNodes().push_back(std::move(summary));
    node->GetTables().push_back(std::move(table));
    return node;
}

// Meant for a fresh set: nodes are appended as Node0, Node1 and so on, after any that the set
// already holds.
void Fill(CResultsSet& set, bool withInputs, int nodes) {
    set.SetName("TheoreticalCycle");
    if (withInputs) {
        const auto inputs = InputsTable(300.0);
        set.SetInputsTable(inputs.get());
    }
    for (int i = 0; i < nodes; ++i) {
        set.GetNodes().push_back(ResultsNode("Node" + std::to_string(i)));
    }
    if (withInputs) {
        // SetInputsTable links only the nodes held when it is called, and nodes pushed through
        // GetNodes() arrive without a link. This second call links them. It replaces the table by
        // an equal copy, so a pointer taken from GetInputsTable() before it would dangle.
        set.SetInputsTable(set.GetInputsTable());
    }
}

// Every link of the set's nodes and tables, the child nodes of detailed
// tables included at every depth.
void CollectLinks(const CResultsNode& node, std::vector<const CResultTable*>& links) {
    links.push_back(node.GetLinkedTable());
    for (const auto& table : node.GetTables()) {
        links.push_back(table->GetLinkedTable());
        // Only detailed tables have child nodes; a plain table ends the recursion.
        if (const auto* detailed = dynamic_cast<const CDetailedResultTable*>(table.get())) {
            for (const auto& child : detailed->GetChildNodes()) {
                CollectLinks(*child, links);
            }
        }
    }
}

// Compares addresses, not contents: a link to an equal table of another set fails. A set without
// nodes has no links and passes with any expected pointer.
void ExpectLinkedTo(const CResultsSet& set, const CResultTable* expected) {
    std::vector<const CResultTable*> links;
    for (const auto& node : set.GetNodes()) {
        CollectLinks(*node, links);
    }
    for (const CResultTable* link : links) {
        EXPECT_EQ(link, expected);
    }
}

TEST(ResultsSetTest, EmptySetRecord) {
    CResultsSet set;
    set.SetName("TheoreticalCycle");
    // Name, empty title, inputs flag 0 and node count 0, in the order in which Store writes them.
    EXPECT_EQ(Stored(set), RecordBytes().text("TheoreticalCycle").text("").int32(0).int32(0).str());
}

TEST(ResultsSetTest, ArchiveRoundTrips) {
    struct Row {
        const char* what;
        bool withInputs;
        int nodes;
    };
    const Row rows[] = {
        {"empty", false, 0},
        {"nodes and tables", false, 2},
        {"inputs table only", true, 0},
        {"linked inputs and nodes", true, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CResultsSet set;
        Fill(set, row.withInputs, row.nodes);
        const std::string bytes = Stored(set);

        CResultsSet loaded;
        platform::ArchiveReader reader(bytes);
        loaded.Load(reader);
        // In the last row the source is linked and the loaded set is not, so equal bytes also show
        // that links leave no trace in the record.
        EXPECT_EQ(Stored(loaded), bytes);
        EXPECT_EQ(loaded.GetName(), "TheoreticalCycle");
        EXPECT_EQ(loaded.GetInputsTable() != nullptr, row.withInputs);
        // The count comes from the two-case COP column of the first node. An inputs table alone
        // also has two cases but does not count, hence 0.
        EXPECT_EQ(loaded.GetCaseCount(), row.nodes > 0 ? 2 : 0);
        // Loaded results get their links only from a later SetInputsTable.
        ExpectLinkedTo(loaded, nullptr);
    }
}

TEST(ResultsSetTest, LoadReplacesOrRemovesTheInputsTable) {
    struct Row {
        const char* what;
        std::int32_t flag;
        bool inputsAfter;
    };
    const Row rows[] = {{"flag 1", 1, true}, {"flag 0", 0, false}, {"other flag", 2, false}};
    CResultsSet stored;
    stored.SetName("S");
    const auto newInputs = InputsTable(250.0);
    platform::ArchiveWriter inputsWriter;
    newInputs->SaveToArchive(inputsWriter);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RecordBytes bytes;
        // The record is put together by hand because Store writes only the flags 0 and 1, while
        // Load must also accept others.
        bytes.text("Name").text("Title").int32(row.flag);
        std::string record = bytes.str();
        // Table bytes follow flag 1 only. With flag 2 the node count comes next, and a Load that
        // took any nonzero flag for a table would read that count as part of one.
        if (row.flag == 1) {
            record += std::string(inputsWriter.bytes());
        }
        record += RecordBytes().int32(0).str();

        CResultsSet set;
        Fill(set, true, 1);
        platform::ArchiveReader reader(record);
        set.Load(reader);
        EXPECT_EQ(set.GetName(), "Name");
        EXPECT_EQ(set.GetTitle(), "Title");
        ASSERT_EQ(set.GetInputsTable() != nullptr, row.inputsAfter);
        if (row.inputsAfter) {
            const auto& variable = *set.GetInputsTable()->GetColumns().front().variable;
            // Fill gave the set an inputs table starting at 300.0, so 250.0 proves that the table
            // comes from the record.
            EXPECT_EQ(static_cast<const CRealResultVariable&>(variable).GetCases().front().front(), 250.0);
        }
        // The node held before the load no longer points at the deleted table.
        ASSERT_EQ(set.GetNodes().size(), 1u);
        ExpectLinkedTo(set, nullptr);
    }
}

TEST(ResultsSetTest, DamagedOrLongerRecordsFailAndLeaveTheSetAsItWas) {
    CResultsSet source;
    Fill(source, true, 2);
    const std::string good = Stored(source);

    // Each row fails at a different point: the extra byte only after all nodes are read, the
    // counts before any node is. No byte follows the count of 50, so not even one node record
    // would fit.
    std::vector<std::pair<std::string, std::string>> rows = {
        {"one byte after the record", good + "x"},
        {"negative node count", RecordBytes().text("a").text("b").int32(0).int32(-1).str()},
        {"node count beyond the data", RecordBytes().text("a").text("b").int32(0).int32(50).str()},
    };
    // Every proper prefix is tried, from the empty archive up to the record less its last byte;
    // the full length is left out because it loads.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        rows.emplace_back("cut at " + std::to_string(cut), good.substr(0, cut));
    }
    for (const auto& [what, bytes] : rows) {
        SCOPED_TRACE(what);
        CResultsSet set;
        Fill(set, true, 1);
        const std::string before = Stored(set);
        platform::ArchiveReader reader(bytes);
        EXPECT_THROW(set.Load(reader), platform::ArchiveError);
        // Holds because Load reads into locals and touches the members only after the end of the
        // archive is confirmed.
        EXPECT_EQ(Stored(set), before);
        ExpectLinkedTo(set, set.GetInputsTable());
    }
    // The record alone, ending exactly with the archive, loads.
    CResultsSet set;
    platform::ArchiveReader reader(good);
    EXPECT_NO_THROW(set.Load(reader));
}

TEST(ResultsSetTest, SetInputsTableCopiesAndLinks) {
    CResultsSet set;
    Fill(set, false, 2);
    {
        // The block destroys the caller's table before the links are checked, so the set has to
        // live on its own copy.
        const auto inputs = InputsTable(300.0);
        set.SetInputsTable(inputs.get());
        ASSERT_NE(set.GetInputsTable(), nullptr);
        EXPECT_NE(set.GetInputsTable(), inputs.get()) << "the caller keeps its table";
    }
    ExpectLinkedTo(set, set.GetInputsTable());

    // A child node made with the link of its time (as the results-file
    // reader makes them), two levels down: a new inputs table reaches it, and
    // its grid never reads the table that was replaced (AddressSanitizer).
    auto& detailed = static_cast<CDetailedResultTable&>(*set.GetNodes().front()->GetTables().front());
    auto& summary = *detailed.GetChildNodes().front();
    auto nested = std::make_unique<CDetailedResultTable>(set.GetInputsTable());
    nested->SetName("Nested");
    nested->AddColumn(std::make_unique<CRealResultVariable>("Q", "", "Capacity", true,
                                                            CRealResultVariable::Cases{{1.0}, {2.0}}, 0));
    nested->GetChildNodes().push_back(std::make_unique<CResultsNode>(set.GetInputsTable()));
    summary.GetTables().push_back(std::move(nested));
    {
        // Replacing the table deletes the old one, so any nested link that the call missed would
        // now dangle.
        const auto other = InputsTable(280.0);
        set.SetInputsTable(other.get());
    }
    ExpectLinkedTo(set, set.GetInputsTable());
    testing::RecordingGrid grid;
    // The last table of the summary node is the nested one pushed above; the plain table "1" comes
    // before it.
    summary.GetTables().back()->ShowCasesInGrid(grid);
    EXPECT_GT(grid.GetRows(), 2);

    // Handing the set its own table again keeps a valid copy.
    set.SetInputsTable(set.GetInputsTable());
    ASSERT_NE(set.GetInputsTable(), nullptr);
    EXPECT_EQ(set.GetInputsTable()->GetColumnCount(), 1);
    ExpectLinkedTo(set, set.GetInputsTable());

    set.SetInputsTable(nullptr);
    EXPECT_EQ(set.GetInputsTable(), nullptr);
    ExpectLinkedTo(set, nullptr);
}

TEST(ResultsSetTest, AssignGivesAnIndependentLinkedCopy) {
    // Held by pointer so that it can be destroyed in the middle of the test.
    auto source = std::make_unique<CResultsSet>();
    Fill(*source, true, 2);
    const std::string sourceBytes = Stored(*source);

    CResultsSet copy;
    copy.Assign(*source);
    EXPECT_EQ(Stored(copy), sourceBytes);
    ASSERT_NE(copy.GetInputsTable(), nullptr);
    EXPECT_NE(copy.GetInputsTable(), source->GetInputsTable());
    ExpectLinkedTo(copy, copy.GetInputsTable());

    // The copy survives its source (AddressSanitizer checks the links).
    source.reset();
    EXPECT_EQ(Stored(copy), sourceBytes);
    EXPECT_EQ(copy.GetNodes().front()->GetTables().front()->GetLinkedTable()->GetColumnCount(), 1);

    // Assigning a set to itself appends copies of its own nodes.
    copy.Assign(copy);
    // CopyFrom fixes the count at 2 before it appends, so the result is 2 + 2 = 4 nodes.
    EXPECT_EQ(copy.GetNodes().size(), 4u);
    ExpectLinkedTo(copy, copy.GetInputsTable());
}

TEST(ResultsSetTest, ClearAndCaseCount) {
    CResultsSet set;
    EXPECT_EQ(set.GetCaseCount(), 0);
    Fill(set, true, 1);
    EXPECT_EQ(set.GetCaseCount(), 2);
    // Appended behind the filled node, an empty node must not change the count.
    set.GetNodes().push_back(std::make_unique<CResultsNode>());
    EXPECT_EQ(set.GetCaseCount(), 2) << "only the first node counts";
    set.Clear();
    EXPECT_EQ(set.GetName(), "");
    EXPECT_TRUE(set.GetNodes().empty());
    EXPECT_NE(set.GetInputsTable(), nullptr) << "Clear keeps the inputs table";

    // A first node without tables, or a first table without columns.
    set.GetNodes().push_back(std::make_unique<CResultsNode>());
    EXPECT_EQ(set.GetCaseCount(), 0);
    set.GetNodes().front()->GetTables().push_back(std::make_unique<CDetailedResultTable>());
    EXPECT_EQ(set.GetCaseCount(), 0);
}

}  // namespace
}  // namespace framework
