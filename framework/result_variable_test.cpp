/*
 * Checks result variables from their construction through display texts and numbers to archive
 * bytes. Expected records are put together field by field with RecordBytes, so the byte layout is
 * fixed independently of the code that writes it, and damaged or older records can be made the
 * same way. Display results rest on the fixture's unit systems: number 0 shows lengths in mm,
 * number 1 in inches. Many output vectors start with old contents, so that a call that appends
 * instead of replacing fails.
 */
#include "framework/result_variable.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/record_bytes.h"
#include "framework/unit_systems_fixture.h"
#include "platform/archive.h"

namespace framework {
namespace {

using testing::kLength;
using testing::kNone;
using testing::kScaled;
using testing::RecordBytes;
using Texts = std::vector<std::string>;

// Takes the base class, so one helper serves all three kinds through the virtual SaveToArchive.
std::string SavedVariable(const CResultVariable& v) {
    platform::ArchiveWriter writer;
    v.SaveToArchive(writer);
    return writer.take();
}

// Lengths in m, shown in mm with one decimal: cases of 3, 0 and 2 values.
CRealResultVariable Profile() {
    // Result variables can be neither copied nor moved, so the temporary has to be returned
    // directly; a named local variable would not compile. The uneven cases supply the gaps that
    // the tests look for.
    return CRealResultVariable("Len", "desc", "Length", true, {{0.0254, 0.5, 1.0}, {}, {0.002, 0.003}}, kLength);
}

// Index 0 exists in two cases, index 2 only in the first, and index 3 and -1 in none, so the
// dashes are seen for an empty case, a short case and an index out of range.
TEST(ResultVariableTest, ValueTextsGiveOneTextPerCaseAndDashForMissingValues) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    const CRealResultVariable v = Profile();
    struct Row {
        int valueIndex;
        Texts expected;
    };
    const Row rows[] = {
        {0, {"25.4", "-", "2.0"}}, {1, {"500.0", "-", "3.0"}}, {2, {"1000.0", "-", "-"}},
        {3, {"-", "-", "-"}},      {-1, {"-", "-", "-"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.valueIndex);
        // The old text must be gone after the call; otherwise the list would have four entries
        // instead of three.
        Texts out{"stale"};
        v.GetValueTexts(row.valueIndex, out, units);
        EXPECT_EQ(out, row.expected);
    }
    Texts first;
    v.GetFirstValueTexts(first, units);
    EXPECT_EQ(first, (Texts{"25.4", "-", "2.0"}));

    EXPECT_EQ(v.GetCaseCount(), 3);
    EXPECT_EQ(v.GetMaxValueCount(), 3);
    EXPECT_EQ(v.GetValueCount(0), 3);
    EXPECT_EQ(v.GetValueCount(1), 0);
    EXPECT_EQ(v.GetValueCount(2), 2);
    // Indexes 3 and -1 are no cases, yet give the same 0 as the empty case 1.
    EXPECT_EQ(v.GetValueCount(3), 0);
    EXPECT_EQ(v.GetValueCount(-1), 0);

    std::vector<Texts> all;
    v.GetAllValueTexts(all, units);
    // The whole lists hold no dashes: the empty case gives an empty list and the last case just
    // its two texts.
    EXPECT_EQ(all, (std::vector<Texts>{{"25.4", "500.0", "1000.0"}, {}, {"2.0", "3.0"}}));

    // The other unit system: inches with three decimals.
    const CUnitSystems imperial = testing::MakeTestUnits(1);
    // 0.0254 m is exactly one inch, and 0.002 / 0.0254 is about 0.0787, shown as 0.079. The vector
    // still holds the texts in mm from above and must be replaced.
    v.GetValueTexts(0, first, imperial);
    EXPECT_EQ(first, (Texts{"1.000", "-", "0.079"}));
    EXPECT_EQ(v.GetUnitName(units), "mm");
    EXPECT_EQ(v.GetUnitName(imperial), "in");
}

// Runs one variable of each kind through display, and the integer and the text through the archive
// as well, to show that conversion affects only what is displayed.
TEST(ResultVariableTest, KindsConvertAndFormatForDisplay) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    Texts out;

