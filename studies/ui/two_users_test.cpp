// Two users of one data folder whose bin/ every user may write: each in
// turn, under a umask of its own, starts (the fluid list and limits),
// calculates a theoretical cycle (the solver's input, progress file, log and
// results) and makes a saturation table (the library's results file), on the
// files the other user left. Each user is this test program again, run as
// that user; the test runs as root and skips otherwise.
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
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "appcore/command_ids.h"
#include "desktop/shell/document.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/property_study_test_support.h"
#include "fluids/ui/database_loader.h"
#include "fluids/ui/property_study_dlg.h"
#include "framework/context.h"
#include "framework/results_set.h"
#include "results/ui/results_doc.h"
#include "results/ui/testing/fake_opener.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/execution_dlg.h"
#include "studies/ui/theoretical_calculation.h"
#include "testing/temp_folder.h"

namespace studies {
namespace {

namespace fs = std::filesystem;

// The bin/ folder of a user's turn.
constexpr const char* kTurnBin = "CALYX_TWO_USERS_BIN";
constexpr int kWaitMs = 60000;

// The users, without accounts: only their numbers matter to the system.
// Each has a group of its own, of the same number.
constexpr uid_t kFirstUser = 61011;
constexpr uid_t kSecondUser = 61012;

// The working files that each turn makes anew.
const char* const kWorkingFiles[] = {"Refrigerantes.txt", "Limites.txt",   "Cuatro_elementos.txt", "Cases.rcr",
                                     "Summary.bin",       "Execution.log", "ResProps.bin"};

// One user's turn, run by the test below as that user; it does nothing on
// its own.
TEST(TwoUsersTest, DISABLED_OneUsersTurn) {
    const char* folder = std::getenv(kTurnBin);
    ASSERT_NE(folder, nullptr);
    const fs::path bin = folder;
    fs::current_path(bin);
    ui::testing::ScriptedPresenter presenter;
    ui::testing::ScriptedDialogRunner dialogs;
    results::testing::FakeOpener opener;
    opener.Add(
        "Working Results", [] { return std::make_unique<results::CResultsDoc>(); },
        [](shell::CDocument& document) { return new results::testing::SetTakingView(document); });
    fluids::testing::TestUnits().SetCurrentSystem(0);
    const framework::ScopedContext units({.unitSystems = &fluids::testing::TestUnits()});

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
// folder and a home of the user's own, which is its runtime folder too.
std::vector<std::string> TurnEnvironment(const fs::path& bin, const fs::path& home) {
    std::vector<std::string> variables;
    for (char** entry = ::environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (name != "GTEST_SHARD_INDEX" && name != "GTEST_TOTAL_SHARDS" && name != "GTEST_SHARD_STATUS_FILE" &&
            name != "GTEST_OUTPUT" && name != "HOME" && name != "XDG_RUNTIME_DIR" && name != kTurnBin)
            variables.push_back(variable);
    }
    variables.push_back(std::string(kTurnBin) + "=" + bin.string());
    variables.push_back("HOME=" + home.string());
    variables.push_back("XDG_RUNTIME_DIR=" + home.string());
    return variables;
}

// Runs the turn as `user` (its group, no other) under `mask`; its exit
// status, or -1 when it did not end within the wait.
int RunTurn(uid_t user, mode_t mask, const fs::path& bin, const fs::path& home) {
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    std::vector<std::string> arguments = {program, "--gtest_also_run_disabled_tests",
                                          "--gtest_filter=TwoUsersTest.DISABLED_OneUsersTurn"};
    const std::vector<std::string> variables = TurnEnvironment(bin, home);
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (const std::string& variable : variables)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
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

TEST(TwoUsersTest, EachUserStartsAndCalculatesOnTheFilesTheOtherLeft) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the turns run as two other users";
    calyx::testing::TempFolder temp("two-users");
    ::chmod(temp.path().c_str(), 0755);
    const fs::path staged = fs::path(CALYX_DATA_DIR) / "bin";
    const fs::path bin = temp.path() / "data" / "bin";
    fs::create_directories(bin / "Fluids_int");
    for (const char* name : {"kestrel", "limites", "libthermolink.so", "libfluidcore.so"})
        fs::create_symlink(staged / name, bin / name);
    for (const char* name : {"R22.idx", "R134A.idx"})
        fs::copy_file(staged / "Fluids_int" / name, bin / "Fluids_int" / name);
    // As an administrator shares it: every user may write bin/.
    ::chmod(bin.c_str(), 0777);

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
        // The other user's files as a program that made them under its
        // umask of 077 leaves them: private, not to be written in place.
        for (const char* name : kWorkingFiles)
            ::chmod((bin / name).c_str(), 0600);
        ASSERT_EQ(RunTurn(turn.user, turn.mask, bin, home), 0);
        // Every working file is this user's, made anew, and open to each
        // user who may write the folder.
        for (const char* name : kWorkingFiles) {
            SCOPED_TRACE(name);
            struct stat status {};
            ASSERT_EQ(::stat((bin / name).c_str(), &status), 0);
            EXPECT_EQ(status.st_uid, turn.user);
            EXPECT_EQ(status.st_mode & 0666, 0666);
        }
    }
}

}  // namespace
}  // namespace studies
