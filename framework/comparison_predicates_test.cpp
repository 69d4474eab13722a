/*
 * Exercises the text order, the wrapping prefix search, the name and option predicates, and the
 * equality of numbers as printed. Most tests run a table of rows, with SCOPED_TRACE or a message
 * naming the row that failed. The thickness test alone depends on shared state: it loads the unit
 * systems and selects one before it compares.
 */
#include "framework/comparison_predicates.h"

#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "framework/unit_systems_fixture.h"

namespace framework {
namespace {

// The name predicates are templates that need only GetName(), so this small type is enough to
// instantiate them.
struct Named {
    std::string name;
    std::string GetName() const { return name; }
};

TEST(ComparisonPredicatesTest, CaseInsensitiveTextOrder) {
    struct Row {
        std::string a;
        std::string b;
        int sign;
    };
    const Row rows[] = {
        {"abc", "ABC", 0}, {"abc", "abd", -1},   {"ab", "abc", -1},
        {"", "", 0},       {"[", "a", -1},        // '[' (0x5B) against 'a' (0x61): letters compare lower case
        {"Z", "_", 1},     {"\xC9", "\xE9", -1},  // beyond ASCII bytes compare as they are
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.a + " / " + row.b);
        int result = CompareNoCase(row.a, row.b);
        // Only the sign of CompareNoCase is promised, its size being a byte difference or 1, so
        // the result is reduced to -1, 0 or 1 before it is compared.
        EXPECT_EQ((result > 0) - (result < 0), row.sign);
    }
}

// A list box's selection by typed prefix: the search starts after `start`
// and wraps round to it.
TEST(ComparisonPredicatesTest, PrefixSelection) {
    const std::vector<std::string> texts = {"Constant", "Gnielinski", "gnielinski (short)", "Shah", "c"};
    struct Row {
        std::string prefix;
        int start;
        int found;
    };
    const Row rows[] = {
        {"GNIELINSKI", -1, 1},  // case ignored; the first that begins with it
        {"gnielinski", 1, 2},   // after the start first
        {"Shah", 3, 3},         // the start itself is searched last
        {"c", 0, 4},            // from the one after the start ...
        {"C", 4, 0},            // ... round to the first
        {"Sha", -1, 3},         // a prefix of the text
        {"Shahx", -1, -1},      // longer than every text that starts alike
        {"", -1, 0},            // the empty prefix begins every text
        {"", 0, 1},
        {"Shah", 17, 3},  // a start outside the list searches from the first
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.prefix + " from " + std::to_string(row.start));
        EXPECT_EQ(FindPrefixIgnoringCase(texts, row.prefix, row.start), row.found);
    }
    // With no entries even the empty prefix, which matches any text, finds nothing.
    EXPECT_EQ(FindPrefixIgnoringCase({}, "", -1), -1);
}

TEST(ComparisonPredicatesTest, ComponentNames) {
    Named copper{"copper"}, aluminium{"Aluminium"}, copperUpper{"COPPER"};
    std::vector<const Named*> list{&copper, &aluminium};
    std::sort(list.begin(), list.end(), ComponentNameLess<Named>);
    EXPECT_EQ(list.front(), &aluminium);
    EXPECT_TRUE(ComponentNameEqual(&copper, &copperUpper));
    // A set treats two names as the same when neither sorts before the other, so "COPPER" is
    // refused while "copper" is present.
    std::set<const Named*, CComponentNameLess> set{&copper};
    EXPECT_FALSE(set.insert(&copperUpper).second) << "names equal without regard to case are one entry";
}

TEST(ComparisonPredicatesTest, OptionEntries) {
    KeyLabelPair a{"Coil", "Round Tube"}, b{"COIL", "round tube"}, c{"Plates", "Brazed plates"};
    EXPECT_TRUE(KeyLabelPairFirstEqual(a, b));
    EXPECT_FALSE(KeyLabelPairFirstEqual(a, c));
    EXPECT_TRUE(KeyLabelPairSecondEqual(a, b));
    // Labels that differ in case only must be unordered both ways round; a sorted container would
    // otherwise keep them as two entries.
    EXPECT_FALSE(KeyLabelPairSecondLess(a, b));
    EXPECT_FALSE(KeyLabelPairSecondLess(b, a));
    EXPECT_TRUE(KeyLabelPairSecondLess(c, a));
}

