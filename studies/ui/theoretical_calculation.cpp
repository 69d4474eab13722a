#include "studies/ui/theoretical_calculation.h"

#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "appcore/command_ids.h"
#include "desktop/shell/document_opener.h"
#include "framework/binary_results_reader.h"
#include "framework/calyx_exception.h"
#include "framework/execution_log_reader.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/result_table.h"
#include "framework/results_set.h"
#include "platform/atomic_file.h"
#include "platform/path_case.h"
#include "platform/user_file.h"
#include "platform/working_files_lock.h"
#include "results/ui/results_opener.h"
#include "studies/failed_cases.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/execution_dlg.h"

namespace studies {
namespace {

// "Execution Aborted."
constexpr int kExecutionAborted = 5023;
// "Error opening temporary file."
constexpr int kTemporaryFileErrorCode = 1002;
constexpr int kMaxOpenDocuments = 50;
// What a lock on the solver's files that cannot be held leaves undone.
constexpr const char* kNothingCalculated = "nothing was calculated.";
constexpr const char* kResultsNotRead = "the results were not read. Calculate again.";

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::optional<RunFileFailure> RemoveFileAnyCase(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    const std::string wanted = Lower(name);
    std::error_code error;
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (Lower(it->path().filename().string()) == wanted)
            matches.push_back(it->path());
    for (const fs::path& path : matches)
        if (!fs::remove(path, error) && error && error != std::errc::no_such_file_or_directory)
            return RunFileFailure{path.string(), error.message()};
    return std::nullopt;
}

CTheoreticalCalculation::CTheoreticalCalculation(CTheoreticalCycle& study, ViewSteps steps, QWidget* dialogParent)
    : m_study(study), m_steps(std::move(steps)), m_dialogParent(dialogParent) {
    m_run = [this](const std::string& shownName, int cases) { return RunInDialog(shownName, cases); };
}

int CTheoreticalCalculation::RunInDialog(const std::string& shownName, int cases) {
    CExecutionDlg dialog(m_dialogParent);
    dialog.Runner().SetRunEnded(m_runEnded);
    dialog.Runner().SetInheritedDescriptors(m_solverLock);
    // From the current folder: its name may hold bytes that a QString cannot.
    const QString program = QStringLiteral("./") + QString::fromLatin1(kKestrelProgram);
    return dialog.Run(shownName, cases, program, kKestrelShownName);
}

results::ResultsOwner CTheoreticalCalculation::Owner() const {
    if (m_owner)
        return m_owner();
    return {m_steps.documentTitle ? m_steps.documentTitle() : std::string(), {}};
}

void CTheoreticalCalculation::OnCalculate() {
    if (m_steps.validate && !m_steps.validate())
        return;
    if (m_steps.storeControls)
        m_steps.storeControls();
    // Another copy of the program on this data folder shares the solver's
    // files: while it runs, its input, progress and results are not ours to
    // touch. The lock is held from the input written until the results and
    // the log are read, and by the solver itself for as long as it runs: a
    // copy that dies leaves its solver writing those files.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    platform::WorkingFilesLock lock(folder / platform::kSolverFilesLock, false);
    if (lock.busy()) {
        framework::ShowWorkingFilesBusyMessage(folder.string());
        return;
    }
    if (!lock.held()) {
        framework::ShowWorkingFilesLockMessage(lock, kNothingCalculated);
        return;
    }
    try {
        m_study.WriteKestrelInput();
    } catch (const framework::CCalyxException& e) {
        framework::ShowPlainMessageUtf8(e.GetMessage());
        return;
    }
    // Stale files of an earlier run must not pass for this run's: one that
    // stays (a folder whose sticky bit keeps another user's files) would.
    for (const char* stale : {framework::kExecutionLogName, kSummaryFileName}) {
        if (const std::optional<RunFileFailure> staying = RemoveFileAnyCase(folder.string(), stale)) {
            framework::ShowSaveFailedMessage(kTemporaryFileErrorCode, staying->path, staying->reason);
            return;
        }
    }

    // The run's files are read as soon as the solver has ended, and the lock
    // goes then: the dialog may stay open long after. A lock file removed or
    // replaced meanwhile let another copy run on the same files: nothing
    // read then can be told to be this run's.
    std::unique_ptr<framework::CResultsSet> results;
    RunFileFailure unread;
    bool read = false;
    std::string lockLost;
    const auto readRun = [&] {
        if (!read) {
            if (lock.stillHeld())
                results = ReadRunResults(unread);
            else
                lockLost = framework::WorkingFilesLockText(lock, kResultsNotRead);
        }
        read = true;
        lock.release();
    };
    m_runEnded = readRun;
    m_solverLock = lock.descriptors();
    const int solved = m_run(Owner().ShownName(), m_study.GetParametricCaseCount());
    m_solverLock.clear();
    m_runEnded = nullptr;
    if (solved == 0 || solved == -2)
        return;
    if (solved == -1) {
        framework::ShowErrorMessage(kExecutionAborted);
        return;
    }
    // A run without the dialog (a benchmark's) has not read them yet.
    readRun();
    if (!lockLost.empty()) {
        framework::ShowPlainMessageUtf8(lockLost);
        return;
    }
    // The stored results are replaced only by a set read whole.
    if (!results) {
        framework::ShowOpenFailedMessage(kTemporaryFileErrorCode, unread.path, unread.reason);
        return;
    }
    m_study.SetResults(std::move(results));
    if (m_steps.newResults)
        m_steps.newResults();
    ShowResults();
}

std::unique_ptr<framework::CResultsSet> CTheoreticalCalculation::ReadRunResults(RunFileFailure& failure) const {
    auto results = std::make_unique<framework::CResultsSet>();
    results->SetName(kTheoreticalResultsName);
    if (m_study.RunsParametricCases()) {
        framework::CDetailedResultTable inputs;
        m_study.FillParametricCases(inputs.GetColumns());
        results->SetInputsTable(&inputs);
    }
    try {
        results->ReadTemporaryFile(kSummaryFileName);
    } catch (const framework::CCalyxException& e) {
        // Named as the reader found it, in any letter case, in the folder
        // the engineer knows.
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::current_path(error);
        const std::filesystem::path file =
            platform::resolvePathIgnoringCase(folder, kSummaryFileName).value_or(folder / kSummaryFileName);
        failure.path = file.string();
        failure.reason = e.GetMessage();
        if (e.GetMessage() == framework::kResultsFileOpenFailed) {
            const platform::UserFile unread = platform::readUserFile(file, platform::kLargestUserDataFile);
            if (!unread.reason.empty())
                failure.reason = unread.reason;
        }
        return nullptr;
    }
    // The solver stores a failed case like any other; its values go.
    MarkFailedCases(*results, framework::ReadExecutionLog(framework::kExecutionLogName).failedCases);
    return results;
}

void CTheoreticalCalculation::ShowResults() {
    framework::CResultsSet* results = m_study.GetResults();
    if (results == nullptr)
        return;
    results->SetName(kTheoreticalResultsName);
    results::OpenResultsWindow(*results, m_resultsOwner ? m_resultsOwner() : Owner());
}

bool CTheoreticalCalculation::IsLastResultsEnabled() const {
    const shell::DocumentOpener* opener = shell::GetDocumentOpener();
    return m_study.GetResults() != nullptr && opener != nullptr && opener->OpenDocumentCount() < kMaxOpenDocuments;
}

bool CTheoreticalCalculation::handles(int id) const {
    return id == appcore::cmd::kCalculate || id == appcore::cmd::kToolCalculate ||
           id == appcore::cmd::kLastResults || id == appcore::cmd::kToolLastResults;
}

bool CTheoreticalCalculation::isEnabled(int id) const {
    if (id == appcore::cmd::kLastResults || id == appcore::cmd::kToolLastResults)
        return IsLastResultsEnabled();
    return handles(id);
}

void CTheoreticalCalculation::execute(int id) {
    if (id == appcore::cmd::kCalculate || id == appcore::cmd::kToolCalculate)
        OnCalculate();
    else if ((id == appcore::cmd::kLastResults || id == appcore::cmd::kToolLastResults) && IsLastResultsEnabled())
        OnLastResults();
}

}  // namespace studies
