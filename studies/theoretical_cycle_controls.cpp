#include "studies/theoretical_cycle_controls.h"

#include <initializer_list>

#include "framework/named_variable.h"
#include "studies/theoretical_cycle.h"

namespace studies {

namespace {

struct Lock {
    const char* key;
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

bool varied(const CTheoreticalCycle& study, const char* key) {
    if (const auto* real = study.FindRealVariable(key))
        return real->varied;
    if (const auto* text = study.FindStringVariable(key))
        return text->varied;
    return false;
}

int option(const CTheoreticalCycle& study, const char* key) { return study.FindIntegerVariable(key)->value; }

}  // namespace

const std::set<int>& TheoreticalCycleRuledControls() {
    static const std::set<int> controls = {1165, 1035, 1846, 1028, 1850, 1020, 1041, 1161, 1162, 1046, 1824, 2082,
                                           2083, 1470, 1888, 1069, 1047, 1829, 1160, 1077, 1834, 2084, 2085, 2086,
                                           2091, 1023, 1316, 1896, 1746, 1335, 1769, 1336, 1757, 1884, 1297, 1902};
    return controls;
}

std::set<int> TheoreticalCycleEnabledControls(const CTheoreticalCycle& study, bool parametricBox,
                                              bool userDefinedCondition) {
    std::set<int> on = TheoreticalCycleRuledControls();
    auto enable = [&](std::initializer_list<int> ids) { on.insert(ids); };
    auto disable = [&](std::initializer_list<int> ids) {
        for (int id : ids)
            on.erase(id);
    };
    if (option(study, "TheoCycCompInlet") == 0)
        enable({1069}), disable({1047});
    else
        enable({1047}), disable({1069});
    if (option(study, "TheoCycEvapOutlet") == 0)
        enable({1829}), disable({1160});
    else
        enable({1160}), disable({1829});
    if (option(study, "TheoCycExpValve") == 0)
        enable({1077}), disable({1834});
    else
        enable({1834}), disable({1077});
    const int definition = option(study, "TheoCycCompDeff");
    if (definition == 3) {
        enable({1023, 1316, 1896, 1746, 1335, 1769, 1336, 1757, 2091});
        disable({2084, 2085, 2086, 1297, 1884});
        if (!userDefinedCondition)
            disable({1896, 1746, 1335, 1769});
    } else {
        disable({2084, 2085, 2086, 1023, 2091, 1316, 1896, 1746, 1335, 1769, 1336, 1757});
        enable({definition == 1 ? 2085 : definition == 2 ? 2086 : 2084, 1297, 1884});
    }
    if (parametricBox)
        for (const Lock& lock : kLocks)
            if (varied(study, lock.key))
                for (int id : lock.controls)
                    on.erase(id);
    return on;
}

}  // namespace studies
