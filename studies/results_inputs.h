#pragma once

// Whether a theoretical cycle's stored results are those of the inputs it
// holds. A run of the solver stores with its results the inputs it applied
// to each case (the "Inputs" section and the refrigerant among the
// "Results"), and the program adds the varied inputs of a parametric run
// (the inputs table): a study file saved after a change, or written by
// another program, may hold results of other inputs than its own.

#include <optional>

namespace studies {

class CTheoreticalCycle;

// Whether the study's results say they were calculated from other inputs
// than the solver would get from the study now: its input file is built
// (CTheoreticalCycle::BuildKestrelInput) and read as the solver reads it,
// each stored case is compared with the same case of that input, value by
// value as the solver read it from the file's "%E" texts, and the stored
// inputs table with the one a run of the study would carry. A run that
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

}  // namespace studies
