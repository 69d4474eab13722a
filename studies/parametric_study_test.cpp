// The parametric-study record filled from a theoretical-cycle study and from
// a stand-alone exchanger study (a small two-group stand-in here).
#include "studies/parametric_study.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "studies/theoretical_cycle.h"
#include "studies/two_group_study_test_support.h"

namespace studies {
namespace {

using framework::VariableEntry;

std::vector<std::string> labelsOf(const framework::ParameterGroup& group) {
    std::vector<std::string> labels;
    for (const VariableEntry& e : group.variables)
        labels.push_back(e.variable->label);
    return labels;
}

TEST(ParametricStudy, TheoreticalCycleGivesOneGroupOfItsActiveVariables) {
    struct Case {
        const char* name;
        int parametrics;
        int cases;
        int expectedCases;
    };
    const Case cases[] = {{"parametric studies off", 0, 4, 1}, {"on, four cases", 1, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTheoreticalCycle study;
        study.FindIntegerVariable("TheoCycParametrics")->value = c.parametrics;
        study.SetCaseCount(c.cases);
        CParametricStudy record;
        record.SetTheoreticalCycle(study);
        EXPECT_EQ(record.owner, &study);
        EXPECT_EQ(record.type, "Theoretical");
        EXPECT_EQ(record.caseCount, c.expectedCases);
        EXPECT_EQ(record.groupCount, 1);
        ASSERT_EQ(record.groups.size(), 1u);
        const framework::ParameterGroup& group = record.groups[0];
        EXPECT_EQ(group.caption, "Theoretical Cycle");
        const std::vector<std::string> expected{"Compressor Efficiency",
                                                "Compressor Inlet Additional Superheat",
                                                "Condensation Pressure Drop",
                                                "Condensation Temperature",
                                                "Cooling Capacity",
                                                "Evaporation Pressure Drop",
                                                "Evaporation Temperature",
                                                "Evaporator Outlet Fixed Superheat",
                                                "Expansion Valve SubCooling",
                                                "Heat losses",
                                                "Refrigerant",
                                                "Volumetric Efficiency"};
        EXPECT_EQ(group.labels, expected);
        EXPECT_EQ(labelsOf(group), expected);
        EXPECT_EQ(group.variables[10].kind, framework::kStringKind);
        EXPECT_EQ(group.variables[10].variable, study.FindStringVariable("TheoCycRef"));

        CParametricStudy again;
        again.SetTheoreticalCycle(study);
        EXPECT_EQ(again.groups[0].variables, group.variables) << "the same candidates in the same order";
    }
}

// The caption goes to the first group of the list, whatever it holds.
TEST(ParametricStudy, TheoreticalCycleCaptionsTheFirstGroup) {
    const CTheoreticalCycle study;
    std::vector<framework::ParameterGroup> groups(1);
    groups[0].caption = "Earlier";
    study.AppendVariablesToGroup(groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].caption, "Theoretical Cycle");
    EXPECT_TRUE(groups[0].variables.empty());
    EXPECT_EQ(groups[1].caption, "");
    EXPECT_EQ(groups[1].variables.size(), 12u);
}

using testing::TwoGroupStudy;

TEST(ParametricStudy, StandAloneStudyGivesTwoGroups) {
    for (const bool exchangerHasVariables : {true, false}) {
        SCOPED_TRACE(exchangerHasVariables ? "exchanger with variables" : "exchanger without variables");
        TwoGroupStudy study(exchangerHasVariables);
        CParametricStudy record;
        record.SetStandAloneCorvex(study);
        EXPECT_EQ(record.owner, &study);
        EXPECT_EQ(record.type, "StandAlone");
        EXPECT_EQ(record.caseCount, 7);
        EXPECT_EQ(record.groupCount, 2);
        ASSERT_EQ(record.groups.size(), 2u);
        EXPECT_EQ(record.groups[0].caption, "Heat Exchanger");
        EXPECT_EQ(record.groups[1].caption, "Internal Fluid");
        EXPECT_EQ(record.groups[0].labels, exchangerHasVariables ? (std::vector<std::string>{"Rows", "Tube Length"})
                                                                 : std::vector<std::string>{});
        EXPECT_EQ(labelsOf(record.groups[0]), record.groups[0].labels);
        EXPECT_EQ(record.groups[1].labels, std::vector<std::string>{"Inlet Temperature"});
    }
}

}  // namespace
}  // namespace studies
