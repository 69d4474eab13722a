/*
 * Checks how result tables and nodes are saved, loaded, copied and linked. The fixtures build a
 * small tree: a group node owns a detailed table, which in turn owns a cycle summary node with two
 * plain tables. Saved turns an object into its archive bytes, and these serve both as the expected
 * layout and as the means to compare whole trees. Links are not part of those bytes, so the tests
 * check them separately. The link target is a local object declared before the nodes that point to
 * it, because nodes and tables do not own it.
 */
#include "framework/result_table.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/record_bytes.h"
#include "framework/unit_systems_fixture.h"
#include "platform/archive.h"

namespace framework {
namespace {

using testing::kLength;
using testing::kNone;
using testing::RecordBytes;

// Nodes are written with Store and tables with SaveToArchive; the choice is made at compile time,
// so each type needs only its own method.
template <typename T>
std::string Saved(const T& object) {
    platform::ArchiveWriter writer;
    if constexpr (std::is_same_v<T, CResultsNode>) {
        object.Store(writer);
    } else {
        object.SaveToArchive(writer);
    }
    return writer.take();
}

// A plain table of a cycle summary: a real and a text column over two cases.
std::unique_ptr<CResultTable> StatePoint(const std::string& name, double temperature) {
    auto table = std::make_unique<CResultTable>();
    table->SetName(name);
    table->SetTitle(name + " title");
    table->SetKind(kCycleSummaryNode);
    // The second case is one higher than the first, so the two cases differ in the saved bytes.
    table->AddColumn(std::make_unique<CRealResultVariable>(
        "T", "", "Temperature", true, CRealResultVariable::Cases{{temperature}, {temperature + 1}}, kLength));
    table->AddColumn(std::make_unique<CStringResultVariable>(
        "Phase", "", "Phase", false, CStringResultVariable::Cases{{"vapour"}, {"liquid"}}, kNone));
    return table;
}

// The two tables differ in name, title and temperatures, so a swapped or repeated table would show
// in a comparison.
std::unique_ptr<CResultsNode> Summary(const std::string& name) {
    auto node = std::make_unique<CResultsNode>();
    node->SetName(name);
    node->SetCaption(name + " caption");
    node->SetKind(kCycleSummaryNode);
    node->GetTables().push_back(StatePoint("1", 280.0));
    node->GetTables().push_back(StatePoint("2", 320.0));
    return node;
}

// A group node whose one detailed table has a column, an integer column and
// a cycle summary as its child.
std::unique_ptr<CResultsNode> Group(CResultTable* link = nullptr) {
    auto node = std::make_unique<CResultsNode>();
    node->SetName("Results");
    node->SetCaption("Results");
    node->SetKind(kGroupNode);
    auto table = std::make_unique<CDetailedResultTable>();
    table->SetName("Results");
    table->SetTitle("Results");
    table->AddColumn(std::make_unique<CRealResultVariable>("COP", "", "COP", true,
                                                           CRealResultVariable::Cases{{3.1}, {2.9}}, kNone));
    table->AddColumn(std::make_unique<CIntegerResultVariable>("Iter", "", "Iterations", false,
                                                              CIntegerResultVariable::Cases{{4}, {5}}, kNone));
    // The child belongs to the detailed table, not to the group node itself, so the tree
    // alternates between nodes and tables.
    table->GetChildNodes().push_back(Summary("Cycle"));
    node->GetTables().push_back(std::move(table));
    // The link is set after the table has been added, so that it can reach that table too. The
    // default null leaves the tree without a link.
    node->SetLinkedTable(link);
    return node;
}

// Compares two subtrees through their archive records, which hold every
// field except the links.
void ExpectSameTree(const CResultsNode& a, const CResultsNode& b) { EXPECT_EQ(Saved(a), Saved(b)); }

TEST(ResultTableTest, TableRecordHasItsFieldsInOrder) {
    CResultTable table;
    table.SetName("N");
    table.SetTitle("Ti");
    table.SetKind(2);
    table.AddColumn(
        std::make_unique<CIntegerResultVariable>("I", "", "L", false, CIntegerResultVariable::Cases{{1}}, 0));
    // Name, title, kind and column count come first. The column then gives its value kind, its
    // three texts, the plottable flag as a byte and the quantity, followed by one case with one
    // value, which is written as the text "1".
    EXPECT_EQ(Saved(table), RecordBytes()
                                .text("N")
                                .text("Ti")
                                .int32(2)
                                .int32(1)
                                .int32(kIntegerResult)
                                .text("I")
                                .text("")
                                .text("L")
                                .byte(0)
                                .int32(0)
                                .int32(1)
                                .int32(1)
                                .text("1")
                                .str());

    CDetailedResultTable detailed;
    detailed.SetName("D");
    // A detailed table ends with one more number, the count of its child nodes. Here the kind, the
    // column count and the child count are all zero.
    EXPECT_EQ(Saved(detailed), RecordBytes().text("D").text("").int32(0).int32(0).int32(0).str());
}

TEST(ResultTableTest, NodeRecordsRoundTripWithoutLinks) {
    CDetailedResultTable inputs;
    const std::unique_ptr<CResultsNode> group = Group(&inputs);
    const std::unique_ptr<CResultsNode> summary = Summary("Cycle");
    // Both kinds of node are needed, because the kind read from the record selects the class of
    // the tables to create.
    for (const CResultsNode* source : {group.get(), summary.get()}) {
        SCOPED_TRACE(source->GetName());
        const std::string bytes = Saved(*source);
        platform::ArchiveReader reader(bytes);
        CResultsNode loaded;
        loaded.Load(reader);
        // Loading has to use up the whole record; bytes left over would mean that reader and
        // writer disagree on the layout.
        EXPECT_TRUE(reader.atEnd());
        // The loaded tree is saved again and compared byte by byte with the source, so nested
        // tables and children are covered too.
        ExpectSameTree(loaded, *source);
        EXPECT_EQ(loaded.GetCaption(), source->GetCaption());
        // The group was saved with a link set, yet a loaded node starts without one; the owner has
        // to set it again after loading.
        EXPECT_EQ(loaded.GetLinkedTable(), nullptr);
        for (const auto& table : loaded.GetTables()) {
            EXPECT_EQ(table->GetLinkedTable(), nullptr);
            // The node's kind decides the class of its tables.
            EXPECT_EQ(dynamic_cast<CDetailedResultTable*>(table.get()) != nullptr, loaded.GetKind() == kGroupNode);
        }
    }
}

TEST(ResultTableTest, DamagedNodeRecordsFailAndChangeNothing) {
    // This intact record is the source of the shortened ones below.
    const std::string good = Saved(*Group());
    struct Row {
        std::string what;
        std::string bytes;
    };
    // Each of these records is well formed up to one bad number. The count of 100 tables is
    // followed by no data, so the reader runs out of bytes at the first table.
    std::vector<Row> rows = {
        {"unknown value kind", RecordBytes()
                                   .text("G")
                                   .text("G")
                                   .int32(kCycleSummaryNode)
                                   .int32(1)
                                   .text("t")
                                   .text("t")
                                   .int32(1)
                                   .int32(1)
                                   .int32(3)
                                   .text("I")
                                   .text("")
                                   .text("L")
                                   .byte(0)
                                   .int32(0)
                                   .int32(0)
                                   .str()},
        {"negative table count", RecordBytes().text("G").text("G").int32(1).int32(-1).str()},
        {"table count beyond the data", RecordBytes().text("G").text("G").int32(1).int32(100).str()},
        {"negative child count",
         RecordBytes().text("G").text("G").int32(0).int32(1).text("t").text("t").int32(0).int32(0).int32(-1).str()},
    };
    // A well-formed record with nodes nested far deeper than any result tree.
    RecordBytes deep;
    // Each round writes a group node with one table that has no columns and announces one child;
    // the next round is that child.
    for (int i = 0; i < 200; ++i) {
        deep.text("G").text("G").int32(kGroupNode).int32(1).text("t").text("t").int32(0).int32(0).int32(1);
    }
    // The innermost node has no tables, which completes the record, so depth is the only reason
    // left for it to fail.
    deep.text("G").text("G").int32(kGroupNode).int32(0);
    rows.push_back({"nested too deep", deep.str()});
    // Every proper prefix is tried, from the empty record to the one that lacks just its last
    // byte, so no field may be optional at the end.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        rows.push_back({"cut at " + std::to_string(cut), good.substr(0, cut)});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CResultsNode node;
        node.SetName("before");
        platform::ArchiveReader reader(row.bytes);
        EXPECT_THROW(node.Load(reader), platform::ArchiveError);
        // A failed load must leave the node as it was, even when the error comes after the name or
        // some tables have been read.
        EXPECT_EQ(node.GetName(), "before");
        EXPECT_EQ(node.GetTableCount(), 0);
    }
}

TEST(ResultTableTest, CopiesAreDeepAndFollowTheNodeKind) {
    CDetailedResultTable inputs;
    const std::unique_ptr<CResultsNode> group = Group(&inputs);

    CResultsNode copy;
    copy.CopyFrom(*group);
    // The comparison leaves out links, so they are checked one by one below.
    ExpectSameTree(copy, *group);
    EXPECT_EQ(copy.GetLinkedTable(), &inputs) << "the link is shared, not copied";
    // The table has to be created anew as a detailed one; a plain table would lose the child
    // nodes.
    auto* table = dynamic_cast<CDetailedResultTable*>(copy.GetTables().front().get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetLinkedTable(), &inputs);
    ASSERT_EQ(table->GetChildNodeCount(), 1);
    const CResultsNode& child = *table->GetChildNodes().front();
    EXPECT_EQ(child.GetLinkedTable(), nullptr) << "copied children have no link";
    for (const auto& t : child.GetTables()) {
        EXPECT_EQ(dynamic_cast<CDetailedResultTable*>(t.get()), nullptr) << "kind-1 node: plain tables";
    }

    // The copy owns its variables: changing the source leaves it alone.
    auto& source = static_cast<CRealResultVariable&>(*group->GetTables().front()->GetColumns().front().variable);
    // This adds a second value to case 0 of the source. The cast holds because Group adds the real
    // variable as its first column. Were the variable shared, the copy would also report two
    // values.
    source.AppendValue(0, 99.0);
    const auto& copied = static_cast<CRealResultVariable&>(*table->GetColumns().front().variable);
    EXPECT_EQ(copied.GetValueCount(0), 1);

    // The virtual copy of a detailed table copies the table part only.
    CDetailedResultTable partOnly;
    // The reference has the type of the plain table although the object is a detailed one, so the
    // call takes the CopyFrom for plain tables. Both columns arrive and the child node does not.
    const CResultTable& asTable = *group->GetTables().front();
    partOnly.CopyFrom(asTable);
    EXPECT_EQ(partOnly.GetColumnCount(), 2);
    EXPECT_EQ(partOnly.GetChildNodeCount(), 0);
}

TEST(ResultTableTest, SetLinkedTableReachesEveryTable) {
    CDetailedResultTable inputs;
    const std::unique_ptr<CResultsNode> node = Summary("S");
    node->SetLinkedTable(&inputs);
    for (const auto& table : node->GetTables()) {
        EXPECT_EQ(table->GetLinkedTable(), &inputs);
    }
    // Passing null must also reach the tables, or they would keep pointing to a table that may be
    // destroyed before them.
    node->SetLinkedTable(nullptr);
    for (const auto& table : node->GetTables()) {
        EXPECT_EQ(table->GetLinkedTable(), nullptr);
    }
}

}  // namespace
}  // namespace framework
