#pragma once

#include <vector>

#include "auxiliary/kestrel/cycle_solver.h"
#include "auxiliary/shared/cycle_inputs_section.h"
#include "auxiliary/shared/results_tree.h"

namespace auxiliary {

// The "Results" and "Inputs" sections of the theoretical cycle in the results
// tree. The first case creates the sections, their variables and the state
// point table; every case appends one value to each variable and one line to
// each state point's sub-table. The names are the labels the main program
// shows, so they are kept exactly, typos included; the "Inputs" section's
// are those of kInputsSection (cycle_inputs_section.h).
class CycleSections {
public:
    explicit CycleSections(ResultsTree& tree) : m_tree(tree) {}

    // The first call creates the sections; `caseNumber` only names the case.
    void StoreCase(int caseNumber, const CycleInputs& inputs, const CaseResult& result);

private:
    void createResults();
    void createInputs(const CycleInputs& inputs);
    void appendResults(const CycleInputs& inputs, const CaseResult& result);
    void appendInputs(const CycleInputs& inputs);

    ResultsTree& m_tree;
    ResultsNode* m_results = nullptr;
    ResultsNode* m_inputs = nullptr;
    ResultsTable* m_diagram = nullptr;
    // The columns of the "Inputs" section, chosen by the options and the
    // mode of case 1.
    std::vector<const InputsColumn*> m_inputColumns;
};

}  // namespace auxiliary
