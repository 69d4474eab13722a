#include "components/liquid_suction_exchanger.h"

#include <gtest/gtest.h>

#include "components/component_test_support.h"

namespace components {
namespace {

using namespace components::testing;

// The liquid-to-suction exchanger's variables as its definition tables give them.
const std::vector<VariableRow> kSuctionExchangerVariables = {
    {Kind::LimitedReal, "ConstantExtraSC", "Constant ExtraSubcooling", 48, 0, "", Closed(0, 30), "D"},
    {Kind::LimitedReal, "UA", "UA", 31, 0, "", Closed(0, 300), "D"},
    {Kind::LimitedReal, "EvapTemp", "Evaporation Temperature", 1, 280.37, "", Exclusive(174.28, 512.5, true, true),
     "DN"},
    {Kind::LimitedReal, "Subcooling", "Subcooling", 48, 8.333333, "", Closed(0, 40), "D"},
    {Kind::LimitedReal, "Superheat", "Superheat", 48, 11.11111, "", Closed(0, 40), "D"},
    {Kind::LimitedReal, "CondTemp", "Condensation Temperature", 1, 327.5944, "", Closed(174.28, 512.5), "DN"},
    {Kind::LimitedReal, "RefCapacity", "Refrigeration Capacity", 13, 2500, "", Exclusive(0, 1000000, true, true),
     "D"},
    {Kind::LimitedReal, "LiquidVolume", "Liquid Volume", 17, 5e-6, "", Closed(kSmallestPositive, kLargest), "D"},
    {Kind::Integer, "SelectedOption", "Modelo de calculo", 0, 0, "", {}, ""},
    {Kind::Integer, "LiquidVolume", "", 0, 0, "", {}, ""},
    {Kind::Text, "Refrigerant", "Refrigerant", 0, 0, "R22", {}, ""},
    {Kind::Text, "Condition", "Conditions", 0, 0, "ARI HT", {}, ""},
};

TEST(LiquidSuctionExchangerTest, VariablesAsDefined) {
    CLiquidSuctionExchanger exchanger("LiquidSuction");
    ExpectDefinitions(exchanger, kSuctionExchangerVariables);
    EXPECT_EQ(exchanger.GetIndex().size(), kSuctionExchangerVariables.size()) << "the index holds every variable";
    ExpectRangeChecks(exchanger, {
                                     {"RefCapacity", false, 0, -2},
                                     {"RefCapacity", false, 1000000, 2},
                                     {"RefCapacity", false, 999999, 0},
                                     {"EvapTemp", false, 174.28, -2},
                                     {"CondTemp", false, 174.28, 0},
                                     {"LiquidVolume", false, 0, -2},
                                     {"LiquidVolume", false, 1e-300, 0},
                                 });
}

TEST(LiquidSuctionExchangerTest, Archive) {
    ExpectArchiveBehaviour<CLiquidSuctionExchanger>("LiquidSuction", kSuctionExchangerVariables);
}

TEST(LiquidSuctionExchangerTest, ModelInput) {
    const std::string ratingPoint =
        Record("Condensation Temperature", "3.275944E+002") + Record("Subcooling", "8.333333E+000") +
        Record("Evaporation Temperature", "2.803700E+002") + Record("Superheat", "1.111111E+001") +
        Record("Refrigeration Capacity", "2.500000E+003") + Record("Refrigerant", "'R22'");
    const std::string volumeOff = "'Volumen liquido habilitado'\n0\n.False.\n";
    const std::string volumeOn =
        "'Volumen liquido habilitado'\n0\n.True.\n" + Record("Liquid Volume", "5.000000E-006");

    struct Case {
        const char* what;
        int option, volume;
        bool withCases;
        std::string expected;
    };
    const Case cases[] = {
        {"as constructed", 0, 0, false,
         Record("Modelo de calculo", "0") + Record("Constant ExtraSubcooling", "0.000000E+000")},
        {"UA, the volume switch has no effect", 1, 1, false,
         Record("Modelo de calculo", "1") + Record("UA", "0.000000E+000")},
        {"rating point without volume", 2, 0, false, Record("Modelo de calculo", "2") + ratingPoint + volumeOff},
        {"rating point with volume", 2, 1, false, Record("Modelo de calculo", "2") + ratingPoint + volumeOn},
        {"another switch value counts as on", 2, -4, false,
         Record("Modelo de calculo", "2") + ratingPoint + volumeOn},
        {"an unknown model writes only its record", 3, 1, false, Record("Modelo de calculo", "3")},
        {"varied constant subcooling with cases", 0, 0, true,
         Record("Modelo de calculo", "0") + CaseRecord("Constant ExtraSubcooling", "1.000000E+000,2.000000E+000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLiquidSuctionExchanger exchanger("LiquidSuction");
        exchanger.FindIntegerVariable("SelectedOption")->SetValue(c.option);
        exchanger.FindIntegerVariable("LiquidVolume")->SetValue(c.volume);
        exchanger.FindStringVariable("Condition")->SetValue("ARI LT");
        auto* extra = exchanger.FindRealVariable("ConstantExtraSC");
        extra->varied = true;
        extra->caseValues = {1.0, 2.0};
        EXPECT_EQ(ModelInput(exchanger, c.withCases), c.expected);
    }
}

}  // namespace
}  // namespace components
