// The execution runner against stand-in solver scripts (and the real solver
// held at its start for the abort), and the dialog that shows it.
#include "studies/ui/execution_runner.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "desktop/controls/animated_picture.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "studies/ui/execution_dlg.h"
#include "studies/ui/testing/solver_folder.h"

namespace studies {
namespace {

using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedPresenter;

// Short polls keep the tests quick; the periods' order is the same.
constexpr int kTestPollMs = 20;
// The longest any stand-in run may take before a test gives up.
constexpr int kWaitMs = 20000;

// Message 1002, the log's path and the system's reason.
std::string LogMissing(const std::filesystem::path& bin) {
    // The expected box texts are compared in full, so the reason comes from the system's own text
    // for ENOENT instead of being spelled out here.
    return "Error opening temporary file.\n" + (bin / "Execution.log").string() + ": " +
           std::generic_category().message(ENOENT);
}

// Abort and the picture go with Running alone. View needs a finished run with at least one solved
// case. Cancel needs a run that is over, no live process and fewer solved cases than the total: 2
// of 3 enables both View and Cancel, 3 of 3 only View.
TEST(ExecutionViewTest, ButtonsFollowTheStateAndTheCounts) {
    struct Row {
        const char* name;
        ExecutionState state;
        int solved;
        int total;
        bool processRunning;
        bool view, cancel, abort, playing;
    };
    const Row rows[] = {
        {"running", ExecutionState::Running, 1, 3, true, false, false, true, true},
        {"all solved", ExecutionState::Finished, 3, 3, false, true, false, false, false},
        {"some solved", ExecutionState::Finished, 2, 3, false, true, true, false, false},
        {"none solved", ExecutionState::Finished, 0, 3, false, false, true, false, false},
        {"failed", ExecutionState::Failed, 0, 3, false, false, true, false, false},
        // The solver is still being ended: nothing may end the dialog yet.
        {"failed, solver ending", ExecutionState::Failed, 0, 3, true, false, false, false, false},
    };
    for (const Row& row : rows) {
        // The rows share the same check lines, so the trace is what tells which row failed.
        SCOPED_TRACE(row.name);
        const ExecutionView view = MakeExecutionView("Theo1", row.state, row.solved, row.total, row.processRunning);
        EXPECT_EQ(view.caption, "Theo1: Solving ...");
        EXPECT_EQ(view.viewSolvedEnabled, row.view);
        EXPECT_EQ(view.cancelEnabled, row.cancel);
        EXPECT_EQ(view.abortEnabled, row.abort);
        EXPECT_EQ(view.picturePlaying, row.playing);
    }
}

TEST(ExecutionViewTest, CaseCountIsReadFromAFreshFile) {
    testing::SolverFolder folder;
    const std::filesystem::path path = "Cases.rcr";
    EXPECT_EQ(ReadCaseCount(path), -1) << "missing";
    struct Row {
        QByteArray bytes;
        int expected;
    };
    // The count is the first four bytes, lowest first: 03 01 00 00 reads as 3 + 1 * 256 = 259.
    // Three bytes are too few and give -1, and a fifth byte is ignored. Each array is given its
    // length because the bytes contain zeros, at which a plain C string would end.
    const Row rows[] = {
        {QByteArray("\x03\x00\x00", 3), -1},
        {QByteArray("\x03\x01\x00\x00", 4), 259},
        {QByteArray("\x07\x00\x00\x00\xFF", 5), 7},
    };
    for (const Row& row : rows) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the count is read. Truncating drops the bytes of the row before.
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(row.bytes.constData(), row.bytes.size());
        EXPECT_EQ(ReadCaseCount(path), row.expected) << row.bytes.toHex().constData();
    }
}

class RunnerTest : public ::testing::Test {
protected:
    // Starts the program of the folder, with "Kestrel.exe" as its name.
    void start(int cases) {
        m_runner.SetPollPeriod(kTestPollMs);
        // The absolute path is what gets launched; the other name is the one the launch error
        // shows.
        m_runner.Start("Theo1", cases, QDir::current().absoluteFilePath(QStringLiteral("kestrel")), "Kestrel.exe");
    }
    // Runs the event loop while waiting, so the runner's polls and the process's end can be
    // handled. It returns true for Failed as well as Finished, so callers check which one it was,
    // and false when kWaitMs passes first.
    bool waitForEnd() {
        return QTest::qWaitFor([this] { return m_runner.State() != ExecutionState::Running; }, kWaitMs);
    }

