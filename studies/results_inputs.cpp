#include "studies/results_inputs.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "auxiliary/shared/cycle_inputs_section.h"
#include "framework/calyx_exception.h"
#include "framework/named_variable.h"
#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "framework/study_case.h"
#include "platform/archive.h"
#include "platform/byte_hash.h"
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

using Item = CTheoreticalCycle::KestrelInputItem;
using auxiliary::CycleInput;

// Whether the item is written with one value per case (as
// CScalarVariable::WriteToInput writes it).
bool WrittenPerCase(const Item& item) {
    return item.perCase && item.entry.variable->varied && framework::CaseValueCount(item.entry) > 0;
}

// The value of the item in the case, as written into the input.
template <typename T>
const T& WrittenValue(const Item& item, int caseIndex) {
    const auto& variable = static_cast<const framework::CScalarVariable<T>&>(*item.entry.variable);
    return WrittenPerCase(item) ? variable.caseValues[static_cast<std::size_t>(caseIndex)] : variable.value;
}

// A text as the solver stores it: read from its quoted form in the input,
// where the line ends the input file gives it are no part of it, ended at
// its first zero byte, kept to the solver's length, and stored without the
// blanks after it.
std::string AsSolverStoresText(const std::string& text) {
    std::string read;
    for (const char c : text) {
        if (c == '\0')
            break;
        if (c != '\n')
            read.push_back(c);
    }
    if (read.size() > auxiliary::kSolverTextLength)
        read.resize(auxiliary::kSolverTextLength);
    read.erase(read.find_last_not_of(' ') + 1);
    return read;
}

// The item of the input that is the solver's `input`; null when the input
// holds none (a heading's).
const Item* ItemOf(const std::vector<Item>& items, CycleInput input) {
    if (input == CycleInput::kNone)
        return nullptr;
    const auto found =
        std::find_if(items.begin(), items.end(), [input](const Item& item) { return item.input == input; });
    return found == items.end() ? nullptr : &*found;
}

// The value of the option or mode that decides a column (none: 0, which
// decides nothing).
std::int32_t DecidingOption(const std::vector<Item>& items, CycleInput input) {
    const Item* item = ItemOf(items, input);
    return item == nullptr ? 0 : static_cast<const framework::CIntegerVariable&>(*item->entry.variable).value;
}

// A column of `cases` cases of the item as the solver stores it (none: a
// heading).
std::unique_ptr<CResultVariable> StoredColumn(const std::string& name, const Item* item, int cases) {
    if (item == nullptr || item->entry.kind == framework::kStringKind) {
        framework::CStringResultVariable::Cases values;
        for (int caseIndex = 0; caseIndex < cases; ++caseIndex)
            values.push_back({item == nullptr ? std::string()
                                              : AsSolverStoresText(WrittenValue<std::string>(*item, caseIndex))});
        return std::make_unique<framework::CStringResultVariable>(name, "", name, false, values, 0);
    }
    framework::CRealResultVariable::Cases values;
    for (int caseIndex = 0; caseIndex < cases; ++caseIndex)
        values.push_back(
            {framework::CRealResultVariable::AsSolverInputHolds(WrittenValue<double>(*item, caseIndex))});
    return std::make_unique<framework::CRealResultVariable>(name, "", name, true, values, 0);
}

}  // namespace

std::unique_ptr<RunInputs> InputsARunWouldStore(const CTheoreticalCycle& study, int cases) {
    CTheoreticalCycle::KestrelInputItems input;
    try {
        input = study.GetKestrelInputItems();
    } catch (const framework::CCalyxException&) {
        return nullptr;
    }
    // The solver takes no more items with case values than the head of its
    // input declares.
    const auto perCase = std::count_if(input.items.begin(), input.items.end(), WrittenPerCase);
    if (input.caseCount > auxiliary::kMostSolverCases || perCase > input.parameterCount)
        return nullptr;
    auto run = std::make_unique<RunInputs>();
    run->caseCount = input.caseCount;
    const int stored = std::min(input.caseCount, cases);
    for (const auxiliary::InputsColumn& column : auxiliary::kInputsSection)
        if (auxiliary::InSection(column, DecidingOption(input.items, column.decidedBy)))
            run->inputs.AddColumn(StoredColumn(column.name, ItemOf(input.items, column.value), stored));
    run->results.AddColumn(
        StoredColumn(auxiliary::kRefrigerantColumn, ItemOf(input.items, CycleInput::kRefrigerant), stored));
    return run;
}

std::optional<bool> ResultsCalculatedFromOtherInputs(const CTheoreticalCycle& study) {
    if (study.GetResults() == nullptr)
        return std::nullopt;
    return ResultsCalculatedFromOtherInputs(study, *study.GetResults());
}

std::optional<bool> ResultsCalculatedFromOtherInputs(const CTheoreticalCycle& study, const CResultsSet& results) {
    const CResultsSet* stored = &results;
    const CResultTable* storedInputs = SectionTable(*stored, auxiliary::kInputsSectionName);
    const CResultTable* storedResults = SectionTable(*stored, auxiliary::kResultsSectionName);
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

    // What a run of the study would store now; an input the solver cannot
    // be given or would refuse gave no results.
    const std::unique_ptr<RunInputs> now = InputsARunWouldStore(study, storedCases);
    if (now == nullptr || now->caseCount < storedCases)
        return true;
    if (!SameTable(*storedInputs, now->inputs, storedCases, true, reals))
        return true;
    // The refrigerant is stored among the results.
    const CResultVariable* storedRefrigerant = ColumnNamed(*storedResults, auxiliary::kRefrigerantColumn);
    const CResultVariable* refrigerant = ColumnNamed(now->results, auxiliary::kRefrigerantColumn);
    if (storedRefrigerant == nullptr || refrigerant == nullptr)
        return true;
    for (int caseIndex = 0; caseIndex < storedCases; ++caseIndex)
        if (!storedInputs->IsFailedCase(caseIndex) &&
            !SameValues(*storedRefrigerant, *refrigerant, caseIndex, reals))
            return true;
    return false;
}

std::uint64_t InputsDigestOf(const framework::CStudyCase& study) {
    // The results are renamed by the windows that show them and lose the
    // values of failed cases; the name and folder change with every Save
    // As. Neither is an input.
    platform::ByteHash digest;
    platform::ArchiveWriter writer([&digest](std::string_view bytes) { digest.add(bytes); });
    study.SaveInputsToArchive(writer, {"LoadFileName", "LoadFilePath"});
    return digest.value();
}

bool LoadsAsOpenTakes(framework::CStudyCase& study, std::string_view bytes, const std::string& path) {
    try {
        study.LoadFromFileBytes(bytes, path);
    } catch (const framework::CCalyxException& failure) {
        // Case data taken without results they cannot be read with are the
        // file's inputs all the same.
        return failure.GetCode() == framework::kCodeWarning;
    } catch (const platform::ArchiveError&) {
        return false;
    }
    return true;
}

}  // namespace studies
