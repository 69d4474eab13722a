// Calculate and Last Results of a theoretical-cycle study: the real solver
// in a bin/ folder of the test's own for what the solver does, stand-in
// scripts for the failures it cannot be made to show.
#include "studies/ui/theoretical_calculation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <system_error>

#include <gtest/gtest.h>

#include "appcore/command_ids.h"
#include "desktop/shell/document.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/result_table.h"
#include "framework/results_set.h"
#include "framework/settings_files.h"
#include "platform/archive.h"
#include "platform/working_files_lock.h"
#include "results/ui/results_doc.h"
#include "results/ui/testing/fake_opener.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/execution_dlg.h"
#include "studies/ui/testing/solver_folder.h"

namespace studies {
namespace {

using results::testing::SetTakingView;

namespace fs = std::filesystem;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedPresenter;

constexpr int kCalculationPollMs = 20;
// The system's reason takes the place of the text's guess at the cause.
const std::string kCannotWrite = "Couldn't generate temporary output file.\n";
constexpr int kCalculationWaitMs = 30000;

std::unique_ptr<framework::CResultsSet> PreviousResults() {
    auto set = std::make_unique<framework::CResultsSet>();
    set->SetName("Previous");
    return set;
}

template <typename T>
T* calculationChild(QDialog& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// What the execution dialog showed once its run was over.
struct RunEnd {
    bool view = false;
    bool cancel = false;
    QString solved;
    QString total;
};

class CalculationTest : public ::testing::Test {
protected:
    CalculationTest() {
        m_opener.Add(
            "Working Results", [] { return std::make_unique<results::CResultsDoc>(); },
            [](shell::CDocument& document) { return new SetTakingView(document); });
    }

    CTheoreticalCalculation::ViewSteps steps() {
        return {[this] { return m_valid; }, [this] { ++m_stored; }, [] { return std::string("Theo1"); }};
    }

    // The next execution dialog: short polls, `before` run before the
    // solver starts, then waits for the end of the run, records it and
    // presses `button`.
    void scriptRun(const char* button, std::function<void()> before = {}) {
        m_dialogs.steps.push_back([this, button, before](QDialog& shown) {
            auto& dialog = static_cast<CExecutionDlg&>(shown);
            dialog.Runner().SetPollPeriod(kCalculationPollMs);
            if (before)
                before();
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return dialog.Runner().State() != ExecutionState::Running && !dialog.Runner().ProcessRunning();
                },
                kCalculationWaitMs));
            QTest::qWait(1);
            m_end = {calculationChild<QPushButton>(dialog, "c1")->isEnabled(),
                     calculationChild<QPushButton>(dialog, "c1132")->isEnabled(),
                     calculationChild<QLineEdit>(dialog, "c1495")->text(),
                     calculationChild<QLabel>(dialog, "c1493")->text()};
            QTest::mouseClick(calculationChild<QPushButton>(dialog, button), Qt::LeftButton);
            return dialog.result();
        });
    }

    SetTakingView* lastView() const {
        return m_opener.frames.empty() ? nullptr : dynamic_cast<SetTakingView*>(m_opener.frames.back()->GetView());
    }

    testing::SolverFolder m_folder;
    ScriptedPresenter m_presenter;
    ScriptedDialogRunner m_dialogs;
    results::testing::FakeOpener m_opener;
    CTheoreticalCycle m_study;
    bool m_valid = true;
    int m_stored = 0;
    RunEnd m_end;
};

