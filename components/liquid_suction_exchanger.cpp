#include "components/liquid_suction_exchanger.h"

#include <limits>

#include "auxiliary/shared/unit_kinds.h"
#include "components/model_input.h"

namespace components {

using auxiliary::kUnitHeatFlowRate;

using auxiliary::kUnitNone;
using auxiliary::kUnitSmallVolume;

using auxiliary::kUnitSuperheat;
using auxiliary::kUnitTemperature;

using auxiliary::kUnitThermalConductance;

namespace {

constexpr double kSuctionExchangerLargest = std::numeric_limits<double>::max();
constexpr double kSmallestPositive = std::numeric_limits<double>::min();

}  // namespace

CLiquidSuctionExchanger::CLiquidSuctionExchanger(const std::string& name) : CComponent(name) {
    DefineRealVariables();
    DefineIntegerVariables();
    DefineStringVariables();
    DefineTables();
    RebuildIndex();
}

void CLiquidSuctionExchanger::DefineRealVariables() {
    CComponent::DefineRealVariables();
    const framework::VariableFlags plain{.decimals = true};
    const framework::VariableFlags temperature{.decimals = true, .negative = true};
    const framework::VariableLimits<double> difference{.hardMin = 0.0, .hardMax = 40.0};

    DefineLimitedReal({.key = "ConstantExtraSC",
                       .label = "Constant ExtraSubcooling",
                       .unit = kUnitSuperheat,
                       .init = 0.0,
                       .limits = {.hardMin = 0.0, .hardMax = 30.0},
                       .flags = plain});
    DefineLimitedReal({.key = "UA",
                       .label = "UA",
                       .unit = kUnitThermalConductance,
                       .init = 0.0,
                       .limits = {.hardMin = 0.0, .hardMax = 300.0},
                       .flags = plain});
    DefineLimitedReal({.key = "EvapTemp",
                       .label = "Evaporation Temperature",
                       .unit = kUnitTemperature,
                       .init = 280.37,
                       .limits = {.hardMin = 174.28, .hardMax = 512.5, .minExclusive = true, .maxExclusive = true},
                       .flags = temperature});
    DefineLimitedReal({.key = "Subcooling",
                       .label = "Subcooling",
                       .unit = kUnitSuperheat,
                       .init = 8.333333,
                       .limits = difference,
                       .flags = plain});
    DefineLimitedReal({.key = "Superheat",
                       .label = "Superheat",
                       .unit = kUnitSuperheat,
                       .init = 11.11111,
                       .limits = difference,
                       .flags = plain});
    DefineLimitedReal({.key = "CondTemp",
                       .label = "Condensation Temperature",
                       .unit = kUnitTemperature,
                       .init = 327.5944,
                       .limits = {.hardMin = 174.28, .hardMax = 512.5},
                       .flags = temperature});
    DefineLimitedReal({.key = "RefCapacity",
                       .label = "Refrigeration Capacity",
                       .unit = kUnitHeatFlowRate,
                       .init = 2500.0,
                       .limits = {.hardMin = 0.0, .hardMax = 1000000.0, .minExclusive = true, .maxExclusive = true},
                       .flags = plain});
    DefineLimitedReal({.key = "LiquidVolume",
                       .label = "Liquid Volume",
                       .unit = kUnitSmallVolume,
                       .init = 5e-6,
                       .limits = {.hardMin = kSmallestPositive, .hardMax = kSuctionExchangerLargest},
                       .flags = plain});
}

void CLiquidSuctionExchanger::DefineIntegerVariables() {
    CComponent::DefineIntegerVariables();
    // 0: constant extra subcooling, 1: UA, 2: capacity at the rating point.
    DefineInteger({.key = "SelectedOption", .label = "Modelo de calculo", .unit = kUnitNone, .init = 0});
    // Not 0: a liquid volume (the real LiquidVolume) is declared.
    DefineInteger({.key = "LiquidVolume", .label = "", .unit = kUnitNone, .init = 0});
}

void CLiquidSuctionExchanger::DefineStringVariables() {
    CComponent::DefineStringVariables();
    DefineText({.key = "Refrigerant", .label = "Refrigerant", .unit = kUnitNone, .init = "R22"});
    // The rating condition of the capacity; not part of the input text.
    DefineText({.key = "Condition", .label = "Conditions", .unit = kUnitNone, .init = "ARI HT"});
}

void CLiquidSuctionExchanger::WriteModelInput(std::FILE* out, bool withCases) const {
    const auto* option = FindIntegerVariable("SelectedOption");
    detail::WriteRecord(out, option, withCases);
    const int model = option != nullptr ? option->value : 0;
    if (model == 0) {
        detail::WriteRecord(out, FindRealVariable("ConstantExtraSC"), withCases);
        return;
    }
    if (model == 1) {
        detail::WriteRecord(out, FindRealVariable("UA"), withCases);
        return;
    }
    if (model != 2)
        return;

    detail::WriteRecord(out, FindRealVariable("CondTemp"), withCases);
    detail::WriteRecord(out, FindRealVariable("Subcooling"), withCases);
    detail::WriteRecord(out, FindRealVariable("EvapTemp"), withCases);
    detail::WriteRecord(out, FindRealVariable("Superheat"), withCases);
    detail::WriteRecord(out, FindRealVariable("RefCapacity"), withCases);
    detail::WriteRecord(out, FindStringVariable("Refrigerant"), withCases);

    const auto* volume = FindIntegerVariable("LiquidVolume");
    const bool withVolume = volume != nullptr && volume->value != 0;
    detail::WriteSwitch(out, "'Volumen liquido habilitado'", withVolume);
    if (withVolume)
        detail::WriteRecord(out, FindRealVariable("LiquidVolume"), withCases);
}

}  // namespace components
