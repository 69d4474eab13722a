#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/coil_pattern.h"
#include "components/heat_exchanger.h"
#include "components/secondary_fluid.h"
#include "framework/context.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"

namespace components {
namespace {

using framework::CLimitedRealVariable;
using framework::KeyLabelPair;
using Pairs = std::vector<KeyLabelPair>;

std::vector<std::string> Keys(const Pairs& pairs) {
    std::vector<std::string> keys;
    for (const KeyLabelPair& pair : pairs)
        keys.push_back(pair.first);
    return keys;
}

// The six exchanger-type switches on a configuration of the test's own,
// which the exchanger reads while the object lives.
class TypeSwitches {
public:
    TypeSwitches(int constTemp, int totalArea, int corvex, int coil, int coilDrv, int plates) {
        m_configuration.SHOWCONSTANTTEMP = constTemp;
        m_configuration.SHOWTOTALAREA = totalArea;
        m_configuration.CORVEXDRAVEL = corvex;
        m_configuration.COILNORMAL = coil;
        m_configuration.COILDRAVEL = coilDrv;
        m_configuration.SHOWPLATES = plates;
    }

private:
    framework::CConfiguration m_configuration = framework::theConfiguration;
    framework::ScopedContext m_context{{.configuration = &m_configuration}};
};

TEST(HeatExchangerTablesTest, TypesOfferedFollowTheConfigurationSwitches) {
    struct Case {
        std::vector<int> switches;  // ConstTemp, TotArea, Corvex, Coil, CoilDrv, Plates
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1}, {"ConstTemp", "TotArea", "Corvex", "Coil", "CoilDrv", "Plates"}},
        {{0, 0, 0, 1, 0, 1}, {"Coil", "Plates"}},
        {{0, 0, 0, 0, 0, 0}, {}},
        {{2, 1, 2, 0, 1, -1}, {"TotArea", "CoilDrv"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.switches));
        const std::vector<int>& s = c.switches;
        TypeSwitches scope(s[0], s[1], s[2], s[3], s[4], s[5]);
        EXPECT_EQ(Keys(CHeatExchanger("E").exchangerTypes), c.expected);
    }
    TypeSwitches all(1, 1, 1, 1, 1, 1);
    EXPECT_EQ(CHeatExchanger("E").exchangerTypes, (Pairs{{"ConstTemp", "Constant Evap/Cond Temperature"},
                                                         {"TotArea", "Total Area"},
                                                         {"Corvex", "MX\xB2 Micro-channel"},
                                                         {"Coil", "Coil"},
                                                         {"CoilDrv", "Round tube plate fin"},
                                                         {"Plates", "Plates"}}));
}

TEST(HeatExchangerTablesTest, OptionAndCodeLists) {
    const CHeatExchanger hx("E");
    EXPECT_EQ(hx.flowInputOptions, (Pairs{{"FlowRate", "Flow Rate"}, {"InletVeloc", "Face Velocity"}}));
    EXPECT_EQ(hx.uCorrelations, (Pairs{{"Constant", "Constant"},
                                       {"UHeatFlux", "U. vs. Heat Flux"},
                                       {"UMassFlow", "U. vs. Sec. Fluid Mass Flow"}}));
    EXPECT_EQ(hx.channelTypeCodes, (std::vector<LabelledValue>{{0, "L"}, {1, "M"}, {2, "H"}}));
    EXPECT_EQ(hx.innerSurfaceCodes, (std::vector<LabelledValue>{{0, "Smooth"}, {1, "Riffled"}}));
    EXPECT_EQ(hx.finTypeCodes,
              (std::vector<LabelledValue>{{0, "Louvered"}, {1, "Plain"}, {2, "Wavy"}, {3, "SuperSlit"}}));
    EXPECT_EQ(hx.finSpacingModeCodes, (std::vector<LabelledValue>{{0, "Fin Pitch"}, {1, "Fin Density"}}));
}

