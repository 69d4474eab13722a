/*
 * Checks the conversions from four sides: chosen bytes against fixed code points and UTF-8 forms,
 * all 256 bytes through both encodings and back, Unicode without a byte, and ill-formed UTF-8. The
 * cases are mostly tables of rows run by one loop, with a trace that names the failing row.
 */
#include "platform/cp1252.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp1252, KnownBytesToUnicode) {
    struct Row {
        unsigned char byte;
        char16_t codePoint;
        const char* utf8;
    };
    // Code points from the published Windows-1252 table.
    const Row rows[] = {
        {0x41, u'A', "A"},
        {0x00, 0x0000, ""},  // its UTF-8 form is the one NUL byte
        {0x7F, 0x007F, "\x7F"},
        {0x80, 0x20AC, "\xE2\x82\xAC"},  // euro sign
        {0x81, 0x0081, "\xC2\x81"},      // undefined: the C1 control
        {0x83, 0x0192, "\xC6\x92"},
        {0x8D, 0x008D, "\xC2\x8D"},
        {0x8F, 0x008F, "\xC2\x8F"},
        {0x90, 0x0090, "\xC2\x90"},
        {0x92, 0x2019, "\xE2\x80\x99"},
        {0x99, 0x2122, "\xE2\x84\xA2"},
        {0x9D, 0x009D, "\xC2\x9D"},
        {0x9F, 0x0178, "\xC5\xB8"},
        {0xA0, 0x00A0, "\xC2\xA0"},
        {0xB0, 0x00B0, "\xC2\xB0"},  // degree sign
        {0xB4, 0x00B4, "\xC2\xB4"},  // the accent of "can\xB4t"
        {0xFF, 0x00FF, "\xC3\xBF"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.byte));
        // Built by count, so that byte 0x00 gives a string of length one, not an empty one.
        const std::string byte(1, static_cast<char>(row.byte));
        EXPECT_EQ(cp1252ToUtf16(byte), std::u16string(1, row.codePoint));
        // A length taken up to the terminator would be 0 for the NUL row, hence the explicit 1.
        EXPECT_EQ(cp1252ToUtf8(byte),
                  std::string(row.utf8, row.byte == 0 ? 1 : std::char_traits<char>::length(row.utf8)));
        EXPECT_EQ(utf16ToCp1252(std::u16string(1, row.codePoint)), byte);
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(byte)), byte);
        EXPECT_EQ(cp1252ByteFor(row.codePoint), row.byte);
    }
}

TEST(Cp1252, EveryByteRoundTripsThroughBothEncodings) {
    std::string all;
    // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::u16string wide = cp1252ToUtf16(all);
    ASSERT_EQ(wide.size(), 256u);
    // Were two bytes to share a code point, the way back could restore only one of them.
    EXPECT_EQ(std::set<char16_t>(wide.begin(), wide.end()).size(), 256u);  // one code point each
    EXPECT_EQ(utf16ToCp1252(wide), all);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
    EXPECT_EQ(cp1252ToUtf8("can\xB4t"), "can\xC2\xB4t");
}

TEST(Cp1252, UnicodeWithoutByteBecomesReplacement) {
    struct Row {
        const char* name;
        std::u16string text;
        char replacement;
        std::string expected;
    };
    // The pair and the lone surrogates differ in units consumed: D83D DE00 takes two for one
    // replacement, while a lone D800 takes one and leaves the "b" after it intact.
    const Row rows[] = {
        {"C1 control with a table entry", u"a\u0080b", '?', "a?b"},
        {"CJK", u"\u4E2D\u6587", '?', "??"},
        {"surrogate pair counts once", u"x\U0001F600y", '_', "x_y"},
        {"lone high surrogate", std::u16string{u'a', char16_t(0xD800), u'b'}, '?', "a?b"},
        {"lone low surrogate", std::u16string{char16_t(0xDC00)}, '#', "#"},
        {"high surrogate at end", std::u16string{u'a', char16_t(0xDBFF)}, '?', "a?"},
        {"mixed", u"\u20AC 5 \u2013 \u00E9", '?', "\x80 5 \x96 \xE9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(utf16ToCp1252(row.text, row.replacement), row.expected);
    }
}

TEST(Cp1252, IllFormedUtf8BecomesReplacementPerByte) {
    struct Row {
        const char* name;
        std::string text;
        std::string expected;
    };
    // The number of replacements shows where decoding resumes. F4 90 80 80 fails as a whole at its
    // lead, then 90, 80 and 80 each fail as stray continuation bytes, which makes four. The valid
    // four-byte character is consumed at once and gives one.
    const Row rows[] = {
        {"euro", "\xE2\x82\xAC", "\x80"},
        {"stray continuation", "a\x80z", "a?z"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"overlong three bytes", "\xE0\x80\xAF", "???"},
        {"encoded surrogate", "\xED\xA0\x80", "???"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"truncated at end", "ok\xE2\x82", "ok??"},
        {"truncated before ASCII",
         "\xE2\x82"
         "A",
         "??A"},
        {"four-byte character", "\xF0\x9F\x98\x80!", "?!"},
        {"invalid lead", "\xFF\xFE", "??"},
        {"Latin-1 range", "\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(utf8ToCp1252(row.text), row.expected);
    }
    // These go to the lookup directly, as the UTF-8 decoder would refuse a value above U+10FFFF
    // before it got there.
    EXPECT_EQ(cp1252ByteFor(0x110000), -1);
    EXPECT_EQ(cp1252ByteFor(0x0080), -1);
}

}  // namespace
}  // namespace platform
