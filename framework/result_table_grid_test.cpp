#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/result_table.h"
#include "framework/results_test_support.h"
#include "framework/unit_systems_fixture.h"
#include "platform/c_numbers.h"

namespace framework {
namespace {

using testing::kLength;
using testing::kNone;
using testing::RecordingComboBox;
using testing::RecordingGrid;
using Texts = std::vector<std::string>;

// Alignment that a recorded cell reports as long as nothing has aligned that cell itself.
constexpr short kUnset = -1;

// Five columns over four cases: lengths (shown in mm with one decimal),
// plain reals, integers, texts, and a quantity that case 3 lacks.
std::unique_ptr<CResultTable> CaseTable() {
    auto table = std::make_unique<CResultTable>();
    table->SetName("Results");
    table->SetTitle("Results");
    // The label has exactly twelve characters and is the longest text of the label column, which
    // the width test relies on. 0.001 is shown as "1.0".
    table->AddColumn(std::make_unique<CRealResultVariable>(
        "L", "", "Twelve chars", true, CRealResultVariable::Cases{{0.001}, {0.002}, {0.003}, {0.004}}, kLength));
    table->AddColumn(std::make_unique<CRealResultVariable>(
        "A", "", "A", false, CRealResultVariable::Cases{{1.0}, {2.0}, {3.0}, {4.0}}, kNone));
    table->AddColumn(std::make_unique<CIntegerResultVariable>(
        "B", "", "B", true, CIntegerResultVariable::Cases{{5}, {6}, {7}, {8}}, kNone));
    table->AddColumn(std::make_unique<CStringResultVariable>(
        "C", "", "C", true, CStringResultVariable::Cases{{"w"}, {"x"}, {"y"}, {"z"}}, kNone));
    // The empty third list keeps the case in place, so the values of case 4 do not move up. This
    // variable and "A" are not plottable, which matters for the combo box test.
    table->AddColumn(std::make_unique<CRealResultVariable>(
        "D", "", "D", false, CRealResultVariable::Cases{{1.0}, {2.0}, {}, {4.0}}, kNone));
    return table;
}

// Three inputs, of which the grid expects four cases but finds three.
std::unique_ptr<CDetailedResultTable> Inputs() {
    auto table = std::make_unique<CDetailedResultTable>();
    table->SetName("Inputs");
    // These lengths are ten times those of CaseTable, so 0.01 shows as "10.0" and linked rows
    // cannot be mistaken for own rows.
    table->AddColumn(std::make_unique<CRealResultVariable>(
        "I1", "", "In1", false, CRealResultVariable::Cases{{0.01}, {0.02}, {0.03}}, kLength));
    table->AddColumn(std::make_unique<CIntegerResultVariable>("I2", "", "In2", false,
                                                              CIntegerResultVariable::Cases{{1}, {2}, {3}}, kNone));
    table->AddColumn(std::make_unique<CStringResultVariable>(
        "I3", "", "In3", false, CStringResultVariable::Cases{{"a"}, {"b"}, {"c"}}, kNone));
    return table;
}

TEST(ResultGridTest, CaseGridShowsOwnRowsSeparatorAndLinkedRows) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    const std::unique_ptr<CDetailedResultTable> inputs = Inputs();
    const std::unique_ptr<CResultTable> table = CaseTable();
    // The link is a plain pointer and inputs keeps ownership. It is declared before the table, so
    // it is destroyed after it.
    table->SetLinkedTable(inputs.get());

    RecordingGrid grid;
    table->ShowCasesInGrid(grid, units);