// Values of the secondary-fluid table: freezing temperature (K) and
// concentration (fraction), each with its range.
TEST(HeatExchangerTablesTest, SecondaryFluids) {
    struct Brine {
        const char* name;
        double freezing, freezingMin, freezingMax, concentration, concentrationMin, concentrationMax;
    };
    const Brine brines[] = {
        {"Ammonia/Water", 243.15, 223.15, 263.15, 0.157, 0.078, 0.236},
        {"Calcium Chloride/Water", 248.15, 228.15, 268.15, 0.192, 0.09, 0.294},
        {"Ethyl Alcohol/Water", 248.15, 228.15, 268.15, 0.355, 0.11, 0.6},
        {"Ethylen Glycol/Water", 250.15, 228.15, 273.15, 0.28, 0, 0.56},
        {"Glycerol/Water", 250.65, 233.15, 268.15, 0.4125, 0.195, 0.63},
        {"Magnesium Chloride/Water", 258.15, 243.15, 273.15, 0.1025, 0, 0.205},
        {"Methyl Alcohol/Water", 245.15, 223.15, 268.15, 0.276, 0.078, 0.474},
        {"Potasium Acetate/Water", 248.15, 228.15, 268.15, 0.26, 0.11, 0.41},
        {"Potasium Carbonate/Water", 255.65, 238.15, 273.15, 0.195, 0, 0.39},
        {"Propylen Glycol/Water", 248.15, 228.15, 268.15, 0.36, 0.15, 0.57},
        {"Sodium Chloride/Water", 262.8, 252.45, 273.15, 0.115, 0, 0.23},
    };
    const CHeatExchanger hx("E");
    ASSERT_EQ(hx.secondaryFluids.size(), 13u);
    EXPECT_EQ(hx.secondaryFluids.front()->GetName(), "Air");
    EXPECT_EQ(hx.secondaryFluids.back()->GetName(), "Water");

    auto range = [](const CSecondaryFluid& fluid, const char* key) {
        const auto* v = dynamic_cast<const CLimitedRealVariable*>(fluid.FindRealVariable(key));
        EXPECT_NE(v, nullptr) << key;
        return v;
    };
    for (std::size_t i = 0; i < std::size(brines); ++i) {
        const Brine& b = brines[i];
        SCOPED_TRACE(b.name);
        const CSecondaryFluid& fluid = *hx.secondaryFluids[i + 1];
        EXPECT_EQ(fluid.GetName(), b.name);
        const CLimitedRealVariable* t = range(fluid, "FreezingTemp");
        const CLimitedRealVariable* c = range(fluid, "FixConcentration");
        ASSERT_TRUE(t != nullptr && c != nullptr);
        EXPECT_EQ(t->value, b.freezing);
        EXPECT_EQ(t->hardMin, b.freezingMin);
        EXPECT_EQ(t->softMin, b.freezingMin);
        EXPECT_EQ(t->softMax, b.freezingMax);
        EXPECT_EQ(t->hardMax, b.freezingMax);
        EXPECT_EQ(c->value, b.concentration);
        EXPECT_EQ(c->hardMin, b.concentrationMin);
        EXPECT_EQ(c->softMin, b.concentrationMin);
        EXPECT_EQ(c->softMax, b.concentrationMax);
        EXPECT_EQ(c->hardMax, b.concentrationMax);
    }
    // Air and Water keep the unbounded ranges a fluid is built with.
    const framework::CUnitSystems units;
    for (const CSecondaryFluid* fluid : {hx.secondaryFluids.front().get(), hx.secondaryFluids.back().get()}) {
        SCOPED_TRACE(fluid->GetName());
        for (const char* key : {"FreezingTemp", "FixConcentration"}) {
            const CLimitedRealVariable* v = range(*fluid, key);
            ASSERT_NE(v, nullptr);
            std::string message;
            for (double value : {-1e300, 0.0, 1e300})
                EXPECT_EQ(v->CheckValue(value, units, message), framework::kInRange) << key << " " << value;
        }
    }
}

