/*
 * Checks the logic behind the results window on synthetic sets: the pages and print titles of its
 * tabs, the way to the detailed output, and the plot of a single grid row. Several tests walk a
 * list of rows, each traced so that a failure tells which one it was. An outer and an inner tab
 * index, both from 0, lead through TableInFront to a table, and the detailed output and row plot
 * tests fetch their tables the same way. Rows of a grid count from 1 for the variables, as row 0
 * is the header.
 */
#include <memory>

#include <gtest/gtest.h>

#include "framework/result_table.h"
#include "framework/settings_files.h"
#include "framework/unit_systems_fixture.h"
#include "results/detailed_output.h"
#include "results/results_pages.h"
#include "results/row_plot.h"
#include "results/testing/synthetic_results.h"

namespace results {
namespace {

using namespace results::testing;
using Strings = std::vector<std::string>;

TEST(ResultsPagesTest, OneGridPerSingleTableNodeAndInnerTabsForSeveral) {
    auto set = MakeCycleResults();
    // A node without any table shows an empty one-grid page.
    set->GetNodes().push_back(MakeNode("Empty", framework::kGroupNode));
    // Two tables are already "several".
    auto pipes = MakeNode("Pipes", framework::kGroupNode);
    pipes->GetTables().push_back(MakeTable("Discharge"));
    pipes->GetTables().push_back(MakeTable("Liquid"));
    set->GetNodes().push_back(std::move(pipes));

    const std::vector<ResultsPage> pages = BuildResultsPages(*set);
    struct Row {
        std::string caption;
        bool several;
        Strings inner;
    };
    const Row expected[] = {
        {"Summary", false, {}},
        {"Compressor", false, {}},
        {"Condenser", true, {"Global Results", "Refrigerant Results", "Sec. Fluid Results", "Geometry"}},
        {"Empty", false, {}},
        {"Pipes", true, {"Discharge", "Liquid"}},
    };
    // The counts must agree before the loop uses one index for the pages, the expected rows and
    // the nodes.
    ASSERT_EQ(pages.size(), std::size(expected));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pages[i].caption, expected[i].caption);
        EXPECT_EQ(pages[i].severalGrids, expected[i].several);
        EXPECT_EQ(pages[i].innerCaptions, expected[i].inner);
        // Page i belongs to node i, so an outer tab index can serve as a node index. The page
        // points at the set's own node.
        EXPECT_EQ(pages[i].node, set->GetNodes()[i].get());
    }
}

TEST(ResultsPagesTest, TableInFrontFollowsTheInnerTabOnlyOnSeveralGridsPages) {
    const auto set = MakeCycleResults();
    struct Row {
        int outer;
        int inner;
        const char* title;  // null: no table
    };
    // The set has three nodes and "Condenser" four tables, so outer index 3 and inner index 4 are
    // each the first one past the end.
    const Row rows[] = {
        {0, 0, "Summary Results"}, {0, 3, "Summary Results"},  // one-grid page: its table whatever the inner tab
        {2, 0, "Global Results"},  {2, 3, "Geometry"},        {2, 4, nullptr},
        {2, -1, nullptr},          {3, 0, nullptr},           {-1, 0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.outer << "/" << row.inner);
        const framework::CResultTable* table = TableInFront(*set, row.outer, row.inner);
        if (row.title == nullptr) {
            EXPECT_EQ(table, nullptr);
        } else {
            // An assertion, so that a missing table ends the test instead of being dereferenced on
            // the next line.
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->GetTitle(), row.title);
        }
    }
}

// A print names what it prints: the tab's caption (and the inner tab's),
// whatever the tab's place; a saturation table is not "Summary Results",
// nor the theoretical cycle's inputs "Compressor Results".
TEST(ResultsPagesTest, PrintTitlesAreTheCaptionsOfTheTabs) {
    const auto cycle = testing::MakeCycleResults();
    // This set has other captions at the same tab positions as the cycle. A title derived from the
    // position alone would pass for one set and fail for the other.
    framework::CResultsSet theoretical;
    for (const char* caption : {"Results", "Inputs"}) {
        auto node = testing::MakeNode(caption, framework::kGroupNode);
        node->GetTables().push_back(testing::MakeTable(caption));
        theoretical.GetNodes().push_back(std::move(node));
    }
    struct Row {
        const framework::CResultsSet* set;
        int outer;
        int inner;
        std::string title;
    };
    // An inner index past the last table falls back to the node's caption alone, as in "Condenser"
    // for 2/4, while an outer index without a node gives an empty title. A node with one table
    // ignores the inner index.
    const Row rows[] = {
        {cycle.get(), 0, 0, "Summary"},
        {cycle.get(), 0, 2, "Summary"},
        {cycle.get(), 1, 0, "Compressor"},
        {cycle.get(), 2, 1, "Condenser - Refrigerant Results"},
        {cycle.get(), 2, 3, "Condenser - Geometry"},
        {cycle.get(), 2, 4, "Condenser"},
        {cycle.get(), 3, 0, ""},
        {cycle.get(), -1, 0, ""},
        {&theoretical, 0, 0, "Results"},
        {&theoretical, 1, 0, "Inputs"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.outer << "/" << row.inner);
        EXPECT_EQ(PrintTitle(*row.set, row.outer, row.inner), row.title);
    }
}