    // One header row, five own rows, one separator and three linked rows make 10. Label, units and
    // four cases make 6 columns.
    ASSERT_EQ(grid.GetRows(), 10);
    ASSERT_EQ(grid.GetCols(), 6);
    EXPECT_EQ(grid.fixedRows, 1);
    EXPECT_EQ(grid.fixedCols, 0);
    // The "-" in row D stands for the one value case 3 lacks. The "-" at the end of the last three
    // rows appears because the inputs have only three cases while the grid has four.
    const std::vector<Texts> expected = {
        {"", "Units", "Case 1", "Case 2", "Case 3", "Case 4"},
        {"Twelve chars", "mm", "1.0", "2.0", "3.0", "4.0"},
        {"A", "", "1", "2", "3", "4"},
        {"B", "", "5", "6", "7", "8"},
        {"C", "", "w", "x", "y", "z"},
        {"D", "", "1", "2", "-", "4"},
        {"", "", "", "", "", ""},
        {"In1", "mm", "10.0", "20.0", "30.0", "-"},
        {"In2", "", "1", "2", "3", "-"},
        {"In3", "", "a", "b", "c", "-"},
    };
    for (int r = 0; r < 10; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(grid.row(r), expected[static_cast<std::size_t>(r)]);
        // Label and unit cells are button face on every row but the header.
        const std::uint32_t face = r == 0 ? 0 : kButtonFaceColor;
        EXPECT_EQ(grid.cell(r, 0).backColor, face);
        EXPECT_EQ(grid.cell(r, 1).backColor, face);
        for (int c = 2; c < 6; ++c) {
            EXPECT_EQ(grid.cell(r, c).backColor, 0u);
            // Texts are centred, numbers keep the column's alignment.
            const bool centred = r == 0 || r == 4 || r == 9;
            // Rows 4 and 9 are the text variables C and In3, and row 0 is the header, which
            // SetupCaseGrid centres.
            EXPECT_EQ(grid.cell(r, c).alignment, centred ? kAlignCenterCenter : kUnset) << "column " << c;
        }
    }
    EXPECT_EQ(grid.cell(0, 1).alignment, kAlignCenterCenter);
    EXPECT_EQ(grid.cell(0, 0).alignment, kUnset);
    // Only the label column gets a column alignment; the centring above is set on single cells.
    EXPECT_EQ(grid.colAlignment, (std::map<int, short>{{0, kAlignLeftCenter}}));
    // 85 twips per character of the longest text, plus 150.
    EXPECT_EQ(grid.colWidth, (std::map<int, int>{{0, 85 * 12 + 150},
                                                 {1, 85 * 5 + 150},
                                                 {2, 85 * 6 + 150},
                                                 {3, 85 * 6 + 150},
                                                 {4, 85 * 6 + 150},
                                                 {5, 85 * 6 + 150}}));
}

// A case whose values were dropped is failed: its column holds no number,
// its header says so, and the inputs it was run with stay below. A case
// that lacks one value only is not failed.
TEST(ResultGridTest, FailedCaseIsTitledAndShowsNoNumbers) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    const std::unique_ptr<CDetailedResultTable> inputs = Inputs();
    const std::unique_ptr<CResultTable> table = CaseTable();
    table->SetLinkedTable(inputs.get());
    EXPECT_FALSE(table->IsFailedCase(2));
    // ClearCase counts from zero, so this empties the case titled "Case 2".
    table->ClearCase(1);
    // An index beyond the four cases must be accepted and must not make a new failed case.
    table->ClearCase(9);
    EXPECT_TRUE(table->IsFailedCase(1));
    // Case index 2 lacks its value in D only, and the other four variables still have theirs.
    EXPECT_FALSE(table->IsFailedCase(2));
    EXPECT_FALSE(table->IsFailedCase(9));
    // Clearing a case does not pass through the link, so the inputs keep their values for it.
    EXPECT_FALSE(inputs->IsFailedCase(1));

    RecordingGrid grid;
    table->ShowCasesInGrid(grid, units);
    EXPECT_EQ(grid.row(0), (Texts{"", "Units", "Case 1", "Case 2 (failed)", "Case 3", "Case 4"}));
    // Grid column 3 is case index 1: title, five missing values, the separator, then the three
    // inputs of that case.
    EXPECT_EQ(grid.column(3), (Texts{"Case 2 (failed)", "-", "-", "-", "-", "-", "", "20.0", "2", "b"}));
}

TEST(ResultGridTest, CaseGridWithoutLinkOrColumns) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    RecordingGrid grid;
    CaseTable()->ShowCasesInGrid(grid, units);
    // Without a link there is no separator either, only the header and five rows.
    EXPECT_EQ(grid.GetRows(), 6);
    EXPECT_EQ(grid.GetCols(), 6);

    // A table without columns leaves the grid untouched.
    RecordingGrid untouched;
    untouched.SetRows(2);
    untouched.SetCols(2);
    untouched.SetTextMatrix(1, 1, "keep");
    CResultTable empty;
    empty.ShowCasesInGrid(untouched, units);
    EXPECT_EQ(untouched.GetRows(), 2);
    EXPECT_EQ(untouched.GetCols(), 2);
    EXPECT_EQ(untouched.text(1, 1), "keep");
    // The recorder still holds its starting value, which shows that the method returned before any
    // setup of the grid.
    EXPECT_EQ(untouched.fixedRows, -1);
    EXPECT_TRUE(untouched.colWidth.empty());
}

