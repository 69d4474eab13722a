#pragma once

// Whether a theoretical cycle's stored results are those of the inputs it
// holds. A run of the solver stores with its results the inputs it applied
// to each case (the "Inputs" section and the refrigerant among the
// "Results"), and the program adds the varied inputs of a parametric run
// (the inputs table): a study file saved after a change, or written by
// another program, may hold results of other inputs than its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/result_table.h"
#include "framework/results_set.h"
#include "framework/study_case.h"

namespace studies {

class CTheoreticalCycle;

// What a run of the solver would store of the inputs it is given from the
// study (CTheoreticalCycle::GetKestrelInputItems) in its first cases, as the
// solver reads its input file: the columns of the "Inputs" section, named
// as the solver names them (the options choose among them), each case's
// reals as read from the file's "%E" texts, its texts as the solver keeps
// them, the headings as empty texts; and the "Refrigerant" of each case,
// which the solver stores among the "Results".
struct RunInputs {
    // The cases of the study's input.
    int caseCount = 0;
    framework::CDetailedResultTable inputs;
    framework::CDetailedResultTable results;
};
// Of the first `cases` cases (all of them when the study holds fewer). Null
// for a study the solver cannot be given (BuildKestrelInput refuses it) or
// whose input it refuses: more cases than it takes, or more items with
// case values than the input's head declares.
std::unique_ptr<RunInputs> InputsARunWouldStore(const CTheoreticalCycle& study, int cases);

// Whether the study's results say they were calculated from other inputs
// than the solver would get from the study now: each stored case is
// compared with the same case of what a run would store now
// (InputsARunWouldStore), value by value, and the stored inputs table with
// the one a run of the study would carry. A run that
// ended early stored fewer cases than the study holds, never more; the
// inputs of a case the solver failed in are gone from its results and are
// not compared. Results read from an older archive hold their reals as
// "%f" texts (CRealResultVariable::AsOlderArchivesHold) and are compared as
// such. A study that the solver could not be given as it stands (case
// lists of unequal length, an input the solver refuses) has results of
// other inputs.
// None without results, and for results that do not record their inputs
// (no "Inputs" section, no case): they say nothing either way.
std::optional<bool> ResultsCalculatedFromOtherInputs(const CTheoreticalCycle& study);
// The same for `results`, whichever the study holds.
std::optional<bool> ResultsCalculatedFromOtherInputs(const CTheoreticalCycle& study,
                                                     const framework::CResultsSet& results);

// A digest of what a file of the study would hold but its results and its
// own name and folder ("LoadFileName", "LoadFilePath"): the inputs results
// are calculated from, written into a platform::ByteHash as they would be
// into the file, without a copy of the study and without changing it.
// Different digests, different inputs; equal digests, almost surely equal
// inputs.
std::uint64_t InputsDigestOf(const framework::CStudyCase& study);

// What a study's results know of the inputs they were calculated from.
struct ResultsInputs {
    // InputsDigestOf the study when they were calculated, or read with it.
    std::uint64_t digest = 0;
    // They were of other inputs even then: read with a file that holds
    // other inputs than they record.
    bool otherThen = false;
};

// How results that record their inputs tell them from a study's
// (ResultsCalculatedFromOtherInputs); none for results that record none.
template <typename Study>
using RecordedInputsCheck =
    std::function<std::optional<bool>(const Study& study, const framework::CResultsSet& results)>;

// Whether `results`, which know `known` of their inputs, were calculated
// from other inputs than `study` holds, whose InputsDigestOf is `digest`:
// as they knew it then where that is the digest they know; otherwise as the
// inputs they record say (`check`), and where they record none, yes.
template <typename Study>
bool OtherInputsThan(const Study& study, std::uint64_t digest, const framework::CResultsSet& results,
                     const ResultsInputs& known, const RecordedInputsCheck<Study>& check) {
    if (digest == known.digest)
        return known.otherThen;
    if (check)
        if (const std::optional<bool> recorded = check(study, results))
            return *recorded;
    return true;
}

// Whether the bytes of a study file (`path` names it) load into `study`, a
// fresh study of its kind, as Open takes them: its case data read, results
// it cannot read dropped.
bool LoadsAsOpenTakes(framework::CStudyCase& study, std::string_view bytes, const std::string& path);

// OtherInputsThan for the bytes of a study file, read as Open reads them
// (LoadsAsOpenTakes): a file that does not load as a study of the kind holds
// other inputs.
template <typename Study>
bool OtherInputsInFile(std::string_view bytes, const std::string& path, const framework::CResultsSet& results,
                       const ResultsInputs& known, const RecordedInputsCheck<Study>& check) {
    Study file(Study::kDefaultName);
    return !LoadsAsOpenTakes(file, bytes, path) ||
           OtherInputsThan(file, InputsDigestOf(file), results, known, check);
}

}  // namespace studies
