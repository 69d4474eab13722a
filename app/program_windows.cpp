/*
 * Builds the one table that describes the program's document windows, its menus, the Tools entries
 * and the toolbar buttons, with the small pictures drawn for them. The picture functions paint
 * straight onto the painter they are given and are stored in the table as callbacks, so nothing is
 * drawn while the table is built. Entries are tied together by repeated values: a menu entry
 * repeats a template's name, and a toolbar button repeats a Tools command. A change to one side
 * has to be made on the other.
 */
#include "app/program_windows.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <memory>

#include "appcore/command_ids.h"
#include "desktop/shell/document.h"
#include "desktop/shell/shell_icons.h"
#include "framework/settings_files.h"
#include "results/ui/results_doc.h"

namespace calyx {
namespace {

const QColor kInk(40, 40, 40);
const QColor kBlue(30, 90, 170);
const QColor kRed(190, 40, 30);
const QColor kGreen(30, 130, 60);
const QColor kPaper(250, 250, 245);

// A saturation dome: liquid and vapour lines meeting at the critical point.
void drawDome(QPainter& p) {
    // The two middle points only pull the curve and are not on it: halfway along it passes (8.25,
    // 4), well below their heights of 2 and 0. Only the pen is set here, so a brush already in the
    // painter would fill the dome.
    QPainterPath dome;
    dome.moveTo(3, 13);
    dome.cubicTo(4, 2, 12, 0, 15, 13);
    p.setPen(QPen(kBlue, 1.4));
    p.drawPath(dome);
}

// The four corners of a vapour-compression cycle on the p-h picture.
void drawCycle(QPainter& p, const QColor& colour) {
    p.setPen(QPen(colour, 1.4));
    p.drawPolygon(QPolygon({QPoint(4, 3), QPoint(14, 3), QPoint(16, 11), QPoint(4, 11)}));
    // Set after the polygon so that the cycle stays an outline and only the dot at its lower right
    // corner is filled. The brush is still set on return.
    p.setBrush(colour);
    p.drawEllipse(QPointF(16, 11), 1.5, 1.5);
}

void drawSuperheated(QPainter& p) {
    drawDome(p);
    p.setPen(QPen(kRed, 1.4));
    p.drawLine(QPointF(9, 4), QPointF(17, 12));
}

void drawTheoreticalCycle(QPainter& p) {
    // The dome comes first: drawCycle leaves a solid brush behind, which would fill a dome drawn
    // after it.
    drawDome(p);
    drawCycle(p, kInk);
}

// Tubes between two headers.
void drawMicroChannel(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    // Gives four tubes, at x = 4, 7, 10 and 13.
    for (int x = 4; x <= 15; x += 3)
        p.drawLine(x, 2, x, 13);
    // The headers are drawn last so that their wider pen covers the tube ends.
    p.setPen(QPen(kBlue, 2));
    p.drawLine(2, 2, 17, 2);
    p.drawLine(2, 13, 17, 13);
}

// The buttons of the studies' Tools entries.
void drawDefaultValues(QPainter& p) { shell::DrawToolbarLetter(p, QStringLiteral("D"), kGreen); }

// Bars growing to the right.
void drawParametricStudies(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    // Top and height change together so that all bars stand on y = 14: the first runs from 12 with
    // height 2, the last from 3 with height 11. A step of 4 with a width of 3 leaves a gap of 1.
    for (int i = 0; i < 4; ++i)
        p.drawRect(3 + 4 * i, 12 - 3 * i, 3, 2 + 3 * i);
}

// A start arrow.
void drawCalculate(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPolygon(QPolygon({QPoint(6, 2), QPoint(15, 7), QPoint(6, 13)}));
}

// A table.
void drawLastResults(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    // The outline runs from (3, 2) to (16, 13), which is where the inner lines end.
    p.drawRect(3, 2, 13, 11);
    p.drawLine(3, 5, 16, 5);
    p.drawLine(3, 9, 16, 9);
    p.drawLine(8, 2, 8, 13);
}

// A curve over two axes.
void drawPlotGraph(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.drawLine(3, 1, 3, 13);
    p.drawLine(3, 13, 17, 13);
    p.setPen(QPen(kRed, 1.4));
    p.drawPolyline(QPolygon({QPoint(4, 11), QPoint(8, 6), QPoint(12, 8), QPoint(16, 2)}));
}

// A magnifying glass.
void drawDetailedOutput(QPainter& p) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(8, 6), 4.5, 4.5);
    p.setPen(QPen(kInk, 2.2));
    // The handle starts about 4.95 from the lens centre, on the rim of radius 4.5 once the pen's
    // width is counted.
    p.drawLine(QPointF(11.5, 9.5), QPointF(16, 14));
}

