#include <QDialog>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "appcore/graph_data.h"
#include "desktop/controls/flex_grid.h"
#include "results/theoretical_results.h"
#include "results/ui/theoretical_results_view.h"
#include "desktop/shell/document.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "framework/context.h"
#include "framework/unit_systems_fixture.h"

namespace results {
namespace {

using framework::testing::kNone;
using framework::testing::kTemperature;
using ui::testing::ScriptedPresenter;

// One block of ten lines, with the line end given.
std::string block(const std::string& name, int unitKind, const std::string& kind, const std::string& plottable,
                  const std::string& values, const char* end = "\n") {
    std::string text;
    for (const std::string& line :
         {std::string("'Variable'"), name, std::string("'Units'"), std::to_string(unitKind), std::string("'Type'"),
          kind, std::string("'Plot'"), plottable, std::string("'Values'"), values})
        text += line + end;
    return text;
}

std::string header(const std::string& variables, const std::string& cases) {
    return "'Number of variables'\n" + variables + "\n'Number of cases'\n" + cases + "\n";
}

// Three cases of four variables: a temperature in K, a count, a text and
// one of an unknown value kind.
std::string sampleFile() {
    return header("4", "3") +
           block("Evaporating temperature", kTemperature, "0", ".TRUE.", "263.15,268.15, 273.15") +
           block("Iterations", kNone, "1", ".false.", "12,9,7") +
           block("Refrigerant", kNone, "2", ".True.", "R134a,R134a,R290") +
           block("Unknown kind", kNone, "7", ".true.", "1,2,3");
}

TEST(TheoreticalResultsTest, ParserTable) {
    struct Row {
        const char* name;
        std::string text;
        int result;
        int variables;
        int cases;
    };
    const std::string sample = sampleFile();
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
        CTheoreticalResults results;
        std::istringstream file(row.text);
        EXPECT_EQ(results.Parse(file), row.result);
        EXPECT_EQ(results.GetVariableCount(), row.variables);
        EXPECT_EQ(results.GetCaseCount(), row.cases);
    }
    CTheoreticalResults results;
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
    const Row rows[] = {
        {"Evaporating temperature", 0, true, kTemperature, 3},
        {"Iterations", 1, false, kNone, 3},
        {"Refrigerant", 2, true, kNone, 3},
        {"Unknown kind", 2, false, kNone, 0},  // an empty text variable keeps the rows aligned
    };
    ASSERT_EQ(results.GetVariableCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name);
        const framework::CResultVariable* variable = results.GetVariable(i);
        ASSERT_NE(variable, nullptr);
        EXPECT_EQ(variable->GetName(), rows[i].name);
        EXPECT_EQ(variable->GetLabel(), rows[i].name);
        EXPECT_EQ(variable->GetValueKind(), rows[i].kind);
        EXPECT_EQ(results.GetVariables()[std::size_t(i)].kind, rows[i].kind);
        EXPECT_EQ(variable->IsPlottable(), rows[i].plottable);
        EXPECT_EQ(variable->GetUnitKind(), rows[i].unitKind);
        EXPECT_EQ(variable->GetCaseCount(), rows[i].cases);
    }
    EXPECT_EQ(results.GetVariable(-1), nullptr);
    EXPECT_EQ(results.GetVariable(4), nullptr);

    // Plottable only when the line begins with ".true" in any case.
    for (const auto& [flag, plottable] : std::vector<std::pair<std::string, bool>>{
             {".TrUe", true}, {".true.", true}, {"true", false}, {" .true", false}, {".tru", false}, {"", false}}) {
        SCOPED_TRACE(flag);
        CTheoreticalResults one;
        std::istringstream text(header("1", "1") + block("X", 0, "0", flag, "1"));
        ASSERT_EQ(one.Parse(text), 0);
        EXPECT_EQ(one.GetVariable(0)->IsPlottable(), plottable);
    }
}

