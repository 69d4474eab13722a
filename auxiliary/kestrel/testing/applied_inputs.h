#pragma once

// The inputs that a run of the solver stores with its results, for an input
// that has not been run: what tells the results of one input from those of
// another.

#include <string>

namespace auxiliary {

struct AppliedInputs {
    // The cases of the input.
    int caseCount = 0;
    // A results tree in the binary results file layout (ResultsTree::Encode)
    // with the "Results" and "Inputs" sections of the input's first cases as
    // a run stores them (CycleSections): every input as applied to its case,
    // the refrigerant among the results, every calculated value zero.
    std::string tree;
};

// Reads `contents`, a solver input, as the solver reads its input file
// (ReadKestrelInputText; `name` names it in what()), and stores the first
// `cases` of its cases (all of them when it has fewer). Throws as the
// reading does (FreeFormatError, KestrelInputError) on an input the solver
// would refuse.
AppliedInputs ApplyInputCases(const std::string& name, std::string contents, int cases);

}  // namespace auxiliary
