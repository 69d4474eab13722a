#include "desktop/charts/chart_view.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QVBoxLayout>
#include <set>

#include "charts/chart_legend_wnd.h"
#include "charts/chart_wnd.h"
#include "desktop/ui/qt_text.h"

namespace charts {
namespace {

QColor ToQColor(ColorRef color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

const QColor kGridColor(217, 217, 217);

// A category axis refuses a label it holds already; texts that print alike
// ("%g" of close values) get invisible zero-width spaces to stay apart.
QString UniqueLabel(const std::string& text, std::set<QString>& used) {
    QString label = ui::toQString(text);
    while (!used.insert(label).second)
        label += QChar(0x200B);
    return label;
}

QCategoryAxis* NewAxis() {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setLabelsFont(ChartFont(15));
    axis->setTitleFont(ChartFont(15));
    axis->setLabelsColor(Qt::black);
    axis->setTitleBrush(QBrush(Qt::black));
    axis->setLinePen(QPen(Qt::black, 1));
    axis->setGridLinePen(QPen(kGridColor, 1));
    axis->setTruncateLabels(false);
    return axis;
}

// The marker image: a filled triangle of the series' colour, 4w wide and
// high, with its apex up, centred on the point.
QImage TriangleImage(const QColor& color, int width) {
    const int side = 4 * width + 1;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(color, 1));
    painter.setBrush(color);
    const std::array<PixelPoint, 3> corners = MarkerTriangle({2 * width, 2 * width}, width);
    const QPoint points[3] = {
        {corners[0].x, corners[0].y}, {corners[1].x, corners[1].y}, {corners[2].x, corners[2].y}};
    painter.drawPolygon(points, 3);
    return image;
}

// Puts the view into the control, covering it whatever its size.
void Cover(QWidget* control, QWidget* view) {
    auto* layout = qobject_cast<QBoxLayout*>(control->layout());
    if (layout == nullptr) {
        delete control->layout();
        layout = new QVBoxLayout(control);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    view->show();
}

QWidget* FindControl(int id, QWidget* parent) {
    if (parent == nullptr)
        return nullptr;
    return parent->findChild<QWidget*>(QStringLiteral("c%1").arg(id));
}

}  // namespace

QFont ChartFont(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    return font;
}

ChartView::ChartView(CChartWnd& model, QWidget* parent) : QChartView(parent), m_model(&model) {
    setObjectName(QStringLiteral("chartView"));
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing, false);
    QChart* c = chart();
    c->legend()->hide();
    // The view paints the background itself (drawBackground): QtCharts'
    // own background item is not always laid out over a view that was
    // created before its window was shown.
    c->setBackgroundVisible(false);
    c->setMargins(QMargins(0, 0, 0, 0));
    c->layout()->setContentsMargins(0, 0, 0, 0);
    // The plot's frame in the grid's colour gives the grid's last vertical
    // line at the plot's right edge; the axes cover its left and bottom.
    c->setPlotAreaBackgroundVisible(true);
    c->setPlotAreaBackgroundBrush(Qt::NoBrush);
    c->setPlotAreaBackgroundPen(QPen(kGridColor, 1));
    m_xAxis = NewAxis();
    m_yAxis = NewAxis();
    c->addAxis(m_xAxis, Qt::AlignBottom);
    c->addAxis(m_yAxis, Qt::AlignLeft);
    m_xAxis->setVisible(false);
    m_yAxis->setVisible(false);
}

void ChartView::drawBackground(QPainter* painter, const QRectF& rect) {
    const QColor color = m_model != nullptr ? ToQColor(m_model->GetBackgroundColor()) : QColor(Qt::white);
    painter->fillRect(rect, color);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(sceneRect().adjusted(0, 0, -1, -1));
}

// Gone with its dialog before the chart: the chart has no view more.
ChartView::~ChartView() {
    if (m_model != nullptr)
        m_model->SetView(nullptr);
}

void ChartView::Detach() {
    m_model = nullptr;
    Refresh();
}

void ChartView::Release() {
    Detach();
    delete this;
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    if (m_model == nullptr)
        return;
    m_model->SetClientRect({0, 0, width(), height()});
    m_model->RecalcLayout();
    Refresh();
}

void ChartView::Refresh() {
    QChart* c = chart();
    c->removeAllSeries();
    for (QCategoryAxis* axis : {m_xAxis, m_yAxis}) {
        for (const QString& label : axis->categoriesLabels())
            axis->remove(label);
        axis->setTitleText(QString());
    }
    resetCachedContent();
    const bool draw = m_model != nullptr && m_model->CanDraw();
    m_xAxis->setVisible(draw);
    m_yAxis->setVisible(draw);
    c->setPlotAreaBackgroundVisible(draw);
    if (!draw) {
        Relayout();
        return;
    }
    const CChartWnd& model = *m_model;

    // X minimum and maximum at 5 % and 95 % of the plot's width.
    const double xRange = model.GetXMax() - model.GetXMin();
    const double margin = xRange * 0.05 / 0.9;
    m_xAxis->setRange(model.GetXMin() - margin, model.GetXMax() + margin);
    m_xAxis->setStartValue(model.GetXMin() - margin);
    std::set<QString> used;
    for (const TickLabel& tick : model.XTickLabels())
        m_xAxis->append(UniqueLabel(tick.text, used), tick.value);
    if (model.GetXLabelCount() > 0)
        m_xAxis->setTitleText(ui::toQString(model.GetXTitle()));

    m_yAxis->setRange(model.GetYMin(), model.GetYMax());
    const std::vector<TickLabel> yLabels = model.YLabels();
    used.clear();
    m_yAxis->setGridLineVisible(!yLabels.empty());
    m_yAxis->setLabelsVisible(!yLabels.empty());
    if (!yLabels.empty()) {
        // The lowest label sits on the range's start: its category begins
        // just below it.
        m_yAxis->setStartValue(model.GetYMin() - (model.GetYMax() - model.GetYMin()) * 1e-9);
        for (const TickLabel& label : yLabels)
            m_yAxis->append(UniqueLabel(label.text, used), label.value);
        m_yAxis->setTitleText(ui::toQString(model.PaddedYTitle()));
    }

    for (const int index : model.DrawingOrder()) {
        const std::vector<ChartPoint> points = model.SeriesPoints(index);
        if (points.empty())
            continue;
        const CChartSeries& s = *model.GetSeries(index);
        auto* line = new QLineSeries;
        line->setObjectName(QStringLiteral("series%1").arg(index + 1));
        const QColor color = ToQColor(s.GetColor());
        line->setPen(QPen(color, s.GetWidth(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        for (const ChartPoint& p : points)
            line->append(p.x, p.y);
        if (s.GetMarker() == kMarkerTriangle) {
            line->setLightMarker(TriangleImage(color, s.GetWidth()));
            line->setMarkerSize(4 * s.GetWidth() + 1);
        }
        c->addSeries(line);
        line->attachAxis(m_xAxis);
        line->attachAxis(m_yAxis);
    }
    // The outer box holds the plot with its labels and titles; QtCharts
    // shares it out so that no text is cut, where the fixed strips of the
    // layout would cut long Y labels and the X title.
    const ChartLayout& layout = model.GetLayout();
    c->setMargins(QMargins(layout.outer.left - layout.client.left, layout.outer.top - layout.client.top,
                           layout.client.right - layout.outer.right, layout.client.bottom - layout.outer.bottom));
    Relayout();
}

void ChartView::Relayout() {
    // Lay the chart out now, so that a picture taken before the event loop
    // runs again (a print, the gallery) shows the new state.
    chart()->layout()->invalidate();
    chart()->layout()->activate();
    update();
}

LegendView::LegendView(CChartLegendWnd& model, QWidget* parent) : QWidget(parent), m_model(&model) {
    setObjectName(QStringLiteral("legendView"));
}

LegendView::~LegendView() {
    if (m_model != nullptr)
        m_model->SetView(nullptr);
}

void LegendView::Release() {
    Detach();
    delete this;
}

void LegendView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_model == nullptr)
        return;
    painter.setFont(ChartFont(16));
    const std::vector<LegendEntry>& entries = m_model->GetEntries();
    const std::vector<Box> cells = m_model->Cells({0, 0, width(), height()});
    for (std::size_t i = 0; i < entries.size() && i < cells.size(); ++i) {
        const Box& cell = cells[i];
        painter.setPen(ToQColor(entries[i].color));
        painter.drawText(QRect(cell.left, cell.top, cell.width(), cell.height()),
                         Qt::AlignCenter | Qt::TextSingleLine, ui::toQString(entries[i].text));
    }
}

bool AttachChart(CChartWnd& chart, int id, QWidget* parent) {
    QWidget* control = FindControl(id, parent);
    if (control == nullptr)
        return false;
    if (ModelView* old = chart.GetView())
        old->Release();
    auto* view = new ChartView(chart, control);
    chart.SetView(view);
    Cover(control, view);
    chart.SetClientRect({0, 0, view->width(), view->height()});
    chart.RecalcLayout();
    view->Refresh();
    return true;
}

bool AttachLegend(CChartLegendWnd& legend, int id, QWidget* parent) {
    QWidget* control = FindControl(id, parent);
    if (control == nullptr)
        return false;
    if (ModelView* old = legend.GetView())
        old->Release();
    auto* view = new LegendView(legend, control);
    legend.SetView(view);
    Cover(control, view);
    return true;
}

QWidget* ChartWindow(const CChartWnd& chart) { return dynamic_cast<ChartView*>(chart.GetView()); }

QWidget* LegendWindow(const CChartLegendWnd& legend) { return dynamic_cast<LegendView*>(legend.GetView()); }

}  // namespace charts
