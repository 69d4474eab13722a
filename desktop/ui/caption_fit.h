#pragma once

// A control placed at its form's size whose caption the desktop's font makes
// longer than the form allowed grows to show it whole: a label by the side
// its text is aligned away from (a right-aligned caption grows to the left,
// a centred one both ways), a check box, a one-line option or a push button
// to the right. Wrapping captions, empty ones and other widgets are left as
// they are, and nothing ever shrinks.

#include <QString>

class QComboBox;
class QWidget;

namespace ui {

void FitToCaption(QWidget* widget);

// A caption as it is drawn: without its mnemonic marks ("&&" is one "&").
QString ShownCaption(const QString& text);

// The pixels a drop-down list has for the entry it shows (its field, less
// the margins the text is drawn within), and the pixels its widest entry
// takes (0 for an empty list).
int ListEntryRoom(const QComboBox& list);
int WidestListEntry(const QComboBox& list);

}  // namespace ui