    // Members are destroyed in reverse order: the runner goes first, while the presenter and the
    // folder it works with still exist.
    testing::SolverFolder m_folder;
    ScriptedPresenter m_presenter;
    CExecutionRunner m_runner;
};

// The script's backslashes are halved twice, once by C++ and once by the shell's double quotes,
// which are needed for $i to expand. For i = 1 printf receives \001\000\000\000, a count of 1. The
// single-quoted scripts in the other tests need only one doubling.
TEST_F(RunnerTest, ProgressOfTheRenamedFileIsFollowedToTheEnd) {
    // Like the solver: a new progress file renamed over the old one after
    // each case, then the log (status 0) at the end.
    m_folder.WriteStandIn(
        "for i in 1 2 3; do printf \"\\\\00$i\\\\000\\\\000\\\\000\" > Cases.new; mv Cases.new Cases.rcr; "
        "sleep 0.05; done\n"
        "printf '\\000\\000\\000\\000' > Execution.log");
    start(3);
    EXPECT_EQ(m_runner.TotalCases(), 3);
    // No event loop has run since the start, so the progress file must already be there when Start
    // returns. The first look at it would otherwise fail the run.
    ASSERT_TRUE(std::filesystem::exists("Cases.rcr"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_runner.State(), ExecutionState::Finished);
    EXPECT_EQ(m_runner.SolvedCases(), 3);
    EXPECT_EQ(m_runner.ErrorFlag(), 0);
    EXPECT_TRUE(m_presenter.boxes.empty());
    const ExecutionView view = m_runner.View();
    EXPECT_TRUE(view.viewSolvedEnabled);
    EXPECT_FALSE(view.cancelEnabled);
    EXPECT_FALSE(view.abortEnabled);
    EXPECT_EQ(m_runner.ViewSolvedCases(), 3);
}

// The end of a run is shown as the solver ends, not at a later poll: with a
// poll period far longer than the wait, the run still ends with its last
// count and its buttons.
TEST_F(RunnerTest, TheEndIsShownWhenTheSolverEnds) {
    m_folder.WriteStandIn(
        "printf '\\002\\000\\000\\000' > Cases.new; mv Cases.new Cases.rcr; "
        "printf '\\000\\000\\000\\000' > Execution.log");
    // 600,000 ms is thirty times kWaitMs, so no poll can come due within the wait.
    m_runner.SetPollPeriod(10 * 60 * 1000);
    // The fixture's start() is not used here because it would set the period back to kTestPollMs.
    m_runner.Start("Theo1", 2, QDir::current().absoluteFilePath(QStringLiteral("kestrel")), "Kestrel.exe");
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_runner.State(), ExecutionState::Finished);
    EXPECT_EQ(m_runner.SolvedCases(), 2);
    EXPECT_NE(m_runner.Outcome(), 0);
    EXPECT_TRUE(m_runner.View().viewSolvedEnabled);
    EXPECT_FALSE(m_runner.View().cancelEnabled);
    EXPECT_TRUE(m_presenter.boxes.empty());
}

// A crash or a non-zero exit code still leaves the run Finished, not Failed. The log decides
// whether a box appears, and the solved count decides whether View is offered. Every row solves
// less than its total, so Cancel is enabled throughout.
TEST_F(RunnerTest, EndsOfARunThatSolvedLessThanAll) {
    struct Row {
        const char* name;
        std::string script;
        int cases;
        int solved;
        std::string box;
    };
    const std::string error = "The refrigerant specified can not be selected.";
    const Row rows[] = {
        // A crash after two cases: no log, so its reading reports 1002.
        {"crash", "printf '\\002\\000\\000\\000' > Cases.rcr; kill -SEGV $$", 3, 2, LogMissing(m_folder.Bin())},
        // No case solved, a log of status 0: no box.
        {"no case", "printf '\\000\\000\\000\\000' > Execution.log", 2, 0, ""},
        // A log of status 2 with its error text in 512 bytes.
        {"error logged",
         "printf '\\002\\000\\000\\000" + error + "' > Execution.log; head -c " +
             std::to_string(512 - error.size()) + " /dev/zero >> Execution.log; exit 3",
         1, 0, error},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_presenter.boxes.clear();
        // A log left by an earlier row would be read as this run's. The progress file is not
        // removed: the crash row leaves it at 2 and the next row expects 0, so an old count must
        // not carry over into a new run.
        std::filesystem::remove("Execution.log");
        m_folder.WriteStandIn(row.script);
        // The same runner serves every row, so this also checks that a run can be started after
        // another has ended.
        start(row.cases);
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(m_runner.State(), ExecutionState::Finished);
        EXPECT_EQ(m_runner.SolvedCases(), row.solved);
        const ExecutionView view = m_runner.View();
        EXPECT_EQ(view.viewSolvedEnabled, row.solved > 0);
        EXPECT_TRUE(view.cancelEnabled);
        EXPECT_FALSE(view.abortEnabled);
        if (row.box.empty()) {
            EXPECT_TRUE(m_presenter.boxes.empty());
        } else {
            // Fatal on purpose of the next line, which indexes the box and must not run on an
            // empty list.
            ASSERT_EQ(m_presenter.boxes.size(), 1u);
            EXPECT_EQ(m_presenter.boxes[0].text, row.box);
        }
    }
}

TEST_F(RunnerTest, FailuresToStartOfferOnlyCancel) {
    struct Row {
        const char* name;
        bool casesIsFolder;
        bool program;
        std::string box;
    };
    const Row rows[] = {
        {"missing program", false, false, "Error while launching Kestrel.exe process."},
        {"progress file cannot be created", true, true,
         "Error opening temporary file.\n" + (m_folder.Bin() / "Cases.rcr").string() + ": " +
             std::generic_category().message(EISDIR)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_presenter.boxes.clear();
        // The folder of the second row cannot be created while a file of that name exists, and a
        // folder left there would make the first row fail for the wrong reason.
        std::filesystem::remove_all("Cases.rcr");
        std::filesystem::remove("kestrel");
        if (row.casesIsFolder)
            std::filesystem::create_directory("Cases.rcr");
        if (row.program)
            m_folder.WriteStandIn("touch started");
        // A count of 0 is taken as a single case, hence the total of 1 below.
        start(0);
        EXPECT_EQ(m_runner.TotalCases(), 1);
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(m_runner.State(), ExecutionState::Failed);
        // Flag 1 means the run never got going; a progress file lost during the run gives 2, and a
        // normal end 0.
        EXPECT_EQ(m_runner.ErrorFlag(), 1);
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].text, row.box);
        const ExecutionView view = m_runner.View();
        EXPECT_FALSE(view.viewSolvedEnabled);
        EXPECT_TRUE(view.cancelEnabled);
        EXPECT_FALSE(view.abortEnabled);
        // Three poll periods, 60 ms, give a solver started in spite of the failure time to leave
        // its "started" file.
        QTest::qWait(3 * kTestPollMs);
        EXPECT_FALSE(std::filesystem::exists("started"));
    }
}

