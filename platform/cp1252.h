#pragma once

// Windows-1252 <-> Unicode. Texts in the program's files are single bytes of
// this code page; they become Unicode only where they meet widgets.
//
// Bytes 0x00-0x7F and 0xA0-0xFF are the code points of the same value; 0x80-0x9F
// follow the code page's table (0x80 is U+20AC, 0x92 is U+2019, ...). The five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// C1 control characters of the same value and back, so that every byte string
// survives a round trip through Unicode unchanged.

#include <string>
#include <string_view>

namespace platform {

// Never fails: every byte has a code point.
std::u16string cp1252ToUtf16(std::string_view bytes);
std::string cp1252ToUtf8(std::string_view bytes);

// Characters without a byte in the code page (and unpaired surrogates) become
// `replacement`, one per code point; a surrogate pair counts as one.
std::string utf16ToCp1252(std::u16string_view text, char replacement = '?');

// As utf16ToCp1252 for UTF-8 input. Each byte that does not begin a
// well-formed sequence (stray continuation byte, truncated or overlong
// sequence, encoded surrogate, value above U+10FFFF) becomes one `replacement`
// and decoding resumes at the next byte.
std::string utf8ToCp1252(std::string_view text, char replacement = '?');

// As utf8ToCp1252, but what would become `replacement` is dropped.
std::string utf8ToCp1252Dropping(std::string_view text);

// The byte for one code point, or -1 when the code page has none.
int cp1252ByteFor(char32_t codePoint);

}  // namespace platform
