// Where the file choosers of the three study windows start and which name
// they offer: Open, Save As and the Save As of the close question start in
// the folder of the last chosen file, whatever its kind, and offer the
// study's own name or nothing, never the last file. What they offer is
// written under exactly that name.
#include <QAbstractButton>
#include <QDir>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "appcore/command_ids.h"
#include "appcore/command_target.h"
#include "appcore/last_file_folder.h"
#include "desktop/shell/document.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/stand_alone_corvex_logic.h"
#include "studies/ui/stand_alone_corvex_fv.h"
#include "studies/ui/testing/corvex_define_fake.h"
#include "studies/ui/testing/study_windows.h"
#include "studies/ui/theoretical_cycle_dlg.h"
#include "studies/ui/working_cycle_dlg.h"
#include "studies/working_cycle_dialogs_test_support.h"

namespace studies {
namespace {

using namespace studies::stand_alone_corvex_form;

namespace cmd = appcore::cmd;
namespace fs = std::filesystem;
using ui::testing::ScriptedFileChooser;
using ui::testing::ScriptedPresenter;

struct WindowKind {
    const char* name;
    const char* newTitle;  // a new window's document title, a text of the code page
    const char* offered;   // the file name Save As offers for it (UTF-8)
    const char* extension;
    const char* filter;
    std::string framework::CPreferences::*defaultFolder;
    bool defaultsAsk;  // Default Values asks before it replaces the study
    std::function<std::unique_ptr<QWidget>(shell::CDocument&)> make;
};

void PrintTo(const WindowKind& window, std::ostream* out) { *out << window.name; }

testing::RecordingDialogs& Dialogs() {
    static testing::RecordingDialogs dialogs;
    return dialogs;
}

const WindowKind kWindows[] = {
    {"theoretical", "Theoretical1", "Theoretical1.tcf", ".tcf", "Theoretical Cycle file (*.tcf);;All files (*)",
     &framework::CPreferences::THEODEFAULTPATH, true,
     [](shell::CDocument& document) {
         return std::make_unique<CTheoreticalCycleDlg>(document, fluids::testing::StagedRefrigerants());
     }},
    {"working", "Working1", "Working1.rcf", ".rcf", "Working Cycle file (*.rcf);;All files (*)",
     &framework::CPreferences::REALDEFAULTPATH, true,
     [](shell::CDocument& document) {
         return std::make_unique<CWorkingCycleDlg>(document, fluids::testing::StagedRefrigerants(), Dialogs());
     }},
    {"stand-alone", "MX\xB2 Component1", "MX² Component1.shf", ".shf",
     "Standalone Corvex file (*.shf);;All files (*)", &framework::CPreferences::REALDEFAULTPATH, false,
     [](shell::CDocument& document) {
         return std::make_unique<CStandAloneCorvexFV>(document, fluids::testing::StagedRefrigerants(),
                                                      testing::CancelledCorvexDefine);
     }},
};

class StudyFileChoosersTest : public ::testing::TestWithParam<WindowKind> {
protected:
    StudyFileChoosersTest()
        : m_context({.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}) {
        fs::create_directories(m_other);
        fs::create_directories(m_studies);
        // The last file chosen anywhere was a compressor's, in another folder.
        appcore::LastFileFolder() = (m_other / "scrollA.cmp").string();
        m_document.SetTitle(GetParam().newTitle);
        m_view = GetParam().make(m_document);
    }
    ~StudyFileChoosersTest() override { appcore::LastFileFolder().clear(); }

    void Execute(int id) { dynamic_cast<appcore::CommandTarget&>(*m_view).execute(id); }
    // The folder and the name the last chooser started with.
    std::string Folder() const { return m_chooser.folders.back().toStdString(); }
    std::string Name() const { return m_chooser.names.back().toStdString(); }

