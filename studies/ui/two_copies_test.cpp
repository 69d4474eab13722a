// Two copies of the program on one data folder: while one copy's solver
// runs, even after that copy has died, the other's Calculate says so and
// touches none of the solver's files, and each copy's results window shows
// its own study's numbers. The
// other copy is this test program again, as a process of its own, on the
// same bin/ folder; the solver there is a stand-in that waits for a signal
// file before it runs the staged solver, so the first run is still going
// when the second copy calculates.
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "desktop/shell/document.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "framework/execution_log_reader.h"
#include "framework/messages.h"
#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "platform/working_files_lock.h"
#include "results/ui/results_doc.h"
#include "results/ui/testing/fake_opener.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/execution_dlg.h"
#include "studies/ui/testing/solver_folder.h"
#include "studies/ui/theoretical_calculation.h"

namespace studies {
namespace {

namespace fs = std::filesystem;

constexpr int kWaitMs = 60000;
// The other copy's bin/ folder and condensing temperature (K).
constexpr const char* kOtherBin = "CALYX_OTHER_COPY_BIN";
constexpr const char* kOtherCondensing = "CALYX_OTHER_COPY_CONDENSING";
// Written by the stand-in when it starts; awaited by it before it solves.
constexpr const char* kStartedFile = "solver-started";
constexpr const char* kGoFile = "solver-go";
// What the other copy's results window showed.
constexpr const char* kReportFile = "other-copy.txt";

// One copy of the program: the study's results windows and message boxes.
class Copy {
public:
    Copy() {
        m_opener.Add(
            "Working Results", [] { return std::make_unique<results::CResultsDoc>(); },
            [](shell::CDocument& document) { return new results::testing::SetTakingView(document); });
    }

    // Calculate at the condensing temperature; the execution dialog, when it
    // comes, waits for the run's end and views the solved cases.
    void Calculate(double condensing_K) {
        m_dialogs.steps.push_back([](QDialog& shown) {
            auto& dialog = static_cast<CExecutionDlg&>(shown);
            dialog.Runner().SetPollPeriod(20);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return dialog.Runner().State() != ExecutionState::Running && !dialog.Runner().ProcessRunning();
                },
                kWaitMs));
            QTest::qWait(1);
            dialog.done(dialog.Runner().ViewSolvedCases());
            return dialog.result();
        });
        m_study.FindRealVariable("TheoCycCondTemp")->value = condensing_K;
        CTheoreticalCalculation calculation(m_study, {{}, {}, [] { return std::string("Theo1"); }});
        calculation.OnCalculate();
    }

    // The condensing temperature of the last results window's case, "none"
    // without a window.
    std::string ShownCondensing() const {
        if (m_opener.frames.empty())
            return "none";
        const auto* view = dynamic_cast<results::testing::SetTakingView*>(m_opener.frames.back()->GetView());
        const framework::CResultTable& table = *view->set->GetNodes().at(0)->GetTables().at(0);
        for (const auto& column : table.GetColumns())
            if (column.variable->GetName() == "Condensation Temp.") {
                std::ostringstream text;
                text << dynamic_cast<const framework::CTypedResultVariable<double>&>(*column.variable)
                            .GetCases()
                            .at(0)
                            .at(0);
                return text.str();
            }
        return "no column";
    }

    ui::testing::ScriptedPresenter m_presenter;
    ui::testing::ScriptedDialogRunner m_dialogs;
    results::testing::FakeOpener m_opener;
    CTheoreticalCycle m_study;
};

// The other copy, started by the test below; it does nothing on its own.
TEST(TwoCopiesTest, DISABLED_OtherCopyCalculates) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty(kOtherBin));
    const fs::path bin = qEnvironmentVariable(kOtherBin).toStdString();
    fs::current_path(bin);
    Copy copy;
    copy.Calculate(qEnvironmentVariable(kOtherCondensing).toDouble());
    std::ofstream(bin / kReportFile) << copy.ShownCondensing() << "\n" << copy.m_presenter.boxes.size() << "\n";
}

