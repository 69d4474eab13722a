#include "platform/c_numbers.h"

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Runs the check under the process locale (the test main adopts the
// environment's) and again under a comma-decimal locale when one is installed.
void inEachLocale(const std::function<void()>& check) {
    check();
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {
        SCOPED_TRACE("under de_DE.UTF-8");
        check();
    }
    std::setlocale(LC_ALL, previous.c_str());
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Expected texts are those of glibc's printf in the C locale.
TEST(CNumbers, FormatFixed) {
    struct Row {
        double value;
        int decimals;
        const char* expected;
    };
    const Row rows[] = {
        {323.15, 20, "323.14999999999997726263"},
        {0.1, 20, "0.10000000000000000555"},
        {1e22, 2, "10000000000000000000000.00"},
        {2.5, 0, "2"},  // ties to even, from the exact binary value
        {1.5, 0, "2"},
        {-1.5, 0, "-2"},
        {0.125, 2, "0.12"},
        {1e-7, 6, "0.000000"},
        {123456789.98765433, 3, "123456789.988"},
        {-0.0, 6, "-0.000000"},
        {kInf, 6, "inf"},
        {-kInf, 2, "-inf"},
        {kNaN, 6, "nan"},
    };
    inEachLocale([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.expected);
            EXPECT_EQ(formatFixed(row.value, row.decimals), row.expected);
        }
        EXPECT_EQ(formatFixed(273.15), "273.150000");
        EXPECT_EQ(formatFixed(-std::numeric_limits<double>::max(), 0).size(), 310u);
    });
    EXPECT_THROW(formatFixed(1.0, -1), std::out_of_range);
    EXPECT_THROW(formatFixed(1.0, 1101), std::out_of_range);
}

// Numbers shown to the user: nothing that rounds to zero carries a sign.
TEST(CNumbers, FormatShownFixedHasNoNegativeZero) {
    struct Row {
        double value;
        int decimals;
        const char* expected;
    };
    const Row rows[] = {
        {-0.004, 2, "0.00"}, {-0.0, 3, "0.000"},  {-0.4, 0, "0"},     {-0.005, 2, "-0.01"},
        {-0.01, 2, "-0.01"}, {-12.0, 1, "-12.0"}, {0.004, 2, "0.00"}, {-1e-300, 6, "0.000000"},
        {-kInf, 2, "-inf"},  {-kNaN, 2, "-nan"},  {-0.5, 0, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(formatShownFixed(row.value, row.decimals), row.expected);
    }
}

// A number rounded as it is shown is the double nearest the text shown:
// exact ties go to the even digit, as the text does.
TEST(CNumbers, RoundFixedIsTheNumberShown) {
    struct Row {
        double value;
        int decimals;
        double expected;
    };
    const Row rows[] = {
        {100.0 / 3, 2, 33.33}, {0.1234567, 6, 0.123457}, {2.5, 0, 2},     {2.6, 0, 3},
        {0.125, 2, 0.12},      {-1234.5678, 1, -1234.6}, {1e300, 2, 1e300}, {kInf, 2, kInf},
    };
    inEachLocale([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(formatRoundTrip(row.value));
            EXPECT_EQ(roundFixed(row.value, row.decimals), row.expected);
        }
    });
    EXPECT_TRUE(std::isnan(roundFixed(kNaN, 2)));
}

// A shown number fits its field: the unit's decimals up to 10^15, beyond
// that twelve significant digits with the edits' exponent ("1E305", never
// 309 digits); small numbers keep the decimals.
TEST(CNumbers, FormatShownNumberWritesLargeNumbersWithAnExponent) {
    struct Row {
        double value;
        int decimals;
        const char* expected;
    };
    const Row rows[] = {
        {123.456, 2, "123.46"},  {-0.001, 2, "0.00"},   {999999999999999.0, 0, "999999999999999"},
        {1e15, 2, "1E15"},       {-1e305, 2, "-1E305"}, {1.2345678901234e25, 1, "1.23456789012E25"},
        {2.5e300, 3, "2.5E300"}, {0.0, 2, "0.00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(formatShownNumber(row.value, row.decimals), row.expected);
    }
    EXPECT_EQ(formatShownGeneral(-2.5e-7), "-2.5E-7");
    EXPECT_EQ(formatShownGeneral(1044.1000000000267), "1044.1");
    EXPECT_EQ(formatShownGeneral(-0.0), "0");
}

TEST(CNumbers, FormatScientificHasThreeExponentDigits) {
    struct Row {
        double value;
        int decimals;
        const char* expected;
    };
    const Row rows[] = {
        {323.15, 6, "3.231500E+002"},
        {273.15, 6, "2.731500E+002"},
        {0.0, 6, "0.000000E+000"},
        {5.0, 6, "5.000000E+000"},
        {-0.0, 2, "-0.00E+000"},
        {-1.0, 3, "-1.000E+000"},
        {9.9999999, 6, "1.000000E+001"},
        {1e-300, 2, "1.00E-300"},
        {1e100, 0, "1E+100"},
        {5e-324, 6, "4.940656E-324"},
        {1.7976931348623157e308, 16, "1.7976931348623157E+308"},
        {kInf, 6, "INF"},
        {-kInf, 6, "-INF"},
        {kNaN, 6, "NAN"},
    };
    inEachLocale([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.expected);
            EXPECT_EQ(formatScientific(row.value, row.decimals), row.expected);
        }
    });
}

