/*
 * Checks how named real, whole-number and text variables, with and without limits, test their
 * range, convert between SI and display units, carry a list of case values, and write themselves
 * to engine input text and to an archive. Three helpers do the shared work: one captures the input
 * text, one captures the archive bytes, and one builds a temperature variable with four distinct
 * limits. Much of the rest is tables of rows, and the loop over a table builds a new variable for
 * a row, so no row depends on the one before it. Range checks and conversions take a unit table
 * from the test fixture. Archive tests compare stored bytes with a record built by hand, or feed
 * such bytes to a reader and look at the fields afterwards.
 */
#include "framework/named_variable.h"

#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "framework/record_bytes.h"
#include "framework/unit_systems_fixture.h"
#include "platform/archive.h"

namespace framework {
namespace {

using testing::kLength;
using testing::kNone;
using testing::kScaled;
using testing::kTemperature;
using testing::RecordBytes;

// What a variable writes to the engine's input text.
std::string InputRecord(const CVariable& v, bool withCases) {
    // The memory stream allocates this buffer itself and updates the pointer and size as it is
    // flushed or closed, so both must outlive the stream and the buffer must be freed here.
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    v.WriteToInput(out, withCases);
    // Closing flushes the stream and makes buffer and size final; reading them before this could
    // miss text that is still pending.
    std::fclose(out);
    // Copies by size, not up to the first zero byte, so a stray zero in the output would show up
    // in the comparison.
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// Gives the archive bytes as a plain string, so that a test can compare them whole, hand them to a
// reader, or cut them short.
std::string Stored(const CVariable& v) {
    platform::ArchiveWriter writer;
    v.Store(writer);
    return writer.take();
}

// -40, -30, 30, 50 degC: limits of an evaporation temperature in K.
CLimitedRealVariable EvapTemp(bool minExclusive, bool maxExclusive) {
    // The hard range is -40 to 50 degC and the soft range -30 to 30 degC, with the default at 0
    // degC. The two flags decide whether a value equal to a hard limit is refused: 233.15 K gives
    // -1 with minExclusive false and -2 with it true.
    return CLimitedRealVariable(RealDefinition{.key = "EvapTemp",
                                               .label = "Evaporation Temperature",
                                               .unit = kTemperature,
                                               .init = 273.15,
                                               .limits = {.hardMin = 233.15,
                                                          .hardMax = 323.15,
                                                          .softMin = 243.15,
                                                          .softMax = 303.15,
                                                          .minExclusive = minExclusive,
                                                          .maxExclusive = maxExclusive},
                                               .flags = {.parametric = true, .decimals = true, .negative = true}});
}

TEST(NamedVariableTest, ConstructorsSetFieldsInTheirOrder) {
    // The four limits are all different, so two fields swapped by the constructor would fail a
    // check below. Flags that are left out, such as varied and negative, must come out false.
    CLimitedRealVariable v(RealDefinition{
        .key = "EvapTemp",
        .label = "Evaporation Temperature",
        .unit = kTemperature,
        .init = 280.0,
        .limits = {.hardMin = 1.0, .hardMax = 4.0, .softMin = 2.0, .softMax = 3.0, .minExclusive = true},
        .flags = {.parametric = true, .hidden = true, .decimals = true}});
    EXPECT_EQ(v.key, "EvapTemp");
    EXPECT_EQ(v.label, "Evaporation Temperature");
    EXPECT_TRUE(v.parametric);
    EXPECT_FALSE(v.varied);
    EXPECT_TRUE(v.hiddenFromStudies);
    // The initial 280.0 lies far above the hard maximum of 4.0 and is still stored as given:
    // construction neither clamps nor refuses a value.
    EXPECT_EQ(v.value, 280.0);
    EXPECT_EQ(v.defaultValue, 280.0);
    EXPECT_EQ(v.unitKind, kTemperature);
    EXPECT_TRUE(v.allowDecimals);
    EXPECT_FALSE(v.allowNegative);
    EXPECT_FALSE(v.freeText);
    EXPECT_TRUE(v.hasLimits);
    EXPECT_EQ(v.hardMin, 1.0);
    EXPECT_EQ(v.softMin, 2.0);
    EXPECT_EQ(v.softMax, 3.0);
    EXPECT_EQ(v.hardMax, 4.0);
    EXPECT_TRUE(v.minExclusive);
    EXPECT_FALSE(v.maxExclusive);
    EXPECT_TRUE(v.caseValues.empty());
    EXPECT_EQ(v.GetCaption(), "Evaporation Temperature:");

    // Built from a key alone, even the limited class starts with hasLimits false and an empty
    // label.
    CLimitedRealVariable lookup("EvapTemp");
    EXPECT_EQ(lookup.key, "EvapTemp");
    EXPECT_FALSE(lookup.hasLimits);
    EXPECT_EQ(lookup.label, "");
    CStringVariable name(TextDefinition{
        .key = "name", .label = "Name", .unit = kNone, .init = "Coil A", .flags = {.freeText = true}});
    EXPECT_FALSE(name.hasLimits);
    EXPECT_EQ(name.GetDefaultValue(), "Coil A");
}

TEST(NamedVariableTest, DefinitionLimitsDefaultToOpenSidesAndSoftEqualToHard) {
    // The open lower side of a real is the negated largest double. numeric_limits<double>::min()
    // would be wrong here, as it is the smallest positive normal number.
    const double big = std::numeric_limits<double>::max();
    struct Row {
        const char* name;
        VariableLimits<double> limits;
        double hardMin, softMin, softMax, hardMax;
    };
    // A missing hard limit becomes the largest magnitude on its side, and a missing soft limit
    // takes the hard limit of the same side. With hardMin = 1 alone, softMin is also 1, while both
    // maxima stay at the largest double.
    const Row rows[] = {
        {"none given: both sides open", {}, -big, -big, big, big},
        {"hard only: soft equals hard", {.hardMin = 0, .hardMax = 5}, 0, 0, 5, 5},
        {"one side only", {.hardMin = 1, .minExclusive = true}, 1, 1, big, big},
        {"soft given", {.hardMin = 0, .hardMax = 9, .softMin = 2, .softMax = 3}, 0, 2, 3, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CLimitedRealVariable v(RealDefinition{.key = "K", .label = "L", .limits = row.limits});
        EXPECT_EQ(v.hardMin, row.hardMin);
        EXPECT_EQ(v.softMin, row.softMin);
        EXPECT_EQ(v.softMax, row.softMax);
        EXPECT_EQ(v.hardMax, row.hardMax);
    }
    // A soft limit given alone does not pull the hard one along: softMax = 7 leaves hardMax at the
    // largest int. The lower side is open, so both minima are the lowest int.
    CLimitedIntegerVariable n(IntegerDefinition{.key = "N", .label = "N", .limits = {.softMax = 7}});
    EXPECT_EQ(n.hardMin, std::numeric_limits<int>::lowest());
    EXPECT_EQ(n.softMin, std::numeric_limits<int>::lowest());
    EXPECT_EQ(n.softMax, 7);
    EXPECT_EQ(n.hardMax, std::numeric_limits<int>::max());
}

// The sign of the code tells the side and its size the severity: -2 and 2 break a hard limit, -1
// and 1 only a soft one, 0 is in range. A hard limit's text says "must", a soft one's says
// "should" and ends in a question.
TEST(NamedVariableTest, RealRangeCheckOrderCodesAndTexts) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    const std::string below = "Evaporation Temperature must be greater than ";
    const std::string soft = ". Do you want to continue anyway?";
    struct Row {
        double kelvin;
        bool minExclusive;
        bool maxExclusive;
        int code;
        std::string message;
    };
    // 233.15 K equals the hard minimum: inclusive, it passes that test but is below the soft
    // 243.15 K, so -1; exclusive, it gives -2. The soft limits themselves count as inside, even
    // with both exclusive flags set. The degree sign and the C are separate literals because C is
    // a hex digit and would otherwise be read as part of the \xB0 escape.
    const Row rows[] = {
        {200.0, false, false, -2,
         below + "-40.00 \xB0"
                 "C."},
        {233.15, false, false, -1,
         "Evaporation Temperature should be greater than -30.00 \xB0"
         "C" +
             soft},
        {233.15, true, false, -2,
         below + "-40.00 \xB0"
                 "C."},
        {243.15, false, false, 0, "unchanged"},
        {243.15, true, true, 0, "unchanged"},
        {303.15, false, false, 0, "unchanged"},
        {313.15, false, false, 1,
         "Evaporation Temperature should be lower than 30.00 \xB0"
         "C" +
             soft},
        {323.15, false, false, 1,
         "Evaporation Temperature should be lower than 30.00 \xB0"
         "C" +
             soft},
        {323.15, false, true, 2,
         "Evaporation Temperature must be lower than 50.00 \xB0"
         "C."},
        {400.0, false, false, 2,
         "Evaporation Temperature must be lower than 50.00 \xB0"
         "C."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kelvin);
        CLimitedRealVariable v = EvapTemp(row.minExclusive, row.maxExclusive);
        // A marker text: on code 0 a limited variable must leave the caller's message alone, which
        // the rows expecting "unchanged" prove.
        std::string message = "unchanged";
        EXPECT_EQ(v.CheckValue(row.kelvin, units, message), row.code);
        EXPECT_EQ(message, row.message);
    }
    std::string shown;
    // -35 degC is 238.15 K, between the hard 233.15 and the soft 243.15, hence -1. Compared
    // unconverted with limits in K, it would have been -2.
    EXPECT_EQ(EvapTemp(false, false).CheckDisplayValue(-35.0, units, shown), -1) << "display value in degC";
    EXPECT_EQ(EvapTemp(false, false).CheckDisplayValue(0.0, units, shown), 0);

    // Wrongly overlapping limits: the soft minimum is tested before the hard maximum.
    CLimitedRealVariable odd(
        RealDefinition{.key = "X",
                       .label = "X",
                       .unit = kScaled,
                       .init = 0.0,
                       .limits = {.hardMin = 0.0, .hardMax = 280.0, .softMin = 300.0, .softMax = 400.0},
                       .flags = {.decimals = true, .negative = true}});
    std::string message;
    // 290 is both above the hard maximum of 280 and below the soft minimum of 300, so the code
    // shows which test comes first. The message prints the soft limit converted: 300 * 1.8 =
    // 540.00.
    EXPECT_EQ(odd.CheckValue(290.0, units, message), -1);
    EXPECT_EQ(message, "X should be greater than 540.00 x1.8. Do you want to continue anyway?");
}

// A limit that the unit's decimals cannot print readably (the 309 digits of
// the largest double, or a value that prints as zero) is shown in exponent
// form; the others keep the unit's decimals.
TEST(NamedVariableTest, LimitsBeyondTheUnitsDecimalsShowInExponentForm) {
    // An exact zero keeps its plain "0.00", but 1e-9 would also print as 0.00 and mislead, so it
    // switches to exponent form. On the large side 99999999999999 still prints in full while 1e15
    // does not. The exponent has three digits.
    const std::pair<double, const char*> rows[] = {
        {5.0, "5.00"},           {-40.0, "-40.00"},
        {0.0, "0.00"},           {99999999999999.0, "99999999999999.00"},
        {1e15, "1.000000E+015"}, {-std::numeric_limits<double>::max(), "-1.797693E+308"},
        {1e-9, "1.000000E-009"},
    };
    for (const auto& [limit, expected] : rows) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(FormatLimit(limit, 2), expected);
    }
    const CUnitSystems units = testing::MakeTestUnits(0);
    CLimitedRealVariable unbounded(RealDefinition{.key = "X",
                                                  .label = "Width",
                                                  .unit = kScaled,
                                                  .init = 0.0,
                                                  .limits = {.hardMax = 1e300, .maxExclusive = true},
                                                  .flags = {.decimals = true}});
    std::string message;
    // The value equals the exclusive maximum, so it is refused with 2. The message shows the limit
    // after conversion, 1e300 * 1.8 = 1.8E+300, so the choice of exponent form has to work on
    // converted limits too.
    EXPECT_EQ(unbounded.CheckValue(1e300, units, message), 2);
    EXPECT_EQ(message, "Width must be lower than 1.800000E+300 x1.8.");
}

TEST(NamedVariableTest, IntegerRangeCheckPrintsConvertedLimitsWithoutBlankForAnEmptyUnit) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    // The soft range 2 to 10 lies inside the hard range 1 to 20, which leaves 1 and 11 to 20 as
    // values that are questioned but not refused.
    CLimitedIntegerVariable passes(
        IntegerDefinition{.key = "Passes",
                          .label = "Number of passes",
                          .unit = kNone,
                          .init = 2,
                          .limits = {.hardMin = 1, .hardMax = 20, .softMin = 2, .softMax = 10}});
    std::string message;
    EXPECT_EQ(passes.CheckValue(0, units, message), -2);
    // kNone has no unit text, so the full stop follows the number directly. A blank put before the
    // unit regardless would give "1 .".
    EXPECT_EQ(message, "Number of passes must be greater than 1.");
    EXPECT_EQ(passes.CheckValue(21, units, message), 2);
    EXPECT_EQ(message, "Number of passes must be lower than 20.");
    // The soft limits, between the hard ones: a question, not a refusal.
    EXPECT_EQ(passes.CheckValue(1, units, message), -1);
    EXPECT_EQ(message, "Number of passes should be greater than 2. Do you want to continue anyway?");
    EXPECT_EQ(passes.CheckValue(11, units, message), 1);
    EXPECT_EQ(message, "Number of passes should be lower than 10. Do you want to continue anyway?");
    message = "kept";
    // Both soft limits are themselves in range, so neither call may touch the message.
    EXPECT_EQ(passes.CheckValue(2, units, message), 0);
    EXPECT_EQ(passes.CheckValue(10, units, message), 0);
    EXPECT_EQ(message, "kept");

