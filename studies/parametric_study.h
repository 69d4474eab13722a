#pragma once

// The short-lived record through which a study hands its variables to the
// parametric-studies dialog: which variables may be varied, grouped under
// captions, the study's case count when the record was filled and the kind
// of study. It holds no values: what the dialog defines goes into the
// variables themselves. The study must keep its variable set while the
// record lives.

#include <concepts>
#include <string>
#include <vector>

#include "framework/component.h"

namespace studies {

class CTheoreticalCycle;

class CParametricStudy {
public:
    CParametricStudy() = default;

    // One group "Theoretical Cycle" of the study's active variables; the
    // study's parametric case count; type "Theoretical". Expects an empty
    // record.
    void SetTheoreticalCycle(CTheoreticalCycle& study);

    // The stand-alone exchanger study: its own AppendVariablesToGroup adds
    // the groups "Heat Exchanger" and "Internal Fluid", in that order, and
    // its GetCaseCount gives the case count; type "StandAlone".
    template <typename Study>
    requires std::derived_from<Study, framework::CComponent> &&
        requires(Study& s, std::vector<framework::ParameterGroup>& groups) {
        s.AppendVariablesToGroup(groups);
        { s.GetCaseCount() } -> std::convertible_to<int>;
    }
    void SetStandAloneCorvex(Study& study) {
        study.AppendVariablesToGroup(groups);
        caseCount = study.GetCaseCount();
        type = kStandAloneType;
        owner = &study;
        groupCount = static_cast<int>(groups.size());
    }

    static constexpr const char* kTheoreticalType = "Theoretical";
    static constexpr const char* kStandAloneType = "StandAlone";

    // The study (not owned); the dialog sets its case count to 0 when the
    // user removes every parameter.
    framework::CComponent* owner = nullptr;
    int groupCount = 0;
    int caseCount = 0;
    std::vector<framework::ParameterGroup> groups;
    std::string type;
};

}  // namespace studies
