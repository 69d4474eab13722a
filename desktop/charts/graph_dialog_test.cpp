/*
 * Drives the dialog through its own widgets: a test fills the global graph data, opens the dialog
 * with OnInitDialog or DoModal, then sets texts, clicks buttons found by object name or sends
 * keys. Results are read from the edits, from the logic's graph and from fakes for messages, modal
 * runs, printed pages and help pages. A fake works while it is in scope, so it has to be declared
 * before the action it is to record. The fixture supplies the configuration whose title the
 * captions are compared with.
 */
#include "desktop/charts/graph_dialog.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "charts/graph_data.h"
#include "charts/testing/graph_plot.h"
#include "desktop/controls/numeric_edit.h"
#include "desktop/controls/testing/recording_page_sink.h"
#include "desktop/controls/up_down.h"
#include "desktop/ui/qt_text.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "testing/scoped_value.h"

namespace charts {
namespace {

using ui::testing::ScriptedPresenter;

using charts::testing::Plot;

// Comparing the whole list also checks the number of boxes, so an unexpected second message fails
// the test.
std::vector<std::string> Texts(const ScriptedPresenter& presenter) {
    std::vector<std::string> texts;
    for (const ScriptedPresenter::Box& box : presenter.boxes)
        texts.push_back(box.text);
    return texts;
}

std::string Text(const CDialogGraph& dialog, ScaleEdit which) { return ui::toCp1252(dialog.edit(which)->text()); }

// Puts the text in whole rather than key by key, so a test can start from texts such as "1E" or
// "1-2".
void SetText(CDialogGraph& dialog, ScaleEdit which, const char* text) {
    dialog.edit(which)->setText(QString::fromLatin1(text));
}

class GraphDialogTest : public ::testing::Test {
protected:
    // The title can be set after the scope is built because the scope was given the
    // configuration's address.
    GraphDialogTest() : m_scope({.configuration = &m_configuration}) { m_configuration.PROGRAMTITLE = "Calyx"; }

