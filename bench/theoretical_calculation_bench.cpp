// Speed of Calculate for a 50-case parametric theoretical-cycle study (the
// condensing temperature varied from 30 to 54.5 C, set in the study directly:
// the parametric dialog allows 20): the input written, the staged kestrel run
// to its end, the results file read into the study, and a results window
// opened on a copy whose case grids are filled. The execution dialog and its
// fixed poll periods are left out: the solver is waited for directly.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/controls/flex_grid.h"
#include "app/shell/child_frame.h"
#include "app/shell/document.h"
#include "app/shell/document_opener.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/result_table.h"
#include "framework/results_set.h"
#include "framework/unit_systems.h"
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
    explicit GridView(shell::CDocument& document) : m_document(static_cast<shell::CResultsDoc&>(document)) {}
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
    shell::CResultsDoc& m_document;
};

class GridWindows : public shell::DocumentOpener {
public:
    shell::CChildFrame* OpenDocument(const std::string&) override {
        auto document = std::make_unique<shell::CResultsDoc>();
        view = new GridView(*document);
        frame = std::make_unique<shell::CChildFrame>(std::move(document), view, "Calyx");
        frame->setAttribute(Qt::WA_DeleteOnClose, false);
        return frame.get();
    }
    int OpenDocumentCount() const override { return 1; }
    std::unique_ptr<shell::CChildFrame> frame;
    GridView* view = nullptr;
};

void calculateFiftyCases(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "calculation-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path bin = fs::path(pattern) / "bin";
    const fs::path staged = CALYX_DATA_BIN;
    fs::create_directory(bin);
    for (const char* name : {"kestrel", "libfluidcore.so"})
        fs::create_symlink(staged / name, bin / name);
    fs::create_directory_symlink(staged / "Fluids_int", bin / "Fluids_int");
    const fs::path previous = fs::current_path();
    fs::current_path(bin);
    framework::CurrentUnitSystems().Load((staged / "conf" / "UnitSystem.bin").string());

    studies::CTheoreticalCycle study;
    study.FindIntegerVariable("TheoCycParametrics")->value = 1;
    study.SetCaseCount(kCases);
    auto* condensing = study.FindRealVariable("TheoCycCondTemp");
    condensing->varied = true;
    condensing->caseValues.clear();
    for (int i = 0; i < kCases; ++i)
        condensing->caseValues.push_back(303.15 + 0.5 * i);

    GridWindows windows;
    shell::SetDocumentOpener(&windows);
    studies::CTheoreticalCalculation calculation(study,
                                                 {[] { return true; }, [] {}, [] { return std::string("Theo1"); }});
    calculation.SetSolverRun([](const std::string&, int) {
        QProcess solver;
        solver.setProcessChannelMode(QProcess::ForwardedChannels);
        solver.setStandardInputFile(QProcess::nullDevice());
        solver.start(QDir::current().absoluteFilePath(QStringLiteral("kestrel")), {});
        solver.waitForFinished(-1);
        return studies::ReadCaseCount(QStringLiteral("Cases.rcr"));
    });
    for (auto _ : state) {
        calculation.OnCalculate();
        if (windows.view == nullptr || windows.view->set == nullptr ||
            windows.view->set->GetCaseCount() != kCases) {
            state.SkipWithError("no results window of 50 cases");
            break;
        }
        benchmark::DoNotOptimize(windows.view->rows);
    }
    shell::SetDocumentOpener(nullptr);
    fs::current_path(previous);
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    state.SetItemsProcessed(state.iterations() * kCases);
}
BENCHMARK(calculateFiftyCases)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
