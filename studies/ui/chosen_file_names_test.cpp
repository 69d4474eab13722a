// Names of files and folders that the code page cannot all hold, through
// every chooser of the study windows and of the component files, on the real
// file system: the file is written under the name the chooser was given, a
// plain listing of its folder (QDir and std::filesystem) shows that name, a
// second name never replaces the first, Open of the listed entry takes back
// what was saved, and a study's Save writes back to the file it was opened
// from, whatever its title shows.
#include <QDir>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "appcore/command_ids.h"
#include "appcore/command_target.h"
#include "appcore/component_files.h"
#include "appcore/last_file_folder.h"
#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "cycle/real_cycle.h"
#include "desktop/shell/document.h"
#include "desktop/ui/chooser_document_files.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/component.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/testing/file_writes.h"
#include "platform/atomic_file.h"
#include "studies/stand_alone_corvex.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/stand_alone_corvex_fv.h"
#include "studies/ui/testing/corvex_define_fake.h"
#include "studies/ui/testing/study_windows.h"
#include "studies/ui/theoretical_cycle_dlg.h"
#include "studies/ui/working_cycle_dlg.h"
#include "studies/working_cycle_dialogs_test_support.h"

namespace studies {
namespace {

namespace fs = std::filesystem;
namespace cmd = appcore::cmd;
using ui::testing::ScriptedFileChooser;

// A name as the engineer gives it (UTF-8, without the kind's extension) in a
// folder below the test's, and the name as the code page's text (Windows-1252,
// what it lacks left out) that names a component.
struct NameRow {
    std::string what;
    std::string folder;  // empty: the test's folder itself
    std::string name;
    std::string nameText;
    // The chooser answers the name as typed, without the kind's extension
    // (as the platform's own dialog does), not the file name it shows.
    bool typed = false;
};

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

const NameRow kNameRows[] = {
    {"ascii", "", "plant", "plant"},
    {"superscript two", "", "MX² Component1", "MX\xB2 Component1"},
    {"folder with an umlaut", "Kälte Projekt", "plant", "plant"},
    {"accents", "Données", "Évap 1", "\xC9vap 1"},
    {"cyrillic", "Проекты", "Цикл", ""},
    {"cjk", "", "冷凍", ""},
    {"apostrophe and two spaces", "", "O'Neill  plant", "O'Neill  plant"},
    // A dot that is no extension: the kind's is added all the same.
    {"a dot typed", "", "Anlage R-410A 3.5 kW", "Anlage R-410A 3.5 kW", true},
    // 200 characters, 244 bytes with the extension.
    {"a long name", "", Repeated("Kälte", 40), Repeated("K\xE4lte", 40)},
};

std::string BytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What a study or component holds: the file it writes now.
std::string RecordOf(framework::CComponent& component) {
    const fs::path scratch = fs::current_path() / "scratch" / "record";
    fs::create_directories(scratch.parent_path());
    EXPECT_EQ(framework::testing::SaveFileOf(component, scratch.string()), 0);
    return BytesOf(scratch);
}

// The files of a plain listing of the folder, hidden ones included, as Qt
// and as the standard library list them.
QStringList QtListing(const fs::path& folder) {
    return QDir(QString::fromUtf8(folder.string())).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

std::vector<std::string> StdListing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    return names;
}

void ExpectListed(const fs::path& folder, const std::string& fileName) {
    const QStringList qt = QtListing(folder);
    EXPECT_TRUE(qt.contains(QString::fromUtf8(fileName))) << fileName << " not in " << qt.join(" | ").toStdString();
    const std::vector<std::string> standard = StdListing(folder);
    EXPECT_NE(std::find(standard.begin(), standard.end(), fileName), standard.end()) << fileName;
}

// The listed entry of that name as an open chooser returns it.
QString ListedEntry(const fs::path& folder, const std::string& fileName) {
    const QDir dir(QString::fromUtf8(folder.string()));
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry == QString::fromUtf8(fileName))
            return dir.absoluteFilePath(entry);
    return {};
}

struct Opened {
    std::string record;
    std::string title;  // empty for a component
};

// One chooser of the program: `save` writes something that is not a default
// through the chooser, which answers `answer`, and gives its record; `open`
// takes `answer` through the chooser.
struct ChooserKind {
    std::string what;
    std::string extension;  // what the program's chooser adds to a name typed without one
    bool titled = false;    // a study window, whose title shows its file
    std::function<std::string(ScriptedFileChooser&, const NameRow&, const QString& answer)> save;
    std::function<Opened(ScriptedFileChooser&, const QString& answer)> open;
};

void PrintTo(const ChooserKind& kind, std::ostream* out) { *out << kind.what; }

testing::RecordingDialogs& CycleDialogs() {
    static testing::RecordingDialogs dialogs;
    return dialogs;
}

void Run(QWidget& window, int command) { dynamic_cast<appcore::CommandTarget&>(window).execute(command); }

framework::CComponent& StudyOf(CTheoreticalCycleDlg& window) { return window.Study(); }
framework::CComponent& StudyOf(CWorkingCycleDlg& window) { return window.Cycle(); }
framework::CComponent& StudyOf(CStandAloneCorvexFV& window) { return window.Study(); }

// A study window's Save As and Open. The saved study is a file the window
// opened first, which `mark` made differ from a new study.
template <typename Study, typename Window>
ChooserKind StudyWindowKind(const char* what, const char* extension, std::function<void(Study&)> mark,
                            std::function<std::unique_ptr<Window>(shell::CDocument&)> make) {
    const auto fixture = [mark, extension] {
        const fs::path path = fs::current_path() / "scratch" / (std::string("fixture") + extension);
        fs::create_directories(path.parent_path());
        Study study(Study::kDefaultName);
        mark(study);
        EXPECT_EQ(framework::testing::SaveFileOf(study, path.string()), 0);
        return QString::fromUtf8(path.string());
    };
    const auto save = [fixture, make](ScriptedFileChooser& chooser, const NameRow&, const QString& answer) {
        shell::CCalyxDoc document;
        document.SetTitle("New1");
        const std::unique_ptr<Window> window = make(document);
        chooser.answers = {fixture(), answer};
        Run(*window, appcore::cmd::kOpen);
        Run(*window, appcore::cmd::kSaveAs);
        return RecordOf(StudyOf(*window));
    };
    const auto open = [make](ScriptedFileChooser& chooser, const QString& answer) {
        shell::CCalyxDoc document;
        document.SetTitle("New2");
        const std::unique_ptr<Window> window = make(document);
        chooser.answers = {answer};
        Run(*window, appcore::cmd::kOpen);
        Opened opened{RecordOf(StudyOf(*window)), document.ShownTitle()};
        // Save writes the file it opened again, without a chooser, even
        // after the file went; a link it was opened through stays, the file
        // behind it is written.
        const fs::path file(answer.toUtf8().toStdString());
        const bool link = fs::is_symlink(file);
        fs::remove(platform::fileBehindLinks(file));
        Run(*window, appcore::cmd::kSave);
        EXPECT_EQ(BytesOf(file), opened.record) << "Save wrote another file";
        EXPECT_EQ(fs::is_symlink(file), link);
        return opened;
    };
    return {what, extension, true, save, open};
}

// A component's save (every dialog's "Save ..." goes through
// SaveComponentFile) and load (every "Load" through
// ChooseComponentFileToOpen). The component is named with the row's name as
// a text of the code page, and offered under it.
template <typename Component>
ChooserKind ComponentKind(const char* what, const appcore::ComponentFileType& type,
                          std::function<void(Component&)> mark) {
    const auto save = [type, mark](ScriptedFileChooser& chooser, const NameRow& row, const QString& answer) {
        Component component(row.nameText);
        mark(component);
        ui::ChooserDocumentFiles files;
        chooser.answers = {answer};
        SaveComponentFile(
            component, [] { return true; }, files, type);
        // A name the code page held nothing of offers nothing.
        EXPECT_EQ(chooser.names.back().toStdString(),
                  !row.nameText.empty() ? row.name + type.extension : std::string());
        return RecordOf(component);
    };
    const auto open = [](ScriptedFileChooser& chooser, const QString& answer) {
        ui::ChooserDocumentFiles files;
        chooser.answers = {answer};
        // Every load chooser lists exchanger or compressor files.
        const std::string path = ChooseComponentFileToOpen(files, std::is_same_v<Component, components::CCompressor>
                                                                      ? appcore::CompressorFileType()
                                                                      : appcore::ExchangerFileType());
        Component loaded("Aux");
        EXPECT_TRUE(appcore::LoadComponentFile(loaded, path));
        return Opened{RecordOf(loaded), {}};
    };
    return {what, type.extension, false, save, open};
}

const ChooserKind kChooserKinds[] = {
    StudyWindowKind<CTheoreticalCycle, CTheoreticalCycleDlg>(
        "theoretical", ".tcf",
        [](CTheoreticalCycle& study) { study.FindRealVariable("TheoCycCondTemp")->value = 313.15; },
        [](shell::CDocument& document) {
            return std::make_unique<CTheoreticalCycleDlg>(document, fluids::testing::StagedRefrigerants());
        }),
    StudyWindowKind<cycle::CRealCycle, CWorkingCycleDlg>(
        "working", ".rcf",
        [](cycle::CRealCycle& cycle) { cycle.FindRealVariable("RealCycSubcooling")->value += 2.0; },
        [](shell::CDocument& document) {
            return std::make_unique<CWorkingCycleDlg>(document, fluids::testing::StagedRefrigerants(),
                                                      CycleDialogs());
        }),
    StudyWindowKind<CStandAloneCorvex, CStandAloneCorvexFV>(
        "standalone", ".shf",
        [](CStandAloneCorvex& study) { study.FindRealVariable("CondMassFlowRate")->value = 0.07; },
        [](shell::CDocument& document) {
            return std::make_unique<CStandAloneCorvexFV>(document, fluids::testing::StagedRefrigerants(),
                                                         testing::CancelledCorvexDefine);
        }),
    ComponentKind<components::CHeatExchanger>("exchanger", appcore::ExchangerFileType(),
                                              [](components::CHeatExchanger& exchanger) {
                                                  exchanger.FindIntegerVariable("PlateNumberPlates")->value = 30;
                                              }),
    ComponentKind<components::CCompressor>(
        "compressor", appcore::CompressorFileType(),
        [](components::CCompressor& compressor) { compressor.FindRealVariable("CompDataDisp")->value *= 1.5; }),
    // The plate dialog's own chooser: no filter, no extension.
    ComponentKind<components::CHeatExchanger>("plates", {},
                                              [](components::CHeatExchanger& exchanger) {
                                                  exchanger.ChangeExchangerType(4);
                                                  exchanger.FindIntegerVariable("PlateNumberPlates")->value = 30;
                                              }),
};

class ChosenFileNamesTest : public ::testing::TestWithParam<ChooserKind> {
protected:
    ChosenFileNamesTest()
        : m_context({.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}) {}
    ~ChosenFileNamesTest() override { appcore::LastFileFolder().clear(); }

