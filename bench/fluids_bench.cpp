// The refrigerant database's load over every staged fluid file: the fluid
// list, the real limits program, and the constants of each fluid through the
// property library; the same over twice as many files; and the constants
// alone with the upper vector state in use before each call.

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fluids/refrigerant_database.h"
#include "platform/vector_state_probe.h"

namespace {

namespace fs = std::filesystem;

// The database load timed in a temporary folder that `stage` fills (from the
// staged data folder) and that is removed after.
template <typename Stage>
void loadIn(benchmark::State& state, Stage stage) {
    char pattern[] = "/tmp/calyx_fluids_bench_XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path bin = pattern;
    stage(fs::path(CALYX_DATA_BIN), bin);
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

void BM_LoadFluids(benchmark::State& state) {
    loadIn(state, [](const fs::path& staged, const fs::path& bin) {
        for (const char* entry : {"Fluids_int", "limites", "libthermolink.so", "libfluidcore.so"})
            fs::create_symlink(staged / entry, bin / entry);
    });
}
BENCHMARK(BM_LoadFluids)->Unit(benchmark::kMillisecond);

// The same over a fluid folder holding every staged fluid file twice (the
// second time under another name), as a larger catalogue would.
void BM_LoadFluidsDoubled(benchmark::State& state) {
    loadIn(state, [](const fs::path& staged, const fs::path& bin) {
        fs::create_directory(bin / "Fluids_int");
        for (const auto& entry : fs::directory_iterator(staged / "Fluids_int")) {
            const std::string name = entry.path().filename().string();
            fs::create_symlink(entry.path(), bin / "Fluids_int" / name);
            fs::create_symlink(entry.path(), bin / "Fluids_int" / ("Z" + name));
        }
        for (const char* entry : {"limites", "libthermolink.so", "libfluidcore.so"})
            fs::create_symlink(staged / entry, bin / entry);
    });
}
BENCHMARK(BM_LoadFluidsDoubled)->Unit(benchmark::kMillisecond);

// The constants of every staged fluid through libthermolink.so as the
// database reads them (leeinfo_intdll, info_intdll), with the upper vector
// state clean (0) or left in use before every call (1), as the desktop
// program's GUI libraries leave it: the library clears it on entry, so the
// two take the same time.
void BM_FluidConstants(benchmark::State& state) {
    const bool dirty = state.range(0) != 0;
    if (dirty && !platform::probe::canProbeUpperVectorState()) {
        state.SkipWithError("no AVX state to leave in use");
        return;
    }
    const fs::path staged = CALYX_DATA_BIN;
    const fs::path previous = fs::current_path();
    fs::current_path(staged);
    void* library = dlopen((staged / "libthermolink.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        state.SkipWithError("libthermolink.so not loaded");
        return;
    }
    using LeeInfo = void (*)(const char*, int*, int*, char*);
    using Info =
        void (*)(int, double*, double*, double*, double*, double*, double*, double*, double*, double*, double*);
    auto leeInfo = reinterpret_cast<LeeInfo>(dlsym(library, "leeinfo_intdll"));
    auto info = reinterpret_cast<Info>(dlsym(library, "info_intdll"));
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(staged / "Fluids_int"))
        if (entry.path().extension() == ".idx") {
            std::string path = ".\\FLUIDS_INT\\" + entry.path().stem().string();
            path.resize(80, ' ');
            paths.push_back(path);
        }
    double sum = 0;
    for (auto _ : state) {
        for (const std::string& path : paths) {
            int a = 0, b = 0;
            char text[255];
            double c[10];
            if (dirty)
                platform::probe::dirtyUpperVectorState();
            leeInfo(path.c_str(), &a, &b, text);
            if (dirty)
                platform::probe::dirtyUpperVectorState();
            info(1, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9]);
            sum += c[3];
        }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["fluids"] = static_cast<double>(paths.size());
    dlclose(library);
    fs::current_path(previous);
}
BENCHMARK(BM_FluidConstants)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
