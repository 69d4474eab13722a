#include "app/ui/desktop_seams.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "app/ui/help_window.h"
#include "app/ui/qt_text.h"

namespace ui {
namespace {

int showBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, toQString(caption), toQString(text), buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    return box.exec();
}

}  // namespace

void DesktopMessagePresenter::ShowError(const std::string& caption, const std::string& text) {
    showBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void DesktopMessagePresenter::ShowPlain(const std::string& caption, const std::string& text) {
    showBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

int DesktopMessagePresenter::AskYesNo(const std::string& caption, const std::string& text) {
    const int button =
        showBox(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return button == QMessageBox::Yes ? framework::kIdYes : framework::kIdNo;
}

int DesktopMessagePresenter::AskYesNoCancel(const std::string& caption, const std::string& text) {
    // Escape and the close box answer Cancel.
    const int button = showBox(QMessageBox::Question, caption, text,
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return framework::kIdYes;
    return button == QMessageBox::No ? framework::kIdNo : framework::kIdCancel;
}

int DesktopDialogRunner::run(QDialog& dialog) { return dialog.exec(); }

QString DesktopFileChooser::openFile(QWidget* parent, const QString& title, const QString& folder,
                                     const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& title, const QString& folder,
                                            const QString& name, const QString& filter) {
    auto dialog = std::make_unique<QFileDialog>(parent, title, folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // A bare name is taken in the dialog's folder.
    if (!name.isEmpty())
        dialog->selectFile(name);
    return dialog;
}

QString DesktopFileChooser::saveFile(QWidget* parent, const QString& title, const QString& folder,
                                     const QString& name, const QString& filter) {
    const std::unique_ptr<QFileDialog> dialog = makeSaveDialog(parent, title, folder, name, filter);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

QString DesktopFileChooser::chooseFolder(QWidget* parent, const QString& title, const QString& folder) {
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

void DesktopClipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(toQString(text)); }

void installDesktopSeams() {
    static DesktopMessagePresenter presenter;
    static DesktopDialogRunner runner;
    static DesktopFileChooser chooser;
    static HelpWindowViewer viewer;
    static DesktopClipboard clipboard;
    framework::SetMessagePresenter(&presenter);
    setDialogRunner(&runner);
    setFileChooser(&chooser);
    framework::SetHelpViewer(&viewer);
    framework::SetClipboardSink(&clipboard);
}

}  // namespace ui