    const fs::path m_other = fs::current_path() / "components";
    const fs::path m_studies = fs::current_path() / "studies";
    framework::ScopedContext m_context;
    ScriptedPresenter m_presenter;
    ScriptedFileChooser m_chooser;
    shell::CCalyxDoc m_document;
    std::unique_ptr<QWidget> m_view;
};

TEST_P(StudyFileChoosersTest, OpenStartsInTheLastFilesFolderElseTheDefaultOne) {
    m_chooser.answers = {QString(), QString()};
    Execute(appcore::cmd::kOpen);
    EXPECT_EQ(m_chooser.titles.back(), QStringLiteral("Open file..."));
    EXPECT_EQ(m_chooser.filters.back().toStdString(), GetParam().filter);
    EXPECT_EQ(Folder(), m_other.string());
    EXPECT_EQ(Name(), "");

    appcore::LastFileFolder().clear();
    framework::CPreferences& preferences = framework::thePreferences;
    const std::string before = preferences.*GetParam().defaultFolder;
    preferences.*GetParam().defaultFolder = m_studies.string();
    Execute(appcore::cmd::kToolOpen);
    preferences.*GetParam().defaultFolder = before;
    EXPECT_EQ(Folder(), m_studies.string());
}

// Save As offers the window's title while the study has no file, then the
// file's name; a study replaced by Default Values keeps a title that names
// the file it no longer is, and is offered no name.
TEST_P(StudyFileChoosersTest, SaveAsOffersTheStudysOwnNameOrNothing) {
    const WindowKind& window = GetParam();
    const std::string saved = (m_studies / "plant").string() + window.extension;
    m_chooser.answers = {QString::fromStdString((m_studies / "plant").string())};
    Execute(appcore::cmd::kSaveAs);
    EXPECT_EQ(m_chooser.titles.back(), QStringLiteral("Save file as ..."));
    EXPECT_EQ(m_chooser.filters.back().toStdString(), window.filter);
    EXPECT_EQ(Folder(), m_other.string());
    EXPECT_EQ(Name(), window.offered);
    ASSERT_TRUE(fs::exists(saved));

    // A component file chosen since: its folder, the study's own name.
    appcore::LastFileFolder() = (m_other / "cond.exc").string();
    m_chooser.answers = {QString()};
    Execute(appcore::cmd::kSaveAs);
    EXPECT_EQ(Folder(), m_other.string());
    EXPECT_EQ(Name(), std::string("plant") + window.extension);

    if (window.defaultsAsk)
        m_presenter.answers = {framework::kIdYes};
    Execute(appcore::cmd::kDefaultValues);
    ASSERT_EQ(m_document.GetTitle(), saved);
    m_chooser.answers = {QString()};
    Execute(appcore::cmd::kSaveAs);
    EXPECT_EQ(Name(), "");
}

// Yes to "Save changes to ...?" of a study never saved: Save As in the last
// file's folder, offering the window's title; Enter on the offered name
// writes the file under exactly that name.
TEST_P(StudyFileChoosersTest, TheCloseQuestionsSaveAsOffersTheNewWindowsTitle) {
    const WindowKind& window = GetParam();
    m_document.SetModifiedFlag();
    m_presenter.answers = {framework::kIdYes};
    m_chooser.answers = {QString::fromUtf8((m_other / window.offered).string())};
    EXPECT_TRUE(m_document.SaveModified());
    ASSERT_EQ(m_chooser.titles.size(), 1u);
    EXPECT_EQ(Folder(), m_other.string());
    EXPECT_EQ(Name(), window.offered);
    EXPECT_EQ(QDir(QString::fromUtf8(m_other.string())).entryList(QDir::Files).join(QLatin1Char('|')).toStdString(),
              window.offered)
        << "the offered name, and nothing written over the last file";
    EXPECT_EQ(appcore::LastFileFolder(), (m_other / window.offered).string());
}

// Every study window of the program has its row here.
TEST(StudyFileChoosersWindowsTest, EveryStudyWindowHasItsRow) {
    std::set<std::string> windows;
    for (const testing::StudyWindowKind& window : testing::StudyWindows())
        windows.insert(window.extension);
    std::set<std::string> rows;
    for (const WindowKind& window : kWindows)
        rows.insert(window.extension);
    EXPECT_EQ(rows, windows);
}

INSTANTIATE_TEST_SUITE_P(Windows, StudyFileChoosersTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowKind>& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

// The stand-alone window's Load Heat Exchanger: an exchanger file, listed
// with every file, from the last file's folder, with no name offered.
TEST(StandAloneLoadExchangerChooserTest, StartsInTheLastFilesFolder) {
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
    ScriptedFileChooser chooser;
    shell::CCalyxDoc document;
    document.SetTitle("MX\xB2 Component1");
    CStandAloneCorvexFV view(document, fluids::testing::StagedRefrigerants(), testing::CancelledCorvexDefine);
    appcore::LastFileFolder() = (fs::current_path() / "studies" / "cycleA.rcf").string();
    chooser.answers = {QString()};
    auto* button = ui::testing::Child<QAbstractButton>(view, kLoadExchangerButton);
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_EQ(chooser.titles.size(), 1u);
    EXPECT_EQ(chooser.titles[0], QStringLiteral("Open file ..."));
    EXPECT_EQ(chooser.filters[0], QStringLiteral("Exchanger Definition (*.exc);;All files (*)"));
    EXPECT_EQ(chooser.folders[0].toStdString(), (fs::current_path() / "studies").string());
    EXPECT_EQ(chooser.names[0], QString());
    appcore::LastFileFolder().clear();
}

}  // namespace
}  // namespace studies
