/*
 * Works out which controls of the form are enabled from the study's options and varied variables.
 * TheoreticalCycleEnabledControls starts from all ruled controls, applies the rule of the chosen
 * button in each of the four option groups, then takes out what varied variables lock. The rules
 * and locks are fixed tables of control ids; the functions only read the study and return ids,
 * leaving the window to the caller.
 */
#include "studies/theoretical_cycle_controls.h"

#include <initializer_list>

#include "framework/named_variable.h"
#include "studies/theoretical_cycle.h"

namespace studies {

namespace {

// Where the variable's edit belongs to an option group, that group's buttons are listed too, so
// the choice cannot move away from an edit being varied.
struct Lock {
    const char* key;
    // Does not own its ids. The arrays live as long as kLocks because its braces initialise the
    // members directly; a Lock filled in by assignment would be left pointing at a dead array.
    std::initializer_list<int> controls;
};

// The controls each varied variable locks.
const Lock kLocks[] = {
    {"TheoCycRef", {1165}},
    {"TheoCycCondTemp", {1035}},
    {"TheoCycEvapTemp", {1028}},
    {"TheoCycCondPressureDrop", {1846}},
    {"TheoCycEvapPressureDrop", {1850}},
    {"TheoCycCompInletFixTemp", {1069, 1020, 1041}},
    {"TheoCycCompInletAddSH", {1047, 1020, 1041}},
    {"TheoCycEvapOutletFixTemp", {1829, 1161, 1162}},
    {"TheoCycEvapOutletFixSH", {1160, 1161, 1162}},
    {"TheoCycExpValveFixTemp", {1077, 1046, 1824}},
    {"TheoCycExpValveSC", {1834, 1046, 1824}},
    {"TheoCoolingCapacity", {2084, 2082, 2083, 1470, 1888}},
    {"TheoHeatingCapacity", {2085, 2082, 2083, 1470, 1888}},
    {"TheoCycVolFlowRate", {2086, 2082, 2083, 1470, 1888}},
    {"TheoCycCatalogueVolFlowRate", {2091, 2082, 2083, 1470, 1888}},
    {"TheoCycCompRefCap", {1336, 2082, 2083, 1470, 1888}},
    {"TheoCycCompPowerInput", {1757, 2082, 2083, 1470, 1888}},
    {"TheoCycCompVolEff", {1884, 1888}},
    {"TheoCycCompEff", {1297, 1888}},
    {"TheoCycCompHeatLosses", {1902}},
};

// The four rating edits of catalogue data.
constexpr int kRatingEdits[] = {1896, 1746, 1335, 1769};

const std::vector<int> kInletGroup = {1020, 1041};
const std::vector<int> kOutletGroup = {1161, 1162};
const std::vector<int> kValveGroup = {1046, 1824};
const std::vector<int> kDefinitionGroup = {2082, 2083, 1470, 1888};
// Enabled as a block by button 1888 and disabled as a block by the other three buttons of its
// group.
const std::vector<int> kCatalogueControls = {1023, 2091, 1316, 1896, 1746, 1335, 1769, 1336, 1757};

// CapacityRule(2082, 2084) enables 2084, 1297 and 1884, and disables 2085, 2086 and the nine
// catalogue controls.
TheoreticalCycleOptionRule CapacityRule(int button, int edit) {
    TheoreticalCycleOptionRule rule{button, kDefinitionGroup, {edit, 1297, 1884}, {}, true, false};
    for (int other : {2084, 2085, 2086})
        if (other != edit)
            rule.disables.push_back(other);
    rule.disables.insert(rule.disables.end(), kCatalogueControls.begin(), kCatalogueControls.end());
    return rule;
}

// Built on the first call from the vectors above, so it must not be called while another file's
// statics are still being initialised. The table never changes afterwards, which keeps pointers
// into it valid.
const std::vector<TheoreticalCycleOptionRule>& Rules() {
    static const std::vector<TheoreticalCycleOptionRule> rules = {
        {1020, kInletGroup, {1069}, {1047}},
        {1041, kInletGroup, {1047}, {1069}},
        {1161, kOutletGroup, {1829}, {1160}},
        {1162, kOutletGroup, {1160}, {1829}},
        {1046, kValveGroup, {1077}, {1834}},
        {1824, kValveGroup, {1834}, {1077}},
        CapacityRule(2082, 2084),
        CapacityRule(2083, 2085),
        CapacityRule(1470, 2086),
        {1888, kDefinitionGroup, kCatalogueControls, {2084, 2085, 2086, 1297, 1884}, false, true},
    };
    return rules;
}

// Looks among the real variables first, then the strings; a key found in neither counts as not
// varied.
bool varied(const CTheoreticalCycle& study, const char* key) {
    if (const auto* real = study.FindRealVariable(key))
        return real->varied;
    if (const auto* text = study.FindStringVariable(key))
        return text->varied;
    return false;
}

// The key must name an integer variable of the study, as the lookup is dereferenced untested.
int option(const CTheoreticalCycle& study, const char* key) { return study.FindIntegerVariable(key)->value; }

}  // namespace

// The pointer is into the static table and not the caller's to free; null when the button has no
// rule.
const TheoreticalCycleOptionRule* TheoreticalCycleOptionRuleOf(int button) {
    for (const TheoreticalCycleOptionRule& rule : Rules())
        if (rule.button == button)
            return &rule;
    return nullptr;
}

// Gives one button per group: inlet, outlet, valve, definition. Any nonzero value picks the second
// button of the first three, and a definition outside 1 to 3 falls back to 2082, so each button
// returned has a rule.
std::vector<int> TheoreticalCycleOptionButtons(const CTheoreticalCycle& study) {
    const int definition = option(study, "TheoCycCompDeff");
    return {option(study, "TheoCycCompInlet") == 0 ? 1020 : 1041,
            option(study, "TheoCycEvapOutlet") == 0 ? 1161 : 1162,
            option(study, "TheoCycExpValve") == 0 ? 1046 : 1824,
            definition == 1   ? 2083
            : definition == 2 ? 1470
            : definition == 3 ? 1888
                              : 2082};
}

// Includes controls no option rule switches, such as 1035 and 1902; they stay enabled unless a
// lock takes them out.
const std::set<int>& TheoreticalCycleRuledControls() {
    static const std::set<int> controls = {1165, 1035, 1846, 1028, 1850, 1020, 1041, 1161, 1162, 1046, 1824, 2082,
                                           2083, 1470, 1888, 1069, 1047, 1829, 1160, 1077, 1834, 2084, 2085, 2086,
                                           2091, 1023, 1316, 1896, 1746, 1335, 1769, 1336, 1757, 1884, 1297, 1902};
    return controls;
}

// Locks overlap and the set merges them: varying TheoCycCompVolEff and TheoCycCompEff gives 1884,
// 1297 and a single 1888.
std::set<int> TheoreticalCycleLockedControls(const CTheoreticalCycle& study) {
    std::set<int> locked;
    for (const Lock& lock : kLocks)
        if (varied(study, lock.key))
            locked.insert(lock.controls);
    return locked;
}

std::set<int> TheoreticalCycleEnabledControls(const CTheoreticalCycle& study, bool parametricBox,
                                              bool userDefinedCondition) {
    std::set<int> on = TheoreticalCycleRuledControls();
    for (int button : TheoreticalCycleOptionButtons(study)) {
        // Dereferenced without a test because every button the function above can return is in the
        // table.
        const TheoreticalCycleOptionRule& rule = *TheoreticalCycleOptionRuleOf(button);
        on.insert(rule.enables.begin(), rule.enables.end());
        for (int id : rule.disables)
            on.erase(id);
        // Must follow the insert, or a rule that enables the rating edits would switch them on
        // again.
        if (rule.thenConditions && !userDefinedCondition)
            for (int id : kRatingEdits)
                on.erase(id);
    }
    // Comes last so that a lock wins over the option that enabled the edit. With the box
    // unchecked, varied variables lock nothing.
    if (parametricBox)
        for (int id : TheoreticalCycleLockedControls(study))
            on.erase(id);
    return on;
}

}  // namespace studies
