/*
 * Tests the results view through real widgets filled with synthetic sets: its pages, the commands
 * on the tab in front, copying, detail windows, help, row plots and closing. Most tests open a
 * bare view with OpenedView; the last two start the application, because there Esc and F1 also
 * mean something to the main window. Clipboard, dialogs, message boxes and help pages go to fakes
 * that record what reached them, and the tests compare those records. Configuration and graph data
 * are shared state, so the tests set them up for a limited scope or copy them out at once.
 */
#include "results/ui/results_view.h"

#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "appcore/command_ids.h"
#include "charts/graph_data.h"
#include "desktop/controls/flex_grid.h"
#include "desktop/controls/page_tab_ctrl.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "results/testing/synthetic_results.h"
#include "results/ui/results_doc.h"
#include "results/ui/results_grid_pages.h"
#include "results/ui/results_opener.h"
#include "results/ui/results_views.h"
#include "results/ui/testing/fake_opener.h"
#include "results/ui/testing/results_view_fixture.h"
#include "testing/scoped_value.h"

namespace results {
namespace {

namespace fs = std::filesystem;
using namespace results::testing;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedPresenter;

QStringList tabTexts(const controls::CPageTabCtrl& tabs) {
    QStringList texts;
    for (int i = 0; i < tabs.GetItemCount(); ++i)
        texts << tabs.tabBar()->tabText(i);
    return texts;
}

// Gives null when the page is of the other kind, so a null check on the result also tests which
// kind of page was built.
CResultsOneGridDlg* onePage(const CResultsRealCycleDlg& view, int outer) {
    return qobject_cast<CResultsOneGridDlg*>(view.Tabs()->GetPage(outer));
}

CResultsSomeGridDlg* severalPage(const CResultsRealCycleDlg& view, int outer) {
    return qobject_cast<CResultsSomeGridDlg*>(view.Tabs()->GetPage(outer));
}

// The set has the three nodes of MakeCycleResults and a fourth without tables, which must still
// get its tab. A one-grid page and a several-grids page are told apart by the casts in onePage and
// severalPage.
TEST(ResultsViewTest, PagesFollowTheNodesAndShowInputsAfterASeparator) {
    ResultsContext context;
    auto set = MakeCycleResults();
    set->GetNodes().push_back(MakeNode("Empty", framework::kGroupNode));
    OpenedView opened(std::move(set));
    const CResultsRealCycleDlg& view = *opened.view;

    EXPECT_EQ(view.Tabs()->objectName(), "c1239");
    EXPECT_EQ(tabTexts(*view.Tabs()), (QStringList{"Summary", "Compressor", "Condenser", "Empty"}));
    ASSERT_NE(onePage(view, 0), nullptr);
    ASSERT_NE(onePage(view, 1), nullptr);
    ASSERT_NE(severalPage(view, 2), nullptr);
    ASSERT_NE(onePage(view, 3), nullptr);
    // Right after opening, the first page is the one in front and the others are hidden.
    EXPECT_FALSE(onePage(view, 0)->isHidden());
    EXPECT_TRUE(onePage(view, 1)->isHidden());
    EXPECT_TRUE(severalPage(view, 2)->isHidden());
    EXPECT_EQ(tabTexts(*severalPage(view, 2)->Tabs()),
              (QStringList{"Global Results", "Refrigerant Results", "Sec. Fluid Results", "Geometry"}));
    EXPECT_EQ(severalPage(view, 2)->Tabs()->objectName(), "c1239");
    EXPECT_EQ(view.findChild<QLabel*>("parameterNote")->text(), "(*) Variable selected as parameter");
    EXPECT_FALSE(view.findChild<QLabel*>("parameterNote")->isHidden());
    EXPECT_TRUE(view.findChild<QLabel*>("doubleClickNote")->isHidden());

    // Summary: five variables, the separator, then the three inputs.
    const controls::CMsflexgrid1& grid = *onePage(view, 0)->Grid();
    EXPECT_EQ(grid.objectName(), "c1171");
    // Row 0 is the header, so 1 + 5 + 1 + 3 gives 10 rows. The columns are the label, the unit and
    // three cases, so case n stands in column n + 1.
    ASSERT_EQ(grid.GetRows(), 10);
    EXPECT_EQ(grid.GetCols(), 5);
    EXPECT_EQ(grid.GetTextMatrix(0, 2), "Case 1");
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "Cooling Capacity");
    EXPECT_EQ(grid.GetTextMatrix(1, 2), "6.30");  // 3.5 x 1.8 in the test system
    EXPECT_EQ(grid.GetTextMatrix(5, 0), "Mass Flow");
    // Row 6 is the separator, blank in the label column as well as in the case columns.
    EXPECT_EQ(grid.GetTextMatrix(6, 0), "");
    EXPECT_EQ(grid.GetTextMatrix(6, 2), "");
    EXPECT_EQ(grid.GetTextMatrix(7, 0), "Evaporation Temperature");
    // Column 3 is the second case.
    EXPECT_EQ(grid.GetTextMatrix(7, 3), "-10.00");
    EXPECT_EQ(grid.GetTextMatrix(9, 4), "14");
    // The inner pages show their own tables with the inputs.
    const controls::CMsflexgrid1& geometry =
        *qobject_cast<CResultsOneGridDlg*>(severalPage(view, 2)->Tabs()->GetPage(3))->Grid();
    EXPECT_EQ(geometry.GetTextMatrix(1, 0), "Geometry Capacity");
    // The inputs follow the same layout as in Summary: they start two rows after the last
    // variable, here in row 4 after variables in rows 1 and 2 and a separator in row 3.
    EXPECT_EQ(geometry.GetTextMatrix(4, 0), "Evaporation Temperature");
    // A node without tables shows an empty grid.
    EXPECT_EQ(onePage(view, 3)->Table(), nullptr);
    // Even without a table the grid has a cell 0,0 that can be read.
    EXPECT_EQ(onePage(view, 3)->Grid()->GetTextMatrix(0, 0), "");
}

// Checks that the tab numbers, the table and the grid agree after each change of tab, since the
// table is found from the numbers and the grid from the widgets.
TEST(ResultsViewTest, InFrontFollowsOuterAndInnerTabs) {
    ResultsContext context;
    OpenedView opened(MakeCycleResults());
    CResultsRealCycleDlg& view = *opened.view;
    EXPECT_EQ(view.TableInFront()->GetTitle(), "Summary Results");
    view.Tabs()->SetCurSel(2);
    severalPage(view, 2)->Tabs()->SetCurSel(3);
    EXPECT_EQ(view.OuterTab(), 2);
    EXPECT_EQ(view.InnerTab(), 3);
    EXPECT_EQ(view.TableInFront()->GetTitle(), "Geometry");
    EXPECT_EQ(view.GridInFront()->GetTextMatrix(1, 0), "Geometry Capacity");
    // The page left behind still has its inner tab 3 selected, but a one-grid page in front must
    // give 0.
    view.Tabs()->SetCurSel(1);
    EXPECT_EQ(view.InnerTab(), 0);
    EXPECT_EQ(view.GridInFront()->GetTextMatrix(1, 0), "Power Input");
}

TEST(ResultsViewTest, CopyTakesTheSelectionOfTheGridInFrontOnEveryTab) {
    ResultsContext context;
    auto set = MakeCycleResults();
    // The cycle set fills outer tabs 0 to 2, so the node added for i lands on outer tab i and its
    // name tells which tab was copied.
    for (int i = 3; i < 8; ++i) {
        auto node = MakeNode("Node " + std::to_string(i), framework::kGroupNode);
        auto table = MakeTable("Table " + std::to_string(i));
        AddReal(*table, "Value " + std::to_string(i), true, {{1.0}, {2.0}, {3.0}}, 0);
        node->GetTables().push_back(std::move(table));
        set->GetNodes().push_back(std::move(node));
    }
    OpenedView opened(std::move(set));
    CResultsRealCycleDlg& view = *opened.view;
    // One tab to copy from, with the text expected on the clipboard: the label, a tab, the unit
    // and a line end.
    struct Row {
        int outer;
        int inner;
        std::string clip;
    };
    const Row rows[] = {
        {0, 0, "Cooling Capacity\tx1.8\n"},
        {2, 1, "Tube Length\tmm\n"},
        {5, 0, "Value 5\t\n"},
        {6, 0, "Value 6\t\n"},  // beyond the sixth tab too: the grid in front, not an empty text
        {7, 0, "Value 7\t\n"},
    };
    auto& clipboard = ui::testing::testClipboard();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.outer);
        view.Tabs()->SetCurSel(row.outer);
        if (CResultsSomeGridDlg* several = severalPage(view, row.outer))
            several->Tabs()->SetCurSel(row.inner);
        controls::CMsflexgrid1& grid = *view.GridInFront();
        // Tube Length is the second variable of its table; on the other tabs the first row is
        // copied.
        const int line = row.outer == 2 ? 2 : 1;
        grid.SetRow(line);
        grid.SetCol(0);
        // Stretches the selection from the label in column 0 to the unit in column 1.
        grid.SetColSel(1);
        // Emptied for each row, so that a size of 1 below means this copy wrote to the clipboard
        // exactly once.
        clipboard.texts.clear();
        ASSERT_TRUE(view.handles(appcore::cmd::kCopy));
        ASSERT_TRUE(view.isEnabled(appcore::cmd::kCopy));
        view.execute(appcore::cmd::kCopy);
        ASSERT_EQ(clipboard.texts.size(), 1u);
        EXPECT_EQ(clipboard.texts[0], row.clip);
    }
}

