// The start-up of the desktop program without windows: configuration, data
// folder, unit systems, preferences, the fluid scan with the real limits
// program over every staged fluid file and the catalogues, in a temporary
// data folder.

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "desktop/shell/component_catalogues.h"
#include "desktop/shell/startup.h"
#include "fluids/ui/database_loader.h"
#include "framework/messages.h"

namespace {

namespace fs = std::filesystem;

class BenchEnvironment : public shell::StartupEnvironment {
public:
    explicit BenchEnvironment(fs::path data) : m_data(std::move(data)) {}
    std::optional<std::string> Variable(const std::string& name) const override {
        return name == "CALYX_DATA_FOLDER" ? std::optional<std::string>(m_data.string()) : std::nullopt;
    }
    std::optional<std::string> Setting(const std::string&, const std::string&, const std::string&) const override {
        return std::nullopt;
    }
    fs::path ProgramFolder() const override { return "/nonexistent/bin"; }

private:
    fs::path m_data;
};

class NoWindows : public shell::StartupShell {
public:
    bool CreateMainFrame() override { return true; }
    void RunStartScreen() override {}
    void ShowMainFrame() override {}
};

void BM_HeadlessStartup(benchmark::State& state) {
    const fs::path staged = CALYX_DATA_BIN;
    char pattern[] = "/tmp/calyx_startup_bench_XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path root = pattern;
    const fs::path bin = root / "data" / "bin";
    fs::create_directories(bin / "conf");
    fs::copy_file(staged / "Configuration.bin", root / "Configuration.bin");
    fs::copy_file(staged / "conf" / "UnitSystem.bin", bin / "conf" / "UnitSystem.bin");
    fs::copy_file(staged / "conf" / "Preferences.bin", bin / "conf" / "Preferences.bin");
    for (const char* entry : {"Fluids_int", "limites", "libthermolink.so", "libfluidcore.so", "correlations.cor"})
        fs::create_symlink(staged / entry, bin / entry);

    BenchEnvironment environment(root / "data");
    NoWindows windows;
    fluids::DatabaseFluidLoader fluids;
    shell::ComponentCatalogues catalogues;
    for (auto _ : state) {
        fs::current_path(root);
        shell::CalyxStartup startup(environment, windows, fluids, catalogues);
        const bool started = startup.Run();
        benchmark::DoNotOptimize(started);
        if (!started)
            state.SkipWithError("the start-up ended");
    }
    fs::current_path("/");
    fs::remove_all(root);
}
BENCHMARK(BM_HeadlessStartup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
