#include "framework/list_variable.h"

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "framework/record_bytes.h"
#include "framework/unit_systems_fixture.h"
#include "platform/archive.h"

namespace framework {
namespace {

using testing::kLength;
using testing::kTemperature;
using testing::RecordBytes;

std::string InputRecord(const CVariable& v) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    v.WriteToInput(out, true);
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// Fin thickness in m, limits 0.1 .. 0.4 mm hard, 0.2 .. 0.3 mm soft.
CLimitedRealArrayVariable FinThickness(bool minExclusive, bool maxExclusive = false) {
    return CLimitedRealArrayVariable(RealListDefinition{.key = "FinThk",
                                                        .label = "Fin thickness",
                                                        .unit = kLength,
                                                        .limits = {.hardMin = 0.0001,
                                                                   .hardMax = 0.0004,
                                                                   .softMin = 0.0002,
                                                                   .softMax = 0.0003,
                                                                   .minExclusive = minExclusive,
                                                                   .maxExclusive = maxExclusive},
                                                        .flags = {.decimals = true}});
}

TEST(ListVariableTest, ConstructionAndValueLists) {
    CRealArrayVariable none(
        RealListDefinition{.key = "Coefs", .label = "Coefficients", .flags = {.decimals = true, .negative = true}});
    EXPECT_TRUE(none.values.empty());
    EXPECT_FALSE(none.parametric);
    EXPECT_FALSE(none.hasLimits);

    const std::vector<double> points{0.001, 0.002};
    CRealArrayVariable list(RealListDefinition{
        .key = "P", .label = "Points", .unit = kLength, .init = points, .flags = {.decimals = true}});
    std::vector<double> out{9.0};
    list.GetValues(out);
    EXPECT_EQ(out, points);

    const CUnitSystems units = testing::MakeTestUnits(0);
    list.SetCaseValuesFromText({}, units);
    EXPECT_EQ(list.values, points) << "an empty list of texts changes nothing";
    list.SetCaseValuesFromText({"3", "4,5"}, units);
    EXPECT_EQ(list.values, (std::vector<double>{0.003, 0.0045}));
    list.SetCaseValuesFromText({"5", "4.5x"}, units);
    EXPECT_EQ(list.values, (std::vector<double>{0.003, 0.0045})) << "a text that is no number stores nothing";
    std::vector<std::string> texts{"stale"};
    list.GetCaseValuesText(texts, units);
    EXPECT_EQ(texts, (std::vector<std::string>{"3.0", "4.5"}));
    EXPECT_EQ(list.GetValueTexts(units), texts);
    EXPECT_EQ(list.FindDisplayValue(4.5, units), 1);
    EXPECT_EQ(list.FindDisplayValue(4.54, units), 1) << "compared as shown with one decimal";
    EXPECT_EQ(list.FindDisplayValue(4.56, units), -1);

    list.SetCaseCount(7);
    EXPECT_EQ(list.values.size(), 2u);
    EXPECT_EQ(list.SetValues({}), 0);
    EXPECT_TRUE(list.values.empty()) << "SetValues with an empty list empties";
    list.GetCaseValuesText(texts, units);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(list.SetValuesFromDisplay({25.4}, units), 0);
    EXPECT_EQ(list.values, (std::vector<double>{0.0254}));

    std::vector<int> codes;
    std::vector<std::string> messages;
    list.CheckCaseValues({"1", "-1"}, units, codes, messages);
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
    EXPECT_EQ(messages, (std::vector<std::string>{"", ""}));
}

TEST(ListVariableTest, RangeCheckInDisplayUnits) {
    const CUnitSystems units = testing::MakeTestUnits(0);
    struct Row {
        double shownMm;
        bool minExclusive, maxExclusive;
        int code;
        std::string message;
    };
    const Row rows[] = {
        {0.05, false, false, -2, "Fin thickness must be greater than 0.1 mm."},
        {0.1, false, false, -1, "Fin thickness should be greater than 0.2 mm. Do you want to continue anyway?"},
        {0.1, true, false, -2, "Fin thickness must be greater than 0.1 mm."},
        {0.2, true, true, 0, "kept"},
        {0.3, true, true, 0, "kept"},
        {0.35, false, false, 1, "Fin thickness should be lower than 0.3 mm. Do you want to continue anyway?"},
        {0.4, false, false, 1, "Fin thickness should be lower than 0.3 mm. Do you want to continue anyway?"},
        {0.4, false, true, 2, "Fin thickness must be lower than 0.4 mm."},
        {0.45, false, false, 2, "Fin thickness must be lower than 0.4 mm."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shownMm);
        CLimitedRealArrayVariable v = FinThickness(row.minExclusive, row.maxExclusive);
        std::string message = "kept";
        EXPECT_EQ(v.CheckValue(row.shownMm, units, &message), row.code);
        EXPECT_EQ(message, row.message);
    }
    std::vector<int> codes{1};
    std::vector<std::string> messages{"x"};
    CLimitedRealArrayVariable v = FinThickness(false);
    v.CheckCaseValues({}, units, codes, messages);
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(messages.empty());
    v.CheckCaseValues({"0.2", "0.05"}, units, codes, messages);
    EXPECT_EQ(codes, (std::vector<int>{0, -2}));
    EXPECT_EQ(messages[0], "");
    // A text is read whole: "0.2-5" is no number (not 0.2), refused with or
    // without limits.
    v.CheckCaseValues({"0.2-5", "", " 0.2 "}, units, codes, messages);
    EXPECT_EQ(codes, (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(messages[0], "\"0.2-5\" is not a number this box takes.");
    CRealArrayVariable plain(RealListDefinition{.key = "P", .label = "P", .unit = 0});
    plain.CheckCaseValues({"1-2", "1E3"}, units, codes, messages);
    EXPECT_EQ(codes, (std::vector<int>{2, 0}));
    EXPECT_EQ(messages, (std::vector<std::string>{"\"1-2\" is not a number this box takes.", ""}));
}

TEST(ListVariableTest, ArchiveRecordAndRoundTrip) {
    const std::vector<double> points{0.1, 2.0};
    CRealArrayVariable list(RealListDefinition{.key = "Coefs",
                                               .label = "Coefficients",
                                               .unit = 49,
                                               .init = points,
                                               .flags = {.decimals = true, .negative = true}});
    platform::ArchiveWriter writer;
    list.Store(writer);
    const std::string bytes = writer.take();
    EXPECT_EQ(bytes, RecordBytes()
                         .text("Coefs")
                         .byte(0)
                         .int32(49)
                         .int32(2)
                         .text("0.10000000000000000555")
                         .text("2.00000000000000000000")
                         .str());

    CLimitedRealArrayVariable loaded = FinThickness(true);
    platform::ArchiveReader reader(bytes);
    loaded.Load(reader);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(loaded.values, points);
    EXPECT_EQ(loaded.unitKind, kLength) << "the unit kind of the file is dropped";
    EXPECT_EQ(loaded.hardMin, 0.0001) << "limits come from the loading object";
    EXPECT_TRUE(loaded.minExclusive);

    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        CRealArrayVariable v(RealListDefinition{
            .key = "Mine", .label = "M", .init = points, .flags = {.decimals = true, .negative = true}});
        platform::ArchiveReader partial(std::string_view(bytes).substr(0, cut));
        EXPECT_THROW(v.Load(partial), platform::ArchiveError);
        EXPECT_EQ(v.values, points);
        EXPECT_EQ(v.key, "Mine");
    }

    const std::string negative = RecordBytes().text("K").byte(0).int32(0).int32(-1).str();
    platform::ArchiveReader negativeReader(negative);
    loaded.Load(negativeReader);
    EXPECT_TRUE(loaded.values.empty());
}

TEST(ListVariableTest, InputRecordAndCopy) {
    const std::vector<double> points{323.15, 0.05, 0.0};
    CRealArrayVariable list(RealListDefinition{.key = "Coefs",
                                               .label = "Map 'A'",
                                               .unit = kTemperature,
                                               .init = points,
                                               .flags = {.decimals = true, .negative = true}});
    EXPECT_EQ(InputRecord(list), "'Map 'A''\n0\n3.231500E+002,5.000000E-002,0.000000E+000\n");
    CRealArrayVariable empty(
        RealListDefinition{.key = "E", .label = "Empty", .flags = {.decimals = true, .negative = true}});
    EXPECT_EQ(InputRecord(empty), "'Empty'\n0\n\n");

    CLimitedRealArrayVariable target = FinThickness(false);
    target.CopyFrom(list);
    EXPECT_EQ(target.values, points);
    EXPECT_EQ(target.key, "Coefs");
    EXPECT_EQ(target.unitKind, kTemperature);
    EXPECT_EQ(target.hardMax, 0.0004) << "limits are not copied";
    target.CopyFrom(empty);
    EXPECT_TRUE(target.values.empty()) << "an empty list empties";
}

}  // namespace
}  // namespace framework
