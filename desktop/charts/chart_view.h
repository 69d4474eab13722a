#pragma once

// The windows of the chart and of its legend. The chart view draws what its
// CChartWnd computes with QtCharts: one line series per series (gaps left
// out, the line joining their neighbours), triangle markers, an X axis
// labelled with the chart's tick texts at its ticks and ranged so that X
// minimum and maximum sit at 5 % and 95 % of the plot, a Y axis of
// divisions + 1 ticks with the chart's texts, the plot area where the
// chart's layout puts it. QtCharts' own legend stays hidden: the legend view
// paints the legend's cells itself.

#include <QCategoryAxis>
#include <QChartView>
#include <QWidget>

namespace charts {

class CChartWnd;
class CChartLegendWnd;

class ChartView : public QChartView {
    Q_OBJECT
public:
    ChartView(CChartWnd& model, QWidget* parent);
    // Builds the chart again from the model.
    void Refresh();
    // The model is going away: the view shows nothing more.
    void Detach();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    void Relayout();

    CChartWnd* m_model;
    QCategoryAxis* m_xAxis;
    QCategoryAxis* m_yAxis;
};

class LegendView : public QWidget {
    Q_OBJECT
public:
    LegendView(CChartLegendWnd& model, QWidget* parent);
    void Detach() { m_model = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CChartLegendWnd* m_model;
};

// The font of the chart's texts (Arial, normal weight, 15 px) and of the
// legend's (16 px).
QFont ChartFont(int pixelSize);

}  // namespace charts
