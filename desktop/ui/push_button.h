#pragma once

// The program's push button. It is never the default by accident (not
// auto-default: only a button a form names becomes the default), and while
// it has the keyboard focus it takes Enter itself, as it takes Space, so
// that Enter on a focused Cancel cancels rather than pressing the window's
// default button. The keypad's Enter acts as Return. A press that was to
// give it the focus and did not (the number field being left refused its
// text, said so once and took the focus back) is no press: no click follows.
// Its Alt-letter, which presses it while the focus stays where it is,
// commits the focused field first (ui::CommitFocusedField), and a refusal
// there is no press either.

#include <QPushButton>

class QKeyEvent;
class QMouseEvent;

namespace ui {

class PushButton : public QPushButton {
public:
    explicit PushButton(const QString& text, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// Return, or the Enter of the main keyboard or of the keypad, with no other
// modifier.
bool IsEnterKey(const QKeyEvent& event);

}  // namespace ui
