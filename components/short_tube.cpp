#include "components/short_tube.h"

#include "auxiliary/shared/unit_kinds.h"
#include "components/model_input.h"

namespace components {

using auxiliary::kUnitNone;

using auxiliary::kUnitShortLength;
using auxiliary::kUnitSmallDiameter;

CShortTube::CShortTube(const std::string& name) : CComponent(name) {
    DefineRealVariables();
    DefineStringVariables();
    DefineTables();
}

void CShortTube::DefineRealVariables() {
    CComponent::DefineRealVariables();
    DefineLimitedReal({.key = "ShortTubeDiameter",
                       .label = "Short Tube Diameter",
                       .unit = kUnitSmallDiameter,
                       .init = 0.002,
                       .limits = {.hardMin = 0.0006, .hardMax = 0.006},
                       .flags = {.parametric = true, .decimals = true}});
    DefineLimitedReal({.key = "ShortTubeLength",
                       .label = "Short Tube Length",
                       .unit = kUnitShortLength,
                       .init = 0.01,
                       .limits = {.hardMin = 0.005, .hardMax = 0.254},
                       .flags = {.parametric = true, .decimals = true}});
}

void CShortTube::DefineStringVariables() {
    CComponent::DefineStringVariables();
    DefineText({.key = "ShortTubeCalcMethodID",
                .label = "Calculation Method ID",
                .unit = kUnitNone,
                .init = "ASHRAE",
                .flags = {.freeText = true}});
}

void CShortTube::DefineTables() { calcMethods.emplace_back("ASHRAE", "ASHRAE Correlation"); }

void CShortTube::WriteModelInput(std::FILE* out, bool withCases) const {
    detail::WriteRecord(out, FindRealVariable("ShortTubeDiameter"), withCases);
    detail::WriteRecord(out, FindRealVariable("ShortTubeLength"), withCases);
}

}  // namespace components