TEST(ComparisonPredicatesTest, NumbersComparedAsPrinted) {
    struct Row {
        double a;
        double b;
        int decimals;
        bool equal;
    };
    // 1.04 and 1.01 both print 1.0 with one decimal but 1.04 and 1.01 with two. The third row
    // requires 0.5 to print as 0 without decimals, as 0.49 does, so it pins down how a tie is
    // rounded.
    const Row rows[] = {
        {1.04, 1.01, 1, true}, {1.04, 1.01, 2, false}, {0.5, 0.49, 0, true}, {-0.001, 0.001, 2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.a) + " " + std::to_string(row.b));
        EXPECT_EQ(RealsEqualToDecimals(row.a, row.b, row.decimals), row.equal);
    }
    // "-0.00" and "0.00" print differently.
    EXPECT_FALSE(RealsEqualToDecimals(-0.001, 0.001, 2));

    // d1 and d2 both print 0.009525 although their texts and wall thicknesses differ, which also
    // shows that only the outer diameter counts; d3 prints 0.009526.
    DiameterEntry d1{"3/8", 0.009525, 0.0008}, d2{"other", 0.0095250004, 0.0}, d3{"x", 0.009526, 0.0008};
    EXPECT_TRUE(DiameterEntryEqual(d1, d2)) << "differences beyond the sixth decimal vanish";
    EXPECT_FALSE(DiameterEntryEqual(d1, d3)) << "the sixth decimal counts";
}

TEST(ComparisonPredicatesTest, ThicknessEntriesComparedInDisplayUnits) {
    // The comparison converts through the current unit system, so the definitions must be parsed
    // and a system selected before the first ThicknessEntryEqual call.
    theUnitSystems.Parse(testing::TestUnitSystemsFile());
    theUnitSystems.SetCurrentSystem(0);
    CRealVariable t1(RealDefinition{
        .key = "T1", .label = "T", .unit = testing::kLength, .init = 0.00041, .flags = {.decimals = true}});
    CRealVariable t2(RealDefinition{
        .key = "T2", .label = "T", .unit = testing::kLength, .init = 0.000449, .flags = {.decimals = true}});
    CRealVariable t3(RealDefinition{
        .key = "T3", .label = "T", .unit = testing::kLength, .init = 0.00046, .flags = {.decimals = true}});
    CIntegerVariable smooth(IntegerDefinition{.key = "S", .label = "S", .unit = testing::kNone, .init = 0});
    CIntegerVariable rifled(IntegerDefinition{.key = "R", .label = "R", .unit = testing::kNone, .init = 1});
    // 0.41 mm and 0.449 mm both show 0.4 with one decimal; 0.46 mm shows 0.5.
    EXPECT_TRUE(ThicknessEntryEqual({&t1, &smooth, "a"}, {&t2, &smooth, "b"}));
    // The labels are equal here and differ in the check above, yet the results are the other way
    // round: the label has no influence.
    EXPECT_FALSE(ThicknessEntryEqual({&t1, &smooth, "a"}, {&t3, &smooth, "a"}));
    // These two thicknesses show alike, so the type alone, 0 against 1, makes the entries differ.
    EXPECT_FALSE(ThicknessEntryEqual({&t1, &smooth, "a"}, {&t2, &rifled, "a"}));
}

TEST(ComparisonPredicatesTest, PrefixSelectionIgnoresCaseOfAsciiLettersOnly) {
    // The last entry starts with a byte beyond ASCII. The prefix "\xC9T" finds it because the
    // first byte is identical and only the T is folded, while "\xE9" finds nothing.
    const std::vector<std::string> entries = {"Ammonia", "R134a", "R22", "r404A", "\xC9thane"};
    struct Row {
        const char* prefix;
        int index;
    } rows[] = {{"r4", 3}, {"R22", 2}, {"r1", 1}, {"a", 0}, {"", 0}, {"R5", -1}, {"R22x", -1}, {"\xE9", -1},
                {"\xC9T", 4}};
    // No start is passed, so each search begins at the first entry: "r4" passes over "R134a" and
    // "R22" and stops at index 3.
    for (const Row& row : rows)
        EXPECT_EQ(framework::FindPrefixIgnoringCase(entries, row.prefix), row.index) << row.prefix;
    EXPECT_EQ(framework::FindPrefixIgnoringCase({}, "R"), -1);
}

}  // namespace
}  // namespace framework
