/*
 * Converts text between Windows-1252 bytes and UTF-16 or UTF-8. Both directions share one table
 * for 0x80-0x9F: codePointOf indexes it on the way to Unicode, and cp1252ByteFor searches it on
 * the way back. UTF-8 input is checked and decoded first, then looked up just as a UTF-16 unit is.
 * No state is kept between calls, and ill-formed input costs a replacement or a dropped byte, not
 * an error.
 */
#include "platform/cp1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

namespace {

// Code points of the bytes 0x80-0x9F; the undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The table starts at 0x80, so byte 0x92 reads entry 18, which is U+2019.
char16_t codePointOf(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighTable[byte - 0x80] : char16_t(byte);
}

// Two bytes hold 11 bits and three hold 16: U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Everything this code page produces lies in the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one well-formed UTF-8 sequence at text[i]; sets `length`.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t i, std::size_t& length) {
    // The caller must pass i < text.size(); this read is not checked.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    char32_t c;
    // The smallest code point that needs this length; a result below it is an overlong form.
    char32_t minimum;
    // C0 and C1 could only begin overlong forms, so they are no leads.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // Must come before the loop, which reads up to text[i + length - 1].
    if (text.size() - i < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // The lead ranges alone let these through: E0 80 AF decodes to 0x2F, ED A0 80 to 0xD800 and F4
    // 90 80 80 to 0x110000.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

}  // namespace

int cp1252ByteFor(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    // U+0081 finds itself at index 1, but U+0080 is not in the table, since byte 0x80 means the
    // euro sign, and so ends at -1.
    for (std::size_t i = 0; i < kHighTable.size(); ++i)
        if (kHighTable[i] == codePoint)
            return static_cast<int>(0x80 + i);
    return -1;
}

std::u16string cp1252ToUtf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out += codePointOf(static_cast<unsigned char>(b));
    return out;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // A lower bound only: one byte can grow to three in UTF-8.
    out.reserve(bytes.size());
    for (char b : bytes)
        appendUtf8(out, codePointOf(static_cast<unsigned char>(b)));
    return out;
}

std::string utf16ToCp1252(std::u16string_view text, char replacement) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++i;  // no character outside the Basic Multilingual Plane has a byte
            out += replacement;
            continue;
        }
        const int byte = cp1252ByteFor(unit);  // a lone surrogate has none
        out += byte < 0 ? replacement : static_cast<char>(byte);
    }
    return out;
}

namespace {

// Without `replacement`, what has no byte is dropped.
std::string decodeUtf8ToCp1252(std::string_view text, std::optional<char> replacement) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 1;
        const std::optional<char32_t> c = decodeUtf8(text, i, length);
        // -1 stands both for an ill-formed sequence and for a valid character without a byte.
        const int byte = c ? cp1252ByteFor(*c) : -1;
        if (byte >= 0)
            out += static_cast<char>(byte);
        else if (replacement)
            out += *replacement;
        // A failed decode may already have set `length`, so it is ignored and one byte is skipped:
        // E2 82 41 gives two replacements, then "A".
        i += c ? length : 1;
    }
    return out;
}

}  // namespace

std::string utf8ToCp1252(std::string_view text, char replacement) { return decodeUtf8ToCp1252(text, replacement); }

std::string utf8ToCp1252Dropping(std::string_view text) { return decodeUtf8ToCp1252(text, std::nullopt); }

}  // namespace platform
