#include "app/shell/stand_in_dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/qt_text.h"
#include "framework/settings_files.h"

namespace shell {

using framework::theConfiguration;

StandInDialog::StandInDialog(const QString& objectName, const QString& caption, const QString& text,
                             QWidget* parent)
    : ui::CalyxDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    auto* ok = makeButton(QStringLiteral("OK"), QStringLiteral("c1"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setMinimumWidth(320);
}

void RunStartScreen(QWidget* parent) {
    const QString title = ui::toQString(theConfiguration.PROGRAMTITLE);
    StandInDialog dialog(QStringLiteral("CFlashScreenDlg"), title, title, parent);
    dialog.runModal();
}

void RunAboutBox(QWidget* parent) {
    const QString title = ui::toQString(theConfiguration.PROGRAMTITLE);
    const QString text = title + QStringLiteral(" ") + ui::toQString(theConfiguration.PROGRAMVERSION);
    StandInDialog dialog(
        theConfiguration.ABOUTTYPE != 0 ? QStringLiteral("CAboutDravelDlg") : QStringLiteral("CAboutCalyxDlg"),
        QStringLiteral("About ") + title, text, parent);
    dialog.runModal();
}

void RunLicenceViewer(QWidget* parent) {
    StandInDialog dialog(QStringLiteral("CLicenseDlg"), QStringLiteral("User License"),
                         QStringLiteral("The licence agreement is in license.txt in the data folder."), parent);
    dialog.runModal();
}

void RunPreferences(QWidget* parent) {
    StandInDialog dialog(QStringLiteral("CPreferencesDlg"), QStringLiteral("Preferences"),
                         QStringLiteral("The preferences are kept in conf/Preferences.bin."), parent);
    dialog.runModal();
}

}  // namespace shell
