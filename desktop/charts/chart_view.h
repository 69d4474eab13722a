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

#include "charts/chart_windows.h"

namespace charts {

// Puts the chart's (the legend's) view over the control named "c<id>" among
// the parent's children (the placeholder stays beneath). False when there is
// no such control.
bool AttachChart(CChartWnd& chart, int id, QWidget* parent);
bool AttachLegend(CChartLegendWnd& legend, int id, QWidget* parent);
// The views, null while not attached or after their dialog is gone.
QWidget* ChartWindow(const CChartWnd& chart);
QWidget* LegendWindow(const CChartLegendWnd& legend);

// The placeholder controls among a widget's children.
class DialogPlaceholders final : public Placeholders {
public:
    explicit DialogPlaceholders(QWidget* dialog) : m_dialog(dialog) {}
    bool AttachChart(int id, CChartWnd& chart) override { return charts::AttachChart(chart, id, m_dialog); }
    bool AttachLegend(int id, CChartLegendWnd& legend) override {
        return charts::AttachLegend(legend, id, m_dialog);
    }

private:
    QWidget* m_dialog;
};

class ChartView : public QChartView, public ModelView {
    Q_OBJECT
public:
    ChartView(CChartWnd& model, QWidget* parent);
    ~ChartView() override;
    // Builds the chart again from the model.
    void Refresh() override;
    // The model is going away: the view shows nothing more.
    void Detach();
    void Release() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    void Relayout();

    CChartWnd* m_model;
    QCategoryAxis* m_xAxis;
    QCategoryAxis* m_yAxis;
};

class LegendView : public QWidget, public ModelView {
    Q_OBJECT
public:
    LegendView(CChartLegendWnd& model, QWidget* parent);
    ~LegendView() override;
    void Refresh() override { update(); }
    void Detach() { m_model = nullptr; }
    void Release() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CChartLegendWnd* m_model;
};

// The font of the chart's texts (Arial, normal weight, 15 px) and of the
// legend's (16 px).
QFont ChartFont(int pixelSize);

}  // namespace charts