TEST(CNumbers, FormatIntegerAndRoundTrip) {
    struct Row {
        double value;
        const char* expected;
    };
    const Row rows[] = {
        {0.1, "0.10000000000000001"},
        {1e20, "1e+20"},
        {1e-5, "1.0000000000000001e-05"},
        {323.15, "323.14999999999998"},
        {100.0, "100"},
        {1.0 / 3.0, "0.33333333333333331"},
        {-2.5e-300, "-2.5e-300"},
        {1e16, "10000000000000000"},
        {1.2345678901234568e17, "1.2345678901234568e+17"},
    };
    inEachLocale([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.expected);
            const std::string text = formatRoundTrip(row.value);
            EXPECT_EQ(text, row.expected);
            EXPECT_EQ(parseDouble(text), row.value);
        }
        // The shortest text that reads back: what a user types.
        for (const auto& [value, shortest] :
             {std::pair{0.1, "0.1"}, std::pair{1e-5, "1e-05"}, std::pair{323.15, "323.15"},
              std::pair{983340.0, "983340"}, std::pair{1.0 / 3.0, "0.3333333333333333"}}) {
            EXPECT_EQ(formatShortestRoundTrip(value), shortest);
            EXPECT_EQ(parseDouble(formatShortestRoundTrip(value)), value);
        }
        EXPECT_EQ(formatInteger(-2147483648LL), "-2147483648");
        EXPECT_EQ(formatInteger(0), "0");
        EXPECT_EQ(formatInteger(std::numeric_limits<long long>::min()), "-9223372036854775808");
    });
}

TEST(CNumbers, FormatFortranF) {
    struct Row {
        double value;
        int width;
        int decimals;
        const char* expected;
    };
    const Row rows[] = {
        {323.15, 20, 4, "            323.1500"},
        {-1234.56789, 20, 4, "          -1234.5679"},
        {0.5, 6, 4, "0.5000"},
        {-0.5, 6, 4, "-.5000"},  // the leading zero goes before the field overflows
        {-0.5, 7, 4, "-0.5000"},
        {12345.0, 9, 4, "*********"},
        {1e20, 20, 4, "********************"},
        {3.0, 5, 0, "   3."},
        {-0.00001, 10, 4, "    0.0000"},  // rounds to zero: no minus sign
        {-0.0, 6, 2, "  0.00"},
        {99.99996, 8, 4, "100.0000"},
        {kNaN, 6, 2, "   NaN"},
        {kInf, 8, 2, "Infinity"},
        {-kInf, 8, 2, "    -Inf"},
        {-kInf, 9, 2, "-Infinity"},
        {kInf, 2, 1, "**"},
    };
    inEachLocale([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.expected);
            EXPECT_EQ(formatFortranF(row.value, row.width, row.decimals), row.expected);
        }
    });
    EXPECT_THROW(formatFortranF(1.0, 0, 0), std::out_of_range);
}

TEST(CNumbers, ScanRealTakesLongestPrefix) {
    struct Row {
        const char* text;
        double value;
        std::size_t length;
    };
    const Row rows[] = {
        {"1.5abc", 1.5, 3},
        {"", 0.0, 0},
        {"abc", 0.0, 0},
        {"  \t\n-2.5e3 x", -2500.0, 10},
        {"+.5", 0.5, 3},
        {"5.", 5.0, 2},
        {".", 0.0, 0},
        {"-", 0.0, 0},
        {"+-1", 0.0, 0},
        {"1,5", 1.0, 1},  // never the locale's decimal comma
        {"1e", 1.0, 1},
        {"1e+", 1.0, 1},
        {"1E-2", 0.01, 4},
        {"1.5D+03", 1.5, 3},  // only scanFortranReal reads D exponents
        {"0x10", 0.0, 1},
        {"00012.50", 12.5, 8},
        {"323.15000000000000000000", 323.15, 24},
        {"1e400", kInf, 5},
        {"-1e400", -kInf, 6},
        {"0.000001e-400", 0.0, 13},
        {"123456789e-320", 123456789e-320, 14},
        {"1e99999999999999999999", kInf, 22},
        {"inf", kInf, 3},
        {"-Infinity!", -kInf, 9},
        {" i", 0.0, 0},
    };
    inEachLocale([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.text);
            const RealPrefix p = scanReal(row.text);
            EXPECT_EQ(p.value, row.value);
            EXPECT_EQ(p.length, row.length);
            EXPECT_EQ(parseDouble(row.text), row.value);
        }
        const RealPrefix nan = scanReal(" nan rest");
        EXPECT_TRUE(std::isnan(nan.value));
        EXPECT_EQ(nan.length, 4u);
        EXPECT_TRUE(std::signbit(parseDouble("-0")));
        EXPECT_TRUE(std::signbit(parseDouble("-1e-400")));
    });
}

