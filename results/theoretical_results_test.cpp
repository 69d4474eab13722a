/*
 * Checks how the results text becomes variables and how a grid row becomes a plot. The input is
 * put together in memory from header and block, or taken whole from sampleFile. The plot tests
 * parse first, then fill a RecordingGrid and only then ask for the plot, because the plot reads
 * its title, unit and case count from the filled grid.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/results_test_support.h"
#include "framework/unit_systems_fixture.h"
#include "results/testing/theoretical_results_file.h"
#include "results/theoretical_results.h"

namespace results {
namespace {

using framework::testing::kNone;
using framework::testing::kTemperature;
using testing::block;
using testing::header;
using testing::sampleFile;

TEST(TheoreticalResultsTest, ParserTable) {
    struct Row {
        const char* name;
        std::string text;
        int result;
        int variables;
        int cases;
    };
    const std::string sample = sampleFile();
    // A variable count of zero or less is a success that keeps the case count, while a negative
    // case count is refused. A text that ends early is refused as a whole: one complete block
    // under a count of 2 leaves no variable behind, so the refused rows expect 0 and 0.
    const Row rows[] = {
        {"no variables", header("0", "3"), 0, 0, 3},
        {"negative variable count", header("-2", "3") + "trailing lines are not read\n", 0, 0, 3},
        {"the sample", sample, 0, 4, 3},
        {"ends inside the last block", sample.substr(0, sample.size() - 10), -1, 0, 0},
        {"ends after a whole block", header("2", "1") + block("A", 0, "0", ".true.", "1"), -1, 0, 0},
        {"header cut", "'Number of variables'\n1\n'Number of cases'\n", -1, 0, 0},
        {"negative case count", header("0", "-1"), -1, 0, 0},
        {"more cases than the file could hold", header("0", "100000000"), -1, 0, 0},
        {"CR LF line ends", header("1", "2") + block("Capacity", 0, "0", ".true.", "1.5,2.5", "\r\n"), 0, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new object for each row, so that the counts can come from this text alone.
        CTheoreticalResults results;
        std::istringstream file(row.text);
        EXPECT_EQ(results.Parse(file), row.result);
        EXPECT_EQ(results.GetVariableCount(), row.variables);
        EXPECT_EQ(results.GetCaseCount(), row.cases);
    }
    CTheoreticalResults results;
    // A file that cannot be opened must stay distinct from one that was read and refused, which
    // gives -1.
    EXPECT_EQ(results.Open("no such file.txt"), -2);
}

TEST(TheoreticalResultsTest, BlocksBecomeVariablesOfTheirKind) {
    CTheoreticalResults results;
    std::istringstream file(sampleFile());
    ASSERT_EQ(results.Parse(file), 0);
    struct Row {
        const char* name;
        int kind;
        bool plottable;
        int unitKind;
        int cases;
    };
    // In the order of the sample's blocks, since row i is compared with GetVariable(i). The block
    // of unknown kind still takes index 3, with no cases.
    const Row rows[] = {
        {"Evaporating temperature", 0, true, kTemperature, 3},
        {"Iterations", 1, false, kNone, 3},
        {"Refrigerant", 2, true, kNone, 3},
        {"Unknown kind", 2, false, kNone, 0},  // an empty text variable keeps the rows aligned
    };
    // Asserted, not just expected, because the loop below indexes GetVariables() up to 3.
    ASSERT_EQ(results.GetVariableCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name);
        const framework::CResultVariable* variable = results.GetVariable(i);
        ASSERT_NE(variable, nullptr);
        EXPECT_EQ(variable->GetName(), rows[i].name);
        EXPECT_EQ(variable->GetLabel(), rows[i].name);
        EXPECT_EQ(variable->GetValueKind(), rows[i].kind);
        // The kind stored beside the variable has to agree with the kind the variable itself
        // reports.
        EXPECT_EQ(results.GetVariables()[std::size_t(i)].kind, rows[i].kind);
        EXPECT_EQ(variable->IsPlottable(), rows[i].plottable);
        EXPECT_EQ(variable->GetUnitKind(), rows[i].unitKind);
        EXPECT_EQ(variable->GetCaseCount(), rows[i].cases);
    }
    // The nearest indexes outside the valid range 0 to 3.
    EXPECT_EQ(results.GetVariable(-1), nullptr);
    EXPECT_EQ(results.GetVariable(4), nullptr);

    // Plottable only when the line begins with ".true" in any case.
    for (const auto& [flag, plottable] : std::vector<std::pair<std::string, bool>>{
             {".TrUe", true}, {".true.", true}, {"true", false}, {" .true", false}, {".tru", false}, {"", false}}) {
        SCOPED_TRACE(flag);
        CTheoreticalResults one;
        // Only the flag differs between the texts, and each of them must parse: an odd flag makes
        // the variable not plottable but does not refuse the file.
        std::istringstream text(header("1", "1") + block("X", 0, "0", flag, "1"));
        ASSERT_EQ(one.Parse(text), 0);
        EXPECT_EQ(one.GetVariable(0)->IsPlottable(), plottable);
    }
}
TEST(TheoreticalResultsTest, RowPlotTakesTheRowsVariable) {
    // These units show temperatures in °F, so points left in kelvin would fail the test.
    const framework::CUnitSystems units = framework::testing::MakeTestUnits(1);
    CTheoreticalResults results;
    std::istringstream file(sampleFile());
    ASSERT_EQ(results.Parse(file), 0);
    framework::testing::RecordingGrid grid;
    results.FillGrid(1, grid, units);

    // The selection reads row, column, then the row and column it extends to; here it is the
    // single label cell of the first variable.
    const TheoreticalRowPlotRequest plotted = BuildTheoreticalRowPlot(results, grid, {1, 0, 1, 0}, units);
    EXPECT_FALSE(plotted.refused);
    ASSERT_TRUE(plotted.plot.has_value());
    EXPECT_EQ(plotted.plot->x, (std::vector<double>{1, 2, 3}));
    // 263.15 K = 14 °F, 268.15 K = 23 °F, 273.15 K = 32 °F.
    const std::vector<double> fahrenheit = {14.0, 23.0, 32.0};
    // Asserted before the loop, which indexes y by the expected values.
    ASSERT_EQ(plotted.plot->y.size(), fahrenheit.size());
    for (std::size_t i = 0; i < fahrenheit.size(); ++i)
        EXPECT_NEAR(plotted.plot->y[i], fahrenheit[i], 1e-9);
    EXPECT_EQ(plotted.plot->title, "Evaporating temperature");
    // The literal is split after \xB0 because a hex escape takes in every hex digit that follows
    // it, and F is one.
    EXPECT_EQ(plotted.plot->yLabel,
              "Evaporating temperature (\xB0"
              "F)");

    struct Row {
        const char* name;
        GridSelection selection;
        bool refused;
        bool plot;
    };
    // Rows 2 to 4 hold variables 1 to 3, which exist but give no plot, so they are refused. Row 0
    // asks for variable -1 and row 5 for variable 4; neither exists, so nothing happens. The other
    // selections fail before a variable is looked up, although row 1 could be plotted.
    const Row rows[] = {
        {"texts are no numbers", {3, 0, 3, 0}, true, false},
        {"not plottable", {2, 0, 2, 0}, true, false},
        {"unknown kind", {4, 0, 4, 0}, true, false},
        {"header row", {0, 0, 0, 0}, false, false},
        {"past the variables", {5, 0, 5, 0}, false, false},
        {"a value cell", {1, 2, 1, 2}, false, false},
        {"the unit column", {1, 1, 1, 1}, false, false},
        {"two rows selected", {1, 0, 2, 0}, false, false},
        {"selection reaching column 1", {1, 0, 1, 1}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TheoreticalRowPlotRequest request = BuildTheoreticalRowPlot(results, grid, row.selection, units);
        EXPECT_EQ(request.refused, row.refused);
        EXPECT_EQ(request.plot.has_value(), row.plot);
    }
}

// The points are the values, not the grid's rounding of them, and a case
// without a value draws no point (never a 0): 263.2 K is 14.09 °F, shown as
// "14.1"; the capacity has values for cases 1 and 3 of 4 only.
TEST(TheoreticalResultsTest, RowPlotDrawsTheValuesAndLeavesOutCasesWithout) {
    const framework::CUnitSystems units = framework::testing::MakeTestUnits(1);
    CTheoreticalResults results;
    std::istringstream file(
        header("2", "4") +
        block("Evaporating temperature", kTemperature, "0", ".true.", "263.2,268.15,273.15,274") +
        block("Capacity", kNone, "0", ".true.", "1.26,2.5,3.75"));
    ASSERT_EQ(results.Parse(file), 0);
    // The second case's value went missing, as a failed case leaves it.
    auto* capacity = const_cast<framework::CRealResultVariable*>(
        dynamic_cast<const framework::CRealResultVariable*>(results.GetVariable(1)));
    ASSERT_NE(capacity, nullptr);
    // ClearCase counts from 0, so this empties case 2. It comes before FillGrid so that the grid
    // shows the gap.
    capacity->ClearCase(1);
    framework::testing::RecordingGrid grid;
    results.FillGrid(1, grid, units);
    // Two kinds of missing value are set up: the cleared case 2, in column 3, shows a dash, while
    // case 4, in column 5, is past the three values given and shows an empty cell.
    ASSERT_EQ(grid.GetTextMatrix(1, 2), "14.1");
    ASSERT_EQ(grid.GetTextMatrix(2, 3), "-");
    ASSERT_EQ(grid.GetTextMatrix(2, 5), "");

    const TheoreticalRowPlotRequest temperature = BuildTheoreticalRowPlot(results, grid, {1, 0, 1, 0}, units);
    ASSERT_TRUE(temperature.plot.has_value());
    EXPECT_EQ(temperature.plot->x, (std::vector<double>{1, 2, 3, 4}));
    ASSERT_EQ(temperature.plot->y.size(), 4u);
    // (263.2 - 273.15) * 1.8 + 32 = 14.09, and 274 K gives 0.85 * 1.8 + 32 = 33.53. A point taken
    // from the grid's text would be 14.1 and fail.
    EXPECT_NEAR(temperature.plot->y[0], 14.09, 1e-9);
    EXPECT_NEAR(temperature.plot->y[3], 33.53, 1e-9);

    const TheoreticalRowPlotRequest cases = BuildTheoreticalRowPlot(results, grid, {2, 0, 2, 0}, units);
    ASSERT_TRUE(cases.plot.has_value());
    // The x values keep the case numbers: the third value is drawn at 3, not moved up to 2.
    EXPECT_EQ(cases.plot->x, (std::vector<double>{1, 3}));
    EXPECT_EQ(cases.plot->y, (std::vector<double>{1.26, 3.75}));
    EXPECT_EQ(cases.plot->yLabel, "Capacity") << "no unit, no brackets";
}

}  // namespace
}  // namespace results