// Copies by the keyboard, with the key going to the grid itself instead of through the view's
// execute.
TEST(ResultsViewTest, CtrlCOnAGridCopiesItsSelection) {
    ResultsContext context;
    OpenedView opened(MakeCycleResults());
    // A widget receives the keyboard focus only in the active window, so this comes before
    // setFocus.
    QApplication::setActiveWindow(opened.view.get());
    opened.view->Tabs()->SetCurSel(1);
    controls::CMsflexgrid1& grid = *opened.view->GridInFront();
    grid.setFocus();
    grid.SetRow(2);
    grid.SetCol(0);
    grid.SetColSel(1);
    // Control is pressed and released as a key of its own around the C, as on a real keyboard,
    // besides being passed as the modifier.
    QTest::keyPress(&grid, Qt::Key_Control);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QTest::keyRelease(&grid, Qt::Key_Control);
    // The literal is split after \xB0 because C is a hexadecimal digit and would otherwise be read
    // as part of the escape. The degree sign is expected as the single byte B0, not as UTF-8.
    EXPECT_EQ(ui::testing::testClipboard().texts, std::vector<std::string>{"Discharge Temperature\t\xB0"
                                                                           "C\n"});
}

TEST(ResultsViewTest, SaveIsDisabledAndTheOtherCommandsAreOffered) {
    ResultsContext context;
    OpenedView opened(MakeCycleResults());
    const CResultsRealCycleDlg& view = *opened.view;
    // Both ids must be claimed and yet disabled, so handles and isEnabled differ for them.
    for (const int id : {appcore::cmd::kSave, appcore::cmd::kSaveAs}) {
        EXPECT_TRUE(view.handles(id));
        EXPECT_FALSE(view.isEnabled(id));
    }
    // Detailed Output is left out here, since its state depends on the table in front; the next
    // test covers it.
    for (const int id : {appcore::cmd::kPlotGraph, appcore::cmd::kToolPlotGraph, appcore::cmd::kPrint,
                         appcore::cmd::kToolPrint, appcore::cmd::kCopy, appcore::cmd::kToolClose}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(view.handles(id));
        EXPECT_TRUE(view.isEnabled(id));
    }
    // Unlike kSave, these ids are not claimed by the view at all.
    EXPECT_FALSE(view.handles(appcore::cmd::kToolSave));
    EXPECT_FALSE(view.handles(appcore::cmd::kCalculate));
}

