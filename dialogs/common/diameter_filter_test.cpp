// The diameter boxes' typing filter over typed and pasted texts.
#include "dialogs/common/diameter_filter.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

// Only digits and one point survive; the caret stays where the first step
// leaves it.
TEST(DiameterFilterTest, DiameterTypingFilter) {
    struct Row {
        const char* typed;
        int caret;
        const char* text;
        int after;
    };
    const Row rows[] = {
        {"1,", 2, "1.", 2},        // a comma becomes the point
        {"1.5,", 4, "1.5", 3},     // a second point is refused
        {".1.5", 1, "1.5", 0},     // a point before the one there is refused
        {"12a", 3, "12", 2},       // letters vanish
        {"1a2", 2, "12", 1},
        {"1.2.3", 5, "12.3", 4},   // pasted: the first of two points goes
        {"1,2,3", 5, "1.23", 4},   // only points count as points after it
        {"x", 1, "", 0},
        {"7", 0, "7", 0},          // the caret at the start: the text alone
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
