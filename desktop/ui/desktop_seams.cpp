#include "desktop/ui/desktop_seams.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "desktop/ui/help_window.h"
#include "desktop/ui/qt_text.h"

namespace ui {
namespace {

int showBox(QMessageBox::Icon icon, const std::string& caption, const QString& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, toQString(caption), text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    return box.exec();
}

int askYesNo(const std::string& caption, const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon) {
    const int button = showBox(icon, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return button == QMessageBox::Yes ? framework::kIdYes : framework::kIdNo;
}

}  // namespace

void DesktopMessagePresenter::ShowError(const std::string& caption, const std::string& text) {
    showBox(QMessageBox::Critical, caption, toQString(text), QMessageBox::Ok, QMessageBox::Ok);
}

void DesktopMessagePresenter::ShowPlain(const std::string& caption, const std::string& text) {
    showBox(QMessageBox::NoIcon, caption, toQString(text), QMessageBox::Ok, QMessageBox::Ok);
}

int DesktopMessagePresenter::AskYesNo(const std::string& caption, const std::string& text) {
    return askYesNo(caption, toQString(text));
}

int DesktopMessagePresenter::AskYesNoQuestion(const std::string& caption, const std::string& text) {
    return askYesNo(caption, toQString(text), QMessageBox::Question);
}

void DesktopMessagePresenter::ShowPlainUtf8(const std::string& caption, const std::string& text) {
    showBox(QMessageBox::NoIcon, caption, QString::fromUtf8(text), QMessageBox::Ok, QMessageBox::Ok);
}

int DesktopMessagePresenter::AskYesNoUtf8(const std::string& caption, const std::string& text) {
    return askYesNo(caption, QString::fromUtf8(text));
}

int DesktopMessagePresenter::AskYesNoCancel(const std::string& caption, const std::string& text) {
    // Escape and the close box answer Cancel.
    const int button = showBox(QMessageBox::Question, caption, toQString(text),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return framework::kIdYes;
    return button == QMessageBox::No ? framework::kIdNo : framework::kIdCancel;
}

int DesktopDialogRunner::run(QDialog& dialog) { return dialog.exec(); }

namespace {

// The extension of the chooser's own kind, from the first pattern of its
// first filter: "Exchanger Definition (*.exc);;All files (*)" gives "exc";
// "All files (*)" and no filter give none.
QString kindSuffix(const QString& filter) {
    const QString first = filter.section(QStringLiteral(";;"), 0, 0);
    const qsizetype open = first.lastIndexOf(QLatin1Char('('));
    const qsizetype close = first.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return {};
    const QString pattern = first.mid(open + 1, close - open - 1).section(QLatin1Char(' '), 0, 0);
    if (!pattern.startsWith(QStringLiteral("*.")))
        return {};
    const QString suffix = pattern.mid(2);
    return suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')) ? QString() : suffix;
}

std::unique_ptr<QFileDialog> makeFileDialog(QWidget* parent, const QString& title, const QString& folder,
                                            const QString& filter) {
    auto dialog = std::make_unique<QFileDialog>(parent, title, folder, filter);
    // A name typed without extension gets the kind's before the chooser
    // looks for it or asks before replacing it, so that both are about the
    // file the program then opens or writes.
    dialog->setDefaultSuffix(kindSuffix(filter));
    return dialog;
}

}  // namespace

std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent, const QString& title, const QString& folder,
                                            const QString& filter) {
    std::unique_ptr<QFileDialog> dialog = makeFileDialog(parent, title, folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

QString DesktopFileChooser::openFile(QWidget* parent, const QString& title, const QString& folder,
                                     const QString& filter) {
    const std::unique_ptr<QFileDialog> dialog = makeOpenDialog(parent, title, folder, filter);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& title, const QString& folder,
                                            const QString& name, const QString& filter) {
    std::unique_ptr<QFileDialog> dialog = makeFileDialog(parent, title, folder, filter);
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
