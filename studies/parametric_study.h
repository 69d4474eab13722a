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

namespace cycle {
class CRealCycle;
}  // namespace cycle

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

    // The working cycle: the active variables of the current condenser,
    // evaporator and compressor, the three pipes and the cycle, under the
    // groups "Condenser", "Evaporator", "Compressor", "Pipes" (the
    // discharge, suction and liquid pipes one after the other, enabled only
    // with SHOWPIPES on and the cycle's pipes in use) and "Operating
    // Conditions". Each grid row names its component ("Cond. ", "Evap. ",
    // "Comp. ", "Discharge Pipe ", "Suction Pipe ", "Cond. Out. Pipe ",
    // "Op. "); the list shows the prefix under "Pipes" only. A component
    // not given (null) has no variables. The case count is the longest
    // per-case list of a varied variable; type "Working".
    void SetWorkingCycle(framework::CComponent* compressor, framework::CComponent* condenser,
                         framework::CComponent* evaporator, cycle::CRealCycle& cycle);

    static constexpr const char* kTheoreticalType = "Theoretical";
    static constexpr const char* kStandAloneType = "StandAlone";
    static constexpr const char* kWorkingType = "Working";

    // The study (not owned); the dialog sets its case count to 0 when the
    // user removes every parameter.
    framework::CComponent* owner = nullptr;
    int groupCount = 0;
    int caseCount = 0;
    std::vector<framework::ParameterGroup> groups;
    std::string type;
    // Per group, each candidate's label in the grid (empty: its label in
    // the list).
    std::vector<std::vector<std::string>> rowLabels;
    // Per group, whether its radio may be chosen (empty: every group).
    std::vector<bool> groupEnabled;
    // Given the case count 0, in this order, when the user removes every
    // parameter (besides the owner).
    std::vector<framework::CComponent*> parts;
    // The key of the one text variable whose cases are refrigerants (empty:
    // every text variable is one).
    std::string refrigerantKey;
    // The dialog opens on the first group that holds a varied variable.
    bool startOnVariedGroup = false;
};

}  // namespace studies
