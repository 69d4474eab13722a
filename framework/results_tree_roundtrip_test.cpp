// Files written by the solver's and the property library's results tree,
// read back by the program's reader into the same values.

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "auxiliary/shared/results_tree.h"
#include "framework/result_table.h"
#include "framework/results_set.h"
#include "testing/temp_folder.h"

namespace framework {
namespace {

const CDetailedResultTable& Detailed(const CResultsNode& node, int table) {
    return dynamic_cast<const CDetailedResultTable&>(*node.GetTables().at(table));
}

template <typename T>
const typename CTypedResultVariable<T>::Cases& CasesOf(const CResultTable& table, int column) {
    return static_cast<const CTypedResultVariable<T>&>(*table.GetColumns().at(column).variable).GetCases();
}

constexpr int kCases = 3;

// The section "Results" as the solver fills it, case by case: variables of
// every type (a 50-character name is stored cut to 40) and a kind-1 table
// of three state points with two cells per line.
void FillSolverTree(auxiliary::ResultsTree& tree) {
    auxiliary::ResultsNode* results = nullptr;
    auxiliary::ResultsNode* inputs = nullptr;
    auxiliary::ResultsTable* points[3] = {};
    for (int c = 0; c < kCases; ++c) {
        if (c == 0) {
            results = &tree.AddChildNode(0, "Results", tree.Root());
            inputs = &tree.AddChildNode(0, "Inputs", tree.Root());
            tree.AddVariable("COP", 0, 26, 1, *results);
            tree.AddVariable(std::string(50, 'N'), 1, 21, 0, *results);
            tree.AddVariable("Refrigerant", 2, 0, 0, *results);
            auto& diagram = tree.AddTable(1, "p-h diagram", *results);
            points[0] = &tree.AddSubTable(0, "Compressor outlet", diagram);
            points[1] = &tree.AddSubTable(0, "Isentropic", diagram);
            points[2] = &tree.AddSubTable(0, "Condenser inlet", diagram);
            tree.AddVariable("Condensation Temp.", 0, 1, 1, *inputs);
            tree.AddVariable("    Heading", 2, 0, 0, *inputs);
        }
        std::int32_t position = 1;
        tree.AppendVariableValue(position, 3.0 + c / 3.0, 0, "", *results);
        tree.AppendVariableValue(position, 0.0, -7 * c, "", *results);
        tree.AppendVariableValue(position, 0.0, 0, "  R134a", *results);
        for (int p = 0; p < 3; ++p) {
            const std::int32_t line = tree.AddTableLine(*points[p]);
            tree.AddTableCell(line, "Pressure", "Nodos", 0, 3, 0, *points[p]);
            tree.AddTableCell(line, "Temperature", "Nodos", 0, 1, 0, *points[p]);
            std::int32_t cell = 1;
            tree.AppendTableCellValue(line, cell, 1e5 * (p + 1) + c, 0, "", *points[p]);
            tree.AppendTableCellValue(line, cell, 273.15 + 0.1 * p + c, 0, "", *points[p]);
        }
        position = 1;
        tree.AppendVariableValue(position, 313.15 + c, 0, "", *inputs);
        tree.AppendVariableValue(position, 0.0, 0, "", *inputs);
    }
}

class ResultsTreeRoundTripTest : public ::testing::Test {
protected:
    calyx::testing::TempFolder m_temp{"roundtrip"};
    const std::filesystem::path m_dir = m_temp.path();
};

TEST_F(ResultsTreeRoundTripTest, SolverFileReadsBackIntoTheSameValues) {
    auxiliary::ResultsTree tree;
    tree.SetBaseName((m_dir / "Summary").string());
    FillSolverTree(tree);
    tree.WriteFile();

    CResultsSet set;
    set.ReadTemporaryFile((m_dir / "summary.bin").string());
    EXPECT_EQ(set.GetName(), "XXXXX");
    EXPECT_EQ(set.GetCaseCount(), kCases);
    ASSERT_EQ(set.GetNodes().size(), 2u);

    const CResultsNode& results = *set.GetNodes()[0];
    EXPECT_EQ(results.GetName(), "Results");
    const CDetailedResultTable& table = Detailed(results, 0);
    ASSERT_EQ(table.GetColumnCount(), 3);
    const CResultVariable& cop = *table.GetColumns()[0].variable;
    EXPECT_EQ(cop.GetName(), "COP");
    EXPECT_EQ(cop.GetDescription(), "");
    EXPECT_EQ(cop.GetUnitKind(), 26);
    EXPECT_TRUE(cop.IsPlottable());
    EXPECT_EQ(CasesOf<double>(table, 0), (CRealResultVariable::Cases{{3.0}, {3.0 + 1 / 3.0}, {3.0 + 2 / 3.0}}));
    EXPECT_EQ(table.GetColumns()[1].variable->GetName(), std::string(40, 'N'));
    EXPECT_EQ(table.GetColumns()[1].variable->GetUnitKind(), 21);
    EXPECT_FALSE(table.GetColumns()[1].variable->IsPlottable());
    EXPECT_EQ(CasesOf<int>(table, 1), (CIntegerResultVariable::Cases{{0}, {-7}, {-14}}));
    EXPECT_EQ(CasesOf<std::string>(table, 2), (CStringResultVariable::Cases{{"  R134a"}, {"  R134a"}, {"  R134a"}}))
        << "leading blanks stay, trailing blanks go";

    ASSERT_EQ(table.GetChildNodeCount(), 1);
    const CResultsNode& diagram = *table.GetChildNodes()[0];
    EXPECT_EQ(diagram.GetName(), "p-h diagram");
    EXPECT_EQ(diagram.GetKind(), kCycleSummaryNode);
    ASSERT_EQ(diagram.GetTableCount(), 3);
    const char* const names[] = {"Compressor outlet", "Isentropic", "Condenser inlet"};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const CResultTable& point = *diagram.GetTables()[p];
        EXPECT_EQ(point.GetTitle(), names[p]);
        EXPECT_EQ(point.GetKind(), kCycleSummaryNode);
        ASSERT_EQ(point.GetColumnCount(), 2);
        EXPECT_EQ(point.GetColumns()[0].variable->GetName(), "Pressure");
        EXPECT_EQ(point.GetColumns()[0].variable->GetDescription(), "Nodos");
        EXPECT_EQ(point.GetColumns()[1].variable->GetUnitKind(), 1);
        CRealResultVariable::Cases pressures, temperatures;
        for (int c = 0; c < kCases; ++c) {
            pressures.push_back({1e5 * (p + 1) + c});
            temperatures.push_back({273.15 + 0.1 * p + c});
        }
        EXPECT_EQ(CasesOf<double>(point, 0), pressures);
        EXPECT_EQ(CasesOf<double>(point, 1), temperatures);
    }