shell::ProgramWindows makeTable() {
    using framework::CConfiguration;
    namespace cmd = appcore::cmd;
    shell::ProgramWindows windows;
    // "MX² Component" in the program's code page (² is byte 0xB2); the menu
    // and toolbar texts are UTF-8.
    windows.templates = {
        {105, "Theoretical", "Theoretical Document"},
        {162, "Theoretical Results", "Theoretical Results Document"},
        {164, "Detailed", "Detailed Document"},
        {157, "Summary", "Summary Document"},
        {108, "Working", "Working Document"},
        {163, "Working Results", "Working Results Document",
         [] { return std::make_unique<results::CResultsDoc>(); }},
        {109, "Saturation", "Saturation Document"},
        {110, "Superheated", "Superheated Document"},
        {106, "MX\xB2 Component", "StandCorvex Document"},
    };
    // The text after each tab only displays a key; the QKeySequence beside it holds the real one,
    // so change both together. Working Cycle alone names no configuration setting, and its lambda
    // fits the two-argument drawCycle to the one-argument picture callback.
    windows.menus = {
        {"&Thermophysical Properties",
         {{"Saturation", cmd::kSaturation, "&Saturation Properties Calculation\tF7", QKeySequence(Qt::Key_F7),
           cmd::kToolSaturation, "Saturation Properties", drawDome, &CConfiguration::SHOWSATURATION},
          {"Superheated", cmd::kSuperheated, "Super&heated Properties Calculation\tF8", QKeySequence(Qt::Key_F8),
           cmd::kToolSuperheated, "Superheated Properties", drawSuperheated, &CConfiguration::SHOWSUPERHEAT}},
         cmd::kToolPropertiesSpacer},
        {"&Simulation",
         {{"Theoretical", cmd::kTheoreticalCycle, "&Theoretical Cycle\tF6", QKeySequence(Qt::Key_F6),
           cmd::kToolTheoreticalCycle, "Theoretical Cycle", drawTheoreticalCycle, &CConfiguration::SHOWTHEOCYCLE},
          {"Working", cmd::kWorkingCycle, "&Working Cycle\tF5", QKeySequence(Qt::Key_F5), cmd::kToolWorkingCycle,
           "Working Cycle", [](QPainter& p) { drawCycle(p, kRed); }, nullptr},
          {"MX\xB2 Component", cmd::kCorvexComponent, "&MX\xC2\xB2 Heat Exchanger \tF9", QKeySequence(Qt::Key_F9),
           cmd::kToolCorvexComponent, "MX\xC2\xB2 Heat Exchanger", drawMicroChannel,
           &CConfiguration::SHOWSTANDALONECORVEX}},
         0},
    };
    // The studies' commands; "Ctrl+Alt+D", "Ctrl+Alt+O" and "Ctrl+Alt+G" are
    // shown but have no key.
    windows.tools = {
        {cmd::kDefaultValues, "&Default Values\tCtrl+Alt+D"},
        {cmd::kParametricStudies, "&Parametric Studies\tCtrl+Alt+P", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P)},
        {cmd::kCalculate, "&Calculate\tF10", QKeySequence(Qt::Key_F10)},
        {cmd::kLastResults, "&Last Results\tF11", QKeySequence(Qt::Key_F11)},
        {0, ""},
        {cmd::kDetailedOutput, "Detailed Output\tCtrl+Alt+O"},
        {cmd::kPlotGraph, "Plot &Graph\tCtrl+Alt+G"},
    };
    // Each button has an id of its own and ends with the Tools command it stands for; the spacer
    // has neither picture nor command.
    windows.toolButtons = {
        {cmd::kToolDefaultValues, "Default Values", drawDefaultValues, cmd::kDefaultValues},
        {cmd::kToolParametricStudies, "Parametric Studies", drawParametricStudies, cmd::kParametricStudies},
        {cmd::kToolCalculate, "Calculate", drawCalculate, cmd::kCalculate},
        {cmd::kToolCalculateSpacer, ""},
        {cmd::kToolLastResults, "Last Results", drawLastResults, cmd::kLastResults},
        {cmd::kToolPlotGraph, "Plot Graph", drawPlotGraph, cmd::kPlotGraph},
        {cmd::kToolDetailedOutput, "Detailed Output", drawDetailedOutput, cmd::kDetailedOutput},
    };
    return windows;
}

}  // namespace

// The table is built on the first call and shared afterwards, so the reference stays valid until
// the program's statics are destroyed.
const shell::ProgramWindows& ProgramWindowTable() {
    static const shell::ProgramWindows windows = makeTable();
    return windows;
}

}  // namespace calyx