    CLimitedIntegerVariable scaled(IntegerDefinition{
        .key = "S",
        .label = "Scaled",
        .unit = kScaled,
        .init = 0,
        .limits = {.hardMin = 3, .hardMax = 10, .softMin = 3, .softMax = 10, .minExclusive = true}});
    // The stored 3 is compared with the stored limit 3, and as the minimum is exclusive this is a
    // hard failure. Conversion and truncation affect just the number printed, not the outcome.
    EXPECT_EQ(scaled.CheckValue(3, units, message), -2);
    EXPECT_EQ(message, "Scaled must be greater than 5 x1.8.") << "3 * 1.8 = 5.4 truncated";
    // Shown 9 is 9 / 1.8 = 5 in SI: inside.
    message = "kept";
    EXPECT_EQ(scaled.CheckDisplayValue(9, units, message), 0);
    EXPECT_EQ(message, "kept");
}

TEST(NamedVariableTest, TextRangeCheckIsByteOrderAndEmptyLimitsMeanNone) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    CLimitedStringVariable v("Key");
    v.label = "Key";
    std::string message = "kept";
    // With the limits still empty the check accepts the text. An empty maximum taken literally
    // would refuse "anything", since a non-empty text sorts after an empty one.
    EXPECT_EQ(v.CheckText("anything", units, message), 0) << "no limits";
    EXPECT_EQ(message, "kept");