TEST(ResultsPagesTest, HelpTopicBySetName) {
    // The set's name must match exactly. "realcycle" differs from a known name only in case and
    // gets no topic, like the empty name.
    EXPECT_EQ(ResultsHelpTopic("RealCycle"), "::/6.htm");
    EXPECT_EQ(ResultsHelpTopic("StandAlone"), "::/5.htm");
    EXPECT_EQ(ResultsHelpTopic("TheoreticalCycle"), "");
    EXPECT_EQ(ResultsHelpTopic("realcycle"), "");
    EXPECT_EQ(ResultsHelpTopic(""), "");
}

TEST(DetailedOutputTest, EnablingByChildKindSwitchesAndDocumentCount) {
    const auto set = MakeCycleResults();
    const framework::CResultTable* summary = TableInFront(*set, 0, 0);     // child of kind 1
    const framework::CResultTable* compressor = TableInFront(*set, 1, 0);  // no child
    const framework::CResultTable* global = TableInFront(*set, 2, 0);      // child of kind 2
    // A detailed table whose first child is a group node (kind 0).
    auto other = MakeTable("Other");
    other->GetChildNodes().push_back(MakeNode("Group", framework::kGroupNode));
    // A plain table (the tables of a detail node) never has children.
    auto plain = MakeTable<framework::CResultTable>("Plain", framework::kDetailedExchangerNode);

    struct Row {
        const char* name;
        const framework::CResultTable* table;
        int showSummary;
        int showExchanger;
        int documents;
        // Separate from the document name, because a table can have a detail target while the
        // command is disabled.
        bool enabled;
        const char* docName;
    };
    // A switch counts as on only when it is exactly 1; 2 and -1 are off like 0. Each kind of child
    // obeys its own switch, so "summary on" and "exchanger on" set the other switch to 0.
    const Row rows[] = {
        {"no child", compressor, 1, 1, 1, false, ""},
        {"no table", nullptr, 1, 1, 1, false, ""},
        {"plain table", plain.get(), 1, 1, 1, false, ""},
        {"summary on", summary, 1, 0, 1, true, "Summary"},
        {"summary off", summary, 0, 1, 1, false, ""},
        {"summary 2", summary, 2, 1, 1, false, ""},
        {"summary -1", summary, -1, 1, 1, false, ""},
        {"exchanger on", global, 0, 1, 49, true, "Detailed"},
        {"exchanger off", global, 1, 0, 1, false, ""},
        {"exchanger 2", global, 1, 2, 1, false, ""},
        {"other kind", other.get(), 1, 1, 1, false, ""},
        {"50 documents", summary, 1, 1, 50, false, "Summary"},
        {"51 documents", global, 1, 1, 51, false, "Detailed"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh configuration for each row keeps one row's switches out of the next.
        framework::CConfiguration configuration;
        configuration.SHOWDETAILSUMMARY = row.showSummary;
        configuration.SHOWDETAILEXCHANGER = row.showExchanger;
        // The last argument is the document limit: 49 open documents still allow another, 50 and
        // 51 do not.
        EXPECT_EQ(IsDetailedOutputEnabled(row.table, configuration, row.documents, 50), row.enabled);
        // The target does not depend on the number of documents, so the rows with 50 and 51 keep
        // their names although they are disabled.
        const DetailTarget target = FindDetailTarget(row.table, configuration);
        EXPECT_EQ(target.docName, row.docName);
        if (!target.docName.empty()) {
            const auto* detailed = dynamic_cast<const framework::CDetailedResultTable*>(row.table);
            ASSERT_NE(detailed, nullptr);
            // The target is the table's own first child, not a copy; CopyDetailNode makes the copy
            // in a separate step.
            EXPECT_EQ(target.node, detailed->GetChildNodes().front().get());
        }
    }
}

TEST(DetailedOutputTest, WindowTitleDropsTheFirstSevenCharactersOnce) {
    struct Row {
        std::string results;
        std::string detail;
    };
    // The cut goes by count and not by word: "Working1 copy" loses "Working" and keeps "1 copy". A
    // title of seven characters or fewer leaves only the fixed head, and a later "Results" in the
    // name stays.
    const Row rows[] = {
        {"Results - Working1", "Detailed Output - Working1"},
        {"Results - Results Study", "Detailed Output - Results Study"},
        {"Results - ResultsResults", "Detailed Output - ResultsResults"},
        {"Results", "Detailed Output"},
        {"Res", "Detailed Output"},
        {"", "Detailed Output"},
        {"Working1 copy", "Detailed Output1 copy"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.results);
        EXPECT_EQ(DetailWindowTitle(row.results), row.detail);
    }
}

TEST(DetailedOutputTest, TheCopyIsDeepAndUnlinked) {
    auto set = MakeCycleResults();
    const auto* global = dynamic_cast<const framework::CDetailedResultTable*>(TableInFront(*set, 2, 0));
    ASSERT_NE(global, nullptr);
    // This refers into the set and dangles once the set is reset, so it is used only before that.
    const framework::CResultsNode& source = *global->GetChildNodes().front();
    ASSERT_NE(source.GetLinkedTable(), nullptr);  // the set links its inputs table down to the child nodes

    std::unique_ptr<framework::CResultsNode> copy = CopyDetailNode(source);
    set.reset();  // the results window goes; the copy must not depend on it
    EXPECT_EQ(copy->GetCaption(), "Condenser");
    EXPECT_EQ(copy->GetKind(), framework::kDetailedExchangerNode);
    EXPECT_EQ(copy->GetLinkedTable(), nullptr);
    ASSERT_EQ(copy->GetTableCount(), 1);
    EXPECT_EQ(copy->GetTables()[0]->GetLinkedTable(), nullptr);
    std::vector<std::string> texts;
    // Reading a value after the set is gone shows that the copy holds its own columns and values,
    // not just its own node.
    copy->GetTables()[0]->GetColumns()[1].variable->GetValueTexts(2, texts, framework::CUnitSystems());
    EXPECT_EQ(texts, Strings{"310"});
}

TEST(RowPlotTest, OnlyASingleLabelCellOfAVariableRowCounts) {
    const auto set = MakeCycleResults();
    const framework::CResultTable& table = *TableInFront(*set, 0, 0);  // 5 variables, then 3 inputs
    // The row numbers below rest on this count: rows 1 to 5 are the table's own variables, row 6
    // separates, and rows 7 to 9 are the linked inputs.
    ASSERT_EQ(table.GetColumnCount(), 5);
    struct Row {
        const char* name;
        // First row and column, then last row and column. A single cell has both pairs equal.
        GridSelection selection;
        std::string label;
        const char* variable;  // null: nothing happens
    };
    // Every refused row but the empty header and the separator breaks one rule on its own: "?" and
    // "x" are texts on rows without a variable, while the empty label sits on a valid row. An
    // input is found past the separator, so row 7 is input 7 - 5 - 2 = 0.
    const Row rows[] = {
        {"first row", {1, 0, 1, 0}, "Cooling Capacity", "Cooling Capacity"},
        {"last own row", {5, 0, 5, 0}, "Mass Flow", "Mass Flow"},
        {"header row", {0, 0, 0, 0}, "", nullptr},
        {"header row with a text", {0, 0, 0, 0}, "x", nullptr},
        {"separator", {6, 0, 6, 0}, "", nullptr},
        {"first input", {7, 0, 7, 0}, "Evaporation Temperature", "Evaporation Temperature"},
        {"last input", {9, 0, 9, 0}, "Tubes", "Tubes"},
        {"beyond the inputs", {10, 0, 10, 0}, "?", nullptr},
        {"value cell", {2, 2, 2, 2}, "2.50", nullptr},
        {"unit cell", {2, 1, 2, 1}, "", nullptr},
        {"label and values selected", {2, 0, 2, 3}, "COP", nullptr},
        {"two labels selected", {2, 0, 3, 0}, "COP", nullptr},
        {"selection ending on the label", {2, 2, 2, 0}, "COP", nullptr},
        {"empty label", {2, 0, 2, 0}, "", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const framework::CResultVariable* variable = RowPlotVariable(table, row.selection, row.label);
        if (row.variable == nullptr) {
            EXPECT_EQ(variable, nullptr);
        } else {
            ASSERT_NE(variable, nullptr);
            EXPECT_EQ(variable->GetLabel(), row.variable);
        }
    }

    // Without a linked table the rows past the own ones are nothing.
    auto lone = MakeTable("Lone");
    AddReal(*lone, "A", true, {{1.0}}, 0);
    // With one own variable the separator would be row 2 and the first input row 3, so this asks
    // for the first row that needs a linked table.
    EXPECT_EQ(RowPlotVariable(*lone, {3, 0, 3, 0}, "A"), nullptr);
}

TEST(RowPlotTest, CaseNumbersAgainstFirstValuesInDisplayUnits) {
    using framework::testing::MakeTestUnits;
    const framework::CUnitSystems imperial = MakeTestUnits(1);

    // Temperatures in K shown in °F; the second case's second value is ignored.
    const framework::CRealResultVariable temperature("T", "", "Outlet Temperature", true,
                                                     {{273.15}, {283.15, 999.0}, {}}, 1);
    RowPlot plot = BuildRowPlot(temperature, imperial);
    ASSERT_FALSE(plot.refused);
    // A case without values (a failed one) has no point.
    EXPECT_EQ(plot.request.x, (std::vector<double>{1, 2}));
    // The second value is (283.15 - 273.15) * 1.8 + 32 = 50. The size is asserted first because
    // the elements are read by index.
    ASSERT_EQ(plot.request.y.size(), 2u);
    EXPECT_NEAR(plot.request.y[0], 32.0, 1e-9);
    EXPECT_NEAR(plot.request.y[1], 50.0, 1e-9);
    EXPECT_EQ(plot.request.xMode, 2);
    EXPECT_EQ(plot.request.xLabel, "Case      ");
    // The degree sign is the single byte B0, not its UTF-8 form. The literal is split because the
    // F is a hexadecimal digit and would otherwise be read as part of the escape.
    EXPECT_EQ(plot.request.yLabel,
              "Outlet Temperature (\xB0"
              "F)");
    EXPECT_EQ(plot.request.title, "Outlet Temperature");

    // Whole numbers become reals before the unit's factor (1.8): no truncation.
    const framework::CIntegerResultVariable count("N", "", "Count", true, {{3}, {4}}, 3);
    plot = BuildRowPlot(count, imperial);
    ASSERT_FALSE(plot.refused);
    // Converting after the factor was cut to a whole number would give 5 instead of 5.4 for the
    // first case.
    EXPECT_EQ(plot.request.y, (std::vector<double>{3 * 1.8, 4 * 1.8}));
    EXPECT_EQ(plot.request.yLabel, "Count (x1.8)");

    // A kind without unit name: the label alone.
    const framework::CRealResultVariable cop("C", "", "COP", true, {{2.5}, {3.0}}, 0);
    // Without a unit name the parentheses are left out as well.
    EXPECT_EQ(BuildRowPlot(cop, imperial).request.yLabel, "COP");

    // An input row under a grid whose case 2 failed: that case has no point.
    framework::CResultTable failed;
    // The second case is empty here, which marks it as failed for the grid, while the input below
    // has a value for all three cases.
    failed.AddColumn(std::make_unique<framework::CRealResultVariable>(
        "COP", "", "COP", true, framework::CRealResultVariable::Cases{{3.0}, {}, {2.0}}, 0));
    const framework::CRealResultVariable input("I", "", "Input", true, {{1.0}, {2.0}, {3.0}}, 0);
    // Only the table passed as third argument can rule out case 2. The remaining cases keep their
    // numbers 1 and 3 and are not counted anew.
    plot = BuildRowPlot(input, imperial, &failed);
    EXPECT_EQ(plot.request.x, (std::vector<double>{1, 3}));
    EXPECT_EQ(plot.request.y, (std::vector<double>{1.0, 3.0}));

    // Not plottable, or texts: refused (message 1105).
    EXPECT_TRUE(
        BuildRowPlot(framework::CRealResultVariable("M", "", "M", false, {{1.0}, {2.0}}, 0), imperial).refused);
    // This variable is flagged plottable, so its texts alone cause the refusal.
    EXPECT_TRUE(
        BuildRowPlot(framework::CStringResultVariable("R", "", "R", true, {{"R134a"}, {"R22"}}, 0), imperial)
            .refused);
}

}  // namespace
}  // namespace results
