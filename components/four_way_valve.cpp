#include "components/four_way_valve.h"

#include <limits>

#include "auxiliary/shared/unit_kinds.h"
#include "components/model_input.h"

namespace components {

using auxiliary::kUnitHeatFlowRate;

using auxiliary::kUnitInternalLeakage;
using auxiliary::kUnitLength;

using auxiliary::kUnitNone;
using auxiliary::kUnitPressureDifference;

using auxiliary::kUnitSuperheat;
using auxiliary::kUnitTemperature;

namespace {

constexpr double kValveLargest = std::numeric_limits<double>::max();
constexpr double kValveSmallestPositive = std::numeric_limits<double>::min();

}  // namespace

CFourWayValve::CFourWayValve(const std::string& name) : CComponent(name) {
    DefineRealVariables();
    DefineIntegerVariables();
    DefineStringVariables();
    DefineTables();
    RebuildIndex();
}

void CFourWayValve::DefineRealVariables() {
    CComponent::DefineRealVariables();
    const framework::VariableFlags plain{.decimals = true};
    const framework::VariableFlags temperature{.decimals = true, .negative = true};
    const framework::VariableLimits<double> positive{.hardMin = kValveSmallestPositive, .hardMax = kValveLargest};
    const framework::VariableLimits<double> difference{.hardMin = 0.0, .hardMax = 40.0};

    DefineLimitedReal({.key = "ConstantSH",
                       .label = "Constant SH",
                       .unit = kUnitSuperheat,
                       .init = 0.0,
                       .limits = {.hardMin = 0.0, .hardMax = 20.0},
                       .flags = plain});
    DefineLimitedReal({.key = "APNominal",
                       .label = "Ap Nominal",
                       .unit = kUnitPressureDifference,
                       .init = 14700.0,
                       .limits = positive,
                       .flags = plain});
    DefineLimitedReal({.key = "EvapTemp",
                       .label = "Evaporation Temperature",
                       .unit = kUnitTemperature,
                       .init = 280.37,
                       .limits = {.hardMin = 174.28, .hardMax = 512.5, .minExclusive = true, .maxExclusive = true},
                       .flags = temperature});
    DefineLimitedReal({.key = "IntLeakage",
                       .label = "Internal Leakage",
                       .unit = kUnitInternalLeakage,
                       .init = 5e-5,
                       .limits = positive,
                       .flags = plain});
    // Any finite superheat passes the hard range; above 20 K the user is asked.
    DefineLimitedReal(
        {.key = "NominalSH",
         .label = "Nominal SH",
         .unit = kUnitSuperheat,
         .init = 0.0,
         .limits =
             {.hardMin = 0.0, .hardMax = kValveLargest, .softMin = 0.0, .softMax = 20.0, .maxExclusive = true},
         .flags = plain});
    DefineLimitedReal({.key = "SubCooling",
                       .label = "SubCooling",
                       .unit = kUnitSuperheat,
                       .init = 8.333333,
                       .limits = difference,
                       .flags = plain});
    DefineLimitedReal({.key = "Superheat",
                       .label = "SuperHeat",
                       .unit = kUnitSuperheat,
                       .init = 11.11111,
                       .limits = difference,
                       .flags = plain});
    DefineLimitedReal({.key = "RefCapacity",
                       .label = "Refrigeration Capacity",
                       .unit = kUnitHeatFlowRate,
                       .init = 2500.0,
                       .limits = {.hardMin = 0.0, .hardMax = 1000000.0},
                       .flags = plain});
    DefineLimitedReal({.key = "CondTemp",
                       .label = "Condensation Temperature",
                       .unit = kUnitTemperature,
                       .init = 327.5944,
                       .limits = {.hardMin = 174.28, .hardMax = 512.5},
                       .flags = temperature});
    DefineLimitedReal({.key = "SucInDiameter",
                       .label = "Suction Inlet Diameter",
                       .unit = kUnitLength,
                       .init = 0.00475,
                       .limits = {.hardMin = 0.0, .hardMax = 1.0},
                       .flags = {.parametric = true, .decimals = true}});
}

void CFourWayValve::DefineIntegerVariables() {
    CComponent::DefineIntegerVariables();
    // 0: constant superheat, 1: model from the nominal data.
    DefineInteger({.key = "SelectedOption", .label = "Modelo de Calculo", .unit = kUnitNone, .init = 0});
    // Not 0: the internal leakage IntLeakage is given.
    DefineInteger({.key = "OptionLeakage", .label = "Internal Leakage", .unit = kUnitNone, .init = 0});
    // Not 0: the nominal superheat (the real NominalSH) is given.
    DefineInteger({.key = "NominalSH", .label = "Nominal SH", .unit = kUnitNone, .init = 0});
}

void CFourWayValve::DefineStringVariables() {
    CComponent::DefineStringVariables();
    DefineText({.key = "Refrigerant", .label = "Refrigerant", .unit = kUnitNone, .init = "R22"});
    // The rating condition of the nominal data; not part of the input text.
    DefineText({.key = "Condition", .label = "Conditions", .unit = kUnitNone, .init = "ARI HT"});
}

void CFourWayValve::WriteModelInput(std::FILE* out, bool withCases) const {
    const auto* option = FindIntegerVariable("SelectedOption");
    detail::WriteRecord(out, option, withCases);
    const int model = option != nullptr ? option->value : 0;
    if (model == 0) {
        detail::WriteRecord(out, FindRealVariable("ConstantSH"), withCases);
        return;
    }
    if (model != 1)
        return;

    detail::WriteRecord(out, FindRealVariable("RefCapacity"), withCases);
    detail::WriteRecord(out, FindRealVariable("APNominal"), withCases);
    detail::WriteRecord(out, FindStringVariable("Refrigerant"), withCases);
    detail::WriteRecord(out, FindRealVariable("EvapTemp"), withCases);
    detail::WriteRecord(out, FindRealVariable("Superheat"), withCases);
    detail::WriteRecord(out, FindRealVariable("CondTemp"), withCases);
    detail::WriteRecord(out, FindRealVariable("SubCooling"), withCases);
    detail::WriteRecord(out, FindRealVariable("SucInDiameter"), withCases);

    const auto* leakage = FindIntegerVariable("OptionLeakage");
    const bool withLeakage = leakage != nullptr && leakage->value != 0;
    detail::WriteSwitch(out, "'Opcion de fugas'", withLeakage);
    if (withLeakage)
        detail::WriteRecord(out, FindRealVariable("IntLeakage"), withCases);

    const auto* nominal = FindIntegerVariable("NominalSH");
    const bool withNominal = nominal != nullptr && nominal->value != 0;
    detail::WriteSwitch(out, "'Opcion Nominal SH'", withNominal);
    if (withNominal)
        detail::WriteRecord(out, FindRealVariable("NominalSH"), withCases);
}

}  // namespace components
