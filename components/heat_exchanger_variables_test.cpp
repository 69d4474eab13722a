#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/heat_exchanger.h"
#include "components/heat_exchanger_test_data.h"
#include "framework/unit_systems.h"

namespace components {
namespace {

using framework::CLimitedIntegerVariable;
using framework::CLimitedRealVariable;
using framework::CLimitedStringVariable;

using testing::IntegerRows;
using testing::kIntMax;
using testing::kIntMin;
using testing::RealRows;
using testing::Row;
using testing::TextRow;
using testing::TextRows;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

template <typename Limited, typename T>
void ExpectLimits(const framework::CVariable* variable, const Row<T>& row) {
    const auto* limited = dynamic_cast<const Limited*>(variable);
    ASSERT_EQ(limited != nullptr, row.min.has_value()) << "limited class";
    EXPECT_EQ(variable->hasLimits, row.min.has_value());
    if (limited == nullptr)
        return;
    EXPECT_EQ(limited->hardMin, *row.min);
    EXPECT_EQ(limited->softMin, *row.min);
    EXPECT_EQ(limited->hardMax, *row.max);
    EXPECT_EQ(limited->softMax, *row.max);
    EXPECT_EQ(limited->minExclusive, Has(row.exclusive, "min"));
    EXPECT_EQ(limited->maxExclusive, Has(row.exclusive, "max"));
}

TEST(HeatExchangerVariablesTest, EveryVariableAsTabled) {
    const CHeatExchanger hx("Condenser");
    EXPECT_EQ(hx.GetName(), "Condenser");
    EXPECT_EQ(hx.GetVersion(), "3.03");
    EXPECT_EQ(hx.realVariables.size(), RealRows().size());
    EXPECT_EQ(hx.integerVariables.size(), IntegerRows().size());
    EXPECT_EQ(hx.stringVariables.size(), TextRows().size());
    EXPECT_EQ(hx.GetIndex().size(), 158u);

    for (const Row<double>& row : RealRows()) {
        SCOPED_TRACE(row.key);
        const framework::CRealVariable* v = hx.FindRealVariable(row.key);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->label, row.label);
        EXPECT_EQ(v->unitKind, row.unit);
        EXPECT_EQ(v->value, row.init);
        EXPECT_EQ(v->defaultValue, row.init);
        EXPECT_EQ(v->parametric, Has(row.flags, "P"));
        EXPECT_EQ(v->hiddenFromStudies, Has(row.flags, "H"));
        EXPECT_EQ(v->allowNegative, Has(row.flags, "N"));
        EXPECT_TRUE(v->allowDecimals);
        EXPECT_FALSE(v->varied);
        EXPECT_FALSE(v->freeText);
        ExpectLimits<CLimitedRealVariable>(v, row);
    }
    for (const Row<int>& row : IntegerRows()) {
        SCOPED_TRACE(row.key);
        const framework::CIntegerVariable* v = hx.FindIntegerVariable(row.key);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->label, row.label);
        EXPECT_EQ(v->unitKind, row.unit);
        EXPECT_EQ(v->value, row.init);
        EXPECT_EQ(v->defaultValue, row.init);
        EXPECT_EQ(v->parametric, Has(row.flags, "P"));
        EXPECT_FALSE(v->hiddenFromStudies);
        EXPECT_FALSE(v->allowNegative);
        EXPECT_FALSE(v->allowDecimals);
        EXPECT_FALSE(v->varied);
        EXPECT_FALSE(v->freeText);
        ExpectLimits<CLimitedIntegerVariable>(v, row);
    }
    for (const TextRow& row : TextRows()) {
        SCOPED_TRACE(row.key);
        const framework::CStringVariable* v = hx.FindStringVariable(row.key);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(dynamic_cast<const CLimitedStringVariable*>(v), nullptr);
        EXPECT_EQ(v->label, row.label);
        EXPECT_EQ(v->unitKind, row.unit);
        EXPECT_EQ(v->value, row.init);
        EXPECT_EQ(v->defaultValue, row.init);
        EXPECT_FALSE(v->parametric);
        EXPECT_FALSE(v->hiddenFromStudies);
        EXPECT_FALSE(v->allowNegative);
        EXPECT_FALSE(v->allowDecimals);
        EXPECT_FALSE(v->varied);
        EXPECT_TRUE(v->freeText);
    }
    // Keys compare exactly.
    EXPECT_EQ(hx.FindRealVariable("secfluidinlettemperature"), nullptr);
    EXPECT_EQ(hx.FindIntegerVariable("type"), nullptr);
    EXPECT_EQ(hx.FindStringVariable("EXCHANGERTYPE"), nullptr);
}

// Exposes the component's list of parametric candidates.
class CandidatesProbe : public CHeatExchanger {
public:
    using CHeatExchanger::CHeatExchanger;
    std::vector<std::string> Candidates() const {
        std::vector<std::string> keys;
        for (const framework::VariableEntry& entry : parametricVariables)
            keys.push_back(entry.variable->key);
        return keys;
    }
};

