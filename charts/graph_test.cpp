#include "charts/graph.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "charts/graph_data.h"
#include "framework/messages.h"
#include "framework/recording_presenter.h"

namespace charts {
namespace {

using framework::testing::RecordingPresenter;

std::vector<std::string> Labels(const CChartWnd& chart) {
    std::vector<std::string> labels;
    for (int j = 0; j < chart.GetXLabelCount(); ++j)
        labels.push_back(chart.GetXLabel(j));
    return labels;
}

std::vector<double> Values(const CChartWnd& chart, int series) { return chart.GetSeries(series)->values(); }

TEST(GraphTest, AFifthSeriesIsRefusedAndFourArePlottedInTheirColours) {
    const std::vector<double> x = {1, 2, 3};
    CGraph graph(x, "X", "Y", true);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(graph.AddSeries(std::vector<double>{1.0 + i, 2, 3}), 1);
    RecordingPresenter presenter;
    EXPECT_EQ(graph.AddSeries(std::vector<double>{9, 9, 9}), 0);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, framework::ErrorMessageText(1101));
    EXPECT_EQ(graph.GetSeriesCount(), 4);

    graph.Create(1146, nullptr, kGraphTriangles);
    const CChartWnd& chart = graph.GetChart();
    const ColorRef expected[] = {MakeColorRef(255, 0, 0), MakeColorRef(0, 255, 0), MakeColorRef(0, 0, 255),
                                 MakeColorRef(0, 255, 255)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chart.GetSeries(i)->GetColor(), expected[i]);
        EXPECT_EQ(chart.GetSeries(i)->GetWidth(), 1);
        EXPECT_EQ(chart.GetSeries(i)->GetMarker(), kMarkerTriangle);
        EXPECT_EQ(Values(chart, i), (std::vector<double>{1.0 + i, 2, 3}));
    }
    EXPECT_EQ(chart.GetSeries(4)->GetCount(), 0);
    EXPECT_EQ(chart.GetBackgroundColor(), MakeColorRef(255, 255, 255));
    EXPECT_EQ(chart.GetYDivisions(), 5);
    EXPECT_EQ(chart.GetYStep(), 1.0);
    EXPECT_EQ(chart.GetXTitle(), "X");
    EXPECT_EQ(chart.GetYTitle(), "Y");
    EXPECT_EQ(chart.GetXMin(), 1);
    EXPECT_EQ(chart.GetXMax(), 3);
    // Created with the automatic range of the values 1 to 4.
    EXPECT_EQ(graph.GetYMin(), 0);
    EXPECT_EQ(graph.GetYMax(), 5);
}

TEST(GraphTest, MarkerChoiceOneMeansNoMarkers) {
    struct Row {
        int choice;
        int marker;
    };
    for (const Row row :
         {Row{kGraphNoMarkers, kMarkerNone}, {kGraphTriangles, kMarkerTriangle}, {0, kMarkerTriangle}}) {
        SCOPED_TRACE(row.choice);
        const std::vector<double> x = {1, 2};
        CGraph graph(x, "", "", false);
        graph.AddSeries(x);
        graph.AddSeries(x);
        graph.Create(0, nullptr, row.choice);
        EXPECT_EQ(graph.GetChart().GetSeries(0)->GetMarker(), row.marker);
        EXPECT_EQ(graph.GetChart().GetSeries(1)->GetMarker(), row.marker);
    }
}

TEST(GraphTest, XStepByMode) {
    struct Row {
        bool realX;
        double xMin, xMax, step;
    };
    const Row rows[] = {
        {false, 1, 10, 2},   {false, 1, 4, 1},     {false, 1, 2, 1},  {false, 1.9, 9.9, 1},
        {false, 1, 100, 20}, {false, 1, 5e9, 1e9}, {true, 0, 1, 0.2}, {true, 2, 12, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.xMax);
        const std::vector<double> x = {row.xMin, row.xMax};
        CGraph graph(x, "", "", row.realX);
        EXPECT_DOUBLE_EQ(graph.XStep(row.xMin, row.xMax), row.step);
    }
}

