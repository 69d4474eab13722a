#pragma once

// The case object of a theoretical-cycle study: refrigerant, condensing and
// evaporating conditions, the state at the compressor inlet, the evaporator
// outlet and the expansion-valve inlet, and the compressor, each a named
// variable in SI units (K, W, m³/s, fractions; pressure drops, superheats and
// subcoolings as temperature differences in K). It also keeps the compressor
// rating conditions offered for catalogue data and the results of the last
// calculation, and writes the solver's input file.

#include <memory>
#include <string>
#include <vector>

#include "auxiliary/shared/cycle_inputs_section.h"
#include "components/rating_conditions.h"
#include "framework/result_table.h"
#include "framework/study_case.h"

namespace studies {

class CTheoreticalCycle : public framework::CStudyCase {
public:
    // The name every study the view creates carries.
    static constexpr const char* kDefaultName = "Theoretical Cycle";
    // The solver's input file, written into the current folder.
    static constexpr const char* kInputFileName = "Cuatro_elementos.txt";

    explicit CTheoreticalCycle(const std::string& name = kDefaultName);
    ~CTheoreticalCycle() override;

    // CopyFrom (name, version, variables), then the stored results: none when
    // the other holds none, otherwise a copy of the other's. The rating
    // conditions and the dropped-parameter list are not copied.
    void CopyAll(const CTheoreticalCycle& other);

    // The variables the current options use, in label order.
    void GetActiveVariables(std::vector<framework::VariableEntry>& out) const override;
    // Reads the whole record before anything changes. A record without
    // results followed by more bytes: CCalyxException code 1 ("This file is
    // corrupted..."). A results record that cannot be read: the case data
    // are taken, the study holds no results, and CCalyxException code 0 says
    // the results were discarded. platform::ArchiveError and the old-record
    // refusal (code 1) leave the study as it was.
    void LoadFromArchive(platform::ArchiveReader& ar) override;
    // Appends one group of the active variables and captions the first
    // group of the list "Theoretical Cycle".
    void AppendVariablesToGroup(std::vector<framework::ParameterGroup>& groups) const override;
    void DefineRealVariables() override;
    void DefineIntegerVariables() override;
    void DefineStringVariables() override;
    void DefineTables() override;

    // The number of cases the solver runs: 1 without parametric studies or
    // when the case lists hold fewer than two values.
    int GetParametricCaseCount() const;
    // Whether a run varies inputs over its cases: parametric studies are on
    // and at least one variable is varied. Its results then carry the
    // inputs table that FillParametricCases fills.
    bool RunsParametricCases() const;
    // Empties the columns and appends one per varied active variable.
    void FillParametricCases(std::vector<framework::ResultColumn>& columns) const;
    // One result column per variable, named by its key, holding one case per
    // case value, labelled prefix + label + " (*)"; reals and integers are
    // plottable, texts are not.
    static void AppendCaseColumns(std::vector<framework::ResultColumn>& columns,
                                  const std::vector<framework::VariableEntry>& variables,
                                  const std::string& prefix);

    // Writes kInputFileName into the current folder (see kestrel_input.cpp),
    // a new file in place of the old, whoever made that (a working file,
    // platform/working_file.h). Throws CCalyxException code 1, leaving no input file behind, when the
    // file cannot be written whole or when a varied input's case list does
    // not match the case count. Its text is UTF-8: a failed write is message
    // 1001, its guess at the cause replaced by the file as the file system
    // names it and the system's reason ("Couldn't generate temporary output
    // file.\n/data/bin/Cuatro_elementos.txt: Permission denied").
    void WriteKestrelInput() const;
    // The bytes WriteKestrelInput writes (the same checks, no file).
    std::string BuildKestrelInput() const;
    // One item of the solver's input: the variable written, which of the
    // solver's inputs it is, and whether it is written with its case values
    // where it is varied.
    struct KestrelInputItem {
        framework::VariableEntry entry;
        auxiliary::CycleInput input = auxiliary::CycleInput::kNone;
        bool perCase = true;
    };
    // What BuildKestrelInput writes, before it is written (the same checks):
    // whether parametric studies are on, the case count and the parameter
    // count of the head, and the items in the order the solver reads them.
    struct KestrelInputItems {
        bool withCases = false;
        int caseCount = 1;
        int parameterCount = 0;
        std::vector<KestrelInputItem> items;
    };
    KestrelInputItems GetKestrelInputItems() const;

    // The six standard compressor rating conditions, built with the study.
    components::CRatingConditionsList* GetRatingConditions() const { return m_ratingConditions.get(); }

    // Filled and read by the view: the varied variables that the current
    // options no longer use.
    std::vector<framework::VariableEntry>& GetDroppedParameters() { return m_droppedParameters; }

private:
    std::unique_ptr<components::CRatingConditionsList> m_ratingConditions;
    std::vector<framework::VariableEntry> m_droppedParameters;
};

}  // namespace studies
