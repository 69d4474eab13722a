#pragma once

// Base of the program's dialogs: F1 opens the dialog's help topic (while the
// program title allows help), the caption and controls keep their texts, and
// modal runs go through the installed DialogRunner so tests never block.

#include <QDialog>
#include <string>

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

    // A push button that is never the default by accident: only buttons a
    // dialog names as default become one.
    static QPushButton* makeButton(const QString& text, const QString& objectName, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
