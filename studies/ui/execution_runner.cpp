#include "studies/ui/execution_runner.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "framework/messages.h"
#include "platform/atomic_file.h"
#include "platform/user_file.h"
#include "platform/working_file.h"
#include "studies/failed_cases.h"

namespace studies {
namespace {

constexpr const char* kTemporaryFileError = "Error opening temporary file.";
// "Are you sure you want to abort the execution?"
constexpr int kAbortQuestion = 5001;
// The Part's monitor tries this often, without pause, to open the progress
// file at its first look.
constexpr int kOpenTries = 100;
// The solver writes a case count of four bytes; a file far longer is not
// its progress file.
constexpr std::size_t kLargestProgressFile = 4096;

// The failure's text, then the file as the file system names it and the
// system's reason (none known: the text alone).
std::string FileFailureText(const std::filesystem::path& file, int errorNumber) {
    if (errorNumber == 0)
        return kTemporaryFileError;
    return std::string(kTemporaryFileError) + "\n" + file.string() + ": " +
           std::generic_category().message(errorNumber);
}

}  // namespace

ExecutionView MakeExecutionView(const std::string& title, ExecutionState state, int solved, int total,
                                bool processRunning) {
    ExecutionView view;
    view.caption = title + ": Solving ...";
    view.totalCases = total;
    view.solvedCases = solved;
    view.picturePlaying = state == ExecutionState::Running;
    view.abortEnabled = state == ExecutionState::Running;
    const bool ended = !processRunning;
    if (state == ExecutionState::Finished) {
        view.viewSolvedEnabled = ended && solved > 0;
        view.cancelEnabled = ended && solved != total;
    } else if (state == ExecutionState::Failed) {
        view.cancelEnabled = ended;
    }
    return view;
}

int ReadCaseCount(const std::filesystem::path& path) {
    const platform::UserFile file = platform::readUserFile(path, kLargestProgressFile);
    if (!file.wasRead() || file.bytes.size() < 4)
        return -1;
    const auto* b = reinterpret_cast<const unsigned char*>(file.bytes.data());
    const std::uint32_t value = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
                                (std::uint32_t(b[3]) << 24);
    return static_cast<std::int32_t>(value);
}

CExecutionRunner::CExecutionRunner(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &CExecutionRunner::poll);
    connect(&m_process, &QProcess::errorOccurred, this, &CExecutionRunner::onProcessError);
    connect(&m_process, &QProcess::finished, this, &CExecutionRunner::onProcessFinished);
}

CExecutionRunner::~CExecutionRunner() {
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

std::filesystem::path CExecutionRunner::casesPath() const { return m_folder / kCasesFileName; }

void CExecutionRunner::Start(const std::string& title, int cases, const QString& program,
                             const std::string& shownName) {
    m_title = title;
    m_shownName = shownName;
    m_total = std::max(cases, 1);
    m_solved = 0;
    m_outcome = 0;
    m_errorFlag = 0;
    m_firstLook = true;
    m_monitorDone = false;
    m_aborting = false;
    m_state = ExecutionState::Running;
    std::error_code error;
    m_folder = std::filesystem::current_path(error);
    m_launcher = Launcher::Waiting;
    m_timer.start(m_pollPeriod);

    // Made anew: the file of another user's run cannot be written in place.
    try {
        if (error)
            throw platform::FileError(kCasesFileName, "finding the current folder", error.value());
        platform::writeWorkingFile(casesPath(), std::string_view("\0\0\0\0", 4));
    } catch (const platform::FileError& failure) {
        failLaunch(FileFailureText(failure.file(), failure.errorNumber()));
        emit changed();
        return;
    }

    // The solver's output goes where the program's own goes; it reads no
    // standard input. It works in the current folder, which it inherits:
    // that folder never crosses Qt, whose texts would lose the bytes of a
    // name that is not UTF-8.
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setProgram(program);
    m_process.setArguments({});
    // In the child between fork and exec, where only async-signal-safe
    // calls belong: the lock's descriptors are kept across the exec.
    m_process.setChildProcessModifier([inherited = m_inheritedDescriptors] {
        for (const int descriptor : inherited)
            ::fcntl(descriptor, F_SETFD, 0);
    });
    m_process.start();
    emit changed();
}

void CExecutionRunner::failLaunch(const std::string& text) {
    framework::ShowPlainMessageUtf8(text);
    m_errorFlag = 1;
    m_outcome = -2;
    // The launcher still waits one period before it reports the end.
    m_launcher = Launcher::ExtraPeriod;
}

void CExecutionRunner::onProcessError(QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart || m_launcher != Launcher::Waiting || m_aborting)
        return;
    char text[400];
    std::snprintf(text, sizeof text, "Error while launching %s process.", m_shownName.c_str());
    failLaunch(text);
    emit changed();
}

