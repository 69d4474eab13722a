#include "components/pipe.h"

#include <limits>

#include "auxiliary/shared/unit_kinds.h"

namespace components {

using auxiliary::kUnitDimensionlessFactor;

using auxiliary::kUnitLength;
using auxiliary::kUnitLongLength;

using auxiliary::kUnitNone;
using auxiliary::kUnitTemperature;

using auxiliary::kUnitTemperatureDifference;
using auxiliary::kUnitThermalConductivity;

using auxiliary::kUnitVelocity;

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kColumns = 19;

// Fitting count and use-flag keys, in the order of the fittings table's rows
// 1 to 6.
struct Fitting {
    const char* countKey;
    const char* useKey;
    const char* label;
};
constexpr Fitting kFittings[] = {
    {"Glove", "UseGlove", "Glove Valve"},       {"Angle", "UseAngle", "Angle Valve"},
    {"Short", "UseShort", "Short Radius"},      {"Long", "UseLong", "Long Radius"},
    {"TeeLine", "UseTeeLine", "Tee Line Flow"}, {"TeeBranch", "UseTeeBranch", "Tee Branch Flow"},
};

const double kFittingsTable[7][kColumns] = {
    {3.18, 4.75, 6.35, 7.92, 9.52, 12.7, 15.875, 19.05, 22.225, 28.575, 34.925, 41.275, 53.975, 66.675, 79.375,
     92.075, 104.775, 130.175, 155.575},
    {18.79, 19.197, 19.61, 20.019, 20.434, 21.35, 21.96, 22.875, 23.79, 29.585, 31.11, 35.075, 43.005, 48.495,
     56.425, 65.88, 75.64, 89.06, 105.53},
    {6.01, 6.205, 6.405, 6.601, 6.801, 7.32, 7.625, 7.625, 8.54, 8.845, 10.065, 10.37, 11.895, 13.42, 16.165, 20.13,
     23.18, 29.28, 36.295},
    {0.498, 0.65, 0.805, 0.958, 1.113, 1.4335, 1.7385, 1.9825, 2.379, 0.8235, 0.976, 1.159, 1.586, 1.9825, 2.44,
     3.05, 3.66, 4.27, 5.185},
    {0.342, 0.446, 0.552, 0.656, 0.762, 0.976, 1.1895, 1.3725, 1.6165, 0.5795, 0.671, 0.793, 1.037, 1.281, 1.5555,
     1.9215, 2.2265, 2.684, 3.05},
    {0.1037, 0.1037, 0.1037, 0.203, 0.305, 0.5185, 0.7015, 0.8845, 1.1285, 0.7625, 0.8235, 0.915, 1.159, 1.403,
     1.647, 2.013, 2.2265, 2.4095, 2.8365},
    {0.3546, 0.6215, 0.8936, 1.1606, 1.43265, 2.013, 2.501, 2.9585, 3.66, 2.44, 3.05, 3.66, 4.88, 6.1, 7.625, 9.15,
     10.675, 12.81, 15.25},
};

}  // namespace

CPipe::CPipe(const std::string& name) : CComponent(name) {
    DefineRealVariables();
    DefineIntegerVariables();
    DefineStringVariables();
    DefineTables();
    RebuildIndex();
}