TEST(HeatExchangerTablesTest, CoilPatternsAndTheirFinTypes) {
    const CHeatExchanger hx("E");
    std::vector<std::string> names;
    for (const auto& pattern : hx.coilPatterns)
        names.push_back(pattern->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D", "F", "H", "K", "L"}));

    // Fin types of the pattern table, sorted by label.
    const Pairs finTypesA{{"Corrugated", "Corrugated"}, {"Flat", "Flat"}};
    const Pairs finTypesB{{"Corrugated", "Corrugated"},
                          {"Flat", "Flat"},
                          {"PELLOWAY", "PELLOWAY"},
                          {"QUORLAN", "QUORLAN"},
                          {"Sinewave", "Sinewave"}};
    struct Case {
        std::string text;
        int index;
        Pairs finTypes;
    };
    const Case cases[] = {
        {"L", 7, {{"Flat", "Flat"}, {"Sinewave", "Sinewave"}}},
        {"b", 1, finTypesB},
        {"HK", 5, finTypesB},
        {"M", 0, finTypesA},
        {"", 0, finTypesA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        Pairs out{{"stale", "stale"}};
        int index = -1;
        hx.ListPatternFinTypes(c.text, out, index);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(out, c.finTypes);
    }
}

TEST(HeatExchangerTablesTest, InletConnections) {
    struct Row {
        const char* key;
        const char* label;
        double diameter;  // m
    };
    const Row rows[] = {
        {"1/4", "1/4", 0.00635},  {"3/8", "3/8", 0.009525},           {"1/2", "1/2", 0.0127},
        {"5/8", "5/8", 0.015875}, {"3/4", "3/4 *30mm Core", 0.01905},
    };
    const CHeatExchanger hx("E");
    ASSERT_EQ(hx.inletConnections.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].key);
        const InletConnection& entry = hx.inletConnections[i];
        EXPECT_EQ(entry.key, rows[i].key);
        EXPECT_EQ(entry.label, rows[i].label);
        ASSERT_NE(entry.diameter, nullptr);
        const framework::CRealVariable& d = *entry.diameter;
        EXPECT_EQ(d.key, "CorvexInletConnDiamValue");
        EXPECT_EQ(d.label, "Inlet Connection Diameter Value");
        EXPECT_EQ(d.unitKind, 35);
        EXPECT_EQ(d.value, rows[i].diameter);
        EXPECT_EQ(d.defaultValue, rows[i].diameter);
        EXPECT_FALSE(d.parametric || d.varied || d.hiddenFromStudies || d.allowNegative || d.freeText);
        EXPECT_TRUE(d.allowDecimals);
    }
}

// Values of the table of the total-area exchanger's lists.
TEST(HeatExchangerTablesTest, ListVariablesAsConstructed) {
    struct Row {
        const framework::CRealArrayVariable* list;
        const char* key;
        const char* label;
        int unit;
        std::vector<double> values;
        bool limited;
        double min, max;
    };
    const CHeatExchanger hx("E");
    const Row rows[] = {
        {hx.TAHeatFluxPoints.get(), "TAHeatFluxPoints", "Heat Flux", 34, {}, true, 0, 100000},
        {hx.TUAHeatFluxPoints.get(), "TUAHeatFluxPoints", "U", 29, {}, true, 1, 20000},
        {hx.TAMassFlowPoints.get(), "TAMassFlowPoints", "Mass Flow", 33, {}, true, 0, 100},
        {hx.TUAMassFlowPoints.get(), "TUAMassFlowPoints", "U", 29, {}, true, 1, 20000},
        {hx.TAHeatFluxDegree.get(), "TAHeatFluxDegree", "Coefficients", 29, {1800}, false, 0, 0},
        {hx.TAMassFlowDegree.get(), "TAMassFlowDegree", "Coefficients", 29, {1800}, false, 0, 0},
        {hx.TAConstantDegree.get(), "TAConstantDegree", "Coefficients", 29, {1800}, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        ASSERT_NE(row.list, nullptr);
        const auto* limited = dynamic_cast<const framework::CLimitedRealArrayVariable*>(row.list);
        ASSERT_EQ(limited != nullptr, row.limited);
        EXPECT_EQ(row.list->key, row.key);
        EXPECT_EQ(row.list->label, row.label);
        EXPECT_EQ(row.list->unitKind, row.unit);
        EXPECT_EQ(row.list->values, row.values);
        EXPECT_FALSE(row.list->parametric || row.list->varied || row.list->hiddenFromStudies || row.list->freeText);
        EXPECT_TRUE(row.list->allowDecimals);
        EXPECT_EQ(row.list->allowNegative, !row.limited);
        if (limited != nullptr) {
            EXPECT_EQ(limited->hardMin, row.min);
            EXPECT_EQ(limited->softMin, row.min);
            EXPECT_EQ(limited->softMax, row.max);
            EXPECT_EQ(limited->hardMax, row.max);
            EXPECT_FALSE(limited->minExclusive || limited->maxExclusive);
        }
    }
}

}  // namespace
}  // namespace components