TEST_F(RunnerTest, AProgressFileGoneAtTheFirstLookEndsTheSolver) {
    // With exec the sleep takes over the shell's process, so ending the process ends the sleep
    // too. Its 30 s exceed kWaitMs, so the run cannot pass by ending on its own.
    m_folder.WriteStandIn("exec sleep 30");
    start(2);
    // The event loop has not run since the start, so the file is gone before the first poll can
    // look at it.
    std::filesystem::remove("Cases.rcr");
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_runner.State(), ExecutionState::Failed);
    EXPECT_EQ(m_runner.ErrorFlag(), 2);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Error opening temporary file.\n" +
                                             (m_folder.Bin() / "Cases.rcr").string() + ": " +
                                             std::generic_category().message(ENOENT));
    // Cancel comes once the solver has ended.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_runner.ProcessRunning(); }, kWaitMs));
    EXPECT_TRUE(m_runner.View().cancelEnabled);
    EXPECT_FALSE(m_runner.View().viewSolvedEnabled);
}

// Answers Yes to the abort question only once the run has ended.
class LateYes : public framework::MessagePresenter {
public:
    // The presenter in place is remembered before this one replaces it, and the destructor puts it
    // back. The object must therefore end before the presenter it replaced, as a local of a test
    // does before the fixture's member.
    explicit LateYes(const CExecutionRunner& runner)
        : m_runner(runner), m_previous(&framework::GetMessagePresenter()) {
        framework::SetMessagePresenter(this);
    }
    ~LateYes() override { framework::SetMessagePresenter(m_previous); }
    void ShowError(const std::string&, const std::string& text) override { texts.push_back(text); }
    void ShowPlain(const std::string&, const std::string& text) override { texts.push_back(text); }
    int AskYesNo(const std::string&, const std::string& text) override {
        texts.push_back(text);
        // This wait runs the event loop inside the question, so the run ends while Abort() is
        // still waiting for its answer. The Yes then reaches a run that is already Finished.
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_runner.State() != ExecutionState::Running; }, kWaitMs));
        return framework::kIdYes;
    }
    std::vector<std::string> texts;

