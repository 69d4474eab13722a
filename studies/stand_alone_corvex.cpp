#include "studies/stand_alone_corvex.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "auxiliary/shared/unit_kinds.h"
#include "framework/calyx_exception.h"
#include "framework/named_variable.h"
#include "framework/results_set.h"
#include "framework/variable_label_less.h"
#include "platform/archive.h"

namespace studies {
namespace {

using framework::IntegerDefinition;
using framework::RealDefinition;
using framework::TextDefinition;
using framework::VariableEntry;

constexpr double kStandAloneMax = std::numeric_limits<double>::max();
constexpr const char* kStandAloneResultsDiscarded =
    "An error has occurred while loading the results saved with the file. The program will discard these results.";
constexpr const char* kStandAloneFileCorrupted = "This file is corrupted. The data shown may be incorrect.";

constexpr framework::VariableLimits<double> range(double min, double max, bool minExclusive) {
    return {.hardMin = min, .hardMax = max, .minExclusive = minExclusive, .maxExclusive = false};
}
constexpr framework::VariableFlags kStandAlonePositive{.parametric = true, .decimals = true};
constexpr framework::VariableFlags kStandAloneSigned{.parametric = true, .decimals = true, .negative = true};
constexpr auto kFree = range(-kStandAloneMax, kStandAloneMax, false);

const RealDefinition kStandAloneReals[] = {
    {.key = "EvapOutletSatTemp",
     .label = "Outlet Sat. Temp",
     .unit = auxiliary::kUnitTemperature,
     .init = 283.15,
     .limits = kFree,
     .flags = kStandAloneSigned},
    {.key = "EvapOutletSatPress",
     .label = "Outlet Sat. Press.",
     .unit = auxiliary::kUnitPressure,
     .init = 100000.0,
     .limits = kFree,
     .flags = kStandAlonePositive},
    {.key = "EvapSuperheat",
     .label = "Superheat",
     .unit = auxiliary::kUnitTemperatureDifference,
     .init = 5.0,
     .limits = range(0.0, 40.0, false),
     .flags = kStandAlonePositive},
    {.key = "EvapMassFlowRate",
     .label = "Mass Flow Rate",
     .unit = auxiliary::kUnitMassFlowRate,
     .init = 0.05,
     .limits = range(0.0, 5.0, true),
     .flags = kStandAlonePositive},
    {.key = "EvapOutletCondSatTemp",
     .label = "Outlet Cond. Sat. Temp",
     .unit = auxiliary::kUnitTemperature,
     .init = 300.15,
     .limits = kFree,
     .flags = kStandAloneSigned},
    {.key = "EvapOutletCondSatPress",
     .label = "Outlet Cond. Sat. Press.",
     .unit = auxiliary::kUnitPressure,
     .init = 1500000.0,
     .limits = kFree,
     .flags = kStandAlonePositive},
    {.key = "CondInletTemp",
     .label = "Inlet Temp.",
     .unit = auxiliary::kUnitTemperature,
     .init = 353.15,
     .limits = kFree,
     .flags = kStandAloneSigned},
    {.key = "CondInletSuperheat",
     .label = "Inlet Superheat",
     .unit = auxiliary::kUnitTemperatureDifference,
     .init = 30.0,
     .limits = range(0.0, 80.0, false),
     .flags = kStandAlonePositive},
    {.key = "CondInletSatTemp",
     .label = "Inlet Sat. Temp",
     .unit = auxiliary::kUnitTemperature,
     .init = 323.15,
     .limits = kFree,
     .flags = kStandAloneSigned},
    {.key = "CondInletSatPress",
     .label = "Inlet Sat. Press.",
     .unit = auxiliary::kUnitKilopascalPressure,
     .init = 2500000.0,
     .limits = kFree,
     .flags = kStandAlonePositive},
    {.key = "CondSubcooling",
     .label = "Subcooling",
     .unit = auxiliary::kUnitTemperatureDifference,
     .init = 5.0,
     .limits = range(0.0, 40.0, false),
     .flags = kStandAlonePositive},
    {.key = "CondOutletTemp",
     .label = "Outlet Temp.",
     .unit = auxiliary::kUnitTemperature,
     .init = 313.15,
     .limits = kFree,
     .flags = kStandAloneSigned},
    {.key = "CondMassFlowRate",
     .label = "Mass Flow Rate",
     .unit = auxiliary::kUnitMassFlowRate,
     .init = 0.05,
     .limits = range(0.0, 5.0, true),
     .flags = kStandAlonePositive},
};

const IntegerDefinition kStandAloneIntegers[] = {
    {.key = "Parametrics", .label = "Enable Parametric Studies", .init = 0},
    {.key = "EvapOutletSat", .label = "Outlet Sat.", .init = 0},
    {.key = "EvapCheckCondSubcooling", .label = "Solve for needed Condenser Subcooling?", .init = 0},
    {.key = "EvapOutletCondSat", .label = "Outlet Cond. Sat.", .init = 0},
    {.key = "CondInlet", .label = "Inlet", .init = 0},
    {.key = "CondInletSat", .label = "Inlet Sat.", .init = 0},
    {.key = "CondOutlet", .label = "Outlet", .init = 0},
};

const TextDefinition kStandAloneTexts[] = {
    {.key = "Refrigerant", .label = "Refrigerant", .init = "R22", .flags = {.parametric = true, .freeText = true}},
    {.key = "LoadFileName", .label = "", .init = "", .flags = {.freeText = true}},
    {.key = "LoadFilePath", .label = "", .init = "", .flags = {.freeText = true}},
};

constexpr double kStandAloneInletFlow = 0.2777778;

}  // namespace

CStandAloneCorvex::CStandAloneCorvex(const std::string& name) : CStudyCase(name) {
    DefineRealVariables();
    DefineIntegerVariables();
    DefineStringVariables();
    DefineTables();
    RebuildIndex();
}

CStandAloneCorvex::~CStandAloneCorvex() = default;

void CStandAloneCorvex::DefineRealVariables() {
    CComponent::DefineRealVariables();
    for (const RealDefinition& definition : kStandAloneReals)
        DefineLimitedReal(definition);
}

void CStandAloneCorvex::DefineIntegerVariables() {
    CComponent::DefineIntegerVariables();
    for (const IntegerDefinition& definition : kStandAloneIntegers)
        DefineInteger(definition);
}

void CStandAloneCorvex::DefineStringVariables() {
    CComponent::DefineStringVariables();
    for (const TextDefinition& definition : kStandAloneTexts)
        DefineText(definition);
}

void CStandAloneCorvex::MakeCorvex(components::CHeatExchanger& exchanger) const {
    exchanger.FindStringVariable("ExchangerType")->value = "Corvex";
    exchanger.FindStringVariable("SecondaryFluid")->value = "Air";
    exchanger.FindIntegerVariable("OutletFlow")->value = 1;
}

void CStandAloneCorvex::DefineTables() {
    m_exchanger = std::make_unique<components::CHeatExchanger>(kExchangerName);
    MakeCorvex(*m_exchanger);
    framework::CRealVariable* flow = m_exchanger->FindRealVariable("SecFluidInletFlow");
    flow->defaultValue = kStandAloneInletFlow;
    flow->value = kStandAloneInletFlow;
}

int CStandAloneCorvex::Choice(const char* key) const { return FindIntegerVariable(key)->value; }

bool CStandAloneCorvex::IsCondenser() const { return m_exchanger->FindIntegerVariable("Type")->value == 0; }

void CStandAloneCorvex::GetActiveVariables(std::vector<VariableEntry>& out) const {
    const bool condenser = IsCondenser();
    const int outletSat = Choice("EvapOutletSat");
    const int checkSubcooling = Choice("EvapCheckCondSubcooling");
    const int outletCondSat = Choice("EvapOutletCondSat");
    const int inlet = Choice("CondInlet");
    const int inletSat = Choice("CondInletSat");
    const int outlet = Choice("CondOutlet");
    std::vector<std::string> keys = {"Refrigerant"};
    if (condenser) {
        keys.push_back(inlet != 0 ? "CondInletSuperheat" : "CondInletTemp");
        keys.push_back(inletSat != 0 ? "CondInletSatPress" : "CondInletSatTemp");
        keys.push_back(outlet == 0 ? "CondSubcooling" : outlet == 1 ? "CondOutletTemp" : "CondMassFlowRate");
    } else {
        keys.push_back("EvapSuperheat");
        keys.push_back("EvapMassFlowRate");
        keys.push_back(outletSat != 0 ? "EvapOutletSatPress" : "EvapOutletSatTemp");
        if (checkSubcooling == 1)
            keys.push_back(outletCondSat != 0 ? "EvapOutletCondSatPress" : "EvapOutletCondSatTemp");
    }
    out.clear();
    for (const VariableEntry& entry : GetIndex())
        if (std::find(keys.begin(), keys.end(), entry.variable->key) != keys.end())
            out.push_back(entry);
    std::stable_sort(out.begin(), out.end(), framework::CVariableLabelLess());
}

void CStandAloneCorvex::AppendVariablesToGroup(std::vector<framework::ParameterGroup>& groups) const {
    groups.emplace_back();
    m_exchanger->AppendVariablesToGroup(groups);
    groups.back().caption = "Heat Exchanger";
    groups.emplace_back();
    CComponent::AppendVariablesToGroup(groups);
    groups.back().caption = "Internal Fluid";
}

void CStandAloneCorvex::SetCaseCount(int count) {
    m_exchanger->SetCaseCount(count);
    CComponent::SetCaseCount(count);
}

void CStandAloneCorvex::CopyAll(const CStandAloneCorvex& other) {
    if (&other == this)
        return;
    CopyFrom(other);
    m_exchanger->CopyFrom(*other.m_exchanger);
    CopyResultsFrom(other);
}

void CStandAloneCorvex::GetInactiveVariedVariables(std::vector<VariableEntry>& out) const {
    GetInactiveParametricVariables(out);
    m_exchanger->GetInactiveParametricVariables(out);
}

int CStandAloneCorvex::CountVariedVariables() const {
    std::vector<VariableEntry> varied;
    m_exchanger->GetParametricVariables(varied);
    GetParametricVariables(varied);
    return static_cast<int>(varied.size());
}

int CStandAloneCorvex::GetCaseCount() const {
    if (Choice("Parametrics") == 0 || CountVariedVariables() == 0)
        return 1;
    return CComponent::GetCaseCount();
}

void CStandAloneCorvex::SaveInputsToArchive(platform::ArchiveWriter& ar,
                                            std::initializer_list<std::string_view> leftOut) const {
    SaveVariablesToArchive(ar, leftOut);
    m_exchanger->SaveToArchive(ar);
}

void CStandAloneCorvex::LoadFromArchive(platform::ArchiveReader& ar) {
    ArchiveRecord record;
    if (!ReadArchiveRecord(ar, record)) {
        LoadLegacyArchive(ar);
        return;
    }
    if (record.version == "2.15" || !HoldsOwnKey(record))
        throw framework::CCalyxException(kStandAloneFileCorrupted, framework::kCodeLoadFailed);
    // Everything is read before anything is taken.
    components::CHeatExchanger exchanger(kExchangerName);
    exchanger.LoadFromArchive(ar);
    MakeCorvex(exchanger);
    std::unique_ptr<framework::CResultsSet> results;
    bool resultsDiscarded = false;
    if (ar.readInt32() == 1) {
        results = std::make_unique<framework::CResultsSet>();
        try {
            results->Load(ar);
            results->SetName("StandAlone");
        } catch (const platform::ArchiveError&) {
            results.reset();
            resultsDiscarded = true;
        }
    } else if (!ar.atEnd()) {
        throw framework::CCalyxException(kStandAloneFileCorrupted, framework::kCodeLoadFailed);
    }
    ApplyArchiveRecord(record);
    m_exchanger->CopyFrom(exchanger);
    SetResults(std::move(results));
    if (resultsDiscarded)
        throw framework::CCalyxException(kStandAloneResultsDiscarded, framework::kCodeWarning);
}

}  // namespace studies
