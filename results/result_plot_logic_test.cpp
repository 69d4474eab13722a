/*
 * Checks the plot dialog's logic on a synthetic cycle of three nodes, three cases and an inputs
 * table: the tree, the group behind an item, the label lists and the resulting points. Variables
 * are chosen by their position among the plottable ones, so the numbers passed to Plot depend on
 * the column order of the synthetic tables. Columns added by a test come after the existing ones
 * and take the next positions.
 */
#include <gtest/gtest.h>

#include "framework/unit_systems_fixture.h"
#include "results/result_plot_logic.h"
#include "results/testing/synthetic_results.h"

namespace results {
namespace {

using namespace results::testing;
using Strings = std::vector<std::string>;

TEST(ResultPlotLogicTest, TreeHasNodesTheirTablesAndParametricsLast) {
    auto set = MakeCycleResults();
    std::vector<PlotTreeItem> items = BuildPlotTree(*set);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, "Summary");
    EXPECT_TRUE(items[0].children.empty());  // a single table gives no child items
    EXPECT_EQ(items[1].text, "Compressor");
    EXPECT_EQ(items[2].text, "Condenser");
    EXPECT_EQ(items[2].children,
              (Strings{"Global Results", "Refrigerant Results", "Sec. Fluid Results", "Geometry"}));
    EXPECT_EQ(items[3].text, "Parametrics");
    EXPECT_TRUE(items[3].children.empty());

    // The same set without inputs must lose exactly the last item, since that item stands for the
    // table and not for a node.
    set->SetInputsTable(nullptr);
    items = BuildPlotTree(*set);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items.back().text, "Condenser");
}

