/*
 * Checks the cycle summary's logic against a recording grid, with nodes built by a test helper.
 * The expected pressures are 100 times the point number plus a tenth of that for each case after
 * the first, so one cell tells which point and case were drawn: point 5 of case 2 gives 500 + 50 =
 * 550. The tests follow a selection through single points and the full table, then look at a
 * failed case and at nodes with too few tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/context.h"
#include "framework/recording_presenter.h"
#include "framework/results_test_support.h"
#include "framework/settings_files.h"
#include "framework/unit_systems_fixture.h"
#include "results/cycle_summary_logic.h"
#include "results/testing/detail_nodes.h"

namespace results {
namespace {

// The head "Detailed Output" is 15 characters long, so the subtitle starts at the space after it.
const char* const kTitle = "Detailed Output - Working1";

class CycleSummaryLogicTest : public ::testing::Test {
protected:
    CycleSummaryLogicTest() { m_configuration.PROGRAMTITLE = "Calyx"; }
    // The summary shows no message on any of these paths.
    void TearDown() override { EXPECT_TRUE(m_presenter.boxes.empty()); }

    // The units, configuration and presenter stand before m_context, which takes their addresses:
    // members are built in this order and destroyed in reverse.
    framework::CUnitSystems m_units = framework::testing::MakeTestUnits(0);
    framework::CConfiguration m_configuration;
    framework::testing::RecordingPresenter m_presenter;
    framework::ScopedContext m_context{
        {.unitSystems = &m_units, .configuration = &m_configuration, .presenter = &m_presenter}};
    framework::testing::RecordingGrid m_grid;
};

TEST_F(CycleSummaryLogicTest, ASummaryShowsOnePointOrAllForTheSelectedCase) {
    const auto node = testing::MakeStatePointsNode();
    CycleSummaryLogic logic;
    logic.SetGrid(&m_grid);
    logic.LoadResults(node.get(), kTitle);
    EXPECT_EQ(logic.CaseItems(), (std::vector<std::string>{"Case 1", "Case 2", "Case 3"}));
    EXPECT_EQ(logic.SelectedCase(), 0);
    EXPECT_EQ(logic.CheckedRadio(), 0);
    ASSERT_EQ(m_grid.GetCols(), 3);
    EXPECT_EQ(m_grid.GetTextMatrix(0, 0), "Properties");
    EXPECT_EQ(m_grid.GetTextMatrix(0, 1), "Units");
    EXPECT_EQ(m_grid.GetTextMatrix(0, 2), "Point 1");
    EXPECT_EQ(m_grid.fixedRows, 1);

    struct Step {
        const char* what;
        int radio;  // -2: none, -1: Show All
        int caseIndex;
        int cols;
        int checked;
        const char* header;  // row 0 of the last column
        const char* pressure;
    };
    // The steps share one logic and build on each other: the second changes only the case and
    // stays on point 5, and the last picks point 8 while case 3 is still selected, hence 800 + 160
    // = 960.
    const Step steps[] = {
        {"point 5", 4, -1, 3, 4, "Point 5", "500"},           {"case 2 on point 5", -2, 1, 3, 4, "Point 5", "550"},
        {"show all", -1, -1, 13, -1, "Point 11", "1210"},     {"case 3 on all", -2, 2, 13, -1, "Point 11", "1320"},
        {"a radio after all", 7, -1, 3, 7, "Point 8", "960"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.radio == -1)
            logic.ShowAll();
        else if (step.radio >= 0)
            logic.ChooseStatePoint(step.radio);
        if (step.caseIndex >= 0)
            logic.SelectCase(step.caseIndex);
        ASSERT_EQ(m_grid.GetCols(), step.cols);
        EXPECT_EQ(logic.CheckedRadio(), step.checked);
        EXPECT_EQ(m_grid.GetTextMatrix(0, step.cols - 1), step.header);
        EXPECT_EQ(m_grid.GetTextMatrix(1, 0), "Pressure");
        // Only the leading digits are compared, so decimals after them do not matter.
        EXPECT_EQ(m_grid.GetTextMatrix(1, step.cols - 1).substr(0, std::string(step.pressure).size()),
                  step.pressure);
    }
    EXPECT_EQ(logic.PrintTitle(), "PH Diagram Case 3");
    EXPECT_EQ(logic.PrintSubtitle(), " - Working1");
}

// A failed case has no state points: the list passes over it, and its items
// show the cases they name.
TEST_F(CycleSummaryLogicTest, ASummaryOffersNoFailedCase) {
    const auto node = testing::MakeStatePointsNode();
    // The index counts from 0, so this clears case 2.
    node->ClearCase(1);
    CycleSummaryLogic logic;
    logic.SetGrid(&m_grid);
    logic.LoadResults(node.get(), kTitle);
    EXPECT_EQ(logic.CaseItems(), (std::vector<std::string>{"Case 1", "Case 3"}));
    logic.ChooseStatePoint(4);
    // Item 1 is now Case 3, whose case index is 2: 500 + 2 * 50 = 600. Using the item index as the
    // case index would read the cleared case.
    logic.SelectCase(1);
    EXPECT_EQ(m_grid.GetTextMatrix(1, 2).substr(0, 3), "600");
    logic.ShowAll();
    EXPECT_EQ(m_grid.GetTextMatrix(1, 12).substr(0, 4), "1320");
    EXPECT_EQ(logic.PrintTitle(), "PH Diagram Case 3");
}

TEST_F(CycleSummaryLogicTest, ASummaryWithFewerTablesOffersOnlyItsPoints) {
    const auto node = testing::MakeStatePointsNode(4);
    CycleSummaryLogic logic;
    logic.SetGrid(&m_grid);
    logic.LoadResults(node.get(), kTitle);
    EXPECT_TRUE(logic.HasStatePoint(3));
    EXPECT_FALSE(logic.HasStatePoint(4));
    EXPECT_FALSE(logic.HasStatePoint(10));
    // Refused, so the point drawn by LoadResults stays.
    logic.ChooseStatePoint(9);
    EXPECT_EQ(logic.CheckedRadio(), 0);
    EXPECT_EQ(m_grid.GetTextMatrix(0, 2), "Point 1");
    logic.ShowAll();
    // Two leading columns, Properties and Units, and four points.
    EXPECT_EQ(m_grid.GetCols(), 6);
    EXPECT_EQ(m_grid.GetTextMatrix(0, 5), "Point 4");

    // No tables at all: no cases, no point, and nothing is read.
    framework::CResultsNode empty;
    CycleSummaryLogic none;
    none.SetGrid(&m_grid);
    none.LoadResults(&empty, kTitle);
    EXPECT_TRUE(none.CaseItems().empty());
    EXPECT_EQ(none.CheckedRadio(), -1);
    none.ShowAll();
    // The empty list refuses index 0, so no case is selected and the title ends after its fixed
    // part.
    none.SelectCase(0);
    EXPECT_EQ(none.PrintTitle(), "PH Diagram ");
}

}  // namespace
}  // namespace results