// Goes through the whole command: when it is enabled, what it opens from two different tabs, and
// whether the copied nodes survive the results window.
TEST(ResultsViewTest, DetailedOutputOpensItsWindowOnAnOwnCopyOfTheNode) {
    ResultsContext context;
    FakeOpener opener;
    opener.Add("Summary", [] { return std::make_unique<NodeDocument>(); });
    opener.Add("Detailed", [] { return std::make_unique<NodeDocument>(); });
    // Held by a pointer so that the results window can be destroyed in the middle of the test.
    auto opened = std::make_unique<OpenedView>(MakeCycleResults(), "Results - Results of the study");
    CResultsRealCycleDlg& view = *opened->view;

    struct Row {
        int outer;
        int inner;
        bool enabled;
    };
    // Of the tabs tried, Summary and the first inner tab of Condenser offer details. The pairs 2/0
    // and 2/1 show that the inner tab counts, not just the outer one.
    const Row rows[] = {{0, 0, true}, {1, 0, false}, {2, 0, true}, {2, 1, false}, {2, 3, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.outer << "/" << row.inner);
        view.Tabs()->SetCurSel(row.outer);
        if (CResultsSomeGridDlg* several = severalPage(view, row.outer))
            several->Tabs()->SetCurSel(row.inner);
        EXPECT_EQ(view.isEnabled(appcore::cmd::kDetailedOutput), row.enabled);
        EXPECT_EQ(view.isEnabled(appcore::cmd::kToolDetailedOutput), row.enabled);
    }
    view.Tabs()->SetCurSel(0);
    // The limit is reached at 50 open documents, so the command is off; with 49 there is room for
    // one more and it is on again.
    opener.documentCount = 50;
    EXPECT_FALSE(view.isEnabled(appcore::cmd::kDetailedOutput));
    opener.documentCount = 49;
    EXPECT_TRUE(view.isEnabled(appcore::cmd::kDetailedOutput));
    context.configuration.SHOWDETAILSUMMARY = 0;
    EXPECT_FALSE(view.isEnabled(appcore::cmd::kDetailedOutput));
    // execute does not ask isEnabled, so this shows that the lookup of the target obeys the
    // configuration too.
    view.execute(appcore::cmd::kDetailedOutput);  // the switch also stops the command
    EXPECT_TRUE(opener.opened.empty());
    context.configuration.SHOWDETAILSUMMARY = 1;

    view.execute(appcore::cmd::kDetailedOutput);
    view.Tabs()->SetCurSel(2);
    severalPage(view, 2)->Tabs()->SetCurSel(0);
    view.execute(appcore::cmd::kToolDetailedOutput);
    // The names follow the order of the two commands: first the window for the summary node, then
    // the one for the exchanger.
    ASSERT_EQ(opener.opened, (std::vector<std::string>{"Summary", "Detailed"}));
    opened.reset();  // the results window goes; the detail windows keep their nodes

    // The cast holds because both factories registered above create a NodeDocument.
    auto& summary = static_cast<NodeDocument&>(opener.frames[0]->GetDocument());
    // The part before the dash changes from Results to Detailed Output and the rest of the results
    // title is kept.
    EXPECT_EQ(summary.GetTitle(), "Detailed Output - Results of the study");
    EXPECT_EQ(summary.titleText, "Detailed Output - Results of the study");
    EXPECT_EQ(opener.frames[0]->windowTitle(), "Detailed Output - Results of the study");
    ASSERT_NE(summary.node, nullptr);
    EXPECT_EQ(summary.node->GetKind(), framework::kCycleSummaryNode);
    // The whole node is copied, not just the table that was in front: all eleven tables are there,
    // the last at index 10.
    ASSERT_EQ(summary.node->GetTableCount(), 11);
    EXPECT_EQ(summary.node->GetTables()[10]->GetTitle(), "Point 11");
    auto& exchanger = static_cast<NodeDocument&>(opener.frames[1]->GetDocument());
    ASSERT_NE(exchanger.node, nullptr);
    EXPECT_EQ(exchanger.node->GetKind(), framework::kDetailedExchangerNode);
    // Reaches through table, column and variable after the source set is gone, so the copy must
    // not share any of these with it.
    EXPECT_EQ(exchanger.node->GetTables()[0]->GetColumns()[1].variable->GetLabel(), "Temperature");
}