// Whether the other copy runs on or is killed during its run, and whatever
// is done to the lock file meanwhile, its solver holds the solver's files
// until it ends.
TEST(TwoCopiesTest, EachCopyShowsItsOwnStudysResults) {
    const auto removed = [](const fs::path& lock) { fs::remove(lock); };
    const auto renamedOver = [](const fs::path& lock) {
        std::ofstream(lock.parent_path() / "other").flush();
        fs::rename(lock.parent_path() / "other", lock);
    };
    const struct {
        const char* name;
        bool killed;
        std::function<void(const fs::path& lock)> change;  // of the lock file, during the run
        // What the other copy's results window shows, and its boxes: a lock
        // file that did not stay lets it read none of its run.
        const char* shown;
        const char* boxes;
    } rows[] = {
        {"the other copy runs on", false, nullptr, "323.15", "0"},
        {"the other copy killed during its run", true, nullptr, "", ""},
        {"the other copy killed, then the lock file removed", true, removed, "", ""},
        {"another file renamed over the lock file while the other copy runs on", false, renamedOver, "none", "1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const bool killed = row.killed;
        testing::SolverFolder folder;
        const fs::path bin = folder.Bin();
        folder.LinkStagedSolver();
        fs::rename(bin / "kestrel", bin / "kestrel-staged");
        // It waits a minute at most: a test that fails early leaves no solver
        // behind.
        folder.WriteStandIn(std::string(": > ") + kStartedFile + "\nn=0\nwhile [ ! -e " + kGoFile +
                            " ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n + 1)); done\nexec ./kestrel-staged");
        // Whatever the test's end, every solver waiting goes on and ends.
        struct Go {
            fs::path file;
            ~Go() { std::ofstream(file).flush(); }
        } const go{bin / kGoFile};

        QProcess other;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kOtherBin, QString::fromStdString(bin.string()));
        environment.insert(kOtherCondensing, QStringLiteral("323.15"));
        // The other copy runs its one test whole, and reports nowhere but here.
        for (const char* name :
             {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"})
            environment.remove(QString::fromLatin1(name));
        other.setProcessEnvironment(environment);
        other.setProcessChannelMode(QProcess::ForwardedChannels);
        other.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=TwoCopiesTest.DISABLED_OtherCopyCalculates")});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return fs::exists(bin / kStartedFile) || other.state() == QProcess::NotRunning; }, kWaitMs));
        ASSERT_TRUE(fs::exists(bin / kStartedFile)) << "the other copy ended before its solver started";
        if (killed) {
            other.kill();
            ASSERT_TRUE(other.waitForFinished(kWaitMs));
        }
        if (row.change)
            row.change(bin / platform::kSolverFilesLock);

        // This copy, while the other's solver runs: said plainly, nothing
        // run, no window. (Its dialog, were it to come, would let both
        // solvers go.)
        Copy copy;
        copy.m_dialogs.steps.push_back([&](QDialog&) {
            std::ofstream(bin / kGoFile).flush();
            return 0;
        });
        copy.Calculate(303.15);
        ASSERT_EQ(copy.m_presenter.boxes.size(), 1u);
        EXPECT_EQ(copy.m_presenter.boxes[0].text, framework::WorkingFilesBusyText(bin.string()));
        EXPECT_EQ(copy.ShownCondensing(), "none");
        ASSERT_EQ(copy.m_dialogs.steps.size(), 2u);
        copy.m_dialogs.steps.clear();

        std::ofstream(bin / kGoFile).flush();
        if (killed) {
            // The orphaned solver lets go of its files only once it has
            // written the last of them.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return !platform::WorkingFilesLock(bin / platform::kSolverFilesLock, false).busy(); },
                kWaitMs));
            EXPECT_TRUE(fs::exists(bin / framework::kExecutionLogName));
        } else {
            // The other copy's run goes on and shows its own study.
            ASSERT_TRUE(other.waitForFinished(kWaitMs));
            EXPECT_EQ(other.exitCode(), 0);
            std::ifstream report(bin / kReportFile);
            std::string shown, boxes;
            std::getline(report, shown);
            std::getline(report, boxes);
            EXPECT_EQ(shown, row.shown);
            EXPECT_EQ(boxes, row.boxes);
        }

        // Once it has ended, this copy calculates its own.
        copy.m_presenter.boxes.clear();
        copy.Calculate(303.15);
        EXPECT_TRUE(copy.m_presenter.boxes.empty());
        EXPECT_EQ(copy.ShownCondensing(), "303.15");
    }
}

}  // namespace
}  // namespace studies
