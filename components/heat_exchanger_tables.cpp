#include <algorithm>

#include "auxiliary/shared/unit_kinds.h"
#include "components/coil_pattern.h"
#include "components/exchanger_types.h"
#include "components/heat_exchanger.h"
#include "components/secondary_fluid.h"
#include "framework/context.h"
#include "framework/settings_files.h"

namespace components {
namespace {

using framework::KeyLabelPair;

// A brine's starting freezing temperature (K) and concentration (fraction),
// each with the range the secondary-fluid dialog allows.
struct BrineRow {
    const char* name;
    double freezingTemp;
    double freezingTempMin;
    double freezingTempMax;
    double concentration;
    double concentrationMin;
    double concentrationMax;
};

const BrineRow kBrines[] = {
    {"Ammonia/Water", 243.15, 223.15, 263.15, 0.157, 0.078, 0.236},
    {"Calcium Chloride/Water", 248.15, 228.15, 268.15, 0.192, 0.09, 0.294},
    {"Ethyl Alcohol/Water", 248.15, 228.15, 268.15, 0.355, 0.11, 0.6},
    {"Ethylen Glycol/Water", 250.15, 228.15, 273.15, 0.28, 0.0, 0.56},
    {"Glycerol/Water", 250.65, 233.15, 268.15, 0.4125, 0.195, 0.63},
    {"Magnesium Chloride/Water", 258.15, 243.15, 273.15, 0.1025, 0.0, 0.205},
    {"Methyl Alcohol/Water", 245.15, 223.15, 268.15, 0.276, 0.078, 0.474},
    {"Potasium Acetate/Water", 248.15, 228.15, 268.15, 0.26, 0.11, 0.41},
    {"Potasium Carbonate/Water", 255.65, 238.15, 273.15, 0.195, 0.0, 0.39},
    {"Propylen Glycol/Water", 248.15, 228.15, 268.15, 0.36, 0.15, 0.57},
    {"Sodium Chloride/Water", 262.8, 252.45, 273.15, 0.115, 0.0, 0.23},
};

const char* const kPatternLetters[] = {"A", "B", "C", "D", "F", "H", "K", "L"};

// Nominal sizes in inches, converted at 25.4 mm per inch.
struct ConnectionRow {
    const char* key;
    const char* label;
    double diameter;  // m
};

const ConnectionRow kConnections[] = {
    {"1/4", "1/4", 0.00635},  {"3/8", "3/8", 0.009525},           {"1/2", "1/2", 0.0127},
    {"5/8", "5/8", 0.015875}, {"3/4", "3/4 *30mm Core", 0.01905},
};

template <typename Component>
void SortByName(std::vector<std::unique_ptr<Component>>& list) {
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return framework::CompareNoCase(a->GetName(), b->GetName()) < 0;
    });
}

// Catalogue entries are built as a probe of the name and copied into the entry
// that is kept, so an entry carries only what the component copy carries.
template <typename Component, typename Prepare>
void AppendCopy(std::vector<std::unique_ptr<Component>>& list, const std::string& name, Prepare prepare) {
    Component probe(name);
    prepare(probe);
    auto entry = std::make_unique<Component>(name);
    entry->CopyFrom(probe);
    list.push_back(std::move(entry));
}

}  // namespace

