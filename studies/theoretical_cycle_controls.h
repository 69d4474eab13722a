#pragma once

// Which controls of the theoretical-cycle form are enabled for a study: the
// options choose the inputs in use, and while parametric studies are on the
// varied inputs (and the options that would make them unused) are locked.

#include <set>

namespace studies {

class CTheoreticalCycle;

// Every control the rules enable or disable, by id.
const std::set<int>& TheoreticalCycleRuledControls();

// The enabled controls among TheoreticalCycleRuledControls() after the form
// showed the study: inputs released, the rules of the study's options, then
// the parametric locks when `parametricBox` is checked. With catalogue data,
// the four rating edits are enabled only for the "User Defined" condition.
std::set<int> TheoreticalCycleEnabledControls(const CTheoreticalCycle& study, bool parametricBox,
                                              bool userDefinedCondition);

}  // namespace studies
