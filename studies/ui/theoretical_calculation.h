#pragma once

// The Calculate and Last Results commands of a theoretical-cycle window: the
// inputs are checked and stored by the view (callbacks), the solver's input
// is written, the solver runs in the execution dialog, its results file is
// read into a new result set that replaces the study's, and a "Working
// Results" window opens on a copy of it. Last Results opens a new window on
// a copy of the stored results each time.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/command_target.h"
#include "results/ui/results_opener.h"
#include "studies/theoretical_cycle_logic.h"

class QWidget;

namespace framework {
class CResultsSet;
}

namespace studies {

class CTheoreticalCycle;

// The results file the solver writes and the name of the set read from it.
inline constexpr const char* kSummaryFileName = "summary.bin";
inline constexpr const char* kTheoreticalResultsName = "TheoreticalCycle";
// The program file in the current folder and the name its messages show.
inline constexpr const char* kKestrelProgram = "kestrel";
inline constexpr const char* kKestrelShownName = "Kestrel.exe";

// A working file of the run that could not be removed or read: its path as
// the file system names it and why ("Operation not permitted").
struct RunFileFailure {
    std::string path;
    std::string reason;
};

// Deletes every entry of the folder whose name equals `name` without regard
// to letter case; the first that could not be deleted, if any.
std::optional<RunFileFailure> RemoveFileAnyCase(const std::string& folder, const std::string& name);

class CTheoreticalCalculation : public appcore::CommandTarget {
public:
    using ViewSteps = TheoreticalCalculationSteps;
    // Runs the solver: (the study's shown name, case count) -> solved
    // count, 0, -1 or -2.
    using SolverRun = std::function<int(const std::string& shownName, int cases)>;

    // dialogParent owns nothing; it parents the execution dialog.
    CTheoreticalCalculation(CTheoreticalCycle& study, ViewSteps steps, QWidget* dialogParent = nullptr);

    // Replaces the execution dialog (a benchmark runs the solver directly).
    void SetSolverRun(SolverRun run) { m_run = std::move(run); }
    // The window's document as its results windows name it (its title, its
    // file as the file system names it, and the document they follow): the
    // execution dialog and the results windows name the study by its file,
    // since its title may have lost letters to the code page. Without it
    // they name the title.
    void SetOwner(std::function<results::ResultsOwner()> owner) { m_owner = std::move(owner); }
    // The name the study's results carry, which their windows show: the
    // document's when they were calculated, which a later Save As changes
    // only while the inputs stay those. Without it, the owner's.
    void SetResultsOwner(std::function<results::ResultsOwner()> owner) { m_resultsOwner = std::move(owner); }

    void OnCalculate();
    void OnLastResults() { ShowResults(); }
    // A new "Working Results" window on a copy of the stored results.
    void ShowResults();
    // While the study holds results and fewer than 50 documents are open.
    bool IsLastResultsEnabled() const;

    bool handles(int id) const override;
    bool isEnabled(int id) const override;
    void execute(int id) override;

private:
    int RunInDialog(const std::string& shownName, int cases);
    // The set of the run's "summary.bin" with its failed cases dropped;
    // null when the file cannot be read whole, and then `failure` says
    // which file and why.
    std::unique_ptr<framework::CResultsSet> ReadRunResults(RunFileFailure& failure) const;
    results::ResultsOwner Owner() const;

    CTheoreticalCycle& m_study;
    ViewSteps m_steps;
    QWidget* m_dialogParent;
    SolverRun m_run;
    std::function<results::ResultsOwner()> m_owner;
    std::function<results::ResultsOwner()> m_resultsOwner;
    // While a run is under way: reads its files once the solver has ended.
    std::function<void()> m_runEnded;
    // While a run is under way: the descriptors of its working-files lock,
    // which the solver inherits.
    std::vector<int> m_solverLock;
};

}  // namespace studies