    // Integers are converted with the kind's factor (1.8) and truncated
    // toward zero; the archive keeps the SI value.
    CIntegerResultVariable count("N", "", "Count", false, kScaled);
    // 3 * 1.8 is 5.4 and becomes 5. The negative value tells truncation from rounding down: -5.4
    // becomes -5, not -6.
    count.AddCase(3);
    count.AddCase(-3);
    count.GetValueTexts(0, out, units);
    EXPECT_EQ(out, (Texts{"5", "-5"}));
    // The record holds 3 and -3, not the displayed 5 and -5. After the unit kind come the case
    // count 2 and then, for each case, its value count 1 and its text.
    EXPECT_EQ(SavedVariable(count), RecordBytes()
                                .text("N")
                                .text("")
                                .text("Count")
                                .byte(0)
                                .int32(kScaled)
                                .int32(2)
                                .int32(1)
                                .text("3")
                                .int32(1)
                                .text("-3")
                                .str());

    // Texts are shown and stored unchanged, whatever the unit kind.
    CStringResultVariable fluid("Fluid", "", "Refrigerant", false, kScaled);
    // The text contains a number on purpose: the factor 1.8 of the unit kind must not reach it.
    fluid.AddCase("R134a 1.5");
    fluid.GetValueTexts(0, out, units);
    EXPECT_EQ(out, (Texts{"R134a 1.5"}));
    EXPECT_EQ(SavedVariable(fluid), RecordBytes()
                                .text("Fluid")
                                .text("")
                                .text("Refrigerant")
                                .byte(0)
                                .int32(kScaled)
                                .int32(1)
                                .int32(1)
                                .text("R134a 1.5")
                                .str());

    // A kind without decimals prints no point; a value that rounds to zero
    // shows no sign.
    CRealResultVariable plain("P", "", "Plain", false, kNone);
    // 2.5 lies exactly halfway between two integers and goes to the even one, 2. The next two
    // values give 0 without a sign and -1.
    plain.AddCase(2.5);
    plain.AddCase(-0.4);
    plain.AddCase(-0.6);
    plain.GetValueTexts(0, out, units);
    EXPECT_EQ(out, (Texts{"2", "0", "-1"}));

