// Speed of a 50-case theoretical-cycle run (R134a, condensing temperature
// varied from 30 to 54.5 C): the solver in this process (input file read,
// cases solved, results tree filled and written), and the staged kestrel
// program started as the main program starts it, files included.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "auxiliary/kestrel/cycle_sections.h"
#include "auxiliary/kestrel/cycle_solver.h"
#include "auxiliary/kestrel/fluidcore_library.h"
#include "auxiliary/kestrel/kestrel_input_file.h"
#include "auxiliary/kestrel/testdata/kestrel_input_writer.h"

namespace {

namespace fs = std::filesystem;

// Both benchmarks time runs on the same input, which a Scratch folder sets up before the timed
// loop and removes when the function returns. One reads it through the auxiliary classes in this
// process, the other starts a child process in that folder and waits for it. The case count feeds
// the input file and the items processed, so the reported rate is cases per second, not runs per
// second.
constexpr int kCases = 50;

// A scratch folder beside the staged fluid files, with the 50-case input.
struct Scratch {
    fs::path dir;
    Scratch() {
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name
        // afterwards.
        std::string pattern = (fs::temp_directory_path() / "kestrel-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        dir = pattern;
        // Only a link is made, so remove_all in the destructor deletes the link and leaves the
        // staged fluid files alone.
        fs::create_directory_symlink(fs::path(CALYX_DATA_BIN) / "Fluids_int", dir / "Fluids_int");
        auxiliary::testing::TestCycle cycle;
        cycle.cases = kCases;
        std::vector<std::string> temperatures;
        // Kelvin in steps of 0.5: case 0 is 303.15 and case 49 is 303.15 + 24.5 = 327.65, which is
        // 54.5 C.
        for (int i = 0; i < kCases; ++i)
            temperatures.push_back(auxiliary::testing::formatE(303.15 + 0.5 * i));
        cycle.perCase[2] = temperatures;
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before a run opens it.
        std::ofstream(dir / "Cuatro_elementos.txt", std::ios::binary)
            << auxiliary::testing::writeKestrelInput(cycle);
    }
    ~Scratch() {
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

void solverInProcess(benchmark::State& state) {
    Scratch scratch;
    const fs::path previous = fs::current_path();
    // The input is opened by a relative name, so the working directory must be the scratch folder.
    fs::current_path(scratch.dir);
    auxiliary::FluidcoreLibrary library;
    for (auto _ : state) {
        auxiliary::KestrelInputFile input = auxiliary::ReadKestrelInputFile("Cuatro_elementos.txt");
        auxiliary::ResultsTree tree;
        auxiliary::CycleSections sections(tree);
        // The callback holds sections by reference, and sections was built on tree, so both are
        // declared before the solver and outlive it.
        auxiliary::TheoreticalCycleSolver solver(
            library, input, [&](int i, const auxiliary::CycleInputs& in, const auxiliary::CaseResult& r) {
                sections.StoreCase(i, in, r);
            });
        const int code = solver.Run();
        if (code != auxiliary::TheoreticalCycleSolver::kFinished)
            state.SkipWithError("the run did not finish");
        tree.WriteFile();
        benchmark::DoNotOptimize(code);
    }
    // Leave the folder before scratch is destroyed at the end of the function and deletes it.
    fs::current_path(previous);
    state.SetItemsProcessed(state.iterations() * kCases);
}
BENCHMARK(solverInProcess)->Unit(benchmark::kMillisecond);

void programRun(benchmark::State& state) {
    Scratch scratch;
    const std::string program = (fs::path(CALYX_DATA_BIN) / "kestrel").string();
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            // Changing folder in the child leaves the benchmark's own working directory untouched.
            if (chdir(scratch.dir.c_str()) != 0)
                _exit(127);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit ends the child without running the exit
            // handlers or flushing the buffers copied from the parent.
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal fails the first test; the exit status has meaning only after
        // a normal exit.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("kestrel did not finish");
    }
    state.SetItemsProcessed(state.iterations() * kCases);
}
BENCHMARK(programRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