TEST_F(CalculationTest, DefaultStudyCalculatesToAResultsWindow) {
    m_folder.LinkStagedSolver();
    CTheoreticalCalculation calculation(m_study, steps());

    // Inputs that do not pass their checks: nothing stored, written or run.
    m_valid = false;
    calculation.OnCalculate();
    EXPECT_EQ(m_stored, 0);
    EXPECT_FALSE(fs::exists(CTheoreticalCycle::kInputFileName));
    EXPECT_FALSE(calculation.isEnabled(appcore::cmd::kLastResults));

    m_valid = true;
    scriptRun("c1");
    calculation.execute(appcore::cmd::kToolCalculate);
    EXPECT_EQ(m_stored, 1);
    EXPECT_TRUE(m_end.view);
    EXPECT_FALSE(m_end.cancel);
    EXPECT_EQ(m_end.solved, QStringLiteral("1"));
    EXPECT_EQ(m_end.total, QStringLiteral("1"));
    EXPECT_TRUE(m_presenter.boxes.empty());

    ASSERT_EQ(m_opener.frames.size(), 1u);
    EXPECT_EQ(m_opener.frames[0]->GetDocument().GetTitle(), "Results - Theo1");
    ASSERT_NE(m_study.GetResults(), nullptr);
    EXPECT_EQ(m_study.GetResults()->GetName(), "TheoreticalCycle");
    ASSERT_NE(lastView()->set, nullptr);
    EXPECT_NE(lastView()->set.get(), m_study.GetResults());
    EXPECT_EQ(lastView()->set->GetCaseCount(), 1);
    EXPECT_EQ(lastView()->set->GetInputsTable(), nullptr);

    // Last Results: a new window on a new copy each time.
    ASSERT_TRUE(calculation.isEnabled(appcore::cmd::kLastResults));
    calculation.execute(appcore::cmd::kLastResults);
    calculation.execute(appcore::cmd::kToolLastResults);
    ASSERT_EQ(m_opener.frames.size(), 3u);
    EXPECT_EQ(m_opener.frames[2]->GetDocument().GetTitle(), "Results - Theo1");
    EXPECT_NE(dynamic_cast<SetTakingView*>(m_opener.frames[1]->GetView())->set.get(), lastView()->set.get());
    m_opener.documentCount = 50;
    EXPECT_FALSE(calculation.isEnabled(appcore::cmd::kLastResults));
}

// A data folder an older tool named in Windows-1252 ("K\xE4lte alt"), which
// is no UTF-8: the run is solved there all the same, its files found.
TEST_F(CalculationTest, ARunFolderWhoseNameIsNotUtf8IsSolvedThere) {
    const fs::path bin = m_folder.Bin().parent_path() / "K\xE4lte alt" / "bin";
    fs::create_directories(bin);
    m_folder.LinkStagedSolver(bin);
    fs::current_path(bin);
    CTheoreticalCalculation calculation(m_study, steps());
    scriptRun("c1");
    calculation.OnCalculate();
    EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
    EXPECT_TRUE(m_end.view);
    EXPECT_EQ(m_end.solved, QStringLiteral("1"));
    ASSERT_NE(m_study.GetResults(), nullptr);
    EXPECT_EQ(m_study.GetResults()->GetCaseCount(), 1);
    EXPECT_TRUE(fs::exists(bin / CTheoreticalCycle::kInputFileName));
    EXPECT_EQ(m_opener.frames.size(), 1u);
}

TEST_F(CalculationTest, ParametricStudyGivesTheInputsTable) {
    m_folder.LinkStagedSolver();
    m_study.FindIntegerVariable("TheoCycParametrics")->value = 1;
    m_study.SetCaseCount(3);
    auto* condensing = m_study.FindRealVariable("TheoCycCondTemp");
    condensing->varied = true;
    condensing->caseValues = {313.15, 318.15, 323.15};
    CTheoreticalCalculation calculation(m_study, steps());
    scriptRun("c1");
    calculation.OnCalculate();
    EXPECT_EQ(m_end.solved, QStringLiteral("3"));
    EXPECT_EQ(m_end.total, QStringLiteral("3"));
    ASSERT_NE(lastView(), nullptr);
    ASSERT_NE(lastView()->set, nullptr);
    const framework::CDetailedResultTable* inputs = lastView()->set->GetInputsTable();
    ASSERT_NE(inputs, nullptr);
    ASSERT_EQ(inputs->GetColumnCount(), 1);
    EXPECT_EQ(inputs->GetCaseCount(), 3);
    EXPECT_TRUE(inputs->GetColumns()[0].variable->GetLabel().ends_with(" (*)"))
        << inputs->GetColumns()[0].variable->GetLabel();
    EXPECT_EQ(lastView()->set->GetCaseCount(), 3);
}

