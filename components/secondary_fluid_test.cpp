#include "components/secondary_fluid.h"

#include <gtest/gtest.h>

#include "components/component_test_support.h"
#include "framework/unit_systems.h"

namespace components {
namespace {

using namespace components::testing;

// The secondary fluid's variables as its definition tables give them.
const std::vector<VariableRow> kSecondaryFluidVariables = {
    {Kind::LimitedReal, "FreezingTemp", "Fix Freezing Temperature", 1, 248.15, "", {}, "DN"},
    {Kind::LimitedReal, "FixConcentration", "Fix Concentration", 16, 0.35, "", {}, "D"},
    {Kind::Integer, "Concentration_Freezing", "", 0, 1, "", {}, ""},
};

TEST(SecondaryFluidTest, VariablesAsDefined) {
    CSecondaryFluid fluid("Ammonia/Water");
    EXPECT_EQ(fluid.GetName(), "Ammonia/Water");
    ExpectDefinitions(fluid, kSecondaryFluidVariables);
    EXPECT_TRUE(fluid.GetIndex().empty()) << "the fluid's variables are reached by key";
    EXPECT_EQ(ModelInput(fluid, true), "") << "a secondary fluid has no section of the input text";

    // Unbounded at construction: the range check never refuses or asks.
    framework::CUnitSystems units;
    std::string message;
    for (const char* key : {"FreezingTemp", "FixConcentration"}) {
        const auto* v = static_cast<const framework::CLimitedRealVariable*>(fluid.FindRealVariable(key));
        EXPECT_EQ(v->CheckValue(kLowest, units, message), 0) << key;
        EXPECT_EQ(v->CheckValue(kLargest, units, message), 0) << key;
    }
}

TEST(SecondaryFluidTest, Archive) {
    ExpectArchiveBehaviour<CSecondaryFluid>("Ethylene Glycol", kSecondaryFluidVariables);
}

TEST(SecondaryFluidTest, SetRanges) {
    struct Call {
        double freezingTemp, concentration, freezingTempMax, freezingTempMin, concentrationMax, concentrationMin;
    };
    struct Range {
        double value, min, max;  // hard and soft bound alike
    };
    struct Case {
        const char* what;
        std::vector<Call> calls;
        Range freezing;
        Range concentration;
    };
    const Call brine{243.15, 0.157, 263.15, 223.15, 0.236, 0.078};
    const Case cases[] = {
        {"no call", {}, {248.15, kLowest, kLargest}, {0.35, kLowest, kLargest}},
        {"a brine", {brine}, {243.15, 223.15, 263.15}, {0.157, 0.078, 0.236}},
        {"second minimum at the soft maximum is ignored, the maximum still moves",
         {brine, {250, 0.2, 280, 263.15, 0.3, 0.236}},
         {250, 223.15, 280},
         {0.2, 0.078, 0.3}},
        {"second maximum at the new soft minimum is ignored",
         {brine, {230, 0.1, 200, 200, 0.05, 0.05}},
         {230, 200, 263.15},
         {0.1, 0.05, 0.236}},
        {"a lower second minimum lowers the soft minimum too",
         {brine, {240, 0.1, 263.15, 213.15, 0.236, 0.05}},
         {240, 213.15, 263.15},
         {0.1, 0.05, 0.236}},
        {"a pair with the maximum below the minimum keeps the unbounded maximum",
         {{250, 0.2, 240, 260, 0.1, 0.3}},
         {250, 260, kLargest},
         {0.2, 0.3, kLargest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSecondaryFluid fluid("Calcium Chloride");
        for (const Call& call : c.calls) {
            fluid.SetRanges(call.freezingTemp, call.concentration, call.freezingTempMax, call.freezingTempMin,
                            call.concentrationMax, call.concentrationMin);
        }
        for (auto [key, range, init] : {std::tuple{"FreezingTemp", c.freezing, 248.15},
                                        std::tuple{"FixConcentration", c.concentration, 0.35}}) {
            SCOPED_TRACE(key);
            const auto* v = static_cast<const framework::CLimitedRealVariable*>(fluid.FindRealVariable(key));
            EXPECT_EQ(v->value, range.value);
            EXPECT_EQ(v->hardMin, range.min);
            EXPECT_EQ(v->softMin, range.min);
            EXPECT_EQ(v->softMax, range.max);
            EXPECT_EQ(v->hardMax, range.max);
            EXPECT_FALSE(v->minExclusive);
            EXPECT_FALSE(v->maxExclusive);
            EXPECT_EQ(v->defaultValue, init);
        }
        EXPECT_EQ(fluid.FindIntegerVariable("Concentration_Freezing")->value, 1);
    }
}

}  // namespace
}  // namespace components
