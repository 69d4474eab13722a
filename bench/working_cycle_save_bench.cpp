// Speed of Save of a parametric working cycle of 2,000 cases with every
// component in use and the results of its cases (a file of about 12 MB),
// from a working-cycle window over the real form on Qt, over the file it
// opened and saved before, with a results window named after that file. Each
// Save reads the form into the study, writes the file with its checks (the
// file against what the window last read or wrote, and against what was
// there as the save began), names the results after the file and has the
// results window look at the file again. Nothing raises a question.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "appcore/command_ids.h"
#include "bench/working_cycle_bench.h"
#include "framework/results_set.h"
#include "results/results_name.h"
#include "studies/working_cycle_logic.h"

namespace {

constexpr int kCases = 2000;
constexpr int kColumns = 24;

void saveTwoThousandCaseWorkingCycle(benchmark::State& state) {
    bench_support::WorkingCycleFolder folder(kCases, kColumns);
    if (!folder.ready()) {
        state.SkipWithError("no folder, refrigerants or cycle file");
        return;
    }
    bench_support::WorkingCycleWindow window(folder);
    studies::WorkingCycleLogic& logic = window.logic;
    bench_support::WorkingCycleBenchHost& host = window.host;
    const auto& presenter = window.presenter;
    logic.execute(appcore::cmd::kOpen);
    const framework::CResultsSet* shown = logic.Cycle().GetResults();
    if (logic.Cycle().GetCaseCount() != kCases || shown == nullptr || shown->GetCaseCount() != kCases ||
        !presenter.boxes.empty()) {
        state.SkipWithError("the cycle did not open with its results, without a question");
        return;
    }
    // The results window shows a copy of the study's results.
    framework::CResultsSet resultsWindow;
    resultsWindow.Assign(*shown);
    // What a results window named after the file does when a study file
    // has been written, less its title.
    host.written = [&] { results::ReviewResultsName(host.resultsName, folder.path, resultsWindow); };
    // Saved once before: every measured Save replaces the file it wrote.
    logic.execute(appcore::cmd::kSave);
    for (auto _ : state) {
        logic.execute(appcore::cmd::kSave);
        if (!presenter.boxes.empty() || host.modified || !host.resultsName.stamp ||
            host.resultsName.inputsChanged) {
            state.SkipWithError("the Save asked, failed, or marked its results");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    // The size of the file each Save writes.
    state.counters["file_MB"] =
        host.resultsName.stamp ? static_cast<double>(host.resultsName.stamp->size) / 1e6 : 0.0;
}
BENCHMARK(saveTwoThousandCaseWorkingCycle)->Unit(benchmark::kMillisecond);

}  // namespace
