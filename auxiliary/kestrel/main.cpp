// kestrel: solves the theoretical refrigeration cycle for every case of its
// input file and reports through the progress file, the execution log and the
// binary results file.
//
// Exit codes: 0 the run finished; 3 the run ended on an error (the log says
// which, the results file holds the cases finished before it) or a property
// call failed in a case (the log names those cases; the results file holds
// every case, the failed ones with meaningless values); 2 the input
// file could not be read or an output file could not be written (one line
// on stderr, nothing else written).
#include <cstdio>
#include <exception>
#include <fstream>

#include "auxiliary/kestrel/case_progress.h"
#include "auxiliary/kestrel/cycle_sections.h"
#include "auxiliary/kestrel/cycle_solver.h"
#include "auxiliary/kestrel/failed_cases.h"
#include "auxiliary/kestrel/fluidcore_library.h"
#include "auxiliary/kestrel/kestrel_files.h"
#include "auxiliary/kestrel/kestrel_input_file.h"
#include "auxiliary/shared/execution_log.h"
#include "auxiliary/shared/free_format_reader.h"
#include "auxiliary/shared/results_tree.h"
#include "auxiliary/shared/warning_list.h"
#include "platform/atomic_file.h"

namespace {

int run(const auxiliary::KestrelFileNames& files) {
    using namespace auxiliary;

    KestrelInputFile input;
    try {
        input = ReadKestrelInputFile(files.input);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrel: %s\n", error.what());
        return kErrorStopExitCode;
    }

    ResultsTree tree;
    tree.SetBaseName(files.resultsBase);
    ExecutionLog log(tree, WarningList::Global());
    log.SetLogName(files.log);

    FluidcoreLibrary library;
    CycleSections sections(tree);
    CaseProgress progress;
    TheoreticalCycleSolver solver(library, input,
                                  [&](int caseNumber, const CycleInputs& inputs, const CaseResult& result) {
                                      sections.StoreCase(caseNumber, inputs, result);
                                      progress.Write(files.progress, 2, caseNumber);
                                  });
    try {
        const int code = solver.Run();
        if (code == TheoreticalCycleSolver::kFinished) {
            tree.WriteFile();
            log.Write(code);
            return 0;
        }
        // An error code writes the log and the results file and ends the
        // process with exit code 3. The log names the cases whose property
        // calls failed after its own fields.
        log.SetAppendix(EncodeFailedCases(solver.failedCases()));
        log.Write(code, solver.errorText());
        return ExecutionLog::kErrorExitCode;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrel: %s\n", error.what());
        return kErrorStopExitCode;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // An output beyond the file-size limit is a failed write (exit code 2),
    // not a killed solver with a temporary file left behind.
    platform::ignoreFileSizeSignal();
    using auxiliary::KestrelFiles;
    const auto files = KestrelFiles::MakeFileNames(
        KestrelFiles::BaseNameFromCommandLine(KestrelFiles::CommandLineFromArguments(argc, argv)));
    return run(files);
}