TEST(GraphTest, APointSitsAtTheNumberItsLabelHolds) {
    const std::vector<double> x = {0.1234567, 0.1234571, 0.5};
    CGraph real(x, "", "", true);
    real.AddSeries(std::vector<double>{1, 2, 3});
    real.Create(0, nullptr, kGraphTriangles);
    EXPECT_EQ(Labels(real.GetChart()), (std::vector<std::string>{"0.123457", "0.123457", "0.500000"}));
    const std::vector<ChartPoint> points = real.GetChart().SeriesPoints(0);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x, 0.123457);
    EXPECT_EQ(points[1].x, 0.123457);
    EXPECT_EQ(real.GetFirstX(), 0.123457);
    EXPECT_EQ(real.GetLastX(), 0.5);

    const std::vector<double> cases = {1, 2.4, 2.6};
    CGraph whole(cases, "", "", false);
    whole.AddSeries(cases);
    whole.Create(0, nullptr, kGraphTriangles);
    EXPECT_EQ(Labels(whole.GetChart()), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(whole.GetLastX(), 3);
}

TEST(GraphTest, ReplotTakesThePointsWithinTheRange) {
    const std::vector<double> x = {1, 2, 3, 4, 5};
    CGraph graph(x, "Case", "Power", true);
    graph.AddSeries(std::vector<double>{10, 20, 30, 40, 50});
    graph.AddSeries(std::vector<double>{-1, -2, -3, -4, -5});
    graph.Create(0, nullptr, kGraphNoMarkers);
    EXPECT_EQ(graph.InclusionFlags(), (std::vector<unsigned char>{1, 1, 1, 1, 1}));

    struct Row {
        double xMin, xMax;
        int count;
        std::vector<unsigned char> flags;
        std::vector<double> first, second;
    };
    const Row rows[] = {
        {1.5, 3.5, 2, {0, 1, 1, 0, 0}, {20, 30}, {-2, -3}},
        {2, 3, 2, {0, 1, 1, 0, 0}, {20, 30}, {-2, -3}},  // the ends belong to the range
        {0, 9, 5, {1, 1, 1, 1, 1}, {10, 20, 30, 40, 50}, {-1, -2, -3, -4, -5}},
        {4.5, 4.7, 0, {0, 0, 0, 0, 0}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.xMin);
        const double xMin = graph.GetChart().GetXMin();
        const double xMax = graph.GetChart().GetXMax();
        double factor = -1;
        EXPECT_EQ(graph.Replot(row.xMin, row.xMax, true, factor), row.count);
        EXPECT_EQ(graph.InclusionFlags(), row.flags);
        EXPECT_EQ(Values(graph.GetChart(), 0), row.first);
        EXPECT_EQ(Values(graph.GetChart(), 1), row.second);
        if (row.count == 0) {
            EXPECT_EQ(factor, -1);
            EXPECT_EQ(graph.GetChart().GetXMin(), xMin);
            EXPECT_EQ(graph.GetChart().GetXMax(), xMax);
            continue;
        }
        EXPECT_EQ(factor, 1.0);
        EXPECT_EQ(graph.GetChart().GetXMin(), row.xMin);
        EXPECT_EQ(graph.GetChart().GetXMax(), row.xMax);
        EXPECT_DOUBLE_EQ(graph.GetChart().GetXStep(), 0.2 * (row.xMax - row.xMin));
        // The included points are labelled from label 0.
        const std::vector<ChartPoint> points = graph.GetChart().SeriesPoints(0);
        ASSERT_EQ(int(points.size()), row.count);
        for (std::size_t k = 0; k < points.size(); ++k)
            EXPECT_EQ(points[k].y, row.first[k]);
        EXPECT_EQ(graph.GetChart().GetSeries(1)->GetColor(), CGraph::SeriesColor(1));
    }
}

