#pragma once

// The program's implementations of the seams: Qt's message boxes, modal
// exec(), file dialogs and the system clipboard. Help pages go to the
// program's own help window (help_window.h).

#include <memory>

#include "desktop/ui/seams.h"
#include "framework/clipboard.h"
#include "framework/messages.h"

class QFileDialog;

namespace ui {

class DesktopMessagePresenter : public framework::MessagePresenter {
public:
    void ShowError(const std::string& caption, const std::string& text) override;
    void ShowPlain(const std::string& caption, const std::string& text) override;
    int AskYesNo(const std::string& caption, const std::string& text) override;
    int AskYesNoQuestion(const std::string& caption, const std::string& text) override;
    int AskYesNoCancel(const std::string& caption, const std::string& text) override;
    void ShowPlainUtf8(const std::string& caption, const std::string& text) override;
    void ShowErrorUtf8(const std::string& caption, const std::string& text) override;
    int AskYesNoUtf8(const std::string& caption, const std::string& text) override;
    int AskYesNoCancelUtf8(const std::string& caption, const std::string& text) override;
    int AskYesNoDefaultNoUtf8(const std::string& caption, const std::string& text) override;
};

class DesktopDialogRunner : public DialogRunner {
public:
    int run(QDialog& dialog) override;
};

class DesktopFileChooser : public FileChooser {
public:
    QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& folder, const QString& name,
                     const QString& filter, const SaveVeto& refuses = {}) override;
    QString chooseFolder(QWidget* parent, const QString& title, const QString& folder) override;
};

// The choosers as DesktopFileChooser runs them: in `folder`, the first
// filter chosen, and the extension of that filter's first pattern ("exc" of
// "Exchanger Definition (*.exc)") added to a name typed without one, so the
// open chooser finds "plainfile.exc" for "plainfile" and the save chooser
// asks before replacing the file it will return, unless the save chooser's
// `refuses` refuses that file (it says why; the chooser stays open). The open chooser takes
// existing files only; the save chooser's name field holds `name`, and
// passes a name longer than the folder takes on to the program's save,
// which says why it refuses it. A folder the chooser cannot show (gone, no
// full path, or named in bytes that are no UTF-8, which reach Qt as U+FFFD)
// starts it in the home folder, said once per folder in a plain note. A
// name typed where no folder is shown (the list of drives) is refused with
// a note. DesktopFileChooser answers a full path in the folder shown.
std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent, const QString& title, const QString& folder,
                                            const QString& filter);
std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& title, const QString& folder,
                                            const QString& name, const QString& filter, SaveVeto refuses = {});

class DesktopClipboard : public framework::ClipboardSink {
public:
    void SetText(const std::string& text) override;
};

// Installs one instance of each for the rest of the run.
void installDesktopSeams();

}  // namespace ui