    const CResultsNode& inputs = *set.GetNodes()[1];
    EXPECT_EQ(inputs.GetName(), "Inputs");
    const CDetailedResultTable& inputTable = Detailed(inputs, 0);
    EXPECT_EQ(inputTable.GetChildNodeCount(), 0);
    EXPECT_EQ(CasesOf<double>(inputTable, 0), (CRealResultVariable::Cases{{313.15}, {314.15}, {315.15}}));
    EXPECT_EQ(inputTable.GetColumns()[1].variable->GetName(), "    Heading");
    EXPECT_EQ(CasesOf<std::string>(inputTable, 1), (CStringResultVariable::Cases{{""}, {""}, {""}}));
}

TEST_F(ResultsTreeRoundTripTest, PropertyTableFileAndEmptyTreeReadBack) {
    // A property table: one section of variables, one value per point; a
    // value that is not a number keeps its bits.
    auxiliary::ResultsTree tree;
    tree.SetBaseName((m_dir / "ResProps").string());
    auto& section = tree.AddChildNode(0, "Results", tree.Root());
    tree.AddVariable("Temperature", 0, 1, 1, section);
    tree.AddVariable("Pressure", 0, 3, 1, section);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int point = 0; point < 4; ++point) {
        std::int32_t position = 1;
        tree.AppendVariableValue(position, 253.15 + 20 * point, 0, "", section);
        tree.AppendVariableValue(position, point == 3 ? nan : 1e5 * point, 0, "", section);
    }
    tree.WriteFile();

    CResultsSet set;
    set.ReadTemporaryFile((m_dir / "RESPROPS.BIN").string());
    ASSERT_EQ(set.GetNodes().size(), 1u);
    const CDetailedResultTable& table = Detailed(*set.GetNodes()[0], 0);
    EXPECT_EQ(CasesOf<double>(table, 0), (CRealResultVariable::Cases{{253.15}, {273.15}, {293.15}, {313.15}}));
    const auto& pressures = CasesOf<double>(table, 1);
    ASSERT_EQ(pressures.size(), 4u);
    EXPECT_EQ(pressures[2], std::vector<double>{2e5});
    EXPECT_TRUE(std::isnan(pressures[3].at(0)));

    // A tree without sections: the title alone.
    auxiliary::ResultsTree empty;
    CResultsSet emptySet;
    emptySet.ReadTemporaryData(empty.Encode());
    EXPECT_EQ(emptySet.GetName(), "XXXXX");
    EXPECT_TRUE(emptySet.GetNodes().empty());
}

}  // namespace
}  // namespace framework