TEST(ResultPlotLogicTest, GroupsByCaptionAndTableTitle) {
    auto set = MakeCycleResults();
    // A second node with the caption of the first: the first is searched.
    auto twin = MakeNode("Condenser", framework::kGroupNode);
    twin->GetTables().push_back(MakeTable("Twin A"));
    twin->GetTables().push_back(MakeTable("Twin B"));
    set->GetNodes().push_back(std::move(twin));
    set->GetNodes().push_back(MakeNode("Bare", framework::kGroupNode));

    struct Row {
        const char* item;
        std::optional<std::string> parent;
        // When this is false, the node, table and name after it are fillers that the loop does not
        // compare.
        bool found;
        int node;
        int table;
        const char* name;
    };
    const Row rows[] = {
        {"Summary", std::nullopt, true, 0, 0, "Summary"},
        {"Condenser", std::nullopt, true, 2, 0, "Condenser"},
        {"Geometry", "Condenser", true, 2, 3, "Condenser"},
        {"Sec. Fluid Results", "Condenser", true, 2, 2, "Condenser"},
        {"Twin B", "Condenser", false, 0, 0, ""},  // not a table of the first "Condenser"
        {"Parametrics", std::nullopt, true, -1, -1, "Parametrics"},
        {"summary", std::nullopt, false, 0, 0, ""},  // captions compare exactly
        {"Bare", std::nullopt, false, 0, 0, ""},     // a node without tables
        {"Nothing", std::nullopt, false, 0, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        const std::optional<PlotGroup> group = FindPlotGroup(*set, row.item, row.parent);
        ASSERT_EQ(group.has_value(), row.found);
        if (!group)
            continue;
        EXPECT_EQ(group->node, row.node);
        EXPECT_EQ(group->table, row.table);
        EXPECT_EQ(group->name, row.name);
        // The group must point at the set's own table, not at a copy. The inputs table has node
        // -1, which must not be used as an index.
        if (row.node >= 0)
            EXPECT_EQ(group->resultTable, set->GetNodes()[row.node]->GetTables()[row.table].get());
        else
            EXPECT_EQ(group->resultTable, set->GetInputsTable());
    }

    set->SetInputsTable(nullptr);
    EXPECT_FALSE(FindPlotGroup(*set, "Parametrics", std::nullopt).has_value());
}

TEST(ResultPlotLogicTest, ListsShowPlottableLabelsAndAnUnknownItemKeepsThem) {
    const auto set = MakeCycleResults();
    ResultPlotLogic logic(*set);
    EXPECT_TRUE(logic.SelectItem(logic.x, "Summary", std::nullopt));
    EXPECT_EQ(logic.x.labels, (Strings{"Cooling Capacity", "COP", "Iterations"}));
    EXPECT_TRUE(logic.SelectItem(logic.y, "Parametrics", std::nullopt));
    // "Refrigerant" holds texts and is listed all the same, because the list filters on the
    // plottable flag alone. Plot is what refuses it.
    EXPECT_EQ(logic.y.labels, (Strings{"Evaporation Temperature", "Refrigerant", "Tubes"}));
    EXPECT_EQ(logic.y.group->name, "Parametrics");

    // A failed selection must leave both the labels and the group, or the list and the plotted
    // table would no longer match.
    EXPECT_FALSE(logic.SelectItem(logic.x, "Nothing", std::nullopt));
    EXPECT_EQ(logic.x.labels, (Strings{"Cooling Capacity", "COP", "Iterations"}));
    EXPECT_EQ(logic.x.group->name, "Summary");
}

TEST(ResultPlotLogicTest, PlotTakesFirstValuesInDisplayUnitsWithGroupTitles) {
    const framework::CUnitSystems imperial = framework::testing::MakeTestUnits(1);
    auto set = MakeCycleResults();
    // A variable of several values per case: the first value is plotted.
    AddReal(*set->GetNodes()[1]->GetTables()[0], "Profile", true, {{1.0, 9.0}, {2.0, 9.0}, {3.0}}, 3);
    ResultPlotLogic logic(*set);
    ASSERT_TRUE(logic.SelectItem(logic.x, "Parametrics", std::nullopt));
    ASSERT_TRUE(logic.SelectItem(logic.y, "Compressor", std::nullopt));

    // X: evaporation temperature in °F; Y: the third plottable, "Profile" (factor 1.8).
    std::optional<PlotRequest> plot = logic.Plot(logic.x, 0, logic.y, 2, imperial);
    ASSERT_TRUE(plot.has_value());
    // The sizes are asserted before the elements are read. The inputs 258.15, 263.15 and 268.15 K
    // become 5, 14 and 23 °F; for the first, (258.15 - 273.15) * 1.8 + 32 = 5.
    ASSERT_EQ(plot->x.size(), 3u);
    EXPECT_NEAR(plot->x[0], 5.0, 1e-9);  // 258.15 K
    EXPECT_NEAR(plot->x[1], 14.0, 1e-9);
    EXPECT_NEAR(plot->x[2], 23.0, 1e-9);
    // The last value stays a product because the lists are compared exactly, and 3.0 * 1.8 need
    // not round to the same double as a literal 5.4.
    EXPECT_EQ(plot->y, (std::vector<double>{1.8, 3.6, 3.0 * 1.8}));
    EXPECT_EQ(plot->xMode, 1);
    EXPECT_EQ(plot->xLabel, "Parametrics -> Evaporation Temperature");
    EXPECT_EQ(plot->yLabel, "Compressor -> Profile");
    EXPECT_EQ(plot->title, "Compressor");

    // Whole numbers as reals.
    ASSERT_TRUE(logic.SelectItem(logic.y, "Summary", std::nullopt));
    // Position 2 is "Tubes" on the X side and "Iterations" on the Y side, both integer variables.
    plot = logic.Plot(logic.x, 2, logic.y, 2, imperial);
    ASSERT_TRUE(plot.has_value());
    EXPECT_EQ(plot->x, (std::vector<double>{10, 12, 14}));
    EXPECT_EQ(plot->y, (std::vector<double>{12, 9, 15}));
    EXPECT_EQ(plot->xLabel, "Parametrics -> Tubes");

    // A failed case has no point, also against the inputs it was run with.
    auto failed = MakeCycleResults();
    AddReal(*failed->GetNodes()[1]->GetTables()[0], "Profile", true, {{1.0, 9.0}, {2.0, 9.0}, {3.0}}, 3);
    // Case indices count from 0, so this clears the second case. The points left are those of the
    // first and third cases, which is why x[1] is 23 below and not 14.
    failed->ClearCase(1);
    ResultPlotLogic failedLogic(*failed);
    ASSERT_TRUE(failedLogic.SelectItem(failedLogic.x, "Parametrics", std::nullopt));
    ASSERT_TRUE(failedLogic.SelectItem(failedLogic.y, "Compressor", std::nullopt));
    plot = failedLogic.Plot(failedLogic.x, 0, failedLogic.y, 2, imperial);
    ASSERT_TRUE(plot.has_value());
    ASSERT_EQ(plot->x.size(), 2u);
    EXPECT_NEAR(plot->x[1], 23.0, 1e-9);
    EXPECT_EQ(plot->y, (std::vector<double>{1.8, 3.0 * 1.8}));
    // An input plotted against itself must drop the failed case too, although no table of the
    // cleared results is on either axis.
    plot = failedLogic.Plot(failedLogic.x, 0, failedLogic.x, 0, imperial);
    ASSERT_TRUE(plot.has_value());
    EXPECT_EQ(plot->x.size(), 2u);

    // Texts, an index past the plottable ones, and no selection: nothing.
    EXPECT_FALSE(logic.Plot(logic.x, 1, logic.y, 0, imperial).has_value());
    // The Y side is still "Summary" with three plottable variables, so 3 is the first position
    // past the end.
    EXPECT_FALSE(logic.Plot(logic.x, 0, logic.y, 3, imperial).has_value());
    EXPECT_FALSE(logic.Plot(logic.x, -1, logic.y, 0, imperial).has_value());
    EXPECT_FALSE(logic.Plot(logic.x, 0, logic.y, -1, imperial).has_value());
}

TEST(ResultPlotLogicTest, PointCountIsTheFewestOfCasesAndBothLists) {
    const framework::CUnitSystems units;
    auto set = MakeCycleResults();  // 3 cases by the first table
    auto& compressor = *set->GetNodes()[1]->GetTables()[0];
    // The table already has two plottable variables, so "Short" becomes position 2 and "Long"
    // position 3.
    AddReal(compressor, "Short", true, {{1.0}, {2.0}}, 0);
    AddReal(compressor, "Long", true, {{1.0}, {2.0}, {3.0}, {4.0}}, 0);
    ResultPlotLogic logic(*set);
    ASSERT_TRUE(logic.SelectItem(logic.x, "Compressor", std::nullopt));
    ASSERT_TRUE(logic.SelectItem(logic.y, "Compressor", std::nullopt));
    struct Row {
        int x;
        int y;
        std::size_t points;
    };
    // Each row lets another limit decide: "Short" against "Long" gives min(3, 2, 4) = 2, and
    // "Long" against itself gives min(3, 4, 4) = 3, where the case count cuts off the fourth
    // value.
    const Row rows[] = {{2, 3, 2}, {3, 3, 3}, {3, 0, 3}, {0, 2, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.x << " against " << row.y);
        const std::optional<PlotRequest> plot = logic.Plot(logic.x, row.x, logic.y, row.y, units);
        ASSERT_TRUE(plot.has_value());
        EXPECT_EQ(plot->x.size(), row.points);
        EXPECT_EQ(plot->y.size(), row.points);
    }
    // A set without cases plots no point.
    framework::CResultsSet empty;
    // The groups come from the filled set while the case count comes from the empty one. Zero
    // cases give a plot without points, not a refusal.
    const std::optional<PlotRequest> none = BuildResultPlot(empty, *logic.x.group, 0, *logic.y.group, 0, units);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->x.empty());
}

}  // namespace
}  // namespace results