void CPipe::DefineRealVariables() {
    CComponent::DefineRealVariables();
    using framework::RealDefinition;
    const framework::VariableFlags study{.parametric = true, .decimals = true};
    const framework::VariableFlags studySigned{.parametric = true, .decimals = true, .negative = true};
    const framework::VariableFlags hidden{.parametric = true, .hidden = true, .decimals = true};
    const framework::VariableFlags plain{.decimals = true};
    const framework::VariableLimits<double> positive{.hardMin = 0.0, .hardMax = kLargest, .minExclusive = true};
    const framework::VariableLimits<double> factor{.hardMin = 0.3, .hardMax = 3.0};

    DefineLimitedReal({.key = "ExtDiameter",
                       .label = "External Diameter",
                       .unit = kUnitLength,
                       .init = 0.0127,
                       .limits = {.hardMin = 0.0, .hardMax = 1.0},
                       .flags = study});
    DefineLimitedReal({.key = "PipeThick",
                       .label = "Pipe Thickness",
                       .unit = kUnitLength,
                       .init = 0.000813,
                       .limits = positive,
                       .flags = study});
    // The ASHRAE Refrigeration Handbook (ch. 1 and 2) sizes a line for a loss
    // of about 1 K of saturation temperature, and its line capacity tables
    // lose at least 0.005 K a metre: some 200 m of equivalent length. No
    // line of a cycle comes near 10 km.
    DefineLimitedReal({.key = "Length",
                       .label = "Length",
                       .unit = kUnitLongLength,
                       .init = 1.0,
                       .limits = {.hardMin = 0.0, .hardMax = 10000.0, .minExclusive = true},
                       .flags = study});
    DefineLimitedReal({.key = "FricPressLoss",
                       .label = "Friction Press. Loss. EnhF",
                       .unit = kUnitDimensionlessFactor,
                       .init = 1.0,
                       .limits = factor,
                       .flags = studySigned});
    DefineLimitedReal({.key = "InletHeight",
                       .label = "Inlet Height",
                       .unit = kUnitLongLength,
                       .init = 0.0,
                       .flags = studySigned});
    DefineLimitedReal({.key = "OutletHeight",
                       .label = "Outlet Height",
                       .unit = kUnitLongLength,
                       .init = 0.0,
                       .flags = studySigned});
    DefineLimitedReal({.key = "InsulationThickness",
                       .label = "Insulation Thickness",
                       .unit = kUnitLength,
                       .init = 0.001,
                       .limits = positive,
                       .flags = study});
    DefineLimitedReal({.key = "HeatTransfer",
                       .label = "Heat Transfer EnhF",
                       .unit = kUnitDimensionlessFactor,
                       .init = 1.0,
                       .limits = factor,
                       .flags = studySigned});
    DefineLimitedReal({.key = "ExtTemperature",
                       .label = "External Temperature",
                       .unit = kUnitTemperature,
                       .init = 293.15,
                       .limits = {.hardMin = 223.15, .hardMax = 333.15},
                       .flags = {.decimals = true, .negative = true}});
    DefineLimitedReal(
        {.key = "AirVelocity", .label = "Air Velocity", .unit = kUnitVelocity, .init = 0.0, .flags = plain});
    // Relabelled by the working cycle for its line ("Extra SH", "Extra SC",
    // "Desuperheat").
    DefineLimitedReal(
        {.key = "Extra", .label = "Extra", .unit = kUnitTemperatureDifference, .init = 0.0, .flags = study});
    DefineLimitedReal({.key = "TotalDiameter",
                       .label = "Total Diameter",
                       .unit = kUnitLength,
                       .init = 0.00318,
                       .limits = {.hardMin = 0.0, .hardMax = 1.0},
                       .flags = hidden});
    DefineLimitedReal({.key = "GrosorTotal",
                       .label = "Grosor Total",
                       .unit = kUnitLength,
                       .init = 0.0127,
                       .limits = positive,
                       .flags = hidden});
    // The fittings' loss, set by ComputeFittingsLoss.
    DefineLimitedReal({.key = "Perdidas",
                       .label = "Inc.Perdidas Presion",
                       .unit = kUnitNone,
                       .init = 0.0,
                       .limits = positive,
                       .flags = hidden});
    DefineLimitedReal({.key = "ThermalConductivity",
                       .label = "Thermal Conductivity",
                       .unit = kUnitThermalConductivity,
                       .init = 339.2,
                       .limits = {.hardMin = 0.0, .hardMax = 1000.0, .minExclusive = true},
                       .flags = plain});
    DefineLimitedReal({.key = "SupRugosity",
                       .label = "Superficial Rugosity",
                       .unit = kUnitLength,
                       .init = 1e-6,
                       .limits = {.hardMin = 0.0, .hardMax = 0.1},
                       .flags = plain});
    DefineLimitedReal({.key = "InsThermalConductivity",
                       .label = "Thermal Conductivity",
                       .unit = kUnitThermalConductivity,
                       .init = 0.035,
                       .limits = {.hardMin = 0.0, .hardMax = 50.0, .minExclusive = true},
                       .flags = plain});
}

