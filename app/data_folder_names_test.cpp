// The program started with its data folder inside "Kälte Projekt": default
// folders chosen in Preferences there survive a restart; a theoretical cycle
// is saved in its default folder, opened again and solved; a new stand-alone
// study is saved under the name its chooser offers.
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/testing/started_program.h"
#include "appcore/command_ids.h"
#include "appcore/last_file_folder.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "framework/testing/file_writes.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/execution_dlg.h"
#include "studies/ui/execution_runner.h"
#include "studies/ui/study_window.h"
#include "studies/ui/testing/study_windows.h"
#include "studies/ui/theoretical_cycle_dlg.h"

namespace calyx {
namespace {

namespace fs = std::filesystem;
namespace cmd = appcore::cmd;

QString QtPath(const fs::path& path) { return QString::fromUtf8(path.string()); }

// The files of a plain listing of the folder, hidden ones included.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const QString& name : QDir(QtPath(folder)).entryList(QDir::Files | QDir::Hidden))
        names.push_back(name.toStdString());
    return names;
}

using Names = std::vector<std::string>;

template <typename T>
T* Named(const QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class DataFolderNamesTest : public testing::ProjectFolderTest {
protected:
    DataFolderNamesTest() : ProjectFolderTest(DataFolder::inProjects) {}

    // The staged solver and its fluid files in the program's folder.
    void LinkStagedSolver() {
        const fs::path bin = m_started->app->Startup().BinFolder();
        const fs::path staged = fs::path(CALYX_DATA_DIR) / "bin";
        for (const char* name : {"kestrel", "libfluidcore.so"})
            fs::create_symlink(staged / name, bin / name);
        fs::create_directory_symlink(staged / "Fluids_int", bin / "Fluids_int");
    }

    // The next execution dialog waits for the end of the run and views the
    // solved cases; its title, while the solver ran, goes to `caption`.
    void ViewSolvedCasesOfNextRun(std::string* caption = nullptr) {
        m_runner.steps.push_back([caption](QDialog& shown) {
            auto& dialog = static_cast<studies::CExecutionDlg&>(shown);
            dialog.Runner().SetPollPeriod(20);
            if (caption != nullptr)
                *caption = dialog.windowTitle().toStdString();
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return dialog.Runner().State() != studies::ExecutionState::Running &&
                           !dialog.Runner().ProcessRunning();
                },
                30000));
            QTest::qWait(1);
            auto* view = Named<QPushButton>(dialog, "c1");
            EXPECT_TRUE(view->isEnabled()) << "the run ended without results";
            view->click();
            return dialog.result();
        });
    }

    // A new window of the document; its frame in `frame`.
    template <typename View>
    View* Open(const std::string& docName, shell::CChildFrame** frame = nullptr) {
        return shell::testing::OpenView<View>(*m_started, docName, frame);
    }
};

TEST_F(DataFolderNamesTest, DefaultFoldersChosenInPreferencesSurviveARestart) {
    ASSERT_EQ(m_started->app->Startup().BinFolder(), m_projects / "data" / "bin");
    const fs::path theoretical = m_projects / "Données";
    const fs::path working = m_projects / "Проекты";
    fs::create_directories(theoretical);
    fs::create_directories(working);
    m_chooser.answers = {QtPath(theoretical), QtPath(working)};
    m_runner.steps.push_back([](QDialog& dialog) {
        Named<QPushButton>(dialog, "c1929")->click();
        Named<QPushButton>(dialog, "c1843")->click();
        Named<QPushButton>(dialog, "c1")->click();
        return dialog.result();
    });
    m_started->app->execute(appcore::cmd::kPreferences);
    ASSERT_TRUE(m_runner.steps.empty());

    framework::thePreferences.THEODEFAULTPATH = "not the folder chosen";
    framework::thePreferences.REALDEFAULTPATH = "not the folder chosen";
    shell::testing::RestartApp(*m_started);
    EXPECT_EQ(framework::thePreferences.THEODEFAULTPATH, theoretical.string());
    EXPECT_EQ(framework::thePreferences.REALDEFAULTPATH, working.string());
    QString shownTheoretical, shownWorking;
    m_runner.steps.push_back([&](QDialog& dialog) {
        shownTheoretical = Named<QLineEdit>(dialog, "c1926")->text();
        shownWorking = Named<QLineEdit>(dialog, "c1928")->text();
        Named<QPushButton>(dialog, "c2")->click();
        return dialog.result();
    });
    m_started->app->execute(appcore::cmd::kPreferences);
    EXPECT_EQ(shownTheoretical.toStdString(), theoretical.string());
    EXPECT_EQ(shownWorking.toStdString(), working.string());
    EXPECT_TRUE(m_presenter.boxes.empty());
}

