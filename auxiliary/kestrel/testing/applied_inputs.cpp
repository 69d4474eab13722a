#include "auxiliary/kestrel/testing/applied_inputs.h"

#include <algorithm>
#include <utility>

#include "auxiliary/kestrel/cycle_sections.h"
#include "auxiliary/kestrel/cycle_solver.h"
#include "auxiliary/kestrel/kestrel_input_file.h"
#include "auxiliary/shared/results_tree.h"

namespace auxiliary {

AppliedInputs ApplyInputCases(const std::string& name, std::string contents, int cases) {
    KestrelInputFile input = ReadKestrelInputText(name, std::move(contents));
    ResultsTree tree;
    CycleSections sections(tree);
    // Case by case as the solver applies them: a case takes the per-case
    // values of the varied items and keeps every other input as it was.
    const int stored = std::min(input.caseCount, cases);
    for (int caseNumber = 1; caseNumber <= stored; ++caseNumber) {
        input.parametric->ApplyCase(caseNumber);
        sections.StoreCase(caseNumber, *input.inputs, CaseResult{});
    }
    return {input.caseCount, tree.Encode()};
}

}  // namespace auxiliary
