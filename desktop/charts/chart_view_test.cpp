/*
 * Checks the chart and legend views against real Qt widgets: a test builds a window holding a
 * named placeholder, attaches a model to it, then reads back the QtCharts objects or the pixels of
 * a grabbed picture. The models are filled directly through their setters, so the expected axis
 * ranges, labels, points and margins can be worked out by hand. Attaching needs the placeholder to
 * exist already, since it is looked up by object name among the window's children. Both orders of
 * destruction, model first and window first, are covered too.
 */
#include "desktop/charts/chart_view.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGroupBox>
#include <QImage>
#include <QLineSeries>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

#include "charts/chart_legend_wnd.h"
#include "charts/chart_wnd.h"

namespace charts {
namespace {

// A dialog stand-in with one placeholder control c<id>.
struct Host {
    // The window is shown so that its layout gives the placeholder a real size; the view covering
    // it takes its client area from that.
    explicit Host(int id) {
        auto* layout = new QVBoxLayout(&window);
        placeholder = new QGroupBox(&window);
        placeholder->setObjectName(QStringLiteral("c%1").arg(id));
        layout->addWidget(placeholder);
        window.resize(500, 400);
        window.show();
    }
    QWidget window;
    QGroupBox* placeholder;
};

// The category texts in the order they were appended. The axis must be a QCategoryAxis, as both
// axes made by ChartView are, because the cast result is used unchecked.
QStringList Labels(QAbstractAxis* axis) { return qobject_cast<QCategoryAxis*>(axis)->categoriesLabels(); }

// Three points labelled 1, 2, 3 in two series: series 1 red with a gap in
// the middle, series 2 green with triangles.
void Fill(CChartWnd& chart) {
    for (int j = 0; j < 3; ++j)
        chart.SetXLabel(j, j + 1, std::to_string(j + 1));
    chart.SetXMin(1);
    chart.SetXMax(3);
    chart.SetXStep(1);
    chart.SetYMin(0);
    chart.SetYMax(4);
    chart.SetYDivisions(4);
    chart.SetXTitle("Case");
    chart.SetYTitle("Power");
    // Values go in by position, so the gap falls on the second label, x = 2. Series indices here
    // start at 0, one less than the series numbers in the comments.
    for (const double value : {1.0, kGapValue, 3.0})
        chart.AddPoint(0, value);
    for (const double value : {2.0, 2.0, 2.0})
        chart.AddPoint(1, value);
    chart.SetSeriesColor(0, MakeColorRef(255, 0, 0));
    chart.SetSeriesColor(1, MakeColorRef(0, 255, 0));
    chart.SetSeriesWidth(1, 3);
    chart.SetSeriesMarker(1, kMarkerTriangle);
    chart.SetBackgroundColor(MakeColorRef(255, 255, 255));
}

TEST(ChartViewTest, QtChartsGetsTheModelsSeriesAxesAndTexts) {
    Host host(1146);
    CChartWnd chart;
    Fill(chart);
    ASSERT_TRUE(AttachChart(chart, 1146, &host.window));
    auto* view = qobject_cast<ChartView*>(ChartWindow(chart));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), host.placeholder);
    chart.Redraw();
    QChart* c = view->chart();
    EXPECT_FALSE(c->legend()->isVisible());
    const QImage picture = view->grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(3, 3)), QColor(255, 255, 255));
    // The corner lies on the black rectangle that drawBackground draws around the scene; (3, 3) is
    // already inside it and shows the model's background colour.
    EXPECT_EQ(QColor(picture.pixel(0, 0)), QColor(0, 0, 0));  // the outline

    // Series 2 is added first, so series 1 is drawn over it.
    const QList<QAbstractSeries*> series = c->series();
    ASSERT_EQ(series.size(), 2);
    auto* second = qobject_cast<QLineSeries*>(series[0]);
    auto* first = qobject_cast<QLineSeries*>(series[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->points(), (QList<QPointF>{{1, 1}, {3, 3}}));  // the gap is bridged
    EXPECT_EQ(second->points(), (QList<QPointF>{{1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(first->pen().color(), QColor(255, 0, 0));
    // Fill sets no width for this series, so 2 is the model's default.
    EXPECT_EQ(first->pen().width(), 2);
    EXPECT_EQ(second->pen().width(), 3);
    EXPECT_TRUE(first->lightMarker().isNull());
    ASSERT_FALSE(second->lightMarker().isNull());
    // The marker: 4w wide, apex up, the series' colour.
    const QImage marker = second->lightMarker();
    // With width 3 the side is 4 * 3 + 1 = 13 and the centre is (6, 6). The middle of the bottom
    // row, (6, 12), lies on the triangle's base, while the top left corner is beside the apex and
    // stays transparent.
    EXPECT_EQ(marker.size(), QSize(13, 13));
    EXPECT_EQ(QColor(marker.pixel(6, 12)), QColor(0, 255, 0));
    EXPECT_EQ(marker.pixel(0, 0), 0u);

    const QList<QAbstractAxis*> xAxes = c->axes(Qt::Horizontal);
    const QList<QAbstractAxis*> yAxes = c->axes(Qt::Vertical);
    ASSERT_EQ(xAxes.size(), 1);
    ASSERT_EQ(yAxes.size(), 1);
    auto* x = qobject_cast<QCategoryAxis*>(xAxes[0]);
    auto* y = qobject_cast<QCategoryAxis*>(yAxes[0]);
    // X minimum and maximum at 5 % and 95 %: 1 and 3 in a range of 2 / 0.9.
    EXPECT_NEAR(x->min(), 1 - 2 * 0.05 / 0.9, 1e-12);
    // The margin is 2 * 0.05 / 0.9 = 0.111 on a full range of 2.222, which is 5 % at either end.
    EXPECT_NEAR(x->max(), 3 + 2 * 0.05 / 0.9, 1e-12);
    EXPECT_EQ(Labels(x), (QStringList{"1", "2", "3"}));
    // A category's label is placed at its end value, so the end value must equal the tick.
    EXPECT_EQ(x->endValue(QStringLiteral("2")), 2.0);
    EXPECT_EQ(x->titleText(), QStringLiteral("Case"));
    EXPECT_EQ(y->min(), 0);
    EXPECT_EQ(y->max(), 4);
    // Four divisions from 0 to 4 give five labels, the lowest one on the range's start.
    EXPECT_EQ(Labels(y), (QStringList{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(y->titleText(), QString(19, QLatin1Char(' ')) + QStringLiteral("Power"));
    EXPECT_EQ(x->gridLinePen().color(), QColor(217, 217, 217));
    EXPECT_EQ(x->labelsFont().pixelSize(), 15);
    EXPECT_EQ(x->labelsFont().family(), QStringLiteral("Arial"));

    // The plot, its labels and titles fill the layout's outer box.
    const ChartLayout& layout = chart.GetLayout();
    EXPECT_EQ(layout.client, (Box{0, 0, view->width(), view->height()}));
    // The client box starts at (0, 0), so the outer box's left and top are the margins as they
    // stand.
    EXPECT_EQ(c->margins(), QMargins(layout.outer.left, layout.outer.top, layout.client.right - layout.outer.right,
                                     layout.client.bottom - layout.outer.bottom));
}

TEST(ChartViewTest, NoLabelsWithoutDivisionsAndNoChartWithoutARange) {
    Host host(7);
    CChartWnd chart;
    Fill(chart);
    // No divisions means no Y labels, and Refresh then leaves out the Y title as well. The third
    // series has a single point and still gets a line series of its own.
    chart.SetYDivisions(0);
    chart.AddPoint(2, 1.5);
    ASSERT_TRUE(AttachChart(chart, 7, &host.window));
    QChart* c = qobject_cast<ChartView*>(ChartWindow(chart))->chart();
    auto* y = qobject_cast<QCategoryAxis*>(c->axes(Qt::Vertical).value(0));
    ASSERT_NE(y, nullptr);
    EXPECT_FALSE(y->labelsVisible());
    EXPECT_TRUE(y->titleText().isEmpty());
    EXPECT_TRUE(Labels(y).isEmpty());
    EXPECT_EQ(c->series().size(), 3);

    // One X value only: nothing but the background.
    chart.SetXMax(1);
    // X minimum and maximum are now both 1, so the model can't be drawn. Refresh empties the same
    // QChart, which is why the pointer taken earlier still serves.
    chart.Redraw();
    EXPECT_TRUE(c->series().isEmpty());
    for (QAbstractAxis* axis : c->axes())
        EXPECT_FALSE(axis->isVisible());

    // The control is looked up before an old view is released, so a failed attach returns without
    // touching the present one.
    EXPECT_FALSE(AttachChart(chart, 8, &host.window));
}

TEST(ChartViewTest, DuplicateLabelTextsStayOnTheAxis) {
    Host host(1);
    CChartWnd chart;
    Fill(chart);
    chart.SetYMin(1);
    // The three ticks differ only from the eighth decimal on and all print as "1". UniqueLabel
    // adds none, one and two zero-width spaces, so the axis accepts all three.
    chart.SetYMax(1.0000001);
    chart.SetYDivisions(2);
    ASSERT_TRUE(AttachChart(chart, 1, &host.window));
    QChart* c = qobject_cast<ChartView*>(ChartWindow(chart))->chart();
    auto* y = qobject_cast<QCategoryAxis*>(c->axes(Qt::Vertical).value(0));
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->count(), 3);
}

TEST(ChartViewTest, TheViewGoesWithTheChartAndTheChartSurvivesItsDialog) {
    // Held by pointer so that the window can be destroyed while the chart and legend declared
    // later still live.
    auto host = std::make_unique<Host>(1146);
    {
        CChartWnd chart;
        Fill(chart);
        ASSERT_TRUE(AttachChart(chart, 1146, &host->window));
        EXPECT_EQ(host->placeholder->findChildren<ChartView*>().size(), 1);
    }
    EXPECT_TRUE(host->placeholder->findChildren<ChartView*>().isEmpty());

    CChartWnd chart;
    CChartLegendWnd legend;
    Fill(chart);
    ASSERT_TRUE(AttachChart(chart, 1146, &host->window));
    ASSERT_TRUE(AttachLegend(legend, 1146, &host->window));
    // Deleting the placeholder deletes both views, and their destructors clear the view in the
    // models. The calls below must then work with no view.
    host.reset();
    EXPECT_EQ(ChartWindow(chart), nullptr);
    EXPECT_EQ(LegendWindow(legend), nullptr);
    chart.Redraw();
    legend.AddEntry("after", 0);
}

TEST(ChartViewTest, LegendPaintsEachEntryInItsCell) {
    Host host(1924);
    host.window.resize(420, 80);
    CChartLegendWnd legend;
    ASSERT_TRUE(AttachLegend(legend, 1924, &host.window));
    legend.AddEntry("Td = 20.0", MakeColorRef(255, 0, 0));
    legend.AddEntry("Td = 35.0", MakeColorRef(0, 0, 255));
    legend.AddEntry("Td = 50.0", MakeColorRef(0, 255, 0));
    QWidget* view = LegendWindow(legend);
    ASSERT_NE(view, nullptr);
    const QImage image = view->grab().toImage();
    const std::vector<Box> cells = legend.Cells({0, 0, view->width(), view->height()});
    // Three entries are laid out in four cells; painting stops at the last entry, so the fourth
    // stays blank.
    ASSERT_EQ(cells.size(), 4u);
    // Which colours each cell holds, inside its one-pixel frame.
    auto holds = [&](const Box& cell, const QColor& color) {
        // One pixel of the exact colour is enough, since the smoothed edges of the text blend with
        // the white background.
        for (int py = cell.top + 1; py < cell.bottom - 1; ++py)
            for (int px = cell.left + 1; px < cell.right - 1; ++px)
                if (QColor(image.pixel(px, py)) == color)
                    return true;
        return false;
    };
    EXPECT_TRUE(holds(cells[0], QColor(255, 0, 0)));
    EXPECT_FALSE(holds(cells[0], QColor(0, 0, 255)));
    EXPECT_TRUE(holds(cells[1], QColor(0, 0, 255)));
    EXPECT_TRUE(holds(cells[2], QColor(0, 255, 0)));
    EXPECT_FALSE(holds(cells[3], QColor(255, 0, 0)));
    EXPECT_FALSE(holds(cells[3], QColor(0, 0, 255)));
    EXPECT_FALSE(holds(cells[3], QColor(0, 255, 0)));
    EXPECT_EQ(QColor(image.pixel(view->width() / 2, view->height() / 2)), QColor(Qt::white));
}

}  // namespace
}  // namespace charts
