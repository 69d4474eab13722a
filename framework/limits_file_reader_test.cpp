// The lines of the limits program's output: six numbers in the C locale,
// whatever the process's locale, or no limits at all.
#include "framework/limits_file_reader.h"

#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace framework {
namespace {

using Limits = std::optional<std::array<double, 6>>;

TEST(LimitsFileReader, ReadsSixNumbersOrNone) {
    struct Row {
        const char* line;
        Limits expected;
    };
    const Row rows[] = {
        {"400 -50 5e6 1000 370 -60", std::array<double, 6>{400, -50, 5e6, 1000, 370, -60}},
        // Blanks, tabs and the CR of a Windows line end all part fields.
        {"\t 1.5\t2.5 \r3.5  4.5 5.5 6.5\r", std::array<double, 6>{1.5, 2.5, 3.5, 4.5, 5.5, 6.5}},
        // What follows the sixth field is not read.
        {"1 2 3 4 5 6 seven", std::array<double, 6>{1, 2, 3, 4, 5, 6}},
        {"1 2 3 4 5", std::nullopt},
        {"", std::nullopt},
        // Each field is one number whole, with a point, never a comma.
        {"1 2 3x 4 5 6", std::nullopt},
        {"1 2,5 3 4 5 6", std::nullopt},
        {"1 2 3 4 5 E6", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(ParseLimitsLine(row.line), row.expected);
    }
}

}  // namespace
}  // namespace framework
