// Open, Save, Save As and Default Values of a theoretical-cycle window, with
// file choices scripted through the program's chooser and scripted answers,
// on files in the test's own folder.
#include "studies/study_documents.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "appcore/last_file_folder.h"
#include "desktop/ui/chooser_document_files.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "framework/file_changes.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "framework/testing/file_writes.h"
#include "platform/file_steps.h"
#include "platform/testing/step_observer.h"
#include "platform/testing/unreadable_file.h"
#include "studies/theoretical_cycle.h"
#include "testing/binding_permissions.h"

namespace studies {
namespace {

namespace fs = std::filesystem;
using ui::testing::ScriptedFileChooser;
using ui::testing::ScriptedPresenter;

constexpr const char* kOpenFailed = "Error Opening File. Maybe the selected file is not in a valid format.\n";
constexpr const char* kSaveFailed = "Error Saving File.\n";
constexpr const char* kCorrupted = "This file is corrupted. The data shown may be incorrect.";
constexpr const char* kResultsDiscarded =
    "An error has occurred while loading the results saved with the file. The program will discard these results.";

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::unique_ptr<framework::CResultsSet> SomeResults() {
    auto results = std::make_unique<framework::CResultsSet>();
    results->SetName("TheoreticalCycle");
    auto node = std::make_unique<framework::CResultsNode>();
    node->SetName("Results");
    auto table = std::make_unique<framework::CDetailedResultTable>();
    table->SetName("Summary");
    table->AddColumn(std::make_unique<framework::CRealResultVariable>(
        "COP", "", "COP", true, framework::CRealResultVariable::Cases{{3.25}}, 36));
    node->GetTables().push_back(std::move(table));
    results->GetNodes().push_back(std::move(node));
    return results;
}

// A window's side of the commands: what it was asked to do.
struct FakeView {
    int stored = 0;
    int shown = 0;
    std::string title = "Theoretical1";

    CTheoreticalCycleDocuments::ViewSteps steps() {
        return {[this] { ++stored; }, [this] { ++shown; }, [this](const std::string& t) { title = t; }};
    }
};

class TheoreticalCycleDocumentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        appcore::LastFileFolder().clear();
        folder = fs::current_path().string();
    }
    std::string folder;
    ScriptedPresenter presenter;
    ScriptedFileChooser chooser;
    ui::ChooserDocumentFiles files;
};

double CondensingTemperature(const CTheoreticalCycle& study) {
    return study.FindRealVariable("TheoCycCondTemp")->value;
}
void SetCondensingTemperature(CTheoreticalCycle& study, double value) {
    study.FindRealVariable("TheoCycCondTemp")->value = value;
}

TEST_F(TheoreticalCycleDocumentsTest, SaveOfANewStudyAsksForANameThenSavesInPlace) {
    FakeView view;
    CTheoreticalCycleDocuments documents(TheoreticalCycleFileType(), view.steps(), files);
    chooser.answers = {QString::fromStdString(folder + "/plant")};
    documents.OnFileSave();
    ASSERT_EQ(chooser.titles.size(), 1u);
    EXPECT_EQ(chooser.titles[0], "Save file as ...");
    EXPECT_EQ(chooser.filters[0], "Theoretical Cycle file (*.tcf);;All files (*)");
    const std::string path = folder + "/plant.tcf";
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(view.title, path);
    EXPECT_EQ(appcore::LastFileFolder(), path);
    EXPECT_EQ(documents.study().FindStringVariable("LoadFileName")->value, "plant.tcf");
    EXPECT_EQ(documents.study().FindStringVariable("LoadFilePath")->value, folder);

    // The second Save writes the same file without a dialog.
    SetCondensingTemperature(documents.study(), 318.15);
    view.title = "kept";
    documents.OnFileSave();
    EXPECT_EQ(chooser.titles.size(), 1u);
    EXPECT_EQ(view.title, "kept");
    CTheoreticalCycle reread;
    ASSERT_EQ(reread.LoadFromFile(path), 0);
    EXPECT_EQ(CondensingTemperature(reread), 318.15);
    EXPECT_TRUE(presenter.boxes.empty());

    // Save As starts in the last file's folder and offers the study's name.
    chooser.answers = {QString()};
    documents.OnFileSaveAs();
    ASSERT_EQ(chooser.folders.size(), 2u);
    EXPECT_EQ(chooser.folders[1].toStdString(), folder);
    EXPECT_EQ(chooser.names[1].toStdString(), "plant.tcf");
}