// Default folders that an older tool named in Windows-1252, which is no
// UTF-8: OK keeps the folder the engineer left alone as it was, byte for
// byte, and takes the one chosen.
TEST_F(DataFolderNamesTest, PreferencesOkKeepsAFolderNotEditedAsItWas) {
    const fs::path earlier = m_projects / "K\xE4lte alt";
    const fs::path chosen = m_projects / "Проекты";
    fs::create_directories(earlier);
    fs::create_directories(chosen);
    framework::thePreferences.THEODEFAULTPATH = earlier.string();
    framework::thePreferences.REALDEFAULTPATH = earlier.string();
    m_chooser.answers = {QtPath(chosen)};
    m_runner.steps.push_back([](QDialog& dialog) {
        Named<QPushButton>(dialog, "c1843")->click();
        Named<QPushButton>(dialog, "c1")->click();
        return dialog.result();
    });
    m_started->app->execute(appcore::cmd::kPreferences);
    ASSERT_TRUE(m_runner.steps.empty());
    shell::testing::RestartApp(*m_started);
    EXPECT_EQ(framework::thePreferences.THEODEFAULTPATH, earlier.string());
    EXPECT_EQ(framework::thePreferences.REALDEFAULTPATH, chosen.string());
    EXPECT_TRUE(m_presenter.boxes.empty());
}

TEST_F(DataFolderNamesTest, ATheoreticalCycleIsSavedOpenedAgainAndSolvedThere) {
    LinkStagedSolver();
    const fs::path folder = m_projects / "Données";
    fs::create_directories(folder);
    framework::thePreferences.THEODEFAULTPATH = folder.string();

    shell::CChildFrame* frame = nullptr;
    auto* first = Open<studies::CTheoreticalCycleDlg>("Theoretical", &frame);
    ASSERT_NE(first, nullptr);
    m_chooser.answers = {QtPath(folder / "Zyklus Ä")};
    first->execute(appcore::cmd::kSaveAs);
    EXPECT_EQ(m_chooser.folders.back().toStdString(), folder.string()) << "the default folder";
    ASSERT_EQ(FilesIn(folder), Names{"Zyklus Ä.tcf"});
    // A file has one window: the one that saved it closes first.
    frame->close();

    auto* second = Open<studies::CTheoreticalCycleDlg>("Theoretical", &frame);
    ASSERT_NE(second, nullptr);
    m_chooser.answers = {QDir(QtPath(folder)).absoluteFilePath(QString::fromUtf8(FilesIn(folder).front()))};
    second->execute(appcore::cmd::kOpen);
    // The title shows the file's own name.
    EXPECT_EQ(frame->windowTitle().toStdString(), (folder / "Zyklus Ä.tcf").string());

    ViewSolvedCasesOfNextRun();
    const int before = m_started->app->OpenDocumentCount();
    second->execute(appcore::cmd::kCalculate);
    ASSERT_NE(second->Study().GetResults(), nullptr);
    EXPECT_EQ(m_started->app->OpenDocumentCount(), before + 1) << "the results window";

    // Save writes the results into the file it opened.
    second->execute(appcore::cmd::kSave);
    EXPECT_EQ(FilesIn(folder), Names{"Zyklus Ä.tcf"});
    studies::CTheoreticalCycle reread;
    ASSERT_EQ(reread.LoadFromFile((folder / "Zyklus Ä.tcf").string()), 0);
    EXPECT_NE(reread.GetResults(), nullptr);
    EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
}

// Two studies whose names the code page holds nothing of, open at once in a
// folder it holds little of: each window, its entry in the window list and
// its question before it closes name its own file.
TEST_F(DataFolderNamesTest, StudiesNamedOutsideTheCodePageHaveTitlesOfTheirOwn) {
    const fs::path folder = m_projects / "冷凍 サイクル" / "O'Neill  plant";
    fs::create_directories(folder);
    std::vector<std::string> paths;
    std::vector<shell::CChildFrame*> frames;
    for (const char* name : {"Цикл.tcf", "Схема.tcf"}) {
        paths.push_back((folder / name).string());
        ASSERT_EQ(framework::testing::SaveFileOf(studies::CTheoreticalCycle(), paths.back()), 0);
        shell::CChildFrame* frame = nullptr;
        auto* view = Open<studies::CTheoreticalCycleDlg>("Theoretical", &frame);
        ASSERT_NE(view, nullptr);
        m_chooser.answers = {QtPath(paths.back())};
        view->execute(cmd::kOpen);
        frames.push_back(frame);
    }
    QMenu* windows = m_started->app->MainFrame()->WindowMenu();
    emit windows->aboutToShow();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        EXPECT_EQ(frames[i]->windowTitle().toStdString(), paths[i]);
        const auto* entry = windows->findChild<QAction*>(QStringLiteral("windowList%1").arg(i + 1));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text().toStdString(), "&" + std::to_string(i + 1) + " " + paths[i]);
    }

    // Each asks about its own file; Cancel keeps it open.
    for (shell::CChildFrame* frame : frames) {
        frame->GetDocument().SetModifiedFlag();
        m_presenter.answers.push_back(framework::kIdCancel);
        frame->close();
    }
    ASSERT_EQ(m_presenter.boxes.size(), 2u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(m_presenter.boxes[i].text, "Save changes to " + paths[i] + "?");
        EXPECT_TRUE(m_presenter.boxes[i].utf8);
        frames[i]->GetDocument().SetModifiedFlag(false);
    }
    EXPECT_EQ(m_started->app->OpenDocumentCount(), 2);
}