TEST(TheoreticalResultsTest, GridShowsVariablesByCasesInDisplayUnits) {
    const framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    CTheoreticalResults results;
    std::istringstream file(sampleFile());
    ASSERT_EQ(results.Parse(file), 0);
    controls::CMsflexgrid1 grid;
    results.FillGrid(1, grid, units);
    EXPECT_EQ(results.GetLayout(), 1);
    ASSERT_EQ(grid.GetRows(), 5);
    ASSERT_EQ(grid.GetCols(), 5);
    EXPECT_EQ(grid.GetFixedRows(), 1);
    EXPECT_EQ(grid.GetFixedCols(), 0);
    const std::vector<std::vector<std::string>> expected = {
        {"", "", "Case 1", "Case 2", "Case 3"},
        {"Evaporating temperature",
         "\xB0"
         "C",
         "-10.00", "-5.00", "0.00"},  // K shown in °C, 2 decimals
        {"Iterations", "", "12", "9", "7"},
        {"Refrigerant", "", "R134a", "R134a", "R290"},
        {"Unknown kind", "", "", "", ""},
    };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(grid.GetTextMatrix(r, c), expected[std::size_t(r)][std::size_t(c)]) << r << "," << c;
    // 110 twips per character of the longest text, plus 150 (the grid keeps
    // whole pixels).
    auto shown = [&](int twips) { return grid.pixelsToTwipsX(grid.twipsToPixelsX(twips)); };
    EXPECT_EQ(grid.GetColWidth(0), shown(110 * 23 + 150));
    EXPECT_EQ(grid.GetColWidth(1), shown(110 * 2 + 150));
    EXPECT_EQ(grid.GetColWidth(2), shown(110 * 6 + 150));
    EXPECT_NE(grid.GetColWidth(2), grid.GetColWidth(1));

    CTheoreticalResults empty;
    std::istringstream none(header("0", "3"));
    ASSERT_EQ(empty.Parse(none), 0);
    empty.FillGrid(1, grid, units);
    EXPECT_EQ(grid.GetRows(), 1);
    EXPECT_EQ(grid.GetCols(), 5);
}

TEST(TheoreticalResultsTest, RowPlotTakesTheNumbersTheGridShows) {
    const framework::CUnitSystems units = framework::testing::MakeTestUnits(1);
    CTheoreticalResults results;
    std::istringstream file(sampleFile());
    ASSERT_EQ(results.Parse(file), 0);
    controls::CMsflexgrid1 grid;
    results.FillGrid(1, grid, units);

    const TheoreticalRowPlotRequest plotted = BuildTheoreticalRowPlot(results, grid, {1, 0, 1, 0});
    EXPECT_FALSE(plotted.refused);
    ASSERT_TRUE(plotted.plot.has_value());
    EXPECT_EQ(plotted.plot->x, (std::vector<double>{1, 2, 3}));
    // 263.15 K = 14 °F, 268.15 K = 23 °F, 273.15 K = 32 °F, shown with one decimal.
    EXPECT_EQ(plotted.plot->y, (std::vector<double>{14.0, 23.0, 32.0}));
    EXPECT_EQ(plotted.plot->title, "Evaporating temperature");
    EXPECT_EQ(plotted.plot->yLabel,
              "Evaporating temperature (\xB0"
              "F)");

    struct Row {
        const char* name;
        GridSelection selection;
        bool refused;
        bool plot;
    };
    const Row rows[] = {
        {"texts plot as numbers", {3, 0, 3, 0}, false, true},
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
        const TheoreticalRowPlotRequest request = BuildTheoreticalRowPlot(results, grid, row.selection);
        EXPECT_EQ(request.refused, row.refused);
        EXPECT_EQ(request.plot.has_value(), row.plot);
    }
    const auto texts = BuildTheoreticalRowPlot(results, grid, {3, 0, 3, 0});
    EXPECT_EQ(texts.plot->y, (std::vector<double>{0, 0, 0})) << "R134a reads as 0";
    EXPECT_EQ(texts.plot->yLabel, "Refrigerant") << "no unit, no brackets";
}