    // Declared before m_scope, which takes its address, so that it is built first and destroyed
    // last.
    framework::CConfiguration m_configuration;
    framework::ScopedContext m_scope;
};

// The messages of refused data are the logic's (graph_dialog_logic_test.cpp).
TEST_F(GraphDialogTest, RefusedDataEndTheDialogUnderItsTitle) {
    // A plot of a single point is refused.
    Plot({1}, {{1}});
    ScriptedPresenter presenter;
    CDialogGraph dialog;
    EXPECT_FALSE(dialog.OnInitDialog());
    EXPECT_EQ(Texts(presenter), std::vector<std::string>{framework::ErrorMessageText(1102)});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Calyx: Graphics"));
    EXPECT_EQ(dialog.result(), 0);
    // This null is what OnDeltaPos and OnDefaultScales test before they touch the scales.
    EXPECT_EQ(dialog.logic().graph(), nullptr);
}

// The edits show the logic's defaults in its modes and decimals.
TEST_F(GraphDialogTest, EditsShowTheDefaultsInTheirModes) {
    struct Row {
        const char* name;
        std::vector<double> x;
        std::vector<double> y;
        int xMode;
        const char* texts[4];  // X min, X max, Y min, Y max
        int xEditMode;
    };
    // Y values 1 to 5 give a Y scale of 0 to 6 without decimals. The second row's Y values differ
    // by only 0.0006, so its scale needs three decimals to tell 1.000 from 1.001.
    const Row rows[] = {
        {"cases 1 to 5", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, charts::kGraphWholeNumberX, {"1", "5", "0", "6"}, 3},
        {"real 0 to 0.5", {0, 0.25, 0.5}, {1.0002, 1.0008, 1.0005}, 0, {"0.000", "0.500", "1.000", "1.001"}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Plot(row.x, {row.y}, row.xMode);
        CDialogGraph dialog;
        ASSERT_TRUE(dialog.OnInitDialog());
        const ScaleEdit edits[] = {ScaleEdit::xMin, ScaleEdit::xMax, ScaleEdit::yMin, ScaleEdit::yMax};
        // The edits are listed in the order of the row's texts, so k below 2 means an X edit. The
        // Y edits have mode 0 in both rows.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Text(dialog, edits[k]), row.texts[k]);
            EXPECT_EQ(dialog.edit(edits[k])->mode(), k < 2 ? row.xEditMode : 0);
        }
    }
}
TEST_F(GraphDialogTest, SpinButtonsStepAndStopAtTheirLimits) {
    Plot({1, 2, 3, 4, 5}, {{1, 2, 3, 4, 5}}, charts::kGraphWholeNumberX);
    CDialogGraph dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    // Shown so that the arrow buttons are laid out and can be clicked.
    dialog.show();
    // Clicks the real arrows, so the connection to OnDeltaPos is tested too. All calls share one
    // dialog: each expectation starts from the texts the earlier ones left, and reordering them
    // changes the results.
    auto press = [&](ScaleEdit which, bool up, int times) {
        QToolButton* button = up ? dialog.upDown(which)->upButton() : dialog.upDown(which)->downButton();
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
        return Text(dialog, which);
    };
    // X minimum 1..4 and one below X maximum; X maximum 2..13 and one above X minimum.
    EXPECT_EQ(press(ScaleEdit::xMin, true, 1), "2");
    // Five steps from 2 would reach 7; the limit stops them at 4.
    EXPECT_EQ(press(ScaleEdit::xMin, true, 5), "4");
    // X max already is 5, one above X min at 4, so none of the three presses moves it.
    EXPECT_EQ(press(ScaleEdit::xMax, false, 3), "5");
    EXPECT_EQ(press(ScaleEdit::xMax, true, 20), "13");
    EXPECT_EQ(press(ScaleEdit::xMin, true, 20), "4");
    EXPECT_EQ(press(ScaleEdit::xMax, false, 20), "5");
    // X min has to go back to 1 first, or X max could not come down to its own limit of 2 in the
    // next line.
    EXPECT_EQ(press(ScaleEdit::xMin, false, 20), "1");
    EXPECT_EQ(press(ScaleEdit::xMax, false, 20), "2");
    // A step to 2 would meet X max, so X min stays at 1 although its own range goes up to 4.
    EXPECT_EQ(press(ScaleEdit::xMin, true, 1), "1");
    // Y: range 0..6 after the automatic scaling of 1..5; data limits 1 and 6.
    EXPECT_EQ(press(ScaleEdit::yMin, true, 3), "1");
    // Two steps down from 1. The limit at 1 only keeps Y min from rising above the data; below the
    // automatic 0 it may still go.
    EXPECT_EQ(press(ScaleEdit::yMin, false, 2), "-1");
    EXPECT_EQ(press(ScaleEdit::yMax, false, 3), "6");
    EXPECT_EQ(press(ScaleEdit::yMax, true, 2), "8");
}

// An arrow steps from the number its edit and the other end of its scale
// read as whole; while either is no number, nothing moves and nothing is
// said (Apply and the commit refuse it), never a step from its leading
// digits.
TEST_F(GraphDialogTest, SpinButtonsLeaveATextThatIsNoNumber) {
    // Real X values from 0 to 0.5, where one step is 0.01.
    Plot({0, 0.5}, {{1, 2}});
    CDialogGraph dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    // Created after OnInitDialog, so it records only what the arrows cause. It outlives the loop,
    // and the check at the end covers all the rows.
    ScriptedPresenter presenter;
    struct Row {
        const char* xMin;
        const char* xMax;
        const char* xMinAfter;
    };
    // The first row shows a step that works. The next two have a bad text in the edit being
    // stepped, the last two a bad or empty text at the other end.
    const Row rows[] = {{"0.000", "0.500", "0.010"},
                        {"1-2", "0.500", "1-2"},
                        {"1E", "0.500", "1E"},
                        {"0.000", "1-2", "0.000"},
                        {"0.000", "", "0.000"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.xMin) + " .. " + row.xMax);
        SetText(dialog, ScaleEdit::xMin, row.xMin);
        SetText(dialog, ScaleEdit::xMax, row.xMax);
        dialog.OnDeltaPos(ScaleEdit::xMin, -1);
        EXPECT_EQ(Text(dialog, ScaleEdit::xMin), row.xMinAfter);
        EXPECT_EQ(Text(dialog, ScaleEdit::xMax), row.xMax);
    }
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST_F(GraphDialogTest, ApplyNamesTheEditToCorrect) {
    struct Row {
        const char* name;
        std::vector<double> y;
        const char* xMin;
        const char* xMax;
        const char* yMin;
        const char* yMax;
        std::string message;
        // Object name of the edit that must end up focused with its whole text selected.
        const char* focus;
        // Defaults for the rows that use real X values; only the row with cases gives its own x
        // and xMode.
        std::vector<double> x = {0, 0.5};
        int xMode = 0;
    };
    // Builds the full range message, so the expectations below differ only in the edit's name and
    // the rule.
    const auto outside = [](const char* edit, const char* rule) {
        return std::string("The value for ") + edit + " Scale is not valid: " + rule + ". Correct it, please.";
    };
    // The data span 0.5: -1.000 lies two spans below their first X and 1.500 two spans above their
    // last. The 0.010 and 0.490 keep one step of 0.01 between the two ends.
    const std::string xMinOutside = outside("X Min", "it must lie between -1.000 and 0.490");
    const std::string xMaxOutside = outside("X Max", "it must lie between 0.010 and 1.500");
    const std::string yMinOutside = outside("Y Min", "it must not be greater than 1");
    const std::string yMaxOutside = outside("Y Max", "it must not be less than 3");
    const std::string casesXMinOutside = outside("X Min", "it must lie between 1 and 4");
    const std::vector<double> cases = {1, 2, 3, 4, 5};
    const int whole = charts::kGraphWholeNumberX;
    // Real X 0..0.5: X minimum -1..0.49, X maximum 0.01..1.5. Y 1..2: range
    // 0..3, data limits 1 and 3. Cases 1 to 5: X minimum 1..4.
    const Row rows[] = {
        {"X min low", {1, 2}, "-1.5", "0.5", "0", "3", xMinOutside, "c1451"},
        {"X min high", {1, 2}, "0.6", "0.8", "0", "3", xMinOutside, "c1451"},
        {"X max high", {1, 2}, "0", "1.6", "0", "3", xMaxOutside, "c1452"},
        {"X max low", {1, 2}, "0", "0.005", "0", "3", xMaxOutside, "c1452"},
        {"X min not below X max", {1, 2}, "0.3", "0.3", "0", "3", framework::ErrorMessageText(1111), "c1451"},
        {"Y min above the data", {1, 2}, "0", "0.5", "1.5", "3", yMinOutside, "c1453"},
        {"Y max below the data", {1, 2}, "0", "0.5", "0", "2.5", yMaxOutside, "c1749"},
        {"X first", {1, 2}, "9", "0.5", "9", "0", xMinOutside, "c1451"},
        {"Y min not below Y max", {0, 0}, "0", "0.5", "0", "0", framework::ErrorMessageText(1112), "c1453"},
        {"a part of a case", {1, 2, 3, 4, 5}, "0.12345", "5", "0", "6", casesXMinOutside, "c1451", cases, whole},
        // Never read by their leading digits.
        {"X max that is no number", {1, 2}, "0", "1E", "0", "3", "\"1E\" is not a number this box takes.", "c1452"},
        {"X min of two numbers",
         {1, 2},
         "1-2",
         "0.5",
         "0",
         "3",
         "\"1-2\" is not a number this box takes.",
         "c1451"},
        {"Y max out of range", {1, 2}, "0", "0.5", "0", "1E400", "The number \"1E400\" is out of range.", "c1749"},
    };
    // In the row "X first" X min, Y min and Y max are all out of range, and only X min may be
    // reported. The row with equal Y ends needs data that are all 0: for data 1 to 2 the limits 1
    // and 3 would refuse such a pair earlier, each end by its own rule.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Plot(row.x, {row.y}, row.xMode);
        CDialogGraph dialog;
        ASSERT_TRUE(dialog.OnInitDialog());
        dialog.show();
        SetText(dialog, ScaleEdit::xMin, row.xMin);
        SetText(dialog, ScaleEdit::xMax, row.xMax);
        SetText(dialog, ScaleEdit::yMin, row.yMin);
        SetText(dialog, ScaleEdit::yMax, row.yMax);
        // Created after the dialog has opened, so it holds only what the click on Apply shows.
        ScriptedPresenter presenter;
        QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("c1152")), Qt::LeftButton);
        EXPECT_EQ(Texts(presenter), std::vector<std::string>{row.message});
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].kind, ScriptedPresenter::Kind::error);
        EXPECT_EQ(presenter.boxes[0].caption, "Calyx");
        auto* focused = dialog.findChild<controls::CNumericEdit*>(QString::fromLatin1(row.focus));
        ASSERT_NE(focused, nullptr);
        // Asks the dialog for its focus widget, which does not depend on the window being the
        // active one.
        EXPECT_EQ(dialog.focusWidget(), focused);
        EXPECT_EQ(focused->selectedText(), focused->text());
    }
}