TEST_F(TheoreticalCycleDocumentsTest, OpenRoundTripsWithAndWithoutResults) {
    for (bool withResults : {false, true}) {
        SCOPED_TRACE(withResults);
        const std::string path = folder + (withResults ? "/with.tcf" : "/without.tcf");
        {
            CTheoreticalCycle saved;
            SetCondensingTemperature(saved, 313.15);
            if (withResults)
                saved.SetResults(SomeResults());
            ASSERT_EQ(framework::testing::SaveFileOf(saved, path), 0);
        }
        FakeView view;
        CTheoreticalCycleDocuments documents(TheoreticalCycleFileType(), view.steps(), files);
        chooser.answers = {QString::fromStdString(path)};
        documents.OnFileOpen();
        EXPECT_EQ(chooser.titles.back(), "Open file...");
        EXPECT_EQ(view.shown, 1);
        EXPECT_EQ(view.title, path);
        EXPECT_EQ(CondensingTemperature(documents.study()), 313.15);
        EXPECT_EQ(documents.study().GetResults() != nullptr, withResults);
        EXPECT_EQ(documents.study().FindStringVariable("LoadFilePath")->value, folder);
        EXPECT_EQ(appcore::LastFileFolder(), path);
        EXPECT_TRUE(presenter.boxes.empty());
    }
    // The next dialog starts in the last chosen file's folder.
    FakeView view;
    CTheoreticalCycleDocuments documents(TheoreticalCycleFileType(), view.steps(), files);
    chooser.answers = {QString()};
    documents.OnFileOpen();
    EXPECT_EQ(chooser.folders.back().toStdString(), folder);
    EXPECT_EQ(chooser.names.back().toStdString(), "");
    EXPECT_EQ(view.shown, 0);
}

// A name typed without its extension that names no file: the study's file
// of that name.
TEST_F(TheoreticalCycleDocumentsTest, OpenTakesANameTypedWithoutItsExtension) {
    CTheoreticalCycle saved;
    SetCondensingTemperature(saved, 313.15);
    ASSERT_EQ(framework::testing::SaveFileOf(saved, folder + "/plant.tcf"), 0);
    FakeView view;
    CTheoreticalCycleDocuments documents(TheoreticalCycleFileType(), view.steps(), files);
    chooser.answers = {QString::fromStdString(folder + "/plant")};
    EXPECT_TRUE(documents.OnFileOpen());
    EXPECT_EQ(CondensingTemperature(documents.study()), 313.15);
    EXPECT_EQ(view.title, folder + "/plant.tcf");
    EXPECT_EQ(appcore::LastFileFolder(), folder + "/plant.tcf");
    EXPECT_TRUE(presenter.boxes.empty());
}