// The results of a study named outside the code page: the detail window
// shows the study's file as the results window does.
TEST(ResultsViewTest, DetailWindowsNameTheStudysOwnFile) {
    ResultsContext context;
    FakeOpener opener;
    opener.Add("Summary", [] { return std::make_unique<NodeDocument>(); });
    OpenedView opened(MakeCycleResults());
    // The first title has lost the letters outside the code page; the second is the one to show.
    opened.document.SetTitle("Results - /p/.tcf", "Results - /p/Цикл.tcf");
    opened.view->execute(appcore::cmd::kDetailedOutput);
    ASSERT_EQ(opener.frames.size(), 1u);
    // The document's title is built from the first form and the window's caption from the second,
    // so both forms must be passed on to the detail window.
    EXPECT_EQ(opener.frames[0]->GetDocument().GetTitle(), "Detailed Output - /p/.tcf");
    EXPECT_EQ(opener.frames[0]->windowTitle().toStdString(), "Detailed Output - /p/Цикл.tcf");
}

// Tries sets of different names under two program titles: a page is expected for RealCycle and
// StandAlone under Calyx, and none for an unlisted pairing of name and title.
TEST(ResultsViewTest, HelpBySetNameWhileTheTitleIsCalyx) {
    ResultsContext context;
    fs::create_directories("data/bin");
    fs::create_directories("data/help");
    for (const char* page : {"5.htm", "6.htm"})
        std::ofstream(fs::path("data/help") / page) << "<html></html>";
    // The pages are written first, because their paths are relative to the folder that is left
    // here. Help then lies in the sibling folder of the current one.
    fs::current_path("data/bin");
    // The global title outlives the test, so its old value is put back at the end of the scope.
    const calyx::testing::ScopedValue keepTitle(framework::theConfiguration.PROGRAMTITLE);
    struct Row {
        const char* setName;
        const char* title;
        const char* page;  // empty: none
    };
    const Row rows[] = {{"RealCycle", "Calyx", "6.htm"},
                        {"StandAlone", "Calyx", "5.htm"},
                        {"TheoreticalCycle", "Calyx", ""},
                        {"RealCycle", "Other", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.setName << " " << row.title);
        // The title is set in the global configuration and in the context's, so that both agree
        // whichever one is read.
        framework::theConfiguration.PROGRAMTITLE = row.title;
        context.configuration.PROGRAMTITLE = row.title;
        auto set = MakeCycleResults();
        set->SetName(row.setName);
        OpenedView opened(std::move(set));
        // A new viewer for each row, so pages opened for an earlier row are not counted.
        ui::testing::RecordingHelpViewer viewer;
        QTest::keyClick(opened.view.get(), Qt::Key_F1);
        // F1 on a grid, here inside a several-grids page, reaches the view.
        opened.view->Tabs()->SetCurSel(2);
        QTest::keyClick(opened.view->GridInFront(), Qt::Key_F1);
        if (*row.page == '\0') {
            EXPECT_TRUE(viewer.pages.empty());
        } else {
            // One page for the key on the view and one for the key on the grid.
            ASSERT_EQ(viewer.pages.size(), 2u);
            EXPECT_EQ(viewer.pages[0].filename(), row.page);
            EXPECT_EQ(viewer.pages[1].filename(), row.page);
        }
    }
}

