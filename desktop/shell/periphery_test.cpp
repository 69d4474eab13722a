/*
 * These tests drive the licence viewer, the start screen with its about boxes and the preferences
 * dialog as a user would, and check what they show, store and write. Widgets are found by object
 * name ("c" and a number), and OnInitDialog is called by hand where a dialog is built directly.
 * The scripted fakes for message boxes, choosers, nested dialogs and help are created before the
 * action they observe. Files are real and relative to the current folder, so tests that move into
 * "bin" go back at the end. Tests that alter the global configuration hold a scoped copy of it.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <system_error>

#include "desktop/shell/about_dialogs.h"
#include "desktop/shell/licence_dialog.h"
#include "desktop/shell/preferences_dialog.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "framework/settings_files.h"
#include "framework/unit_systems_fixture.h"
#include "testing/scoped_value.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using ui::testing::RecordingHelpViewer;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedFileChooser;
using ui::testing::ScriptedPresenter;

// Binary mode keeps CR LF and single bytes exactly as given, which the licence tests count on. The
// stream is a temporary, so the file is closed when the statement ends and can be read at once. An
// existing file is replaced.
void writeFile(const fs::path& path, const std::string& bytes) {
    // A bare name such as "license.txt" has an empty parent path; "." takes its place so that
    // create_directories is not handed an empty path.
    fs::create_directories(path.parent_path().empty() ? fs::path(".") : path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The search goes through all levels of nested children and needs both the name and the type to
// match. A miss is reported with the name but does not stop the test, and null is returned.
template <typename T = QWidget>
T* child(const QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QString text(const QWidget& parent, const char* name) { return child<QLabel>(parent, name)->text(); }

// ---- licence viewer ------------------------------------------------------

TEST(LicenceTextTest, CountsCharactersAsTheTextReaderDelivers) {
    // Two below the buffer size of 500,000. The limit applies to characters after CR LF has become
    // LF, not to bytes in the file.
    const std::size_t longest = kLicenceBufferSize - 2;  // 499,998
    // A message of 0 means the text was accepted; the length is that of the converted text, and 0
    // when the file is refused.
    struct Row {
        const char* name;
        std::string bytes;
        int message;
        std::size_t length;
    };
    // The two CR LF rows separate bytes from characters: 499,997 letters and CR LF are 499,999
    // bytes but 499,998 characters, which just fits. One letter more gives 499,999 characters and
    // message 5801. A refused file yields no text at all, not a shortened one.
    const Row rows[] = {
        {"empty", "", 0, 0},
        {"longest accepted", std::string(longest, 'a'), 0, longest},
        {"one character more", std::string(longest + 1, 'a'), 5801, 0},
        {"far too long", std::string(3 * kLicenceBufferSize, 'a'), 5801, 0},
        {"CR LF counted once", std::string(longest - 1, 'a') + "\r\n", 0, longest},
        {"CR LF pairs past the limit", std::string(longest, 'a') + "\r\n", 5801, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile("license.txt", row.bytes);
        const LicenceText read = ReadLicenceText("license.txt");
        EXPECT_EQ(read.message, row.message);
        EXPECT_EQ(read.text.size(), row.length);
    }
    // Only the first CR is directly followed by LF. The CR after "two" stands alone, and the final
    // LF CR is in the wrong order, so both come through unchanged.
    writeFile("license.txt", "one\r\ntwo\rthree\n\r");
    EXPECT_EQ(ReadLicenceText("license.txt").text, "one\ntwo\rthree\n\r") << "only CR LF pairs become LF";
    // A file that is not there has its own message number, 5800, apart from 5801 for one that is
    // too long.
    EXPECT_EQ(ReadLicenceText("no such file.txt").message, 5800);
}

TEST(LicenceDialogTest, ShowsTheTextOrTheMessageAndStaysOpen) {
    struct Row {
        const char* name;
        const char* file;  // null: none
        const char* message;
        QString shown;
    };
    // The single byte E9 must appear as U+00E9, so the file is taken as one byte per character;
    // read as UTF-8 that byte followed by a space would be invalid. An empty file is no error: it
    // shows nothing and raises no box, unlike a missing one.
    const Row rows[] = {
        {"text", "Caf\xE9 terms\r\nline two", nullptr, QStringLiteral("Caf\u00E9 terms\nline two")},
        {"empty", "", nullptr, QString()},
        {"missing", nullptr, "End User License Agreement file cannot be found.", QString()},
    };
    // The viewer reads "../license.txt" from the program's folder <data>/bin.
    const fs::path start = fs::current_path();
    fs::create_directories("bin");
    fs::current_path("bin");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The file of the previous row must go, or the "missing" row would still find one.
        // Removing a file that is not there, as in the first round, is no error.
        fs::remove("../license.txt");
        if (row.file != nullptr)
            writeFile("../license.txt", row.file);
        // Must exist before OnInitDialog, which is where the message for a missing file is raised.
        ScriptedPresenter presenter;
        CEulaDlg dialog;
        dialog.show();
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("End User License Agreement"));
        EXPECT_TRUE(child<QTextEdit>(dialog, "c2025")->isReadOnly());
        EXPECT_TRUE(child(dialog, "c2")->isHidden());
        EXPECT_EQ(child<QTextEdit>(dialog, "c2025")->toPlainText(), row.shown);
        // This stops the test on a wrong count because boxes[0] is read next.
        ASSERT_EQ(presenter.boxes.size(), row.message == nullptr ? 0u : 1u);
        if (row.message != nullptr) {
            EXPECT_EQ(presenter.boxes[0].text, row.message);
        }
        EXPECT_TRUE(dialog.isVisible()) << "the viewer stays open";
    }
    fs::current_path(start);
}

TEST(LicenceDialogTest, TooLongAFileGivesItsMessage) {
    const fs::path file = "long.txt";
    // 500,000 characters, two more than the longest text accepted. The path is passed to
    // OnInitDialog here, so no "bin" folder is needed.
    writeFile(file, std::string(kLicenceBufferSize, 'x'));
    ScriptedPresenter presenter;
    CEulaDlg dialog;
    dialog.OnInitDialog(file.string());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "End User License Agreement file is too long.");
    EXPECT_TRUE(child<QTextEdit>(dialog, "c2025")->toPlainText().isEmpty());
}

// ---- start screen and about boxes ---------------------------------------

TEST(AboutBoxTest, StartScreenAndAboutBoxFollowTheConfiguration) {
    struct Row {
        const char* title;
        int aboutType;
        QString about;
        QString caption;
        QString version;
    };
    // The version shown is the configured "2.5" plus an ending that depends on the box: ".03" for
    // type 0, ".01" for the other. Type 7 shows that a number other than 0 and 1 gets the same box
    // as type 1.
    const Row rows[] = {
        {"Calyx", 0, QStringLiteral("CAboutCalyxDlg"), QStringLiteral("About Calyx Demo Version"),
         QStringLiteral("Version: 2.5.03")},
        {"Frigus Pro", 1, QStringLiteral("CAboutDravelDlg"), QStringLiteral("About Frigus Pro"),
         QStringLiteral("Version: 2.5.01")},
        {"Frigus Pro", 7, QStringLiteral("CAboutDravelDlg"), QStringLiteral("About Frigus Pro"),
         QStringLiteral("Version: 2.5.01")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.aboutType);
        const calyx::testing::ScopedValue keepConfiguration(framework::theConfiguration);
        framework::theConfiguration.PROGRAMTITLE = row.title;
        framework::theConfiguration.PROGRAMVERSION = "2.5";
        framework::theConfiguration.ABOUTTYPE = row.aboutType;
        framework::theConfiguration.EMAIL = "help@frigus.example";
        ScriptedDialogRunner runner;
        // Steps are consumed in the order the dialogs open, so the start screen's comes first and
        // the about box's second. Both are queued before RunStartScreen, which does not return
        // until they have run.
        runner.steps.push_back([&](QDialog& start) {
            EXPECT_EQ(start.windowTitle(), QString::fromLatin1(row.title));
            EXPECT_TRUE(start.windowFlags().testFlag(Qt::FramelessWindowHint));
            EXPECT_TRUE(child<QPushButton>(start, "c1")->isDefault());
            EXPECT_EQ(child<QPushButton>(start, "c1")->text(), QStringLiteral("Ok"));
            EXPECT_TRUE(child(start, "c2")->isHidden());
            EXPECT_FALSE(child(start, "c2")->isEnabled());
            EXPECT_EQ(child<QPushButton>(start, "c1132")->text(), QStringLiteral("&About..."));
            // This click runs the about box, and with it the second step, before it returns. Only
            // then does the click on "c1" close the start screen and set the result returned
            // below.
            QTest::mouseClick(child<QPushButton>(start, "c1132"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(start, "c1"), Qt::LeftButton);
            return start.result();
        });
        runner.steps.push_back([&](QDialog& about) {
            EXPECT_EQ(about.windowTitle(), row.caption);
            // The version label has a different number in each of the two boxes, while the release
            // date is "c2093" in both.
            EXPECT_EQ(text(about, row.aboutType == 0 ? "c1565" : "c1545"), row.version);
            EXPECT_EQ(text(about, "c2093"),
                      QString::fromLatin1(row.aboutType == 0 ? kCalyxReleaseDate : kEditionReleaseDate));
            if (row.aboutType != 0) {
                EXPECT_EQ(text(about, "c1613"), QStringLiteral("help@frigus.example"));
            }
            return int(QDialog::Accepted);
        });
        RunStartScreen(nullptr);
        EXPECT_EQ(runner.ran, (std::vector<QString>{QStringLiteral("CFlashScreenDlg"), row.about}));
        // An empty queue proves that the About button really opened the second dialog.
        EXPECT_TRUE(runner.steps.empty());
        // The Help menu's About shows the same box.
        runner.steps.push_back([](QDialog&) { return int(QDialog::Accepted); });
        // The runner still holds the two dialogs of the start screen, so only the last name
        // belongs to this call.
        RunAboutBox(nullptr);
        EXPECT_EQ(runner.ran.back(), row.about);
    }
}

TEST(AboutBoxTest, PicturesComeFromResInTheirPlaces) {
    fs::create_directories("res");
    // copy_file fails when the target already exists, so the test needs a "res" folder without
    // these three pictures.
    for (const char* name : {"logo_blancc.gif", "vortem.gif", "splash.gif"})
        fs::copy_file(fs::path(CALYX_DATA_DIR) / "bin" / "res" / name, fs::path("res") / name);
    const calyx::testing::ScopedValue keepConfiguration(framework::theConfiguration);
    // Backslashes and different capitals on purpose: the start screen must still find
    // "res/splash.gif" from this path.
    framework::theConfiguration.SPLASHPATH = ".\\RES\\Splash.gif";

    CAboutDravelDlg edition;
    edition.OnInitDialog();
    ASSERT_NE(edition.Pictures(), nullptr);
    ASSERT_EQ(edition.Pictures()->GetCount(), 2);
    // Each picture must take the size of the control that marks its place, whatever the size of
    // the image in the file. The order in the list is that of the controls, "c1550" before
    // "c1551".
    EXPECT_EQ(edition.Pictures()->GetPicture(0).PictureSize(), child(edition, "c1550")->size());
    EXPECT_EQ(edition.Pictures()->GetPicture(1).PictureSize(), child(edition, "c1551")->size());

    CAboutCalyxDlg own;
    EXPECT_EQ(own.Pictures(), nullptr) << "no list before the initialisation";
    own.OnInitDialog();
    ASSERT_EQ(own.Pictures()->GetCount(), 1);
    EXPECT_EQ(own.Pictures()->GetPicture(0).PictureSize(), child(own, "c1564")->size());

    CFlashScreenDlg start;
    start.OnInitDialog();
    ASSERT_EQ(start.Pictures()->GetCount(), 1);
    EXPECT_EQ(start.Pictures()->GetPicture(0).PictureSize(), child(start, "c1563")->size());
}

// The title is compared exactly: the same word in small letters gets no help page, just like a
// different title.
TEST(AboutBoxTest, HelpOnlyForTheProgramsOwnTitle) {
    // The program runs in <data>/bin; help pages are in <data>/help.
    const fs::path start = fs::current_path();
    fs::create_directories("bin");
    // The page lies beside "bin", not in it, since help is looked up from the program's folder.
    writeFile("help/1.htm", "<html></html>");
    fs::current_path("bin");
    for (const char* title : {"Calyx", "calyx", "Frigus Pro"}) {
        SCOPED_TRACE(title);
        const calyx::testing::ScopedValue keepConfiguration(framework::theConfiguration);
        framework::theConfiguration.PROGRAMTITLE = title;
        RecordingHelpViewer viewer;
        CAboutCalyxDlg about;
        about.OnInitDialog();
        about.show();
        QTest::keyClick(&about, Qt::Key_F1);
        EXPECT_EQ(viewer.pages.size(), std::string(title) == "Calyx" ? 1u : 0u);
        CAboutDravelDlg edition;
        edition.OnInitDialog();
        edition.show();
        QTest::keyClick(&edition, Qt::Key_F1);
        // The count is the same as before the second F1: the viewer is shared by both boxes, so a
        // page opened by this one would raise it.
        EXPECT_EQ(viewer.pages.size(), std::string(title) == "Calyx" ? 1u : 0u) << "the edition box has no help";
    }
    fs::current_path(start);
}

// ---- preferences ---------------------------------------------------------

struct PreferencesFixture {
    // Sets up the dialog as the program would have it: the stored system and the current one
    // agree, both folders are filled, and "conf" exists because OK writes conf/Preferences.bin.
    // All values must be set before the dialog is built and initialised from them.
    PreferencesFixture(int system, int showTheoretical) : units(framework::testing::MakeTestUnits(system)) {
        preferences.UNITSYSTEM = system;
        preferences.THEODEFAULTPATH = "/data/theo";
        preferences.REALDEFAULTPATH = "/data/real";
        configuration.SHOWTHEOCYCLE = showTheoretical;
        fs::create_directories("conf");
        dialog = std::make_unique<CPreferencesDlg>(preferences, units, configuration);
        dialog->OnInitDialog();
        dialog->show();
    }
    QRadioButton* imperial() { return child<QRadioButton>(*dialog, "c1027"); }
    QRadioButton* international() { return child<QRadioButton>(*dialog, "c1029"); }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(*dialog, name), Qt::LeftButton); }
    // The file written, read back.
    framework::CPreferences written() {
        // A fresh object is filled from the file, so the checks see what reached the disk and not
        // the values in memory.
        framework::CPreferences read;
        read.ReadProtectedFileFrom("conf/Preferences.bin");
        return read;
    }

    framework::CPreferences preferences;
    framework::CUnitSystems units;
    framework::CConfiguration configuration;
    // Declared last and so destroyed first, while the preferences, units and configuration it was
    // built with still exist.
    std::unique_ptr<CPreferencesDlg> dialog;
};

// System 0 belongs to the radio "c1029" and system 1 to "c1027". OK has to carry the choice to
// three places: the preferences in memory, the current unit system and the file.
TEST(PreferencesDialogTest, ImperialWithOkBecomesCurrentAndIsWritten) {
    PreferencesFixture f(0, 1);
    EXPECT_EQ(f.dialog->windowTitle(), QStringLiteral("Preferences"));
    EXPECT_TRUE(f.international()->isChecked());
    EXPECT_FALSE(f.imperial()->isChecked());
    QTest::mouseClick(f.imperial(), Qt::LeftButton);
    EXPECT_TRUE(f.imperial()->isChecked());
    EXPECT_FALSE(f.international()->isChecked()) << "the radios exclude each other";
    QTest::mouseClick(f.imperial(), Qt::LeftButton);
    EXPECT_TRUE(f.imperial()->isChecked()) << "a second click leaves it on";
    EXPECT_EQ(f.units.GetCurrentSystem(), 0) << "nothing changes before OK";
    f.click("c1");
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(f.preferences.UNITSYSTEM, 1);
    EXPECT_EQ(f.units.GetCurrentSystem(), 1);
    EXPECT_EQ(f.written().UNITSYSTEM, 1);
    EXPECT_EQ(f.written().REALDEFAULTPATH, "/data/real");
}

TEST(PreferencesDialogTest, RadiosFollowTheCurrentSystem) {
    struct Row {
        int system;
        bool imperial, international;
        int stored;
    };
    // A system beyond the two leaves both clear, and OK keeps the stored one.
    const Row rows[] = {{0, false, true, 0}, {1, true, false, 1}, {2, false, false, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.system);
        PreferencesFixture f(0, 1);
        // Three systems are defined here so that 2 can be made current; the ASSERT below confirms
        // that it was taken.
        f.units.Parse(framework::tools::WriteUnitSystemsFile(framework::tools::ParseUnitSystemsTable(
            "systems | Metric | Imperial | Third\n0 | None | none; 0; 1; 0 | none; 0; 1; 0 | none; 0; 1; 0\n")));
        f.units.SetCurrentSystem(row.system);
        ASSERT_EQ(f.units.GetCurrentSystem(), row.system);
        f.preferences.UNITSYSTEM = row.system;
        // The fixture's first dialog was initialised with system 0, so a new one is built after
        // the change of system.
        f.dialog = std::make_unique<CPreferencesDlg>(f.preferences, f.units, f.configuration);
        f.dialog->OnInitDialog();
        EXPECT_EQ(f.imperial()->isChecked(), row.imperial);
        EXPECT_EQ(f.international()->isChecked(), row.international);
        f.click("c1");
        EXPECT_EQ(f.preferences.UNITSYSTEM, row.stored);
        EXPECT_EQ(f.units.GetCurrentSystem(), row.system);
    }
}

TEST(PreferencesDialogTest, CancelAfterBrowseChangesNothing) {
    PreferencesFixture f(0, 1);
    ScriptedFileChooser chooser;
    // Answers are used in the order of the clicks: first the working cycle folder, then the
    // theoretical one. The choices land in the edits only, and Cancel drops them together with the
    // radio, without writing a file.
    chooser.answers = {QStringLiteral("/chosen/working"), QStringLiteral("/chosen/theo")};
    f.click("c1843");
    f.click("c1929");
    EXPECT_EQ(chooser.titles, (std::vector<QString>{QStringLiteral("Select Working Cycle Default Path:"),
                                                    QStringLiteral("Select Theoretical Cycle Default Path:")}));
    EXPECT_EQ(chooser.folders, (std::vector<QString>{QStringLiteral("/data/real"), QStringLiteral("/data/theo")}))
        << "each chooser starts at its edit's folder";
    EXPECT_EQ(child<QLineEdit>(*f.dialog, "c1928")->text(), QStringLiteral("/chosen/working"));
    EXPECT_EQ(child<QLineEdit>(*f.dialog, "c1926")->text(), QStringLiteral("/chosen/theo"));
    QTest::mouseClick(f.imperial(), Qt::LeftButton);
    f.click("c2");
    EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
    EXPECT_EQ(f.preferences.REALDEFAULTPATH, "/data/real");
    EXPECT_EQ(f.preferences.THEODEFAULTPATH, "/data/theo");
    EXPECT_EQ(f.units.GetCurrentSystem(), 0);
    EXPECT_FALSE(fs::exists("conf/Preferences.bin"));
}

TEST(PreferencesDialogTest, ACancelledChooserKeepsTheFolder) {
    PreferencesFixture f(0, 1);
    ScriptedFileChooser chooser;
    // A null string is what a cancelled chooser returns; the edit must not be emptied by it.
    chooser.answers = {QString()};
    f.click("c1843");
    EXPECT_EQ(child<QLineEdit>(*f.dialog, "c1928")->text(), QStringLiteral("/data/real"));
}

TEST(PreferencesDialogTest, HiddenTheoreticalRowIsWrittenBackUnchanged) {
    // Only the value 1 shows the row; 2 hides it just as 0 does.
    for (const int show : {0, 2, 1}) {
        SCOPED_TRACE(show);
        PreferencesFixture f(1, show);
        for (const char* name : {"c2094", "c1926", "c1929"})
            EXPECT_EQ(child(*f.dialog, name)->isHidden(), show != 1) << name;
        EXPECT_FALSE(child(*f.dialog, "c1928")->isHidden());
        // Clearing the visible edit shows that the two folders are stored separately: this one
        // becomes empty while the theoretical one keeps its value, shown or hidden.
        child<QLineEdit>(*f.dialog, "c1928")->clear();
        f.click("c1");
        EXPECT_EQ(f.preferences.THEODEFAULTPATH, "/data/theo");
        EXPECT_EQ(f.preferences.REALDEFAULTPATH, "") << "an empty edit is an empty folder";
        EXPECT_EQ(f.written().THEODEFAULTPATH, "/data/theo");
        EXPECT_EQ(f.written().REALDEFAULTPATH, "");
        EXPECT_EQ(f.written().UNITSYSTEM, 1);
    }
}

// A default folder is refused at OK when it cannot be one, with the reason,
// never later when a chooser would start there.
TEST(PreferencesDialogTest, AFileOrARelativeNameIsRefusedAsADefaultFolder) {
    // The folder really exists, so "projects" can be refused only for not being a full path; the
    // same folder with its full path is taken.
    fs::create_directories("projects");
    writeFile("notes.txt", "a file");
    const std::string here = fs::current_path().string();
    struct Row {
        const char* field;
        std::string typed;
        const char* why;  // null: taken
    };
    // The refused rows must come first: an accepted one writes conf/Preferences.bin, and the
    // refused rows check that no such file exists. A full path to a folder not yet made is taken,
    // and so is an empty edit.
    const Row rows[] = {
        {"c1928", here + "/notes.txt", "it is no folder"}, {"c1926", here + "/notes.txt", "it is no folder"},
        {"c1928", "projects", "it is no full path"},       {"c1928", here + "/projects", nullptr},
        {"c1928", here + "/not made yet", nullptr},        {"c1928", "", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        PreferencesFixture f(0, 1);
        ScriptedPresenter presenter;
        QLineEdit* field = child<QLineEdit>(*f.dialog, row.field);
        field->setText(QString::fromStdString(row.typed));
        f.click("c1");
        // "c1928" edits the working cycle folder and "c1926" the theoretical one. The reference is
        // to the value in the preferences after OK was clicked.
        const std::string& stored =
            std::string(row.field) == "c1928" ? f.preferences.REALDEFAULTPATH : f.preferences.THEODEFAULTPATH;
        if (row.why == nullptr) {
            EXPECT_TRUE(presenter.boxes.empty());
            EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
            EXPECT_EQ(stored, row.typed);
            continue;
        }
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text,
                  "The default folder \"" + row.typed + "\" cannot be taken: " + row.why + ".");
        EXPECT_TRUE(f.dialog->isVisible()) << "the dialog stays";
        EXPECT_NE(f.dialog->result(), QDialog::Accepted);
        // A refusal leaves the fixture's folder in place, so the check of the edits comes before
        // anything is stored.
        EXPECT_EQ(stored, std::string(row.field) == "c1928" ? "/data/real" : "/data/theo");
        EXPECT_FALSE(fs::exists("conf/Preferences.bin"));
    }
    // A folder stored earlier is kept as it was, whatever it is now.
    PreferencesFixture f(0, 1);
    // The path names a plain file, which would be refused if typed. Initialising again loads it
    // into the edit, and as the text is not changed, OK accepts it.
    f.preferences.REALDEFAULTPATH = here + "/notes.txt";
    f.dialog->OnInitDialog();
    f.click("c1");
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
}

TEST(PreferencesDialogTest, AFileThatCannotBeWrittenKeepsTheValuesInMemory) {
    PreferencesFixture f(0, 1);
    // The fixture has just made "conf" as a folder; it has to go before a file can take its name.
    // Opening conf/Preferences.bin then fails with ENOTDIR, because a part of its path is no
    // folder.
    fs::remove_all("conf");
    writeFile("conf", "a file where the folder should be");
    ScriptedPresenter presenter;
    QTest::mouseClick(f.imperial(), Qt::LeftButton);
    f.click("c1");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // The box gives a fixed first line, then the full path and the system's own text for the
    // error, although the file is named by a relative path.
    EXPECT_EQ(presenter.boxes[0].text, "Error opening preferences file.\n" +
                                           (fs::current_path() / "conf" / "Preferences.bin").string() + ": " +
                                           std::generic_category().message(ENOTDIR));
    EXPECT_EQ(f.preferences.UNITSYSTEM, 1);
    EXPECT_EQ(f.units.GetCurrentSystem(), 1);
    // The failed write does not hold the dialog open: it closes as accepted, and the new unit
    // system stays in force in memory.
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
}

}  // namespace
}  // namespace shell
