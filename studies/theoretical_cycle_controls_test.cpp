// The enabled controls of the theoretical-cycle form for a study's options
// and varied inputs.
#include "studies/theoretical_cycle_controls.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/named_variable.h"
#include "studies/theoretical_cycle.h"

namespace studies {
namespace {

std::set<int> AllBut(std::initializer_list<int> off) {
    std::set<int> on = TheoreticalCycleRuledControls();
    for (int id : off)
        on.erase(id);
    return on;
}

TEST(TheoreticalCycleControlsTest, EnabledControlsFollowOptionsAndLocks) {
    // A new study: additional superheat, fixed superheat, subcooling, cooling
    // capacity; the catalogue controls are disabled.
    const std::set<int> fresh =
        AllBut({1069, 1829, 1077, 2085, 2086, 2091, 1023, 1316, 1896, 1746, 1335, 1769, 1336, 1757});
    struct Row {
        const char* what;
        int definition;
        int inlet;
        const char* varied;  // nullptr: none
        bool box;
        bool userDefined;
        std::set<int> expected;
    };
    const Row rows[] = {
        {"new window", 0, 1, nullptr, false, false, fresh},
        {"catalogue data with a rating condition", 3, 1, nullptr, false, false,
         AllBut({1069, 1829, 1077, 2084, 2085, 2086, 1297, 1884, 1896, 1746, 1335, 1769})},
        {"catalogue data, user defined", 3, 1, nullptr, false, true,
         AllBut({1069, 1829, 1077, 2084, 2085, 2086, 1297, 1884})},
        {"varied condensation, box checked", 0, 1, "TheoCycCondTemp", true, false,
         AllBut({1035, 1069, 1829, 1077, 2085, 2086, 2091, 1023, 1316, 1896, 1746, 1335, 1769, 1336, 1757})},
        {"varied condensation, box unchecked", 0, 1, "TheoCycCondTemp", false, false, fresh},
        {"varied fixed inlet locks its options", 0, 0, "TheoCycCompInletFixTemp", true, false,
         AllBut({1069, 1020, 1041, 1047, 1829, 1077, 2085, 2086, 2091, 1023, 1316, 1896, 1746, 1335, 1769, 1336,
                 1757})},
        {"varied capacity locks the definition", 0, 1, "TheoCoolingCapacity", true, false,
         AllBut({2084, 2082, 2083, 1470, 1888, 1069, 1829, 1077, 2085, 2086, 2091, 1023, 1316, 1896, 1746, 1335,
                 1769, 1336, 1757})},
        {"varied refrigerant", 2, 1, "TheoCycRef", true, false,
         AllBut({1165, 1069, 1829, 1077, 2084, 2085, 2091, 1023, 1316, 1896, 1746, 1335, 1769, 1336, 1757})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CTheoreticalCycle study;
        study.FindIntegerVariable("TheoCycCompDeff")->value = row.definition;
        study.FindIntegerVariable("TheoCycCompInlet")->value = row.inlet;
        if (row.varied != nullptr) {
            if (auto* real = study.FindRealVariable(row.varied))
                real->varied = true;
            else
                study.FindStringVariable(row.varied)->varied = true;
        }
        EXPECT_EQ(TheoreticalCycleEnabledControls(study, row.box, row.userDefined), row.expected);
    }
}

}  // namespace
}  // namespace studies