private:
    const CExecutionRunner& m_runner;
    framework::MessagePresenter* m_previous;
};

TEST_F(RunnerTest, ARunThatEndsWhileTheAbortQuestionIsOpenIsNotAborted) {
    m_folder.WriteStandIn(
        "sleep 0.2; printf '\\001\\000\\000\\000' > Cases.rcr; "
        "printf '\\000\\000\\000\\000' > Execution.log");
    LateYes presenter(m_runner);
    int ended = 0;
    QObject::connect(&m_runner, &CExecutionRunner::finished, [&](int result) { ended = result; });
    start(1);
    m_runner.Abort();
    EXPECT_EQ(presenter.texts, std::vector<std::string>{"Are you sure you want to abort the execution?"});
    // Still 0, so no abort result was signalled. The progress file checked below also stays,
    // whereas a real abort removes it.
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(m_runner.State(), ExecutionState::Finished);
    EXPECT_TRUE(QFile::exists(QStringLiteral("Cases.rcr")));
    EXPECT_TRUE(m_runner.View().viewSolvedEnabled);
}

// The dialog over the real solver, held at its start by an input that is a
// named pipe nobody writes.
class ExecutionDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.LinkStagedSolver();
        // Opening a named pipe for reading blocks until someone opens it for writing, which keeps
        // the solver alive without any timing. A failure here is fatal in SetUp, so the test body
        // is skipped.
        ASSERT_EQ(::mkfifo("Cuatro_elementos.txt", 0644), 0);
    }

    testing::SolverFolder m_folder;
    ScriptedPresenter m_presenter;
    ScriptedDialogRunner m_dialogs;
};

