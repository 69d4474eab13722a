#include "components/capillary_tube.h"

#include <limits>

#include "auxiliary/shared/unit_kinds.h"
#include "components/model_input.h"
#include "platform/c_numbers.h"

namespace components {

using auxiliary::kUnitCapillaryLength;

using auxiliary::kUnitLongLength;
using auxiliary::kUnitNone;

using auxiliary::kUnitSmallDiameter;
using auxiliary::kUnitSurfaceRoughness;

namespace {

constexpr double kCapillaryLargest = std::numeric_limits<double>::max();

}  // namespace

CCapillaryTube::CCapillaryTube(const std::string& name) : CComponent(name) {
    DefineRealVariables();
    DefineIntegerVariables();
    DefineStringVariables();
    DefineTables();
}

void CCapillaryTube::DefineRealVariables() {
    CComponent::DefineRealVariables();
    DefineLimitedReal({.key = "CapTubeDiameter",
                       .label = "Capillary Tube Diameter",
                       .unit = kUnitSmallDiameter,
                       .init = 0.002,
                       .limits = {.hardMin = 0.0006, .hardMax = 0.006},
                       .flags = {.parametric = true, .decimals = true}});
    DefineLimitedReal({.key = "CapTubeLength",
                       .label = "Capillary Tube Length",
                       .unit = kUnitCapillaryLength,
                       .init = 0.6096,
                       .limits = {.hardMin = 0.04, .hardMax = 10.0},
                       .flags = {.parametric = true, .decimals = true}});
    DefineLimitedReal({.key = "CapTubeRugosity",
                       .label = "Capillary Tube Roughness",
                       .unit = kUnitSurfaceRoughness,
                       .init = 1.52e-6,
                       .limits = {.hardMin = 0.0, .hardMax = 0.0003},
                       .flags = {.decimals = true}});
    DefineLimitedReal({.key = "CapTubeInitialLength",
                       .label = "Initial Adiabatic Length",
                       .unit = kUnitLongLength,
                       .init = 0.0,
                       .limits = {.hardMin = 0.0, .hardMax = kCapillaryLargest},
                       .flags = {.decimals = true}});
    DefineLimitedReal({.key = "CapTubeHeatExLength",
                       .label = "Heat Exchange Length",
                       .unit = kUnitLongLength,
                       .init = 0.5,
                       .limits = {.hardMin = 0.0, .hardMax = kCapillaryLargest},
                       .flags = {.decimals = true}});
}

void CCapillaryTube::DefineIntegerVariables() {
    CComponent::DefineIntegerVariables();
    // 0: the roughness of CapTubeRugosity, 1: copper, 2: aluminium.
    DefineInteger({.key = "CapTubeRugosityDef", .label = "Default Rugosity?", .unit = kUnitNone, .init = 1});
    // 0: adiabatic, 1: diabatic (heat exchange with the suction line).
    DefineInteger({.key = "Type", .label = "Type Diabatic/Adiabatic", .unit = kUnitNone, .init = 0});
    DefineLimitedInteger({.key = "NumberTubes",
                          .label = "Capillary Tube Number of tubes",
                          .unit = kUnitNone,
                          .init = 1,
                          .limits = {.hardMin = 1, .hardMax = 10},
                          .flags = {.parametric = true}});
}

void CCapillaryTube::DefineStringVariables() {
    CComponent::DefineStringVariables();
    DefineText({.key = "CapTubeCalcMethodID",
                .label = "Calculation Method ID",
                .unit = kUnitNone,
                .init = "ASHRAE",
                .flags = {.freeText = true}});
}

void CCapillaryTube::DefineTables() {
    calcMethods.emplace_back("ASHRAE", "ASHRAE Correlation");
    calcMethods.emplace_back("TwoPhase", "Two-Phase Separated Flow");
}

void CCapillaryTube::WriteModelInput(std::FILE* out, bool withCases) const {
    detail::WriteRecord(out, FindRealVariable("CapTubeDiameter"), withCases);
    detail::WriteRecord(out, FindRealVariable("CapTubeLength"), withCases);
    detail::WriteRecord(out, FindIntegerVariable("NumberTubes"), withCases);
    detail::WriteRecord(out, FindRealVariable("CapTubeRugosity"), withCases);

    // Method codes: 1 adiabatic ASHRAE, 2 adiabatic two-phase, 3 diabatic
    // ASHRAE, 4 diabatic two-phase. Only Type 1 is diabatic (only then are the
    // diabatic lengths written), and any method other than "TwoPhase" is
    // computed with the ASHRAE correlation.
    const auto* type = FindIntegerVariable("Type");
    const auto* method = FindStringVariable("CapTubeCalcMethodID");
    const bool diabatic = type != nullptr && type->value == 1;
    const bool twoPhase = method != nullptr && method->value == "TwoPhase";
    const int code = (diabatic ? 3 : 1) + (twoPhase ? 1 : 0);
    detail::WriteLine(out, "'Tipo Calculation Method:'");
    detail::WriteLine(out, "0");
    detail::WriteLine(out, platform::formatInteger(code));

    if (diabatic) {
        detail::WriteRecord(out, FindRealVariable("CapTubeInitialLength"), withCases);
        detail::WriteRecord(out, FindRealVariable("CapTubeHeatExLength"), withCases);
    }
}

}  // namespace components