    // The row's folder, made, and the file name the chooser is given.
    fs::path FolderOf(const NameRow& row) const {
        const fs::path folder = !row.folder.empty() ? m_root / row.folder : m_root;
        fs::create_directories(folder);
        return folder;
    }
    std::string FileNameOf(const NameRow& row) const { return row.name + GetParam().extension; }

    const fs::path m_root = fs::current_path() / "names";
    framework::ScopedContext m_context;
    ui::testing::ScriptedPresenter m_presenter;
    ScriptedFileChooser m_chooser;
};

TEST_P(ChosenFileNamesTest, EveryNameIsWrittenListedAndOpenedAsGiven) {
    const ChooserKind& kind = GetParam();
    std::map<fs::path, std::size_t> filesInFolder;
    std::vector<std::string> records;
    for (const NameRow& row : kNameRows) {
        SCOPED_TRACE(row.what);
        const fs::path folder = FolderOf(row);
        const QString given = QString::fromUtf8((folder / (row.typed ? row.name : FileNameOf(row))).string());
        records.push_back(kind.save(m_chooser, row, given));
        ExpectListed(folder, FileNameOf(row));
        EXPECT_EQ(static_cast<std::size_t>(QtListing(folder).size()), ++filesInFolder[folder])
            << "a file was replaced or added";
    }
    // A later name replaced no earlier file.
    for (const NameRow& row : kNameRows)
        ExpectListed(FolderOf(row), FileNameOf(row));
    for (const auto& [folder, count] : filesInFolder) {
        EXPECT_EQ(static_cast<std::size_t>(QtListing(folder).size()), count) << folder;
        EXPECT_EQ(StdListing(folder).size(), count) << folder;
    }

    for (std::size_t i = 0; i < std::size(kNameRows); ++i) {
        const NameRow& row = kNameRows[i];
        SCOPED_TRACE(row.what);
        const fs::path folder = FolderOf(row);
        const QString entry = ListedEntry(folder, FileNameOf(row));
        ASSERT_FALSE(entry.isEmpty());
        const Opened opened = kind.open(m_chooser, entry);
        EXPECT_EQ(opened.record, records[i]);
        // The title shows the file's own name, whatever the code page holds.
        if (kind.titled) {
            EXPECT_EQ(opened.title, (folder / FileNameOf(row)).string());
        }
        EXPECT_EQ(static_cast<std::size_t>(QtListing(folder).size()), filesInFolder[folder]);
    }
    EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
    EXPECT_TRUE(m_chooser.answers.empty());
}

// "current<ext>", a link to "Проекты/Цикл<ext>", given to the save chooser
// and then to the open chooser: the file behind the link is written, by the
// save and by the Save of the window that opened the link, and the link
// stays.
TEST_P(ChosenFileNamesTest, AFileChosenThroughALinkIsWrittenBehindIt) {
    const ChooserKind& kind = GetParam();
    const NameRow row{"link", "Проекты", "Цикл", ""};
    const fs::path target = FolderOf(row) / FileNameOf(row);
    std::ofstream(target, std::ios::binary) << "earlier";
    const fs::path link = m_root / ("current" + kind.extension);
    fs::create_symlink(fs::path(row.folder) / FileNameOf(row), link);
    const QString given = QString::fromUtf8(link.string());

    const std::string record = kind.save(m_chooser, row, given);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(BytesOf(target), record);
    const Opened opened = kind.open(m_chooser, given);
    EXPECT_EQ(opened.record, record);
    EXPECT_TRUE(fs::is_symlink(link));
    if (kind.titled) {
        EXPECT_EQ(opened.title, link.string());
    }
    EXPECT_EQ(StdListing(FolderOf(row)), std::vector<std::string>{FileNameOf(row)});
    EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
}

// Entries of a folder, links marked, as they are before and after a save.
std::set<std::string> EntriesOf(const fs::path& folder) {
    std::set<std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        entries.insert(entry.path().filename().string() + (entry.is_symlink() ? " (link)" : ""));
    return entries;
}

// Saves that cannot be made, through every chooser: each says "Error Saving
// File." and, on the next line, the file and why; the folder keeps its
// entries (no temporary file is left, links stay links) and an earlier file
// its content. The superuser, who runs these tests in CI, may write a
// read-only file: the program refuses it all the same.
TEST_P(ChosenFileNamesTest, AFailedSaveSaysWhichFileAndWhyAndKeepsEveryFile) {
    const ChooserKind& kind = GetParam();
    const std::string ext = kind.extension;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const struct {
        const char* what;
        // Makes the row's files in `folder` and gives the path the chooser
        // answers and the file as the message names it.
        std::function<std::pair<fs::path, std::string>(const fs::path& folder)> make;
        std::string reason;
        bool withExtensionOnly = false;  // a row for the kinds that add an extension
    } rows[] = {
        {"a read-only file",
         [&](const fs::path& folder) {
             std::ofstream(folder / ("plant" + ext), std::ios::binary) << "earlier";
             fs::permissions(folder / ("plant" + ext), readOnly);
             return std::pair{folder / ("plant" + ext), (folder / ("plant" + ext)).string()};
         },
         std::generic_category().message(EACCES)},
        {"a read-only file behind a link",
         [&](const fs::path& folder) {
             std::ofstream(folder / ("plant" + ext), std::ios::binary) << "earlier";
             fs::permissions(folder / ("plant" + ext), readOnly);
             fs::create_symlink("plant" + ext, folder / ("current" + ext));
             return std::pair{folder / ("current" + ext), (folder / ("current" + ext)).string() + " (a link to " +
                                                              (folder / ("plant" + ext)).string() + ")"};
         },
         std::generic_category().message(EACCES)},
        {"a loop of links",
         [&](const fs::path& folder) {
             fs::create_symlink("b" + ext, folder / ("a" + ext));
             fs::create_symlink("a" + ext, folder / ("b" + ext));
             return std::pair{folder / ("a" + ext), (folder / ("a" + ext)).string()};
         },
         std::generic_category().message(ELOOP)},
        {"a name of 256 bytes",
         [&](const fs::path& folder) {
             const fs::path path = folder / (std::string(256 - ext.size(), 'a') + ext);
             return std::pair{path, path.string()};
         },
         std::generic_category().message(ENAMETOOLONG)},
        {"a name that is only the extension",
         [&](const fs::path& folder) {
             return std::pair{folder / ext, (folder / ext).string()};
         },
         "the name is only the extension", true},
    };
    for (const auto& row : rows) {
        if (row.withExtensionOnly && ext.empty())
            continue;
        SCOPED_TRACE(row.what);
        const fs::path folder = m_root / row.what;
        fs::create_directories(folder);
        const auto [answer, named] = row.make(folder);
        const std::set<std::string> before = EntriesOf(folder);
        m_presenter.boxes.clear();
        kind.save(m_chooser, {row.what, "", "plant", "plant"}, QString::fromUtf8(answer.string()));
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].kind, ui::testing::ScriptedPresenter::Kind::error);
        EXPECT_EQ(m_presenter.boxes[0].text, "Error Saving File.\n" + named + ": " + row.reason);
        EXPECT_EQ(EntriesOf(folder), before);
        if (fs::exists(folder / ("plant" + ext))) {
            EXPECT_EQ(BytesOf(folder / ("plant" + ext)), "earlier");
        }
    }
    EXPECT_TRUE(m_chooser.answers.empty());
}

