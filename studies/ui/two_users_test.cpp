// Two users of one data folder that both may write: each in turn, under a
// umask of its own, starts (the preferences, the materials and insulations
// catalogues, the fluid list and limits), saves the preferences and both
// catalogues as the other user will read them, calculates a theoretical
// cycle (the solver's input, progress file, log and results) and makes a
// saturation table (the library's results file), on the files the other
// user left. Each user is this test program again, run as that user; the
// test runs as root and skips otherwise, which ctest reports
// (studies_ui_test.two_users).
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "appcore/command_ids.h"
#include "components/catalogue_save.h"
#include "components/catalogues_startup.h"
#include "components/material.h"
#include "desktop/shell/document.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/testing/property_study.h"
#include "fluids/ui/database_loader.h"
#include "fluids/ui/property_study_dlg.h"
#include "framework/context.h"
#include "framework/results_set.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "results/ui/results_doc.h"
#include "results/ui/testing/fake_opener.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/execution_dlg.h"
#include "studies/ui/theoretical_calculation.h"
#include "testing/temp_folder.h"

namespace studies {
namespace {

namespace fs = std::filesystem;

// The bin/ folder of a user's turn, and the turn's number (from 1).
constexpr const char* kTurnBin = "CALYX_TWO_USERS_BIN";
constexpr const char* kTurnNumber = "CALYX_TWO_USERS_TURN";
constexpr int kWaitMs = 60000;

// The users, without accounts: only their numbers matter to the system.
// Each has a group of its own, of the same number, and may have the
// shared group too.
constexpr uid_t kFirstUser = 61011;
constexpr uid_t kSecondUser = 61012;
constexpr gid_t kSharedGroup = 61100;
constexpr gid_t kNoGroup = static_cast<gid_t>(-1);

// The working files that each turn makes anew.
const char* const kWorkingFiles[] = {"Refrigerantes.txt", "Limites.txt",   "Cuatro_elementos.txt", "Cases.rcr",
                                     "Summary.bin",       "Execution.log", "ResProps.bin"};
// The files of the data folder that each turn saves for all its users.
const char* const kFolderFiles[] = {"conf/Preferences.bin", "ListaMateriales.bin", "ListaInsulations.bin"};

// The material and insulation that turn `turn` adds to the catalogues.
std::string EntryName(int turn) { return "Turn " + std::to_string(turn); }

// One user's turn, run by the tests below as that user; it does nothing on
// its own.
TEST(TwoUsersTurn, DISABLED_OneUsersTurn) {
    const char* folder = std::getenv(kTurnBin);
    const char* number = std::getenv(kTurnNumber);
    ASSERT_NE(folder, nullptr);
    ASSERT_NE(number, nullptr);
    const fs::path bin = folder;
    const int turn = std::atoi(number);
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

    // The preferences and catalogues the other user saved last, read as
    // the start-up reads them; then this turn's, saved as Preferences' OK
    // and the catalogue dialogs save them. Turn n reads turn n - 1's.
    framework::CPreferences preferences;
    EXPECT_NO_THROW(preferences.ReadProtectedFile());
    EXPECT_EQ(preferences.UNITSYSTEM, (turn - 1) % 2);
    components::LoadMaterialCatalogues(bin);
    if (turn > 1) {
        EXPECT_NE(components::theMaterialList->Find(EntryName(turn - 1)), nullptr);
        EXPECT_NE(components::theInsulationList->Find(EntryName(turn - 1)), nullptr);
    }
    components::theMaterialList->Add(components::CMaterial(EntryName(turn)));
    components::theInsulationList->Add(components::CInsulation(EntryName(turn)));
    EXPECT_TRUE(components::SaveCatalogue(*components::theMaterialList, components::kMaterialsFileName));
    EXPECT_TRUE(components::SaveCatalogue(*components::theInsulationList, components::kInsulationsFileName));
    components::ReleaseCatalogues();
    preferences.UNITSYSTEM = turn % 2;
    preferences.WriteProtectedFile();
    for (const auto& box : presenter.boxes)
        ADD_FAILURE() << box.text;
    presenter.boxes.clear();

    // The start-up's fluid list.
    ASSERT_EQ(fluids::DatabaseFluidLoader().LoadFluids(bin), 0);
    ASSERT_NE(fluids::theRefrigerantDatabase.Find("R22"), nullptr);

    // Calculate: the solver runs, and its results open.
    dialogs.steps.push_back([](QDialog& shown) {
        auto& dialog = static_cast<CExecutionDlg&>(shown);
        dialog.Runner().SetPollPeriod(20);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return dialog.Runner().State() != ExecutionState::Running && !dialog.Runner().ProcessRunning(); },
            kWaitMs));
        QTest::qWait(1);
        dialog.done(dialog.Runner().ViewSolvedCases());
        return dialog.result();
    });
    CTheoreticalCycle study;
    CTheoreticalCalculation calculation(study, {{}, {}, [] { return std::string("Theo1"); }});
    calculation.OnCalculate();
    for (const auto& box : presenter.boxes)
        ADD_FAILURE() << box.text;
    ASSERT_NE(study.GetResults(), nullptr);
    EXPECT_EQ(study.GetResults()->GetCaseCount(), 1);
    ASSERT_EQ(opener.frames.size(), 1u);

    // A saturation table from -20 to 0 degC by 10 K.
    shell::CCalyxDoc document;
    document.SetTitle("Saturation1");
    fluids::CSaturationFV view(document, fluids::theRefrigerantDatabase);
    for (const auto& [id, text] : {std::pair{1003, "-20"}, std::pair{1005, "0"}, std::pair{1007, "10"}}) {
        QLineEdit* edit = ui::testing::Child<QLineEdit>(view, id);
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    view.execute(appcore::cmd::kCalculate);
    for (const auto& box : presenter.boxes)
        ADD_FAILURE() << box.text;
    ASSERT_EQ(opener.frames.size(), 2u);
    const auto* table = dynamic_cast<results::testing::SetTakingView*>(opener.frames[1]->GetView());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(fluids::testing::ColumnValues(*table->set, "Temperature").size(), 3u);
}

