// Speed of Calculate of a parametric theoretical-cycle study: the input
// written, the staged kestrel run to its end, the results file read into the
// study, and a results window opened on a copy whose case grids are filled.
// For 50 cases (the condensing temperature varied from 30 to 54.5 C, set in
// the study directly: the parametric dialog allows 20) with the solver
// waited for directly; for 20 cases through the execution runner as the
// dialog drives it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "desktop/controls/flex_grid.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/document_opener.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/result_table.h"
#include "framework/results_set.h"
#include "framework/unit_systems.h"
#include "results/ui/results_doc.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/execution_runner.h"
#include "studies/ui/theoretical_calculation.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCases = 50;

// The results window's part that matters here: it takes the set over and
// fills one case grid per table.
class GridView : public QWidget, public shell::UpdatableView {
public:
    explicit GridView(shell::CDocument& document) : m_document(static_cast<results::CResultsDoc&>(document)) {}
    void OnUpdate() override {
        set.reset(m_document.m_pResultsSet);
        rows = 0;
        for (const auto& node : set->GetNodes())
            for (const auto& table : node->GetTables()) {
                table->ShowCasesInGrid(grid);
                rows += grid.GetRows();
            }
    }
    std::unique_ptr<framework::CResultsSet> set;
    controls::CMsflexgrid1 grid;
    int rows = 0;

private:
    results::CResultsDoc& m_document;
};

class GridWindows : public shell::DocumentOpener {
public:
    shell::CChildFrame* OpenDocument(const std::string&) override {
        auto document = std::make_unique<results::CResultsDoc>();
        view = new GridView(*document);
        frame = std::make_unique<shell::CChildFrame>(std::move(document), view, "Calyx");
        frame->setAttribute(Qt::WA_DeleteOnClose, false);
        return frame.get();
    }
    int OpenDocumentCount() const override { return 1; }
    std::unique_ptr<shell::CChildFrame> frame;
    GridView* view = nullptr;
};

// A temporary data folder's bin/ with the staged solver and fluid files as
// the current folder, and a parametric study of `cases` cases (condensing
// temperature from 30 C in steps of 0.5 K).
class CalculationFolder {
public:
    explicit CalculationFolder(int cases) {
        std::string pattern = (fs::temp_directory_path() / "calculation-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_root = pattern;
        const fs::path bin = m_root / "bin";
        const fs::path staged = CALYX_DATA_BIN;
        fs::create_directory(bin);
        for (const char* name : {"kestrel", "libfluidcore.so"})
            fs::create_symlink(staged / name, bin / name);
        fs::create_directory_symlink(staged / "Fluids_int", bin / "Fluids_int");
        m_previous = fs::current_path();
        fs::current_path(bin);
        framework::CurrentUnitSystems().Load((staged / "conf" / "UnitSystem.bin").string());

        study.FindIntegerVariable("TheoCycParametrics")->value = 1;
        study.SetCaseCount(cases);
        auto* condensing = study.FindRealVariable("TheoCycCondTemp");
        condensing->varied = true;
        condensing->caseValues.clear();
        for (int i = 0; i < cases; ++i)
            condensing->caseValues.push_back(303.15 + 0.5 * i);
        shell::SetDocumentOpener(&windows);
    }
    ~CalculationFolder() {
        shell::SetDocumentOpener(nullptr);
        if (m_root.empty())
            return;
        fs::current_path(m_previous);
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    bool ready() const { return !m_root.empty(); }

    studies::CTheoreticalCycle study;
    GridWindows windows;

private:
    fs::path m_root;
    fs::path m_previous;
};

void calculateFiftyCases(benchmark::State& state) {
    CalculationFolder folder(kCases);
    if (!folder.ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    studies::CTheoreticalCalculation calculation(folder.study,
                                                 {[] { return true; }, [] {}, [] { return std::string("Theo1"); }});
    calculation.SetSolverRun([](const std::string&, int) {
        QProcess solver;
        solver.setProcessChannelMode(QProcess::ForwardedChannels);
        solver.setStandardInputFile(QProcess::nullDevice());
        solver.start(QDir::current().absoluteFilePath(QStringLiteral("kestrel")), {});
        solver.waitForFinished(-1);
        return studies::ReadCaseCount("Cases.rcr");
    });
    for (auto _ : state) {
        calculation.OnCalculate();
        if (folder.windows.view == nullptr || folder.windows.view->set == nullptr ||
            folder.windows.view->set->GetCaseCount() != kCases) {
            state.SkipWithError("no results window of 50 cases");
            break;
        }
        benchmark::DoNotOptimize(folder.windows.view->rows);
    }
    state.SetItemsProcessed(state.iterations() * kCases);
}
BENCHMARK(calculateFiftyCases)->Unit(benchmark::kMillisecond);

// Calculate as the engineer sees it, for the 20 cases the parametric dialog
// allows: from the command (F10) through the execution runner, with its
// program's poll period, to "View Solved Cases" enabled (counter
// end_buttons_ms), pressed at once, and on to the results window open with
// its grids filled (the time per iteration).
void calculateTwentyCasesInTheRunner(benchmark::State& state) {
    constexpr int cases = 20;
    CalculationFolder folder(cases);
    if (!folder.ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    studies::CTheoreticalCalculation calculation(folder.study,
                                                 {[] { return true; }, [] {}, [] { return std::string("Theo1"); }});
    QElapsedTimer sinceCommand;
    double endButtonsMs = 0;
    calculation.SetSolverRun([&](const std::string& title, int count) {
        studies::CExecutionRunner runner;
        QEventLoop loop;
        QObject::connect(&runner, &studies::CExecutionRunner::changed, &loop, [&] {
            if (runner.View().viewSolvedEnabled || runner.State() != studies::ExecutionState::Running)
                loop.quit();
        });
        runner.Start(title, count, QDir::current().absoluteFilePath(QStringLiteral("kestrel")), "Kestrel.exe");
        if (runner.State() == studies::ExecutionState::Running)
            loop.exec();
        endButtonsMs += static_cast<double>(sinceCommand.nsecsElapsed()) / 1e6;
        return runner.View().viewSolvedEnabled ? runner.ViewSolvedCases() : 0;
    });
    for (auto _ : state) {
        sinceCommand.start();
        calculation.OnCalculate();
        if (folder.windows.view == nullptr || folder.windows.view->set == nullptr ||
            folder.windows.view->set->GetCaseCount() != cases) {
            state.SkipWithError("no results window of 20 cases");
            break;
        }
        benchmark::DoNotOptimize(folder.windows.view->rows);
    }
    state.counters["end_buttons_ms"] = benchmark::Counter(endButtonsMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(calculateTwentyCasesInTheRunner)->Unit(benchmark::kMillisecond);

}  // namespace
