// Links that a member of a shared data folder puts at the names of the
// folder's own files, aimed at a private file of the engineer's outside the
// folder (or at nothing): at each lock file's name, at the preferences and
// at each catalogue, the member owning the folder of the link too (as `cp
// -a` leaves a folder a member copied). The engineer then starts, calculates (F10), makes a
// saturation table (F7), saves the preferences (Preferences' OK) and the
// catalogues, as the program does. The private file keeps its bytes, mode,
// owner and group, nothing is made where a dangling link points, a lock
// refused names its file, and a catalogue's question names the file a Yes
// replaces: the folder's own, at its name.
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "appcore/command_ids.h"
#include "components/catalogue_save.h"
#include "components/catalogues_startup.h"
#include "components/material.h"
#include "desktop/shell/document.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/ui/database_loader.h"
#include "fluids/ui/property_study_dlg.h"
#include "framework/calyx_exception.h"
#include "framework/context.h"
#include "framework/file_changes.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "platform/testing/scoped_owners.h"
#include "platform/working_files_lock.h"
#include "results/ui/results_doc.h"
#include "results/ui/testing/fake_opener.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/execution_dlg.h"
#include "studies/ui/theoretical_calculation.h"
#include "testing/temp_folder.h"

namespace studies {
namespace {

namespace fs = std::filesystem;

constexpr int kWaitMs = 60000;
// The member who puts the links, without an account: only the number
// counts. The engineer makes the links; the member's are played.
constexpr uid_t kOtherMember = 61011;

// The step of the engineer's that meets the link.
enum class Step { start, calculate, saturationTable, preferencesOk, catalogueSave };

struct Row {
    const char* name;
    const char* at;  // in bin/
    Step step;
    bool dangling;       // the link points at nothing
    bool othersLink;     // made by another member (a lock's: by the engineer)
    bool membersFolder;  // the link's folder is the member's
};

const Row kRows[] = {
    {"fluid-list lock, start", platform::kFluidListLock, Step::start, false, false, false},
    {"fluid-list lock, start, dangling", platform::kFluidListLock, Step::start, true, false, false},
    {"solver lock, F10", platform::kSolverFilesLock, Step::calculate, false, false, false},
    {"solver lock, F10, dangling", platform::kSolverFilesLock, Step::calculate, true, false, false},
    {"property tables lock, F7", platform::kPropertyTablesLock, Step::saturationTable, false, false, false},
    {"property tables lock, F7, dangling", platform::kPropertyTablesLock, Step::saturationTable, true, false, false},
    {"preferences, OK", "conf/Preferences.bin", Step::preferencesOk, false, true, false},
    {"preferences, OK, dangling", "conf/Preferences.bin", Step::preferencesOk, true, true, false},
    {"preferences, OK, dangling, the member's folder", "conf/Preferences.bin", Step::preferencesOk, true, true, true},
    {"materials, save", components::kMaterialsFileName, Step::catalogueSave, false, true, false},
    {"materials, save, dangling", components::kMaterialsFileName, Step::catalogueSave, true, true, false},
    {"materials, save, dangling, the member's folder", components::kMaterialsFileName, Step::catalogueSave, true,
     true, true},
    {"insulations, save", components::kInsulationsFileName, Step::catalogueSave, false, true, false},
    {"insulations, save, dangling", components::kInsulationsFileName, Step::catalogueSave, true, true, false},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class PlantedLinksTest : public ::testing::TestWithParam<Row> {};

// A data folder of the staged programs and files, in a folder of its own
// beside the engineer's home.
fs::path StageDataFolder(const fs::path& temp) {
    const fs::path staged = fs::path(CALYX_DATA_DIR) / "bin";
    const fs::path bin = temp / "data" / "bin";
    fs::create_directories(bin / "Fluids_int");
    fs::create_directories(bin / "conf");
    for (const char* name : {"kestrel", "limites", "libthermolink.so", "libfluidcore.so", "Fluids_int/R22.idx",
                             "Fluids_int/R134A.idx", "conf/UnitSystem.bin", "conf/Preferences.bin"})
        fs::copy_file(staged / name, bin / name);
    return bin;
}

// The texts of the boxes shown, one per line.
std::string Texts(const ui::testing::ScriptedPresenter& presenter) {
    std::string texts;
    for (const auto& box : presenter.boxes)
        texts += box.text + "\n";
    return texts;
}

TEST_P(PlantedLinksTest, TheEngineersFileStaysAsItWas) {
    const Row& row = GetParam();
    calyx::testing::TempFolder temp("planted-links");
    const fs::path bin = StageDataFolder(temp.path());
    const fs::path home = temp.path() / "home";
    fs::create_directory(home);
    const fs::path victim = home / "notes";
    const fs::path pointedAt = row.dangling ? home / "gone" : victim;
    {
        const int fd = ::open(victim.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "private", 7), 7);
        ::close(fd);
    }
    struct stat before {};
    ASSERT_EQ(::stat(victim.c_str(), &before), 0);
    const fs::path link = bin / row.at;
    platform::testing::ScopedOwners owners;
    const auto plant = [&] {
        fs::remove(link);
        fs::create_symlink(pointedAt, link);
        if (row.othersLink)
            owners.give(link, kOtherMember);
        if (row.membersFolder)
            owners.give(link.parent_path(), kOtherMember);
    };

    fs::current_path(bin);
    ui::testing::ScriptedPresenter presenter;
    ui::testing::ScriptedDialogRunner dialogs;
    results::testing::FakeOpener opener;
    opener.Add(
        "Working Results", [] { return std::make_unique<results::CResultsDoc>(); },
        [](shell::CDocument& document) { return new results::testing::SetTakingView(document); });
    framework::CUnitSystems unitSystems;
    unitSystems.Load((bin / "conf" / "UnitSystem.bin").string());
    unitSystems.SetCurrentSystem(0);
    const framework::ScopedContext units({.unitSystems = &unitSystems});
    framework::ForgetProgramFiles();

    // The start: preferences, catalogues, fluid list; a lock's link is
    // there before, another member's link at a file of the folder is put
    // while the program runs.
    if (!row.othersLink)
        plant();
    framework::CPreferences preferences;
    EXPECT_NO_THROW(preferences.ReadProtectedFile());
    components::LoadMaterialCatalogues(bin);
    // A start-up that cannot go on throws what it shows.
    std::string startFailure;
    int loaded = -1;
    try {
        loaded = fluids::DatabaseFluidLoader().LoadFluids(bin);
    } catch (const framework::CCalyxException& failure) {
        startFailure = failure.GetMessage();
    }
    if (row.step == Step::start) {
        EXPECT_NE(loaded, 0);
    } else {
        ASSERT_EQ(loaded, 0) << startFailure << Texts(presenter);
        ASSERT_TRUE(presenter.boxes.empty()) << Texts(presenter);
    }
    if (row.othersLink)
        plant();

    switch (row.step) {
        case Step::start:
            break;
        case Step::calculate: {
            CTheoreticalCycle study;
            CTheoreticalCalculation calculation(study, {{}, {}, [] { return std::string("Theo1"); }});
            calculation.OnCalculate();
            EXPECT_EQ(study.GetResults(), nullptr);
            break;
        }
        case Step::saturationTable: {
            shell::CCalyxDoc document;
            document.SetTitle("Saturation1");
            fluids::CSaturationFV view(document, fluids::theRefrigerantDatabase);
            for (const auto& [id, text] : {std::pair{1003, "-20"}, std::pair{1005, "0"}, std::pair{1007, "10"}}) {
                QLineEdit* edit = ui::testing::Child<QLineEdit>(view, id);
                edit->clear();
                QTest::keyClicks(edit, QString::fromLatin1(text));
            }
            view.execute(appcore::cmd::kCalculate);
            EXPECT_TRUE(opener.frames.empty());
            break;
        }
        case Step::preferencesOk:
            preferences.UNITSYSTEM = 1;
            // Where Preferences' OK writes them (CPreferences::
            // WriteProtectedFile), with the member's links played.
            preferences.WriteProtectedFileTo("./conf/Preferences.bin", owners.played());
            EXPECT_TRUE(presenter.boxes.empty()) << Texts(presenter);
            break;
        case Step::catalogueSave: {
            // The catalogue changed since it was read: Yes replaces the
            // folder's file at its name.
            presenter.answers.push_back(framework::kIdYes);
            const bool materials = std::string(row.at) == components::kMaterialsFileName;
            if (materials) {
                components::theMaterialList->Add(components::CMaterial("Planted"));
                EXPECT_TRUE(components::SaveCatalogue(*components::theMaterialList, row.at, owners.played()));
            } else {
                components::theInsulationList->Add(components::CInsulation("Planted"));
                EXPECT_TRUE(components::SaveCatalogue(*components::theInsulationList, row.at, owners.played()));
            }
            ASSERT_EQ(presenter.boxes.size(), 1u) << Texts(presenter);
            EXPECT_EQ(
                presenter.boxes[0].text,
                link.string() + " has changed since the program read or wrote it.\nDo you want to replace it?");
            break;
        }
    }
    components::ReleaseCatalogues();

    if (row.othersLink) {
        // The folder's file, made anew at its name.
        EXPECT_FALSE(fs::is_symlink(link));
        EXPECT_TRUE(fs::is_regular_file(link));
    } else {
        // The lock refused, naming its file and why.
        const std::string shown = startFailure + Texts(presenter);
        EXPECT_NE(shown.find(link.string() + ": " + platform::kLinkAtTheName), std::string::npos) << shown;
        EXPECT_TRUE(fs::is_symlink(link));
    }
    EXPECT_FALSE(fs::exists(home / "gone")) << "made where the dangling link points";
    struct stat after {};
    ASSERT_EQ(::stat(victim.c_str(), &after), 0);
    std::string bytes(64, '\0');
    const int fd = ::open(victim.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    bytes.resize(static_cast<std::size_t>(::read(fd, bytes.data(), bytes.size())));
    ::close(fd);
    EXPECT_EQ(bytes, "private");
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
}

INSTANTIATE_TEST_SUITE_P(Links, PlantedLinksTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace studies
