// Speed of Open of a parametric working cycle of 20 cases with every
// component in use (coil condenser and evaporator, a compressor, detailed
// pipes, the liquid-to-suction exchanger, the four-way valve and a capillary
// tube) and the results of its 20 cases, into a working-cycle window over
// the real form on Qt, with the material catalogues and the staged
// refrigerants loaded as the program has them. Nothing in the file raises a
// question: the time is the file's reading and its showing, every selection
// Open makes and what the window learns of its results included.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <malloc.h>
#include <sys/resource.h>

#include "appcore/command_ids.h"
#include "bench/working_cycle_bench.h"
#include "framework/results_set.h"
#include "studies/working_cycle_form.h"
#include "studies/working_cycle_logic.h"

namespace {

constexpr int kCases = 20;
constexpr int kColumns = 24;

// The bytes the heap holds for the program now.
double HeapInUseKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024.0;
}

// The process's peak resident size so far.
double PeakKiB() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

void openTwentyCaseWorkingCycle(benchmark::State& state) {
    bench_support::WorkingCycleFolder folder(kCases, kColumns);
    if (!folder.ready()) {
        state.SkipWithError("no folder, refrigerants or cycle file");
        return;
    }
    bench_support::WorkingCycleWindow window(folder);
    studies::WorkingCycleLogic& logic = window.logic;
    const controls::QtFormWindow& form = window.form;
    const bench_support::WorkingCycleBenchHost& host = window.host;
    const auto& presenter = window.presenter;
    using namespace studies::working_cycle_form;
    const double heapBefore = HeapInUseKiB();
    // The peak before the first Open of the process: the runs the library
    // makes before the measured one have raised it already.
    static const double peakBefore = PeakKiB();
    for (auto _ : state) {
        logic.execute(appcore::cmd::kOpen);
        if (logic.Cycle().GetCaseCount() != kCases || logic.Cycle().GetResults() == nullptr ||
            logic.Cycle().GetResults()->GetCaseCount() != kCases || !presenter.boxes.empty() || host.modified) {
            state.SkipWithError("the cycle did not open with its results, without a question or a change");
            break;
        }
        // Shown parametric with its components chosen: each selection went
        // through its check.
        if (!form.IsChecked(kWorkingParametricBox) || form.Text(kCondenserList) != "Condenser" ||
            form.Text(kEvaporatorList) != "Evaporator" || form.Text(kCompressorList) != "Compressor") {
            state.SkipWithError("the cycle is not shown with its components chosen");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    // What the window holds after Open beyond the new window's, the
    // process's peak, and how far the Opens of the process raised it.
    state.counters["heap_kept_KiB"] = HeapInUseKiB() - heapBefore;
    state.counters["max_rss_KiB"] = PeakKiB();
    state.counters["max_rss_rise_KiB"] = PeakKiB() - peakBefore;
}
BENCHMARK(openTwentyCaseWorkingCycle)->Unit(benchmark::kMillisecond);

}  // namespace
