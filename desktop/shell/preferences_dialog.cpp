/*
 * Edits the unit system and two default folders in stores the dialog does not own. The constructor
 * only builds and connects the widgets, so OnInitDialog has to run before the dialog is shown, to
 * fill them from the stores. Until OK, changes live in the widgets alone, which leaves Cancel
 * nothing to undo. OnOK checks both folders before it touches a store, then stores the values, has
 * the preferences file written and closes.
 */
#include "desktop/shell/preferences_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "desktop/ui/qt_text.h"
#include "desktop/ui/seams.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"

namespace shell {
namespace {

// The folder a field shows, as the file system names it. A field that still
// shows `folder` keeps it as it was: a name that is not UTF-8 shows with
// stand-ins for some bytes, which would name another folder.
std::string EditedFolder(const QLineEdit& field, const std::string& folder) {
    // Both sides pass through the same conversion, so an untouched field compares equal even where
    // bytes were lost, and the stored bytes come back. Text edited and then typed back to the same
    // counts as untouched too.
    return field.text() == ui::pathToQString(folder) ? folder : ui::pathFromQString(field.text());
}

// Why `folder`, typed as a default folder, cannot be one; empty when it
// can. A folder that does not exist is taken: it may be made later, or lie
// on a disk not mounted now.
std::string WhyNoFolder(const std::string& folder) {
    // An empty field is accepted, so a default folder can be cleared. This test must stay first:
    // front() on an empty string is undefined.
    if (folder.empty())
        return {};
    // "cycles/new" is refused here, "/data/new" goes on to the next test. A relative name would
    // change its meaning with the current folder.
    if (folder.front() != '/')
        return "it is no full path";
    std::error_code error;
    // The overloads with an error code do not throw. When exists() cannot tell, for instance
    // behind a folder that may not be searched, it returns false and the name is accepted.
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
        return "it is no folder";
    return {};
}

}  // namespace

CPreferencesDlg::CPreferencesDlg(framework::CPreferences& preferences, framework::CUnitSystems& units,
                                 const framework::CConfiguration& configuration, QWidget* parent)
    : ui::CalyxDialog(parent), m_preferences(preferences), m_units(units), m_configuration(configuration) {
    setObjectName(QStringLiteral("CPreferencesDlg"));
    setWindowTitle(QStringLiteral("Preferences"));

    // The radios exclude each other through their handlers, not by
    // grouping: a value other than 0 or 1 leaves both clear.
    auto* unitsBox = new QGroupBox(QStringLiteral("Units System"), this);
    m_imperial = new QRadioButton(QStringLiteral("Imperial System"), unitsBox);
    m_imperial->setObjectName(QStringLiteral("c1027"));
    // With auto-exclusion on, Qt refuses to uncheck the checked radio of a group, so
    // setChecked(false) in the handlers could not be relied on.
    m_imperial->setAutoExclusive(false);
    m_international = new QRadioButton(QStringLiteral("International System"), unitsBox);
    m_international->setObjectName(QStringLiteral("c1029"));
    m_international->setAutoExclusive(false);
    auto* unitsLayout = new QHBoxLayout(unitsBox);
    unitsLayout->addWidget(m_imperial);
    unitsLayout->addWidget(m_international);
    unitsLayout->addStretch();

    auto* pathsBox = new QGroupBox(QStringLiteral("Default Paths"), this);
    auto* theoreticalLabel = new QLabel(QStringLiteral("Theoretical Cycle:"), pathsBox);
    // OnInitDialog looks up c2094, c1926 and c1929 by these names to hide the row; a name changed
    // here must change there too.
    theoreticalLabel->setObjectName(QStringLiteral("c2094"));
    m_theoretical = new QLineEdit(pathsBox);
    m_theoretical->setObjectName(QStringLiteral("c1926"));
    auto* browseTheoretical = makeButton(QStringLiteral("Browse"), QStringLiteral("c1929"), pathsBox);
    auto* workingLabel = new QLabel(QStringLiteral("Working Cycle:"), pathsBox);
    m_working = new QLineEdit(pathsBox);
    m_working->setObjectName(QStringLiteral("c1928"));
    auto* browseWorking = makeButton(QStringLiteral("Browse"), QStringLiteral("c1843"), pathsBox);
    m_theoretical->setMinimumWidth(300);
    auto* paths = new QGridLayout(pathsBox);
    paths->addWidget(theoreticalLabel, 0, 0);
    paths->addWidget(m_theoretical, 0, 1);
    paths->addWidget(browseTheoretical, 0, 2);
    paths->addWidget(workingLabel, 1, 0);
    paths->addWidget(m_working, 1, 1);
    paths->addWidget(browseWorking, 1, 2);
    paths->setColumnStretch(1, 1);

    auto* ok = makeButton(QStringLiteral("Ok"), QStringLiteral("c1"), this);
    auto* cancel = makeButton(QStringLiteral("Cancel"), QStringLiteral("c2"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(unitsBox);
    layout->addWidget(pathsBox);
    layout->addLayout(buttons);

    // clicked comes from the user's action and not from setChecked, so the handlers and
    // OnInitDialog can set both radios without calling each other.
    connect(m_imperial, &QRadioButton::clicked, this, &CPreferencesDlg::OnImperial);
    connect(m_international, &QRadioButton::clicked, this, &CPreferencesDlg::OnInternational);
    connect(browseTheoretical, &QPushButton::clicked, this, &CPreferencesDlg::OnBrowseTheoretical);
    connect(browseWorking, &QPushButton::clicked, this, &CPreferencesDlg::OnBrowseWorking);
    // OK goes through OnOK instead of straight to accept, so that a refused folder can keep the
    // dialog open.
    connect(ok, &QPushButton::clicked, this, &CPreferencesDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CPreferencesDlg::OnInitDialog() {
    // 0 is International and 1 is Imperial, the same numbers OnOK stores.
    switch (m_units.GetCurrentSystem()) {
        case 0:
            m_international->setChecked(true);
            m_imperial->setChecked(false);
            break;
        case 1:
            m_international->setChecked(false);
            m_imperial->setChecked(true);
            break;
        // Both radios stay clear as they were built. If the user picks neither, OnOK then leaves
        // the unit system alone.
        default:
            break;
    }
    m_theoretical->setText(ui::pathToQString(m_preferences.THEODEFAULTPATH));
    m_working->setText(ui::pathToQString(m_preferences.REALDEFAULTPATH));
    // The names belong to the label, field and button of the first row. Each must exist, since the
    // found widget is used at once. A hidden field still holds its text, so OnOK finds it
    // untouched and keeps the stored folder.
    const bool showTheoretical = m_configuration.SHOWTHEOCYCLE == 1;
    for (const char* name : {"c2094", "c1926", "c1929"})
        findChild<QWidget*>(QString::fromLatin1(name))->setHidden(!showTheoretical);
}

// A click on a radio leaves it checked (it is not auto-exclusive, so Qt
// would toggle it) and clears the other.
void CPreferencesDlg::OnImperial() {
    m_imperial->setChecked(true);
    m_international->setChecked(false);
}

void CPreferencesDlg::OnInternational() {
    m_international->setChecked(true);
    m_imperial->setChecked(false);
}

void CPreferencesDlg::OnBrowseTheoretical() {
    browse(m_theoretical, QStringLiteral("Select Theoretical Cycle Default Path:"));
}

void CPreferencesDlg::OnBrowseWorking() { browse(m_working, QStringLiteral("Select Working Cycle Default Path:")); }

// Serves both Browse buttons. The choice goes into the field only; it is checked and stored on OK
// like a typed one.
void CPreferencesDlg::browse(QLineEdit* edit, const QString& title) {
    const QString chosen = ui::fileChooser().chooseFolder(nullptr, title, edit->text());
    if (!chosen.isEmpty())
        edit->setText(chosen);
}

bool CPreferencesDlg::AcceptsFolder(QLineEdit* edit, const std::string& stored) {
    const std::string folder = EditedFolder(*edit, stored);
    // A folder stored earlier and left as it was stays, whatever it is now.
    const std::string why = folder == stored ? std::string() : WhyNoFolder(folder);
    if (why.empty())
        return true;
    // The reason completes the sentence: for "cycles" it ends "cannot be taken: it is no full
    // path."
    framework::ShowPlainMessageUtf8("The default folder \"" + folder + "\" cannot be taken: " + why + ".");
    // With the focus in the field and its text selected, the next typing replaces the refused
    // name.
    edit->setFocus();
    edit->selectAll();
    return false;
}

void CPreferencesDlg::OnOK() {
    // The second field is checked only when the first passes, so one message shows at a time and
    // the focus stays in the field it names. A refused working folder also keeps a good
    // theoretical one from being stored.
    if (!AcceptsFolder(m_theoretical, m_preferences.THEODEFAULTPATH) ||
        !AcceptsFolder(m_working, m_preferences.REALDEFAULTPATH))
        return;
    if (m_international->isChecked()) {
        // The number goes to two places: the preferences, from which start-up sets the system next
        // time, and the unit systems, where it counts at once.
        m_preferences.UNITSYSTEM = 0;
        m_units.SetCurrentSystem(0);
    } else if (m_imperial->isChecked()) {
        m_preferences.UNITSYSTEM = 1;
        m_units.SetCurrentSystem(1);
    }
    // The old value must still be in the preferences when it is passed here, as EditedFolder
    // compares the field with it.
    m_preferences.THEODEFAULTPATH = EditedFolder(*m_theoretical, m_preferences.THEODEFAULTPATH);
    m_preferences.REALDEFAULTPATH = EditedFolder(*m_working, m_preferences.REALDEFAULTPATH);
    // Comes last, when the unit system and both folders are already in the preferences.
    m_preferences.WriteProtectedFile();
    accept();
}

void RunPreferences(QWidget* parent) {
    CPreferencesDlg dialog(framework::thePreferences, framework::CurrentUnitSystems(),
                           framework::CurrentConfiguration(), parent);
    dialog.OnInitDialog();
    // The result is not needed: OnOK has done the storing itself, and after Cancel there is
    // nothing to do.
    dialog.runModal();
}

}  // namespace shell