// What the graph dialog found in the graph data when it ran.
struct SeenPlot {
    int points = 0;
    std::vector<double> x;
    // The values of the first series.
    std::vector<double> y;
    int series = 0;
    int xMode = 0;
    std::string title;
    std::string xLabel;
    std::string yLabel;
};

// Makes a dialog step that copies the graph data while the dialog runs. The step keeps a
// reference, so the SeenPlot must outlive the runner that holds it. The values are copied because
// the charts globals may be filled again by a later plot.
ScriptedDialogRunner::Step recordPlot(SeenPlot& seen) {
    return [&seen](QDialog&) {
        seen.points = charts::GraphPointCount;
        seen.x.assign(charts::GraphX, charts::GraphX + charts::GraphPointCount);
        seen.y.assign(charts::GraphY[0], charts::GraphY[0] + charts::GraphPointCount);
        seen.series = charts::GraphSeriesCount;
        seen.xMode = charts::GraphXMode;
        seen.title = charts::GraphTitle;
        seen.xLabel = charts::GraphXLabel;
        seen.yLabel = charts::GraphYLabel;
        // The result the scripted dialog ends with.
        return 0;
    };
}

TEST(ResultsViewTest, DoubleClickOnARowLabelPlotsTheRow) {
    ResultsContext context(1);  // imperial: temperatures in °F
    OpenedView opened(MakeCycleResults());
    CResultsOneGridDlg& page = *onePage(*opened.view, 0);
    controls::CMsflexgrid1& grid = *page.Grid();

    // The input row "Evaporation Temperature" (row 7), by a real double click.
    SeenPlot seen;
    {
        // The runner lives just for this block; the cells tried further down must not open a
        // dialog.
        ScriptedDialogRunner runner;
        runner.steps.push_back(recordPlot(seen));
        // The grid's current cell is set to the one about to be clicked.
        grid.SetRow(7);
        grid.SetCol(0);
        const QRect cell = grid.visualItemRect(grid.item(7, 0));
        // An item view takes mouse events on its viewport, and visualItemRect gives its rectangle
        // in viewport coordinates, so the two fit without conversion.
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        // The step is taken off the list when it runs, so an empty list means the dialog was
        // really opened.
        EXPECT_TRUE(runner.steps.empty()) << "the graph dialog ran";
    }
    EXPECT_EQ(seen.points, 3);
    // The horizontal axis holds the numbers of the cases, counted from 1.
    EXPECT_EQ(seen.x, (std::vector<double>{1, 2, 3}));
    ASSERT_EQ(seen.y.size(), 3u);
    // 258.15 K is -15 °C, and -15 x 1.8 + 32 = 5 °F.
    EXPECT_NEAR(seen.y[0], 5.0, 1e-9);  // 258.15 K
    // The third case is -5 °C, and -5 x 1.8 + 32 = 23 °F.
    EXPECT_NEAR(seen.y[2], 23.0, 1e-9);
    EXPECT_EQ(seen.series, 1);
    EXPECT_EQ(seen.xMode, 2);
    // The trailing blanks belong to the expected label.
    EXPECT_EQ(seen.xLabel, "Case      ");
    // Split after the escape for the same reason as above: F is a hexadecimal digit as well.
    EXPECT_EQ(seen.yLabel,
              "Evaporation Temperature (\xB0"
              "F)");
    EXPECT_EQ(seen.title, "Evaporation Temperature");

    // Cells that are no single row label do nothing (an unscripted dialog or
    // box would fail the test).
    struct Cell {
        int row;
        int col;
        int rowSel;
        int colSel;
    };
    // In order: the header corner, the separator row, a value instead of a label, a selection over
    // two rows, and one that runs from the label into the cases.
    for (const Cell& cell :
         {Cell{0, 0, 0, 0}, Cell{6, 0, 6, 0}, Cell{2, 2, 2, 2}, Cell{2, 0, 3, 0}, Cell{2, 0, 2, 2}}) {
        SCOPED_TRACE(::testing::Message()
                     << cell.row << "," << cell.col << " to " << cell.rowSel << "," << cell.colSel);
        grid.SetRow(cell.row);
        grid.SetCol(cell.col);
        grid.SetRowSel(cell.rowSel);
        grid.SetColSel(cell.colSel);
        page.OnRowPlot();
    }

    // Not plottable ("Status"), or texts ("Refrigerant"): message 1105.
    for (const int row : {4, 8}) {
        SCOPED_TRACE(row);
        // A new presenter for each row, so that exactly one box is counted each time.
        ScriptedPresenter presenter;
        grid.SetRow(row);
        grid.SetCol(0);
        page.OnRowPlot();
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "It is not possible to plot a graph of this row.");
    }
}