// Files that cannot be taken whole: what the user sees and what the window
// keeps.
TEST_F(TheoreticalCycleDocumentsTest, DamagedFiles) {
    std::string plain, withResults;
    {
        CTheoreticalCycle saved;
        SetCondensingTemperature(saved, 313.15);
        ASSERT_EQ(framework::testing::SaveFileOf(saved, folder + "/plain.tcf"), 0);
        saved.SetResults(SomeResults());
        ASSERT_EQ(framework::testing::SaveFileOf(saved, folder + "/results.tcf"), 0);
        plain = ReadBytes(folder + "/plain.tcf");
        withResults = ReadBytes(folder + "/results.tcf");
    }
    ASSERT_GT(withResults.size(), plain.size() + 8);
    struct Row {
        const char* what;
        std::string bytes;    // empty: no file
        std::string message;  // ends with ": " when what was wrong follows
        bool shown;           // the loaded inputs replace the window's
    };
    const std::string path = folder + "/damaged.tcf";
    // The file and the system's reason follow, in place of the text's
    // guess, or where its content ended.
    const std::string openFailed = kOpenFailed + path + ": ";
    const Row rows[] = {
        {"missing file", "", "Error Opening File.\n" + path + ": " + std::generic_category().message(ENOENT),
         false},
        {"not a study", "garbage", openFailed, false},
        {"truncated inputs", plain.substr(0, plain.size() / 2), openFailed, false},
        {"one byte appended", plain + "x", kCorrupted, false},
        {"damaged results", withResults.substr(0, withResults.size() - 4), kResultsDiscarded, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove(path);
        if (!row.bytes.empty())
            WriteBytes(path, row.bytes);
        FakeView view;
        CTheoreticalCycleDocuments documents(TheoreticalCycleFileType(), view.steps(), files);
        documents.study().SetResults(SomeResults());
        chooser.answers = {QString::fromStdString(path)};
        presenter.boxes.clear();
        documents.OnFileOpen();
        ASSERT_EQ(presenter.boxes.size(), 1u);
        if (row.message.ends_with(": ")) {
            EXPECT_TRUE(presenter.boxes[0].text.starts_with(row.message)) << presenter.boxes[0].text;
            EXPECT_GT(presenter.boxes[0].text.size(), row.message.size()) << presenter.boxes[0].text;
        } else {
            EXPECT_EQ(presenter.boxes[0].text, row.message);
        }
        EXPECT_EQ(view.shown, row.shown ? 1 : 0);
        EXPECT_EQ(CondensingTemperature(documents.study()), row.shown ? 313.15 : 323.15);
        EXPECT_EQ(documents.study().GetResults() == nullptr, row.shown);
        EXPECT_EQ(view.title, row.shown ? path : "Theoretical1");
    }
}

// A study file that is there but cannot be read (mode 0200, a folder, a
// pipe another program holds): Open says so with the file and the system's
// reason and keeps the window's study, and a save to that file asks before
// it replaces what nobody here has read; No keeps it, Yes writes the study.
TEST_F(TheoreticalCycleDocumentsTest, AFileThatCannotBeReadIsSaidAndASaveOverItAsks) {
    const calyx::testing::BindingPermissions permissions;
    if (!permissions.binding())
        GTEST_SKIP() << "permissions do not bind here";
    using platform::testing::Unreadable;
    const std::string engineers = "the engineer's study";
    for (const platform::testing::UnreadableRow& row : platform::testing::UnreadableRows()) {
        SCOPED_TRACE(row.name);
        framework::ForgetProgramFiles();
        const std::string path = folder + "/plant.tcf";
        fs::remove_all(path);
        platform::testing::UnreadableFile obstacle(path, row.kind, engineers);
        FakeView view;
        CTheoreticalCycleDocuments documents(TheoreticalCycleFileType(), view.steps(), files);
        SetCondensingTemperature(documents.study(), 318.15);
        presenter.boxes.clear();
        chooser.answers = {QString::fromStdString(path)};
        EXPECT_FALSE(documents.OnFileOpen());
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].kind, ScriptedPresenter::Kind::error);
        EXPECT_EQ(presenter.boxes[0].text, "Error Opening File.\n" + path + ": " + row.reason);
        EXPECT_EQ(CondensingTemperature(documents.study()), 318.15) << "the window's study stays";
        EXPECT_EQ(view.title, "Theoretical1");

        chooser.answers = {QString::fromStdString(path)};
        presenter.answers = {framework::kIdNo};
        EXPECT_FALSE(documents.OnFileSaveAs());
        ASSERT_EQ(presenter.boxes.size(), 2u);
        EXPECT_EQ(presenter.boxes[1].kind, ScriptedPresenter::Kind::question);
        EXPECT_TRUE(presenter.boxes[1].defaultNo) << "Return keeps the engineer's file";
        EXPECT_EQ(presenter.boxes[1].text,
                  path + " could not be read: what it holds is unknown.\nDo you want to replace it?");
        EXPECT_EQ(view.title, "Theoretical1");
        EXPECT_TRUE(obstacle.Kept()) << "the engineer's file as it was";
        if (row.kind == Unreadable::writeOnly) {
            // Yes writes the study; the window then knows its file, and its
            // next save asks nothing.
            chooser.answers = {QString::fromStdString(path)};
            presenter.answers = {framework::kIdYes};
            EXPECT_TRUE(documents.OnFileSaveAs());
            EXPECT_EQ(presenter.boxes.size(), 3u);
            EXPECT_EQ(ReadBytes(path), documents.study().FileBytes());
            EXPECT_TRUE(documents.OnFileSave());
            EXPECT_EQ(presenter.boxes.size(), 3u);
        }
    }
    framework::ForgetProgramFiles();
}

