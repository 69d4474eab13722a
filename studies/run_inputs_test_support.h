// The program's own reading of what a run of a theoretical cycle stores of
// its inputs (InputsARunWouldStore) held to the solver's: the solver's
// reader of its input file and its layout of the stored sections
// (auxiliary::ApplyInputCases), over the input the study writes. For the
// tests and the fuzz target, which link the solver's library; the program
// does not.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "auxiliary/kestrel/parametric_input.h"
#include "auxiliary/kestrel/testing/applied_inputs.h"
#include "auxiliary/shared/free_format_reader.h"
#include "framework/calyx_exception.h"
#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "studies/results_inputs.h"
#include "studies/theoretical_cycle.h"

namespace studies::testing {

// The first table of the set's group node of that name; null when none.
inline const framework::CResultTable* SolverSection(const framework::CResultsSet& set, const std::string& name) {
    for (const auto& node : set.GetNodes())
        if (node->GetName() == name && node->GetTableCount() > 0)
            return node->GetTables().front().get();
    return nullptr;
}

// What differs between the columns of `program` and those of `solver` of
// the same names in their first `cases` cases (by value kind, and by value:
// reals exactly, a NaN as a NaN; texts byte for byte); empty when nothing
// does. `all`: every column of the solver's too, in the same order.
inline std::string ColumnsDiffer(const framework::CResultTable& program, const framework::CResultTable& solver,
                                 int cases, bool all) {
    if (all && program.GetColumnCount() != solver.GetColumnCount())
        return "column counts " + std::to_string(program.GetColumnCount()) + " and " +
               std::to_string(solver.GetColumnCount());
    for (int column = 0; column < program.GetColumnCount(); ++column) {
        const framework::CResultVariable& mine = *program.GetColumns()[static_cast<std::size_t>(column)].variable;
        const framework::CResultVariable* theirs = nullptr;
        for (int other = 0; other < solver.GetColumnCount() && theirs == nullptr; ++other) {
            const auto& candidate = *solver.GetColumns()[static_cast<std::size_t>(other)].variable;
            if (candidate.GetName() == mine.GetName() && (!all || other == column))
                theirs = &candidate;
        }
        const std::string where = "column " + std::to_string(column) + " \"" + mine.GetName() + "\"";
        if (theirs == nullptr)
            return where + ": not the solver's";
        if (mine.GetValueKind() != theirs->GetValueKind() || mine.GetCaseCount() < cases ||
            theirs->GetCaseCount() < cases)
            return where + ": another kind or fewer cases";
        for (int caseIndex = 0; caseIndex < cases; ++caseIndex) {
            const auto index = static_cast<std::size_t>(caseIndex);
            bool same = false;
            if (const auto* reals = dynamic_cast<const framework::CRealResultVariable*>(&mine)) {
                const auto& a = reals->GetCases()[index];
                const auto& b = static_cast<const framework::CRealResultVariable*>(theirs)->GetCases()[index];
                same = std::equal(a.begin(), a.end(), b.begin(), b.end(),
                                  [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); });
            } else if (const auto* texts = dynamic_cast<const framework::CStringResultVariable*>(&mine)) {
                same = texts->GetCases()[index] ==
                       static_cast<const framework::CStringResultVariable*>(theirs)->GetCases()[index];
            }
            if (!same)
                return where + ", case " + std::to_string(caseIndex + 1) + ": another value";
        }
    }
    return {};
}

// Where the program's reading differs from the solver's for the first
// `cases` cases of the study; empty when they agree: both refuse the input,
// or both store the same cases, columns and values.
inline std::string RunInputsDifference(const CTheoreticalCycle& study, int cases) {
    const std::unique_ptr<RunInputs> program = InputsARunWouldStore(study, cases);
    framework::CResultsSet solver;
    int solverCases = 0;
    bool refused = false;
    try {
        const auxiliary::AppliedInputs applied =
            auxiliary::ApplyInputCases(CTheoreticalCycle::kInputFileName, study.BuildKestrelInput(), cases);
        solverCases = applied.caseCount;
        solver.ReadTemporaryData(applied.tree);
    } catch (const framework::CCalyxException&) {
        refused = true;
    } catch (const auxiliary::FreeFormatError&) {
        refused = true;
    } catch (const auxiliary::KestrelInputError&) {
        refused = true;
    }
    if (refused || program == nullptr)
        return refused == (program == nullptr) ? std::string()
               : refused                       ? "the solver refuses the input"
                                               : "the program refuses it";
    if (program->caseCount != solverCases)
        return "case counts " + std::to_string(program->caseCount) + " and " + std::to_string(solverCases);
    const int stored = std::min(cases, solverCases);
    const framework::CResultTable* inputs = SolverSection(solver, "Inputs");
    const framework::CResultTable* results = SolverSection(solver, "Results");
    if (inputs == nullptr || results == nullptr)
        return "the solver stored no sections";
    if (const std::string differ = ColumnsDiffer(program->inputs, *inputs, stored, true); !differ.empty())
        return "Inputs, " + differ;
    if (const std::string differ = ColumnsDiffer(program->results, *results, stored, false); !differ.empty())
        return "Results, " + differ;
    return {};
}

}  // namespace studies::testing
