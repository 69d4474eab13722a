#include "desktop/ui/desktop_seams.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>

#include "appcore/chosen_files.h"
#include "desktop/ui/help_window.h"
#include "desktop/ui/modal_activation.h"
#include "desktop/ui/qt_text.h"

namespace ui {
namespace {

int showBox(QMessageBox::Icon icon, const std::string& caption, const QString& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    const ModalActivation keep;
    QMessageBox box(icon, toQString(caption), text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    return box.exec();
}

int askYesNo(const std::string& caption, const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon,
             QMessageBox::StandardButton defaultButton = QMessageBox::Yes) {
    const int button = showBox(icon, caption, text, QMessageBox::Yes | QMessageBox::No, defaultButton);
    return button == QMessageBox::Yes ? framework::kIdYes : framework::kIdNo;
}

int askYesNoCancel(const std::string& caption, const QString& text) {
    // Escape and the close box answer Cancel.
    const int button = showBox(QMessageBox::Question, caption, text,
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return framework::kIdYes;
    return button == QMessageBox::No ? framework::kIdNo : framework::kIdCancel;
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

void DesktopMessagePresenter::ShowErrorUtf8(const std::string& caption, const std::string& text) {
    showBox(QMessageBox::Critical, caption, QString::fromUtf8(text), QMessageBox::Ok, QMessageBox::Ok);
}

int DesktopMessagePresenter::AskYesNoUtf8(const std::string& caption, const std::string& text) {
    return askYesNo(caption, QString::fromUtf8(text));
}

int DesktopMessagePresenter::AskYesNoDefaultNoUtf8(const std::string& caption, const std::string& text) {
    return askYesNo(caption, QString::fromUtf8(text), QMessageBox::NoIcon, QMessageBox::No);
}

int DesktopMessagePresenter::AskYesNoCancel(const std::string& caption, const std::string& text) {
    return askYesNoCancel(caption, toQString(text));
}

int DesktopMessagePresenter::AskYesNoCancelUtf8(const std::string& caption, const std::string& text) {
    return askYesNoCancel(caption, QString::fromUtf8(text));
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

// A file dialog that names the file the program then opens or writes: a
// name that does not end in the kind's extension gets it (unless, in an
// open dialog, a file of that very name exists) before the dialog looks for
// the file or asks before replacing it. Qt's default suffix would take any
// dot for an extension and add one to a name that exists as typed.
class KindFileDialog : public QFileDialog {
public:
    KindFileDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
        : QFileDialog(parent, title, folder, filter), m_extension(kindSuffix(filter)) {
        if (!m_extension.isEmpty())
            m_extension.prepend(QLatin1Char('.'));
    }

    void refuseWith(SaveVeto refuses) { m_refuses = std::move(refuses); }

    void accept() override {
        // The platform's own dialog has no field to correct; the program
        // adds the extension to its answer then.
        QLineEdit* field = nameField();
        // The list of drives ("Computer") is no folder: a name typed there
        // would land in the root or, on another platform, in the program's
        // working folder.
        if (field != nullptr && !showsFolder() && !QDir::isAbsolutePath(field->text())) {
            framework::ShowPlainMessageUtf8("Choose the folder of the file first.");
            return;
        }
        const QString chosen = selectedFiles().value(0);
        // Names that differ only in the extension's letter case: the
        // engineer chooses one, the dialog stays open.
        if (acceptMode() == AcceptOpen && !m_extension.isEmpty() && !chosen.isEmpty() &&
            !QFileInfo(chosen).isDir() &&
            appcore::UniqueFileToOpen(pathFromQString(chosen), pathFromQString(m_extension)).empty())
            return;
        const QString named = namedFile(chosen);
        if (field != nullptr && named != chosen) {
            // A row chosen in the list would still answer for the field.
            if (auto* list = findChild<QListView*>(QStringLiteral("listView")))
                list->selectionModel()->clear();
            const QFileInfo file(named);
            field->setText(file.absolutePath() == directory().absolutePath() ? file.fileName()
                                                                             : file.absoluteFilePath());
        }
        // A save that will be refused is refused before Qt asks whether to
        // replace the file; the engineer may choose another.
        if (acceptMode() == AcceptSave && m_refuses && !named.isEmpty() && !QFileInfo(named).isDir() &&
            m_refuses(named))
            return;
        // Qt keeps the dialog open without a word on a name longer than the
        // folder takes; the program's save refuses it and says why.
        if (acceptMode() == AcceptSave && nameTooLong(named)) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        QLineEdit* field = nameField();
        if (field == nullptr || m_watching)
            return;
        m_watching = true;
        // After the dialog's own check of the typed name, which looks for
        // the name as typed or with Qt's suffix.
        connect(field, &QLineEdit::textChanged, this, [this] {
            auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            if (buttons == nullptr)
                return;
            const QString named = namedFile(selectedFiles().value(0));
            QPushButton* open = buttons->button(QDialogButtonBox::Open);
            if (acceptMode() == AcceptOpen && open != nullptr && !open->isEnabled() && QFileInfo(named).isFile())
                open->setEnabled(true);
            QPushButton* save = buttons->button(QDialogButtonBox::Save);
            if (acceptMode() == AcceptSave && save != nullptr && !save->isEnabled() && nameTooLong(named))
                save->setEnabled(true);
        });
    }

private:
    QLineEdit* nameField() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    bool showsFolder() const { return QDir::isAbsolutePath(directory().path()); }

    // Longer than the longest file name of Linux's file systems, in bytes.
    static bool nameTooLong(const QString& file) {
        constexpr qsizetype kLongestName = 255;
        return QFile::encodeName(QFileInfo(file).fileName()).size() > kLongestName;
    }

    // The file the program takes for the dialog's answer.
    QString namedFile(const QString& chosen) const {
        if (m_extension.isEmpty() || chosen.isEmpty() || QFileInfo(chosen).isDir())
            return chosen;
        const std::string path = pathFromQString(chosen);
        const std::string extension = pathFromQString(m_extension);
        return pathToQString(acceptMode() == AcceptOpen ? appcore::FileToOpen(path, extension)
                                                        : appcore::WithKindExtension(path, extension));
    }

    QString m_extension;
    // Whether a save to the file named will be refused (it says why).
    SaveVeto m_refuses;
    bool m_watching = false;
};

// Why a chooser cannot show `folder`; empty when it can.
QString whyNotShown(const QString& folder) {
    // The file system's bytes that are no UTF-8 came through as U+FFFD:
    // no folder of that name can be listed.
    if (folder.contains(QChar::ReplacementCharacter))
        return QStringLiteral("its name is not in UTF-8");
    if (!QDir::isAbsolutePath(folder))
        return QStringLiteral("it is no full path");
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("it does not exist");
    if (!info.isDir())
        return QStringLiteral("it is no folder");
    return {};
}

// The folder a chooser starts in: `folder` when it can show it, else the
// home folder, where Qt would start in the program's working folder (bin/
// of the data folder) and take a name typed there for a file among the
// program's own. Each such folder is named once in a note, with the reason.
QString folderToShow(const QString& folder) {
    const QString why = whyNotShown(folder);
    if (why.isEmpty())
        return folder;
    const QString home = QDir::homePath();
    static QSet<QString> named;
    if (!folder.isEmpty() && !named.contains(folder)) {
        named.insert(folder);
        framework::ShowPlainMessageUtf8(QStringLiteral("The folder \"%1\" cannot be shown: %2.\n"
                                                       "The chooser starts in the home folder \"%3\".")
                                            .arg(folder, why, home)
                                            .toStdString());
    }
    return home;
}

std::unique_ptr<KindFileDialog> makeFileDialog(QWidget* parent, const QString& title, const QString& folder,
                                               const QString& filter) {
    return std::make_unique<KindFileDialog>(parent, title, folderToShow(folder), filter);
}

// The dialog's answer as a full path: a name that came back without its
// folder is taken in the folder the dialog showed, never in the working
// folder; without a folder shown there is no answer.
QString answerOf(const QFileDialog& dialog) {
    const QString answer = dialog.selectedFiles().value(0);
    if (answer.isEmpty() || QDir::isAbsolutePath(answer))
        return answer;
    const QString shown = dialog.directory().path();
    return QDir::isAbsolutePath(shown) ? QDir::cleanPath(shown + QLatin1Char('/') + answer) : QString();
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
    return answerOf(*dialog);
}

std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& title, const QString& folder,
                                            const QString& name, const QString& filter, SaveVeto refuses) {
    std::unique_ptr<KindFileDialog> dialog = makeFileDialog(parent, title, folder, filter);
    dialog->refuseWith(std::move(refuses));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // A bare name is taken in the dialog's folder.
    if (!name.isEmpty())
        dialog->selectFile(name);
    return dialog;
}

QString DesktopFileChooser::saveFile(QWidget* parent, const QString& title, const QString& folder,
                                     const QString& name, const QString& filter, const SaveVeto& refuses) {
    const std::unique_ptr<QFileDialog> dialog = makeSaveDialog(parent, title, folder, name, filter, refuses);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return answerOf(*dialog);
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