TEST(TheoreticalResultsViewTest, MissingFileShowsItsMessageAndLeavesTheGrid) {
    shell::CCalyxDoc document;
    CTheoreticalResultsDlg view(document);
    const int rows = view.Grid().GetRows();
    const int cols = view.Grid().GetCols();
    ScriptedPresenter presenter;
    view.OnInitialUpdate();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Error while opening results file.");
    EXPECT_EQ(view.Grid().GetRows(), rows);
    EXPECT_EQ(view.Grid().GetCols(), cols);
}

TEST(TheoreticalResultsViewTest, DoubleClickOnAFixedLabelRefusesWithItsMessage) {
    std::ofstream("theores.txt", std::ios::binary) << sampleFile();
    shell::CCalyxDoc document;
    CTheoreticalResultsDlg view(document);
    view.OnInitialUpdate();
    ASSERT_EQ(view.Grid().GetRows(), 5);
    EXPECT_EQ(view.Grid().GetTextMatrix(2, 0), "Iterations");
    for (const char* name : {"c2", "c1159", "c1141", "c1157"})
        EXPECT_NE(view.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    ScriptedPresenter presenter;
    view.Grid().SetRow(2);
    view.Grid().SetCol(0);
    view.OnDblClickGrid();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "It is not possible to plot a graph of this row.");
    view.Grid().SetRow(0);
    view.OnDblClickGrid();
    EXPECT_EQ(presenter.boxes.size(), 1u) << "the header row does nothing";
}

TEST(TheoreticalResultsViewTest, RowPlotFillsTheGraphData) {
    framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    framework::ScopedContext context({.unitSystems = &units});
    std::ofstream("theores.txt", std::ios::binary) << sampleFile();
    shell::CCalyxDoc document;
    CTheoreticalResultsDlg view(document);
    view.OnInitialUpdate();
    view.Grid().SetRow(1);
    view.Grid().SetCol(0);
    ui::testing::ScriptedDialogRunner runner;
    runner.steps.push_back([](QDialog&) { return int(QDialog::Accepted); });
    view.OnDblClickGrid();
    EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("CDialogGraph")});
    ASSERT_EQ(appcore::GraphPointCount, 3);
    EXPECT_EQ(appcore::GraphSeriesCount, 1);
    EXPECT_EQ(appcore::GraphXMode, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(appcore::GraphX[i], i + 1);
        EXPECT_EQ(appcore::GraphY[0][i], -10.0 + 5.0 * i) << "the grid's texts in degrees Celsius";
    }
    EXPECT_EQ(appcore::GraphXLabel, "Case      ");
    EXPECT_EQ(appcore::GraphTitle, "Evaporating temperature");
    EXPECT_EQ(appcore::GraphYLabel,
              "Evaporating temperature (\xB0"
              "C)");
}

TEST(TheoreticalResultsViewTest, MoreCasesThanTheGraphHoldsAreRefused) {
    std::string values;
    for (int i = 0; i < 101; ++i)
        values += (i > 0 ? "," : "") + std::to_string(i);
    std::ofstream("theores.txt", std::ios::binary)
        << header("1", "101") + block("Many", kNone, "0", ".true.", values);
    shell::CCalyxDoc document;
    CTheoreticalResultsDlg view(document);
    view.OnInitialUpdate();
    ASSERT_EQ(view.Grid().GetCols(), 103);
    appcore::GraphPointCount = 7;
    ScriptedPresenter presenter;
    view.Grid().SetRow(1);
    view.Grid().SetCol(0);
    view.OnDblClickGrid();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, appcore::kTooManyPointsText);
    EXPECT_EQ(appcore::GraphPointCount, 7) << "the graph data stay as they were";
}

}  // namespace
}  // namespace results
