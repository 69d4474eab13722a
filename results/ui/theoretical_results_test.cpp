/*
 * Checks the theoretical results from file text to grid, and from a double click to graph data or
 * a message. The grid test parses text in memory; the view tests go through theores.txt in the
 * current folder, written before OnInitialUpdate wherever a test needs it. A ScriptedPresenter
 * catches messages and a ScriptedDialogRunner the graph dialog, so each is created before the call
 * expected to show something.
 */
#include <QDialog>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "charts/graph_data.h"
#include "desktop/controls/flex_grid.h"
#include "desktop/shell/document.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "framework/context.h"
#include "framework/unit_systems_fixture.h"
#include "results/testing/theoretical_results_file.h"
#include "results/theoretical_results.h"
#include "results/ui/theoretical_results_view.h"

namespace results {
namespace {

using framework::testing::kNone;
using testing::block;
using testing::header;
using testing::sampleFile;
using ui::testing::ScriptedPresenter;

TEST(TheoreticalResultsTest, GridShowsVariablesByCasesInDisplayUnits) {
    const framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    CTheoreticalResults results;
    std::istringstream file(sampleFile());
    ASSERT_EQ(results.Parse(file), 0);
    controls::CMsflexgrid1 grid;
    results.FillGrid(1, grid, units);
    EXPECT_EQ(results.GetLayout(), 1);
    // One header row plus four variables, and a label and a unit column plus three cases, make 5
    // by 5. Asserted, because the loop below reads that many cells.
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
    // Evaporating temperature has 23 characters, so 110 * 23 + 150 = 2680 twips; the degree sign
    // and C count as 2, giving 370; Case 1 and -10.00 have 6 each, giving 810.
    EXPECT_EQ(grid.GetColWidth(0), shown(110 * 23 + 150));
    EXPECT_EQ(grid.GetColWidth(1), shown(110 * 2 + 150));
    EXPECT_EQ(grid.GetColWidth(2), shown(110 * 6 + 150));
    EXPECT_NE(grid.GetColWidth(2), grid.GetColWidth(1));

    // Reusing the filled grid shows that a file of no variables shrinks it to the header row,
    // while its three cases still give five columns.
    CTheoreticalResults empty;
    std::istringstream none(header("0", "3"));
    ASSERT_EQ(empty.Parse(none), 0);
    empty.FillGrid(1, grid, units);
    EXPECT_EQ(grid.GetRows(), 1);
    EXPECT_EQ(grid.GetCols(), 5);
}
TEST(TheoreticalResultsViewTest, MissingFileShowsItsMessageAndLeavesTheGrid) {
    shell::CCalyxDoc document;
    CTheoreticalResultsDlg view(document);
    // Taken before the update, to compare with the grid as the constructor made it. The test needs
    // theores.txt to be absent from the current folder.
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
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // view reads it.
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
    // The same presenter stays in place, so a count still at 1 means no second message came.
    view.Grid().SetRow(0);
    view.OnDblClickGrid();
    EXPECT_EQ(presenter.boxes.size(), 1u) << "the header row does nothing";
}

TEST(TheoreticalResultsViewTest, RowPlotFillsTheGraphData) {
    framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    // The context points at units, so units is declared first and destroyed last.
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
    ASSERT_EQ(charts::GraphPointCount, 3);
    EXPECT_EQ(charts::GraphSeriesCount, 1);
    EXPECT_EQ(charts::GraphXMode, 2);
    // The x values are case numbers from 1; i = 2 gives x = 3 and y = -10 + 5 * 2 = 0, the 0.00 of
    // Case 3.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(charts::GraphX[i], i + 1);
        EXPECT_EQ(charts::GraphY[0][i], -10.0 + 5.0 * i) << "the grid's texts in degrees Celsius";
    }
    EXPECT_EQ(charts::GraphXLabel, "Case      ");
    EXPECT_EQ(charts::GraphTitle, "Evaporating temperature");
    EXPECT_EQ(charts::GraphYLabel,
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
    // 101 cases plus the label and unit columns.
    ASSERT_EQ(view.Grid().GetCols(), 103);
    // A mark that a refused plot must leave in place, since the graph data are globals.
    charts::GraphPointCount = 7;
    ScriptedPresenter presenter;
    view.Grid().SetRow(1);
    view.Grid().SetCol(0);
    view.OnDblClickGrid();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, charts::kTooManyPointsText);
    EXPECT_EQ(charts::GraphPointCount, 7) << "the graph data stay as they were";
}

}  // namespace
}  // namespace results