    // Limits assigned to the fields after construction take effect at the next check, with no
    // other call in between.
    v.hardMin = "B";
    v.softMin = "BA";
    v.softMax = "x";
    v.hardMax = "y";
    struct Row {
        std::string text;
        int code;
    };
    // Texts compare byte by byte, and a prefix sorts before the longer text: "B" is at the hard
    // minimum but below "BA", so -1, and "xa" is past "x", so 1. "Z" is in range because capitals
    // come before small letters. "\xE9" must count as 233 and land above "y"; compared as a signed
    // char it would be negative and give -2.
    const Row rows[] = {{"A", -2}, {"B", -1}, {"BA", 0}, {"Z", 0},   {"x", 0},
                        {"xa", 1}, {"y", 1},  {"ya", 2}, {"\xE9", 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(v.CheckText(row.text, units, message), row.code);
    }
    // Called again because the loop left behind the message of a later row.
    v.CheckText("A", units, message);
    EXPECT_EQ(message, "Key must be greater than B.");
    EXPECT_EQ(v.GetMinimumText(), "B");
    EXPECT_EQ(v.GetSoftMaximumText(), "x");

    CStringVariable plain(
        TextDefinition{.key = "Key", .label = "Key", .unit = kNone, .init = "", .flags = {.freeText = true}});
    message = "old";
    // Unlike the limited classes, which leave the message alone on code 0, a variable without
    // limits empties it. A caller cannot rely on an old message surviving.
    EXPECT_EQ(plain.CheckText("A", units, message), 0);
    EXPECT_EQ(message, "") << "classes without limits clear the message";
}

TEST(NamedVariableTest, SetValueAndSetCaseCountMirrorOnlyUnvariedParametricVariables) {
    struct Row {
        bool parametric;
        bool varied;
        std::vector<double> afterSetValue;
        std::vector<double> afterSetCaseCount;
    };
    // Starting from cases {1, 2}, setting 9 overwrites both cases and a count of 3 then grows the
    // list to {9, 9, 9}. A varied variable keeps the cases it was given, and a non-parametric one
    // is left alone, so for both even the case count stays at 2.
    const Row rows[] = {
        {true, false, {9, 9}, {9, 9, 9}},
        {true, true, {1, 2}, {1, 2}},
        {false, false, {1, 2}, {1, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.parametric) + std::to_string(row.varied));
        CRealVariable v(RealDefinition{
            .key = "K",
            .label = "L",
            .unit = kNone,
            .init = 0.0,
            .flags = {.parametric = row.parametric, .varied = row.varied, .decimals = true, .negative = true}});
        v.caseValues = {1, 2};
        // The value itself changes in all three rows; the flags govern only whether the case list
        // follows it.
        EXPECT_EQ(v.SetValue(9.0), 0);
        EXPECT_EQ(v.value, 9.0);
        EXPECT_EQ(v.caseValues, row.afterSetValue);
        v.SetCaseCount(3);
        EXPECT_EQ(v.caseValues, row.afterSetCaseCount);
    }
    CStringVariable s(TextDefinition{
        .key = "K", .label = "L", .unit = kNone, .init = "a", .flags = {.parametric = true, .freeText = true}});
    // The list is empty at first, so this creates two cases. The display value set next must then
    // reach both of them, as for a real.
    s.SetCaseCount(2);
    s.SetDisplayValue("b", testing::MakeTestUnits());
    EXPECT_EQ(s.caseValues, (std::vector<std::string>{"b", "b"}));
    EXPECT_EQ(s.SetCaseValues({}), 0);
    EXPECT_EQ(s.caseValues.size(), 2u) << "an empty list leaves the case values";
}

TEST(NamedVariableTest, ResetToDefaultRestoresValueAndEveryCaseAndClearsVaried) {
    CRealVariable real(RealDefinition{
        .key = "R", .label = "L", .init = 2.5, .flags = {.parametric = true, .varied = true, .decimals = true}});
    real.value = 7.0;
    // Three cases that differ from each other and from the default: the reset must overwrite each
    // one but keep their number.
    real.caseValues = {1.0, 3.0, 4.0};
    real.defaultValue = 70.0;  // a default changed after construction is the one restored
    real.ResetToDefault();
    EXPECT_EQ(real.value, 70.0);
    EXPECT_FALSE(real.varied);
    EXPECT_EQ(real.caseValues, (std::vector<double>{70.0, 70.0, 70.0}));

    CIntegerVariable integer(IntegerDefinition{.key = "I", .label = "L", .init = 6, .flags = {.parametric = true}});
    integer.value = 9;
    // Set after construction here, unlike the real above, where varied comes from the definition;
    // the reset clears it in both.
    integer.varied = true;
    integer.caseValues = {8, 9};
    integer.ResetToDefault();
    EXPECT_EQ(integer.value, 6);
    EXPECT_FALSE(integer.varied);
    EXPECT_EQ(integer.caseValues, (std::vector<int>{6, 6}));

    CStringVariable text(TextDefinition{.key = "T", .label = "L", .init = "A", .flags = {.freeText = true}});
    text.value = "K";
    text.ResetToDefault();
    EXPECT_EQ(text.value, "A");
    // The reset refills existing cases and does not create one where there were none.
    EXPECT_TRUE(text.caseValues.empty()) << "no case values appear";
}

TEST(NamedVariableTest, CaseValuesFromAndToDisplayText) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    CRealVariable t(
        RealDefinition{.key = "T",
                       .label = "T",
                       .unit = kTemperature,
                       .init = 0.0,
                       .flags = {.parametric = true, .varied = true, .decimals = true, .negative = true}});
    // Display texts in degC are stored in K: 25 becomes 298.15, and " -5.5e1", with its leading
    // blank and exponent, is -55 and becomes 218.15.
    t.SetCaseValuesFromText({"25", "12", "0", " -5.5e1"}, units);
    ASSERT_EQ(t.caseValues.size(), 4u);
    EXPECT_DOUBLE_EQ(t.caseValues[0], 298.15);
    EXPECT_DOUBLE_EQ(t.caseValues[1], 285.15);
    EXPECT_DOUBLE_EQ(t.caseValues[2], 273.15);
    EXPECT_DOUBLE_EQ(t.caseValues[3], 218.15);
    EXPECT_TRUE(t.varied);

