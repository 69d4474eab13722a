#include "components/short_tube.h"

#include <gtest/gtest.h>

#include "components/component_test_support.h"

namespace components {
namespace {

using namespace components::testing;

// The short tube's variables as its definition tables give them.
const std::vector<VariableRow> kVariables = {
    {Kind::LimitedReal, "ShortTubeDiameter", "Short Tube Diameter", 45, 0.002, "", Closed(0.0006, 0.006), "PD"},
    {Kind::LimitedReal, "ShortTubeLength", "Short Tube Length", 46, 0.01, "", Closed(0.005, 0.254), "PD"},
    {Kind::Text, "ShortTubeCalcMethodID", "Calculation Method ID", 0, 0, "ASHRAE", {}, "F"},
};

TEST(ShortTubeTest, VariablesAsDefined) {
    CShortTube tube("Short");
    ExpectDefinitions(tube, kVariables);
    EXPECT_TRUE(tube.GetIndex().empty()) << "the working cycle reaches the variables by key";
    EXPECT_EQ(tube.calcMethods, (std::vector<framework::KeyLabelPair>{{"ASHRAE", "ASHRAE Correlation"}}));
    ExpectRangeChecks(tube, {
                                {"ShortTubeLength", false, 0.254, 0},
                                {"ShortTubeLength", false, 0.3, 2},
                                {"ShortTubeLength", false, 0.005, 0},
                                {"ShortTubeLength", false, 0.004, -2},
                            });
}

TEST(ShortTubeTest, Archive) { ExpectArchiveBehaviour<CShortTube>("Short", kVariables); }

TEST(ShortTubeTest, ModelInput) {
    CShortTube tube("Short");
    EXPECT_EQ(ModelInput(tube, false),
              Record("Short Tube Diameter", "2.000000E-003") + Record("Short Tube Length", "1.000000E-002"));

    tube.FindRealVariable("ShortTubeLength")->varied = true;
    tube.FindRealVariable("ShortTubeLength")->caseValues = {0.01, 0.02, 0.03};
    tube.FindStringVariable("ShortTubeCalcMethodID")->SetValue("Other");
    EXPECT_EQ(ModelInput(tube, true),
              Record("Short Tube Diameter", "2.000000E-003") +
                  CaseRecord("Short Tube Length", "1.000000E-002,2.000000E-002,3.000000E-002"));
}

}  // namespace
}  // namespace components
