#include "studies/results_inputs.h"

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "auxiliary/kestrel/applied_inputs.h"
#include "auxiliary/kestrel/parametric_input.h"
#include "auxiliary/shared/free_format_reader.h"
#include "framework/calyx_exception.h"
#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "studies/theoretical_cycle.h"

namespace studies {
namespace {

using framework::CResultsSet;
using framework::CResultTable;
using framework::CResultVariable;

// The first table of the set's section (group node) of that name; null
// when the set has none.
const CResultTable* SectionTable(const CResultsSet& set, const std::string& name) {
    for (const auto& node : set.GetNodes())
        if (node->GetKind() == framework::kGroupNode && node->GetName() == name && node->GetTableCount() > 0)
            return node->GetTables().front().get();
    return nullptr;
}

const CResultVariable* ColumnNamed(const CResultTable& table, const std::string& name) {
    for (const auto& column : table.GetColumns())
        if (column.variable->GetName() == name)
            return column.variable.get();
    return nullptr;
}

// Whether every real of the table's own columns reads as an older
// archive's "%f" text of it. The calculated results of a run (COP,
// capacities, efficiencies) never all do, unless an older archive
// rounded them so.
bool HeldAsSixDecimals(const CResultTable& table) {
    for (const auto& column : table.GetColumns()) {
        const auto* reals = dynamic_cast<const framework::CRealResultVariable*>(column.variable.get());
        if (reals == nullptr)
            continue;
        for (const std::vector<double>& values : reals->GetCases())
            for (const double value : values)
                if (framework::CRealResultVariable::AsOlderArchivesHold(value) != value)
                    return false;
    }
    return true;
}

// How the stored reals are compared with those a run would store now:
// exactly, or as an older archive held them when the stored results were
// held so (looked at once, and only when a value differs).
class StoredReals {
public:
    explicit StoredReals(const CResultTable& results) : m_results(results) {}