    t.SetCaseValuesFromText({}, units);
    EXPECT_EQ(t.caseValues.size(), 4u) << "an empty list changes nothing";

    // The old entry shows that the output list is replaced, not appended to.
    std::vector<std::string> texts{"stale"};
    t.GetCaseValuesText(texts, units);
    EXPECT_EQ(texts, (std::vector<std::string>{"25.00", "12.00", "0.00", "-55.00"}));

    CIntegerVariable n(IntegerDefinition{
        .key = "N", .label = "N", .unit = kScaled, .init = 0, .flags = {.parametric = true, .varied = true}});
    n.SetCaseValuesFromText({"9", "4", "-9"}, units);
    // Whole numbers are truncated after conversion: 4 / 1.8 = 2.2 is stored as 2.
    EXPECT_EQ(n.caseValues, (std::vector<int>{5, 2, -5}));
    n.GetCaseValuesText(texts, units);
    // The stored 2 shows as 2 * 1.8 = 3.6, cut to 3, so the typed 4 does not come back. Display
    // text of a scaled whole number is not a lossless round trip.
    EXPECT_EQ(texts, (std::vector<std::string>{"9", "3", "-9"}));

    std::vector<int> codes{7};
    std::vector<std::string> messages{"x"};
    // An empty input must still clear both output lists, or a caller would take leftover codes for
    // fresh results.
    t.CheckCaseValues({}, units, codes, messages);
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(messages.empty());
    t.CheckCaseValues({"1", "2"}, units, codes, messages);
    // Both lists get one entry per text, in the same order, with an empty message for a value in
    // range.
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
    EXPECT_EQ(messages, (std::vector<std::string>{"", ""}));