TEST(ResultsViewTest, MoreThanAHundredCasesAreRefusedBeforeTheGraph) {
    ResultsContext context;
    auto set = std::make_unique<framework::CResultsSet>();
    auto node = MakeNode("Long", framework::kGroupNode);
    auto table = MakeTable("Long");
    // One case more than the hundred allowed, each with a single value.
    Reals cases(101, std::vector<double>{1.0});
    // Gives the cases the different values 0 to 100.
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i][0] = static_cast<double>(i);
    AddReal(*table, "Value", true, cases, 0);
    node->GetTables().push_back(std::move(table));
    set->GetNodes().push_back(std::move(node));
    OpenedView opened(std::move(set));
    controls::CMsflexgrid1& grid = *onePage(*opened.view, 0)->Grid();
    ScriptedPresenter presenter;
    grid.SetRow(1);
    grid.SetCol(0);
    onePage(*opened.view, 0)->OnRowPlot();
    // The refusal is one message box. No dialog step is scripted, so a graph dialog opening as
    // well would fail the test.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, charts::kTooManyPointsText);
}

// The started application with the templates of the result windows.
std::unique_ptr<shell::testing::StartedApp> startWithResultWindows(
    const std::function<void(framework::CConfiguration&)>& configure = {}) {
    auto started = shell::testing::StartApp(configure);
    shell::testing::AddTemplate(started->app->Templates(), 162, "Theoretical Results",
                                "Theoretical Results Document");
    shell::testing::AddTemplate(started->app->Templates(), 163, "Working Results", "Working Results Document",
                                [] { return std::make_unique<results::CResultsDoc>(); });
    return started;
}