    bool Hold(double stored, double value) const {
        if (stored == value)
            return true;
        if (!m_sixDecimals)
            m_sixDecimals = HeldAsSixDecimals(m_results);
        return *m_sixDecimals && stored == framework::CRealResultVariable::AsOlderArchivesHold(value);
    }

private:
    const CResultTable& m_results;
    mutable std::optional<bool> m_sixDecimals;
};

template <typename Variable>
bool SameCase(const Variable& stored, const Variable& now, int caseIndex, const StoredReals& reals) {
    const auto& storedValues = stored.GetCases()[static_cast<std::size_t>(caseIndex)];
    const auto& nowValues = now.GetCases()[static_cast<std::size_t>(caseIndex)];
    if (storedValues.size() != nowValues.size())
        return false;
    for (std::size_t i = 0; i < storedValues.size(); ++i) {
        if constexpr (std::is_same_v<Variable, framework::CRealResultVariable>) {
            if (!reals.Hold(storedValues[i], nowValues[i]))
                return false;
        } else if (storedValues[i] != nowValues[i]) {
            return false;
        }
    }
    return true;
}

// Whether the stored variable holds, in the case, what `now` holds: the same
// name and kind and the same values.
bool SameValues(const CResultVariable& stored, const CResultVariable& now, int caseIndex,
                const StoredReals& reals) {
    if (stored.GetName() != now.GetName() || stored.GetValueKind() != now.GetValueKind() ||
        caseIndex >= stored.GetCaseCount() || caseIndex >= now.GetCaseCount())
        return false;
    if (const auto* real = dynamic_cast<const framework::CRealResultVariable*>(&stored))
        return SameCase(*real, dynamic_cast<const framework::CRealResultVariable&>(now), caseIndex, reals);
    if (const auto* integer = dynamic_cast<const framework::CIntegerResultVariable*>(&stored))
        return SameCase(*integer, dynamic_cast<const framework::CIntegerResultVariable&>(now), caseIndex, reals);
    if (const auto* text = dynamic_cast<const framework::CStringResultVariable*>(&stored))
        return SameCase(*text, dynamic_cast<const framework::CStringResultVariable&>(now), caseIndex, reals);
    return false;
}

// Whether the stored table holds the columns of `now`, in its order, and
// their values in each of its cases; `skipFailed` passes over the cases
// the solver failed in, whose values the program dropped.
bool SameTable(const CResultTable& stored, const CResultTable& now, int cases, bool skipFailed,
               const StoredReals& reals) {
    if (stored.GetColumnCount() != now.GetColumnCount())
        return false;
    for (int caseIndex = 0; caseIndex < cases; ++caseIndex) {
        if (skipFailed && stored.IsFailedCase(caseIndex))
            continue;
        for (int column = 0; column < stored.GetColumnCount(); ++column)
            if (!SameValues(*stored.GetColumns()[static_cast<std::size_t>(column)].variable,
                            *now.GetColumns()[static_cast<std::size_t>(column)].variable, caseIndex, reals))
                return false;
    }
    return true;
}

// The table that holds no column is no inputs table.
bool HoldsColumns(const CResultTable* table) { return table != nullptr && table->GetColumnCount() > 0; }

}  // namespace

std::optional<bool> ResultsCalculatedFromOtherInputs(const CTheoreticalCycle& study) {
    const CResultsSet* stored = study.GetResults();
    if (stored == nullptr)
        return std::nullopt;
    const CResultTable* storedInputs = SectionTable(*stored, "Inputs");
    const CResultTable* storedResults = SectionTable(*stored, "Results");
    if (!HoldsColumns(storedInputs) || storedResults == nullptr)
        return std::nullopt;
    const int storedCases = storedInputs->GetCaseCount();
    if (storedCases <= 0)
        return std::nullopt;
    const StoredReals reals(*storedResults);

    // The varied inputs of a parametric run, every case of them (those a
    // run that ended early did not reach too).
    framework::CDetailedResultTable varied;
    if (study.RunsParametricCases())
        study.FillParametricCases(varied.GetColumns());
    const CResultTable* storedVaried = stored->GetInputsTable();
    if (HoldsColumns(storedVaried) != HoldsColumns(&varied))
        return true;
    if (HoldsColumns(&varied) && (storedVaried->GetCaseCount() != varied.GetCaseCount() ||
                                  !SameTable(*storedVaried, varied, varied.GetCaseCount(), false, reals)))
        return true;

    // What a run of the study would store now, as the solver reads its
    // input; an input it cannot be given or would refuse gave no results.
    CResultsSet now;
    try {
        const auxiliary::AppliedInputs applied =
            auxiliary::ApplyInputCases(CTheoreticalCycle::kInputFileName, study.BuildKestrelInput(), storedCases);
        if (applied.caseCount < storedCases)
            return true;
        now.ReadTemporaryData(applied.tree);
    } catch (const framework::CCalyxException&) {
        return true;
    } catch (const auxiliary::FreeFormatError&) {
        return true;
    } catch (const auxiliary::KestrelInputError&) {
        return true;
    }
    const CResultTable* inputs = SectionTable(now, "Inputs");
    const CResultTable* results = SectionTable(now, "Results");
    if (inputs == nullptr || results == nullptr)
        return true;
    if (!SameTable(*storedInputs, *inputs, storedCases, true, reals))
        return true;
    // The refrigerant is stored among the results.
    const CResultVariable* storedRefrigerant = ColumnNamed(*storedResults, "Refrigerant");
    const CResultVariable* refrigerant = ColumnNamed(*results, "Refrigerant");
    if (storedRefrigerant == nullptr || refrigerant == nullptr)
        return true;
    for (int caseIndex = 0; caseIndex < storedCases; ++caseIndex)
        if (!storedInputs->IsFailedCase(caseIndex) &&
            !SameValues(*storedRefrigerant, *refrigerant, caseIndex, reals))
            return true;
    return false;
}

}  // namespace studies