    CLimitedRealVariable e = EvapTemp(false, false);
    e.CheckCaseValues({"-50", "0", "35"}, units, codes, messages);
    // -50 degC is below the hard -40, 0 is inside, and 35 lies between the soft 30 and the hard
    // 50.
    EXPECT_EQ(codes, (std::vector<int>{-2, 0, 1}));
    EXPECT_EQ(messages[0],
              "Evaporation Temperature must be greater than -40.00 \xB0"
              "C.");
    EXPECT_EQ(messages[1], "");
    // Each text read whole: "0-50" is no number (its leading 0 is in
    // range), "-5E1" is -50.
    e.CheckCaseValues({"0-50", "-5E1"}, units, codes, messages);
    // A text that cannot be read gets code 2, the same as a value above the hard maximum, so only
    // the message tells the two apart.
    EXPECT_EQ(codes, (std::vector<int>{2, -2}));
    EXPECT_EQ(messages[0], "\"0-50\" is not a number this box takes.");
    // A whole number: "3E1" is 30, a fraction is none.
    CLimitedIntegerVariable passes(IntegerDefinition{
        .key = "P", .label = "Passes", .unit = kNone, .init = 1, .limits = {.hardMin = 1, .hardMax = 40}});
    passes.CheckCaseValues({"3E1", "2.5", "5E1"}, units, codes, messages);
    // 30 is within 1 to 40 and 50 is above it. The soft limits were left out and equal the hard
    // ones, so no value here can give -1 or 1.
    EXPECT_EQ(codes, (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(messages[1], "\"2.5\" is not a number this box takes.");
    EXPECT_EQ(messages[2].find("Passes must be lower than"), 0u) << messages[2];
}

// Case values are read whole by the rule of every typed number, as their
// check reads them: a list with one text that is no value the variable
// holds stores nothing, never the number its leading part spells.
TEST(NamedVariableTest, CaseValuesAreReadWholeOrNotAtAll) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    struct Row {
        std::vector<std::string> texts;
        std::vector<int> whole;      // the whole-number variable's cases; {7}: unchanged
        std::vector<double> length;  // the length's cases in m; {0.007}: unchanged
    };
    // The length is typed in mm, so "3E1" is 30 mm or 0.03 m, and "1,5E1" shows that a comma works
    // as decimal sign. "2.5" splits the two classes: the whole-number variable rejects the whole
    // list, including the good "3", while the length takes both. "1E" lacks its exponent digits
    // and 1e400 is too large for a double.
    const Row rows[] = {
        {{"3E1", " 2 ", "1,5E1"}, {30, 2, 15}, {0.03, 0.002, 0.015}},
        {{"4", "1-2"}, {7}, {0.007}},
        {{"12abc"}, {7}, {0.007}},
        {{"2.5", "3"}, {7}, {0.0025, 0.003}},
        {{"1E", "3"}, {7}, {0.007}},
        {{""}, {7}, {0.007}},
        {{"1e400"}, {7}, {0.007}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.texts.front());
        CIntegerVariable count(IntegerDefinition{
            .key = "N", .label = "N", .unit = kNone, .init = 0, .flags = {.parametric = true, .varied = true}});
        CRealVariable length(RealDefinition{.key = "L",
                                            .label = "L",
                                            .unit = kLength,
                                            .init = 0.0,
                                            .flags = {.parametric = true, .varied = true, .decimals = true}});
        // One known case in each variable, so a list that must store nothing can be told from one
        // that was stored or emptied.
        count.caseValues = {7};
        length.caseValues = {0.007};
        count.SetCaseValuesFromText(row.texts, units);
        length.SetCaseValuesFromText(row.texts, units);
        EXPECT_EQ(count.caseValues, row.whole);
        // Must stop the test on a mismatch, because the loop below indexes both lists up to the
        // expected size.
        ASSERT_EQ(length.caseValues.size(), row.length.size());
        for (std::size_t i = 0; i < row.length.size(); ++i)
            EXPECT_DOUBLE_EQ(length.caseValues[i], row.length[i]);
    }
}

TEST(NamedVariableTest, DisplayTextsAndTextToValue) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    CRealVariable len(RealDefinition{
        .key = "L", .label = "Length", .unit = kLength, .init = 0.0125, .flags = {.decimals = true}});
    std::string out;
    // The text is both returned and written to the out argument, and the two must agree. 0.0125 m
    // shows as 12.5 mm with the one decimal this unit uses.
    EXPECT_EQ(len.GetValueText(out, units), "12.5");
    EXPECT_EQ(out, "12.5");
    EXPECT_DOUBLE_EQ(len.GetDisplayValue(units), 12.5);
    // FormatValue takes a number already in display units and does not convert it. 2.25 is exact
    // in binary, so it is a true tie and goes to the even digit, 2.2.
    EXPECT_EQ(len.FormatValue(2.25, units), "2.2") << "round half to even on the binary value";