// Sends Esc to three places in turn: a one-grid outer page, a one-grid inner page and the inner
// tab bar. The last one alone may close the window.
TEST(ResultsViewTest, EscapeClosesTheWindowOnlyFromTheInnerTabs) {
    auto started = startWithResultWindows();
    RegisterResultViews(started->app->Templates());
    ResultsContext context;
    shell::CMainFrame& frame = *started->app->MainFrame();
    QApplication::setActiveWindow(&frame);  // the main window's Esc (Close) is live

    // The QPointer turns null when the frame is deleted, which lets the test watch the deletion.
    // The set passed in is a temporary that ends with this statement, so the window must hold its
    // own.
    QPointer<shell::CChildFrame> window = OpenResultsWindow(*MakeCycleResults(), {"Working1", ""});
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->windowTitle(), "Results - Working1");
    auto* view = qobject_cast<CResultsRealCycleDlg*>(window->GetView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->ResultsSet(), nullptr);

    // On a one-grid page, outer or inner: nothing.
    QTest::keyClick(view->GridInFront(), Qt::Key_Escape);
    view->Tabs()->SetCurSel(2);
    QTest::keyClick(view->GridInFront(), Qt::Key_Escape);
    // Carries out pending deletions now, since no event loop runs here; without this, a window
    // wrongly closed by Esc would still look alive below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(frame.ChildFrames().size(), 1u);

    // On the several-grids page's own tabs: the whole window closes, through
    // its close request.
    QTabBar* innerTabs = severalPage(*view, 2)->Tabs()->tabBar();
    innerTabs->setFocus();
    QTest::keyClick(innerTabs, Qt::Key_Escape);
    // The close request has marked the window as closed, but the frame itself still exists until
    // the deferred deletion on the next line, so reading the member is valid here and not after
    // it.
    EXPECT_EQ(window->m_bOpen, 0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(frame.ChildFrames().empty());
}

// With the main window active, its own F1 competes for the key; the view must win it, whether the
// key starts on the grid or on the view.
TEST(ResultsViewTest, F1InTheWindowIsItsOwnHelpNotTheMainWindows) {
    auto started = startWithResultWindows([](framework::CConfiguration& c) { c.PROGRAMTITLE = "Calyx"; });
    RegisterResultViews(started->app->Templates());
    ResultsContext context;
    QApplication::setActiveWindow(started->app->MainFrame());
    const fs::path help = started->app->Startup().DataFolder() / "help";
    // A second page exists beside the expected one, so that opening the wrong page would show in
    // the viewer's list.
    for (const char* page : {"4.htm", "6.htm"})
        std::ofstream(help / page) << "<html></html>";
    // The title given at the start belongs to the application's configuration; the global one is
    // set here as well, and put back afterwards.
    const calyx::testing::ScopedValue<std::string> keepTitle(framework::theConfiguration.PROGRAMTITLE, "Calyx");

    shell::CChildFrame* window = OpenResultsWindow(*MakeCycleResults(), {"Working1", ""});
    ASSERT_NE(window, nullptr);
    auto* view = qobject_cast<CResultsRealCycleDlg*>(window->GetView());
    ui::testing::RecordingHelpViewer viewer;
    QTest::keyClick(view->GridInFront(), Qt::Key_F1);
    QTest::keyClick(view, Qt::Key_F1);
    // Exactly two pages, so neither key press opened help twice, once in the view and once more in
    // the main window.
    ASSERT_EQ(viewer.pages.size(), 2u);
    EXPECT_EQ(viewer.pages[0], help / "6.htm");
    EXPECT_EQ(viewer.pages[1], help / "6.htm");
}

}  // namespace
}  // namespace results
