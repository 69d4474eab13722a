// How many exchangers of a cycle hold a value: the count that decides whether
// a deleted exchanger is the cycle's last condenser or evaporator.
#include "cycle/real_cycle_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/component.h"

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

    CExchangerList list{"Exchangers List"};
};

TEST_F(ExchangerListCountTest, EmptyListCountsNothing) {
    EXPECT_EQ(list.CountWithValue("Type", 0), 0);
    EXPECT_EQ(list.CountWithValue("NoSuchKey", 0), 0);
}

TEST_F(ExchangerListCountTest, CountsTheIntegersEqualToTheValue) {
    Add("Condenser 1", 0, 323.15, "ConstTemp");
    Add("condenser 2", 0, 300.15, "Coil");
    Add("Evaporator 1", 1, 323.15, "Coil");
    struct Row {
        const char* key;
        int value;
        int expected;
    };
    const Row rows[] = {
        {"Type", 0, 2},
        {"Type", 1, 1},
        {"Type", 2, 0},
        {"NoSuchKey", 0, -1},
        // A real or a text is no integer variable.
        {"CTTemperature", 50, -1},
        {"ExchangerType", 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " " + std::to_string(row.value));
        EXPECT_EQ(list.CountWithValue(row.key, row.value), row.expected);
    }
}

}  // namespace
}  // namespace cycle
