#include "desktop/shell/about_dialogs.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/ui/qt_text.h"
#include "framework/context.h"
#include "framework/settings_files.h"

namespace shell {

namespace {

using framework::CurrentConfiguration;

QLabel* makeLabel(const QString& text, QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                  const QString& objectName = {}) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    return label;
}

QWidget* makeLines(const QStringList& lines, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (const QString& line : lines)
        layout->addWidget(makeLabel(line, block, Qt::AlignHCenter | Qt::AlignVCenter));
    return block;
}

QGroupBox* makeDisclaimer(const QStringList& lines, QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral("Disclaimer:"), parent);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(1);
    for (const QString& line : lines)
        layout->addWidget(makeLabel(line, box));
    return box;
}

QHBoxLayout* makeReleaseRow(const char* date, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(makeLabel(QStringLiteral("Release Date:"), parent));
    row->addWidget(
        makeLabel(QString::fromLatin1(date), parent, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("c2093")));
    row->addStretch();
    return row;
}

QHBoxLayout* makeOkRow(QWidget* parent, QDialog* dialog) {
    auto* ok = ui::CalyxDialog::makeButton(QStringLiteral("Ok"), QStringLiteral("c1"), parent);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addStretch();
    return row;
}

// The sizes of the shipped pictures: the places keep them.
constexpr QSize kSplashSize(420, 260);
constexpr QSize kLogoSize(200, 72);
constexpr QSize kEmblemSize(96, 72);

}  // namespace

CFlashScreenDlg::CFlashScreenDlg(QWidget* parent) : controls::PictureDialog(parent) {
    setObjectName(QStringLiteral("CFlashScreenDlg"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(controls::MakePicturePlace(QStringLiteral("c1563"), kSplashSize, this), 0, Qt::AlignHCenter);
    auto* about = makeButton(QStringLiteral("&About..."), QStringLiteral("c1132"), this);
    auto* ok = makeButton(QStringLiteral("Ok"), QStringLiteral("c1"), this);
    ok->setDefault(true);
    auto* cancel = makeButton(QStringLiteral("Cancelar"), QStringLiteral("c2"), this);
    cancel->setHidden(true);
    cancel->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(about);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(about, &QPushButton::clicked, this, &CFlashScreenDlg::OnAbout);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CFlashScreenDlg::OnInitDialog() {
    CreatePictureList().Add(findChild<QWidget*>(QStringLiteral("c1563")), CurrentConfiguration().SPLASHPATH);
    setWindowTitle(ui::toQString(CurrentConfiguration().PROGRAMTITLE));
}

void CFlashScreenDlg::OnAbout() { RunAboutBox(this); }

CAboutCalyxDlg::CAboutCalyxDlg(QWidget* parent) : controls::PictureDialog(parent) {
    setObjectName(QStringLiteral("CAboutCalyxDlg"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(controls::MakePicturePlace(QStringLiteral("c1564"), kLogoSize, this), 0, Qt::AlignHCenter);
    layout->addWidget(makeLines(
        {QStringLiteral("Calyx, a simulator of vapour-compression refrigeration cycles"),
         QStringLiteral("written by the Calyx developers"),
         QStringLiteral("Contact: %1").arg(QString::fromLatin1(framework::CConfiguration::kDefaultEmail))},
        this));
    layout->addWidget(makeLabel({}, this, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("c1565")));
    layout->addLayout(makeReleaseRow(kCalyxReleaseDate, this));
    layout->addWidget(
        makeDisclaimer({QStringLiteral("The makers of this program guarantee neither the validity nor the"),
                        QStringLiteral("usefulness of its results, and they are not liable for any"),
                        QStringLiteral("conclusion drawn or any action taken on the basis of them."),
                        QStringLiteral("The user alone confirms the accuracy and the reliability"),
                        QStringLiteral("of every result before relying on it.")},
                       this));
    layout->addLayout(makeOkRow(this, this));
}

void CAboutCalyxDlg::OnInitDialog() {
    const framework::CConfiguration& configuration = CurrentConfiguration();
    findChild<QLabel*>(QStringLiteral("c1565"))
        ->setText(QStringLiteral("Version: ") + ui::toQString(configuration.PROGRAMVERSION) +
                  QStringLiteral(".03"));
    setWindowTitle(QStringLiteral("About ") + ui::toQString(configuration.PROGRAMTITLE) +
                   QStringLiteral(" Demo Version"));
    CreatePictureList().Add(findChild<QWidget*>(QStringLiteral("c1564")), ".\\res\\logo_blancc.gif");
}

CAboutDravelDlg::CAboutDravelDlg(QWidget* parent) : controls::PictureDialog(parent) {
    setObjectName(QStringLiteral("CAboutDravelDlg"));
    auto* layout = new QVBoxLayout(this);
    auto* pictures = new QHBoxLayout;
    pictures->addStretch();
    pictures->addWidget(controls::MakePicturePlace(QStringLiteral("c1550"), kEmblemSize, this));
    pictures->addSpacing(16);
    pictures->addWidget(controls::MakePicturePlace(QStringLiteral("c1551"), kLogoSize, this));
    pictures->addStretch();
    layout->addLayout(pictures);
    layout->addWidget(makeLabel({}, this, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("c1545")));
    layout->addWidget(makeLines({QStringLiteral("Edition of Calyx prepared by the Calyx developers"),
                                 QStringLiteral("Heat-exchanger models, refrigerant data and cycle studies"),
                                 QStringLiteral("calyx.example")},
                                this));
    layout->addWidget(
        makeLabel(QStringLiteral("for technical support, email:"), this, Qt::AlignHCenter | Qt::AlignVCenter));
    layout->addWidget(makeLabel({}, this, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("c1613")));
    layout->addLayout(makeReleaseRow(kEditionReleaseDate, this));
    layout->addWidget(
        makeDisclaimer({QStringLiteral("The results of this program are given without any guarantee of"),
                        QStringLiteral("their validity or usefulness. Its makers are not liable for"),
                        QStringLiteral("conclusions or actions based on them; the user alone confirms"),
                        QStringLiteral("their accuracy and reliability.")},
                       this));
    layout->addLayout(makeOkRow(this, this));
}

void CAboutDravelDlg::OnInitDialog() {
    const framework::CConfiguration& configuration = CurrentConfiguration();
    findChild<QLabel*>(QStringLiteral("c1545"))
        ->setText(QStringLiteral("Version: ") + ui::toQString(configuration.PROGRAMVERSION) +
                  QStringLiteral(".01"));
    setWindowTitle(QStringLiteral("About ") + ui::toQString(configuration.PROGRAMTITLE));
    findChild<QLabel*>(QStringLiteral("c1613"))->setText(ui::toQString(configuration.EMAIL));
    controls::CPictureList& pictures = CreatePictureList();
    pictures.Add(findChild<QWidget*>(QStringLiteral("c1550")), ".\\res\\vortem.gif");
    pictures.Add(findChild<QWidget*>(QStringLiteral("c1551")), ".\\res\\logo_blancc.gif");
}

void RunStartScreen(QWidget* parent) {
    CFlashScreenDlg dialog(parent);
    dialog.OnInitDialog();
    dialog.runModal();
}

void RunAboutBox(QWidget* parent) {
    if (CurrentConfiguration().ABOUTTYPE != 0) {
        CAboutDravelDlg dialog(parent);
        dialog.OnInitDialog();
        dialog.runModal();
    } else {
        CAboutCalyxDlg dialog(parent);
        dialog.OnInitDialog();
        dialog.runModal();
    }
}

}  // namespace shell
