/*
 * Drives ParametricInput with scripted records instead of a real input file: a label, a flag and a
 * value record for each item. Reading an item stores its value, or the first case's value when the
 * flag is odd, straight into the caller's variable. ApplyCase then overwrites the varied variables
 * with the values of a later case and leaves fixed ones alone. The variables must therefore
 * outlive the ApplyCase calls, as ParametricInput holds pointers to them. The constructor takes
 * the case count before the parameter count, and the last test probes the limits these two set.
 */
#include "auxiliary/kestrel/parametric_input.h"

#include <gtest/gtest.h>

#include "auxiliary/kestrel/testdata/scripted_reader.h"

namespace auxiliary {
namespace {

using testing::ScriptedReader;

// Flags are read by their lowest bit: 2 is one value, 3 one value per case.
TEST(ParametricInputTest, FlagParityDecidesParametric) {
    struct Row {
        std::string flag;
        bool parametric;
    };
    for (const Row& row : {Row{"0", false}, Row{"1", true}, Row{"2", false}, Row{"3", true}}) {
        SCOPED_TRACE(row.flag);
        ScriptedReader reader(
            {{"'label'"},
             {row.flag},
             row.parametric ? std::vector<std::string>{"1", "2", "3"} : std::vector<std::string>{"7"}});
        // Three cases and room for one varied item, so the rows with an odd flag need three values
        // and just fit the declared count.
        ParametricInput input(reader, 3, 1);
        double value = 0;
        input.ReadRealInput(value);
        EXPECT_EQ(input.parametricItemCount(), row.parametric ? 1 : 0);
        // No ApplyCase has run yet: a varied item already holds its first case's value, 1.0, after
        // reading.
        EXPECT_EQ(value, row.parametric ? 1.0 : 7.0);
        // Shows that label, flag and value took one read operation each, whichever way the flag
        // went.
        EXPECT_EQ(reader.remaining(), 0u);
    }
}

TEST(ParametricInputTest, CasesStoreTheirValuesIntoEachType) {
    ScriptedReader reader({{"'r'"},
                           {"1"},
                           {"1.0", "2.0", "3.0"},
                           {"'i'"},
                           {"1"},
                           {"4", "5", "6"},
                           {"'t'"},
                           {"1"},
                           {"R134a", "R22", "R22"},
                           {"'fixed'"},
                           {"0"},
                           {"9.5"}});
    // The declared count of 3 covers the real, integer and text items; the fourth item has flag 0
    // and takes up no place.
    ParametricInput input(reader, 3, 3);
    double real = 0, fixed = 0;
    std::int32_t integer = 0;
    std::string text;
    input.ReadRealInput(real);
    input.ReadIntegerInput(integer);
    input.ReadTextInput(text);
    input.ReadRealInput(fixed);
    EXPECT_EQ(text, padText("R134a", 80));

    const std::vector<std::tuple<double, int, std::string>> expected{
        {1.0, 4, "R134a"}, {2.0, 5, "R22"}, {3.0, 6, "R22"}};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        input.ApplyCase(i);
        EXPECT_EQ(real, std::get<0>(expected[i - 1]));
        EXPECT_EQ(integer, std::get<1>(expected[i - 1]));
        EXPECT_EQ(text, padText(std::get<2>(expected[i - 1]), 80));
        EXPECT_EQ(text.size(), 80u);
        // No case may touch an item that was read with an even flag.
        EXPECT_EQ(fixed, 9.5);
    }
}

// A text ends at its first zero byte, fixed or per case: what follows it
// would otherwise reach the results file while the property library sets
// up the fluid named before it.
TEST(ParametricInputTest, TextsEndAtTheirFirstZeroByte) {
    // The explicit length of 10 (5 + 1 + 4) keeps the zero byte and the text after it; without it
    // the string would end at "R134a".
    const std::string withZero("R134a\0junk", 10);
    ScriptedReader reader({{"'fixed'"}, {"0"}, {withZero}, {"'t'"}, {"1"}, {withZero, std::string("\0R22", 4)}});
    ParametricInput input(reader, 2, 1);
    std::string fixed, varied;
    input.ReadTextInput(fixed);
    input.ReadTextInput(varied);
    const std::string r134a = "R134a" + std::string(75, ' ');
    EXPECT_EQ(fixed, r134a);
    input.ApplyCase(1);
    EXPECT_EQ(varied, r134a);
    // The second case's text starts with the zero byte, so nothing of "R22" remains and the result
    // is 80 blanks.
    input.ApplyCase(2);
    EXPECT_EQ(varied, std::string(80, ' '));
}

// A parametric array fills every element for case 1; later cases set only
// the first element.
TEST(ParametricInputTest, ArrayItem) {
    ScriptedReader reader({{"'a'"}, {"1"}, {"0.7", "0.8"}, {"'b'"}, {"0"}, {"0.5", "0.6", "0.9"}});
    ParametricInput input(reader, 2, 1);
    std::vector<double> a(20, 0.0), b(20, 0.25);
    input.ReadRealArrayInput(a, 1);
    // One value is asked for, so 0.6 and 0.9 in the record go unused and b[1] keeps its initial
    // 0.25.
    input.ReadRealArrayInput(b, 1);
    for (double element : a)
        EXPECT_EQ(element, 0.7);
    EXPECT_EQ(b[0], 0.5);
    EXPECT_EQ(b[1], 0.25);
    input.ApplyCase(2);
    EXPECT_EQ(a[0], 0.8);
    EXPECT_EQ(a[1], 0.7);
    EXPECT_EQ(a[19], 0.7);
}

TEST(ParametricInputTest, RefusesParametricItemsBeyondTheDeclaredCount) {
    struct Row {
        const char* name;
        int cases;
        int parameters;
        int itemsAccepted;
    };
    // The last row has room for two varied items but no cases, so the first item is already
    // refused.
    for (const Row& row : {Row{"K = 2, third item", 2, 2, 2}, Row{"K = 0", 2, 0, 0}, Row{"N = 0", 0, 2, 0}}) {
        SCOPED_TRACE(row.name);
        ScriptedReader reader({{"'x'"}, {"1"}, {"1", "2"}, {"'x'"}, {"1"}, {"1", "2"}, {"'x'"}, {"1"}, {"1", "2"}});
        ParametricInput input(reader, row.cases, row.parameters);
        double a = 0, b = 0, c = 0;
        int accepted = 0;
        try {
            input.ReadRealInput(a);
            ++accepted;
            input.ReadRealInput(b);
            ++accepted;
            input.ReadRealInput(c);
            ++accepted;
            ADD_FAILURE() << "no error";
        } catch (const KestrelInputError& error) {
            EXPECT_NE(std::string(error.what()).find("parametric"), std::string::npos) << error.what();
        }
        // The counter stops at the read that threw: with K = 2 both allowed items must pass before
        // the third fails.
        EXPECT_EQ(accepted, row.itemsAccepted);
    }
}

}  // namespace
}  // namespace auxiliary
