#pragma once

// Runs the theoretical-cycle solver for the execution dialog and follows its
// progress, on the GUI thread: the solver is a QProcess, and one repeating
// timer (500 ms) both asks whether the process has ended and reads the
// number of finished cases from the progress file. Nothing waits: the event
// loop runs all the while.
//
// The run: "Cases.rcr" is made anew with a zero count (a working file,
// platform/working_file.h: another user's may be there), then the program
// is started by its path without arguments, in the current folder. At every
// poll the progress file is opened afresh (the solver renames a new file
// over it after each case, so an open descriptor would keep reading the
// first one); a missing or short file brings no new count. As soon as the
// process has ended, whatever its exit code, the count is read a last time,
// the solver's log is shown (ShowRunOutcome: the cases it names as failed
// leave the solved count) and the buttons of the end follow: the solver's
// files are complete then, and waiting for further polls would only keep
// the engineer waiting.
// Abort (after question 5001) deletes "Cases.rcr", ends the solver
// (terminate, kill when still running 2 s later) and, once it has ended,
// asks the dialog to end with -1.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace studies {

inline constexpr int kExecutionPollPeriodMs = 500;
inline constexpr int kExecutionKillDelayMs = 2000;
inline constexpr const char* kCasesFileName = "Cases.rcr";

enum class ExecutionState { Running, Finished, Failed };

// What the dialog shows; the button rules of the three states.
struct ExecutionView {
    // "<study>: Solving ...", in UTF-8: the study named as its window names
    // it (the file's own name).
    std::string caption;
    int totalCases = 1;
    int solvedCases = 0;
    bool viewSolvedEnabled = false;
    bool cancelEnabled = false;
    bool abortEnabled = true;
    bool picturePlaying = true;
};

// Running: only Abort, the picture plays. Finished: "View Solved Cases" when
// a case was solved, "Cancel" when not all were. Failed: only "Cancel".
// While the solver is still running after the run's end (it is being ended)
// no button that ends the dialog is offered.
ExecutionView MakeExecutionView(const std::string& title, ExecutionState state, int solved, int total,
                                bool processRunning);

// The number of finished cases in the progress file at path (its first four
// bytes, little-endian); -1 when the file is missing, cannot be read, holds
// fewer or is far longer than the solver's.
int ReadCaseCount(const std::filesystem::path& path);

class CExecutionRunner : public QObject {
    Q_OBJECT
public:
    explicit CExecutionRunner(QObject* parent = nullptr);
    // A solver still running is killed and waited for.
    ~CExecutionRunner() override;

    // Called once when the solver has ended and its log has been shown,
    // before the buttons of the end are offered: the caller reads the run's
    // files then, while they are still this run's.
    void SetRunEnded(std::function<void()> runEnded) { m_runEnded = std::move(runEnded); }

    // The descriptors the solver of the next Start inherits (none: empty):
    // the working-files lock of its run, so that the solver holds it for as
    // long as it runs, even when this program has died meanwhile.
    void SetInheritedDescriptors(std::vector<int> descriptors) { m_inheritedDescriptors = std::move(descriptors); }

    // The poll period in milliseconds (500 unless a test asks otherwise).
    void SetPollPeriod(int ms) { m_pollPeriod = ms; }
    int PollPeriod() const { return m_pollPeriod; }

    // Starts a run: total := cases when at least 1, else 1; creates the
    // progress file in the current folder and starts program there (a path
    // of the file system: absolute, or from the current folder as
    // "./kestrel"); the folder is the file system's name throughout, never
    // a text that may have lost some of its bytes. shownName is the
    // name in "Error while launching %s process.". Failures are shown at
    // once (plain box; a progress file that cannot be made or opened as
    // "Error opening temporary file." with the file and the system's
    // reason) and lead to the Failed state at the next poll.
    void Start(const std::string& title, int cases, const QString& program, const std::string& shownName);

    ExecutionState State() const { return m_state; }
    ExecutionView View() const;
    int SolvedCases() const { return m_solved; }
    int TotalCases() const { return m_total; }
    // 0 while running, non-zero once the run is over (-2 after a failure).
    int Outcome() const { return m_outcome; }
    // 0 none, 1 the progress file could not be created or the program not
    // started, 2 the progress file could not be opened for reading.
    int ErrorFlag() const { return m_errorFlag; }
    bool ProcessRunning() const { return m_process.state() != QProcess::NotRunning; }

    // The dialog's result for "View Solved Cases": the solved count.
    int ViewSolvedCases() const { return m_solved; }
    // "Abort Execution" (also Esc and the close box): does nothing unless
    // the button is enabled and the answer to question 5001 is Yes.
    void Abort();

signals:
    // Counts, state or button rules changed.
    void changed();
    // The dialog must end with this result (-1 after an abort).
    void finished(int result);

private:
    void poll();
    void monitorStep();
    void launcherStep();
    void finishMonitor();
    // text in UTF-8: it may name a file.
    void failLaunch(const std::string& text);
    void endProcess();
    void onProcessError(QProcess::ProcessError error);
    void onProcessFinished();
    std::filesystem::path casesPath() const;

    enum class Launcher { Waiting, ExtraPeriod, Done };

    QProcess m_process;
    QTimer m_timer;
    std::filesystem::path m_folder;
    std::string m_title;
    std::string m_shownName;
    std::function<void()> m_runEnded;
    ExecutionState m_state = ExecutionState::Running;
    Launcher m_launcher = Launcher::Done;
    std::vector<int> m_inheritedDescriptors;
    int m_pollPeriod = kExecutionPollPeriodMs;
    int m_total = 1;
    int m_solved = 0;
    int m_outcome = 0;
    int m_errorFlag = 0;
    bool m_firstLook = true;
    bool m_monitorDone = false;
    bool m_aborting = false;
};

}  // namespace studies