    // The sum is not the double nearest to 0.3, so a shorter text would read back as another
    // value.
    EXPECT_EQ(CRealResultVariable::ValueToText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(CIntegerResultVariable::ValueToText(-12), "-12");
}

// GetValue never reports a missing value. The rows therefore cover each way of leaving the range,
// and the two ways of having nothing to return: an empty case here and a variable without cases
// below.
TEST(ResultVariableTest, GetValueHoldsBothIndexesWithinTheData) {
    // Cases of 3, 0 and 2 values.
    const CRealResultVariable v("V", "", "V", true, {{1.0, 2.0, 3.0}, {}, {4.0, 5.0}}, kNone);
    struct Row {
        int caseIndex;
        int valueIndex;
        double expected;
    };
    const Row rows[] = {
        {0, 0, 1.0},  {0, 2, 3.0},  {0, 7, 3.0},  // value index held at the case's last value
        {1, 0, 0.0},  {1, 3, 0.0},                // a case without values
        {2, 1, 5.0},  {9, 0, 4.0},  {9, 9, 5.0},  // case index held at the last case
        {-1, 0, 1.0}, {0, -4, 1.0},               // negative indexes are the first
    };
    for (const Row& row : rows) {
        // Both indexes go into the trace, since several rows expect the same number.
        SCOPED_TRACE(::testing::Message() << "case " << row.caseIndex << " value " << row.valueIndex);
        EXPECT_EQ(v.GetValue(row.caseIndex, row.valueIndex), row.expected);
    }
    EXPECT_EQ(CRealResultVariable("E", "", "E", true, kNone).GetValue(0, 0), 0.0);
    EXPECT_EQ(CIntegerResultVariable("E", "", "E", true, kNone).GetValue(3, 1), 0);
    const CIntegerResultVariable n("N", "", "N", true, {{7, 8}, {9}}, kNone);
    // Case 1 holds only one value, so value index 1 is held at 0. In the next check the case index
    // 5 is held at 1 as well, with the same result.
    EXPECT_EQ(n.GetValue(1, 1), 9);
    EXPECT_EQ(n.GetValue(5, 1), 9);
}

TEST(ResultVariableTest, GetValueOverCasesGivesOneDisplayValuePerCase) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    // Lengths in m shown in mm (factor 1000).
    const CRealResultVariable length("L", "", "L", true, {{0.001, 0.002}, {}, {0.004}}, kLength);
    // Four old values against three cases: overwriting without clearing would leave the 96.0 at
    // the end.
    std::vector<double> reals = {99.0, 98.0, 97.0, 96.0};
    length.GetValueOverCases(1, reals, units);
    // Index 1 exists only in the first case. The empty case gives 0, and the last case repeats its
    // single value, 0.004 m or 4 mm.
    EXPECT_EQ(reals, (std::vector<double>{2.0, 0.0, 4.0}));
    length.GetValueOverCases(0, reals, units);
    EXPECT_EQ(reals, (std::vector<double>{1.0, 0.0, 4.0}));

    // Integers with factor 1.8, truncated toward zero.
    const CIntegerResultVariable count("N", "", "N", true, {{3}, {-3, 10}}, kScaled);
    std::vector<int> ints = {1};
    count.GetValueOverCases(0, ints, units);
    // 5.4 and -5.4 are both cut toward zero.
    EXPECT_EQ(ints, (std::vector<int>{5, -5}));
    count.GetValueOverCases(1, ints, units);
    // The first case has one value and gives 5 again, while the second has the index and gives 10
    // * 1.8 = 18.
    EXPECT_EQ(ints, (std::vector<int>{5, 18}));

    // The vector still holds three numbers here, so it is empty afterwards only if the call clears
    // it without having any case to read.
    CRealResultVariable("E", "", "E", true, kLength).GetValueOverCases(0, reals, units);
    EXPECT_TRUE(reals.empty());
}

// Here an index that is no case gives an empty list and not the nearest case, unlike in GetValue.
// The rows with 3 and -1 for the lengths and 2 for the integers show this.
TEST(ResultVariableTest, CaseDisplayValuesGiveAWholeCaseOrNothing) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    // Lengths in m shown in mm (factor 1000); integers with factor 1.8,
    // truncated toward zero before they become reals.
    const CRealResultVariable length("L", "", "L", true, {{0.001, 0.002, 0.003}, {}, {0.004}}, kLength);
    const CIntegerResultVariable count("N", "", "N", true, {{3, -3}, {10}}, kScaled);
    struct Row {
        const CResultVariable* variable;
        int caseIndex;
        std::vector<double> expected;
    };
    // The integer rows expect 5.0 and not 5.4: the value is truncated as an integer first and
    // becomes a double afterwards.
    const Row rows[] = {
        {&length, 0, {1.0, 2.0, 3.0}},
        {&length, 1, {}},
        {&length, 2, {4.0}},
        {&length, 3, {}},
        {&length, -1, {}},
        {&count, 0, {5.0, -5.0}},
        {&count, 1, {18.0}},
        {&count, 2, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.variable->GetName() + " case " + std::to_string(row.caseIndex));
        std::vector<double> out = {99.0};
        // GetCaseDisplayValues belongs to the typed classes and not to the common base, so the
        // type has to be found again. The static_cast relies on the table holding only real and
        // integer variables.
        if (const auto* real = dynamic_cast<const CRealResultVariable*>(row.variable))
            real->GetCaseDisplayValues(row.caseIndex, out, units);
        else
            static_cast<const CIntegerResultVariable*>(row.variable)
                ->GetCaseDisplayValues(row.caseIndex, out, units);
        EXPECT_EQ(out, row.expected);
    }
}

