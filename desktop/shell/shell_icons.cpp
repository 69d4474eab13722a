/*
 * Paints the toolbar and frame icons at run time. ToolbarIcon passes its drawing to
 * PaintedToolbarIcon, which prepares the canvas and runs whatever drawing it is given, so other
 * buttons can use the same path. ProgramIcon works apart from these and draws one design at three
 * sizes. Toolbar coordinates are pixels of a 19 x 15 canvas, those of the frame icon units of a 32
 * x 32 one.
 */
#include "desktop/shell/shell_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

#include "appcore/command_ids.h"

namespace shell {
namespace {

// Folds only the ASCII letters a to z, so the locale plays no part and other bytes must match
// exactly.
bool equalsIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        // Lower case lies 32 above upper case: 'v' is 118 and becomes 86, which is 'V'.
        if ((x >= 'a' && x <= 'z' ? x - 32 : x) != (y >= 'a' && y <= 'z' ? y - 32 : y))
            return false;
    }
    // Both texts must end together. "VORTE" and "VORTEM2" pass the loop without a mismatch and
    // fail here.
    return i == a.size() && b[i] == '\0';
}

const QColor kInk(40, 40, 40);
const QColor kBlue(30, 90, 170);
const QColor kRed(190, 40, 30);
const QColor kPaper(250, 250, 245);

// Later shapes cover earlier ones, so the order of the calls is part of each picture.
void drawToolbarPicture(QPainter& p, int id) {
    switch (id) {
        case appcore::cmd::kToolOpen:
            p.setPen(kInk);
            p.setBrush(QColor(235, 200, 90));
            p.drawPolygon(
                QPolygon({QPoint(2, 4), QPoint(7, 4), QPoint(8, 5), QPoint(15, 5), QPoint(15, 13), QPoint(2, 13)}));
            p.setBrush(QColor(250, 225, 130));
            p.drawPolygon(QPolygon({QPoint(4, 7), QPoint(17, 7), QPoint(15, 13), QPoint(2, 13)}));
            break;
        case appcore::cmd::kToolSave:
            p.setPen(kInk);
            p.setBrush(kBlue);
            p.drawRect(3, 1, 12, 12);
            p.setBrush(kPaper);
            p.drawRect(5, 1, 8, 5);
            p.drawRect(6, 9, 6, 4);
            break;
        case appcore::cmd::kToolPrint:
            p.setPen(kInk);
            p.setBrush(kPaper);
            p.drawRect(5, 1, 8, 5);
            p.setBrush(QColor(170, 170, 170));
            p.drawRect(2, 6, 14, 5);
            p.setBrush(kPaper);
            p.drawRect(5, 10, 8, 4);
            break;
        case appcore::cmd::kToolPreferences:
            p.setPen(QPen(kInk, 2));
            // Four lines through the centre, at 0, 45, 90 and 135 degrees, give eight teeth.
            // Without save and restore the shifts and turns would add up.
            for (int i = 0; i < 4; ++i) {
                p.save();
                p.translate(9.5, 7.5);
                p.rotate(45.0 * i);
                p.drawLine(QPointF(-6, 0), QPointF(6, 0));
                p.restore();
            }
            p.setBrush(QColor(160, 160, 160));
            p.drawEllipse(QPointF(9.5, 7.5), 3.5, 3.5);
            p.setBrush(kPaper);
            p.setPen(QPen(kInk, 1));
            p.drawEllipse(QPointF(9.5, 7.5), 1.5, 1.5);
            break;
        case appcore::cmd::kToolHelp:
            DrawToolbarLetter(p, QStringLiteral("?"), kBlue, 13);
            break;
        case appcore::cmd::kToolClose:
            p.setPen(QPen(kRed, 2));
            p.drawLine(5, 3, 14, 12);
            p.drawLine(14, 3, 5, 12);
            break;
        case appcore::cmd::kToolCloseAll:
            p.setPen(QPen(kRed, 1.6));
            p.drawLine(2, 3, 9, 11);
            p.drawLine(9, 3, 2, 11);
            p.drawLine(10, 3, 17, 11);
            p.drawLine(17, 3, 10, 11);
            break;
        default:
            break;  // the separating buttons are blank
    }
}

}  // namespace

void DrawToolbarLetter(QPainter& p, const QString& text, const QColor& colour, int pixelSize) {
    QFont font = p.font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    // The rectangle is the whole button canvas, so the text is centred there whatever its pixel
    // size.
    p.drawText(QRect(0, 0, 19, 15), Qt::AlignCenter, text);
}

int ProgramIconId(const std::string& programTitle) {
    return equalsIgnoringCase(programTitle, "VORTEM") ? 123 : 197;
}

// Any id other than 123 gets the light variant.
QIcon ProgramIcon(int iconId) {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps the 32-unit design to the pixmap: at 48 the factor is 1.5, so the 30-unit ground
        // becomes 45 pixels wide.
        p.scale(size / 32.0, size / 32.0);
        // A calyx: a cup of leaves; the second icon on a dark ground.
        const bool alternative = iconId == 123;
        p.setPen(Qt::NoPen);
        p.setBrush(alternative ? QColor(40, 40, 60) : QColor(225, 240, 250));
        p.drawRoundedRect(1, 1, 30, 30, 6, 6);
        p.setBrush(alternative ? QColor(230, 120, 40) : QColor(30, 90, 170));
        // The outer curve dips to y 20.5 in the middle and the returning one to 14.5, which leaves
        // a crescent 6 units thick there.
        QPainterPath cup;
        cup.moveTo(6, 10);
        cup.cubicTo(6, 24, 26, 24, 26, 10);
        cup.cubicTo(22, 16, 10, 16, 6, 10);
        p.drawPath(cup);
        p.setBrush(alternative ? QColor(250, 200, 80) : QColor(60, 160, 90));
        p.drawEllipse(QPointF(16, 11), 4, 6);
        // The painter must let go of the pixmap before the icon takes it.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon ToolbarIcon(int commandId) {
    return PaintedToolbarIcon([commandId](QPainter& p) { drawToolbarPicture(p, commandId); });
}

QIcon PaintedToolbarIcon(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(19, 15);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Calling an empty std::function would throw; skipping it leaves the icon transparent.
    if (draw)
        draw(p);
    p.end();
    return QIcon(pixmap);
}

}  // namespace shell