template <typename T>
T* child(QDialog& dialog, const char* name) {
    // Controls are found by object name. The check is EXPECT because ASSERT cannot be used in a
    // function that returns a value; the dialog step below is bound by the same rule.
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST_F(ExecutionDlgTest, AbortEndsTheSolverBeforeTheDialogEnds) {
    // Both flags start at the failing value, so the test also fails if the dialog never signals
    // its end.
    bool runningAtEnd = true;
    bool casesAtEnd = true;
    m_dialogs.steps.push_back([&](QDialog& shown) {
        auto& dialog = static_cast<CExecutionDlg&>(shown);
        dialog.Runner().SetPollPeriod(kTestPollMs);
        // The state is sampled at the moment the dialog ends. Looking only after Run returns could
        // not tell whether the solver ended before the dialog or after it.
        QObject::connect(&dialog, &QDialog::finished, [&] {
            runningAtEnd = dialog.Runner().ProcessRunning();
            casesAtEnd = QFile::exists(QStringLiteral("Cases.rcr"));
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Runner().ProcessRunning(); }, kWaitMs));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Theo1: Solving ..."));
        EXPECT_EQ(child<QLabel>(dialog, "c1493")->text(), QStringLiteral("1"));
        EXPECT_EQ(child<QProgressBar>(dialog, "c1494")->maximum(), 1);
        EXPECT_EQ(child<QLineEdit>(dialog, "c1495")->text(), QStringLiteral("0"));
        EXPECT_TRUE(dialog.Picture().IsPlaying());
        EXPECT_FALSE(child<QPushButton>(dialog, "c1")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(dialog, "c1132")->isEnabled());

        // Esc asks; No leaves the run going.
        m_presenter.answers.push_back(framework::kIdNo);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Five poll periods, 100 ms, let an abort begun in spite of the No show itself before the
        // checks.
        QTest::qWait(5 * kTestPollMs);
        EXPECT_TRUE(dialog.Runner().ProcessRunning());
        EXPECT_EQ(dialog.Runner().State(), ExecutionState::Running);
        EXPECT_TRUE(QFile::exists(QStringLiteral("Cases.rcr")));

        m_presenter.answers.push_back(framework::kIdYes);
        QTest::mouseClick(child<QPushButton>(dialog, "c2"), Qt::LeftButton);
        // The click only begins the abort. The result becomes -1 once the solver has ended, so the
        // event loop has to run until then.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.result() == -1; }, kWaitMs));
        return dialog.result();
    });
    CExecutionDlg dialog;
    EXPECT_EQ(dialog.Run("Theo1", 0, QDir::current().absoluteFilePath(QStringLiteral("kestrel")), "Kestrel.exe"),
              -1);
    EXPECT_FALSE(runningAtEnd);
    EXPECT_FALSE(casesAtEnd);
    // Just the two questions: ending the solver by an abort reports no missing log, unlike a
    // crash.
    ASSERT_EQ(m_presenter.boxes.size(), 2u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Are you sure you want to abort the execution?");
    EXPECT_EQ(m_presenter.boxes[1].kind, ScriptedPresenter::Kind::question);
    EXPECT_EQ(m_dialogs.ran, std::vector<QString>{QStringLiteral("CExecutionDlg")});
}

TEST(ExecutionDlgShape, TextsIdsAndHelp) {
    CExecutionDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Execution"));
    EXPECT_EQ(dialog.helpTopic(), "::/5.7.htm");
    const std::pair<const char*, const char*> buttons[] = {
        {"c1", "View Solved Cases"}, {"c2", "Abort Execution"}, {"c1132", "Cancel"}};
    for (const auto& [name, text] : buttons)
        EXPECT_EQ(child<QPushButton>(dialog, name)->text(), QString::fromLatin1(text));
    EXPECT_TRUE(child<QPushButton>(dialog, "c1")->isDefault());
    EXPECT_TRUE(child<QLineEdit>(dialog, "c1495")->isReadOnly());
    EXPECT_TRUE(child<controls::CAnimatedPicture>(dialog, "c1562")->IsReady());
    // No test period is set on this dialog, so this is the runner's default in milliseconds.
    EXPECT_EQ(dialog.Runner().PollPeriod(), 500);

    // The close box does nothing while Abort is disabled.
    dialog.ShowView(MakeExecutionView("Theo1", ExecutionState::Failed, 0, 1, false));
    // The dialog is shown first so that being visible after close() proves the close was refused.
    // The view alone sets the buttons, so no run is needed: Failed with no live process disables
    // Abort.
    dialog.show();
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(child<controls::CAnimatedPicture>(dialog, "c1562")->IsPlaying());
}

}  // namespace
}  // namespace studies