TEST_F(GraphDialogTest, ApplyReplotsAndAnEmptyRangeRestoresTheDefaults) {
    Plot({0, 0.1, 0.2, 0.3, 0.4, 0.5}, {{1, 2, 3, 4, 5, 6}});
    CDialogGraph dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.show();
    // Kept across both clicks on Apply, so the test relies on the logic replotting this same graph
    // and not making a new one.
    const CGraph& graph = *dialog.logic().graph();

    // Of the six points, those at 0.2, 0.3, 0.4 and 0.5 lie at or above 0.15, hence the count of 4
    // below.
    SetText(dialog, ScaleEdit::xMin, "0.15");
    SetText(dialog, ScaleEdit::yMax, "9.4");
    QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("c1152")), Qt::LeftButton);
    EXPECT_EQ(graph.GetChart().GetSeries(0)->GetCount(), 4);
    EXPECT_EQ(graph.GetChart().GetXMin(), 0.15);
    EXPECT_EQ(graph.GetYMax(), 9.4);
    EXPECT_EQ(Text(dialog, ScaleEdit::yMax), "9");  // a new X range: rewritten in the Y decimals
    EXPECT_EQ(dialog.logic().lastXMin(), 0.15);

    // No point lies between 0.12 and 0.18, since the nearest are at 0.1 and 0.2. Apply then asks
    // for the defaults, which brings back all six points.
    SetText(dialog, ScaleEdit::xMin, "0.12");
    SetText(dialog, ScaleEdit::xMax, "0.18");
    ScriptedPresenter presenter;
    QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("c1152")), Qt::LeftButton);
    // Exactly one message: the nested Apply of the defaults must add none.
    EXPECT_EQ(Texts(presenter), std::vector<std::string>{framework::ErrorMessageText(1106)});
    EXPECT_EQ(Text(dialog, ScaleEdit::xMin), "0.000");
    EXPECT_EQ(Text(dialog, ScaleEdit::xMax), "0.500");
    EXPECT_EQ(Text(dialog, ScaleEdit::yMin), "0");
    EXPECT_EQ(Text(dialog, ScaleEdit::yMax), "7");
    EXPECT_EQ(graph.GetChart().GetSeries(0)->GetCount(), 6);
    EXPECT_EQ(graph.GetYMax(), 7);
}