TEST(ResultVariableTest, SetCaseCountAndAppendValue) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    CStringResultVariable v("T", "", "T", false, kNone);
    // Creates cases 0 and 1, the only ones that accept values below; the appends to 2 and -1 must
    // neither fail nor add a case.
    v.SetCaseCount(2);
    v.AppendValue(1, "b");
    v.AppendValue(1, "c");
    v.AppendValue(2, "ignored");
    v.AppendValue(-1, "ignored");
    EXPECT_EQ(v.GetCases(), (std::vector<Texts>{{}, {"b", "c"}}));

    // Discards the filled cases too. With no case left the list of texts is empty, and holds no
    // dash either.
    v.SetCaseCount(0);
    Texts out{"stale"};
    v.GetValueTexts(0, out, units);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(v.GetMaxValueCount(), 0);
    // A negative count is taken as zero.
    v.SetCaseCount(-4);
    EXPECT_EQ(v.GetCaseCount(), 0);
}

TEST(ResultVariableTest, InitFromVariableMakesOneCasePerCaseValue) {
    CRealVariable named(
        RealDefinition{.key = "CondTemp",
                       .label = "Condensing Temperature",
                       .unit = testing::kTemperature,
                       .init = 313.15,
                       .flags = {.parametric = true, .varied = true, .decimals = true, .negative = true}});
    // These values alone decide the cases. The initial value 313.15 adds none of its own; it
    // appears once in the result because it is also in this list.
    named.caseValues = {303.15, 308.15, 313.15, 318.15};
    // This name must be replaced by the key of the source variable.
    CRealResultVariable v("ignored");
    v.InitFromVariable(named);
    EXPECT_EQ(v.GetName(), "CondTemp");
    EXPECT_EQ(v.GetLabel(), "Condensing Temperature");
    EXPECT_EQ(v.GetDescription(), "");
    EXPECT_FALSE(v.IsPlottable());
    EXPECT_EQ(v.GetUnitKind(), testing::kTemperature);
    EXPECT_EQ(v.GetCases(), (std::vector<std::vector<double>>{{303.15}, {308.15}, {313.15}, {318.15}}));

    // Has an initial value but is given no case values, so the result variable gets a header and
    // no cases.
    CIntegerVariable none(IntegerDefinition{.key = "Passes", .label = "Passes", .unit = kNone, .init = 2});
    CIntegerResultVariable empty("x");
    empty.InitFromVariable(none);
    EXPECT_EQ(empty.GetCaseCount(), 0);
}

TEST(ResultVariableTest, CopyFromIsDeepAndReplacesTheCases) {
    CRealResultVariable source = Profile();
    // Differs from the source in all header fields and has a case of its own, so a field left out
    // or a case kept by CopyFrom would show.
    CRealResultVariable copy("other", "d", "l", false, {{9.0}}, kNone);
    EXPECT_EQ(copy.CopyFrom(source), 3);
    EXPECT_EQ(copy.GetName(), "Len");
    EXPECT_EQ(copy.GetDescription(), "desc");
    EXPECT_EQ(copy.GetLabel(), "Length");
    EXPECT_TRUE(copy.IsPlottable());
    EXPECT_EQ(copy.GetUnitKind(), kLength);
    EXPECT_EQ(copy.GetCases(), source.GetCases());
    // Changes the source after the copy. Its empty case 1 now has one value, while the same case
    // of the copy must still have none.
    source.AppendValue(1, 7.0);
    EXPECT_EQ(copy.GetValueCount(1), 0);

    // Made after the change above, so the clone has to contain the appended 7.0 too.
    const std::unique_ptr<CResultVariable> clone = source.Clone();
    EXPECT_EQ(clone->GetValueKind(), kRealResult);
    // The cast to the real class rests on the kind checked just before.
    EXPECT_EQ(static_cast<const CRealResultVariable&>(*clone).GetCases(), source.GetCases());
}