    CIntegerVariable n(IntegerDefinition{.key = "N", .label = "N", .unit = kScaled, .init = 10});
    EXPECT_EQ(n.GetValueText(out, units), "18");
    // Again no conversion: -4 stays -4, although the stored 10 above shows as 18.
    EXPECT_EQ(n.FormatValue(-4, units), "-4");

    CStringVariable s(
        TextDefinition{.key = "S", .label = "S", .unit = kNone, .init = "R410A", .flags = {.freeText = true}});
    EXPECT_EQ(s.GetValueText(out, units), "R410A");
    EXPECT_EQ(s.GetDisplayValue(units), "R410A");
    EXPECT_EQ(s.GetDefaultDisplayValue(units), "R410A");
    std::string text;
    // Text is taken as it stands, blanks included, unlike typed numbers, where surrounding blanks
    // are skipped.
    s.TextToValue(" as typed ", &text);
    EXPECT_EQ(text, " as typed ");
}

TEST(NamedVariableTest, CopyFromCopiesValuesAndBaseButNeverLimits) {
    CLimitedRealVariable source = EvapTemp(true, true);
    source.value = 250.0;
    source.varied = true;
    source.caseValues = {1.0, 2.0};
    source.label = "New label";
    // The target differs from the source in key, label, unit, limits and flags, so a field that
    // was missed in the copy would keep a visibly old value.
    CLimitedRealVariable target(RealDefinition{.key = "T",
                                               .label = "Old",
                                               .unit = kLength,
                                               .init = 0.0,
                                               .limits = {.hardMin = -1, .hardMax = 1, .softMin = -1, .softMax = 1},
                                               .flags = {.freeText = true}});
    target.CopyFrom(source);
    EXPECT_EQ(target.key, "EvapTemp");
    EXPECT_EQ(target.label, "New label");
    EXPECT_EQ(target.value, 250.0);
    // The default is copied as a field of its own: 273.15 from the source's definition, not its
    // current 250.0.
    EXPECT_EQ(target.defaultValue, 273.15);
    EXPECT_EQ(target.caseValues, source.caseValues);
    EXPECT_TRUE(target.varied);
    EXPECT_TRUE(target.parametric);
    EXPECT_EQ(target.unitKind, kTemperature);
    EXPECT_TRUE(target.allowNegative);
    EXPECT_FALSE(target.freeText);
    // The limits stay at -1 to 1 even though the value is now 250.0: copying does not check the
    // new value against them.
    EXPECT_EQ(target.hardMin, -1.0);
    EXPECT_FALSE(target.minExclusive);

    CRealVariable empty(RealDefinition{.key = "E", .label = "E", .unit = kNone, .init = 5.0});
    // A source of the unlimited class is accepted by a limited target, as limits are not part of
    // the copy.
    target.CopyFrom(empty);
    EXPECT_EQ(target.caseValues, source.caseValues) << "a source without case values keeps the target's";
    EXPECT_EQ(target.value, 5.0);
}