// The legend's entries are the logic's (charts/graph_dialog_logic_test.cpp);
// here: what the dialog prints with one series and with more.
TEST_F(GraphDialogTest, WhatIsPrintedWithOneSeriesOrMore) {
    const std::vector<std::vector<double>> rows[] = {{{1, 2}}, {{1, 2}, {3, 4}}, {{1, 2}, {3, 4}, {5, 6}}};
    for (const std::vector<std::vector<double>>& y : rows) {
        SCOPED_TRACE(y.size());
        // Three legend names are passed for each row, so only the number of series decides whether
        // there is a legend.
        Plot({1, 2}, y, 0, {"a", "b", "c"});
        CDialogGraph dialog;
        ASSERT_TRUE(dialog.OnInitDialog());
        EXPECT_EQ(dialog.logic().graph()->HasLegend(), y.size() >= 2);

        // Printed: the chart's area, and the legend's below it when there is one.
        controls::testing::RecordingPageSink sink;
        ui::testing::ScriptedDialogRunner runner;
        // Printing runs a dialog of its own; this step accepts it so that the pages are made.
        runner.steps.push_back([](QDialog&) { return int(QDialog::Accepted); });
        dialog.show();
        QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("c1230")), Qt::LeftButton);
        std::vector<QSize> images;
        for (const controls::testing::PageOp& op : sink.ops)
            if (op.kind == controls::testing::PageOp::Kind::image)
                images.push_back(op.imageSize);
        // An image is expected at the size its area has on screen.
        std::vector<QSize> expected = {dialog.findChild<QWidget*>(QStringLiteral("c1228"))->size()};
        if (y.size() >= 2)
            expected.push_back(dialog.findChild<QWidget*>(QStringLiteral("c1916"))->size());
        // The equal count rules out an extra image, such as an empty legend with one series. The
        // search that follows looks for each size without regard to order.
        EXPECT_EQ(images.size(), expected.size());
        for (const QSize& size : expected)
            EXPECT_NE(std::find(images.begin(), images.end(), size), images.end());
        ASSERT_FALSE(sink.ops.empty());
        EXPECT_EQ(sink.ops.front().text, QStringLiteral("Calyx: Graphics"));
    }
}