TEST(GraphTest, ReplotKeepsAGivenYRange) {
    const std::vector<double> x = {1, 2, 3};
    CGraph graph(x, "", "", true);
    graph.AddSeries(std::vector<double>{0.012, 0.015, 0.018});
    graph.Create(0, nullptr, kGraphTriangles);
    EXPECT_EQ(graph.GetScaleFactor(), 0.01);
    graph.SetYMin(-5);
    graph.SetYMax(7);
    double factor = 0;
    EXPECT_EQ(graph.Replot(1, 3, false, factor), 3);
    EXPECT_EQ(factor, 0);
    EXPECT_EQ(graph.GetYMin(), -5);
    EXPECT_EQ(graph.GetYMax(), 7);
    EXPECT_EQ(graph.Replot(1, 3, true, factor), 3);
    EXPECT_EQ(factor, 0.01);
    EXPECT_DOUBLE_EQ(graph.GetYMax(), 0.02);
}

TEST(GraphTest, LegendsTakeTheSeriesColoursInOrder) {
    const std::vector<double> x = {1, 2};
    CGraph graph(x, "", "", true);
    EXPECT_FALSE(graph.HasLegend());
    graph.SubclassLegend(1924, nullptr);
    EXPECT_TRUE(graph.HasLegend());
    for (const char* text : {"a", "b", "c", "d", "e"})
        graph.AddLegend(text);
    EXPECT_EQ(graph.GetLegendCount(), 5);
    const std::vector<LegendEntry>& entries = graph.GetLegend().GetEntries();
    ASSERT_EQ(entries.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(entries[std::size_t(i)].color, CGraph::SeriesColor(i));
    EXPECT_EQ(entries[0].text, "a");
    EXPECT_EQ(entries[4].color, 0u);
}

TEST(GraphDataTest, FillsWithinBoundsOrRefusesAndChangesNothing) {
    charts::GraphPlot before;
    before.x = {1, 2, 3};
    before.y = {{4, 5, 6}, {7, 8}};
    before.xMode = charts::kGraphWholeNumberX;
    before.title = "T";
    before.xLabel = "Case      ";
    before.yLabel = "Y (kW)";
    before.legends = {"one", "two"};
    ASSERT_TRUE(charts::SetGraphData(before));
    EXPECT_EQ(charts::GraphPointCount, 3);
    EXPECT_EQ(charts::GraphSeriesCount, 2);
    EXPECT_EQ(charts::GraphX[2], 3);
    EXPECT_EQ(charts::GraphY[0][2], 6);
    EXPECT_EQ(charts::GraphY[1][1], 8);
    EXPECT_EQ(charts::GraphY[1][2], 0);  // missing values are 0
    EXPECT_EQ(charts::GraphXMode, charts::kGraphWholeNumberX);
    EXPECT_EQ(charts::GraphXLabel, "Case      ");
    EXPECT_EQ(charts::GraphLegends, (std::vector<std::string>{"one", "two"}));

    struct Row {
        const char* name;
        std::size_t points;
        std::size_t series;
        std::string message;
    };
    const Row rows[] = {
        {"101 points", 101, 1, charts::kTooManyPointsText},
        {"1000 points", 1000, 4, charts::kTooManyPointsText},
        {"five series", 10, 5, framework::ErrorMessageText(1101)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        charts::GraphPlot plot;
        plot.x.assign(row.points, 9.0);
        plot.y.assign(row.series, std::vector<double>(row.points, 9.0));
        plot.title = "other";
        RecordingPresenter presenter;
        EXPECT_FALSE(charts::SetGraphData(plot));
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, row.message);
        EXPECT_EQ(charts::GraphPointCount, 3);
        EXPECT_EQ(charts::GraphSeriesCount, 2);
        EXPECT_EQ(charts::GraphX[0], 1);
        EXPECT_EQ(charts::GraphY[0][0], 4);
        EXPECT_EQ(charts::GraphTitle, "T");
    }

    charts::GraphPlot full;
    for (int i = 0; i < charts::kGraphMaxPoints; ++i)
        full.x.push_back(i);
    full.y.assign(charts::kGraphMaxSeries, full.x);
    ASSERT_TRUE(charts::SetGraphData(full));
    EXPECT_EQ(charts::GraphPointCount, 100);
    EXPECT_EQ(charts::GraphSeriesCount, 4);
    EXPECT_EQ(charts::GraphY[3][99], 99);
}

}  // namespace
}  // namespace charts