// The real solver on four refrigerants at 50 C condensing, 0 C evaporating:
// R744 is supercritical there. The dialog counts 3 of 4 solved, the message
// names case 2 and why, and case 2 holds no values in the results window,
// in Last Results and in the saved study.
TEST_F(CalculationTest, ACaseTheSolverFailedInIsNeitherCountedNorShown) {
    m_folder.LinkStagedSolver();
    m_study.FindIntegerVariable("TheoCycParametrics")->value = 1;
    m_study.SetCaseCount(4);
    m_study.FindRealVariable("TheoCycCondTemp")->value = 323.15;
    m_study.FindRealVariable("TheoCycEvapTemp")->value = 273.15;
    auto* refrigerant = m_study.FindStringVariable("TheoCycRef");
    refrigerant->varied = true;
    refrigerant->caseValues = {"R22", "R744(CO2)", "R410A", "R404A"};
    CTheoreticalCalculation calculation(m_study, steps());
    scriptRun("c1");
    calculation.OnCalculate();
    EXPECT_EQ(m_end.solved, QStringLiteral("3"));
    EXPECT_EQ(m_end.total, QStringLiteral("4"));
    EXPECT_TRUE(m_end.view);
    EXPECT_TRUE(m_end.cancel);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].kind, ScriptedPresenter::Kind::plain);
    const std::string& text = m_presenter.boxes[0].text;
    EXPECT_TRUE(
        text.starts_with("3 of 4 cases solved. This case failed and shows no results:\n\n"
                         "Case 2 (R744(CO2)): Condenser saturated liquid at "))
        << text;
    EXPECT_NE(text.find(" lies above the critical point.\nSATT_INT: "), std::string::npos) << text;

    ASSERT_NE(lastView(), nullptr);
    const framework::CResultsSet& shown = *lastView()->set;
    EXPECT_EQ(shown.GetCaseCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shown.IsFailedCase(i), i == 1) << i;
    // The refrigerant it was run with stays beside it.
    EXPECT_EQ(shown.GetInputsTable()->GetColumns()[0].variable->GetValueCount(1), 1);

    calculation.OnLastResults();
    EXPECT_TRUE(lastView()->set->IsFailedCase(1));
    platform::ArchiveWriter out;
    m_study.SaveToArchive(out);
    const std::string bytes = out.take();
    platform::ArchiveReader in(bytes);
    CTheoreticalCycle reopened;
    reopened.LoadFromArchive(in);
    ASSERT_NE(reopened.GetResults(), nullptr);
    EXPECT_TRUE(reopened.GetResults()->IsFailedCase(1));
    EXPECT_FALSE(reopened.GetResults()->IsFailedCase(2));
}

TEST_F(CalculationTest, ASolverErrorKeepsThePreviousResults) {
    m_folder.LinkStagedSolver();
    m_study.SetResults(PreviousResults());
    const framework::CResultsSet* previous = m_study.GetResults();
    m_study.FindStringVariable("TheoCycRef")->value = "R999";
    CTheoreticalCalculation calculation(m_study, steps());
    scriptRun("c1132");
    calculation.OnCalculate();
    EXPECT_FALSE(m_end.view);
    EXPECT_TRUE(m_end.cancel);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].kind, ScriptedPresenter::Kind::plain);
    // The set-up failure's text of the message table, as the solver logs it.
    EXPECT_EQ(m_presenter.boxes[0].text, "The refrigerant specified can not be selected for the calculations.");
    EXPECT_EQ(m_study.GetResults(), previous);
    EXPECT_TRUE(m_opener.frames.empty());
    EXPECT_TRUE(calculation.IsLastResultsEnabled());
}

