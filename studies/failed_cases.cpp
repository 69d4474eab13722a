/*
 * Turns the failed cases of an execution log into a message, a count of solved cases and cleared
 * results. ShowRunOutcome reads the log, shows the outcome and returns the solved count; it does
 * not touch the results, which MarkFailedCases clears in a separate call. Case numbers in the
 * records count from 1.
 */
#include "studies/failed_cases.h"

#include <algorithm>

#include "framework/context.h"
#include "framework/messages.h"
#include "framework/results_set.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace studies {
namespace {

// The engine's error numbers that say in words what was wrong.
std::string EngineReason(int error) {
    // Each phrase continues a sentence begun in DescribeCase, which adds the space before it and
    // the full stop after it. Numbers without a phrase of their own, zero included, take the
    // default.
    switch (error) {
        case 1:
            return "lies below the refrigerant's lowest temperature";
        case 2:
            return "lies above the refrigerant's highest temperature";
        case 3:
            return "lies below the refrigerant's lowest pressure";
        case 4:
            return "lies above the refrigerant's highest pressure";
        case 5:
            return "lies above the critical point";
        default:
            return "could not be calculated";
    }
}

std::string DisplayValue(const framework::FailedCaseRecord::Input& input, const framework::CUnitSystems& units) {
    const double shown = units.ToDisplay(input.value, input.unitKind);
    // The clamp keeps the number of decimals between 0 and 20 whatever the unit settings hold.
    std::string text = platform::formatShownFixed(shown, std::clamp(units.GetDecimals(input.unitKind), 0, 20));
    const std::string unit = units.GetUnitName(input.unitKind);
    if (!unit.empty())
        text += " " + unit;
    return text;
}

// Strips spaces and full stops from the end in any mix, so "No solution. ." becomes "No solution"
// and the caller can add exactly one full stop.
std::string TrimmedSentence(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}

std::string DescribeCase(const framework::FailedCaseRecord& failed, const framework::CUnitSystems& units) {
    std::string text = "Case " + platform::formatInteger(failed.caseNumber);
    if (!failed.refrigerant.empty())
        text += " (" + failed.refrigerant + ")";
    text += ": " + failed.point;
    for (std::size_t i = 0; i < failed.inputs.size(); ++i)
        text += (i == 0 ? " at " : ", ") + DisplayValue(failed.inputs[i], units);
    // The solver's own text wins over the engine's number. With no solver text, case 3, R22, point
    // Inlet, one input shown as 5.00 °C and error 1 give "Case 3 (R22): Inlet at 5.00 °C lies
    // below the refrigerant's lowest temperature."
    text += failed.solverText.empty() ? " " + EngineReason(failed.engineError) + "."
                                      : ": " + TrimmedSentence(failed.solverText) + ".";
    text += "\n" + failed.routine + ": " + failed.engineText;
    return text;
}

}  // namespace

// A case with several records counts once, and records beyond the finished cases are ignored:
// finished 5 with records for cases 2, 2 and 7 gives 5 - 1 = 4.
int SolvedCaseCount(int finished, const std::vector<framework::FailedCaseRecord>& failed) {
    std::vector<int> counted;
    for (const framework::FailedCaseRecord& record : failed)
        if (record.caseNumber <= finished &&
            std::find(counted.begin(), counted.end(), record.caseNumber) == counted.end())
            counted.push_back(record.caseNumber);
    return std::max(finished - static_cast<int>(counted.size()), 0);
}

std::string DescribeFailedCases(const framework::ExecutionLogReport& report, int finished, int total,
                                const framework::CUnitSystems& units) {
    std::string text = platform::formatInteger(SolvedCaseCount(finished, report.failedCases)) + " of " +
                       platform::formatInteger(total) + " cases solved. " +
                       (report.failedCases.size() == 1 ? "This case failed and shows no results:"
                                                       : "These cases failed and show no results:");
    for (const framework::FailedCaseRecord& failed : report.failedCases)
        text += "\n\n" + DescribeCase(failed, units);
    // The log's text is added only when the run stopped before its last case.
    if (finished < total && !report.text.empty())
        text += "\n\n" + report.text;
    return text;
}

void MarkFailedCases(framework::CResultsSet& results, const std::vector<framework::FailedCaseRecord>& failed) {
    const int cases = results.GetCaseCount();
    // Numbers outside 1 to the case count are skipped, so the index passed on stays within 0 to
    // cases - 1.
    for (const framework::FailedCaseRecord& record : failed)
        if (record.caseNumber >= 1 && record.caseNumber <= cases)
            results.ClearCase(record.caseNumber - 1);
}

int ShowRunOutcome(int finished, int total) {
    const framework::ExecutionLogReport report = framework::ReadExecutionLog(framework::kExecutionLogName);
    // Without failed cases only the log's warnings are shown, and every finished case counts as
    // solved.
    if (report.failedCases.empty()) {
        framework::ShowExecutionLogWarnings();
        return finished;
    }
    framework::ShowPlainMessage(DescribeFailedCases(report, finished, total, framework::CurrentUnitSystems()));
    return SolvedCaseCount(finished, report.failedCases);
}

}  // namespace studies
