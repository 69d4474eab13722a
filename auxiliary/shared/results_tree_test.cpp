#include "auxiliary/shared/results_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "auxiliary/shared/test_support.h"

namespace auxiliary {
namespace {

using testing::Bytes;
using testing::TempDir;

TEST(ResultsTreeTest, EmptyTreeHasNamedRoot) {
    ResultsTree tree;
    const std::string empty = Bytes().i32(0).z("XXXXX").i32(0).i32(0).i32(0).str();
    EXPECT_EQ(tree.Encode(), empty);
    tree.AddVariable("x", kRealResult, 0, 0, tree.AddChildNode(0, "Results", tree.Root()));
    tree.Clear();
    EXPECT_EQ(tree.Encode(), empty);
}

// The shape the solver writes: a root with two sections; the first holds
// variables and one kind-1 table of kind-0 sub-tables with one line per case,
// the second only variables.
TEST(ResultsTreeTest, TwoSectionTreeGoldenBytes) {
    ResultsTree tree;
    ResultsNode& results = tree.AddChildNode(0, "Results", tree.Root());
    ResultsNode& inputs = tree.AddChildNode(0, "Inputs", tree.Root());
    tree.AddVariable("COP", kRealResult, 7, 1, results);
    tree.AddVariable("Refrigerant", kTextResult, 0, 0, results);
    tree.AddVariable("Mode", kIntegerResult, 0, 0, inputs);
    ResultsTable& summary = tree.AddTable(1, "Cycle", results);
    ResultsTable& point1 = tree.AddSubTable(0, "Point 1", summary);
    ResultsTable& point2 = tree.AddSubTable(0, "Point 2", summary);

    const double cops[] = {3.25, 2.5};
    for (int c = 0; c < 2; ++c) {
        std::int32_t position = 1;
        tree.AppendVariableValue(position, cops[c], 0, "", results);
        tree.AppendVariableValue(position, 0, 0, c == 0 ? "R134a" : "", results);
        EXPECT_EQ(position, 3);
        position = 1;
        tree.AppendVariableValue(position, 0, 10 + c, "", inputs);
        for (ResultsTable* point : {&point1, &point2}) {
            const std::int32_t line = tree.AddTableLine(*point);
            EXPECT_EQ(line, c + 1);
            tree.AddTableCell(line, "T", "Temperature", kRealResult, 3, 1, *point);
            tree.AddTableCell(line, "Phase", "", kTextResult, 0, 0, *point);
            std::int32_t cell = 1;
            tree.AppendTableCellValue(line, cell, 270.0 + c, 0, "", *point);
            tree.AppendTableCellValue(line, cell, 0, 0, "vapour", *point);
            EXPECT_EQ(cell, 3);
        }
    }

    auto pointBytes = [](const char* name) {
        return Bytes()
            .z(name)
            .i32(2)  // columns
            .z("T")
            .z("Temperature")
            .i32(0)
            .i32(3)
            .i32(1)  // header of column 1
            .i32(2)  // lines
            .i32(1)
            .real(270.0)
            .i32(1)
            .real(271.0)  // values per line
            .z("Phase")
            .z("")
            .i32(2)
            .i32(0)
            .i32(0)
            .i32(2)
            .i32(1)
            .z("vapour")
            .i32(1)
            .z("vapour")
            .str();
    };
    const std::string expected = Bytes()
                                     .i32(0)
                                     .z("XXXXX")
                                     .i32(2)
                                     .i32(0)
                                     .i32(0)
                                     .i32(1)
                                     .z("Results")
                                     .i32(0)
                                     .i32(2)
                                     .i32(1)
                                     .z("COP")
                                     .z("")
                                     .i32(0)
                                     .i32(7)
                                     .i32(1)
                                     .i32(2)
                                     .real(3.25)
                                     .real(2.5)
                                     .z("Refrigerant")
                                     .z("")
                                     .i32(2)
                                     .i32(0)
                                     .i32(0)
                                     .i32(2)
                                     .z("R134a")
                                     .z("")
                                     .i32(1)
                                     .z("Cycle")
                                     .i32(2)
                                     .raw(pointBytes("Point 1"))
                                     .raw(pointBytes("Point 2"))
                                     .i32(2)
                                     .z("Inputs")
                                     .i32(0)
                                     .i32(1)
                                     .i32(0)
                                     .z("Mode")
                                     .z("")
                                     .i32(1)
                                     .i32(0)
                                     .i32(0)
                                     .i32(2)
                                     .i32(10)
                                     .i32(11)
                                     .str();
    EXPECT_EQ(tree.Encode(), expected);
}

// A table with exactly one sub-table (and one line of one cell): its count
// and its only sub-table are written like any other.
TEST(ResultsTreeTest, TableWithOneSubTable) {
    ResultsTree tree;
    ResultsNode& results = tree.AddChildNode(0, "Results", tree.Root());
    ResultsTable& summary = tree.AddTable(1, "Cycle", results);
    ResultsTable& point = tree.AddSubTable(0, "Point 1", summary);
    const std::int32_t line = tree.AddTableLine(point);
    tree.AddTableCell(line, "T", "Temperature", kRealResult, 3, 1, point);
    std::int32_t cell = 1;
    tree.AppendTableCellValue(line, cell, 270.0, 0, "", point);
    const std::string expected = Bytes()
                                     .i32(0)
                                     .z("XXXXX")
                                     .i32(1)
                                     .i32(0)
                                     .i32(0)
                                     .i32(1)
                                     .z("Results")
                                     .i32(0)
                                     .i32(0)
                                     .i32(1)
                                     .i32(1)
                                     .z("Cycle")
                                     .i32(1)  // one sub-table
                                     .z("Point 1")
                                     .i32(1)  // one column
                                     .z("T")
                                     .z("Temperature")
                                     .i32(0)
                                     .i32(3)
                                     .i32(1)
                                     .i32(1)  // one line
                                     .i32(1)
                                     .real(270.0)
                                     .str();
    EXPECT_EQ(tree.Encode(), expected);
}

TEST(ResultsTreeTest, NamesAreCutAtFortyAndTextValuesAtEighty) {
    ResultsTree tree;
    const std::string longName(45, 'n');
    ResultsNode& node = tree.AddChildNode(0, longName, tree.Root());
    EXPECT_EQ(view(node.name), std::string(40, 'n') + std::string(40, ' '));
    tree.AddVariable("  lead", kTextResult, 0, 0, node);
    std::int32_t position = 1;
    tree.AppendVariableValue(position, 0, 0, std::string(90, 'v'), node);
    EXPECT_EQ(view(node.variables[0].textValues[0]), std::string(80, 'v'));
    const std::string bytes = tree.Encode();
    EXPECT_NE(bytes.find(std::string(40, 'n') + '\0'), std::string::npos);
    EXPECT_NE(bytes.find(std::string("  lead") + '\0'), std::string::npos);  // leading blanks kept
    EXPECT_NE(bytes.find(std::string(80, 'v') + '\0'), std::string::npos);
}

TEST(ResultsTreeTest, EmptyItemsAndSpecialValues) {
    ResultsTree tree;
    ResultsNode& node = tree.AddChildNode(0, "S", tree.Root());
    tree.AddVariable("Empty", kRealResult, 1, 0, node);
    tree.AddVariable("NaN", kRealResult, 1, 0, node);
    tree.AddTable(0, "Bare", node);
    node.variables[1].realValues.push_back(std::numeric_limits<double>::quiet_NaN());
    const std::string expected = Bytes()
                                     .i32(0)
                                     .z("XXXXX")
                                     .i32(1)
                                     .i32(0)
                                     .i32(0)
                                     .i32(1)
                                     .z("S")
                                     .i32(0)
                                     .i32(2)
                                     .i32(1)
                                     .z("Empty")
                                     .z("")
                                     .i32(0)
                                     .i32(1)
                                     .i32(0)
                                     .i32(0)
                                     .z("NaN")
                                     .z("")
                                     .i32(0)
                                     .i32(1)
                                     .i32(0)
                                     .i32(1)
                                     .real(std::numeric_limits<double>::quiet_NaN())
                                     .z("Bare")
                                     .str();
    EXPECT_EQ(tree.Encode(), expected);
}

// After n cases with one line per case, cell [i][j] holds case i's value and
// the columns take their headers from the last line; a line with fewer cells
// than the last one contributes no values to the missing columns.
TEST(ResultsTreeTest, TableColumnsFollowTheLastLine) {
    ResultsTree tree;
    ResultsNode& node = tree.AddChildNode(0, "S", tree.Root());
    ResultsTable& table = tree.AddTable(0, "T", node);
    tree.AddTableLine(table);
    tree.AddTableCell(1, "a", "", kIntegerResult, 0, 0, table);
    std::int32_t cell = 1;
    tree.AppendTableCellValue(1, cell, 0, 5, "", table);
    tree.AddTableLine(table);
    tree.AddTableCell(2, "a2", "d", kIntegerResult, 4, 1, table);
    tree.AddTableCell(2, "b", "", kIntegerResult, 0, 0, table);
    cell = 1;
    tree.AppendTableCellValue(2, cell, 0, 6, "", table);
    tree.AppendTableCellValue(2, cell, 0, 7, "", table);
    const std::string tableBytes = Bytes()
                                       .z("T")
                                       .i32(2)
                                       .z("a2")
                                       .z("d")
                                       .i32(1)
                                       .i32(4)
                                       .i32(1)
                                       .i32(2)
                                       .i32(1)
                                       .i32(5)
                                       .i32(1)
                                       .i32(6)
                                       .z("b")
                                       .z("")
                                       .i32(1)
                                       .i32(0)
                                       .i32(0)
                                       .i32(2)
                                       .i32(0)
                                       .i32(1)
                                       .i32(7)
                                       .str();
    const std::string encoded = tree.Encode();
    ASSERT_GE(encoded.size(), tableBytes.size());
    EXPECT_EQ(encoded.substr(encoded.size() - tableBytes.size()), tableBytes);
}

TEST(ResultsTreeTest, MisusedPositionsAreRefused) {
    ResultsTree tree;
    ResultsNode& node = tree.AddChildNode(0, "S", tree.Root());
    tree.AddVariable("x", kRealResult, 0, 0, node);
    std::int32_t position = 2;
    EXPECT_THROW(tree.AppendVariableValue(position, 1, 0, "", node), std::out_of_range);
    position = 0;
    EXPECT_THROW(tree.AppendVariableValue(position, 1, 0, "", node), std::out_of_range);
    EXPECT_EQ(position, 0);
    EXPECT_THROW(tree.AddVariable("y", 3, 0, 0, node), std::invalid_argument);
    ResultsTable& table = tree.AddTable(0, "T", node);
    EXPECT_THROW(tree.AddTableCell(1, "c", "", kRealResult, 0, 0, table), std::out_of_range);
    tree.AddTableLine(table);
    tree.AddTableLine(table);
    EXPECT_THROW(tree.AddTableCell(1, "c", "", kRealResult, 0, 0, table), std::out_of_range);
    std::int32_t cell = 1;
    EXPECT_THROW(tree.AppendTableCellValue(2, cell, 0, 0, "", table), std::out_of_range);
    EXPECT_THROW(tree.AppendTableCellValue(3, cell, 0, 0, "", table), std::out_of_range);
}

TEST(ResultsTreeTest, FileNameFromBaseName) {
    struct Row {
        std::string base;
        std::string file;
    };
    const Row rows[] = {
        {"", ".bin"},
        {"study1   ", "study1.bin"},
        {"ResProps", "ResProps.bin"},
        {std::string(98, 'b'), std::string(98, 'b') + ".b"},
        {std::string(120, 'b'), std::string(100, 'b')},
    };
    ResultsTree tree;
    EXPECT_EQ(tree.FileName(), "Summary.bin");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.base);
        tree.SetBaseName(row.base);
        EXPECT_EQ(tree.FileName(), row.file);
    }
}

TEST(ResultsTreeTest, WriteFileCreatesOrReplacesTheFile) {
    TempDir dir;
    ResultsTree tree;
    tree.SetBaseName(dir.file("Summary"));
    testing::writeFile(dir.file("Summary.bin"), std::string(1000, 'x'));
    tree.WriteFile();
    EXPECT_EQ(testing::readFile(dir.file("Summary.bin")), tree.Encode());

    tree.SetBaseName(dir.file("missing/Summary"));
    try {
        tree.WriteFile();
        FAIL() << "no error for a folder that does not exist";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("missing/Summary.bin"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace auxiliary