TEST_F(CalculationTest, AbortEndsTheSolverAndKeepsThePreviousResults) {
    m_folder.LinkStagedSolver();
    m_study.SetResults(PreviousResults());
    const framework::CResultsSet* previous = m_study.GetResults();
    CTheoreticalCalculation calculation(m_study, steps());
    m_dialogs.steps.push_back([this](QDialog& shown) {
        auto& dialog = static_cast<CExecutionDlg&>(shown);
        dialog.Runner().SetPollPeriod(kCalculationPollMs);
        // The solver waits for an input nobody writes.
        fs::remove(CTheoreticalCycle::kInputFileName);
        EXPECT_EQ(::mkfifo(CTheoreticalCycle::kInputFileName, 0644), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Runner().ProcessRunning(); }, kCalculationWaitMs));
        m_presenter.answers.push_back(framework::kIdYes);
        QTest::mouseClick(calculationChild<QPushButton>(dialog, "c2"), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.result() == -1; }, kCalculationWaitMs));
        EXPECT_FALSE(dialog.Runner().ProcessRunning());
        return dialog.result();
    });
    calculation.OnCalculate();
    ASSERT_EQ(m_presenter.boxes.size(), 2u);
    EXPECT_EQ(m_presenter.boxes[1].kind, ScriptedPresenter::Kind::error);
    EXPECT_EQ(m_presenter.boxes[1].text, "Execution Aborted.");
    EXPECT_FALSE(fs::exists("Cases.rcr"));
    EXPECT_EQ(m_study.GetResults(), previous);
    EXPECT_TRUE(m_opener.frames.empty());
}

