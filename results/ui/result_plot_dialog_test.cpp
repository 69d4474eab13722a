/*
 * Checks the plot dialog on a synthetic result set: what its trees and lists hold at first and
 * after a selection, what a click on "Plot" puts into the graph data, and how a modal run ends. A
 * ScriptedDialogRunner stands in for the modal loop; its queued step inspects the state while the
 * dialog counts as open and supplies the return value. A ScriptedPresenter collects the message
 * boxes instead of showing them. Each test sets up its ResultsContext first, ahead of the set and
 * the dialog.
 */
#include "results/ui/result_plot_dialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "charts/graph_data.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "results/testing/synthetic_results.h"
#include "results/ui/testing/results_view_fixture.h"

namespace results {
namespace {

using namespace results::testing;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedPresenter;

QStringList topTexts(const QTreeWidget& tree) {
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(0);
    return texts;
}

QStringList listTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// Searches children as well as top-level items, so "Geometry" is found below its node. With
// several equal captions the first one wins; null when there is none.
QTreeWidgetItem* findItem(const QTreeWidget& tree, const QString& text) {
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

TEST(ResultPlotDialogTest, TreesAndListsOfTheSet) {
    ResultsContext context;
    auto set = MakeCycleResults();
    CDialogResultPlot dialog;
    dialog.OnInitDialog(*set);
    EXPECT_EQ(dialog.windowTitle(), "Plot Variables");
    EXPECT_EQ(dialog.XTree()->objectName(), "c1950");
    EXPECT_EQ(dialog.YTree()->objectName(), "c1955");
    EXPECT_EQ(dialog.XList()->objectName(), "c1352");
    EXPECT_EQ(dialog.YList()->objectName(), "c1934");
    auto* plot = dialog.findChild<QPushButton*>("c1");
    auto* cancel = dialog.findChild<QPushButton*>("c2");
    ASSERT_NE(plot, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(plot->text(), "Plot");
    EXPECT_TRUE(plot->isDefault());
    EXPECT_EQ(cancel->text(), "Cancel");

    for (const QTreeWidget* tree : {dialog.XTree(), dialog.YTree()}) {
        EXPECT_EQ(topTexts(*tree), (QStringList{"Summary", "Compressor", "Condenser", "Parametrics"}));
        EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
        const QTreeWidgetItem* condenser = tree->topLevelItem(2);
        ASSERT_EQ(condenser->childCount(), 4);
        EXPECT_EQ(condenser->child(2)->text(0), "Sec. Fluid Results");
        EXPECT_TRUE(condenser->isExpanded());
        // The first item is already current after the initialisation, which is why both lists
        // below show the variables of "Summary" before the test selects anything.
        EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    }
    EXPECT_EQ(listTexts(*dialog.XList()), (QStringList{"Cooling Capacity", "COP", "Iterations"}));
    EXPECT_EQ(listTexts(*dialog.YList()), (QStringList{"Cooling Capacity", "COP", "Iterations"}));

    // Each tree refills only the list of its own side, so the two sides can stand on different
    // groups.
    dialog.XTree()->setCurrentItem(findItem(*dialog.XTree(), "Parametrics"));
    EXPECT_EQ(listTexts(*dialog.XList()), (QStringList{"Evaporation Temperature", "Refrigerant", "Tubes"}));
    dialog.YTree()->setCurrentItem(findItem(*dialog.YTree(), "Geometry"));
    EXPECT_EQ(listTexts(*dialog.YList()), (QStringList{"Geometry Capacity", "Tube Length"}));
    dialog.YTree()->setCurrentItem(findItem(*dialog.YTree(), "Condenser"));  // the node: its first table
    EXPECT_EQ(listTexts(*dialog.YList()), (QStringList{"Global Results Capacity", "Tube Length"}));

    // The trees are filled in OnInitDialog, so a second dialog is needed to see the set without
    // its inputs table: the "Parametrics" node is then left out.
    set->SetInputsTable(nullptr);
    CDialogResultPlot without;
    without.OnInitDialog(*set);
    EXPECT_EQ(topTexts(*without.XTree()), (QStringList{"Summary", "Compressor", "Condenser"}));
}

TEST(ResultPlotDialogTest, PlotShowsTheGraphInTheCurrentUnitsAndStaysOpen) {
    ResultsContext context(1);  // imperial: °F
    auto set = MakeCycleResults();
    CDialogResultPlot dialog;
    dialog.OnInitDialog(*set);
    dialog.show();
    dialog.XTree()->setCurrentItem(findItem(*dialog.XTree(), "Parametrics"));
    // The Y tree is still on "Summary", so row 1 below means the second of its three variables.
    dialog.XList()->setCurrentRow(0);  // Evaporation Temperature
    dialog.YList()->setCurrentRow(1);  // Summary: COP

    int points = 0;
    std::vector<double> x;
    std::vector<double> y;
    {
        ScriptedDialogRunner runner;
        // The step runs inside the graph dialog's modal call, after ShowPlot has filled the global
        // graph data. The points are copied into locals so that they can be checked once the click
        // has returned.
        runner.steps.push_back([&](QDialog&) {
            points = charts::GraphPointCount;
            x.assign(charts::GraphX, charts::GraphX + points);
            y.assign(charts::GraphY[0], charts::GraphY[0] + points);
            EXPECT_EQ(charts::GraphSeriesCount, 1);
            EXPECT_NE(charts::GraphXMode, 2);
            EXPECT_EQ(charts::GraphXLabel, "Parametrics -> Evaporation Temperature");
            EXPECT_EQ(charts::GraphYLabel, "Summary -> COP");
            EXPECT_EQ(charts::GraphTitle, "Summary");
            return 0;
        });
        // A real click covers the button's connection too; the later plots call OnPlot directly.
        QTest::mouseClick(dialog.findChild<QPushButton*>("c1"), Qt::LeftButton);
        EXPECT_TRUE(runner.steps.empty()) << "the graph dialog ran";
    }
    ASSERT_EQ(points, 3);
    // 258.15 K is -15 °C, and -15 * 1.8 + 32 = 5 °F. Each further case lies 9 °F, that is 5 K,
    // higher.
    EXPECT_NEAR(x[0], 5.0, 1e-9);  // 258.15 K in °F
    EXPECT_NEAR(x[1], 14.0, 1e-9);
    EXPECT_NEAR(x[2], 23.0, 1e-9);
    // These values have exact binary forms and are expected unconverted, so they are compared
    // without a tolerance.
    EXPECT_EQ(y, (std::vector<double>{2.5, 2.75, 3.0}));
    EXPECT_TRUE(dialog.isVisible());

    // Without a selection in a list, nothing (an unscripted run would fail).
    dialog.YList()->clearSelection();
    // Row 1 may still be the current row, but it is no longer selected, so the dialog passes -1
    // and no request comes back.
    dialog.OnPlot();

    // A constant X: the graph dialog refuses it with 1104 and does not run.
    dialog.XTree()->setCurrentItem(findItem(*dialog.XTree(), "Geometry"));
    // Selecting "Geometry" has refilled the X list, so the row must be chosen again. All three
    // cases share the same length, which gives equal X values.
    dialog.XList()->setCurrentRow(1);  // Tube Length, 0.5 m in every case
    dialog.YList()->setCurrentRow(0);
    ScriptedPresenter presenter;
    dialog.OnPlot();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              "It is not possible to plot the graph. Two or more elements at X axis are equal.");
    EXPECT_TRUE(dialog.isVisible());
}

TEST(ResultPlotDialogTest, RunShowsTheDialogModallyAndF1ItsHelp) {
    ResultsContext context;
    auto set = MakeCycleResults();
    CDialogResultPlot dialog;
    // A null set returns before any modal loop starts, so no runner has to be in place yet.
    EXPECT_EQ(dialog.Run(nullptr), QDialog::Rejected);
    EXPECT_EQ(dialog.helpTopic(), "::/6.1.htm");

    ScriptedDialogRunner runner;
    runner.steps.push_back([](QDialog& shown) {
        // The cast to a reference throws if some other dialog was run, so the step cannot pass on
        // the wrong one.
        auto& plot = dynamic_cast<CDialogResultPlot&>(shown);
        EXPECT_EQ(plot.XTree()->topLevelItemCount(), 4);
        EXPECT_EQ(plot.YList()->count(), 3);
        return static_cast<int>(QDialog::Rejected);
    });
    // The value returned by the step comes back as the result of Run; the emptied queue shows that
    // the step was really used.
    EXPECT_EQ(dialog.Run(set.get()), QDialog::Rejected);
    EXPECT_TRUE(runner.steps.empty());
}

}  // namespace
}  // namespace results