// The program remembers a file it could not read, whichever window tried:
// another window's save over it asks too, until a window reads the file.
TEST_F(TheoreticalCycleDocumentsTest, AFileOneWindowCouldNotReadIsAskedAboutByAnother) {
    framework::ForgetProgramFiles();
    const std::string path = folder + "/plant.tcf";
    fs::remove_all(path);
    const std::string question = path + " could not be read: what it holds is unknown.\nDo you want to replace it?";
    FakeView firstView, secondView;
    CTheoreticalCycleDocuments first(TheoreticalCycleFileType(), firstView.steps(), files);
    CTheoreticalCycleDocuments second(TheoreticalCycleFileType(), secondView.steps(), files);
    {
        platform::testing::UnreadableFile obstacle(path, platform::testing::Unreadable::folder, "");
        chooser.answers = {QString::fromStdString(path)};
        EXPECT_FALSE(first.OnFileOpen());
        chooser.answers = {QString::fromStdString(path)};
        presenter.answers = {framework::kIdNo};
        EXPECT_FALSE(second.OnFileSaveAs());
        ASSERT_EQ(presenter.boxes.size(), 2u);
        EXPECT_EQ(presenter.boxes[1].text, question);
        EXPECT_TRUE(obstacle.Kept());
    }
    // A study is there now, and the second window reads it: what the file
    // holds is known, and the first window's save asks nothing.
    fs::remove_all(path);
    ASSERT_EQ(framework::testing::SaveFileOf(CTheoreticalCycle(), path), 0);
    chooser.answers = {QString::fromStdString(path)};
    EXPECT_TRUE(second.OnFileOpen());
    chooser.answers = {QString::fromStdString(path)};
    presenter.boxes.clear();
    EXPECT_TRUE(first.OnFileSaveAs());
    EXPECT_EQ(presenter.boxes.size(), 0u);
    framework::ForgetProgramFiles();
}

// Open reads the file once and remembers the very bytes it shows: another
// program's write while the file is read is not taken for what the window
// shows, and the next save asks before it replaces that write.
TEST_F(TheoreticalCycleDocumentsTest, OpenReadsTheFileOnceAndRemembersWhatItShows) {
    const std::string path = folder + "/plant.tcf";
    CTheoreticalCycle opened;
    SetCondensingTemperature(opened, 313.15);
    ASSERT_EQ(framework::testing::SaveFileOf(opened, path), 0);
    CTheoreticalCycle others;
    SetCondensingTemperature(others, 318.15);
    int piecesRead = 0;
    FakeView view;
    CTheoreticalCycleDocuments documents(TheoreticalCycleFileType(), view.steps(), files);
    chooser.answers = {QString::fromStdString(path)};
    bool opening = false;
    {
        const platform::testing::ScopedStepObserver observer([&](platform::FileStep step, const fs::path& at) {
            if (step != platform::FileStep::pieceRead || at != fs::path(path))
                return;
            if (++piecesRead == 1)
                WriteBytes(path, others.FileBytes());
        });
        opening = documents.OnFileOpen();
    }
    ASSERT_TRUE(opening);
    EXPECT_EQ(piecesRead, 1) << "one read of a file of one piece";
    EXPECT_EQ(CondensingTemperature(documents.study()), 313.15) << "what was read";
    presenter.answers = {framework::kIdNo};
    EXPECT_FALSE(documents.OnFileSave());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              path + " has changed since this window opened or saved it.\nDo you want to replace it?");
    EXPECT_EQ(ReadBytes(path), others.FileBytes());
}

