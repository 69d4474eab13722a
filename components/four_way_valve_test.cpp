#include "components/four_way_valve.h"

#include <gtest/gtest.h>

#include "components/component_test_support.h"

namespace components {
namespace {

using namespace components::testing;

// The four-way valve's variables as its definition tables give them.
const std::vector<VariableRow> kFourWayValveVariables = {
    {Kind::LimitedReal, "ConstantSH", "Constant SH", 48, 0, "", Closed(0, 20), "D"},
    {Kind::LimitedReal, "APNominal", "Ap Nominal", 42, 14700, "", Closed(kSmallestPositive, kLargest), "D"},
    {Kind::LimitedReal, "EvapTemp", "Evaporation Temperature", 1, 280.37, "", Exclusive(174.28, 512.5, true, true),
     "DN"},
    {Kind::LimitedReal, "IntLeakage", "Internal Leakage", 60, 5e-5, "", Closed(kSmallestPositive, kLargest), "D"},
    {Kind::LimitedReal, "NominalSH", "Nominal SH", 48, 0, "", {0, 0, 20, kLargest, false, true}, "D"},
    {Kind::LimitedReal, "SubCooling", "SubCooling", 48, 8.333333, "", Closed(0, 40), "D"},
    {Kind::LimitedReal, "Superheat", "SuperHeat", 48, 11.11111, "", Closed(0, 40), "D"},
    {Kind::LimitedReal, "RefCapacity", "Refrigeration Capacity", 13, 2500, "", Closed(0, 1000000), "D"},
    {Kind::LimitedReal, "CondTemp", "Condensation Temperature", 1, 327.5944, "", Closed(174.28, 512.5), "DN"},
    {Kind::LimitedReal, "SucInDiameter", "Suction Inlet Diameter", 20, 0.00475, "", Closed(0, 1), "PD"},
    {Kind::Integer, "SelectedOption", "Modelo de Calculo", 0, 0, "", {}, ""},
    {Kind::Integer, "OptionLeakage", "Internal Leakage", 0, 0, "", {}, ""},
    {Kind::Integer, "NominalSH", "Nominal SH", 0, 0, "", {}, ""},
    {Kind::Text, "Refrigerant", "Refrigerant", 0, 0, "R22", {}, ""},
    {Kind::Text, "Condition", "Conditions", 0, 0, "ARI HT", {}, ""},
};

TEST(FourWayValveTest, VariablesAsDefined) {
    CFourWayValve valve("4waysvalve");
    ExpectDefinitions(valve, kFourWayValveVariables);
    EXPECT_EQ(valve.GetIndex().size(), kFourWayValveVariables.size()) << "the index holds every variable";
    ExpectRangeChecks(valve, {
                                 {"EvapTemp", false, 174.28, -2},
                                 {"EvapTemp", false, 512.5, 2},
                                 {"CondTemp", false, 174.28, 0},
                                 {"CondTemp", false, 512.5, 0},
                                 {"NominalSH", false, 25, 1},
                                 {"NominalSH", false, 1e300, 1},
                                 {"NominalSH", false, 0, 0},
                                 {"APNominal", false, 0, -2},
                                 {"APNominal", false, 1e-300, 0},
                                 {"IntLeakage", false, 0, -2},
                                 {"IntLeakage", false, 1e-300, 0},
                             });
}

TEST(FourWayValveTest, Archive) { ExpectArchiveBehaviour<CFourWayValve>("4waysvalve", kFourWayValveVariables); }

TEST(FourWayValveTest, ModelInput) {
    const std::string ratingPoint =
        Record("Refrigeration Capacity", "2.500000E+003") + Record("Ap Nominal", "1.470000E+004") +
        Record("Refrigerant", "'R22'") + Record("Evaporation Temperature", "2.803700E+002") +
        Record("SuperHeat", "1.111111E+001") + Record("Condensation Temperature", "3.275944E+002") +
        Record("SubCooling", "8.333333E+000") + Record("Suction Inlet Diameter", "4.750000E-003");
    const std::string leakageOff = "'Opcion de fugas'\n0\n.False.\n";
    const std::string leakageOn = "'Opcion de fugas'\n0\n.True.\n" + Record("Internal Leakage", "5.000000E-005");
    const std::string nominalOff = "'Opcion Nominal SH'\n0\n.False.\n";
    const std::string nominalOn = "'Opcion Nominal SH'\n0\n.True.\n" + Record("Nominal SH", "2.500000E+000");

    struct Case {
        const char* what;
        int option, leakage, nominal;
        bool withCases;
        std::string expected;
    };
    const Case cases[] = {
        {"as constructed", 0, 0, 0, false,
         Record("Modelo de Calculo", "0") + Record("Constant SH", "0.000000E+000")},
        {"switches ignored with the constant superheat", 0, 1, 3, false,
         Record("Modelo de Calculo", "0") + Record("Constant SH", "0.000000E+000")},
        {"nominal data, both switches off", 1, 0, 0, false,
         Record("Modelo de Calculo", "1") + ratingPoint + leakageOff + nominalOff},
        {"nominal data, nominal superheat on", 1, 0, 3, false,
         Record("Modelo de Calculo", "1") + ratingPoint + leakageOff + nominalOn},
        {"nominal data, leakage on", 1, -1, 0, false,
         Record("Modelo de Calculo", "1") + ratingPoint + leakageOn + nominalOff},
        {"nominal data, both on", 1, 1, 1, false,
         Record("Modelo de Calculo", "1") + ratingPoint + leakageOn + nominalOn},
        {"an unknown model writes only its record", 2, 1, 1, false, Record("Modelo de Calculo", "2")},
        {"varied suction diameter with cases", 1, 0, 0, true,
         Record("Modelo de Calculo", "1") + ratingPoint.substr(0, ratingPoint.find("'Suction Inlet Diameter'")) +
             CaseRecord("Suction Inlet Diameter", "4.000000E-003,5.000000E-003") + leakageOff + nominalOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFourWayValve valve("4waysvalve");
        valve.FindIntegerVariable("SelectedOption")->SetValue(c.option);
        valve.FindIntegerVariable("OptionLeakage")->SetValue(c.leakage);
        valve.FindIntegerVariable("NominalSH")->SetValue(c.nominal);
        valve.FindRealVariable("NominalSH")->SetValue(2.5);
        valve.FindStringVariable("Condition")->SetValue("ARI LT");
        auto* diameter = valve.FindRealVariable("SucInDiameter");
        diameter->varied = true;
        diameter->caseValues = {0.004, 0.005};
        EXPECT_EQ(ModelInput(valve, c.withCases), c.expected);
    }
}

}  // namespace
}  // namespace components