TEST(NamedVariableTest, LimitSettersKeepTheLimitsOrdered) {
    // The setter is held as a member function pointer, so one loop covers all four. It returns
    // nothing, so a refusal can be seen only by the limits staying as they were.
    struct Row {
        const char* what;
        void (CLimitedRealVariable::*setter)(double);
        double v;
        double hardMin, softMin, softMax, hardMax;
    };
    // Start: 0, 10, 20, 30.
    const Row rows[] = {
        {"hard min below", &CLimitedRealVariable::SetMinimum, -5, -5, 10, 20, 30},
        {"hard min raises soft min", &CLimitedRealVariable::SetMinimum, 15, 15, 15, 20, 30},
        {"hard min at soft max refused", &CLimitedRealVariable::SetMinimum, 20, 0, 10, 20, 30},
        {"hard max lowers soft max", &CLimitedRealVariable::SetMaximum, 15, 0, 10, 15, 15},
        {"hard max at soft min refused", &CLimitedRealVariable::SetMaximum, 10, 0, 10, 20, 30},
        {"soft min", &CLimitedRealVariable::SetSoftMinimum, 0, 0, 0, 20, 30},
        {"soft min below hard min refused", &CLimitedRealVariable::SetSoftMinimum, -1, 0, 10, 20, 30},
        {"soft max", &CLimitedRealVariable::SetSoftMaximum, 30, 0, 10, 30, 30},
        {"soft max above hard max refused", &CLimitedRealVariable::SetSoftMaximum, 31, 0, 10, 20, 30},
        {"soft max at soft min refused", &CLimitedRealVariable::SetSoftMaximum, 10, 0, 10, 20, 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CLimitedRealVariable v(RealDefinition{.key = "K",
                                              .label = "L",
                                              .unit = kNone,
                                              .init = 0,
                                              .limits = {.hardMin = 0, .hardMax = 30, .softMin = 10, .softMax = 20},
                                              .flags = {.decimals = true, .negative = true}});
        (v.*row.setter)(row.v);
        EXPECT_EQ(v.hardMin, row.hardMin);
        EXPECT_EQ(v.softMin, row.softMin);
        EXPECT_EQ(v.softMax, row.softMax);
        EXPECT_EQ(v.hardMax, row.hardMax);
    }
}

TEST(NamedVariableTest, InputRecords) {
    CRealVariable cond(
        RealDefinition{.key = "CondTemp",
                       .label = "Condensation Temperature",
                       .unit = kTemperature,
                       .init = 323.15,
                       .flags = {.parametric = true, .varied = true, .decimals = true, .negative = true}});
    cond.caseValues = {313.15, 318.15, 323.15};
    // The record is the quoted label, a line with 1 or 0 that tells whether cases follow, and then
    // the cases or the single value. Numbers are written in SI, here K, with a three-digit
    // exponent. Cases are listed only if the caller asks for them, the variable is varied and the
    // list is not empty; the records below drop one condition at a time.
    EXPECT_EQ(InputRecord(cond, true),
              "'Condensation Temperature'\n1\n3.131500E+002,3.181500E+002,3.231500E+002\n");
    EXPECT_EQ(InputRecord(cond, false), "'Condensation Temperature'\n0\n3.231500E+002\n");
    cond.caseValues.clear();
    EXPECT_EQ(InputRecord(cond, true), "'Condensation Temperature'\n0\n3.231500E+002\n")
        << "varied without case values writes the value";

    CIntegerVariable radio(IntegerDefinition{.key = "Radio",
                                             .label = "Compressor Inlet Radio",
                                             .unit = kNone,
                                             .init = 1,
                                             .flags = {.parametric = true}});
    radio.caseValues = {4, 5};
    EXPECT_EQ(InputRecord(radio, true), "'Compressor Inlet Radio'\n0\n1\n") << "not varied";
    radio.varied = true;
    EXPECT_EQ(InputRecord(radio, true), "'Compressor Inlet Radio'\n1\n4,5\n");

    CStringVariable fluid(TextDefinition{
        .key = "Ref", .label = "100% 'odd' %s label", .unit = kNone, .init = "R22", .flags = {.freeText = true}});
    // The percent signs in the label must come out untouched, which would fail if the label were
    // used as a printf format. Quotes inside the label are written as they are.
    EXPECT_EQ(InputRecord(fluid, true), "'100% 'odd' %s label'\n0\n'R22'\n");
    fluid.value = "it's";
    // In a text value, unlike in the label, an inner quote is doubled so that it does not end the
    // quoted text early.
    EXPECT_EQ(InputRecord(fluid, false), "'100% 'odd' %s label'\n0\n'it''s'\n");

    CRealVariable zero(RealDefinition{.key = "Z",
                                      .label = "Heat losses",
                                      .unit = kNone,
                                      .init = 0.05,
                                      .flags = {.decimals = true, .negative = true}});
    EXPECT_EQ(InputRecord(zero, true), "'Heat losses'\n0\n5.000000E-002\n");
}

TEST(NamedVariableTest, ArchiveRecordsByteForByte) {
    CRealVariable real(
        RealDefinition{.key = "EvapTemp",
                       .label = "Evaporation",
                       .unit = kTemperature,
                       .init = 1.5,
                       .flags = {.parametric = true, .varied = true, .decimals = true, .negative = true}});
    real.caseValues = {0.1, -2.0};
    // The order is key, varied byte, unit kind, value, case count, then the cases. Reals are
    // stored as text with 20 decimals, enough to show that 0.1 is not exact in binary. The label,
    // default and flags other than varied are not part of the record.
    EXPECT_EQ(Stored(real), RecordBytes()
                                .text("EvapTemp")
                                .byte(1)
                                .int32(kTemperature)
                                .text("1.50000000000000000000")
                                .int32(2)
                                .text("0.10000000000000000555")
                                .text("-2.00000000000000000000")
                                .str());

    CIntegerVariable integer(IntegerDefinition{.key = "Passes", .label = "Passes", .unit = 21, .init = -7});
    // A whole number is stored as plain decimal text without decimals, and an empty case list
    // still writes its count of 0.
    EXPECT_EQ(Stored(integer), RecordBytes().text("Passes").byte(0).int32(21).text("-7").int32(0).str());

    CStringVariable text(TextDefinition{
        .key = "name", .label = "Name", .unit = kNone, .init = "Coil \xE9", .flags = {.freeText = true}});
    // An empty case text has to be stored as an entry of its own, or the count of 2 would not
    // match what follows.
    text.caseValues = {"", "x"};
    EXPECT_EQ(Stored(text),
              RecordBytes().text("name").byte(0).int32(0).text("Coil \xE9").int32(2).text("").text("x").str());
}

TEST(NamedVariableTest, TextValuesAtTheCountedTextBoundariesRoundTrip) {
    // Two pairs of neighbouring lengths, around 255 and just below 65535, plus 70000, which does
    // not fit in a 16-bit count.
    for (std::size_t length : {254u, 255u, 65533u, 65534u, 70000u}) {
        SCOPED_TRACE(length);
        CStringVariable v(TextDefinition{.key = "K",
                                         .label = "L",
                                         .unit = kNone,
                                         .init = std::string(length, 'v'),
                                         .flags = {.freeText = true}});
        const std::string bytes = Stored(v);
        EXPECT_EQ(bytes, RecordBytes().text("K").byte(0).int32(0).text(v.value).int32(0).str());
        CStringVariable loaded("K");
        platform::ArchiveReader reader(bytes);
        loaded.Load(reader);
        // The reader must have used up the whole record; a length misread by a few bytes would
        // otherwise shift the fields stored after this variable.
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(loaded.value, v.value);
    }
}

TEST(NamedVariableTest, LoadReadsEveryFieldButTheUnitKind) {
    struct Row {
        const char* what;
        std::string record;
        bool varied;
        double value;
        std::vector<double> cases;
    };
    // The unit number, such as 99, is read past but not taken over. Number texts are read
    // leniently here, unlike typed case values: " 12abc" gives 12 and "x" gives 0. A varied byte
    // of 7 counts as true, and a count of -3 means no cases.
    const Row rows[] = {
        {"plain", RecordBytes().text("A").byte(0).int32(99).text("2.5").int32(1).text("3").str(), false, 2.5, {3}},
        {"varied byte set", RecordBytes().text("A").byte(1).int32(1).text("1").int32(0).str(), true, 1, {}},
        {"any non-zero byte", RecordBytes().text("A").byte(7).int32(1).text("1").int32(0).str(), true, 1, {}},
        {"numeric prefix",
         RecordBytes().text("A").byte(0).int32(1).text(" 12abc").int32(1).text("x").str(),
         false,
         12,
         {0}},
        {"negative count", RecordBytes().text("A").byte(0).int32(1).text("1").int32(-3).str(), false, 1, {}},
        {"tiny value",
         RecordBytes().text("A").byte(0).int32(1).text("0.00000000000000000000").int32(0).str(),
         false,
         0,
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CRealVariable v(RealDefinition{.key = "Other", .label = "L", .unit = kLength, .init = 9.0});
        // Three old cases must vanish, also when the record brings none, so loading replaces the
        // list instead of adding to it.
        v.caseValues = {8, 8, 8};
        platform::ArchiveReader reader(row.record);
        v.Load(reader);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(v.key, "A");
        EXPECT_EQ(v.varied, row.varied);
        EXPECT_EQ(v.value, row.value);
        EXPECT_EQ(v.caseValues, row.cases);
        EXPECT_EQ(v.unitKind, kLength);
        // The default is not in the record, so the one from the definition stays.
        EXPECT_EQ(v.defaultValue, 9.0);
    }

    // 4e-21 is less than half a unit in the 20th decimal, so it is written as all zeros and loads
    // as 0.
    CRealVariable small(RealDefinition{.key = "S", .label = "S", .unit = kNone, .init = 4e-21});
    CRealVariable back("S");
    const std::string smallBytes = Stored(small);
    platform::ArchiveReader reader(smallBytes);
    back.Load(reader);
    EXPECT_EQ(back.value, 0.0) << "below 5E-21 a value does not survive 20 decimals";
}

TEST(NamedVariableTest, EveryCutOfARecordFailsAndLeavesTheVariable) {
    CIntegerVariable source(IntegerDefinition{
        .key = "Count", .label = "C", .unit = kNone, .init = 12, .flags = {.parametric = true, .varied = true}});
    source.caseValues = {1, 2, 3};
    const std::string bytes = Stored(source);
    // Stops one short of the full size, because the complete record is the one length that must
    // load.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        CIntegerVariable v(IntegerDefinition{
            .key = "Mine", .label = "M", .unit = kNone, .init = 5, .flags = {.parametric = true}});
        platform::ArchiveReader reader(std::string_view(bytes).substr(0, cut));
        EXPECT_THROW(v.Load(reader), platform::ArchiveError);
        // The cuts near the end fail after key, varied byte and value have been read. For these
        // fields to be unchanged, loading has to assign them only after the whole record is in.
        EXPECT_EQ(v.key, "Mine");
        EXPECT_EQ(v.value, 5);
        EXPECT_FALSE(v.varied);
        EXPECT_TRUE(v.caseValues.empty());
    }
    // A count far beyond the bytes that follow fails at the first missing text.
    const std::string lying = RecordBytes().text("A").byte(0).int32(0).text("1").int32(0x7FFFFFFF).text("2").str();
    CIntegerVariable v("Mine");
    platform::ArchiveReader reader(lying);
    // Making room for the claimed count up front would ask for over two billion entries before the
    // missing text was noticed, so the list has to grow as texts are read.
    EXPECT_THROW(v.Load(reader), platform::ArchiveError);
}

}  // namespace
}  // namespace framework