TEST_F(TheoreticalCycleDocumentsTest, FailedSaveKeepsTheOldFileAndNames) {
    FakeView view;
    CTheoreticalCycleDocuments documents(TheoreticalCycleFileType(), view.steps(), files);
    chooser.answers = {QString::fromStdString(folder + "/plant.tcf")};
    documents.OnFileSaveAs();
    const std::string before = ReadBytes(folder + "/plant.tcf");
    const std::string title = view.title;

    SetCondensingTemperature(documents.study(), 318.15);
    chooser.answers = {QString::fromStdString(folder + "/missing/other.tcf")};
    documents.OnFileSaveAs();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // The file and the system's reason follow on the next line.
    EXPECT_EQ(presenter.boxes[0].text,
              kSaveFailed + folder + "/missing/other.tcf: " + std::generic_category().message(ENOENT));
    EXPECT_EQ(documents.study().FindStringVariable("LoadFileName")->value, "plant.tcf");
    EXPECT_EQ(documents.study().FindStringVariable("LoadFilePath")->value, folder);
    EXPECT_EQ(view.title, title);
    EXPECT_FALSE(fs::exists(folder + "/missing"));

    // A file the engineer set read-only, in a folder that may be written,
    // is refused as a write in place would be, the superuser's save too.
    fs::permissions(folder + "/plant.tcf", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    presenter.boxes.clear();
    documents.OnFileSave();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              kSaveFailed + folder + "/plant.tcf: " + std::generic_category().message(EACCES));
    EXPECT_EQ(ReadBytes(folder + "/plant.tcf"), before);
    EXPECT_EQ(fs::status(folder + "/plant.tcf").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // A disk that fills up during the save, as a file-size limit makes it
    // (the program ignores the signal that would end it): the old file
    // stays whole and no temporary file is left.
    fs::permissions(folder + "/plant.tcf", fs::perms::owner_write, fs::perm_options::add);
    const auto entries = [&] {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> entriesBefore = entries();
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    presenter.boxes.clear();
    documents.OnFileSave();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              kSaveFailed + folder + "/plant.tcf: " + std::generic_category().message(EFBIG));
    EXPECT_EQ(ReadBytes(folder + "/plant.tcf"), before);
    EXPECT_EQ(entries(), entriesBefore);

    // A save over the same file that cannot be replaced keeps it as it was.
    fs::remove(folder + "/plant.tcf");
    fs::create_directory(folder + "/plant.tcf");
    presenter.boxes.clear();
    documents.OnFileSave();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              kSaveFailed + folder + "/plant.tcf: " + std::generic_category().message(EISDIR));
    EXPECT_TRUE(fs::is_directory(folder + "/plant.tcf"));
}

TEST_F(TheoreticalCycleDocumentsTest, DefaultValuesAfterTheQuestion) {
    FakeView view;
    CTheoreticalCycleDocuments documents(TheoreticalCycleFileType(), view.steps(), files);
    SetCondensingTemperature(documents.study(), 318.15);
    documents.study().SetResults(SomeResults());
    chooser.answers = {QString::fromStdString(folder + "/kept.tcf")};
    documents.OnFileSaveAs();
    const std::string kept = ReadBytes(folder + "/kept.tcf");
    view.title = "Theoretical1";
    appcore::LastFileFolder() = folder + "/x.tcf";

    presenter.answers = {framework::kIdNo};
    documents.OnDefaultValues();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "The current values will be replaced. Do you want to continue?");
    EXPECT_EQ(CondensingTemperature(documents.study()), 318.15);
    EXPECT_EQ(view.shown, 0);

    presenter.answers = {framework::kIdYes};
    documents.OnDefaultValues();
    EXPECT_EQ(CondensingTemperature(documents.study()), 323.15);
    EXPECT_EQ(documents.study().GetResults(), nullptr);
    EXPECT_EQ(documents.study().FindStringVariable("LoadFilePath")->value, "");
    EXPECT_EQ(documents.study().GetName(), "Theoretical Cycle");
    EXPECT_EQ(view.shown, 1);
    EXPECT_EQ(view.title, "Theoretical1");
    EXPECT_EQ(appcore::LastFileFolder(), folder + "/x.tcf");

    // The new study has no file: Save asks for one.
    chooser.answers = {QString()};
    documents.OnFileSave();
    EXPECT_EQ(chooser.titles.back(), "Save file as ...");
    EXPECT_EQ(chooser.names.back(), QString());
    EXPECT_EQ(ReadBytes(folder + "/kept.tcf"), kept);
}

}  // namespace
}  // namespace studies
