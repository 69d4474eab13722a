// The refrigerant database's load over every staged fluid file: the fluid
// list, the real limits program, and the constants of each fluid through the
// property library.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "fluids/refrigerant_database.h"

namespace {

namespace fs = std::filesystem;

void BM_LoadFluids(benchmark::State& state) {
    const fs::path staged = CALYX_DATA_BIN;
    char pattern[] = "/tmp/calyx_fluids_bench_XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path bin = pattern;
    for (const char* entry : {"Fluids_int", "limites", "libthermolink.so", "libfluidcore.so"})
        fs::create_symlink(staged / entry, bin / entry);
    const fs::path previous = fs::current_path();
    fs::current_path(bin);
    std::size_t count = 0;
    for (auto _ : state) {
        fluids::CRefrigerantDatabase database;
        if (database.LoadFluids() != 0)
            state.SkipWithError("no fluid file");
        count = database.GetRefrigerants().size();
        benchmark::DoNotOptimize(count);
    }
    state.counters["fluids"] = static_cast<double>(count);
    fs::current_path(previous);
    fs::remove_all(bin);
}
BENCHMARK(BM_LoadFluids)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
