// The solver's execution log ("Execution.log") and its record of failed
// cases: read without an exception whatever it holds, texts and cases only
// from a log read whole; the cases read are named in every unit system,
// marked in a results set, and written by the solver's writer, read again
// and written again as the same bytes.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "auxiliary/kestrel/failed_cases.h"
#include "framework/execution_log_reader.h"
#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "framework/tools/unit_systems_table.h"
#include "framework/unit_systems.h"
#include "fuzz/fuzz_support.h"
#include "studies/failed_cases.h"

namespace {

constexpr int kSetCases = 3;
// The reader takes records of up to 256 kB; written again, a record's
// numbers may grow, so the round trip is checked on records well below that.
constexpr std::size_t kRoundTripLimit = 64 * 1024;

const framework::CUnitSystems& shippedUnits() {
    static const framework::CUnitSystems units = [] {
        std::ifstream in(CALYX_UNIT_SYSTEMS_TABLE, std::ios::binary);
        const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string path = fuzz::scratchPath("UnitSystem.bin");
        const std::string file =
            framework::tools::WriteUnitSystemsFile(framework::tools::ParseUnitSystemsTable(table));
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(file.data(), static_cast<std::streamsize>(file.size()));
        framework::CUnitSystems loaded;
        loaded.Load(path);
        return loaded;
    }();
    return units;
}

// One real column over kSetCases cases.
std::unique_ptr<framework::CResultsSet> smallSet() {
    auto set = std::make_unique<framework::CResultsSet>();
    auto table = std::make_unique<framework::CDetailedResultTable>();
    table->AddColumn(std::make_unique<framework::CRealResultVariable>(
        "COP", "", "COP", true, framework::CRealResultVariable::Cases{{3.1}, {2.0}, {2.9}}, 26));
    auto node = std::make_unique<framework::CResultsNode>();
    node->GetTables().push_back(std::move(table));
    set->GetNodes().push_back(std::move(node));
    return set;
}

std::vector<auxiliary::FailedCase> solverCases(const std::vector<framework::FailedCaseRecord>& records) {
    std::vector<auxiliary::FailedCase> cases;
    for (const framework::FailedCaseRecord& r : records) {
        auxiliary::FailedCase c{.caseNumber = r.caseNumber,
                                .refrigerant = r.refrigerant,
                                .point = r.point,
                                .routine = r.routine,
                                .inputs = {},
                                .engineError = r.engineError,
                                .engineText = r.engineText,
                                .solverText = r.solverText};
        for (const framework::FailedCaseRecord::Input& input : r.inputs)
            c.inputs.push_back({input.unitKind, input.value});
        cases.push_back(std::move(c));
    }
    return cases;
}

// A finished run's log (status 0) followed by the record.
std::vector<framework::FailedCaseRecord> readRecord(const std::string& record) {
    return framework::ReadExecutionLog(fuzz::inputFile(std::string(4, '\0') + record, "Again.log")).failedCases;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const framework::ExecutionLogReport report =
        framework::ReadExecutionLog(fuzz::inputFile(fuzz::bytes(data, size), "Execution.log"));
    if (!report.opened)
        fuzz::fuzzFault("an existing log was not opened");
    if (report.result != 0 && (!report.text.empty() || !report.failedCases.empty()))
        fuzz::fuzzFault("a log not read whole gave texts or cases");
    if (report.result == 0 && (report.status < 0 || report.status > 3))
        fuzz::fuzzFault("a log was read with a status out of range");
    int last = 0;
    for (const framework::FailedCaseRecord& r : report.failedCases) {
        if (r.caseNumber < 1 || r.inputs.size() > 3)
            fuzz::fuzzFault("a case of no number or of too many inputs was read");
        for (const framework::FailedCaseRecord::Input& input : r.inputs)
            if (input.unitKind < 0 || !std::isfinite(input.value))
                fuzz::fuzzFault("an input of no kind or of no finite value was read");
        last = std::max(last, r.caseNumber);
    }
    if (report.failedCases.empty())
        return 0;

    // What the program does with the cases: counts, names and marks them.
    const int solved = studies::SolvedCaseCount(last, report.failedCases);
    if (solved < 0 || solved >= last)
        fuzz::fuzzFault("failed cases counted as solved");
    framework::CUnitSystems units = shippedUnits();
    for (int system = 0; system < units.GetSystemCount(); ++system) {
        units.SetCurrentSystem(system);
        (void)studies::DescribeFailedCases(report, last, last + 1, units);
    }
    const std::unique_ptr<framework::CResultsSet> set = smallSet();
    studies::MarkFailedCases(*set, report.failedCases);
    for (int i = 0; i < kSetCases; ++i) {
        bool named = false;
        for (const framework::FailedCaseRecord& r : report.failedCases)
            named = named || r.caseNumber == i + 1;
        if (set->GetCaseCount() != kSetCases || set->IsFailedCase(i) != named)
            fuzz::fuzzFault("the marked cases are not the failed ones");
    }

    // The record as the solver writes it reads back as itself.
    const std::string written = auxiliary::EncodeFailedCases(solverCases(report.failedCases));
    if (written.size() > kRoundTripLimit)
        return 0;
    const std::vector<framework::FailedCaseRecord> again = readRecord(written);
    if (again.size() != report.failedCases.size())
        fuzz::fuzzFault("a written record reads back with other cases");
    if (auxiliary::EncodeFailedCases(solverCases(again)) != written)
        fuzz::fuzzFault("a written record reads back differently");
    return 0;
}