// The same two studies solved: the execution dialog, each results window and
// its entry in the window list name the study's own file, so that the
// results of one are not taken for the other's.
TEST_F(DataFolderNamesTest, ResultsOfStudiesNamedOutsideTheCodePageNameTheirStudy) {
    LinkStagedSolver();
    const fs::path folder = m_projects / "O'Neill  plant";
    fs::create_directories(folder);
    std::vector<std::string> paths, captions;
    std::vector<shell::CChildFrame*> results;
    for (const char* name : {"Цикл.tcf", "Схема.tcf"}) {
        paths.push_back((folder / name).string());
        ASSERT_EQ(framework::testing::SaveFileOf(studies::CTheoreticalCycle(), paths.back()), 0);
        auto* view = Open<studies::CTheoreticalCycleDlg>("Theoretical");
        ASSERT_NE(view, nullptr);
        m_chooser.answers = {QtPath(paths.back())};
        view->execute(cmd::kOpen);
        captions.emplace_back();
        ViewSolvedCasesOfNextRun(&captions.back());
        view->execute(cmd::kCalculate);
        ASSERT_TRUE(m_runner.steps.empty());
        results.push_back(m_started->app->MainFrame()->ActiveChildFrame());
        ASSERT_NE(results.back(), nullptr);
    }
    QMenu* windows = m_started->app->MainFrame()->WindowMenu();
    emit windows->aboutToShow();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        EXPECT_EQ(captions[i], paths[i] + ": Solving ...");
        const std::string title = "Results - " + paths[i];
        EXPECT_EQ(results[i]->windowTitle().toStdString(), title);
        // The list holds study, results, study, results.
        const auto* entry = windows->findChild<QAction*>(QStringLiteral("windowList%1").arg(2 * i + 2));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text().toStdString(), "&" + std::to_string(2 * i + 2) + " " + title);
    }
    EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
}

// Save of a new study in each study window of the program's table, in its
// default folder, and Enter on the name its chooser offers; then Open of that
// file in a second window. Every study window has its row in
// studies/ui/testing/study_windows.h, which the tests over every study
// window take.
TEST_F(DataFolderNamesTest, ANewStudyOfEveryStudyWindowIsSavedUnderTheOfferedName) {
    framework::thePreferences.THEODEFAULTPATH = m_projects.string();
    framework::thePreferences.REALDEFAULTPATH = m_projects.string();
    std::set<std::string> opened;
    Names files = {"Configuration.bin"};
    for (const shell::MenuOfWindows& menu : ProgramWindowTable().menus) {
        for (const shell::WindowCommand& command : menu.windows) {
            auto* view = Open<studies::CStudyWindow>(command.docName);
            if (view == nullptr)
                continue;
            SCOPED_TRACE(command.docName);
            opened.insert(command.docName);
            const auto& windows = studies::testing::StudyWindows();
            const auto kind = std::find_if(windows.begin(), windows.end(),
                                           [&](const auto& window) { return window.docName == command.docName; });
            ASSERT_NE(kind, windows.end())
                << "a study window without its row in studies/ui/testing/study_windows.h";
            const QString name = QString::fromUtf8(kind->firstName);
            m_chooser.answers = {QDir(QtPath(m_projects)).absoluteFilePath(name)};
            m_chooser.names.clear();
            m_chooser.folders.clear();
            view->execute(appcore::cmd::kSave);
            ASSERT_EQ(m_chooser.names.size(), 1u);
            EXPECT_EQ(m_chooser.names[0], name);
            EXPECT_EQ(m_chooser.folders[0].toStdString(), m_projects.string());
            files.push_back(kind->firstName);
            std::sort(files.begin(), files.end());
            EXPECT_EQ(FilesIn(m_projects), files);

            auto* again = Open<studies::CStudyWindow>(command.docName);
            ASSERT_NE(again, nullptr);
            m_chooser.answers = {QDir(QtPath(m_projects)).absoluteFilePath(name)};
            again->execute(appcore::cmd::kOpen);
            EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
        }
    }
    std::set<std::string> rows;
    for (const studies::testing::StudyWindowKind& window : studies::testing::StudyWindows())
        rows.insert(window.docName);
    EXPECT_EQ(opened, rows);
}

}  // namespace
}  // namespace calyx