void CHeatExchanger::DefineTables() {
    const framework::CConfiguration& config = framework::CurrentConfiguration();
    exchangerTypes.clear();
    for (const ExchangerTypeRow& type : ExchangerTypeTable()) {
        if (config.*type.offeredBy == 1)
            exchangerTypes.push_back({type.key, type.label});
    }

    flowInputOptions = {{"FlowRate", "Flow Rate"}, {"InletVeloc", "Face Velocity"}};

    DefineSecondaryFluids();
    DefineCoilPatterns();

    inletConnections.clear();
    for (const ConnectionRow& row : kConnections) {
        auto diameter = std::make_unique<framework::CRealVariable>(
            framework::RealDefinition{.key = "CorvexInletConnDiamValue",
                                      .label = "Inlet Connection Diameter Value",
                                      .unit = auxiliary::kUnitConnectionDiameter,
                                      .init = row.diameter,
                                      .flags = {.decimals = true}});
        inletConnections.push_back({row.key, row.label, std::move(diameter)});
    }

    uCorrelations = {
        {"Constant", "Constant"}, {"UHeatFlux", "U. vs. Heat Flux"}, {"UMassFlow", "U. vs. Sec. Fluid Mass Flow"}};
    std::sort(uCorrelations.begin(), uCorrelations.end(), [](const KeyLabelPair& a, const KeyLabelPair& b) {
        return framework::CompareNoCase(a.second, b.second) < 0;
    });

    DefineListVariables();

    channelTypeCodes = {{0, "L"}, {1, "M"}, {2, "H"}};
    innerSurfaceCodes = {{0, "Smooth"}, {1, "Riffled"}};
    finTypeCodes = {{0, "Louvered"}, {1, "Plain"}, {2, "Wavy"}, {3, "SuperSlit"}};
    finSpacingModeCodes = {{0, "Fin Pitch"}, {1, "Fin Density"}};
}

void CHeatExchanger::DefineSecondaryFluids() {
    secondaryFluids.clear();
    AppendCopy(secondaryFluids, "Air", [](CSecondaryFluid&) {});
    for (const BrineRow& row : kBrines) {
        AppendCopy(secondaryFluids, row.name, [&row](CSecondaryFluid& fluid) {
            fluid.SetRanges(row.freezingTemp, row.concentration, row.freezingTempMax, row.freezingTempMin,
                            row.concentrationMax, row.concentrationMin);
        });
    }
    AppendCopy(secondaryFluids, "Water", [](CSecondaryFluid&) {});
    SortByName(secondaryFluids);
}

void CHeatExchanger::DefineCoilPatterns() {
    coilPatterns.clear();
    for (const char* letter : kPatternLetters)
        AppendCopy(coilPatterns, letter, [](CCoilPattern&) {});
    SortByName(coilPatterns);
}

void CHeatExchanger::DefineListVariables() {
    // The point lists start empty; their entries are checked against the
    // limits when typed.
    auto points = [](const char* key, const char* label, int unit, double min, double max) {
        return std::make_unique<framework::CLimitedRealArrayVariable>(
            framework::RealListDefinition{.key = key,
                                          .label = label,
                                          .unit = unit,
                                          .init = {},
                                          .limits = {.hardMin = min, .hardMax = max, .softMin = {}, .softMax = {}},
                                          .flags = {.decimals = true}});
    };
    TAHeatFluxPoints = points("TAHeatFluxPoints", "Heat Flux", auxiliary::kUnitHeatFlux, 0.0, 100000.0);
    TUAHeatFluxPoints = points("TUAHeatFluxPoints", "U", auxiliary::kUnitHeatTransferCoefficient, 1.0, 20000.0);
    TAMassFlowPoints = points("TAMassFlowPoints", "Mass Flow", auxiliary::kUnitMassFlowRate, 0.0, 100.0);
    TUAMassFlowPoints = points("TUAMassFlowPoints", "U", auxiliary::kUnitHeatTransferCoefficient, 1.0, 20000.0);

    auto coefficients = [](const char* key) {
        return std::make_unique<framework::CRealArrayVariable>(
            framework::RealListDefinition{.key = key,
                                          .label = "Coefficients",
                                          .unit = auxiliary::kUnitHeatTransferCoefficient,
                                          .init = {1800.0},
                                          .flags = {.decimals = true, .negative = true}});
    };
    TAHeatFluxDegree = coefficients("TAHeatFluxDegree");
    TAMassFlowDegree = coefficients("TAMassFlowDegree");
    TAConstantDegree = coefficients("TAConstantDegree");
}

void CHeatExchanger::ListPatternFinTypes(const std::string& pattern, std::vector<framework::KeyLabelPair>& out,
                                         int& index) const {
    FindPatternIndex(pattern, &index);
    std::vector<framework::KeyLabelPair>().swap(out);
    if (!coilPatterns.empty())
        out = coilPatterns[static_cast<std::size_t>(index)]->finTypes;
}

}  // namespace components