// The values are chosen so that a fixed number of decimals would lose some of them: 1e-9 and
// -2.5e-300 would both turn into zero with six.
TEST(ResultVariableTest, ArchiveRoundTripKeepsEveryRealExactly) {
    CRealResultVariable v("Q", "heat", "Capacity", true,
                          {{0.1 + 0.2, 1e-9, -2.5e-300}, {}, {1e300, -0.0, 123456.789}}, kScaled);
    const std::string bytes = SavedVariable(v);
    platform::ArchiveReader reader(bytes);
    CRealResultVariable loaded("x");
    loaded.LoadFromArchive(reader);
    // The load must use up exactly the bytes that the save wrote; a field missing on one side
    // would leave bytes over or run past the end.
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(loaded.GetName(), "Q");
    EXPECT_EQ(loaded.GetDescription(), "heat");
    EXPECT_EQ(loaded.GetLabel(), "Capacity");
    EXPECT_TRUE(loaded.IsPlottable());
    EXPECT_EQ(loaded.GetUnitKind(), kScaled);
    EXPECT_EQ(loaded.GetCases(), v.GetCases());

    // Values that are not finite come back as such.
    CRealResultVariable special("S", "", "S", false,
                                {{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()}},
                                kNone);
    const std::string specialBytes = SavedVariable(special);
    platform::ArchiveReader specialReader(specialBytes);
    CRealResultVariable specialLoaded("x");
    specialLoaded.LoadFromArchive(specialReader);
    const std::vector<double>& values = specialLoaded.GetCases().at(0);
    // Stops the test here if values are missing, as the lines below index the vector directly.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], std::numeric_limits<double>::infinity());
    EXPECT_EQ(values[1], -std::numeric_limits<double>::infinity());
    // NaN is not equal even to itself, so EXPECT_EQ cannot be used for it.
    EXPECT_TRUE(std::isnan(values[2]));
}

TEST(ResultVariableTest, LoadReadsOlderSixDecimalTextsAndAppendsCases) {
    // Older archives printed reals with "%f"; a non-zero plottable byte is true.
    const std::string bytes = RecordBytes()
                                  .text("T")
                                  .text("")
                                  .text("Temp")
                                  .byte(7)
                                  .int32(kNone)
                                  .int32(2)
                                  .int32(2)
                                  .text("273.150000")
                                  .text("-0.000000")
                                  .int32(0)
                                  .str();
    // The variable starts with one case and the flag off. The record brings two cases and the flag
    // byte 7, so the result has three cases and the flag on.
    platform::ArchiveReader reader(bytes);
    CRealResultVariable v("T", "", "Temp", false, {{1.0}}, kNone);
    v.LoadFromArchive(reader);
    EXPECT_TRUE(v.IsPlottable());
    // The own case stays in front. The text "-0.000000" may be compared with 0.0 because negative
    // and positive zero are equal.
    EXPECT_EQ(v.GetCases(), (std::vector<std::vector<double>>{{1.0}, {273.15, 0.0}, {}}));
}