TEST(ResultGridTest, AutoSizeWidths) {
    struct Row {
        const char* what;
        std::string text;  // the longest text of the column
        int autoSize;      // AutoSizeGridColumns with extra width 30
        int caseGrid;      // AutoSizeCaseGridColumns
    };
    // With extra width 30, no text and one character both give 1030, because they count as ten
    // characters, while two characters give only 230. The case grid has no such rule and grows
    // evenly from 150.
    const Row rows[] = {
        {"empty column", "", 30 + 1000, 150},
        {"one character", "x", 30 + 1000, 85 + 150},
        {"two characters", "xy", 30 + 200, 170 + 150},
        {"twelve characters", "123456789012", 30 + 1200, 1170},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RecordingGrid grid;
        grid.SetRows(3);
        grid.SetCols(2);
        // The text sits in the last row, so the search for the longest text has to reach the end
        // of the column.
        grid.SetTextMatrix(2, 1, row.text);
        // The range 1 to 5 goes past the two columns of the grid; column 0 lies before it and must
        // get no width.
        AutoSizeGridColumns(1, 5, 30, kAlignLeftCenter, grid);
        EXPECT_EQ(grid.colWidth, (std::map<int, int>{{1, row.autoSize}})) << "columns from first, below Cols";
        EXPECT_EQ(grid.colAlignment, (std::map<int, short>{{1, kAlignLeftCenter}}));
        // A table without columns is enough, because this method reads only the grid.
        CResultTable().AutoSizeCaseGridColumns(grid);
        EXPECT_EQ(grid.colWidth.at(1), row.caseGrid);
        EXPECT_EQ(grid.colWidth.at(0), 150);
    }
    // A grid without rows counts ten characters.
    RecordingGrid noRows;
    // Of three columns only 0 and 1 are sized, since the last column passed is exclusive.
    noRows.SetCols(3);
    AutoSizeGridColumns(0, 2, 0, kAlignCenterCenter, noRows);
    EXPECT_EQ(noRows.colWidth, (std::map<int, int>{{0, 1000}, {1, 1000}}));
}

TEST(ResultGridTest, VariableGridHasOneRowPerCaseAndOneColumnPerValue) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    // The two cases hold three values and one value, so the grid needs 3 + 1 columns and the
    // second row is left partly blank.
    const CRealResultVariable profile("T", "", "T", true, {{0.001, 0.002, 0.003}, {0.004}}, kLength);
    RecordingGrid grid;
    CResultTable::ShowVariableInGrid(grid, profile, units);
    ASSERT_EQ(grid.GetRows(), 3);
    ASSERT_EQ(grid.GetCols(), 4);
    EXPECT_EQ(grid.fixedRows, 1);
    EXPECT_EQ(grid.fixedCols, 1);
    EXPECT_EQ(grid.row(0), (Texts{"", "1", "2", "3"}));
    EXPECT_EQ(grid.row(1), (Texts{"Case 1", "1.0", "2.0", "3.0"}));
    EXPECT_EQ(grid.row(2), (Texts{"Case 2", "4.0", "", ""}));

    const CRealResultVariable none("T", "", "T", true, {}, kLength);
    // The same grid is used again, so it has to shrink from 3 by 4 to the single corner cell.
    CResultTable::ShowVariableInGrid(grid, none, units);
    EXPECT_EQ(grid.GetRows(), 1);
    EXPECT_EQ(grid.GetCols(), 1);
}

TEST(ResultGridTest, PropertiesGridComboAndRowHeights) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    const std::unique_ptr<CResultTable> table = CaseTable();
    RecordingGrid grid;
    table->SetupPropertiesGrid(grid);
    // This needs the rows made by SetupPropertiesGrid, because it fills only what the grid already
    // has.
    table->FillPropertiesColumns(grid, units);
    ASSERT_EQ(grid.GetRows(), 6);
    ASSERT_EQ(grid.GetCols(), 3);
    EXPECT_EQ(grid.fixedRows, 0);
    EXPECT_EQ(grid.fixedCols, 0);
    EXPECT_EQ(grid.column(0), (Texts{"Properties", "Twelve chars", "A", "B", "C", "D"}));
    EXPECT_EQ(grid.column(1), (Texts{"Units", "mm", "", "", "", ""}));
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(grid.cell(r, 0).backColor, kButtonFaceColor);
        EXPECT_EQ(grid.cell(r, 1).backColor, kButtonFaceColor);
        EXPECT_EQ(grid.cell(r, 2).backColor, r == 0 ? kButtonFaceColor : 0u);
    }
    // Values of case 2 in the third column; a case the table lacks shows "-".
    table->FillCaseValues(grid, 2, 1, 1, units);
    EXPECT_EQ(grid.column(2), (Texts{"Results", "2.0", "2", "6", "x", "2"}));
    // Filling the same column again has to replace every earlier value, including those of
    // variables that lack the case.
    table->FillCaseValues(grid, 2, 9, 1, units);
    EXPECT_EQ(grid.column(2), (Texts{"Results", "-", "-", "-", "-", "-"}));

    SetGridRowHeights(240, grid);
    EXPECT_EQ(grid.rowHeight, (std::map<int, int>{{0, 240}, {1, 240}, {2, 240}, {3, 240}, {4, 240}, {5, 240}}));

    RecordingComboBox combo;
    table->FillComboBox(combo);
    // A and D are left out because they are not plottable; the order of the others is kept.
    EXPECT_EQ(combo.entries, (Texts{"Twelve chars", "B", "C"}));
}

