// One property table of 51 points per iteration, as the saturation and
// superheated views ask for it: the call sets the fluid up, computes the
// points and writes "ResProps.bin". Runs in a temporary folder that links the
// staged fluid folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "thermolink/thermolink.h"

namespace {

namespace fs = std::filesystem;

// Changes into a fresh folder holding the staged fluid folder for the whole
// run; the folder is removed at exit.
class WorkingFolder {
public:
    WorkingFolder() {
        std::string pattern = (fs::temp_directory_path() / "calyx-bench-thermolink-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_dir = pattern;
        fs::create_directory_symlink(fs::path(CALYX_DATA_BIN) / "Fluids_int", m_dir / "Fluids_int");
        m_previous = fs::current_path();
        fs::current_path(m_dir);
    }
    ~WorkingFolder() {
        std::error_code ignored;
        fs::current_path(m_previous, ignored);
        fs::remove_all(m_dir, ignored);
    }

private:
    fs::path m_dir, m_previous;
};

void enterWorkingFolder() { static WorkingFolder folder; }

std::string nameField(const char* name) {
    std::string field = name;
    field.resize(80, ' ');
    field.push_back('\0');
    field.resize(255, ' ');
    return field;
}

// Saturation by temperature, -50 to +50 degC in steps of 2 K.
void SaturationTemperatureTable(benchmark::State& state, const char* fluid) {
    enterWorkingFolder();
    for (auto _ : state) {
        std::string text = nameField(fluid);
        int code = -1;
        saturado(1, 223.15, 323.15, 2.0, &code, text.data());
        if (code != 0)
            state.SkipWithError(("saturado: " + text).c_str());
    }
}

// Saturation by pressure, 100 to 1100 kPa in steps of 20 kPa.
void SaturationPressureTable(benchmark::State& state, const char* fluid) {
    enterWorkingFolder();
    for (auto _ : state) {
        std::string text = nameField(fluid);
        int code = -1;
        saturado(2, 1e5, 11e5, 2e4, &code, text.data());
        if (code != 0)
            state.SkipWithError(("saturado: " + text).c_str());
    }
}

// Superheated vapour at 100 kPa, 0 to 150 degC in steps of 3 K.
void SinglePhaseTable(benchmark::State& state, const char* fluid) {
    enterWorkingFolder();
    for (auto _ : state) {
        std::string text = nameField(fluid);
        int code = -1;
        monofasicopt(1e5, 273.15, 423.15, 3.0, &code, text.data());
        if (code != 0)
            state.SkipWithError(("monofasicopt: " + text).c_str());
    }
}

}  // namespace

BENCHMARK_CAPTURE(SaturationTemperatureTable, R134a, "R134a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaturationTemperatureTable, R290, "R290(propane)")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaturationPressureTable, R134a, "R134a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SinglePhaseTable, R134a, "R134a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SinglePhaseTable, R290, "R290(propane)")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