// The environment of a turn: this one's, without what would make the other
// program run a shard of the tests or report elsewhere, with the turn's
// folder and number and a home of the user's own, which is its runtime
// folder too.
std::vector<std::string> TurnEnvironment(const fs::path& bin, int turn, const fs::path& home) {
    std::vector<std::string> variables;
    for (char** entry = ::environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (name != "GTEST_SHARD_INDEX" && name != "GTEST_TOTAL_SHARDS" && name != "GTEST_SHARD_STATUS_FILE" &&
            name != "GTEST_OUTPUT" && name != "HOME" && name != "XDG_RUNTIME_DIR" && name != kTurnBin &&
            name != kTurnNumber)
            variables.push_back(variable);
    }
    variables.push_back(std::string(kTurnBin) + "=" + bin.string());
    variables.push_back(std::string(kTurnNumber) + "=" + std::to_string(turn));
    variables.push_back("HOME=" + home.string());
    variables.push_back("XDG_RUNTIME_DIR=" + home.string());
    return variables;
}

// Runs turn `turn` of `program` (this test program) as `user` (its own
// group and `groups`, no other) under `mask`; its exit status, or -1 when
// it did not end within the wait.
int RunTurn(const fs::path& program, uid_t user, const std::vector<gid_t>& groups, mode_t mask, const fs::path& bin,
            int turn, const fs::path& home) {
    std::vector<std::string> arguments = {program.string(), "--gtest_also_run_disabled_tests",
                                          "--gtest_filter=TwoUsersTurn.DISABLED_OneUsersTurn"};
    const std::vector<std::string> variables = TurnEnvironment(bin, turn, home);
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (const std::string& variable : variables)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
            ::_exit(125);
        ::umask(mask);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(126);
    }
    if (child < 0)
        return -1;
    int status = 0;
    for (int waited = 0; waited < kWaitMs; waited += 20) {
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return -1;
}

// How an administrator shares the data folder.
struct Sharing {
    const char* name;
    // Done as root to the data folder, which holds bin/ and bin/conf/.
    std::function<void(const fs::path& data)> share;
    // The group the users share, or kNoGroup.
    gid_t group;
    // What every file made there lets the others do, at least.
    mode_t bits;
};

