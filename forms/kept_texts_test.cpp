// Kept texts: each read whole by index as typed, or refused quoting it, an
// emptied one too; setting one leaves the others.
#include "forms/kept_texts.h"

#include <gtest/gtest.h>

#include <optional>

namespace forms {
namespace {

TEST(KeptTextsTest, EachTextIsReadWholeAsTyped) {
    struct Row {
        const char* text;
        std::optional<double> number;
        const char* refusal;
    };
    const Row rows[] = {
        {"7", 7.0, ""},
        {"1,5", 1.5, ""},
        {" -2.5E1 ", -25.0, ""},
        {"1-2", std::nullopt, "\"1-2\" is not a number this box takes."},
        {"3E", std::nullopt, "\"3E\" is not a number this box takes."},
        {"", std::nullopt, "\"\" is not a number this box takes."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        KeptTexts kept(2);
        kept.SetText(1, row.text);
        const FieldNumber number = kept.ReadNumber(1);
        EXPECT_EQ(number.Number(), row.number);
        EXPECT_EQ(number.Refusal(), row.refusal);
        EXPECT_EQ(kept.Text(0), "") << "the other text is left as it was";
        EXPECT_FALSE(kept.ReadNumber(0).Taken());
    }
}

}  // namespace
}  // namespace forms