// A cycle summary: one table per state point, temperature and phase over
// two cases.
std::unique_ptr<CResultsNode> Summary(int points) {
    auto node = std::make_unique<CResultsNode>();
    node->SetKind(kCycleSummaryNode);
    for (int p = 1; p <= points; ++p) {
        auto table = std::make_unique<CResultTable>();
        table->SetKind(kCycleSummaryNode);
        table->SetTitle("P" + std::to_string(p));
        // The second case holds twice the first, so point p reads 2p there: point 3 shows "6.0".
        table->AddColumn(std::make_unique<CRealResultVariable>(
            "T", "", "Temperature", true, CRealResultVariable::Cases{{p * 0.001}, {p * 0.002}}, kLength));
        table->AddColumn(std::make_unique<CStringResultVariable>(
            "Ph", "", "Phase", false, CStringResultVariable::Cases{{"v"}, {"l"}}, kNone));
        node->GetTables().push_back(std::move(table));
    }
    return node;
}

TEST(ResultGridTest, StatePointGridShowsElevenPointsOfOneCase) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    RecordingGrid grid;
    Summary(11)->FillStatePointGrid(grid, 1, units);
    ASSERT_EQ(grid.GetRows(), 3);
    // Properties and units take two columns, and the eleven points one each.
    ASSERT_EQ(grid.GetCols(), 13);
    EXPECT_EQ(grid.fixedRows, 0);
    EXPECT_EQ(grid.fixedCols, 0);
    Texts header{"Properties", "Units"};
    Texts temperatures{"Temperature", "mm"};
    Texts phases{"Phase", ""};
    for (int p = 1; p <= 11; ++p) {
        header.push_back("P" + std::to_string(p));
        // Case index 1 was asked for, hence p * 2.0 with one decimal and the phase "l".
        temperatures.push_back(platform::formatFixed(p * 2.0, 1));
        phases.push_back("l");
    }
    EXPECT_EQ(grid.row(0), header);
    EXPECT_EQ(grid.row(1), temperatures);
    EXPECT_EQ(grid.row(2), phases);
    for (int c = 0; c < 13; ++c) {
        EXPECT_EQ(grid.cell(0, c).backColor, kButtonFaceColor) << c;
    }
}

TEST(ResultGridTest, StatePointGridGuardsMissingTablesAndCases) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    struct Row {
        // One row gives the number of tables, the case asked for, and the expected column count
        // and first property row. An empty secondRow means that only the header row is expected.
        int points;
        int caseIndex;
        int cols;
        Texts secondRow;
    };
    // Case 7 lies beyond the two cases and -1 before them; both must give "-" and no exception.
    // Without tables the header alone remains, with its two columns.
    const std::vector<Row> rows = {
        {3, 0, 5, {"Temperature", "mm", "1.0", "2.0", "3.0"}},
        {2, 7, 4, {"Temperature", "mm", "-", "-"}},
        {2, -1, 4, {"Temperature", "mm", "-", "-"}},
        {0, 0, 2, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.points) + " points, case " + std::to_string(row.caseIndex));
        RecordingGrid grid;
        ASSERT_NO_THROW(Summary(row.points)->FillStatePointGrid(grid, row.caseIndex, units));
        EXPECT_EQ(grid.GetCols(), row.cols);
        if (row.secondRow.empty()) {
            EXPECT_EQ(grid.GetRows(), 1);
        } else {
            EXPECT_EQ(grid.row(1), row.secondRow);
        }
    }
}

}  // namespace
}  // namespace framework
