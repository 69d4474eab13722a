// A theoretical-cycle document (".tcf"), and the comparison of the results
// it holds with its inputs, which the program runs on every study it opens
// with results and on every file its results are named after.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/calyx_exception.h"
#include "framework/results_set.h"
#include "fuzz/component_file_checks.h"
#include "fuzz/moved_studies.h"
#include "studies/results_inputs.h"
#include "studies/run_inputs_test_support.h"
#include "studies/theoretical_cycle.h"

namespace {

// The study as Open takes it: loaded into a new study, results it cannot
// read dropped.
void loadAsOpenDoes(studies::CTheoreticalCycle& study, std::string_view bytes) {
    try {
        study.LoadFromFileBytes(bytes, "study.tcf");
    } catch (const framework::CCalyxException& failure) {
        if (failure.GetCode() != framework::kCodeWarning)
            fuzz::fuzzFault("a file that loads does not load again");
    }
}

// The program's reading of what a run stores of the study's inputs is the
// solver's; the results read with the file are judged alike in memory, as
// Open judges them, and from the file, as their windows judge it, whether
// by the digest they know or by the inputs they record.
void checkResultsInputs(std::string_view bytes) {
    studies::CTheoreticalCycle study;
    loadAsOpenDoes(study, bytes);
    const framework::CResultsSet* results = study.GetResults();
    const int cases = results == nullptr ? 1 : std::clamp(results->GetCaseCount(), 1, 3);
    if (!studies::testing::RunInputsDifference(study, cases).empty())
        fuzz::fuzzFault("the program reads the inputs a run stores otherwise than the solver");
    if (results == nullptr)
        return;
    const studies::RecordedInputsCheck<studies::CTheoreticalCycle> check = [](const studies::CTheoreticalCycle& s,
                                                                              const framework::CResultsSet& r) {
        return studies::ResultsCalculatedFromOtherInputs(s, r);
    };
    const std::optional<bool> recorded = studies::ResultsCalculatedFromOtherInputs(study);
    const std::uint64_t digest = studies::InputsDigestOf(study);
    const bool otherThen = recorded.value_or(false);
    if (studies::OtherInputsInFile(bytes, "study.tcf", *results, {digest, otherThen}, check) != otherThen)
        fuzz::fuzzFault("the file of a study's own inputs is not judged as the study was");
    if (studies::OtherInputsInFile(bytes, "study.tcf", *results, {digest + 1, false}, check) !=
        recorded.value_or(true))
        fuzz::fuzzFault("results judged from their file by the inputs they record differ from Open's");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto checked = fuzz::checkLoad(
        fuzz::bytes(data, size), fuzz::Route::file, [] { return std::make_unique<studies::CTheoreticalCycle>(); },
        fuzz::moveTheoreticalAway);
    if (checked.outcome == fuzz::Outcome::taken)
        checkResultsInputs(fuzz::bytes(data, size));
    return 0;
}
