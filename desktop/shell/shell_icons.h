#pragma once

// The program's own pictures: the frame icons and the 19 x 15 toolbar
// buttons, drawn in code so that nothing outside the source is needed.

#include <QIcon>
#include <functional>
#include <string>

class QPainter;

namespace shell {

// Icon 123 when the program title is "VORTEM" in any letter case, else 197.
int ProgramIconId(const std::string& programTitle);
QIcon ProgramIcon(int iconId);

// The picture of one of the frame's own toolbar buttons (a blank one for
// the separating ids).
QIcon ToolbarIcon(int commandId);

// A bold letter centred on a toolbar button's picture.
void DrawToolbarLetter(QPainter& p, const QString& text, const QColor& colour, int pixelSize = 11);

// A toolbar button's picture drawn by `draw` (antialiased, on a transparent
// ground; blank without a drawing).
QIcon PaintedToolbarIcon(const std::function<void(QPainter&)>& draw);

}  // namespace shell
