/*
 * Draws sample pages at full print size into an in-memory sink and wraps the first page's image in
 * a label. The two report builders share one grid and differ in title and subtitle, while the
 * window builder paints a chart and a legend and has both placed on the page. All of them keep the
 * same order: begin the document and the page, draw the header, then the body, end both, and then
 * read pages().
 */
#include "app/gallery/printed_pages_sample.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <string>

#include "desktop/controls/flex_grid.h"
#include "desktop/controls/page_sink.h"
#include "desktop/controls/print_layout.h"
#include "desktop/controls/print_pages.h"

namespace gallery {
namespace {

// A letter page's printable area at 600 dots per inch.
constexpr int kPageWidth = 4800;
// 6360 / 600 gives 10.6 inches of height, and the width of 4800 / 600 gives 8 inches.
constexpr int kPageHeight = 6360;
constexpr int kDotsPerInch = 600;

const QString kTitle = QStringLiteral("Calyx: Results - Working1");
const QString kSubtitle = QStringLiteral("Outputs");
const QString kDate = QStringLiteral("- 03/02/07 09:05 -");

// The page shrunk to fit the gallery's picture, on a grey desk.
std::shared_ptr<QWidget> showPage(const QImage& page) {
    // The label has no parent, so the returned shared_ptr is its sole owner.
    auto label = std::make_shared<QLabel>();
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: #808080"));
    // A page of 4800 by 6360 shrinks to exactly a tenth, 480 by 636, so keeping the aspect ratio
    // leaves no unused strip. Changed page constants would make the picture smaller than this box
    // in one direction.
    label->setPixmap(QPixmap::fromImage(page.scaled(480, 636, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return label;
}

// A report page whose subtitle names a study of the given file.
std::shared_ptr<QWidget> reportPage(const QString& title, const QString& subtitle) {
    controls::CMsflexgrid1 grid;
    // The degree sign has a literal of its own because a hex escape takes in all the hex digits
    // that follow: written together with the C it would be read as 0xB0C, too large for a char.
    const std::vector<std::vector<std::string>> cells = {
        {"Variable", "Unit", "Case 1", "Case 2", "Case 3", "Case 4"},
        {"Evaporating temperature",
         "\xB0"
         "C",
         "-10", "-5", "0", "5"},
        {"Condensing temperature",
         "\xB0"
         "C",
         "45", "45", "45", "45"},
        {"Cooling capacity", "kW", "7.82", "9.31", "10.96", "12.78"},
        {"Compressor power", "kW", "2.95", "3.02", "3.08", "3.13"},
        {"COP", "-", "2.65", "3.08", "3.56", "4.08"},
        {"Refrigerant mass flow", "kg/s", "0.0512", "0.0601", "0.0699", "0.0805"},
        {"Discharge temperature",
         "\xB0"
         "C",
         "88.4", "83.1", "78.2", "73.6"},
    };
    // The first row sets the column count, so the other rows need as many entries: the loops below
    // index cells without a bounds check. Here that makes 8 rows by 6 columns.
    grid.SetRows(static_cast<int>(cells.size()));
    grid.SetCols(static_cast<int>(cells[0].size()));
    for (int r = 0; r < static_cast<int>(cells.size()); ++r)
        for (int c = 0; c < static_cast<int>(cells[0].size()); ++c)
            grid.SetTextMatrix(r, c, cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);

    controls::ImagePageSink sink(kPageWidth, kPageHeight, kDotsPerInch);
    const controls::PageMetrics page = controls::ComputePageMetrics(kPageWidth, kPageHeight, kDotsPerInch);
    const controls::GridReportLayout layout = controls::LayoutGridReport(
        controls::ReportColumnWidths(grid), grid.GetRows(), 1, 2, kPageWidth, kPageHeight);
    sink.beginDocument(title);
    sink.beginPage();
    controls::DrawPageHeader(sink, page, title, subtitle, kDate);
    controls::DrawGridReportPage(sink, page, grid, layout, 0);
    sink.endPage();
    sink.endDocument();
    return showPage(sink.pages().front());
}

}  // namespace

std::shared_ptr<QWidget> MakePrintedReportPage() { return reportPage(kTitle, kSubtitle); }

std::shared_ptr<QWidget> MakePrintedLongNamePage() {
    // A name of 200 characters in a deep folder: the folder is cut first,
    // then the middle of the name; its start, its end and the date stay.
    QString name = QStringLiteral("Kälteanlage Halle 3 Verdichter ");
    // The name starts with 31 characters and grows by its own length as a number: "Variante 31 "
    // brings it to 43, "Variante 43 " to 55, and so on until it reaches 207 and the loop ends.
    while (name.size() < 196)
        name += QStringLiteral("Variante %1 ").arg(name.size());
    // Cutting to 196 and adding the four characters of the extension gives exactly 200, wherever
    // the loop stopped.
    name = name.left(196) + QStringLiteral(".tcf");
    return reportPage(QStringLiteral("Calyx: Summary"),
                      QStringLiteral("Results - /home/engineer/Projekte/Kunden/2024/") + name);
}

std::shared_ptr<QWidget> MakePrintedWindowPage() {
    // A stand-in for a chart window as captured: axes and one curve.
    QImage chart(600, 400, QImage::Format_RGB888);
    chart.fill(Qt::white);
    {
        // The inner block ends the painter before the image is handed on, as a painter must be
        // finished before its image is used elsewhere.
        QPainter painter(&chart);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(60, 350, 580, 350);
        painter.drawLine(60, 350, 60, 20);
        painter.setPen(QPen(Qt::blue, 3));
        // Image coordinates grow downwards, so the curve from y 330 to y 60 rises from the left
        // end of the axis to the upper right.
        QPainterPath curve(QPointF(60, 330));
        curve.cubicTo(200, 320, 350, 150, 570, 60);
        painter.drawPath(curve);
        painter.setPen(Qt::black);
        painter.drawText(QRect(60, 360, 520, 30), Qt::AlignCenter, QStringLiteral("Evaporating temperature"));
    }
    QImage legend(600, 60, QImage::Format_RGB888);
    legend.fill(Qt::white);
    {
        QPainter painter(&legend);
        painter.setPen(QPen(Qt::blue, 3));
        painter.drawLine(20, 30, 80, 30);
        painter.setPen(Qt::black);
        painter.drawText(QRect(90, 0, 500, 60), Qt::AlignVCenter, QStringLiteral("COP"));
    }
    controls::ImagePageSink sink(kPageWidth, kPageHeight, kDotsPerInch);
    const controls::PageMetrics page = controls::ComputePageMetrics(kPageWidth, kPageHeight, kDotsPerInch);
    sink.beginDocument(kTitle);
    sink.beginPage();
    controls::DrawPageHeader(sink, page, QStringLiteral("Calyx: Graphics"), kSubtitle, kDate);
    controls::DrawWindowImages(sink, page, QSize(640, 520), chart, legend);
    sink.endPage();
    sink.endDocument();
    return showPage(sink.pages().front());
}

}  // namespace gallery
