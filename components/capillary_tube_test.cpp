#include "components/capillary_tube.h"

#include <gtest/gtest.h>

#include "components/component_test_support.h"

namespace components {
namespace {

using namespace components::testing;

// The capillary tube's variables as its definition tables give them.
const std::vector<VariableRow> kCapillaryTubeVariables = {
    {Kind::LimitedReal, "CapTubeDiameter", "Capillary Tube Diameter", 45, 0.002, "", Closed(0.0006, 0.006), "PD"},
    {Kind::LimitedReal, "CapTubeLength", "Capillary Tube Length", 54, 0.6096, "", Closed(0.04, 10), "PD"},
    {Kind::LimitedReal, "CapTubeRugosity", "Capillary Tube Roughness", 44, 1.52e-6, "", Closed(0, 0.0003), "D"},
    {Kind::LimitedReal, "CapTubeInitialLength", "Initial Adiabatic Length", 22, 0, "", Closed(0, kLargest), "D"},
    {Kind::LimitedReal, "CapTubeHeatExLength", "Heat Exchange Length", 22, 0.5, "", Closed(0, kLargest), "D"},
    {Kind::Integer, "CapTubeRugosityDef", "Default Rugosity?", 0, 1, "", {}, ""},
    {Kind::Integer, "Type", "Type Diabatic/Adiabatic", 0, 0, "", {}, ""},
    {Kind::LimitedInteger, "NumberTubes", "Capillary Tube Number of tubes", 0, 1, "", Closed(1, 10), "P"},
    {Kind::Text, "CapTubeCalcMethodID", "Calculation Method ID", 0, 0, "ASHRAE", {}, "F"},
};

TEST(CapillaryTubeTest, VariablesAsDefined) {
    CCapillaryTube tube("Capillary");
    ExpectDefinitions(tube, kCapillaryTubeVariables);
    EXPECT_TRUE(tube.GetIndex().empty()) << "the working cycle reaches the variables by key";
    EXPECT_EQ(tube.calcMethods, (std::vector<framework::KeyLabelPair>{{"ASHRAE", "ASHRAE Correlation"},
                                                                      {"TwoPhase", "Two-Phase Separated Flow"}}));
    ExpectRangeChecks(tube, {
                                {"NumberTubes", true, 0, -2},
                                {"NumberTubes", true, 1, 0},
                                {"NumberTubes", true, 10, 0},
                                {"NumberTubes", true, 11, 2},
                                {"CapTubeDiameter", false, 0.0006, 0},
                                {"CapTubeDiameter", false, 0.006, 0},
                                {"CapTubeDiameter", false, 0.0005, -2},
                                {"CapTubeDiameter", false, 0.007, 2},
                            });
}

TEST(CapillaryTubeTest, Archive) { ExpectArchiveBehaviour<CCapillaryTube>("Capillary", kCapillaryTubeVariables); }

TEST(CapillaryTubeTest, ModelInput) {
    const std::string start =
        Record("Capillary Tube Diameter", "2.000000E-003") + Record("Capillary Tube Length", "6.096000E-001") +
        Record("Capillary Tube Number of tubes", "1") + Record("Capillary Tube Roughness", "1.520000E-006");
    const std::string lengths =
        Record("Initial Adiabatic Length", "0.000000E+000") + Record("Heat Exchange Length", "5.000000E-001");
    auto method = [](const char* code) { return std::string("'Tipo Calculation Method:'\n0\n") + code + "\n"; };

    struct Case {
        const char* what;
        int type;
        std::string method;
        bool varied;
        bool withCases;
        std::string expected;
    };
    const Case cases[] = {
        {"as constructed", 0, "ASHRAE", false, false, start + method("1")},
        {"adiabatic, two-phase", 0, "TwoPhase", false, false, start + method("2")},
        {"diabatic, ASHRAE", 1, "ASHRAE", false, false, start + method("3") + lengths},
        {"diabatic, two-phase", 1, "TwoPhase", false, false, start + method("4") + lengths},
        {"another type counts as adiabatic", 2, "TwoPhase", false, false, start + method("2")},
        {"another method counts as ASHRAE", 1, "twophase", false, false, start + method("3") + lengths},
        {"varied, with cases", 0, "ASHRAE", true, true,
         CaseRecord("Capillary Tube Diameter", "1.000000E-003,1.500000E-003") +
             Record("Capillary Tube Length", "6.096000E-001") +
             CaseRecord("Capillary Tube Number of tubes", "1,2") +
             Record("Capillary Tube Roughness", "1.520000E-006") + method("1")},
        {"varied, without cases", 0, "ASHRAE", true, false, start + method("1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCapillaryTube tube("Capillary");
        tube.FindIntegerVariable("Type")->SetValue(c.type);
        tube.FindStringVariable("CapTubeCalcMethodID")->SetValue(c.method);
        if (c.varied) {
            tube.FindRealVariable("CapTubeDiameter")->varied = true;
            tube.FindRealVariable("CapTubeDiameter")->caseValues = {0.001, 0.0015};
            tube.FindIntegerVariable("NumberTubes")->varied = true;
            tube.FindIntegerVariable("NumberTubes")->caseValues = {1, 2};
        }
        EXPECT_EQ(ModelInput(tube, c.withCases), c.expected);
    }
}

}  // namespace
}  // namespace components