// What a user may type or paste as a number: the range of normal doubles,
// bounds from IEEE 754 binary64 (largest 1.7976931348623157e308, smallest
// normal 2.2250738585072014e-308).
TEST(CNumbers, ReadsOutOfRangeBeyondTheNormalDoubles) {
    struct Row {
        const char* text;
        bool outOfRange;
    };
    const Row rows[] = {
        {"1e400", true},
        {"-1e400", true},
        {"1e-400", true},
        {"-1E-400", true},
        {"1.7976931348623157e308", false},
        {"1.7976931348623159e308", true},  // rounds up to infinity
        {"2.2250738585072014e-308", false},
        {"2.2250738585072e-308", true},  // a denormal: precision lost
        {"1e-310", true},
        {"0e400", false},
        {"0.000e-999", false},
        {"-0", false},
        {"1e300xyz", false},
        {"1e400xyz", true},
        {"inf", true},
        {"-nan", true},
        {"", false},
        {"E5", false},
        {"abc", false},
    };
    inEachLocale([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.text);
            EXPECT_EQ(readsOutOfRange(row.text), row.outOfRange);
        }
    });
}

TEST(CNumbers, ScanFortranRealReadsDExponents) {
    struct Row {
        const char* text;
        double value;
        std::size_t length;
    };
    const Row rows[] = {
        {"1.5D+03", 1500.0, 7}, {" -2.0d-2,", -0.02, 8}, {"3.25E1", 32.5, 6},
        {"7D", 7.0, 1},         {"1.0D400", kInf, 7},    {"'x'", 0.0, 0},
    };
    inEachLocale([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.text);
            const RealPrefix p = scanFortranReal(row.text);
            EXPECT_EQ(p.value, row.value);
            EXPECT_EQ(p.length, row.length);
            EXPECT_EQ(parseFortranDouble(row.text), row.value);
        }
    });
}

TEST(CNumbers, ParseDoubleStrict) {
    inEachLocale([] {
        EXPECT_EQ(parseDoubleStrict(" 2.5 "), 2.5);
        EXPECT_EQ(parseDoubleStrict("1E3"), 1000.0);
        EXPECT_EQ(parseDoubleStrict("1.5abc"), std::nullopt);
        EXPECT_EQ(parseDoubleStrict("2,5"), std::nullopt);
        EXPECT_EQ(parseDoubleStrict(""), std::nullopt);
        EXPECT_EQ(parseDoubleStrict("  "), std::nullopt);
        EXPECT_EQ(parseDoubleStrict("1D3"), std::nullopt);
    });
}

TEST(CNumbers, ScanIntegerAndParseInt) {
    struct Row {
        const char* text;
        long long value;
        std::size_t length;
        int asInt;
    };
    const Row rows[] = {
        {"42", 42, 2, 42},
        {"  -17xyz", -17, 5, -17},
        {"+8", 8, 2, 8},
        {"", 0, 0, 0},
        {"-", 0, 0, 0},
        {"x1", 0, 0, 0},
        {"1.9", 1, 1, 1},
        {"2147483648", 2147483648LL, 10, 2147483647},
        {"-2147483649", -2147483649LL, 11, -2147483647 - 1},
        {"9223372036854775807", std::numeric_limits<long long>::max(), 19, 2147483647},
        {"9223372036854775808", std::numeric_limits<long long>::max(), 19, 2147483647},
        {"-9223372036854775808", std::numeric_limits<long long>::min(), 20, -2147483647 - 1},
        {"-99999999999999999999", std::numeric_limits<long long>::min(), 21, -2147483647 - 1},
    };
    inEachLocale([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.text);
            const IntegerPrefix p = scanInteger(row.text);
            EXPECT_EQ(p.value, row.value);
            EXPECT_EQ(p.length, row.length);
            EXPECT_EQ(parseInt(row.text), row.asInt);
        }
    });
}

TEST(CNumbers, FixedTextsReadBackExactly) {
    // "%.20f" texts in documents must read back to the same double.
    const double values[] = {323.15, 0.1, 1.0 / 3.0, 6.02214076e23, 1e-5, -273.15, 101.325};
    inEachLocale([&] {
        for (double v : values) {
            SCOPED_TRACE(formatRoundTrip(v));
            EXPECT_EQ(parseDouble(formatFixed(v, 20)), v);
            EXPECT_EQ(parseDouble(formatScientific(v, 16)), v);
            EXPECT_EQ(parseFortranDouble(formatRoundTrip(v)), v);
        }
    });
}

}  // namespace
}  // namespace platform