void CExecutionRunner::onProcessFinished() {
    if (m_aborting) {
        m_timer.stop();
        m_outcome = -1;
        emit finished(-1);
        return;
    }
    if (m_launcher == Launcher::Waiting && m_errorFlag == 0 && !m_monitorDone) {
        // The solver is gone and its files are complete: the end of the run
        // is read and shown now, not a poll period or two later. The poll
        // goes on only for the progress of a run.
        m_launcher = Launcher::Done;
        m_outcome = 1;
        monitorStep();
        if (m_monitorDone)
            m_timer.stop();
        return;
    }
    // A run that ended while the solver was being ended (monitor failure)
    // now offers its buttons.
    emit changed();
}

void CExecutionRunner::poll() {
    // The monitor looks before the launcher: the end of the run reaches the
    // buttons at the poll after the launcher's extra period.
    monitorStep();
    launcherStep();
    if (m_monitorDone && m_launcher == Launcher::Done)
        m_timer.stop();
}

void CExecutionRunner::launcherStep() {
    switch (m_launcher) {
        case Launcher::Waiting:
            if (m_process.state() == QProcess::NotRunning && m_process.error() != QProcess::FailedToStart)
                m_launcher = Launcher::ExtraPeriod;
            break;
        case Launcher::ExtraPeriod:
            m_outcome = 1;
            m_launcher = Launcher::Done;
            break;
        case Launcher::Done:
            break;
    }
}

void CExecutionRunner::monitorStep() {
    if (m_monitorDone)
        return;
    if (m_errorFlag == 1) {
        // The launcher failed and has said so; nothing to read.
        finishMonitor();
        return;
    }
    if (m_firstLook) {
        m_firstLook = false;
        bool opened = false;
        int openError = 0;
        for (int i = 0; i < kOpenTries && !opened; ++i) {
            const platform::UserFile progress = platform::readUserFile(casesPath(), kLargestProgressFile);
            opened = progress.wasRead();
            openError = progress.errorNumber;
        }
        if (!opened) {
            m_errorFlag = 2;
            m_outcome = -2;
            m_monitorDone = true;
            m_state = ExecutionState::Failed;
            endProcess();
            framework::ShowPlainMessageUtf8(FileFailureText(casesPath(), openError));
            emit changed();
            return;
        }
    }
    const int count = ReadCaseCount(casesPath());
    if (count >= 0)
        m_solved = count;
    if (m_outcome != 0) {
        finishMonitor();
        return;
    }
    emit changed();
}

void CExecutionRunner::finishMonitor() {
    m_monitorDone = true;
    if (m_errorFlag == 0) {
        // The buttons stay as they are while the log's box is open. Cases
        // the solver failed in are not counted as solved.
        m_timer.stop();
        m_solved = ShowRunOutcome(m_solved, m_total);
        if (m_runEnded)
            m_runEnded();
        m_state = ExecutionState::Finished;
    } else {
        m_state = ExecutionState::Failed;
    }
    emit changed();
}

void CExecutionRunner::endProcess() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    QTimer::singleShot(kExecutionKillDelayMs, this, [this] {
        if (m_process.state() != QProcess::NotRunning)
            m_process.kill();
    });
}

void CExecutionRunner::Abort() {
    if (!View().abortEnabled || m_aborting)
        return;
    if (framework::AskQuestion(kAbortQuestion) != framework::kIdYes)
        return;
    // The run goes on while the question is open; one that has ended
    // meanwhile has nothing left to abort.
    if (m_state != ExecutionState::Running)
        return;
    std::error_code ignored;
    std::filesystem::remove(casesPath(), ignored);
    m_aborting = true;
    m_timer.stop();
    emit changed();
    if (m_process.state() == QProcess::NotRunning) {
        m_outcome = -1;
        emit finished(-1);
        return;
    }
    endProcess();
}

ExecutionView CExecutionRunner::View() const {
    ExecutionView view = MakeExecutionView(m_title, m_state, m_solved, m_total, ProcessRunning());
    if (m_aborting)
        view.abortEnabled = false;
    return view;
}

}  // namespace studies
