#include "studies/parametric_study.h"

#include "studies/theoretical_cycle.h"

namespace studies {

void CParametricStudy::SetTheoreticalCycle(CTheoreticalCycle& study) {
    study.AppendVariablesToGroup(groups);
    caseCount = study.GetParametricCaseCount();
    type = kTheoreticalType;
    owner = &study;
    groupCount = static_cast<int>(groups.size());
}

}  // namespace studies
