#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/heat_exchanger.h"
#include "framework/settings_files.h"

namespace components {
namespace {

using framework::KeyLabelPair;
using Pairs = std::vector<KeyLabelPair>;

std::vector<std::string> Keys(const Pairs& pairs) {
    std::vector<std::string> keys;
    for (const KeyLabelPair& pair : pairs)
        keys.push_back(pair.first);
    return keys;
}

// Sets the six exchanger-type switches of the configuration for one test and
// puts the previous values back.
class TypeSwitches {
public:
    TypeSwitches(int constTemp, int totalArea, int corvex, int coil, int coilDrv, int plates) : m_saved(Fields()) {
        Set({constTemp, totalArea, corvex, coil, coilDrv, plates});
    }
    ~TypeSwitches() { Set(m_saved); }

private:
    static std::vector<int*> Pointers() {
        framework::CConfiguration& c = framework::theConfiguration;
        return {&c.SHOWCONSTANTTEMP, &c.SHOWTOTALAREA, &c.CORVEXDRAVEL,
                &c.COILNORMAL,       &c.COILDRAVEL,    &c.SHOWPLATES};
    }
    static std::vector<int> Fields() {
        std::vector<int> values;
        for (int* p : Pointers())
            values.push_back(*p);
        return values;
    }
    static void Set(const std::vector<int>& values) {
        std::vector<int*> pointers = Pointers();
        for (std::size_t i = 0; i < pointers.size(); ++i)
            *pointers[i] = values[i];
    }
    std::vector<int> m_saved;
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