TEST_F(CalculationTest, FailuresOpenNoWindowAndKeepThePreviousResults) {
    struct Row {
        const char* name;
        const char* standIn;  // null: no program
        const char* button;   // null: no execution dialog
        std::vector<std::string> boxes;
        bool view = false, cancel = false;
    };
    const std::string launch = "Error while launching Kestrel.exe process.";
    const std::string input = (m_folder.Bin() / CTheoreticalCycle::kInputFileName).string();
    // Message 1002, the file and the system's reason.
    const auto missing = [&](const char* name) {
        return "Error opening temporary file.\n" + (m_folder.Bin() / name).string() + ": " +
               std::generic_category().message(ENOENT);
    };
    const Row rows[] = {
        {"missing program", nullptr, "c1132", {launch}, false, true},
        // The log is missing (1002), then so is the results file (1002).
        {"crash after a case",
         "printf '\\001\\000\\000\\000' > Cases.rcr; kill -SEGV $$",
         "c1",
         {missing("Execution.log"), missing("summary.bin")},
         true,
         false},
        {"no case", "printf '\\000\\000\\000\\000' > Execution.log", "c1132", {}, false, true},
        // A results file cut short (in a letter case of its own): the file and
        // what its reader found.
        {"results cut short",
         "printf '\\001\\000\\000\\000' > Cases.rcr; printf '\\000\\000\\000\\000' > Execution.log; "
         "printf 'abc' > summary.bin",
         "c1",
         {"Error opening temporary file.\n" + (m_folder.Bin() / "summary.bin").string() +
          ": Suddenly EOF. Cannot read anything else."},
         true,
         false},
        // The input cannot be written: its text, the file and the reason,
        // nothing run.
        {"input not written", "", nullptr, {kCannotWrite + input + ": " + std::generic_category().message(EISDIR)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_presenter.boxes.clear();
        fs::remove("kestrel");
        fs::remove_all(CTheoreticalCycle::kInputFileName);
        if (row.standIn != nullptr)
            m_folder.WriteStandIn(row.standIn);
        if (row.button == nullptr)
            fs::create_directory(CTheoreticalCycle::kInputFileName);
        // Stale files of an earlier run, in other letter cases.
        std::ofstream("EXECUTION.LOG") << std::string(4, '\0');
        std::ofstream("Summary.bin") << "stale";
        m_study.SetResults(PreviousResults());
        const framework::CResultsSet* previous = m_study.GetResults();
        CTheoreticalCalculation calculation(m_study, steps());
        if (row.button != nullptr)
            scriptRun(row.button);
        calculation.OnCalculate();
        std::vector<std::string> texts;
        for (const auto& box : m_presenter.boxes)
            texts.push_back(box.text);
        EXPECT_EQ(texts, row.boxes);
        if (row.button != nullptr) {
            EXPECT_EQ(m_end.view, row.view);
            EXPECT_EQ(m_end.cancel, row.cancel);
            EXPECT_FALSE(fs::exists("EXECUTION.LOG"));
            EXPECT_FALSE(fs::exists("Summary.bin"));
        }
        EXPECT_EQ(m_study.GetResults(), previous);
        EXPECT_TRUE(m_opener.frames.empty());
        EXPECT_TRUE(m_dialogs.steps.empty());
    }
}

// A lock on the solver's files that cannot be held runs nothing and writes
// no input; one lost during the run reads none of its files, since another
// copy may have run the solver on them meanwhile. Each says so, naming the
// lock file; the previous results stay and no window opens.
TEST_F(CalculationTest, ALockThatCannotBeHeldShowsNoResults) {
    struct Row {
        const char* name;
        std::function<void()> prepare;
        const char* button;  // null: no execution dialog
        std::string text;    // "{lock}" stands for the lock file
    };
    const std::string head = "The working files of the data folder ";
    const Row rows[] = {
        {"a folder at the lock's name", [] { fs::create_directory(platform::kSolverFilesLock); }, nullptr,
         head + "cannot be locked against other copies of Frigus: nothing was calculated.\n{lock}: " +
             std::generic_category().message(EISDIR)},
        {"the lock file removed during the run",
         [this] {
             m_folder.LinkStagedSolver();
             fs::rename("kestrel", "kestrel-staged");
             m_folder.WriteStandIn(std::string("rm ") + platform::kSolverFilesLock + "\nexec ./kestrel-staged");
         },
         "c1",
         head + "did not stay locked against other copies of Frigus: the results were not read. Calculate "
                "again.\n{lock}: removed while it was held"},
    };
    framework::CConfiguration configuration;
    configuration.PROGRAMTITLE = "Frigus";
    const framework::ScopedContext titled({.configuration = &configuration});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_presenter.boxes.clear();
        fs::remove_all(platform::kSolverFilesLock);
        row.prepare();
        m_study.SetResults(PreviousResults());
        const framework::CResultsSet* previous = m_study.GetResults();
        CTheoreticalCalculation calculation(m_study, steps());
        if (row.button != nullptr)
            scriptRun(row.button);
        calculation.OnCalculate();
        std::string text = row.text;
        text.replace(text.find("{lock}"), 6, (m_folder.Bin() / platform::kSolverFilesLock).string());
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].kind, ScriptedPresenter::Kind::plain);
        EXPECT_EQ(m_presenter.boxes[0].text, text);
        EXPECT_EQ(fs::exists(CTheoreticalCycle::kInputFileName), row.button != nullptr);
        EXPECT_EQ(m_study.GetResults(), previous);
        EXPECT_TRUE(m_opener.frames.empty());
        EXPECT_TRUE(m_dialogs.steps.empty());
    }
}

// A stale file of an earlier run that cannot be removed would pass for
// this run's: nothing runs, and the message names it and the reason.
TEST_F(CalculationTest, AStaleFileThatStaysRunsNothing) {
    m_folder.WriteStandIn("touch started");
    for (const char* stale : {"EXECUTION.LOG", "Summary.bin"}) {
        SCOPED_TRACE(stale);
        m_presenter.boxes.clear();
        fs::create_directories(fs::path(stale) / "inside");
        m_study.SetResults(PreviousResults());
        const framework::CResultsSet* previous = m_study.GetResults();
        CTheoreticalCalculation calculation(m_study, steps());
        calculation.OnCalculate();
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].kind, ScriptedPresenter::Kind::error);
        EXPECT_EQ(m_presenter.boxes[0].text, "Error opening temporary file.\n" + (m_folder.Bin() / stale).string() +
                                                 ": " + std::generic_category().message(ENOTEMPTY));
        EXPECT_FALSE(fs::exists("started"));
        EXPECT_EQ(m_study.GetResults(), previous);
        EXPECT_TRUE(m_opener.frames.empty());
        fs::remove_all(stale);
    }
}

}  // namespace
}  // namespace studies