TEST_F(GraphDialogTest, F1OpensTopicEight) {
    namespace fs = std::filesystem;
    // The working directory becomes data/bin, from which the page is found at ../help/8.htm.
    fs::create_directories("data/bin");
    fs::create_directories("data/help");
    // The temporary stream is closed at the end of this statement, so the page is complete before
    // F1 is pressed.
    std::ofstream("data/help/8.htm") << "<html></html>";
    fs::current_path("data/bin");
    // Sets the title in the global configuration too, beside the one in the fixture's scope.
    const calyx::testing::ScopedValue<std::string> keepTitle(framework::theConfiguration.PROGRAMTITLE, "Calyx");
    Plot({1, 2}, {{1, 2}});
    ui::testing::RecordingHelpViewer viewer;
    CDialogGraph dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_F1);
    ASSERT_EQ(viewer.pages.size(), 1u);
    EXPECT_EQ(viewer.pages[0].filename(), "8.htm");
}

TEST_F(GraphDialogTest, DoModalRunsOnlyAcceptedData) {
    Plot({1, 2}, {{1, 2}});
    {
        // The block ends this runner before the refused case, so that its step cannot serve a
        // second run.
        ui::testing::ScriptedDialogRunner runner;
        // The step's 1 has to come back unchanged as the result of DoModal.
        runner.steps.push_back([](QDialog&) { return 1; });
        CDialogGraph dialog;
        EXPECT_EQ(dialog.DoModal(), 1);
        EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("CDialogGraph")});
    }
    // Changes only the count and leaves the two points in place, which is enough to have the data
    // refused.
    charts::GraphPointCount = 1;
    ScriptedPresenter presenter;
    CDialogGraph dialog;
    EXPECT_EQ(dialog.DoModal(), 0);  // the failing runner would fail the test had it run
    EXPECT_EQ(presenter.boxes.size(), 1u);
}

}  // namespace
}  // namespace charts
