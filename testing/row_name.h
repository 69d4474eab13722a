#pragma once

// The name of a table row's test when each row runs as a test of its own
// (TEST_P): the row's description in upper camel case, letters and digits
// only, so that one row runs alone with
// --gtest_filter=*/RowOfTheTable.Row/ANamedCase.
//
//   "a single-case study opens with Case 1" -> "ASingleCaseStudyOpensWithCase1"

#include <cctype>
#include <string>
#include <string_view>

namespace calyx::testing {

inline std::string RowName(std::string_view description) {
    std::string name;
    bool wordStart = true;
    for (const char c : description) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) == 0 || byte >= 0x80) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(byte)) : c;
        wordStart = false;
    }
    return name;
}

}  // namespace calyx::testing
