// The diameter boxes' typing filter over typed and pasted texts.
#include "dialogs/common/diameter_filter.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

// Letters that no number holds go; every character that can belong to a
// number, or to a standard size's name, stays where it was typed, so that
// no number turns into another ("1e400" is not "1400", "1E2.5" not "12.5").
TEST(DiameterFilterTest, DiameterTypingFilter) {
    struct Row {
        const char* typed;
        int caret;
        const char* text;
        int after;
    };
    const Row rows[] = {
        {"1,", 2, "1.", 2},                                  // a comma becomes the point
        {"1.5,", 4, "1.5.", 4},                              // a second point stays, for OK to refuse
        {"12a", 3, "12", 2},                                 // letters vanish
        {"1a2", 2, "12", 1},      {"1e400", 5, "1e400", 5},  // an exponent stays
        {"1E2.5", 5, "1E2.5", 5}, {"-5", 2, "-5", 2},       {"3/4\"", 4, "3/4\"", 4},  // as a size's name reads
        {"x", 1, "", 0},          {"7", 0, "7", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const FilteredText filtered = FilterDiameterText(row.typed, row.caret);
        EXPECT_EQ(filtered.text, row.text);
        EXPECT_EQ(filtered.caret, row.after);
    }
}

}  // namespace
}  // namespace dialogs
