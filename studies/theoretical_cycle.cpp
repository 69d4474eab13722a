#include "studies/theoretical_cycle.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "framework/calyx_exception.h"
#include "framework/result_variable.h"
#include "platform/archive.h"
#include "studies/variable_label_less.h"

namespace studies {
namespace {

using framework::VariableEntry;

constexpr double kNone = std::numeric_limits<double>::max();

// Unit kinds of the unit systems.
constexpr int kTemperature = 1;
constexpr int kTemperatureDifference = 2;
constexpr int kPower = 13;
constexpr int kVolumeFlow = 14;
constexpr int kFraction = 16;
constexpr int kTemperatureStep = 48;
constexpr int kPowerInput = 50;

constexpr const char* kResultsDiscarded =
    "An error has occurred while loading the results saved with the file. The program will discard these results.";
constexpr const char* kFileCorrupted = "This file is corrupted. The data shown may be incorrect.";

struct RealRow {
    const char* key;
    const char* label;
    int unit;
    double init;
    double min;
    double max;
    bool open;  // the bounds themselves are refused
    bool parametric;
    bool negative;
};

// Hard and soft limits are equal; kNone on both sides means no limit.
const RealRow kReals[] = {
    {"TheoCycCondTemp", "Condensation Temperature", kTemperature, 323.15, -kNone, kNone, false, true, true},
    {"TheoCycCondPressureDrop", "Condensation Pressure Drop", kTemperatureStep, 0.0, -5.0, 10.0, false, true, true},
    {"TheoCycEvapTemp", "Evaporation Temperature", kTemperature, 273.15, -kNone, kNone, false, true, true},
    {"TheoCycEvapPressureDrop", "Evaporation Pressure Drop", kTemperatureStep, 0.0, -5.0, 10.0, false, true, true},
    {"TheoCycCompInletFixTemp", "Compressor Inlet Fixed Temperature", kTemperature, 278.15, -kNone, kNone, false,
     true, true},
    {"TheoCycCompInletAddSH", "Compressor Inlet Additional Superheat", kTemperatureStep, 0.0, -kNone, kNone, false,
     true, false},
    {"TheoCycEvapOutletFixTemp", "Evaporator Outlet Fixed Temperature", kTemperature, 273.15, -kNone, kNone, false,
     true, true},
    {"TheoCycEvapOutletFixSH", "Evaporator Outlet Fixed Superheat", kTemperatureStep, 5.0, -kNone, kNone, false,
     true, false},
    {"TheoCycExpValveFixTemp", "Expansion Valve Fixed Temperature", kTemperature, 323.15, -kNone, kNone, false,
     true, true},
    {"TheoCycExpValveSC", "Expansion Valve SubCooling", kTemperatureStep, 0.0, -kNone, kNone, false, true, false},
    {"TheoCycVolFlowRate", "Swept Volume", kVolumeFlow, 0.0027778, 0.0, 0.2777778, true, true, false},
    {"TheoCycCompHeatLosses", "Heat losses", kFraction, 0.05, -0.1, 0.1, true, true, false},
    {"TheoCycCompEff", "Compressor Efficiency", kFraction, 0.8, 0.1, 1.0, false, true, false},
    {"TheoCycCompVolEff", "Volumetric Efficiency", kFraction, 0.9, 0.1, 1.0, false, true, false},
    {"TheoCycCatalogueVolFlowRate", "Swept Volume", kVolumeFlow, 0.0027778, 0.0, 0.2777778, true, true, false},
    // The rating point defaults are those of the condition "ARI HT".
    {"TheoCycCompEvapTemp", "Evaporation Temperature", kTemperature, 280.37, 174.28, 512.5, false, false, true},
    {"TheoCycCompCondTemp", "Condensation Temperature", kTemperature, 327.5944, 174.28, 512.5, false, false, true},
    {"TheoCycCompSC", "Subcooling", kTemperatureDifference, 8.333333, 0.0, 40.0, false, false, false},
    {"TheoCycCompSH", "Superheat", kTemperatureDifference, 11.11111, 0.0, 40.0, false, false, false},
    {"TheoCycCompRefCap", "Refrigeration Capacity", kPower, 2500.0, 0.0, 1000000.0, true, true, false},
    {"TheoCycCompPowerInput", "Power Input", kPowerInput, 800.0, 0.0, 154000.0, true, true, false},
    {"TheoCoolingCapacity", "Cooling Capacity", kPower, 10000.0, 0.0, 1000000.0, true, true, false},
    {"TheoHeatingCapacity", "Heating Capacity", kPower, 10000.0, 0.0, 1000000.0, true, true, false},
};

struct IntegerRow {
    const char* key;
    const char* label;
    int init;
};

const IntegerRow kIntegers[] = {
    {"TheoCycParametrics", "Parametric Studies Radio", 0}, {"TheoCycCompInlet", "Compressor Inlet Radio", 1},
    {"TheoCycEvapOutlet", "evaporator Outlet Radio", 1},   {"TheoCycExpValve", "Expansion Valve Radio", 1},
    {"TheoCycCompDeff", "Compressor Deffinition", 0},
};

struct TextRow {
    const char* key;
    const char* label;
    const char* init;
    bool parametric;
    bool freeText;
};

const TextRow kTexts[] = {
    {"TheoCycRef", "Refrigerant", "R22", true, false},
    {"TheoCycCompRef", "Refrigerant", "R22", false, false},
    {"TheoCycCompCond", "Conditions", "ARI HT", false, false},
    {"LoadFileName", "", "", false, true},
    {"LoadFilePath", "", "", false, true},
};

bool isAnyOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

CTheoreticalCycle::CTheoreticalCycle(const std::string& name) : CComponent(name) {
    DefineRealVariables();
    DefineIntegerVariables();
    DefineStringVariables();
    DefineTables();
    RebuildIndex();
}

CTheoreticalCycle::~CTheoreticalCycle() = default;

void CTheoreticalCycle::DefineRealVariables() {
    CComponent::DefineRealVariables();
    for (const RealRow& r : kReals) {
        AddVariable(std::make_unique<framework::CLimitedRealVariable>(r.key, r.label, r.parametric, false, false,
                                                                      r.init, r.unit, true, r.negative, false,
                                                                      r.min, r.min, r.max, r.max, r.open, r.open));
    }
}

void CTheoreticalCycle::DefineIntegerVariables() {
    CComponent::DefineIntegerVariables();
    for (const IntegerRow& r : kIntegers) {
        AddVariable(std::make_unique<framework::CIntegerVariable>(r.key, r.label, false, false, false, r.init, 0,
                                                                  false, false, false));
    }
}

void CTheoreticalCycle::DefineStringVariables() {
    CComponent::DefineStringVariables();
    for (const TextRow& r : kTexts) {
        AddVariable(std::make_unique<framework::CStringVariable>(r.key, r.label, r.parametric, false, false, r.init,
                                                                 0, false, false, r.freeText));
    }
}

void CTheoreticalCycle::DefineTables() {}

void CTheoreticalCycle::CopyAll(const CTheoreticalCycle& other) {
    CopyFrom(other);
    if (other.m_results == nullptr) {
        m_results.reset();
        return;
    }
    auto copy = std::make_unique<framework::CResultsSet>();
    copy->Assign(*other.m_results);
    m_results = std::move(copy);
}

void CTheoreticalCycle::GetActiveVariables(std::vector<VariableEntry>& out) const {
    out.clear();
    const auto option = [this](const char* key) {
        const framework::CIntegerVariable* v = FindIntegerVariable(key);
        return v == nullptr ? -1 : v->value;
    };
    const int compInlet = option("TheoCycCompInlet");
    const int evapOutlet = option("TheoCycEvapOutlet");
    const int expValve = option("TheoCycExpValve");
    const int compressor = option("TheoCycCompDeff");
    const auto active = [&](std::string_view key) {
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
        if (key == "TheoCoolingCapacity")
            return compressor == 0;
        if (key == "TheoHeatingCapacity")
            return compressor == 1;
        if (key == "TheoCycVolFlowRate")
            return compressor == 2;
        if (isAnyOf(key, {"TheoCycCompVolEff", "TheoCycCompEff"}))
            return compressor >= 0 && compressor <= 2;
        if (isAnyOf(key, {"TheoCycCatalogueVolFlowRate", "TheoCycCompRefCap", "TheoCycCompPowerInput"}))
            return compressor == 3;
        return false;
    };
    for (const VariableEntry& entry : index) {
        if (active(entry.variable->key))
            out.push_back(entry);
    }
    std::stable_sort(out.begin(), out.end(), CVariableLabelLess{});
}

int CTheoreticalCycle::GetParametricCaseCount() const {
    const framework::CIntegerVariable* parametrics = FindIntegerVariable("TheoCycParametrics");
    if (parametrics == nullptr || parametrics->value == 0)
        return 1;
    const int count = GetCaseCount();
    return count < 2 ? 1 : count;
}

void CTheoreticalCycle::FillParametricCases(std::vector<framework::ResultColumn>& columns) const {
    columns.clear();
    std::vector<VariableEntry> varied;
    GetParametricVariables(varied);
    AppendCaseColumns(columns, varied, "");
}

namespace {

template <typename Result, typename Variable>
framework::ResultColumn caseColumn(const framework::CVariable& variable, const std::string& label, bool plottable,
                                   int kind) {
    Result initialised(variable.key);
    initialised.InitFromVariable(static_cast<const Variable&>(variable));
    return {std::make_unique<Result>(initialised.GetName(), initialised.GetDescription(), label, plottable,
                                     initialised.GetCases(), initialised.GetUnitKind()),
            kind};
}

}  // namespace

void CTheoreticalCycle::AppendCaseColumns(std::vector<framework::ResultColumn>& columns,
                                          const std::vector<VariableEntry>& variables, const std::string& prefix) {
    for (const VariableEntry& entry : variables) {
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
            default:
                columns.push_back(
                    caseColumn<framework::CStringResultVariable, framework::CScalarVariable<std::string>>(
                        *entry.variable, label, false, framework::kTextResult));
                break;
        }
    }
}

void CTheoreticalCycle::AppendVariablesToGroup(std::vector<framework::ParameterGroup>& groups) const {
    groups.emplace_back();
    CComponent::AppendVariablesToGroup(groups);
    groups.front().caption = kDefaultName;
}

void CTheoreticalCycle::SaveToArchive(platform::ArchiveWriter& ar) const {
    CComponent::SaveToArchive(ar);
    ar.writeInt32(m_results != nullptr ? 1 : 0);
    if (m_results != nullptr)
        m_results->Store(ar);
}

void CTheoreticalCycle::LoadFromArchive(platform::ArchiveReader& ar) {
    // The record is read into a scratch study first, so that a record that
    // ends early or is refused changes nothing here.
    CTheoreticalCycle loaded(GetName());
    loaded.CComponent::LoadFromArchive(ar);
    const std::int32_t flag = ar.readInt32();

    std::unique_ptr<framework::CResultsSet> results;
    bool resultsDiscarded = false;
    if (flag == 1) {
        results = std::make_unique<framework::CResultsSet>();
        results->SetName("TheoreticalCycle");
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
    m_results = std::move(results);
    if (resultsDiscarded)
        throw framework::CCalyxException(kResultsDiscarded, framework::kCodeWarning);
}

}  // namespace studies
