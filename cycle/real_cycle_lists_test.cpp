// How many exchangers of a cycle hold a value: the count that decides whether
// a deleted exchanger is the cycle's last condenser or evaporator.
#include "cycle/real_cycle_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "fluids/staged_refrigerants_test_support.h"
#include "framework/component.h"
#include "framework/context.h"

namespace cycle {
namespace {

class ExchangerListCountTest : public ::testing::Test {
protected:
    void Add(const std::string& name, int type, double ctTemperature_K, const std::string& exchangerType) {
        components::CHeatExchanger exchanger(name);
        exchanger.FindIntegerVariable("Type")->value = type;
        exchanger.FindRealVariable("CTTemperature")->value = ctTemperature_K;
        exchanger.FindStringVariable("ExchangerType")->value = exchangerType;
        list.AddCopy(exchanger);
    }

    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
    CExchangerList list{"Exchangers List"};
};

TEST_F(ExchangerListCountTest, EmptyListCountsNothing) {
    EXPECT_EQ(list.CountWithValue("Type", "0", framework::kIntegerKind), 0);
    EXPECT_EQ(list.CountWithValue("NoSuchKey", "0", framework::kIntegerKind), 0);
}

TEST_F(ExchangerListCountTest, CountsByKind) {
    Add("Condenser 1", 0, 323.15, "ConstTemp");
    Add("condenser 2", 0, 300.15, "Coil");
    Add("Evaporator 1", 1, 323.15, "Coil");
    struct Row {
        const char* key;
        const char* text;
        int kind;
        int expected;
    };
    // 323.15 K is 50 °C exactly in double precision ("%.20f" of
    // 323.15 - 273.15), 300.15 K is 27 °C.
    const Row rows[] = {
        {"Type", "0", framework::kIntegerKind, 2},
        {"Type", "1", framework::kIntegerKind, 1},
        {"Type", "1 condenser", framework::kIntegerKind, 1},  // read like atoi
        {"Type", "", framework::kIntegerKind, 2},              // atoi of nothing is 0
        {"CTTemperature", "50.00000000000000000000", framework::kRealKind, 2},
        {"CTTemperature", "27.00000000000000000000", framework::kRealKind, 1},
        {"CTTemperature", "50", framework::kRealKind, 0},       // the whole text with 20 decimals
        {"CTTemperature", "323.15000000000000000000", framework::kRealKind, 0},  // display units, not SI
        {"ExchangerType", "Coil", framework::kStringKind, 2},
        {"ExchangerType", "coil", framework::kStringKind, 0},  // exact
        {"NoSuchKey", "0", framework::kIntegerKind, -1},
        {"Type", "0", framework::kStringKind, -1},  // Type is no text
        {"ExchangerType", "Coil", framework::kRealKind, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " '" + row.text + "' kind " + std::to_string(row.kind));
        EXPECT_EQ(list.CountWithValue(row.key, row.text, row.kind), row.expected);
    }
}

}  // namespace
}  // namespace cycle
