#pragma once

// Two small auto-repeat arrow buttons, one above the other, that report a
// step instead of holding a value: the up arrow reports -1, the down arrow +1
// for every press and every repeat. Dialogs compute the new value of the edit
// beside it themselves (the sign matches the notifications their formulas
// were written for). Not a spin box: it has no value, range or text. The
// arrows take no focus; a press commits the focused field first
// (ui::CommitFocusedField) and reports nothing when it is refused.

#include <QWidget>

class QToolButton;

namespace controls {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    // -1 for the up arrow, +1 for the down arrow.
    void deltaPos(int delta);

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace controls
