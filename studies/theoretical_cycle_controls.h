#pragma once

// Which controls of the theoretical-cycle form are enabled for a study: the
// options choose the inputs in use, and while parametric studies are on the
// varied inputs (and the options that would make them unused) are locked.

#include <set>
#include <vector>

namespace studies {

class CTheoreticalCycle;

// What choosing one option button does to the form: it checks itself and
// unchecks the other buttons of its group, enables and disables controls,
// and then either locks the varied inputs again or shows the rating
// condition of the catalogue data.
struct TheoreticalCycleOptionRule {
    int button = 0;
    std::vector<int> group;  // every button of its group, itself included
    std::vector<int> enables;
    std::vector<int> disables;
    bool thenLock = false;        // LockVariedInputs afterwards
    bool thenConditions = false;  // OnSelChangeConditions afterwards
};

// The rule of an option button; null for any other id.
const TheoreticalCycleOptionRule* TheoreticalCycleOptionRuleOf(int button);

// The button of the stored option of each group: compressor inlet, evaporator
// outlet, expansion valve and compressor definition, in this order.
std::vector<int> TheoreticalCycleOptionButtons(const CTheoreticalCycle& study);

// Every control the rules enable or disable, by id.
const std::set<int>& TheoreticalCycleRuledControls();

// The controls the study's varied inputs lock while parametric studies are on.
std::set<int> TheoreticalCycleLockedControls(const CTheoreticalCycle& study);

// The enabled controls among TheoreticalCycleRuledControls() after the form
// showed the study: inputs released, the rules of the study's options, then
// the parametric locks when `parametricBox` is checked. With catalogue data,
// the four rating edits are enabled only for the "User Defined" condition.
std::set<int> TheoreticalCycleEnabledControls(const CTheoreticalCycle& study, bool parametricBox,
                                              bool userDefinedCondition);

}  // namespace studies
