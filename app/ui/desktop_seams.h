#pragma once

// The program's implementations of the seams: Qt's message boxes, modal
// exec(), file dialogs and the system clipboard. Help pages go to the
// program's own help window (help_window.h).

#include <memory>

#include "app/ui/seams.h"
#include "framework/clipboard.h"
#include "framework/messages.h"

class QFileDialog;

namespace ui {

class DesktopMessagePresenter : public framework::MessagePresenter {
public:
    void ShowError(const std::string& caption, const std::string& text) override;
    void ShowPlain(const std::string& caption, const std::string& text) override;
    int AskYesNo(const std::string& caption, const std::string& text) override;
    int AskYesNoCancel(const std::string& caption, const std::string& text) override;
};

class DesktopDialogRunner : public DialogRunner {
public:
    int run(QDialog& dialog) override;
};

class DesktopFileChooser : public FileChooser {
public:
    QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& folder, const QString& name,
                     const QString& filter) override;
    QString chooseFolder(QWidget* parent, const QString& title, const QString& folder) override;
};

// The save chooser as DesktopFileChooser::saveFile runs it: in `folder`, its
// name field holding `name`, the first filter chosen.
std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& title, const QString& folder,
                                            const QString& name, const QString& filter);

class DesktopClipboard : public framework::ClipboardSink {
public:
    void SetText(const std::string& text) override;
};

// Installs one instance of each for the rest of the run.
void installDesktopSeams();

}  // namespace ui