const Sharing kSharings[] = {
    {"EveryUserMayWriteBin",
     [](const fs::path& data) {
         ::chmod((data / "bin").c_str(), 0777);
         ::chmod((data / "bin" / "conf").c_str(), 0777);
     },
     kNoGroup, 0666},
    // The README's commands, as they are written there.
    {"AGroupSharesTheDataFolder",
     [](const fs::path& data) {
         const std::string folder = "'" + data.string() + "'";
         const std::string commands = "chgrp -R " + std::to_string(kSharedGroup) + " " + folder +
                                      " && chmod -R g+rwX " + folder + " && find " + folder +
                                      " -type d -exec chmod g+s {} +";
         ASSERT_EQ(std::system(commands.c_str()), 0) << commands;
     },
     kSharedGroup, 0660},
};

void PrintTo(const Sharing& sharing, std::ostream* out) { *out << sharing.name; }

class TwoUsersTest : public ::testing::TestWithParam<Sharing> {};

TEST_P(TwoUsersTest, EachUserStartsSavesAndCalculatesOnTheFilesTheOtherLeft) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the turns run as two other users";
    const Sharing& sharing = GetParam();
    calyx::testing::TempFolder temp("two-users");
    ::chmod(temp.path().c_str(), 0755);
    // All that a turn runs and reads is copied where both users may read
    // it, whatever the folders of the build let them (CI builds as root,
    // in root's own folders): this program, and a data folder with the
    // staged programs, libraries and files a turn uses.
    const fs::path self = QCoreApplication::applicationFilePath().toStdString();
    const fs::path program = temp.path() / "program" / self.filename();
    fs::create_directory(program.parent_path());
    std::error_code linked;
    fs::create_hard_link(self, program, linked);
    if (linked)
        fs::copy_file(self, program);
    const fs::path staged = fs::path(CALYX_DATA_DIR) / "bin";
    const fs::path data = temp.path() / "data";
    const fs::path bin = data / "bin";
    fs::create_directories(bin / "Fluids_int");
    fs::create_directories(bin / "conf");
    for (const char* name : {"kestrel", "limites", "libthermolink.so", "libfluidcore.so", "Fluids_int/R22.idx",
                             "Fluids_int/R134A.idx", "conf/UnitSystem.bin", "conf/Preferences.bin"})
        fs::copy_file(staged / name, bin / name);
    sharing.share(data);
    std::vector<gid_t> groups;
    if (sharing.group != kNoGroup)
        groups.push_back(sharing.group);

    std::vector<std::string> madeFiles(std::begin(kWorkingFiles), std::end(kWorkingFiles));
    madeFiles.insert(madeFiles.end(), std::begin(kFolderFiles), std::end(kFolderFiles));

    struct Turn {
        uid_t user;
        mode_t mask;
    };
    const Turn turns[] = {{kFirstUser, 077}, {kSecondUser, 022}, {kFirstUser, 000}, {kSecondUser, 077}};
    int number = 0;
    for (const Turn& turn : turns) {
        char umask[8];
        std::snprintf(umask, sizeof umask, "%03o", static_cast<unsigned>(turn.mask));
        SCOPED_TRACE("turn " + std::to_string(++number) + ": user " + std::to_string(turn.user) + ", umask " +
                     umask);
        const fs::path home = temp.path() / ("home-" + std::to_string(turn.user));
        fs::create_directories(home);
        ASSERT_EQ(::chown(home.c_str(), turn.user, turn.user), 0);
        ::chmod(home.c_str(), 0700);
        // The other user's working files as a program that made them under
        // its umask of 077 leaves them: private, not to be written in place.
        for (const char* name : kWorkingFiles)
            ::chmod((bin / name).c_str(), 0600);
        ASSERT_EQ(RunTurn(program, turn.user, groups, turn.mask, bin, number, home), 0);
        // Every file this turn wrote is this user's, made anew, and open to
        // each user who may write the folder (the group's where a group
        // shares it).
        for (const std::string& name : madeFiles) {
            SCOPED_TRACE(name);
            struct stat status {};
            ASSERT_EQ(::stat((bin / name).c_str(), &status), 0);
            EXPECT_EQ(status.st_uid, turn.user);
            EXPECT_EQ(status.st_mode & sharing.bits, sharing.bits);
            if (sharing.group != kNoGroup) {
                EXPECT_EQ(status.st_gid, sharing.group);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sharings, TwoUsersTest, ::testing::ValuesIn(kSharings),
                         [](const ::testing::TestParamInfo<Sharing>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace studies