// A value as an older archive holds it: the "%f" text that archive wrote
// for it, loaded from a record.
TEST(ResultVariableTest, OlderArchivesHoldRealsAsTheirSixDecimalTexts) {
    // The texts are written out by hand and not formatted by the code under test, so the two sides
    // of the comparison are independent. 1.2345678e-3 shows the rounding at the sixth decimal, to
    // 0.001235, and 4e-7 the loss of the whole value.
    const struct {
        const char* name;
        double value;
        const char* written;  // printf("%f") of the value
    } rows[] = {
        {"a temperature in K", 303.15, "303.150000"},
        {"1 degF as a temperature difference in K", 0.5555556, "0.555556"},
        {"a swept volume in m3/s", 1.2345678e-3, "0.001235"},
        {"a value below the sixth decimal", 4e-7, "0.000000"},
        {"a negative value", -2.5, "-2.500000"},
        {"a capacity in W", 10000.0, "10000.000000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string bytes = RecordBytes()
                                      .text("T")
                                      .text("")
                                      .text("T")
                                      .byte(0)
                                      .int32(kNone)
                                      .int32(1)
                                      .int32(1)
                                      .text(row.written)
                                      .str();
        platform::ArchiveReader reader(bytes);
        CRealResultVariable older("T");
        older.LoadFromArchive(reader);
        // Must hold before the first case is used in the next line.
        ASSERT_EQ(older.GetCases().size(), 1u);
        // Exact equality is right here, since both sides come from reading the same decimal text.
        EXPECT_EQ(CRealResultVariable::AsOlderArchivesHold(row.value), older.GetCases()[0].at(0));
    }
}

// Feeds records with impossible counts and records cut short to a variable that already has a name
// and a case, and expects an error with both of them unchanged.
TEST(ResultVariableTest, DamagedRecordsFailAndLeaveTheVariableAsItWas) {
    CIntegerResultVariable source("N", "d", "Count", true, {{1, 2}, {3}}, kScaled);
    const std::string good = SavedVariable(source);

    struct Row {
        const char* what;
        std::string bytes;
    };
    // In these rows the header is complete and only a count is wrong. The largest int32 as a case
    // count and 1000 values with a single text behind them must be refused by comparison with the
    // bytes left.
    std::vector<Row> rows = {
        {"negative case count", RecordBytes().text("N").text("").text("C").byte(0).int32(0).int32(-1).str()},
        {"case count beyond the data",
         RecordBytes().text("N").text("").text("C").byte(0).int32(0).int32(0x7FFFFFFF).int32(0).str()},
        {"negative value count",
         RecordBytes().text("N").text("").text("C").byte(0).int32(0).int32(1).int32(-5).str()},
        {"value count beyond the data",
         RecordBytes().text("N").text("").text("C").byte(0).int32(0).int32(1).int32(1000).text("1").str()},
    };
    // Tries each shorter beginning of a valid record, from no bytes at all up to one byte less
    // than the whole. The full length is left out because that record loads.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        rows.push_back({"cut", good.substr(0, cut)});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.what) + " (" + std::to_string(row.bytes.size()) + " bytes)");
        CIntegerResultVariable v("keep", "", "Keep", false, {{5}}, kNone);
        platform::ArchiveReader reader(row.bytes);
        EXPECT_THROW(v.LoadFromArchive(reader), platform::ArchiveError);
        EXPECT_EQ(v.GetName(), "keep");
        // Matters most for cuts inside the second case: the first has been read by then but must
        // not show up in the variable.
        EXPECT_EQ(v.GetCases(), (std::vector<std::vector<int>>{{5}}));
    }
}

TEST(ResultVariableTest, FactoryMakesTheKindOrNothing) {
    for (int kind : {kRealResult, kIntegerResult, kTextResult}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(CreateResultVariable(kind, "a")->GetValueKind(), kind);
        // The last argument is a unit kind and has nothing to do with the value kind, so 3 is
        // accepted here although it is refused as a value kind below.
        const auto full = CreateResultVariable(kind, "a", "b", "c", true, 3);
        EXPECT_EQ(full->GetLabel(), "c");
        EXPECT_EQ(full->GetUnitKind(), 3);
    }
    // 3 and -1 lie directly above and below the known kinds; one is tried with each form of the
    // factory.
    EXPECT_EQ(CreateResultVariable(3, "a"), nullptr);
    EXPECT_EQ(CreateResultVariable(-1, "a", "b", "c", true, 3), nullptr);
}

}  // namespace
}  // namespace framework
