/*
 * Builds a theoretical-cycle study from tables of variable definitions and decides which of those
 * variables the current options put to use. The constructor turns the tables into variables and
 * then rebuilds the index; option values stored as integers later select entries from that index.
 * The parametric methods count the cases and turn variables with case lists into result columns.
 * Loading fills a scratch study first and copies it into this one only after the record has passed
 * its checks, so a refused file leaves the study untouched.
 */
#include "studies/theoretical_cycle.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "auxiliary/shared/unit_kinds.h"
#include "framework/calyx_exception.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "framework/variable_label_less.h"
#include "platform/archive.h"

namespace studies {
namespace {

using framework::VariableEntry;

using auxiliary::kUnitFraction;

using auxiliary::kUnitHeatFlowRate;
using auxiliary::kUnitPower;

using auxiliary::kUnitSuperheat;
using auxiliary::kUnitTemperature;

using auxiliary::kUnitTemperatureDifference;
using auxiliary::kUnitVolumeFlowRate;

// Goes out as a warning after the case data have been taken over, unlike the message below, which
// goes with a refused load.
constexpr const char* kResultsDiscarded =
    "An error has occurred while loading the results saved with the file. The program will discard these results.";
// Used for a record without any of the study's own keys and for bytes left over after a record
// that announces no results.
constexpr const char* kFileCorrupted = "This file is corrupted. The data shown may be incorrect.";

using framework::IntegerDefinition;
using framework::RealDefinition;
using framework::TextDefinition;

// Hard and soft limits are equal; a range without bounds has none.
constexpr framework::VariableLimits<double> closedRange(double min, double max) {
    // The bounds themselves are allowed: an efficiency limited to 0.1 to 1.0 may be exactly 1.0.
    return {.hardMin = min, .hardMax = max};
}
// Both bounds are excluded, so a swept volume or a capacity with the lower bound 0.0 must be
// greater than zero.
constexpr framework::VariableLimits<double> openRange(double min, double max) {
    return {.hardMin = min, .hardMax = max, .minExclusive = true, .maxExclusive = true};
}
// The four flag sets differ in two ways: whether the variable may be varied over parametric cases,
// and whether negative numbers are accepted. Temperatures take the signed sets although their
// stored values are in kelvin.
constexpr framework::VariableFlags kVariedSigned{.parametric = true, .decimals = true, .negative = true};
constexpr framework::VariableFlags kVaried{.parametric = true, .decimals = true};
// Without the parametric flag: these two sets serve the catalogue rating point, which stays the
// same over all cases.
constexpr framework::VariableFlags kFixedSigned{.decimals = true, .negative = true};
constexpr framework::VariableFlags kFixed{.decimals = true};

// Values and limits are in SI units: 323.15 K is 50 °C, and 0.0027778 m³/s is about 10 m³/h.
// Labels are not unique, since "Swept Volume", "Condensation Temperature" and "Evaporation
// Temperature" each occur twice, so code must tell variables apart by key. The keys are also
// compared as literals in GetActiveVariables; renaming one here alone would make its variable
// inactive without any error.
const RealDefinition kReals[] = {
    {.key = "TheoCycCondTemp",
     .label = "Condensation Temperature",
     .unit = kUnitTemperature,
     .init = 323.15,
     .flags = kVariedSigned},
    {.key = "TheoCycCondPressureDrop",
     .label = "Condensation Pressure Drop",
     .unit = kUnitSuperheat,
     .init = 0.0,
     .limits = closedRange(-5.0, 10.0),
     .flags = kVariedSigned},
    {.key = "TheoCycEvapTemp",
     .label = "Evaporation Temperature",
     .unit = kUnitTemperature,
     .init = 273.15,
     .flags = kVariedSigned},
    {.key = "TheoCycEvapPressureDrop",
     .label = "Evaporation Pressure Drop",
     .unit = kUnitSuperheat,
     .init = 0.0,
     .limits = closedRange(-5.0, 10.0),
     .flags = kVariedSigned},
    {.key = "TheoCycCompInletFixTemp",
     .label = "Compressor Inlet Fixed Temperature",
     .unit = kUnitTemperature,
     .init = 278.15,
     .flags = kVariedSigned},
    {.key = "TheoCycCompInletAddSH",
     .label = "Compressor Inlet Additional Superheat",
     .unit = kUnitSuperheat,
     .init = 0.0,
     .flags = kVaried},
    {.key = "TheoCycEvapOutletFixTemp",
     .label = "Evaporator Outlet Fixed Temperature",
     .unit = kUnitTemperature,
     .init = 273.15,
     .flags = kVariedSigned},
    {.key = "TheoCycEvapOutletFixSH",
     .label = "Evaporator Outlet Fixed Superheat",
     .unit = kUnitSuperheat,
     .init = 5.0,
     .flags = kVaried},
    {.key = "TheoCycExpValveFixTemp",
     .label = "Expansion Valve Fixed Temperature",
     .unit = kUnitTemperature,
     .init = 323.15,
     .flags = kVariedSigned},
    {.key = "TheoCycExpValveSC",
     .label = "Expansion Valve SubCooling",
     .unit = kUnitSuperheat,
     .init = 0.0,
     .flags = kVaried},
    {.key = "TheoCycVolFlowRate",
     .label = "Swept Volume",
     .unit = kUnitVolumeFlowRate,
     .init = 0.0027778,
     .limits = openRange(0.0, 0.2777778),
     .flags = kVaried},
    {.key = "TheoCycCompHeatLosses",
     .label = "Heat losses",
     .unit = kUnitFraction,
     .init = 0.05,
     .limits = openRange(-0.1, 0.1),
     .flags = kVaried},
    {.key = "TheoCycCompEff",
     .label = "Compressor Efficiency",
     .unit = kUnitFraction,
     .init = 0.8,
     .limits = closedRange(0.1, 1.0),
     .flags = kVaried},
    {.key = "TheoCycCompVolEff",
     .label = "Volumetric Efficiency",
     .unit = kUnitFraction,
     .init = 0.9,
     .limits = closedRange(0.1, 1.0),
     .flags = kVaried},
    {.key = "TheoCycCatalogueVolFlowRate",
     .label = "Swept Volume",
     .unit = kUnitVolumeFlowRate,
     .init = 0.0027778,
     .limits = openRange(0.0, 0.2777778),
     .flags = kVaried},
    // The rating point of the catalogue data; its defaults are those of the
    // rating condition "ARI HT".
    {.key = "TheoCycCompEvapTemp",
     .label = "Evaporation Temperature",
     .unit = kUnitTemperature,
     .init = 280.37,
     .limits = closedRange(174.28, 512.5),
     .flags = kFixedSigned},
    {.key = "TheoCycCompCondTemp",
     .label = "Condensation Temperature",
     .unit = kUnitTemperature,
     .init = 327.5944,
     .limits = closedRange(174.28, 512.5),
     .flags = kFixedSigned},
    {.key = "TheoCycCompSC",
     .label = "Subcooling",
     .unit = kUnitTemperatureDifference,
     .init = 8.333333,
     .limits = closedRange(0.0, 40.0),
     .flags = kFixed},
    {.key = "TheoCycCompSH",
     .label = "Superheat",
     .unit = kUnitTemperatureDifference,
     .init = 11.11111,
     .limits = closedRange(0.0, 40.0),
     .flags = kFixed},
    {.key = "TheoCycCompRefCap",
     .label = "Refrigeration Capacity",
     .unit = kUnitHeatFlowRate,
     .init = 2500.0,
     .limits = openRange(0.0, 1000000.0),
     .flags = kVaried},
    {.key = "TheoCycCompPowerInput",
     .label = "Power Input",
     .unit = kUnitPower,
     .init = 800.0,
     .limits = openRange(0.0, 154000.0),
     .flags = kVaried},
    {.key = "TheoCoolingCapacity",
     .label = "Cooling Capacity",
     .unit = kUnitHeatFlowRate,
     .init = 10000.0,
     .limits = openRange(0.0, 1000000.0),
     .flags = kVaried},
    {.key = "TheoHeatingCapacity",
     .label = "Heating Capacity",
     .unit = kUnitHeatFlowRate,
     .init = 10000.0,
     .limits = openRange(0.0, 1000000.0),
     .flags = kVaried},
};

// The options: which value the solver gets at the compressor inlet, the
// evaporator outlet and the valve inlet, and how the compressor is defined.
const IntegerDefinition kIntegers[] = {
    {.key = "TheoCycParametrics", .label = "Parametric Studies Radio", .init = 0},
    {.key = "TheoCycCompInlet", .label = "Compressor Inlet Radio", .init = 1},
    {.key = "TheoCycEvapOutlet", .label = "evaporator Outlet Radio", .init = 1},
    {.key = "TheoCycExpValve", .label = "Expansion Valve Radio", .init = 1},
    {.key = "TheoCycCompDeff", .label = "Compressor Deffinition", .init = 0},
};

// Only the cycle's refrigerant can be varied over cases; the catalogue refrigerant and its
// conditions are fixed.
const TextDefinition kTexts[] = {
    {.key = "TheoCycRef", .label = "Refrigerant", .init = "R22", .flags = {.parametric = true}},
    {.key = "TheoCycCompRef", .label = "Refrigerant", .init = "R22"},
    {.key = "TheoCycCompCond", .label = "Conditions", .init = "ARI HT"},
    {.key = "LoadFileName", .label = "", .init = "", .flags = {.freeText = true}},
    {.key = "LoadFilePath", .label = "", .init = "", .flags = {.freeText = true}},
};

// Compares whole keys, case included; a key that merely starts like a listed one does not match.
bool isAnyOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

// The Define methods are virtual, but called from a constructor they run this class's versions,
// not those of a class derived from it. The index is rebuilt last because GetActiveVariables walks
// it and has to find the variables defined before.
CTheoreticalCycle::CTheoreticalCycle(const std::string& name) : CStudyCase(name) {
    DefineRealVariables();
    DefineIntegerVariables();
    DefineStringVariables();
    DefineTables();
    RebuildIndex();
}

CTheoreticalCycle::~CTheoreticalCycle() = default;

// The base class defines its own variables first, then one limited real is added per table row. A
// new real input therefore needs a row in kReals and, to count as active, a branch in
// GetActiveVariables.
void CTheoreticalCycle::DefineRealVariables() {
    CComponent::DefineRealVariables();
    for (const RealDefinition& definition : kReals)
        DefineLimitedReal(definition);
}

void CTheoreticalCycle::DefineIntegerVariables() {
    CComponent::DefineIntegerVariables();
    for (const IntegerDefinition& definition : kIntegers)
        DefineInteger(definition);
}

void CTheoreticalCycle::DefineStringVariables() {
    CComponent::DefineStringVariables();
    for (const TextDefinition& definition : kTexts)
        DefineText(definition);
}

// The list object has to exist before it is handed over to be filled.
void CTheoreticalCycle::DefineTables() {
    m_ratingConditions = std::make_unique<components::CRatingConditionsList>("Conditions");
    // The six fixed conditions always fit; the list keeps what was added.
    components::BuildRatingConditionsList(m_ratingConditions);
}

void CTheoreticalCycle::CopyAll(const CTheoreticalCycle& other) {
    CopyFrom(other);
    CopyResultsFrom(other);
}

// Reads the four option values once, tests each indexed variable's key against them, then sorts
// the matches. With the initial options (1, 1, 1 and compressor 0) the matches from the tables are
// the six unconditional inputs, the additional superheat, the fixed outlet superheat, the
// subcooling, the cooling capacity and the two efficiencies, twelve in all.
void CTheoreticalCycle::GetActiveVariables(std::vector<VariableEntry>& out) const {
    out.clear();
    // A missing option reads as -1, which matches no branch below, so the variables depending on
    // it drop out instead of the call failing.
    const auto option = [this](const char* key) {
        const framework::CIntegerVariable* v = FindIntegerVariable(key);
        return v == nullptr ? -1 : v->value;
    };
    const int compInlet = option("TheoCycCompInlet");
    const int evapOutlet = option("TheoCycEvapOutlet");
    const int expValve = option("TheoCycExpValve");
    const int compressor = option("TheoCycCompDeff");
    const auto active = [&](std::string_view key) {
        // These inputs are used whatever the options say.
        if (isAnyOf(key, {"TheoCycRef", "TheoCycCondTemp", "TheoCycCondPressureDrop", "TheoCycEvapTemp",
                          "TheoCycEvapPressureDrop", "TheoCycCompHeatLosses"}))
            return true;
        if (key == "TheoCycCompInletFixTemp")
            return compInlet == 0;
        if (key == "TheoCycCompInletAddSH")
            return compInlet == 1;
        if (key == "TheoCycEvapOutletFixTemp")
            return evapOutlet == 0;
        if (key == "TheoCycEvapOutletFixSH")
            return evapOutlet == 1;
        if (key == "TheoCycExpValveFixTemp")
            return expValve == 0;
        if (key == "TheoCycExpValveSC")
            return expValve == 1;
        // Compressor choices 0, 1 and 2 each take one size input: cooling capacity, heating
        // capacity or swept volume.
        if (key == "TheoCoolingCapacity")
            return compressor == 0;
        if (key == "TheoHeatingCapacity")
            return compressor == 1;
        if (key == "TheoCycVolFlowRate")
            return compressor == 2;
        // Shared by the three choices above. The lower bound matters: without it a missing option,
        // -1, would count as one of them.
        if (isAnyOf(key, {"TheoCycCompVolEff", "TheoCycCompEff"}))
            return compressor >= 0 && compressor <= 2;
        // Choice 3 replaces the efficiencies by catalogue figures, with a swept volume of its own.
        if (isAnyOf(key, {"TheoCycCatalogueVolFlowRate", "TheoCycCompRefCap", "TheoCycCompPowerInput"}))
            return compressor == 3;
        // The options themselves, the file name texts and the rating point end here, the rating
        // point even under choice 3.
        return false;
    };
    for (const VariableEntry& entry : index) {
        if (active(entry.variable->key))
            out.push_back(entry);
    }
    // A stable sort, so entries whose labels compare equal keep their order from the index.
    std::stable_sort(out.begin(), out.end(), framework::CVariableLabelLess{});
}

int CTheoreticalCycle::GetParametricCaseCount() const {
    const framework::CIntegerVariable* parametrics = FindIntegerVariable("TheoCycParametrics");
    if (parametrics == nullptr || parametrics->value == 0)
        return 1;
    const int count = GetCaseCount();
    // A list of 0 or 1 values still means one run; 5 values mean 5 runs.
    return count < 2 ? 1 : count;
}

// Asks for a varied variable rather than for a case count, so it can be true while
// GetParametricCaseCount returns 1, as when the varied lists hold a single value.
bool CTheoreticalCycle::RunsParametricCases() const {
    const framework::CIntegerVariable* parametrics = FindIntegerVariable("TheoCycParametrics");
    return parametrics != nullptr && parametrics->value == 1 && GetParametricVariableCount() > 0;
}

// Old columns are dropped first, so the result is empty when nothing is varied.
void CTheoreticalCycle::FillParametricCases(std::vector<framework::ResultColumn>& columns) const {
    columns.clear();
    std::vector<VariableEntry> varied;
    GetParametricVariables(varied);
    AppendCaseColumns(columns, varied, "");
}

namespace {

// Builds the column in two steps: a first result object takes name, description, cases and unit
// kind from the variable, then a second is constructed from these with the caller's label and
// plottable setting.
template <typename Result, typename Variable>
framework::ResultColumn caseColumn(const framework::CVariable& variable, const std::string& label, bool plottable,
                                   int kind) {
    Result initialised(variable.key);
    // The cast is unchecked, so the caller must pick the Variable type that matches the entry's
    // kind.
    initialised.InitFromVariable(static_cast<const Variable&>(variable));
    return {std::make_unique<Result>(initialised.GetName(), initialised.GetDescription(), label, plottable,
                                     initialised.GetCases(), initialised.GetUnitKind()),
            kind};
}

}  // namespace

void CTheoreticalCycle::AppendCaseColumns(std::vector<framework::ResultColumn>& columns,
                                          const std::vector<VariableEntry>& variables, const std::string& prefix) {
    for (const VariableEntry& entry : variables) {
        // With an empty prefix, "Evaporation Temperature" becomes "Evaporation Temperature (*)".
        const std::string label = prefix + entry.variable->label + " (*)";
        switch (entry.kind) {
            case framework::kRealKind:
                columns.push_back(caseColumn<framework::CRealResultVariable, framework::CScalarVariable<double>>(
                    *entry.variable, label, true, framework::kRealResult));
                break;
            case framework::kIntegerKind:
                columns.push_back(caseColumn<framework::CIntegerResultVariable, framework::CScalarVariable<int>>(
                    *entry.variable, label, true, framework::kIntegerResult));
                break;
            // Every kind other than real and integer is cast to a text variable here; a new kind
            // of variable needs its own case above.
            default:
                columns.push_back(
                    caseColumn<framework::CStringResultVariable, framework::CScalarVariable<std::string>>(
                        *entry.variable, label, false, framework::kTextResult));
                break;
        }
    }
}

void CTheoreticalCycle::AppendVariablesToGroup(std::vector<framework::ParameterGroup>& groups) const {
    // The group is added before the base class runs, so front() below exists even when the caller
    // passes an empty list. If the list already held groups, the caption goes to the first of
    // them, not to the new one.
    groups.emplace_back();
    CComponent::AppendVariablesToGroup(groups);
    groups.front().caption = kDefaultName;
}

void CTheoreticalCycle::LoadFromArchive(platform::ArchiveReader& ar) {
    // The record is read into a scratch study first, so that a record that
    // ends early or is refused changes nothing here.
    CTheoreticalCycle loaded(GetName());
    ArchiveRecord record;
    if (!ReadArchiveRecord(ar, record)) {
        // The study has no reader of the old format: this refuses it.
        loaded.LoadLegacyRecord(ar);
    }
    // A record of which no key is a study's is another kind's file.
    if (!HoldsOwnKey(record))
        throw framework::CCalyxException(kFileCorrupted, framework::kCodeLoadFailed);
    loaded.ApplyArchiveRecord(record);
    // The flag follows the case data: 1 announces a results record, and any other value requires
    // the archive to end here.
    const std::int32_t flag = ar.readInt32();

    std::unique_ptr<framework::CResultsSet> results;
    bool resultsDiscarded = false;
    if (flag == 1) {
        results = std::make_unique<framework::CResultsSet>();
        results->SetName("TheoreticalCycle");
        // Only an archive error costs just the results. Any other exception leaves the method
        // before CopyFrom, with this study unchanged.
        try {
            results->Load(ar);
        } catch (const platform::ArchiveError&) {
            results.reset();
            resultsDiscarded = true;
        }
    } else if (ar.remaining() > 0) {
        throw framework::CCalyxException(kFileCorrupted, framework::kCodeLoadFailed);
    }

    // Apply: CopyFrom takes name, version, varied flags and values; the case
    // lists are taken as read, also when the record holds none.
    CopyFrom(loaded);
    // Pairs variables by key. An empty list in the loaded study overwrites a filled one here, so
    // no cases from the earlier contents survive; a variable without a counterpart keeps its list.
    auto takeCases = [](const auto& from, const auto& to) {
        for (auto* variable : to) {
            auto it = from.find(std::string_view(variable->key));
            if (it != from.end())
                variable->caseValues = (*it)->caseValues;
        }
    };
    takeCases(loaded.realVariables, realVariables);
    takeCases(loaded.integerVariables, integerVariables);
    takeCases(loaded.stringVariables, stringVariables);
    // Also called with a null pointer, so results of the previous contents do not stay beside the
    // newly loaded inputs.
    SetResults(std::move(results));
    // Thrown last on purpose of order: by now the inputs are in place, so a caller that catches
    // this warning holds a usable study without results.
    if (resultsDiscarded)
        throw framework::CCalyxException(kResultsDiscarded, framework::kCodeWarning);
}

}  // namespace studies
