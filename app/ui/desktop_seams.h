#pragma once

// The program's implementations of the seams: Qt's message boxes, modal
// exec(), file dialogs, the desktop's browser for help pages and the system
// clipboard.

#include "app/ui/seams.h"
#include "framework/messages.h"

namespace ui {

class DesktopMessagePresenter : public framework::MessagePresenter {
public:
    void ShowError(const std::string& caption, const std::string& text) override;
    void ShowPlain(const std::string& caption, const std::string& text) override;
    int AskYesNo(const std::string& caption, const std::string& text) override;
};

class DesktopDialogRunner : public DialogRunner {
public:
    int run(QDialog& dialog) override;
};

class DesktopFileChooser : public FileChooser {
public:
    QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& path, const QString& filter) override;
    QString chooseFolder(QWidget* parent, const QString& title, const QString& folder) override;
};

class DesktopHelpViewer : public HelpViewer {
public:
    void openPage(const QString& path) override;
};

class DesktopClipboard : public ClipboardSink {
public:
    void setText(const std::string& cp1252) override;
};

// Installs one instance of each for the rest of the run.
void installDesktopSeams();

}  // namespace ui
