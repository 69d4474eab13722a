/*
 * Draws the exchanger pictures with QPainter at whatever size is asked for, in place of stored
 * images. DrawExchangerBitmap looks the number up in Drawings(), scales and centres the painter
 * for that drawing's own size, and runs its draw function. Those functions therefore work in fixed
 * coordinates of their own and know nothing of the target size. They share small helpers for text,
 * arrows, dimensions and tube sections, which rely on the painter's current pen and font. The tube
 * and fin die pictures take their contents from TubesShown and FinDieCapabilities.
 */
#include "dialogs/exchangers/ui/exchanger_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "components/coil_pattern.h"
#include "components/heat_exchanger.h"
#include "dialogs/exchangers/picture_dialogs_form.h"

namespace exchangers {
using namespace exchangers::picture_dialogs_form;

namespace {

const QColor kInk(40, 40, 40);
const QColor kAluminium(196, 202, 208);
const QColor kAluminiumDark(120, 128, 136);
const QColor kFin(150, 160, 170);
const QColor kPort(235, 240, 245);
const QColor kDimension(21, 101, 192);
const QColor kWarm(198, 40, 40);
const QColor kCool(21, 101, 192);
const QColor kPanel(244, 247, 250);
const QColor kGrid(210, 216, 222);
const QColor kHeading(27, 67, 50);
const QColor kBar(46, 125, 50);

constexpr int kCircuiting = 228;

void SetFont(QPainter& painter, double pixels, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("Sans Serif"));
    // QFont accepts only pixel sizes above zero, so a small value is raised to 1: 0.3 rounds to 0
    // and becomes 1.
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setBold(bold);
    font.setItalic(italic);
    painter.setFont(font);
}

void Text(QPainter& painter, QRectF box, const QString& text, int flags = Qt::AlignCenter) {
    // Uses the painter's current font and pen, so a caller sets both beforehand. With Qt::NoPen in
    // force nothing would show.
    painter.drawText(box, flags, text);
}

// An arrow head at `tip`, pointing along the unit step (dx, dy).
void ArrowHead(QPainter& painter, QPointF tip, double dx, double dy, double size = 6) {
    QPainterPath head;
    head.moveTo(tip);
    // The two back corners lie one size behind the tip and 0.45 of a size to either side. For tip
    // (346, 500), step (1, 0) and size 8 they are (338, 503.6) and (338, 496.4).
    head.lineTo(tip.x() - dx * size - dy * size * 0.45, tip.y() - dy * size + dx * size * 0.45);
    head.lineTo(tip.x() - dx * size + dy * size * 0.45, tip.y() - dy * size - dx * size * 0.45);
    head.closeSubpath();
    // The head is filled in the pen's colour, so it matches a line drawn just before it, and the
    // brush plays no part.
    painter.fillPath(head, painter.pen().color());
}

// A dimension line between two points with arrows at both ends and the text
// beside its middle (above a horizontal line, left of a vertical one).
void Dimension(QPainter& painter, QPointF from, QPointF to, const QString& text) {
    // Pen and font are restored at the end, so a caller goes on with its own settings after a
    // dimension.
    painter.save();
    painter.setPen(QPen(kDimension, 1));
    painter.drawLine(from, to);
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    // The two points must differ, since the unit step is found by dividing by their distance.
    const double dx = (to.x() - from.x()) / length, dy = (to.y() - from.y()) / length;
    ArrowHead(painter, to, dx, dy);
    ArrowHead(painter, from, -dx, -dy);
    SetFont(painter, 11, true);
    const QPointF middle = (from + to) / 2;
    // A step with little vertical part counts as horizontal. Otherwise the text box ends 6 pixels
    // left of the middle (186 - 180) and is right-aligned against the line. Callers that want the
    // label elsewhere pass an empty string and draw it themselves.
    if (std::abs(dy) < 0.5)
        Text(painter, QRectF(middle.x() - 90, middle.y() - 17, 180, 14), text);
    else
        Text(painter, QRectF(middle.x() - 186, middle.y() - 7, 180, 14), text, Qt::AlignRight | Qt::AlignVCenter);
    painter.restore();
}

// A flat aluminium tube in section, `width` across, with its ports.
void TubeSection(QPainter& painter, QRectF outline, int ports, bool triangular) {
    // A corner radius of half the height makes the two ends full half circles.
    const double radius = outline.height() / 2;
    painter.setPen(QPen(kAluminiumDark, 1.2));
    QLinearGradient metal(0, outline.top(), 0, outline.bottom());
    metal.setColorAt(0, kAluminium.lighter(115));
    metal.setColorAt(1, kAluminium.darker(108));
    painter.setBrush(metal);
    painter.drawRoundedRect(outline, radius, radius);
    const double wall = outline.height() * 0.16;
    const double inner = outline.height() - 2 * wall;
    // The ports start a little inside the rounded ends. For a 400 x 40 outline at x = 40 with 16
    // ports, the radius is 20, the ports span 52 to 428, and the pitch is 376 / 16 = 23.5. The
    // count must be above zero for this division.
    const double left = outline.left() + radius * 0.6, right = outline.right() - radius * 0.6;
    const double pitch = (right - left) / ports;
    painter.setPen(QPen(kAluminiumDark, 0.8));
    painter.setBrush(kPort);
    for (int i = 0; i < ports; ++i) {
        const double x = left + i * pitch;
        // The port takes the middle 76 % of its pitch, which leaves 12 % on each side, so
        // neighbouring rectangles are parted by a web of 24 %.
        const QRectF port(x + pitch * 0.12, outline.top() + wall, pitch * 0.76, inner);
        if (triangular) {
            QPainterPath triangle;
            const bool up = i % 2 == 0;
            triangle.moveTo(port.left(), up ? port.bottom() : port.top());
            // Triangles alternate point up and point down, so each may be wider than its rectangle
            // and still clear the next. The base runs from 0.12 to 1.18 pitches while the next one
            // starts at 1.12, but on the opposite side of the tube, so the slanted edges run
            // parallel.
            triangle.lineTo(port.right() + pitch * 0.3, up ? port.bottom() : port.top());
            triangle.lineTo((port.left() + port.right() + pitch * 0.3) / 2, up ? port.top() : port.bottom());
            triangle.closeSubpath();
            painter.drawPath(triangle);
        } else {
            painter.drawRect(port);
        }
    }
}

void Title(QPainter& painter, QRectF box, const QString& text) {
    // Pen and font stay changed afterwards, so the drawing functions set their own before the next
    // text.
    painter.setPen(kHeading);
    SetFont(painter, 15, true);
    Text(painter, box, text);
}

QString PortDesign(bool triangular) {
    return triangular ? QStringLiteral("Triangular ports") : QStringLiteral("Rectangular ports");
}

void DrawTubes19(QPainter& painter) {
    Title(painter, QRectF(0, 10, 520, 24), QStringLiteral("19 mm Micro-channel Tubes"));
    painter.setPen(kInk);
    SetFont(painter, 11, false, true);
    Text(painter, QRectF(0, 34, 520, 16), QStringLiteral("22 mm core: tube sections, enlarged"));

    const std::vector<TubeShown> tubes = TubesShown(kTubes19Bitmap);
    for (std::size_t i = 0; i < tubes.size(); ++i) {
        const TubeShown& shown = tubes[i];
        // Each tube has a band 170 pixels high. The second starts at 250, its section runs from
        // 280 to 320 and its dimension lies at 362, which leaves room for the note at 400. A third
        // tube would run into that note.
        const double top = 80 + 170 * double(i);
        const QRectF tube(40, top + 30, 400, 40);
        TubeSection(painter, tube, 16, shown.triangular);
        painter.setPen(kInk);
        SetFont(painter, 13, true);
        Text(painter, QRectF(40, top, 250, 18), PortDesign(shown.triangular), Qt::AlignLeft | Qt::AlignVCenter);
        SetFont(painter, 12);
        Text(painter, QRectF(240, top, 200, 18), QStringLiteral("Part %1").arg(QString::fromStdString(shown.part)),
             Qt::AlignRight | Qt::AlignVCenter);
        painter.setPen(QPen(kDimension, 0.8, Qt::DashLine));
        painter.drawLine(QPointF(tube.left(), tube.bottom() + 2), QPointF(tube.left(), tube.bottom() + 30));
        painter.drawLine(QPointF(tube.right(), tube.bottom() + 2), QPointF(tube.right(), tube.bottom() + 30));
        Dimension(painter, QPointF(tube.left(), tube.bottom() + 42), QPointF(tube.right(), tube.bottom() + 42),
                  QStringLiteral("19 mm tube major"));
        // The label is left empty because Dimension would put it to the left of the line, on top
        // of the tube. The word is drawn to the right instead, in a box from 468 to 518 within the
        // 520 wide drawing.
        Dimension(painter, QPointF(tube.right() + 22, tube.top()), QPointF(tube.right() + 22, tube.bottom()),
                  QString());
        // Dimension has restored the dashed pen that was set for the extension lines, so the
        // label's colour has to be set again.
        painter.setPen(kDimension);
        SetFont(painter, 11, true);
        Text(painter, QRectF(tube.right() + 28, tube.center().y() - 7, 50, 14), QStringLiteral("minor"),
             Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.setPen(kInk);
    SetFont(painter, 11);
    Text(painter, QRectF(20, 400, 480, 28),
         QStringLiteral("Core depth 22 mm: header 23 x 19.5 mm, fin depth 21.5 mm, tube pitch 10 mm"));
}

void DrawTubes27(QPainter& painter) {
    // front() needs at least one entry, and TubesShown gives exactly one for this bitmap.
    const TubeShown shown = TubesShown(kTubes27Bitmap).front();
    const QRectF tube(150, 44, 330, 38);
    TubeSection(painter, tube, 14, shown.triangular);
    painter.setPen(kHeading);
    SetFont(painter, 14, true);
    Text(painter, QRectF(12, 20, 130, 20), QStringLiteral("27 mm Tube"), Qt::AlignLeft | Qt::AlignVCenter);
    painter.setPen(kInk);
    SetFont(painter, 11);
    Text(painter, QRectF(12, 44, 136, 16), PortDesign(shown.triangular), Qt::AlignLeft | Qt::AlignVCenter);
    Text(painter, QRectF(12, 62, 136, 16), QStringLiteral("Part %1").arg(QString::fromStdString(shown.part)),
         Qt::AlignLeft | Qt::AlignVCenter);
    Text(painter, QRectF(12, 80, 136, 30), QStringLiteral("30 mm core,\nheader 31 x 27.5 mm"),
         Qt::AlignLeft | Qt::AlignTop);
    painter.setPen(QPen(kDimension, 0.8, Qt::DashLine));
    painter.drawLine(QPointF(tube.left(), tube.bottom() + 2), QPointF(tube.left(), tube.bottom() + 26));
    painter.drawLine(QPointF(tube.right(), tube.bottom() + 2), QPointF(tube.right(), tube.bottom() + 26));
    Dimension(painter, QPointF(tube.left(), tube.bottom() + 36), QPointF(tube.right(), tube.bottom() + 36),
              QStringLiteral("27 mm tube major"));
}

// The front of a core: two upright headers, flat tubes between them with
// folded fins, and the core's dimensions.
void DrawCoreDiagram(QPainter& painter) {
    Title(painter, QRectF(0, 6, 316, 22), QStringLiteral("Core Diagram"));
    const double headerWidth = 22, left = 52, right = 272, top = 72, bottom = 300;
    const int tubes = 9;
    // Centre distance of the tubes, with 10 pixels kept free above the first and below the last:
    // (300 - 72 - 20) / 8 = 26, so the centres run from 82 to 290.
    const double pitch = (bottom - top - 20) / (tubes - 1);
    // Fins between neighbouring tubes.
    painter.setPen(QPen(kFin, 0.8));
    for (int i = 0; i + 1 < tubes; ++i) {
        // Tubes are 8 pixels high, so 4 is taken off at each side to stay between their faces: the
        // first fin runs from 86 to 104.
        const double y0 = top + 10 + i * pitch + 4, y1 = top + 10 + (i + 1) * pitch - 4;
        QPainterPath zigzag;
        zigzag.moveTo(left + headerWidth + 8, y0);
        bool down = true;
        // The zigzag changes face every 4 pixels, and its limits keep it 8 pixels clear of both
        // headers.
        for (double x = left + headerWidth + 12; x <= right - headerWidth - 8; x += 4) {
            zigzag.lineTo(x, down ? y1 : y0);
            down = !down;
        }
        painter.drawPath(zigzag);
    }
    // Tubes.
    painter.setPen(QPen(kAluminiumDark, 1));
    // Tubes reach 2 pixels into each header. The headers are painted after them and cover those
    // ends, so the order of the two steps matters.
    painter.setBrush(kAluminium);
    for (int i = 0; i < tubes; ++i)
        painter.drawRect(QRectF(left + headerWidth - 2, top + 10 + i * pitch - 4, right - left - 2 * headerWidth + 4, 8));
    // Headers with their caps.
    QLinearGradient metal(0, 0, headerWidth, 0);
    // The gradient is laid out from 0 to headerWidth, and the painter is moved to each header in
    // turn, so one gradient shades both alike. Without the translation its colours would fall
    // outside the headers.
    metal.setColorAt(0, kAluminium.lighter(112));
    metal.setColorAt(1, kAluminium.darker(115));
    for (const double x : {left, right - headerWidth}) {
        painter.save();
        painter.translate(x, 0);
        painter.setBrush(metal);
        painter.drawRoundedRect(QRectF(0, top - 8, headerWidth, bottom - top + 16), 6, 6);
        painter.restore();
    }
    // Refrigerant in and out at the left header.
    painter.setPen(QPen(kWarm, 2));
    painter.drawLine(QPointF(8, top + 24), QPointF(left - 2, top + 24));
    ArrowHead(painter, {left - 2, top + 24}, 1, 0, 8);
    painter.setPen(QPen(kCool, 2));
    // The line stops at 12, short of the tip at 8, so its 2 pixel stroke ends inside the arrow
    // head.
    painter.drawLine(QPointF(left - 2, bottom - 24), QPointF(12, bottom - 24));
    ArrowHead(painter, {8, bottom - 24}, -1, 0, 8);

    Dimension(painter, QPointF(left + headerWidth, top - 20), QPointF(right - headerWidth, top - 20),
              QStringLiteral("Finned Length"));
    Dimension(painter, QPointF(left, bottom + 34), QPointF(right, bottom + 34), QStringLiteral("Core Length"));
    painter.setPen(QPen(kDimension, 0.8, Qt::DashLine));
    painter.drawLine(QPointF(left, bottom + 10), QPointF(left, bottom + 38));
    painter.drawLine(QPointF(right, bottom + 10), QPointF(right, bottom + 38));
    // Drawn without text, because Dimension writes horizontally and to the left, which would cover
    // the right header. The turned label follows below.
    Dimension(painter, QPointF(right + 18, top + 6), QPointF(right + 18, bottom - 6), QString());
    painter.setPen(kDimension);
    SetFont(painter, 11, true);
    painter.save();
    painter.translate(right + 34, (top + bottom) / 2);
    // Moving first and turning second makes the label's centre the new origin, so its box is given
    // around (0, 0) and the text reads downwards.
    painter.rotate(90);
    Text(painter, QRectF(-60, -8, 120, 16), QStringLiteral("Core Width"));
    painter.restore();
    painter.setPen(kInk);
    SetFont(painter, 10);
    Text(painter, QRectF(4, bottom + 46, 308, 24),
         QStringLiteral("Core width = 10 mm per tube + 8.5 mm\nCore length = finned length + 2 header OD + 6 mm"));
}

// The two cores side by side in section across the air flow.
void DrawCoreDepth(QPainter& painter) {
    Title(painter, QRectF(0, 8, 380, 22), QStringLiteral("Core Depth Diagram"));
    struct Core {
        double centre;
        const char* name;
        double depth, headerOD, headerID, tubeMajor, finDepth;  // mm
    };
    // Values in millimetres, apart from centre, which is in drawing pixels. The level of the tubes
    // below is worked out from the number 31, the larger headerOD here, so a bigger header in this
    // table needs that number changed as well.
    const Core cores[] = {{105, "22 mm core", 22, 23, 19.5, 19, 21.5}, {285, "30 mm core", 30, 31, 27.5, 27, 29.5}};
    // At this scale the 22 mm core is 79.2 pixels wide and the 30 mm core 108. With centres 180
    // apart they stay clear of each other.
    const double mm = 3.6;  // pixels per millimetre
    for (const Core& core : cores) {
        const double headerTop = 70;
        // The centre lies one radius below headerTop, so both headers start at the same height
        // whatever their diameter: the radii are 41.4 and 55.8 pixels.
        const double r = core.headerOD * mm / 2;
        const QPointF centre(core.centre, headerTop + r);
        painter.setPen(kHeading);
        SetFont(painter, 13, true);
        Text(painter, QRectF(core.centre - 90, 40, 180, 18), QString::fromLatin1(core.name));
        // The header in section, with its bore.
        painter.setPen(QPen(kAluminiumDark, 1));
        painter.setBrush(kAluminium);
        painter.drawEllipse(centre, r, r);
        painter.setBrush(kPort);
        painter.drawEllipse(centre, core.headerID * mm / 2, core.headerID * mm / 2);
        // The tube leaving the header, and the fin beneath it.
        // Both tubes level, beneath the larger header.
        const double tubeTop = headerTop + 31 * mm + 24;
        painter.setBrush(kAluminium);
        // Widths follow the millimetre scale, while the height of 14 is a fixed pixel value, the
        // same for both cores.
        const QRectF tube(core.centre - core.tubeMajor * mm / 2, tubeTop, core.tubeMajor * mm, 14);
        painter.drawRoundedRect(tube, 6, 6);
        // The brush is cleared for the fin lines and has to be set again before the second tube.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kFin, 1));
        const QRectF fin(core.centre - core.finDepth * mm / 2, tubeTop + 26, core.finDepth * mm, 80);
        for (double y = fin.top(); y <= fin.bottom(); y += 8)
            painter.drawLine(QPointF(fin.left(), y), QPointF(fin.right(), y));
        painter.setBrush(kAluminium);
        painter.setPen(QPen(kAluminiumDark, 1));
        // The fin is shown between two tubes: this lower one repeats the upper tube's left edge
        // and width, 12 pixels under the fin.
        painter.drawRoundedRect(QRectF(tube.left(), fin.bottom() + 12, tube.width(), 14), 6, 6);
        // Dimensions, each down its own line.
        const double coreHalf = core.depth * mm / 2;
        Dimension(painter, QPointF(core.centre - coreHalf, fin.bottom() + 58),
                  QPointF(core.centre + coreHalf, fin.bottom() + 58),
                  QStringLiteral("Core Depth %1 mm").arg(core.depth));
        painter.setPen(kInk);
        SetFont(painter, 11);
        const QString lines = QStringLiteral("Header OD %1 mm\nHeader ID %2 mm\nTube Major %3 mm\nFin Depth %4 mm")
                                  .arg(core.headerOD)
                                  .arg(core.headerID)
                                  .arg(core.tubeMajor)
                                  .arg(core.finDepth);
        // With the tubes level at 205.6 the fin ends at 311.6, so this box covers 383.6 to 455.6
        // and stays above the air flow caption at 482.
        Text(painter, QRectF(core.centre - 85, fin.bottom() + 72, 170, 72), lines, Qt::AlignHCenter | Qt::AlignTop);
    }
    painter.setPen(QPen(kInk, 1.4));
    painter.drawLine(QPointF(40, 500), QPointF(340, 500));
    // The tip lies 6 pixels past the line's end, so the head covers that end. It takes its colour
    // from the pen set for the line.
    ArrowHead(painter, {346, 500}, 1, 0, 8);
    SetFont(painter, 11, true);
    Text(painter, QRectF(40, 482, 300, 16), QStringLiteral("Air flow through the core depth"));
}

void DrawDesignGuide(QPainter& painter) {
    painter.fillRect(QRectF(6, 6, 302, 331), kPanel);
    painter.setPen(QPen(kGrid, 1));
    painter.drawRect(QRectF(6, 6, 302, 331));
    Title(painter, QRectF(6, 14, 302, 22), QStringLiteral("Design Recommendations"));
    const char* const points[] = {
        "Keep the fin spacing between 8 and 22 fins per inch; fewer fins for evaporators that frost.",
        "Condensers: 2 to 4 passes, each pass about half the tubes of the one before.",
        "Evaporators: fewer passes keep the refrigerant pressure drop low.",
        "Two rows deep: at most 3 passes per row; cross-counter flow is assumed.",
        "Choose the 22 mm core for compact units, the 30 mm core for larger capacities.",
        "Leave the enhancement factors at 1.00 unless test data support another value.",
    };
    double y = 48;
    for (const char* point : points) {
        painter.setBrush(kBar);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(20, y + 8), 3, 3);
        painter.setPen(kInk);
        SetFont(painter, 12);
        const QRectF box(30, y, 268, 46);
        QRectF used;
        // drawText reports the rectangle that the wrapped text really takes.
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromLatin1(point), &used);
        // The next point starts 12 pixels below the text just drawn, whatever number of lines it
        // wrapped to: a text 30 pixels high moves y from 48 to 90.
        y += used.height() + 12;
    }
}

// Fin densities (fins per inch) that the dies of each coil pattern make, as
// bars over the density axis, one row per pattern.
void DrawCapabilityChart(QPainter& painter) {
    Title(painter, QRectF(0, 8, 750, 24), QStringLiteral("Fin Die Capability Chart"));
    const QRectF plot(110, 60, 600, 340);
    const int minDensity = 6, maxDensity = 24;
    // Maps a density to a place on the axis: 6 falls on the left edge at 110, 15 on the middle at
    // 410 and 24 on the right edge at 710. Nothing is clamped, so a density beyond 6 to 24 would
    // land outside the plot.
    const auto x = [&](double density) {
        return plot.left() + (density - minDensity) / (maxDensity - minDensity) * plot.width();
    };
    const std::vector<FinDieRow> rows = FinDieCapabilities();
    // At least one row is assumed, so that an empty list gives an empty grid and no division by
    // zero.
    const int count = std::max(1, int(rows.size()));
    const double rowHeight = plot.height() / count;
    // Grid and axis.
    painter.setPen(QPen(kGrid, 1));
    for (int density = minDensity; density <= maxDensity; density += 2)
        painter.drawLine(QPointF(x(density), plot.top()), QPointF(x(density), plot.bottom()));
    for (int i = 0; i <= count; ++i)
        painter.drawLine(QPointF(plot.left(), plot.top() + i * rowHeight),
                         QPointF(plot.right(), plot.top() + i * rowHeight));
    painter.setPen(kInk);
    SetFont(painter, 11);
    // Each number stands centred in a box 40 wide under its grid line, and the steps of 2 match
    // those of the grid.
    for (int density = minDensity; density <= maxDensity; density += 2)
        Text(painter, QRectF(x(density) - 20, plot.bottom() + 4, 40, 16), QString::number(density));
    SetFont(painter, 12, true);
    Text(painter, QRectF(plot.left(), plot.bottom() + 24, plot.width(), 18), QStringLiteral("Fins per inch"));
    painter.save();
    painter.translate(30, plot.center().y());
    painter.rotate(-90);
    Text(painter, QRectF(-80, -9, 160, 18), QStringLiteral("Fin pattern"));
    painter.restore();
    // One bar per pattern, with its fin surfaces.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FinDieRow& row = rows[i];
        const double top = plot.top() + double(i) * rowHeight;
        painter.setPen(kInk);
        SetFont(painter, 14, true);
        Text(painter, QRectF(56, top, 44, rowHeight), QString::fromStdString(row.pattern));
        // A pattern without a usable range keeps its row and its name, but gets neither a bar nor
        // surface names.
        if (row.toFinsPerInch <= row.fromFinsPerInch)
            continue;
        const int from = row.fromFinsPerInch, to = row.toFinsPerInch;
        // The bar fills the row from 10 % to 54 % of its height, and the surface names take the
        // part below it. For 8 to 14 fins per inch it is 6 / 18 * 600 = 200 pixels wide.
        const QRectF bar(x(from), top + rowHeight * 0.1, x(to) - x(from), rowHeight * 0.44);
        QLinearGradient fill(0, bar.top(), 0, bar.bottom());
        fill.setColorAt(0, kBar.lighter(140));
        fill.setColorAt(1, kBar);
        painter.setPen(QPen(kBar.darker(130), 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(bar, 4, 4);
        painter.setPen(Qt::white);
        SetFont(painter, 11, true);
        Text(painter, bar, QStringLiteral("%1 - %2").arg(from).arg(to));
        painter.setPen(kInk);
        SetFont(painter, 11, false, true);
        QStringList names;
        for (const std::string& surface : row.surfaces)
            names << QString::fromStdString(surface);
        const QString surfaces = names.join(QStringLiteral(", "));
        // The surfaces beneath the bar, from its start.
        Text(painter, QRectF(bar.left(), bar.bottom() + 1, plot.right() - bar.left(), rowHeight * 0.4), surfaces,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.setPen(kInk);
    SetFont(painter, 11);
    Text(painter, QRectF(plot.left(), 436, plot.width(), 18),
         QStringLiteral("A fin density outside its pattern's bar needs a die that is not available."));
}

// Two rows of one core seen from above, each with its own passes: the first
// row in three passes, the second in two.
void DrawCircuiting(QPainter& painter) {
    const double left = 20, right = 200, headerWidth = 12;
    struct Row {
        double top;
        const char* name;
        int passes;
    };
    // With a height of 48 the rows cover 16 to 64 and 82 to 130. The gap between them holds the
    // second row's name, which is drawn 14 pixels above its top.
    const Row rows[] = {{16, "Row 1", 3}, {82, "Row 2", 2}};
    for (const Row& row : rows) {
        const double height = 48;
        painter.setPen(kHeading);
        SetFont(painter, 10, true);
        Text(painter, QRectF(left, row.top - 14, 100, 12), QString::fromLatin1(row.name),
             Qt::AlignLeft | Qt::AlignVCenter);
        painter.setPen(QPen(kAluminiumDark, 1));
        painter.setBrush(kAluminium);
        painter.drawRect(QRectF(left, row.top, headerWidth, height));
        painter.drawRect(QRectF(right - headerWidth, row.top, headerWidth, height));
        const int tubes = 8;
        const double pitch = height / tubes;
        // The half step centres each line in its share of the height: with a pitch of 6 the first
        // tube of row 1 lies at 19.
        for (int i = 0; i < tubes; ++i)
            painter.drawLine(QPointF(left + headerWidth, row.top + (i + 0.5) * pitch),
                             QPointF(right - headerWidth, row.top + (i + 0.5) * pitch));
        // Pass baffles and the flow through the passes.
        const double share = height / row.passes;
        for (int p = 0; p < row.passes; ++p) {
            const double y = row.top + (p + 0.5) * share;
            // Even passes run to the right and odd ones back to the left, so the flow turns round
            // at each change of pass.
            const bool rightwards = p % 2 == 0;
            // The first pass is tested before the last, so a row with one pass would be drawn in
            // kWarm. kDimension and kCool hold the same blue, so the later passes look alike.
            painter.setPen(QPen(p == 0 ? kWarm : (p + 1 == row.passes ? kCool : kDimension), 1.6));
            const double from = rightwards ? left + headerWidth + 20 : right - headerWidth - 20;
            const double to = rightwards ? right - headerWidth - 20 : left + headerWidth + 20;
            painter.drawLine(QPointF(from, y), QPointF(to, y));
            ArrowHead(painter, {to, y}, rightwards ? 1 : -1, 0, 6);
            if (p > 0) {
                painter.setPen(QPen(kInk, 2));
                const double baffle = row.top + p * share;
                const double header = rightwards ? left : right - headerWidth;
                painter.drawLine(QPointF(header, baffle), QPointF(header + headerWidth, baffle));
            }
        }
    }
}

struct Drawing {
    QSizeF size;  // the drawing's own size, in pixels
    std::function<void(QPainter&)> draw;
};

// Built on the first call and shared afterwards. Each size belongs together with the fixed
// coordinates in its draw function: if one changes alone, the drawing is cut off or sits off
// centre.
const std::map<int, Drawing>& Drawings() {
    static const std::map<int, Drawing> drawings = {
        {kTubes19Bitmap, {{520, 435}, DrawTubes19}},
        {kTubes27Bitmap, {{501, 148}, DrawTubes27}},
        {kCoreDiagramBitmap, {{316, 373}, DrawCoreDiagram}},
        {kCoreDepthBitmap, {{380, 520}, DrawCoreDepth}},
        {kDesignGuideBitmap, {{314, 343}, DrawDesignGuide}},
        {kCapabilityChartBitmap, {{750, 463}, DrawCapabilityChart}},
        {kCircuiting, {{220, 140}, DrawCircuiting}},
    };
    return drawings;
}

}  // namespace

// Lists the tubes a picture shows, in the order they are drawn from top to bottom. Any other
// bitmap number gives an empty list.
std::vector<TubeShown> TubesShown(int bitmap) {
    // The 30 mm core offers triangular ports only; its tube's part code is
    // the same whatever the design chosen.
    if (bitmap == kTubes19Bitmap)
        return {{true, components::kTubePartCore22Triangular}, {false, components::kTubePartCore22Other}};
    if (bitmap == kTubes27Bitmap)
        return {{true, components::kTubePartCore30}};
    return {};
}

// Goes through the exchanger's coil patterns and not through kDies, so the rows follow the order
// of coilPatterns. A pattern without dies still gets a row, with the range a new FinDieRow starts
// with, while dies for a pattern that is not listed give no row.
std::vector<FinDieRow> FinDieCapabilities() {
    // The densities the dies of each pattern make, in fins per inch: the
    // project's own chart data.
    struct Dies {
        const char* pattern;
        int from, to;
    };
    constexpr Dies kDies[] = {{"A", 8, 14}, {"B", 10, 18}, {"C", 12, 20}, {"D", 8, 16},
                              {"F", 14, 22}, {"H", 10, 20}, {"K", 8, 12}, {"L", 12, 22}};
    // A local exchanger, created on each call just to read its patterns and their fin types.
    const components::CHeatExchanger catalogue("Fin dies");
    std::vector<FinDieRow> rows;
    for (const auto& pattern : catalogue.coilPatterns) {
        FinDieRow row;
        row.pattern = pattern->GetName();
        for (const Dies& dies : kDies)
            if (row.pattern == dies.pattern) {
                // The comparison goes by text, since row.pattern is a string. There is no break,
                // so if a pattern stood twice in kDies, the later entry would win.
                row.fromFinsPerInch = dies.from;
                row.toFinsPerInch = dies.to;
            }
        std::vector<framework::KeyLabelPair> surfaces;
        int index = 0;
        // The call needs an index variable, but its value is not used here. The loop that follows
        // takes the second part of each pair, the one shown under the bar.
        catalogue.ListPatternFinTypes(row.pattern, surfaces, index);
        for (const framework::KeyLabelPair& surface : surfaces)
            row.surfaces.push_back(surface.second);
        rows.push_back(std::move(row));
    }
    return rows;
}

QImage DrawExchangerBitmap(int bitmap, QSize size) {
    const auto found = Drawings().find(bitmap);
    // An unknown number, or a width or height of zero or less, gives a null QImage, which a caller
    // can test with isNull(). The size test also comes before anything is divided or allocated.
    if (found == Drawings().end() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it must be filled before painting, as the drawings
    // do not cover their whole area.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // One scale for both directions, centred, so that the drawing keeps its
    // proportions in any place.
    const QSizeF own = found->second.size;
    // The smaller ratio wins, so the whole drawing fits. A 520 x 435 drawing in a 1040 x 435 place
    // gives min(2, 1) = 1 and is moved right by (1040 - 520) / 2 = 260.
    const double scale = std::min(size.width() / own.width(), size.height() / own.height());
    // The move comes before the scaling because its offsets are in image pixels; in the other
    // order they would be scaled too.
    painter.translate((size.width() - own.width() * scale) / 2, (size.height() - own.height() * scale) / 2);
    painter.scale(scale, scale);
    found->second.draw(painter);
    return image;
}

}  // namespace exchangers
