/*
 * Builds results files byte by byte in memory and checks what CResultsSet makes of them:
 * well-formed files against their expected tree, broken or oversized ones against the failure text
 * and an unchanged set. Head and Group write the start of a file and of a group node, GrammarCases
 * holds small valid files that other tests pick by index, and SolverFile writes one large
 * realistic file. StoredResults turns a set into its archive record, so two sets, or one set
 * before and after a failed read, can be compared as plain strings. The ResultsFileTest cases
 * write such bytes to a temporary folder to test finding and opening the file by name.
 */
#include "framework/binary_results_reader.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/calyx_exception.h"
#include "framework/result_archive_detail.h"
#include "framework/results_set.h"
#include "framework/results_test_support.h"
#include "platform/archive.h"
#include "testing/temp_folder.h"

namespace framework {
namespace {

using testing::ResultsFileBytes;

// The set's whole content through its archive record, to see that a failed
// read changed nothing.
std::string StoredResults(const CResultsSet& set) {
    // Comparing the record instead of single getters means a partial change anywhere in the stored
    // tree shows up as a different string.
    platform::ArchiveWriter writer;
    set.Store(writer);
    return writer.take();
}

// File head: header word, title, N and the two reserved words.
ResultsFileBytes Head(int nodes) {
    // The head takes 22 bytes: 4 for the header word, 6 for "Title" with its zero, 4 for N and 8
    // for the two reserved words. The malformed-file rows cut a file at offset 22 and so depend on
    // this size; a longer title here has to change that offset too.
    ResultsFileBytes b;
    b.int32(0).text("Title").int32(nodes).int32(0).int32(0);
    return b;
}

// Group node head: position, name, T, V, K.
ResultsFileBytes& Group(ResultsFileBytes& b, const std::string& name, int t, int v, int k) {
    // Returns the builder it was given, so a caller can go on chaining the columns. The node's
    // tables or V columns have to follow, then K children, each with its kind word ahead of it;
    // nothing here checks that the counts match what is written next.
    return b.int32(1).text(name).int32(t).int32(v).int32(k);
}

// T has to be the type the column was read as: double for value type 0, int for 1, std::string for
// 2. The static_cast does not check this, and a wrong T is undefined behaviour, not a test
// failure. A column index out of range does throw, through at().
template <typename T>
const typename CTypedResultVariable<T>::Cases& ColumnCases(const CResultTable& table, int column) {
    return static_cast<const CTypedResultVariable<T>&>(*table.GetColumns().at(column).variable).GetCases();
}

// The reference form of dynamic_cast throws std::bad_cast when the table is a plain one, as the
// tables of cycle summaries are, so using this helper also asserts that the table is detailed.
const CDetailedResultTable& DetailedTable(const CResultsNode& node, int table) {
    return dynamic_cast<const CDetailedResultTable&>(*node.GetTables().at(table));
}

// Names come back in child order, so comparing the vectors checks the number, the order and the
// identity of the children at once.
std::vector<std::string> ChildNames(const CDetailedResultTable& table) {
    std::vector<std::string> names;
    for (const auto& child : table.GetChildNodes())
        names.push_back(child->GetName());
    return names;
}

// Checks the free function on a stream and the reader's method of the same name on a buffer: both
// keep the terminating zero as the last character. It also pins who closes the stream after a
// failure.
TEST(BinaryResultsReaderTest, ZeroTerminatedStringKeepsItsZero) {
    // Spelled as single characters so that sizeof is exactly 4; a string literal would append a
    // zero of its own, and in the cut array below that zero would end the text properly.
    char good[] = {'A', 'B', '\0', 'C'};
    std::FILE* file = fmemopen(good, sizeof good, "rb");
    ASSERT_NE(file, nullptr);
    const std::string text = ReadZeroTerminatedString(file);
    EXPECT_EQ(text, std::string("AB\0", 3));
    // The next byte has to be 'C': exactly three bytes were consumed, with no read-ahead past the
    // zero.
    EXPECT_EQ(std::fgetc(file), 'C');
    std::fclose(file);

    char cut[] = {'A', 'B'};
    file = fmemopen(cut, sizeof cut, "rb");
    ASSERT_NE(file, nullptr);
    try {
        ReadZeroTerminatedString(file);
        // FAIL returns from the test at once; the handler below is reached only when the read
        // throws.
        FAIL() << "no exception";
    } catch (const CCalyxFileException& e) {
        EXPECT_EQ(e.GetMessage(), kResultsFileEnded);
        EXPECT_EQ(e.GetCode(), kCodeWarning);
        EXPECT_EQ(e.GetFile(), file) << "the exception holds the stream and closes it";
        // There is no fclose on this path because the exception took the stream over; closing it
        // here as well would be a double close. After Close the exception holds a null stream.
        e.Close();
        EXPECT_EQ(e.GetFile(), nullptr);
    }

    // The length 3 is given explicitly because a string_view built from the bare literal would
    // stop before the embedded zero and hold just "AB".
    BinaryResultsReader reader(std::string_view("AB\0", 3));
    EXPECT_EQ(reader.ReadZeroTerminatedString(), std::string("AB\0", 3));
    EXPECT_TRUE(reader.AtEnd());
}

// One valid file with the check of the set read from it. The checks return void, so an ASSERT
// inside one ends that check alone and the loop goes on with the next shape.
struct GrammarCase {
    const char* what;
    std::string bytes;
    std::function<void(const CResultsSet&)> check;
};

// The order of the entries matters: Prefill and the malformed-file test take index 1, the implicit
// table with values, and the linking test takes index 2, the one with a child that has a table.
// New shapes belong at the end.
std::vector<GrammarCase> GrammarCases() {
    std::vector<GrammarCase> cases;

    // The smallest complete file: the 22-byte head and nothing else. The title has to serve as
    // both name and title of the set, and a set without nodes has zero cases.
    cases.push_back({"no nodes", Head(0).str(), [](const CResultsSet& set) {
                         EXPECT_EQ(set.GetName(), "Title");
                         EXPECT_EQ(set.GetTitle(), "Title");
                         EXPECT_TRUE(set.GetNodes().empty());
                         EXPECT_EQ(set.GetCaseCount(), 0);
                     }});

    {
        ResultsFileBytes b = Head(1);
        // T is 0, so the two columns belong to the node itself and go to one implicit table that
        // takes the node's name. K is 0, so the file ends with the last value.
        Group(b, "Results", 0, 2, 0);
        // In a detailed column each value is a case of its own, so n = 2 with 3.5 and 2.25 reads
        // as the cases {3.5} and {2.25}, not as one case of two values.
        b.header("COP", "coefficient", 0, 26, 1).int32(2).real(3.5).real(2.25);
        b.header("Refrigerant", "", 2, 0, 0).int32(1).text("R134a");
        cases.push_back({"implicit table of a group node", b.str(), [](const CResultsSet& set) {
                             ASSERT_EQ(set.GetNodes().size(), 1u);
                             const CResultsNode& node = *set.GetNodes()[0];
                             EXPECT_EQ(node.GetKind(), kGroupNode);
                             EXPECT_EQ(node.GetName(), "Results");
                             EXPECT_EQ(node.GetCaption(), "Results");
                             ASSERT_EQ(node.GetTableCount(), 1);
                             const CDetailedResultTable& table = DetailedTable(node, 0);
                             EXPECT_EQ(table.GetName(), "Results");
                             EXPECT_EQ(table.GetTitle(), "Results");
                             EXPECT_EQ(table.GetKind(), kGroupNode);
                             EXPECT_EQ(table.GetChildNodeCount(), 0);
                             ASSERT_EQ(table.GetColumnCount(), 2);
                             const CResultVariable& cop = *table.GetColumns()[0].variable;
                             EXPECT_EQ(cop.GetName(), "COP");
                             EXPECT_EQ(cop.GetLabel(), "COP");
                             EXPECT_EQ(cop.GetDescription(), "coefficient");
                             EXPECT_EQ(cop.GetUnitKind(), 26);
                             EXPECT_TRUE(cop.IsPlottable());
                             EXPECT_EQ(ColumnCases<double>(table, 0), (CRealResultVariable::Cases{{3.5}, {2.25}}));
                             EXPECT_EQ(table.GetColumns()[1].valueKind, kTextResult);
                             EXPECT_FALSE(table.GetColumns()[1].variable->IsPlottable());
                             EXPECT_EQ(ColumnCases<std::string>(table, 1),
                                       (CStringResultVariable::Cases{{"R134a"}}));
                             // The columns have two cases and one case; the set reports 2.
                             EXPECT_EQ(set.GetCaseCount(), 2);
                         }});
    }
    {
        ResultsFileBytes b = Head(1);
        // Neither tables nor columns, just one child. The implicit table is still created, and it
        // is the table that ends up holding the child.
        Group(b, "Results", 0, 0, 1);
        b.int32(1).text("Cycle").int32(1);               // child: cycle summary with one table
        b.text("P1").int32(1);                           // table with one column
        b.header("N", "Nodos", 1, 0, 0).int32(2);        // two cases
        b.int32(3).int32(1).int32(2).int32(3).int32(0);  // of 3 and 0 values
        cases.push_back({"a group node's child goes to its implicit table", b.str(), [](const CResultsSet& set) {
                             const CResultsNode& node = *set.GetNodes().at(0);
                             ASSERT_EQ(node.GetTableCount(), 1);
                             const CDetailedResultTable& table = DetailedTable(node, 0);
                             ASSERT_EQ(ChildNames(table), (std::vector<std::string>{"Cycle"}));
                             const CResultsNode& child = *table.GetChildNodes()[0];
                             EXPECT_EQ(child.GetKind(), kCycleSummaryNode);
                             EXPECT_EQ(child.GetCaption(), "Cycle");
                             ASSERT_EQ(child.GetTableCount(), 1);
                             const CResultTable& point = *child.GetTables()[0];
                             // The table of a cycle summary is a plain result table, unlike those
                             // of a group node, so the cast to the detailed type has to give null.
                             EXPECT_EQ(dynamic_cast<const CDetailedResultTable*>(&point), nullptr);
                             EXPECT_EQ(point.GetKind(), kCycleSummaryNode);
                             EXPECT_EQ(point.GetTitle(), "P1");
                             EXPECT_EQ(point.GetColumns()[0].variable->GetDescription(), "Nodos");
                             // A plain column states a length for each case: two cases, of 3 and 0
                             // values, read as {1, 2, 3} and {}. An empty case is kept and not
                             // dropped.
                             EXPECT_EQ(ColumnCases<int>(point, 0), (CIntegerResultVariable::Cases{{1, 2, 3}, {}}));
                         }});
    }
    {
        ResultsFileBytes b = Head(1);
        // T = 2 announces two written tables. The V of -5 would be a format failure with T <= 0;
        // here it has to be read past without being checked or used.
        Group(b, "G", 2, -5, 1);                           // V is not used when T > 0
        b.int32(1).text("D1").int32(0).int32(0).int32(1);  // first table with a child of its own
        // A table's own children follow directly after that table and before the next one, while
        // the node's child comes after all its tables. "Own" is therefore written ahead of "D2",
        // and "Shared" last.
        b.int32(2).text("Own").int32(0);
        b.int32(2).text("D2").int32(0).int32(1).int32(0);  // second table without child
        b.header("X", "", 0, 0, 1).int32(1).real(7.0);
        b.int32(1).text("Shared").int32(0);  // the node's child
        cases.push_back({"only tables without children get the node's child", b.str(), [](const CResultsSet& set) {
                             const CResultsNode& node = *set.GetNodes().at(0);
                             ASSERT_EQ(node.GetTableCount(), 2);
                             // D1 keeps "Own" alone, while D2, which has no child, receives
                             // "Shared". A table's own child replaces the node's children; the two
                             // are not merged.
                             EXPECT_EQ(ChildNames(DetailedTable(node, 0)), (std::vector<std::string>{"Own"}));
                             EXPECT_EQ(ChildNames(DetailedTable(node, 1)), (std::vector<std::string>{"Shared"}));
                             EXPECT_EQ(DetailedTable(node, 0).GetChildNodes()[0]->GetKind(),
                                       kDetailedExchangerNode);
                             EXPECT_EQ(ColumnCases<double>(DetailedTable(node, 1), 0),
                                       (CRealResultVariable::Cases{{7.0}}));
                         }});
    }
    {
        ResultsFileBytes b = Head(1);
        Group(b, "G", 0, 0, 1);
        // Kind 7 stands for any value other than 0 and 1, which all read as a detailed exchanger.
        // The layout after the kind word is the same leaf form that kind 1 uses.
        b.int32(7).text("Exchanger").int32(1).text("Tube").int32(1);
        b.header("T", "", 0, 1, 1).int32(1).int32(2).real(1.0).real(2.0);
        cases.push_back(
            {"child kind 7 is a detailed exchanger", b.str(), [](const CResultsSet& set) {
                 const CResultsNode& child = *DetailedTable(*set.GetNodes().at(0), 0).GetChildNodes().at(0);
                 EXPECT_EQ(child.GetKind(), kDetailedExchangerNode);
                 ASSERT_EQ(child.GetTableCount(), 1);
                 EXPECT_EQ(child.GetTables()[0]->GetKind(), kDetailedExchangerNode);
                 EXPECT_EQ(ColumnCases<double>(*child.GetTables()[0], 0), (CRealResultVariable::Cases{{1.0, 2.0}}));
             }});
    }
    {
        ResultsFileBytes b = Head(2);
        Group(b, "G", 0, 0, 1);
        // The kind word belongs to the parent's list of children. Top-level nodes such as "Second"
        // have none, so their Group call follows directly after the previous node.
        b.int32(0);  // child kind 0: a group node
        Group(b, "Sub", 0, 1, 0).header("I", "", 1, 0, 0).int32(1).int32(42);
        Group(b, "Second", 0, 0, 0);
        cases.push_back({"group child and a second top-level node", b.str(), [](const CResultsSet& set) {
                             ASSERT_EQ(set.GetNodes().size(), 2u);
                             const CResultsNode& child =
                                 *DetailedTable(*set.GetNodes()[0], 0).GetChildNodes().at(0);
                             EXPECT_EQ(child.GetKind(), kGroupNode);
                             EXPECT_EQ(DetailedTable(child, 0).GetName(), "Sub");
                             EXPECT_EQ(ColumnCases<int>(DetailedTable(child, 0), 0),
                                       (CIntegerResultVariable::Cases{{42}}));
                             EXPECT_EQ(set.GetNodes()[1]->GetName(), "Second");
                             EXPECT_EQ(set.GetNodes()[1]->GetTableCount(), 1);
                             // The child "Sub" does have a column with one case, yet the count
                             // stays 0: cases in nested tables do not count for the set.
                             EXPECT_EQ(set.GetCaseCount(), 0) << "the first node's table has no column";
                         }});
    }
    return cases;
}

TEST(BinaryResultsReaderTest, ReadsEveryShapeOfTheGrammar) {
    for (const GrammarCase& row : GrammarCases()) {
        SCOPED_TRACE(row.what);
        CResultsSet set;
        // ASSERT instead of EXPECT, so that no check runs on a set whose read failed.
        ASSERT_NO_THROW(set.ReadTemporaryData(row.bytes));
        row.check(set);
    }
}

// A chain of nodes, each with one detailed table holding the next node.
std::unique_ptr<CResultsNode> Chain(int levels) {
    // Levels count nodes: Chain(3) is a node whose table holds a node whose table holds the
    // innermost node. The innermost table has no child, and any value below 2 gives a single node.
    auto node = std::make_unique<CResultsNode>();
    node->SetName("G");
    auto table = std::make_unique<CDetailedResultTable>();
    table->SetName("D");
    if (levels > 1)
        table->GetChildNodes().push_back(Chain(levels - 1));
    node->GetTables().push_back(std::move(table));
    return node;
}

// One bound on nesting for the results file and the results set's archive
// record, counted alike (a node and its tables are one level): the deepest
// file that reads, with the node's table implicit or written out, saves and
// loads again; one level more is refused by both.
TEST(BinaryResultsReaderTest, DeepestReadableFileSavesAndLoadsAgain) {
    // Taken from the constant itself, so the test follows when the bound changes. What it pins is
    // that both readers agree at bound and at bound + 1.
    const int bound = detail::kMaxResultNesting;
    for (bool explicitTables : {false, true}) {
        for (int levels : {bound, bound + 1}) {
            SCOPED_TRACE(::testing::Message()
                         << levels << " levels, tables " << (explicitTables ? "written" : "implicit"));
            ResultsFileBytes b = Head(1);
            // Writes levels - 1 nodes that each announce one child; the Group call after the loop
            // supplies the innermost node, which announces none. With levels = 3 that makes two
            // open nodes and one closing node.
            for (int i = 1; i < levels; ++i) {
                if (explicitTables) {
                    // Here the child belongs to the written table, not to the node: T is 1 and the
                    // node's K is 0, and the last two words of the table line are its K of 1 and
                    // the kind of the child that the next round writes.
                    Group(b, "G", 1, 0, 0);
                    b.int32(1).text("D").int32(0).int32(0).int32(1).int32(0);  // the table's own child, kind 0
                } else {
                    // The trailing 0 is the kind word of the child, whose node head the next round
                    // writes.
                    Group(b, "G", 0, 0, 1).int32(0);
                }
            }
            Group(b, "G", 0, 0, 0);
            CResultsSet set;
            if (levels > bound) {
                // A file that is too deep gives no tree to save, so the round trip below is
                // skipped.
                EXPECT_THROW(set.ReadTemporaryData(b.str()), CCalyxFileException);
                continue;
            }
            ASSERT_NO_THROW(set.ReadTemporaryData(b.str()));
            const std::string record = StoredResults(set);
            CResultsSet again;
            platform::ArchiveReader reader(record);
            ASSERT_NO_THROW(again.Load(reader));
            // Saving the loaded set again has to give the same bytes, which shows that loading
            // lost nothing that the record holds.
            EXPECT_EQ(StoredResults(again), record);
        }
    }
    // These trees are built in memory, because the file reader refuses the deeper one and could
    // not supply it. Storing takes both depths; the refusal comes from Load, as ArchiveError and
    // not as the file exception.
    for (int levels : {bound, bound + 1}) {
        SCOPED_TRACE(::testing::Message() << levels << " levels in an archive record");
        CResultsSet set;
        set.GetNodes().push_back(Chain(levels));
        const std::string record = StoredResults(set);
        CResultsSet again;
        platform::ArchiveReader reader(record);
        if (levels > bound)
            EXPECT_THROW(again.Load(reader), platform::ArchiveError);
        else
            EXPECT_NO_THROW(again.Load(reader));
    }
}

// The link has to reach every level that a read builds: the node, its table, the child inside that
// table and the child's own table. The inputs table is set before the read, and shape 2 is used
// because it has all four levels.
TEST(BinaryResultsReaderTest, NodesAreLinkedToTheInputsTable) {
    CDetailedResultTable inputs;
    CResultsSet set;
    set.SetInputsTable(&inputs);
    set.ReadTemporaryData(GrammarCases()[2].bytes);
    const CResultsNode& node = *set.GetNodes().at(0);
    EXPECT_EQ(node.GetLinkedTable(), set.GetInputsTable());
    const CDetailedResultTable& table = DetailedTable(node, 0);
    EXPECT_EQ(table.GetLinkedTable(), set.GetInputsTable());
    const CResultsNode& child = *table.GetChildNodes().at(0);
    EXPECT_EQ(child.GetLinkedTable(), set.GetInputsTable());
    EXPECT_EQ(child.GetTables().at(0)->GetLinkedTable(), set.GetInputsTable());
}

// A set that a failed read must leave as it was.
void Prefill(CResultsSet& set) {
    // Starts from a set with real content, since a failed read that cleared an empty set would go
    // unnoticed. The rename matters too: the broken files also carry the title "Title", so a name
    // overwritten too early would otherwise look unchanged.
    set.ReadTemporaryData(GrammarCases()[1].bytes);
    set.SetName("Before");
}

TEST(BinaryResultsReaderTest, MalformedFilesFailWithTheirTextAndChangeNothing) {
    struct Row {
        const char* what;
        std::string bytes;
        const char* message;
    };
    std::vector<Row> rows;
    // A file with one column in a cycle summary's table: n is the case count and m the value count
    // of the first case. No values follow, so each row fails on a count. m is written just for a
    // positive n.
    auto leafColumn = [](int n, int m) {
        ResultsFileBytes b = Head(1);
        Group(b, "G", 0, 0, 1);
        b.int32(1).text("L").int32(1).text("T").int32(1).header("x", "", 0, 0, 0).int32(n);
        if (n > 0)
            b.int32(m);
        return b.str();
    };
    // One column in an implicit table, followed by exactly one real (8 bytes) whatever n says.
    // With n = 2 the values would need 16 bytes, so the count is refused.
    auto implicitColumn = [](int type, int n) {
        ResultsFileBytes b = Head(1);
        Group(b, "G", 0, 1, 0).header("x", "", type, 0, 0).int32(n).real(1.0);
        return b.str();
    };
    // The 64 zero bytes keep the negative counts from failing merely because the data ends. A
    // reader that took -1 for "none" would finish with those bytes left over and report
    // kResultsFileTooLong, which the expected text tells apart. For T = 100 they are too few: a
    // written table takes at least 17 bytes, so 1700 would be needed.
    auto groupCounts = [](int t, int v, int k) {
        ResultsFileBytes b = Head(1);
        Group(b, "G", t, v, k).raw(std::string(64, '\0'));
        return b.str();
    };
    rows.push_back({"title without its zero", ResultsFileBytes().int32(0).raw("Tit").str(), kResultsFileEnded});
    rows.push_back({"negative node count", Head(-1).str(), kResultsFileEnded});
    rows.push_back({"node count beyond the data", Head(1000).str(), kResultsFileEnded});
    rows.push_back({"unknown value type", implicitColumn(3, 1), kResultsFileEnded});
    rows.push_back({"negative value type", implicitColumn(-1, 1), kResultsFileEnded});
    rows.push_back({"negative value count", implicitColumn(0, -1), kResultsFileEnded});
    rows.push_back({"value count beyond the data", implicitColumn(0, 2), kResultsFileEnded});
    rows.push_back({"negative case count", leafColumn(-1, 0), kResultsFileEnded});
    // Just the 4 bytes of m remain after this count, so it has to be refused before any room for
    // 2147483647 cases is set aside.
    rows.push_back({"huge case count", leafColumn(0x7FFFFFFF, 0), kResultsFileEnded});
    rows.push_back({"negative value count of a case", leafColumn(1, -3), kResultsFileEnded});
    rows.push_back({"negative column count with T <= 0", groupCounts(0, -1, 0), kResultsFileEnded});
    rows.push_back({"negative child count", groupCounts(0, 0, -1), kResultsFileEnded});
    rows.push_back({"table count beyond the data", groupCounts(100, 0, 0), kResultsFileEnded});
    // Leftover bytes have a text of their own: the tree was read completely, and the failure is
    // what follows it.
    rows.push_back({"one byte after the last node", Head(0).raw("x").str(), kResultsFileTooLong});
    // Dropping the 22 bytes of the second head leaves a well-formed node behind a file whose N is
    // 1. The reader has to stop at N and not go on while nodes still parse.
    rows.push_back({"a node after the last node", GrammarCases()[1].bytes + GrammarCases()[1].bytes.substr(22),
                    kResultsFileTooLong});
    {
        // Well formed, but nested far deeper than any result tree.
        ResultsFileBytes b = Head(1);
        // 500 open groups and the closing one make 501 levels, so this row holds as long as
        // kMaxResultNesting stays below 501.
        for (int i = 0; i < 500; ++i)
            Group(b, "G", 0, 0, 1).int32(0);
        Group(b, "G", 0, 0, 0);
        rows.push_back({"nested too deep", b.str(), kResultsFileEnded});
    }
    {
        // Well formed, but 3000 tables would each receive a copy of a child
        // of 20000 values: far more than the file's size can justify.
        ResultsFileBytes b = Head(1);
        // The numbers: 3000 tables of 17 bytes plus 20000 values of 4 bytes make a file of about
        // 131 kB, while the copies would come to 3000 * 20000 = 60 million values. Each count fits
        // the remaining bytes, so the per-count checks pass and the limit on the total built has
        // to catch it.
        Group(b, "G", 3000, 0, 1);
        for (int i = 0; i < 3000; ++i)
            b.int32(1).text("").int32(0).int32(0).int32(0);
        b.int32(1).text("C").int32(1).text("T").int32(1).header("x", "", 1, 0, 0).int32(1).int32(20000);
        for (int i = 0; i < 20000; ++i)
            b.int32(i);
        rows.push_back({"copies beyond any reasonable size", b.str(), kResultsFileEnded});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CResultsSet set;
        // A fresh set for each row, so that damage done by one row cannot hide or cause a
        // difference in the next.
        Prefill(set);
        const std::string before = StoredResults(set);
        try {
            set.ReadTemporaryData(row.bytes);
            ADD_FAILURE() << "no exception";
        } catch (const CCalyxFileException& e) {
            EXPECT_EQ(e.GetMessage(), row.message);
            EXPECT_EQ(e.GetCode(), kCodeWarning);
        }
        // Stands after the handler, so the content is compared even when the read wrongly
        // succeeded.
        EXPECT_EQ(StoredResults(set), before);
    }
}

// A theoretical-cycle run as the solver writes it: the root "XXXXX" with the
// sections "Results" (29 variables and the table "p-h diagram" of eleven
// state points with six cells per line) and "Inputs" (15 variables of
// compressor mode 0 with all options 0), one line and one value per case.
const char* const kResultNames[] = {"Condensation Temp.",
                                    "Evaporation Temp.",
                                    "Condensation Press.",
                                    "Evaporation Press.",
                                    "Condenser pressure drop",
                                    "Evaporator pressure drop",
                                    "Condenser SubCooling",
                                    "Total SubCooling",
                                    "Evaporator Superheat",
                                    "Total SuperHeat",
                                    "COP",
                                    "EER",
                                    "Total carnot eff.",
                                    "COP(HPA)",
                                    "EER(HPA)",
                                    "TCE (HPA)",
                                    "Cooling Capacity",
                                    "Heating Capacity",
                                    "Condenser glide",
                                    "Evaporator glide",
                                    "Mass Flowrate",
                                    "Inlet Flowrate",
                                    "Swept Volume",
                                    "Power Input",
                                    "Isentropic Eff.",
                                    "Compressor Eff.",
                                    "Volumetric Eff.",
                                    "Comp. Disch. Temp.",
                                    "Refrigerant"};
// Unit kinds, matched to kResultNames by index; both arrays need 29 entries, the count SolverFile
// writes. The last entry belongs to the text column "Refrigerant".
const int kResultKinds[] = {1,  1,  3,  3,  42, 42, 48, 48, 48, 48, 26, 36, 16, 26, 36,
                            16, 13, 13, 48, 48, 33, 14, 14, 43, 16, 16, 16, 1,  0};
// Used both to write the file and to build the expected grid header, so the two stay in step. The
// first and last names also appear as literals in the expected columns of the state point test.
const char* const kPointNames[] = {
    "Compressor outlet",           "Isentropic",        "Condenser inlet",       "Condenser saturated vapour",
    "Condenser saturated liquid",  "Condenser outlet",  "Expansion valve inlet", "Expansion valve oulet",
    "Evaporator saturated vapour", "Evaporator outlet", "Compressor inlet"};
// Order matters: the index is the cell number that CellValue switches on, the index into
// kCellKinds and the grid row less one.
const char* const kCellNames[] = {"Pressure", "Enthalpy", "Density", "Temperature", "Entropy", "Quality"};
const int kCellKinds[] = {3, 7, 11, 1, 8, 36};
struct InputEntry {
    const char* name;
    int type;
    int kind;
};
// Entries of type 2 are text lines that head the indented ones below them. "    Temperature"
// occurs three times, so column names are not unique within a table and a lookup by name would be
// ambiguous.
const InputEntry kInputs[] = {
    {"Condensation Temp.", 0, 1},        {"Condenser pressure drop", 0, 48}, {"Evaporation Temp.", 0, 1},
    {"Evaporator pressure drop", 0, 48}, {"Compressor inlet", 2, 0},         {"    Temperature", 0, 1},
    {"Evaporator outlet", 2, 0},         {"    Temperature", 0, 1},          {"Expansion valve inlet", 2, 0},
    {"    Temperature", 0, 1},           {"Compressor data", 2, 0},          {"    Cooling capacity", 0, 13},
    {"    Volumetric Eff.", 0, 16},      {"    Compressor Eff.", 0, 16},     {"    Heat losses", 0, 16}};

// The six values of state point p (0-based) in case c (0-based), in SI.
double CellValue(int p, int cell, int c) {
    // Each point gets different values, so a swapped row or column shows up in the grid. Point 10
    // in case 0 gives 1300000 Pa, 300000 J/kg, 20.5 kg/m3, 323.15 K, 1500 J/(kg K) and 1.0.
    // Pressure and temperature alone also depend on the case.
    switch (cell) {
        case 0:
            return 300000.0 + 100000.0 * p + 1000.0 * c;  // Pa
        case 1:
            return 200000.0 + 10000.0 * p;  // J/kg
        case 2:
            return 10.5 + p;  // kg/m3
        case 3:
            return 273.15 + 5.0 * p + c;  // K
        case 4:
            return 1000.0 + 50.0 * p;  // J/(kg K)
        default:
            return p / 10.0;  // quality
    }
}

// Writes two top-level nodes in file order, each with an implicit table (T = 0). Every column gets
// caseCount cases, and the counts in the node heads (29, 11, 6 and 15) have to match the loops
// below them, or the reader takes the next field for something else.
std::string SolverFile(int caseCount) {
    ResultsFileBytes b;
    b.int32(0).text("XXXXX").int32(2).int32(0).int32(0);
    b.int32(1).text("Results").int32(0).int32(29).int32(1);
    for (int i = 0; i < 29; ++i) {
        const bool text = i == 28;
        b.header(kResultNames[i], "", text ? 2 : 0, kResultKinds[i], text ? 0 : 1).int32(caseCount);
        for (int c = 0; c < caseCount; ++c) {
            if (text) {
                b.text("R134a");
            } else {
                // The value tells both column and case: column 10 in case 2 holds 12.5.
                b.real(i + 0.5 + c);
            }
        }
    }
    b.int32(1).text("p-h diagram").int32(11);  // kind 1, name, 11 sub-tables, no lines of its own
    for (int p = 0; p < 11; ++p) {
        b.text(kPointNames[p]).int32(6);  // kind 0 and no sub-tables: not written; 6 cells
        for (int cell = 0; cell < 6; ++cell) {
            b.header(kCellNames[cell], "Nodos", 0, kCellKinds[cell], 0).int32(caseCount);
            // Columns of a cycle summary need a value count for each case, hence the 1 before each
            // real; the detailed columns above and below have none.
            for (int c = 0; c < caseCount; ++c)
                b.int32(1).real(CellValue(p, cell, c));
        }
    }
    b.int32(2).text("Inputs").int32(0).int32(15).int32(0);
    for (const InputEntry& input : kInputs) {
        b.header(input.name, "", input.type, input.kind, input.type == 0 ? 1 : 0).int32(caseCount);
        for (int c = 0; c < caseCount; ++c) {
            if (input.type == 2) {
                b.text("");
            } else {
                // 300 K in the first case, which is the 26.85 degrees Celsius that the case grid
                // test expects.
                b.real(300.0 + c);
            }
        }
    }
    return b.str();
}

CUnitSystems ShippedUnits() {
    CUnitSystems units;
    // CALYX_DATA_DIR has to be a string literal, because it is joined to the path at compile time.
    // The unit texts and decimals expected below come from system 0 of this file, so a change to
    // the shipped data changes those results.
    units.Load(CALYX_DATA_DIR "/bin/conf/UnitSystem.bin");
    units.SetCurrentSystem(0);
    return units;
}

TEST(BinaryResultsReaderTest, SolverFileOfOneCaseFillsTheStatePointGrid) {
    const CUnitSystems units = ShippedUnits();
    CResultsSet set;
    set.ReadTemporaryData(SolverFile(1));
    EXPECT_EQ(set.GetName(), "XXXXX");
    ASSERT_EQ(set.GetNodes().size(), 2u);
    EXPECT_EQ(set.GetCaseCount(), 1);
    const CResultsNode& results = *set.GetNodes()[0];
    const CResultsNode& inputs = *set.GetNodes()[1];
    EXPECT_EQ(results.GetName(), "Results");
    EXPECT_EQ(inputs.GetName(), "Inputs");
    EXPECT_EQ(DetailedTable(results, 0).GetColumnCount(), 29);
    EXPECT_EQ(DetailedTable(inputs, 0).GetColumnCount(), 15);
    EXPECT_EQ(DetailedTable(inputs, 0).GetChildNodeCount(), 0);
    ASSERT_EQ(DetailedTable(results, 0).GetChildNodeCount(), 1);
    const CResultsNode& summary = *DetailedTable(results, 0).GetChildNodes()[0];
    EXPECT_EQ(summary.GetName(), "p-h diagram");
    EXPECT_EQ(summary.GetKind(), kCycleSummaryNode);
    ASSERT_EQ(summary.GetTableCount(), 11);

    testing::RecordingGrid grid;
    summary.FillStatePointGrid(grid, 0, units);
    // One header row and six properties make 7 rows; the name column, the unit column and eleven
    // points make 13 columns.
    ASSERT_EQ(grid.GetRows(), 7);
    ASSERT_EQ(grid.GetCols(), 13);
    std::vector<std::string> header{"Properties", "Units"};
    for (const char* name : kPointNames)
        header.emplace_back(name);
    EXPECT_EQ(grid.row(0), header);
    EXPECT_EQ(grid.column(0), (std::vector<std::string>{"Properties", "Pressure", "Enthalpy", "Density",
                                                        "Temperature", "Entropy", "Quality"}));
    // The units are single-byte text: \xB3 is the superscript three and \xB0 the degree sign, not
    // UTF-8. "C" is a literal of its own because a hex escape takes every hex digit that follows,
    // so "\xB0C" would be read as one character code.
    EXPECT_EQ(grid.column(1), (std::vector<std::string>{"Units", "kPa", "kJ/kg", "kg/m\xB3",
                                                        "\xB0"
                                                        "C",
                                                        "kJ/(kg K)", ""}));
    // Compressor outlet (point 0) and compressor inlet (point 10) in kPa,
    // kJ/kg, kg/m3, degC, kJ/(kg K) and quality, with the shipped decimals.
    EXPECT_EQ(grid.column(2), (std::vector<std::string>{"Compressor outlet", "300.00", "200.00", "10.500", "0.00",
                                                        "1.0000", "0.000"}));
    // Point 10 of CellValue after conversion: 1300000 Pa shows as 1300.00 kPa and 323.15 K as
    // 50.00 degrees Celsius.
    EXPECT_EQ(grid.column(12), (std::vector<std::string>{"Compressor inlet", "1300.00", "300.00", "20.500", "50.00",
                                                         "1.5000", "1.000"}));

    // The results and inputs in the case grid, the inputs linked under the results.
    CResultsSet linked;
    // The inputs come from the one-case set while the results read next have three cases, so the
    // grid has to cope with tables of different length.
    linked.SetInputsTable(&DetailedTable(inputs, 0));
    linked.ReadTemporaryData(SolverFile(3));
    testing::RecordingGrid caseGrid;
    linked.GetNodes()[0]->GetTables()[0]->ShowCasesInGrid(caseGrid, units);
    // Row 0 is the header, rows 1 to 29 the results, row 30 separates, and rows 31 to 45 are the
    // inputs. The last result is therefore row 29 and the first input row 31. Columns are name,
    // unit and one per case.
    EXPECT_EQ(caseGrid.GetRows(), 1 + 29 + 1 + 15);
    EXPECT_EQ(caseGrid.GetCols(), 2 + 3);
    EXPECT_EQ(caseGrid.row(29), (std::vector<std::string>{"Refrigerant", "", "R134a", "R134a", "R134a"}));
    // 300 K less 273.15 gives 26.85; the second and third case, which the inputs table lacks, show
    // "-".
    EXPECT_EQ(caseGrid.row(31), (std::vector<std::string>{"Condensation Temp.",
                                                          "\xB0"
                                                          "C",
                                                          "26.85", "-", "-"}))
        << "the inputs table given holds one case";
}

// Cuts the file at every byte, inside numbers and texts as well as between fields. No proper
// prefix is a complete file, because the counts read earlier still announce more, so each cut has
// to report the end of data.
TEST(BinaryResultsReaderTest, EveryCutOfASolverFileFailsAndChangesNothing) {
    const std::string file = SolverFile(2);
    CResultsSet whole;
    // Reads the uncut file first, so that the failures below are due to the cut and not to a
    // mistake in SolverFile.
    ASSERT_NO_THROW(whole.ReadTemporaryData(file));
    for (std::size_t cut = 0; cut < file.size(); ++cut) {
        SCOPED_TRACE(cut);
        CResultsSet set;
        Prefill(set);
        const std::string before = StoredResults(set);
        try {
            set.ReadTemporaryData(std::string_view(file).substr(0, cut));
            ADD_FAILURE() << "no exception";
        } catch (const CCalyxFileException& e) {
            EXPECT_EQ(e.GetMessage(), kResultsFileEnded);
        }
        // ASSERT stops at the first cut that changes the set; the loop has one round per byte and
        // would otherwise repeat the same failure many times over.
        ASSERT_EQ(StoredResults(set), before);
    }
}

class ResultsFileTest : public ::testing::Test {
protected:

    // The stream is closed when the function returns, so the bytes are on disk before the caller
    // gets to use the path.
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream out(m_dir / name, std::ios::binary);
        out << bytes;
        return (m_dir / name).string();
    }
    // Composes a path without creating anything, which lets a test ask for a name that differs in
    // case from the written one or does not exist.
    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    calyx::testing::TempFolder m_temp{"results"};
    // Initialised from m_temp, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    const std::filesystem::path m_dir = m_temp.path();
};

TEST_F(ResultsFileTest, FindsTheFileWithoutRegardToCase) {
    struct Row {
        const char* written;
        const char* read;
    };
    // Differences in both directions, lower case for a mixed name and upper case for a mixed name,
    // and one exact match. On a file system that tells case apart, opening the given name directly
    // would fail for the first two.
    const Row rows[] = {{"Summary.bin", "summary.bin"}, {"ResProps.bin", "RESPROPS.BIN"}, {"x.bin", "x.bin"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.read);
        Write(row.written, SolverFile(1));
        CResultsSet set;
        set.ReadTemporaryFile(PathOf(row.read));
        EXPECT_EQ(set.GetNodes().size(), 2u);
    }
}

TEST_F(ResultsFileTest, AFileThatCannotBeOpenedIsNotTheFileForm) {
    // A directory exists under its name but is no file to read; it has to fail with the same text
    // as a missing file, not as damaged data.
    std::filesystem::create_directories(m_dir / "folder.bin");
    for (const char* name : {"missing.bin", "folder.bin"}) {
        SCOPED_TRACE(name);
        CResultsSet set;
        Prefill(set);
        const std::string before = StoredResults(set);
        // The handler for the file form stands first so that such an exception is reported as a
        // failure here; the general handler below checks the expected one. No stream was opened,
        // so there is none to hand over.
        try {
            set.ReadTemporaryFile(PathOf(name));
            ADD_FAILURE() << "no exception";
        } catch (const CCalyxFileException&) {
            ADD_FAILURE() << "thrown as the file form";
        } catch (const CCalyxException& e) {
            EXPECT_EQ(e.GetMessage(), kResultsFileOpenFailed);
            EXPECT_EQ(e.GetCode(), kCodeWarning);
        }
        EXPECT_EQ(StoredResults(set), before);
    }
    // A damaged file on disk fails with the file form.
    const std::string path = Write("Summary.bin", SolverFile(1).substr(0, 40));
    // The 40 bytes on disk end inside the first node: 22 for the head, 4 for the position, 8 for
    // "Results" and 4 for T, then half of V.
    CResultsSet set;
    EXPECT_THROW(set.ReadTemporaryFile(path), CCalyxFileException);
}

TEST_F(ResultsFileTest, EndlessFileIsRefusedWithoutReadingItWhole) {
    // A name that leads to an endless stream, or to a file larger than any
    // results file, must not exhaust memory: a device is not even opened,
    // and a larger file is known by its size.
    std::error_code error;
    std::filesystem::create_symlink("/dev/zero", m_dir / "Summary.bin", error);
    // Creating a link can be refused by the system or its permissions; the test is then skipped
    // and not failed.
    if (error)
        GTEST_SKIP() << "cannot create the link: " << error.message();
    std::ofstream(m_dir / "Large.bin", std::ios::binary) << "";
    // One byte more than 64 MiB (67108865 bytes). The file is extended by its size alone, without
    // this test writing the content.
    std::filesystem::resize_file(m_dir / "Large.bin", (std::uintmax_t{64} << 20) + 1);
    const struct {
        const char* name;
        const char* message;
    } rows[] = {
        {"summary.bin", kResultsFileOpenFailed},
        {"large.bin", kResultsFileTooLong},
    };
    // Both names are asked for in lower case, so the lookup without regard to case also leads to
    // the link and to the large file.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CResultsSet set;
        try {
            set.ReadTemporaryFile((m_dir / row.name).string());
            ADD_FAILURE() << "an endless file was accepted";
        } catch (const CCalyxException& e) {
            EXPECT_EQ(e.GetMessage(), row.message);
        }
    }
}

}  // namespace
}  // namespace framework
