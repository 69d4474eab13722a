#pragma once

// The places where the desktop program meets the user outside its own
// windows: modal runs and file choosers. Widget
// code reaches them only through these interfaces, so that the offscreen
// tests can script every answer and nothing ever blocks. The program installs
// the desktop implementations (desktop_seams.h); the test main installs fakes
// that fail the test when an unscripted run or chooser would open. Message
// boxes, help pages and the clipboard have their seams in the framework
// (framework/messages.h, help_topic.h, clipboard.h).

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace ui {

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // Runs the dialog modally and returns its result (QDialog::Accepted,
    // QDialog::Rejected or the value given to done()).
    virtual int run(QDialog& dialog) = 0;
};

// Whether a save to the file at a path (the chooser's answer, its kind's
// extension added) will be refused; it says why itself.
using SaveVeto = std::function<bool(const QString& path)>;

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // Each returns the chosen path, or an empty text when the user cancelled.
    // Filters are in the chooser's form: "Heat Exchangers (*.exc);;All (*)".
    // Each starts in `folder`, never at a file: a chooser started at a file's
    // path offers that file, whichever it is.
    virtual QString openFile(QWidget* parent, const QString& title, const QString& folder,
                             const QString& filter) = 0;
    // Offers `name` (a bare file name; empty offers none) in `folder`. A
    // file that `refuses` (may be empty) refuses, having said why, is never
    // answered: the chooser refuses it before it asks whether to replace it,
    // and stays open for another name.
    virtual QString saveFile(QWidget* parent, const QString& title, const QString& folder, const QString& name,
                             const QString& filter, const SaveVeto& refuses = {}) = 0;
    virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& folder) = 0;
};

// Installed implementations (not owned; each must outlive its use). Null
// leaves the seam without implementation: using it then is a programming
// error. What dialogRunner() and fileChooser() return runs the installed
// one and then gives the activation back to the MDI child window that was
// active when the run began (modal_activation.h).
void setDialogRunner(DialogRunner* runner);
void setFileChooser(FileChooser* chooser);
DialogRunner& dialogRunner();
FileChooser& fileChooser();

// Runs a dialog through the installed runner.
int runDialog(QDialog& dialog);

}  // namespace ui
