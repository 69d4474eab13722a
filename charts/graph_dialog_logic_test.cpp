#include "charts/graph_dialog_logic.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "charts/graph_data.h"
#include "charts/testing/graph_plot.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"

namespace charts {
namespace {

using framework::testing::RecordingPresenter;

using charts::testing::Plot;

std::vector<std::string> Texts(const RecordingPresenter& presenter) {
    std::vector<std::string> texts;
    for (const RecordingPresenter::Box& box : presenter.boxes)
        texts.push_back(box.text);
    return texts;
}

class GraphDialogLogicTest : public ::testing::Test {
protected:
    GraphDialogLogicTest() : m_scope({.configuration = &m_configuration}) {
        m_configuration.PROGRAMTITLE = "Calyx";
    }

    framework::CConfiguration m_configuration;
    framework::ScopedContext m_scope;
};

TEST_F(GraphDialogLogicTest, RefusedDataBuildNothingAndShowTheirMessagesInOrder) {
    const std::string e1101 = framework::ErrorMessageText(1101);
    const std::string e1102 = framework::ErrorMessageText(1102);
    const std::string e1103 = framework::ErrorMessageText(1103);
    const std::string e1104 = framework::ErrorMessageText(1104);
    struct Row {
        const char* name;
        std::vector<double> x;
        int pointCount;  // written over what the plot sets
        int seriesCount;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {"one point", {1}, 1, 1, {e1102}},
        {"no point", {}, 0, 1, {e1102}},
        {"points 1, 2, 2", {1, 2, 2}, 3, 1, {e1104}},
        {"no series", {1, 2, 3}, 3, 0, {e1103}},
        {"no series and equal X", {1, 2, 1}, 3, 0, {e1103, e1104}},
        {"101 points", {1, 2}, 101, 1, {kTooManyPointsText}},
        {"five series", {1, 2}, 2, 5, {e1101}},
        // Only the points counted are compared.
        {"equal X beyond the count", {1, 2, 2}, 2, 1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Plot(row.x, {row.x});
        GraphPointCount = row.pointCount;
        GraphSeriesCount = row.seriesCount;
        RecordingPresenter presenter;
        CDialogGraphLogic logic;
        const bool opened = logic.Open(nullptr);
        EXPECT_EQ(Texts(presenter), row.messages);
        EXPECT_EQ(opened, row.messages.empty());
        EXPECT_EQ(logic.graph() != nullptr, opened);
    }
}

TEST_F(GraphDialogLogicTest, PointsAreSortedByXKeepingTheirValues) {
    Plot({3, 1, 2}, {{30, 10, 20}, {300, 100, 200}}, 0, {"a", "b"});
    CDialogGraphLogic logic;
    ASSERT_TRUE(logic.Open(nullptr));
    EXPECT_EQ(std::vector<double>(GraphX, GraphX + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>(GraphY[1], GraphY[1] + 3), (std::vector<double>{100, 200, 300}));
    const CChartWnd& chart = logic.graph()->GetChart();
    EXPECT_EQ(chart.SeriesPoints(0), (std::vector<ChartPoint>{{1, 10}, {2, 20}, {3, 30}}));
    EXPECT_EQ(chart.SeriesPoints(1), (std::vector<ChartPoint>{{1, 100}, {2, 200}, {3, 300}}));

    // A value that is not a number sorts last; there is no chart to draw.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Plot({2, nan, 1, 3}, {{20, 99, 10, 30}});
    CDialogGraphLogic other;
    ASSERT_TRUE(other.Open(nullptr));
    EXPECT_EQ(std::vector<double>(GraphX, GraphX + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_TRUE(std::isnan(GraphX[3]));
    EXPECT_EQ(GraphY[0][3], 99);
    EXPECT_FALSE(other.graph()->GetChart().CanDraw());
}

TEST_F(GraphDialogLogicTest, XRecordsTextsAndModesByXMode) {
    struct Row {
        const char* name;
        std::vector<double> x;
        int xMode;
        ScaleRecord xMin, xMax;
        const char* xMinText;
        const char* xMaxText;
        int mode;
    };
    const Row rows[] = {
        {"cases 1 to 5", {1, 2, 3, 4, 5}, kGraphWholeNumberX, {4, 1, 1, 0}, {13, 2, 1, 0}, "1", "5", 3},
        {"cases 3 to 7", {3, 5, 7}, kGraphWholeNumberX, {6, 1, 1, 0}, {19, 2, 1, 0}, "1", "7", 3},
        {"real 0 to 0.5", {0, 0.25, 0.5}, 0, {0.49, -1, 0.01, 3}, {1.5, 0.01, 0.01, 3}, "0.000", "0.500", 0},
        {"real 10 to 210", {10, 110, 210}, 0, {209, -390, 1, 0}, {610, 11, 1, 0}, "10", "210", 0},
        {"real 1 to 1.005",
         {1, 1.005},
         1,
         {1.0049, 0.99, 0.0001, 5},
         {1.015, 1.0001, 0.0001, 5},
         "1.00000",
         "1.00500",
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Plot(row.x, {row.x}, row.xMode);
        CDialogGraphLogic logic;
        ASSERT_TRUE(logic.Open(nullptr));
        for (const auto& [which, expected] :
             {std::pair{ScaleEdit::xMin, row.xMin}, std::pair{ScaleEdit::xMax, row.xMax}}) {
            const ScaleRecord& record = logic.record(which);
            EXPECT_NEAR(record.upper, expected.upper, 1e-12);
            EXPECT_NEAR(record.lower, expected.lower, 1e-12);
            EXPECT_EQ(record.step, expected.step);
            EXPECT_EQ(record.decimals, expected.decimals);
            EXPECT_EQ(logic.editMode(which), row.mode);
        }
        EXPECT_EQ(logic.text(ScaleEdit::xMin, logic.defaultValue(ScaleEdit::xMin)), row.xMinText);
        EXPECT_EQ(logic.text(ScaleEdit::xMax, logic.defaultValue(ScaleEdit::xMax)), row.xMaxText);
        EXPECT_EQ(logic.editMode(ScaleEdit::yMin), 0);
    }
}

TEST_F(GraphDialogLogicTest, YRecordsFollowTheAutomaticRange) {
    struct Row {
        std::vector<double> y;
        double step;
        int decimals;
        const char* yMinText;
        const char* yMaxText;
        double dataMin, dataMax;
    };
    // Automatic ranges and scale factors as the chart's own table gives them.
    const Row rows[] = {
        {{0.5, 3.2}, 1, 0, "0", "4", 0, 4},
        {{0.012, 0.018}, 0.01, 2, "0.01", "0.02", 0.01, 0.02},
        {{1.0002, 1.0008}, 0.001, 3, "1.000", "1.001", 1, 1.001},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.yMaxText);
        Plot({1, 2}, {row.y});
        CDialogGraphLogic logic;
        ASSERT_TRUE(logic.Open(nullptr));
        const ScaleRecord& yMin = logic.record(ScaleEdit::yMin);
        const ScaleRecord& yMax = logic.record(ScaleEdit::yMax);
        EXPECT_EQ(yMin.step, row.step);
        EXPECT_EQ(yMax.decimals, row.decimals);
        EXPECT_NEAR(yMin.upper, row.dataMin, 1e-12);
        EXPECT_EQ(yMin.lower, -std::numeric_limits<double>::max());
        EXPECT_NEAR(yMax.lower, row.dataMax, 1e-12);
        EXPECT_EQ(yMax.upper, std::numeric_limits<double>::max());
        EXPECT_EQ(logic.text(ScaleEdit::yMin, logic.defaultValue(ScaleEdit::yMin)), row.yMinText);
        EXPECT_EQ(logic.text(ScaleEdit::yMax, logic.defaultValue(ScaleEdit::yMax)), row.yMaxText);
    }
}

TEST_F(GraphDialogLogicTest, SpinFormulasStartFromTheEditedValue) {
    Plot({0, 0.25, 0.5}, {{1, 2, 3}});
    CDialogGraphLogic logic;
    ASSERT_TRUE(logic.Open(nullptr));
    struct Row {
        ScaleEdit edit;
        double value, other;
        int delta;
        double expected;
    };
    // Real X 0..0.5: step 0.01, X minimum -1..0.49, X maximum 0.01..1.5.
    const Row rows[] = {
        {ScaleEdit::xMin, 0.2, 0.5, -1, 0.21},    {ScaleEdit::xMin, 0.2, 0.5, 3, 0.17},
        {ScaleEdit::xMin, 0.495, 0.5, -1, 0.49},   // within the upper limit first
        {ScaleEdit::xMin, 0.3, 0.305, -1, 0.295},  // one step below the maximum
        {ScaleEdit::xMin, 0.3, 0.305, 1, 0.285},  {ScaleEdit::xMin, -5, 0.5, -1, -0.99},
        {ScaleEdit::xMin, -0.995, 0.5, 1, -1},    {ScaleEdit::xMax, 0.3, 0.1, 2, 0.28},
        {ScaleEdit::xMax, 0.3, 0.29, 1, 0.3},  // one step above the minimum
        {ScaleEdit::xMax, 9, 0.1, 1, 1.49},       {ScaleEdit::xMax, 1.495, 0.1, -1, 1.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_NEAR(logic.Spin(row.edit, row.value, row.other, row.delta), row.expected, 1e-12);
    }
}

TEST_F(GraphDialogLogicTest, MarkersUnlessExactlyOneHundredPoints) {
    struct Row {
        int points;
        int marker;
    };
    for (const Row row : {Row{100, kMarkerNone}, {99, kMarkerTriangle}, {2, kMarkerTriangle}}) {
        SCOPED_TRACE(row.points);
        std::vector<double> x;
        for (int i = 0; i < row.points; ++i)
            x.push_back(i);
        Plot(x, {x, x});
        CDialogGraphLogic logic;
        ASSERT_TRUE(logic.Open(nullptr));
        EXPECT_EQ(logic.graph()->GetChart().GetSeries(0)->GetMarker(), row.marker);
        EXPECT_EQ(logic.graph()->GetChart().GetSeries(1)->GetMarker(), row.marker);
    }
}

TEST_F(GraphDialogLogicTest, LegendWithTwoOrMoreSeries) {
    struct Row {
        std::vector<std::vector<double>> y;
        std::vector<std::string> legends;
        std::vector<std::string> shown;
    };
    const Row rows[] = {
        {{{1, 2}}, {"ignored"}, {}},
        {{{1, 2}, {3, 4}}, {"a", "b", "c"}, {"a", "b"}},
        {{{1, 2}, {3, 4}, {5, 6}}, {"a"}, {"a", "", ""}},  // missing texts are empty
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.y.size());
        Plot({1, 2}, row.y, 0, row.legends);
        CDialogGraphLogic logic;
        ASSERT_TRUE(logic.Open(nullptr));
        const CGraph& graph = *logic.graph();
        EXPECT_EQ(graph.HasLegend(), row.y.size() >= 2);
        EXPECT_EQ(logic.PrintsLegend(), row.y.size() >= 2);
        std::vector<std::string> shown;
        for (const LegendEntry& entry : graph.GetLegend().GetEntries())
            shown.push_back(entry.text);
        EXPECT_EQ(shown, row.shown);
    }
}

}  // namespace
}  // namespace charts