TEST(HeatExchangerVariablesTest, ParametricCandidatesLeaveOutTheHiddenFinPitches) {
    std::vector<std::string> expected;
    for (const Row<double>& row : RealRows()) {
        if (Has(row.flags, "P") && !Has(row.flags, "H"))
            expected.push_back(row.key);
    }
    for (const Row<int>& row : IntegerRows()) {
        if (Has(row.flags, "P"))
            expected.push_back(row.key);
    }
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(expected.size(), 58u);

    std::vector<std::string> candidates = CandidatesProbe("E").Candidates();
    std::sort(candidates.begin(), candidates.end());
    EXPECT_EQ(candidates, expected);
    for (const char* hidden : {"CoilDravelFinPitch", "CorvexFinPitch", "CoilHiddenFinPitch"})
        EXPECT_EQ(std::count(candidates.begin(), candidates.end(), hidden), 0) << hidden;
}

// Range checks at the bounds that matter: exclusive against inclusive.
TEST(HeatExchangerVariablesTest, RangeChecksAtTheBounds) {
    struct Case {
        const char* key;
        double value;
        int expected;
    };
    const Case realCases[] = {
        {"SecFluidInletTemperature", 411.63, framework::kAboveHardMaximum},
        {"SecFluidInletTemperature", 411.62, framework::kInRange},
        {"SecFluidOutletTemperature", 411.63, framework::kAboveHardMaximum},
        {"SecFluidPressure", 50000.0, framework::kBelowHardMinimum},
        {"CTPressureDrop", 0.0, framework::kInRange},
        {"CTPressureDrop", 15.0, framework::kInRange},
        {"CTTemperature", 213.14, framework::kBelowHardMinimum},
        {"CTTemperature", 423.16, framework::kAboveHardMaximum},
        {"TAHeatFluxXmax", 100000.0, framework::kInRange},
        {"TAMassFlowXmax", 100.0, framework::kInRange},
        {"PlateSecOutDiameter", 0.0, framework::kInRange},
        {"PlateSecInDiameter", 0.0, framework::kBelowHardMinimum},
        {"PlateRefInPortDiameter", 0.0, framework::kBelowHardMinimum},
        {"PlateRefOutPortDiameter", 0.0, framework::kBelowHardMinimum},
        {"SFFreezingTemperature", -1e300, framework::kInRange},
        {"CoilOuterDiameter", 1.0, framework::kInRange},
        {"CoilOuterDiameter", 1.000001, framework::kAboveHardMaximum},
        {"PlatePD", 1.0, framework::kInRange},
        {"PlatePD", 1.000001, framework::kAboveHardMaximum},
        {"SecFluidInletVelocity", 30.0, framework::kInRange},
        {"SecFluidInletVelocity", 30.0001, framework::kAboveHardMaximum},
        // Sizes no plate unit reaches: the port-centre distances and the
        // pitch refuse their bound itself, the loss ports take 1 m as the
        // plate's port does.
        {"PlateHPCD", std::nextafter(5.0, 0.0), framework::kInRange},
        {"PlateHPCD", 5.0, framework::kAboveHardMaximum},
        {"PlateVPCD", std::nextafter(10.0, 0.0), framework::kInRange},
        {"PlateVPCD", 10.0, framework::kAboveHardMaximum},
        {"PlatePP", std::nextafter(0.025, 0.0), framework::kInRange},
        {"PlatePP", 0.025, framework::kAboveHardMaximum},
        {"PlateRefInPortDiameter", 1.0, framework::kInRange},
        {"PlateRefInPortDiameter", std::nextafter(1.0, 2.0), framework::kAboveHardMaximum},
        {"PlateRefOutPortDiameter", 1.0, framework::kInRange},
        {"PlateRefOutPortDiameter", std::nextafter(1.0, 2.0), framework::kAboveHardMaximum},
        {"PlateSecInDiameter", 1.0, framework::kInRange},
        {"PlateSecInDiameter", std::nextafter(1.0, 2.0), framework::kAboveHardMaximum},
        {"PlateSecOutDiameter", 1.0, framework::kInRange},
        {"PlateSecOutDiameter", std::nextafter(1.0, 2.0), framework::kAboveHardMaximum},
    };
    const Case integerCases[] = {
        {"CoilDravelSpacing", 3, framework::kBelowHardMinimum},
        {"CoilDravelSpacing", 4, framework::kInRange},
        {"CoilDravelSpacing", 23, framework::kInRange},
        {"CoilDravelSpacing", 24, framework::kAboveHardMaximum},
        {"CorvexFinSpacing", 8, framework::kInRange},
        {"CorvexFinSpacing", 22, framework::kInRange},
        {"PlateNumberPlates", 3, framework::kBelowHardMinimum},
        {"PlateNumberPlates", 4, framework::kInRange},
        {"PlateNumberPlates", 1999, framework::kInRange},
        {"PlateNumberPlates", 2000, framework::kAboveHardMaximum},
        {"CoilNumberRows", 0, framework::kBelowHardMinimum},
        {"CoilNumberTubes", 0, framework::kBelowHardMinimum},
        {"CoilNumberCirc", 0, framework::kBelowHardMinimum},
        {"StandardConditions", kIntMin, framework::kInRange},
        {"StandardConditions", kIntMax, framework::kInRange},
    };
    const CHeatExchanger hx("E");
    const framework::CUnitSystems units;
    std::string message;
    for (const Case& c : realCases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        EXPECT_EQ(hx.FindRealVariable(c.key)->CheckValue(c.value, units, message), c.expected);
    }
    for (const Case& c : integerCases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        EXPECT_EQ(hx.FindIntegerVariable(c.key)->CheckValue(static_cast<int>(c.value), units, message), c.expected);
    }
}

}  // namespace
}  // namespace components