// One name with a dot typed in every kind's save chooser in one folder: each
// kind writes a file of its own, which replaces no other kind's and asks
// nothing.
TEST(ChosenFileNamesOfEveryKindTest, ADotTypedReplacesNoFileOfAnotherKind) {
    framework::ScopedContext context(
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())});
    ui::testing::ScriptedPresenter presenter;
    ScriptedFileChooser chooser;
    const NameRow row{"dot", "", "Anlage R-410A 3.5 kW", "Anlage R-410A 3.5 kW", true};
    const fs::path folder = fs::current_path() / "kinds";
    fs::create_directories(folder);
    std::vector<std::string> expected;
    for (const ChooserKind& kind : kChooserKinds) {
        SCOPED_TRACE(kind.what);
        kind.save(chooser, row, QString::fromUtf8((folder / row.name).string()));
        expected.push_back(row.name + kind.extension);
        std::vector<std::string> listed = StdListing(folder);
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
    }
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front().text;
    appcore::LastFileFolder().clear();
}

// Every study window of the program has its kind here.
TEST(ChosenFileNamesKindsTest, EveryStudyWindowHasItsKind) {
    std::set<std::string> windows;
    for (const testing::StudyWindowKind& window : testing::StudyWindows())
        windows.insert(window.extension);
    std::set<std::string> kinds;
    for (const ChooserKind& kind : kChooserKinds)
        if (kind.titled)
            kinds.insert(kind.extension);
    EXPECT_EQ(kinds, windows);
}

INSTANTIATE_TEST_SUITE_P(Choosers, ChosenFileNamesTest, ::testing::ValuesIn(kChooserKinds),
                         [](const ::testing::TestParamInfo<ChooserKind>& info) { return info.param.what; });

}  // namespace
}  // namespace studies
