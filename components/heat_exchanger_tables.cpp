#include <algorithm>

#include "components/heat_exchanger.h"
#include "framework/settings_files.h"

namespace components {
namespace {

using framework::KeyLabelPair;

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

}  // namespace

void CHeatExchanger::DefineTables() {
    const framework::CConfiguration& config = framework::theConfiguration;
    const std::pair<KeyLabelPair, int> types[] = {
        {{kConstTemp, "Constant Evap/Cond Temperature"}, config.SHOWCONSTANTTEMP},
        {{kTotArea, "Total Area"}, config.SHOWTOTALAREA},
        {{kCorvex, "MX\xB2 Micro-channel"}, config.CORVEXDRAVEL},
        {{kCoil, "Coil"}, config.COILNORMAL},
        {{kCoilDrv, "Round tube plate fin"}, config.COILDRAVEL},
        {{kPlates, "Plates"}, config.SHOWPLATES},
    };
    exchangerTypes.clear();
    for (const auto& [type, switchValue] : types) {
        if (switchValue == 1)
            exchangerTypes.push_back(type);
    }

    flowInputOptions = {{"FlowRate", "Flow Rate"}, {"InletVeloc", "Face Velocity"}};

    inletConnections.clear();
    for (const ConnectionRow& row : kConnections) {
        auto diameter = std::make_unique<framework::CRealVariable>(
            framework::RealDefinition{.key = "CorvexInletConnDiamValue",
                                      .label = "Inlet Connection Diameter Value",
                                      .unit = 35,  // connection diameter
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
    // Unit kinds: 29 heat transfer coefficient, 33 mass flow, 34 heat flux.
    TAHeatFluxPoints = points("TAHeatFluxPoints", "Heat Flux", 34, 0.0, 100000.0);
    TUAHeatFluxPoints = points("TUAHeatFluxPoints", "U", 29, 1.0, 20000.0);
    TAMassFlowPoints = points("TAMassFlowPoints", "Mass Flow", 33, 0.0, 100.0);
    TUAMassFlowPoints = points("TUAMassFlowPoints", "U", 29, 1.0, 20000.0);

    auto coefficients = [](const char* key) {
        return std::make_unique<framework::CRealArrayVariable>(
            framework::RealListDefinition{.key = key,
                                          .label = "Coefficients",
                                          .unit = 29,
                                          .init = {1800.0},
                                          .flags = {.decimals = true, .negative = true}});
    };
    TAHeatFluxDegree = coefficients("TAHeatFluxDegree");
    TAMassFlowDegree = coefficients("TAMassFlowDegree");
    TAConstantDegree = coefficients("TAConstantDegree");
}

}  // namespace components
