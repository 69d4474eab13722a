#pragma once

// Base of the program's dialogs: F1 opens the dialog's help topic (while the
// program title allows help), the caption and controls keep their texts, and
// modal runs go through the installed DialogRunner so tests never block.
//
// The base maps no results: Qt's own Rejected (0) is what Escape and the
// close box give unless the dialog names another cancel result. A dialog
// whose Cancel answers kIdCancel (forms/dialog_results.h) sets it, and
// ends its OK with kIdOk.
//
// Enter as on every desktop: a push button with the keyboard focus takes it
// itself (makeButton's, and every button of a form); elsewhere Enter presses
// the dialog's default button while that is shown and enabled, and does
// nothing in a dialog without one. The keypad's Enter acts as Return. The
// field that has the focus is committed before any button acts
// (ui::CommitFocusedField): a refusal there presses nothing.

#include <QDialog>
#include <string>

#include "forms/dialog_results.h"

class QPushButton;

namespace ui {

class CalyxDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalyxDialog(QWidget* parent = nullptr);

    // The help topic F1 opens ("::/7.htm", while the program title allows
    // help); empty: F1 opens nothing.
    virtual std::string helpTopic() const { return {}; }

    // Runs the dialog modally through the installed runner.
    int runModal();

    // A ui::PushButton: never the default by accident (only buttons a dialog
    // names as default become one), and it takes Enter while focused.
    static QPushButton* makeButton(const QString& text, const QString& objectName, QWidget* parent);

    // Ends the dialog with its cancel result: Escape and the close box come
    // here too.
    void reject() override;

protected:
    // The result of reject(); QDialog::Rejected until set.
    void setCancelResult(int result) { m_cancelResult = result; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Enter that no focused push button took.
    void pressDefaultButton();

    int m_cancelResult = QDialog::Rejected;
};

}  // namespace ui