void CPipe::DefineIntegerVariables() {
    CComponent::DefineIntegerVariables();
    for (const Fitting& f : kFittings) {
        DefineLimitedInteger({.key = f.countKey,
                              .label = f.label,
                              .unit = kUnitNone,
                              .init = 0,
                              .limits = {.hardMin = 0, .hardMax = 11, .maxExclusive = true}});
    }
    for (const Fitting& f : kFittings)
        DefineInteger({.key = f.useKey, .label = f.label, .unit = kUnitNone, .init = 0});
}

void CPipe::DefineStringVariables() {
    CComponent::DefineStringVariables();
    const framework::VariableFlags free{.freeText = true};
    DefineText({.key = "Material", .label = "Material", .unit = kUnitNone, .init = "Copper", .flags = free});
    DefineText({.key = "Insulation", .label = "Insulation", .unit = kUnitNone, .init = "none", .flags = free});
    DefineText({.key = "ExtHeatTransf",
                .label = "External Heat Transfer",
                .unit = kUnitNone,
                .init = "Natural convection (horiz)",
                .flags = free});
}

void CPipe::DefineTables() {
    m_fittings.assign(7, std::vector<double>(kColumns, 0.0));
    for (std::size_t row = 0; row < m_fittings.size(); ++row)
        m_fittings[row].assign(std::begin(kFittingsTable[row]), std::end(kFittingsTable[row]));
}

void CPipe::GetActiveVariables(std::vector<framework::VariableEntry>& out) const {
    out.clear();
    const auto* insulation = FindStringVariable("Insulation");
    const auto* heatTransfer = FindStringVariable("ExtHeatTransf");
    const bool insulated = insulation != nullptr && insulation->value != "none";
    const bool forced = heatTransfer != nullptr && heatTransfer->value == "Forced convection";
    for (const framework::VariableEntry& entry : GetIndex()) {
        const std::string& key = entry.variable->key;
        if (key == "InsulationThickness" && !insulated)
            continue;
        if (key == "AirVelocity" && !forced)
            continue;
        out.push_back(entry);
    }
}

void CPipe::ComputeFittingsLoss() {
    const std::vector<double>& diameters = m_fittings[0];
    const auto* outer = FindRealVariable("ExtDiameter");
    double d = outer != nullptr ? outer->value * 1000.0 : 0.0;
    if (d < diameters.front())
        d = diameters.front();
    if (d > diameters.back())
        d = diameters.back();

    std::size_t k = diameters.size() - 1;
    for (std::size_t column = 1; column < diameters.size(); ++column) {
        if (diameters[column] > d) {
            k = column;
            break;
        }
    }

    double total = 0.0;
    for (std::size_t row = 1; row <= 6; ++row) {
        const std::vector<double>& loss = m_fittings[row];
        const double value =
            loss[k - 1] + (d - diameters[k - 1]) * (loss[k] - loss[k - 1]) / (diameters[k] - diameters[k - 1]);
        const Fitting& fitting = kFittings[row - 1];
        const auto* use = FindIntegerVariable(fitting.useKey);
        const auto* count = FindIntegerVariable(fitting.countKey);
        if (use != nullptr && count != nullptr && use->value == 1)
            total += count->value * value;
    }
    if (auto* losses = FindRealVariable("Perdidas"))
        losses->SetValue(total);
}

}  // namespace components
